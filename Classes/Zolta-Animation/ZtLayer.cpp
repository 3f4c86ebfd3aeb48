/*
 * Turns a layer's general keys into two lookups: the key in force at a frame, and the content
 * shown there. Keys are added first, then `build` fills the frame index and derives one content
 * key per change of content; until then both lookups return null. The general keys, their index
 * and the name sit in a timeline that clones share, so a change to it shows in all of them.
 * Content keys belong to one instance, which lets `replaceContent` alter one clone alone.
 */
#include "Classes/Zolta-Animation/ZtLayer.h"

#include <algorithm>
#include <functional>

namespace zolta_animation {
namespace {

using engine::make;
using engine::Ref;

/// Keeps the index in proportion to the file, whatever times that claims.
constexpr std::size_t kMostIndexedFramesPerKey = 128;

Ref<ZtContentKeyframe> makeContentKey(const ZtKeyframe& key) {
    switch (key.contentType) {
    case ZtContentType::Image:
        return make<ZtImageKeyframe>();
    case ZtContentType::Anima:
        return make<ZtAnimaKeyframe>(nullptr, key.isTimeInherited);
    default:
        return make<ZtNullKeyframe>();
    }
}

template <class Key, class Time>
Key* findLastUpTo(const std::vector<Ref<Key>>& keys, int frame, Time time) {
    // Searching from the back gives the latest match in list order, which is what lets the later
    // of two keys at one time win.
    const auto found =
        std::find_if(keys.rbegin(), keys.rend(), [&](const Ref<Key>& key) { return std::invoke(time, *key) <= frame; });
    return found != keys.rend() ? found->get() : nullptr;
}

} // namespace

ZtLayer::ZtLayer(std::string_view name) : m_timeline(std::make_shared<Timeline>()) {
    m_timeline->name = name;
}

Ref<ZtLayer> ZtLayer::clone() const {
    auto copy = make<ZtLayer>("");
    // The timeline that the constructor just made is dropped here, and with it the name given
    // above. The transform is not carried over.
    copy->m_timeline = m_timeline;
    for (const auto& key : m_contentKeys) {
        copy->m_contentKeys.push_back(key->clone());
    }
    return copy;
}

ZtKeyframe& ZtLayer::addKey() {
    ZtKeyframe& key = *m_timeline->keys.emplace_back(make<ZtKeyframe>());
    key.arrayIndex = getKeys().size() - 1;
    return key;
}

bool ZtLayer::hasKey(const ZtKeyframe& key) const {
    // The index alone is not enough, since a key of another layer can have the same one; the
    // address settles it.
    return key.arrayIndex < getKeys().size() && getKeys()[key.arrayIndex] == &key;
}

void ZtLayer::build() {
    // The first general key always yields a content key, so a list that is not empty marks a layer
    // as built.
    if (m_contentKeys.empty() && !getKeys().empty()) {
        indexGeneralKeys();
        buildContentKeys();
    }
}

void ZtLayer::indexGeneralKeys() {
    Timeline& timeline = *m_timeline;
    const Keys& keys = timeline.keys;
    timeline.indexOffset = keys.front()->time;
    timeline.duration = keys.back()->time + 1;
    const auto span = static_cast<std::size_t>(timeline.duration - timeline.indexOffset);
    // Offset and duration are already set, so returning here only leaves the index empty, and
    // `getKeyframeAt` searches the keys instead. Three keys may span up to 384 frames.
    if (!std::ranges::is_sorted(keys, {}, [](const Ref<ZtKeyframe>& key) { return key->time; }) ||
        span > keys.size() * kMostIndexedFramesPerKey) {
        return;
    }
    timeline.indexer.reserve(span);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int until = i + 1 < keys.size() ? keys[i + 1]->time : timeline.duration;
        // Each step fills the frames up to the next key. Times 2, 5, 5 give sizes 3, 3, 4: the
        // second key gets no frame, and the third gets frame 5.
        timeline.indexer.resize(static_cast<std::size_t>(until - timeline.indexOffset), keys[i]);
    }
}

void ZtLayer::buildContentKeys() {
    const ZtKeyframe* previous = nullptr;
    for (const Ref<ZtKeyframe>& key : getKeys()) {
        // A key without content continues the one before it. Only the direct predecessor is
        // compared, so images A, none, A make two content keys.
        if (!previous || key->contentType != previous->contentType ||
            (key->content && key->content != previous->content)) {
            ZtContentKeyframe& content = *m_contentKeys.emplace_back(makeContentKey(*key));
            content.setTime(key->time);
            content.setContentName(key->content);
        }
        previous = key;
    }
}

ZtKeyframe* ZtLayer::getKeyframeAt(int frame) const {
    const Timeline& timeline = *m_timeline;
    if (timeline.duration == 0 || frame < timeline.indexOffset) {
        return nullptr;
    }
    if (timeline.indexer.empty()) {
        return findLastUpTo(timeline.keys, frame, &ZtKeyframe::time);
    }
    // Frames past the end are clamped to the last slot: with offset 2 and duration 6, frame 50
    // reads slot 3.
    return timeline.indexer[static_cast<std::size_t>(std::min(frame, timeline.duration - 1) - timeline.indexOffset)];
}

ZtContentKeyframe* ZtLayer::getContentKeyframeAt(int frame) const {
    return findLastUpTo(m_contentKeys, frame, &ZtContentKeyframe::getTime);
}

void ZtLayer::replaceContent(std::string_view contentName, const ZtContentKeyframe& prototype) {
    for (Ref<ZtContentKeyframe>& key : m_contentKeys) {
        if (key->getContentName() == contentName) {
            key = prototype.cloneInPlaceOf(*key);
        }
    }
}

} // namespace zolta_animation
