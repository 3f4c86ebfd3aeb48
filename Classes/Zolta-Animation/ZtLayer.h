/// One moving part of an animation: its keys, and what is derived from them to find those of a frame quickly.
#pragma once

#include "Classes/Zolta-Animation/ZtContentKeyframe.h"
#include "Classes/Zolta-Animation/ZtKeyframe.h"

#include <memory>
#include <vector>

namespace zolta_animation {

class ZtLayer : public engine::Object {
public:
    using Keys = std::vector<engine::Ref<ZtKeyframe>>;

    explicit ZtLayer(std::string_view name);

    /// Shares the general keys and their index, and has content keys of its own.
    engine::Ref<ZtLayer> clone() const;

    const std::string& getName() const { return m_timeline->name; }
    const Keys& getKeys() const { return m_timeline->keys; }
    /// Appends a blank key. Keys are expected in the order of their times, and before `build`.
    ZtKeyframe& addKey();
    bool hasKey(const ZtKeyframe& key) const;
    const std::vector<engine::Ref<ZtContentKeyframe>>& getContentKeys() const { return m_contentKeys; }

    /// Does nothing a second time.
    void build();
    /// The last key's time plus one, and the first key's time; both 0 without keys.
    int getDuration() const { return m_timeline->duration; }
    int getIndexOffset() const { return m_timeline->indexOffset; }

    /// Null before the first key. The last stays in force for good; of two at one time the later wins.
    ZtKeyframe* getKeyframeAt(int frame) const;
    ZtContentKeyframe* getContentKeyframeAt(int frame) const;

    /// Each content key of that name gives way to a copy of `prototype`, which takes over its name and time.
    void replaceContent(std::string_view contentName, const ZtContentKeyframe& prototype);

    /// Where the last render, of whichever instance, placed the layer.
    const engine::Affine& getTransform() const { return m_transform; }
    void setTransform(const engine::Affine& transform) { m_transform = transform; }

private:
    struct Timeline {
        std::string name;
        Keys keys;
        /// The key of each frame from `indexOffset` on. Empty when the keys are too far apart to be worth it.
        std::vector<ZtKeyframe*> indexer;
        int indexOffset = 0;
        int duration = 0;
    };

    void indexGeneralKeys();
    void buildContentKeys();

    std::shared_ptr<Timeline> m_timeline;
    std::vector<engine::Ref<ZtContentKeyframe>> m_contentKeys;
    engine::Affine m_transform;
};

} // namespace zolta_animation
