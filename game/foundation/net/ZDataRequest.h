/// One request to the game server and, once that has answered, its reply. `ZDataCenter` sends it.
#pragma once

#include "Classes/app/ZObject.h"
#include "Classes/data/Params.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/net/Action.h"
#include "platform/core/DataView.h"

#include <string_view>

namespace game {

/// A reply first updates the player's model (on success) and hides the busy indicator. It is then announced under
/// `notificationName(action)`, failed or not, with the request as the object. An error is shown last.
class ZDataRequest : public ZObject {
public:
    explicit ZDataRequest(ActionCode action, const Params& params = {}, bool needStartAIV = true,
                          bool needShowError = true);
    static ZDataRequest* create(ActionCode action, const Params& params = {}, bool needStartAIV = true,
                                bool needShowError = true);

    ActionCode getCommondID() const { return m_action; }
    void setCommondID(ActionCode action) { m_action = action; }
    DataView getParam() const { return m_params.get(); }
    void setParam(const Params& params) { m_params = params; }

    /// Absent until the reply has come, and when none did.
    DataView getResult() const { return m_result; }
    void setResult(Ref<Dictionary> result) { m_result = std::move(result); }
    DataView operator[](std::string_view key) const { return getResult()[key]; }
    /// Whether the reply failed or never came.
    bool isNotifyError() const { return m_isNotifyError; }
    void setNotifyError(bool isError) { m_isNotifyError = isError; }
    /// See `result_code`.
    int getErrorCode() const { return m_errorCode; }
    void setErrorCode(int code) { m_errorCode = code; }

    /// Whether the busy indicator shows while the reply is awaited.
    bool isNeedStartAIV() const { return m_needStartAIV; }
    void setNeedStartAIV(bool isNeeded) { m_needStartAIV = isNeeded; }
    /// Whether an error gets a message box. The prompts of `ZCommonErrorProcess` show in any case.
    bool isNeedShowError() const { return m_needShowError; }
    void setNeedShowError(bool isNeeded) { m_needShowError = isNeeded; }
    /// Passed to the Java side.
    bool isIgnoreDuplicaiton() const { return m_ignoreDuplication; }
    void setIgnoreDuplicaiton(bool ignore) { m_ignoreDuplication = ignore; }

    virtual std::string_view getClass() const { return "ZDataRequest"; }
    bool isKindOf(std::string_view className) const override;

    void onDataReceived(int action, Dictionary* reply) final;

protected:
    Params& params() { return m_params; }
    /// What a typed request adds once the common handling is done.
    virtual void onReplyHandled() {}

private:
    ActionCode m_action;
    Params m_params;
    Ref<Dictionary> m_result;
    int m_errorCode = 0;
    bool m_isNotifyError = false;
    bool m_needStartAIV;
    bool m_needShowError;
    bool m_ignoreDuplication = true;
};

/// A request as the observers of its reply see it: `reply["List"]`, `reply.getParam()["ID"]`.
using Reply = ZDataRequest;

} // namespace game
