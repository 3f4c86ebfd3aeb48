/*
 * Takes a request through the arrival of its reply. onDataReceived releases it from the pending
 * list, stores the outcome in its fields, and then lets observers, the error display and finally
 * the subclass hook react to it.
 */
#include "game/foundation/net/ZDataRequest.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/net/ReplyStatus.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/text/ZLanguage.h"
#include "platform/core/Notifications.h"

namespace game {

ZDataRequest::ZDataRequest(ActionCode action, const Params& params, bool needStartAIV, bool needShowError)
    : m_action(action), m_params(params), m_needStartAIV(needStartAIV), m_needShowError(needShowError) {}

ZDataRequest* ZDataRequest::create(ActionCode action, const Params& params, bool needStartAIV, bool needShowError) {
    return engine::create<ZDataRequest>(action, params, needStartAIV, needShowError);
}

bool ZDataRequest::isKindOf(std::string_view className) const {
    return className == getClass() || ZObject::isKindOf(className);
}

void ZDataRequest::onDataReceived(int /*action*/, Dictionary* reply) {
    // The list of pending requests holds the last count, and the reply is still to be announced.
    const Ref self = this;
    ZDataCenter::forget(this);

    const auto status = ReplyStatus::parse(reply);
    // These fields are filled before the notification goes out, since observers receive this
    // request and read the outcome from it.
    m_isNotifyError = status.isError();
    m_errorCode = status.code;
    m_result = reply;
    if (!status.isError()) {
        parseUserInfo(reply);
    }
    // ZDataCenter::post tested the same flag to start the indicator, so it must not change in
    // between, or starts and stops no longer match.
    if (m_needStartAIV) {
        hooks::stopBusy();
    }
    notifications().post(notificationName(m_action), this);

    // The order of the tests matters: showPromptFor runs for every error, even when
    // m_needShowError is off. A quiet request that fails with kNeedGold still brings up the gold
    // prompt; with a code that has no prompt it shows nothing.
    if (status.isError() && !ZCommonErrorProcess::getInstance()->showPromptFor(status.code) && m_needShowError) {
        hooks::showMessage(ZLanguage::getError(status.code, status.extra, status.fromServer), {}, false, nullptr);
    }
    onReplyHandled();
}

} // namespace game
