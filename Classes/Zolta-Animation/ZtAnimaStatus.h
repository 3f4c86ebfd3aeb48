/// What an instance remembers from one render to the next. The records nest as its animations do, and are pooled.
#pragma once

#include "Classes/Zolta-Animation/ZtLayer.h"

namespace zolta_animation {

class ZtAnimaStatus;

class ZtLayerStatus : public engine::Object {
public:
    const ZtKeyframe* getLastGKey() const { return m_lastGeneralKey; }
    const ZtContentKeyframe* getLastCKey() const { return m_lastContentKey; }
    void setLastKeys(const ZtKeyframe* general, const ZtContentKeyframe* content);

    /// The status of the sub-animation that the layer shows, taken from the pool on first use.
    ZtAnimaStatus& getSubAS();
    void clearSubAS();
    /// Also lets go of the keys, or a pooled record would keep a sheet's texture alive.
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
    /// Taken from the pool on first use.
    ZtLayerStatus& getCurrentLayerStatus();

    /// The clock of a sub-animation that runs on its own time, in seconds.
    double getElapsed() const { return m_elapsed; }
    void setElapsed(double seconds) { m_elapsed = seconds; }

    /// Gives every layer's record back to the pool.
    void recycle();

private:
    std::vector<engine::Ref<ZtLayerStatus>> m_layerStatuses;
    std::size_t m_layerIndex = 0;
    double m_elapsed = 0;
};

} // namespace zolta_animation
