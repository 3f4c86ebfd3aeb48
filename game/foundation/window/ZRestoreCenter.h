/// The stack of records with which screens come back after a battle.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace game {

/// A mode pushes one record before it hands a battle on. `ZUIHelper::lastResult` tells it the outcome.
class ZRestoreData : public Object {
public:
    explicit ZRestoreData(Ref<Object> param = nullptr) : m_param(std::move(param)) {}

    /// As a rule the window, which so stays alive during the battle. Null when it is not a `T`.
    template <class T = Object>
    T* getRestoreParam() const {
        return dynamic_cast<T*>(m_param.get());
    }
    void setRestoreParam(Ref<Object> param) { m_param = std::move(param); }

    /// Runs while the gate of the message boxes is still closed.
    virtual void onRestore() {}

private:
    Ref<Object> m_param;
};

class ZRestoreCenter {
public:
    static ZRestoreCenter* getInstance();

    void push(Ref<ZRestoreData> record);
    /// A record that holds `window` and makes the call: `push(this, [this] { showOutcome(); })`.
    void push(Ref<Object> window, std::function<void()> restore);
    /// Takes the top record off, if there is one, and runs it.
    void pop();
    /// Drops the records without running them.
    void clear() { m_records.clear(); }
    /// Whether every battle that was handed on has been restored.
    bool isEmpty() const { return m_records.empty(); }

private:
    std::vector<Ref<ZRestoreData>> m_records;
};

} // namespace game
