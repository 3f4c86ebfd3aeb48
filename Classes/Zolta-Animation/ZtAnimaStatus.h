/// What an instance remembers from one render to the next. The records nest as its animations do; those of animations
/// are pooled, and each keeps the records of its layers in one block, so that a frame of many instances touches few
/// cache lines.
#pragma once

#include "Classes/Zolta-Animation/ZtLayer.h"

namespace zolta_animation {

class ZtAnimaStatus;

class ZtLayerStatus {
public:
    const ZtKeyframe* getLastGKey() const { return m_lastGeneralKey; }
    const ZtContentKeyframe* getLastCKey() const { return m_lastContentKey; }
    void setLastKeys(const ZtKeyframe* general, const ZtContentKeyframe* content);

    /// The status of the sub-animation that the layer shows, taken from the pool on first use.
    ZtAnimaStatus& getSubAS();
    void clearSubAS();
    /// Gives the sub-animation's record back to the pool and lets go of the keys.
    void recycle();

private:
    engine::Ref<ZtAnimaStatus> m_subStatus;
    engine::Ref<const ZtKeyframe> m_lastGeneralKey;
    engine::Ref<const ZtContentKeyframe> m_lastContentKey;
};

class ZtAnimaStatus : public engine::Object {
public:
    /// Makes a layer the current one.
    void setLayerIndex(std::size_t index) { m_layerIndex = index; }
    bool hasCurrentLayerStatus() const { return m_layerIndex < m_layerStatuses.size(); }
    /// Made on first use. The reference lasts until the record grows to a layer of a higher index, or is recycled.
    ZtLayerStatus& getCurrentLayerStatus();

    /// The clock of a sub-animation that runs on its own time, in seconds.
    double getElapsed() const { return m_elapsed; }
    void setElapsed(double seconds) { m_elapsed = seconds; }

    /// Forgets every layer's record, keeping their storage, and gives their sub-animations' records back to the pool.
    void recycle();

private:
    std::vector<ZtLayerStatus> m_layerStatuses;
    std::size_t m_layerIndex = 0;
    double m_elapsed = 0;
};

} // namespace zolta_animation
