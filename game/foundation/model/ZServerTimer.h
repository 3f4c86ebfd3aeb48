/// An action that counts down on a label to a time of the server's clock.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/actions/Action.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

enum class ZTimerType {
    Days = 0,  ///< In the form of "ZCOM_TIMER_DAY".
    Clock = 1, ///< "hh:mm:ss", with the days in the hours.
};

/// A label runs at most one: a new timer replaces the old.
class ZServerTimer : public IntervalAction {
public:
    using Callback = std::function<void()>;

    static constexpr int kTag = 19348;

    /// `format` takes the time left as its one "%s". The timer ends, and calls back once, a second after `end`, when
    /// the server is sure to be past it.
    ZServerTimer(int end, std::string_view format, ZTimerType type, Callback callback = {});
    static ZServerTimer* create(int end, std::string_view format, ZTimerType type, Callback callback = {});

    const Callback& getCallBack() const { return m_callback; }
    void setCallBack(Callback callback) { m_callback = std::move(callback); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    bool isDone() const override { return m_done; }
    float getOvershoot() const override { return 0; }

private:
    std::string describe(std::int64_t seconds) const;

    std::int64_t m_end;
    std::string m_format;
    ZTimerType m_type;
    Callback m_callback;
    bool m_done = false;
};

} // namespace game
