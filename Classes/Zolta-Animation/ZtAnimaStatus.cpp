/*
 * Remembers per layer which keys were last in force and which record its sub-animation uses,
 * creating records on demand and returning them to the manager's pool.
 */
#include "Classes/Zolta-Animation/ZtAnimaStatus.h"

#include "Classes/Zolta-Animation/ZtCharactorManager.h"

namespace zolta_animation {

void ZtLayerStatus::setLastKeys(const ZtKeyframe* general, const ZtContentKeyframe* content) {
    // The keys often stay the same between frames, and skipping the assignment spares the
    // reference counting.
    if (m_lastGeneralKey != general || m_lastContentKey != content) {
        m_lastGeneralKey = general;
        m_lastContentKey = content;
    }
}

ZtAnimaStatus& ZtLayerStatus::getSubAS() {
    if (!m_subStatus) {
        m_subStatus = ZtCharactorManager::SharedCharactorManager()->requestAS();
    }
    return *m_subStatus;
}

void ZtLayerStatus::clearSubAS() {
    if (m_subStatus) {
        ZtCharactorManager::SharedCharactorManager()->recycleAS(std::exchange(m_subStatus, nullptr));
    }
}

void ZtLayerStatus::recycle() {
    clearSubAS();
    setLastKeys(nullptr, nullptr);
}

ZtLayerStatus& ZtAnimaStatus::getCurrentLayerStatus() {
    if (!hasCurrentLayerStatus()) {
        m_layerStatuses.resize(m_layerIndex + 1);
    }
    return m_layerStatuses[m_layerIndex];
}

void ZtAnimaStatus::recycle() {
    for (auto& status : m_layerStatuses) {
        // Clearing the vector alone would drop the nested records instead of handing them back to
        // the pool.
        status.recycle();
    }
    m_layerStatuses.clear();
    m_elapsed = 0;
}

} // namespace zolta_animation
