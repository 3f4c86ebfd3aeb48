/*
 * A stack of records, last in and first out. A plain callback is wrapped in a `RestoreCall`, so
 * both forms of `push` store the same kind of record.
 */
#include "game/foundation/window/ZRestoreCenter.h"

#include "platform/core/Singleton.h"

namespace game {
namespace {

class RestoreCall : public ZRestoreData {
public:
    RestoreCall(Ref<Object> window, std::function<void()> restore)
        : ZRestoreData(std::move(window)), m_restore(std::move(restore)) {}

    void onRestore() override { m_restore(); }

private:
    std::function<void()> m_restore;
};

} // namespace

ZRestoreCenter* ZRestoreCenter::getInstance() {
    return &immortal<ZRestoreCenter>();
}

void ZRestoreCenter::push(Ref<ZRestoreData> record) {
    m_records.push_back(std::move(record));
}

void ZRestoreCenter::push(Ref<Object> window, std::function<void()> restore) {
    push(make<RestoreCall>(std::move(window), std::move(restore)));
}

void ZRestoreCenter::pop() {
    if (!m_records.empty()) {
        // Taken off before it runs, so `onRestore` may push or pop and `isEmpty()` no longer
        // counts it. The local reference keeps it alive during the call.
        const Ref<ZRestoreData> record = std::move(m_records.back());
        m_records.pop_back();
        record->onRestore();
    }
}

} // namespace game
