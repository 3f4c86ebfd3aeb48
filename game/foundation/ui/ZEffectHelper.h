/// A handle on one character file, which plays its animations inside nodes.
#pragma once

#include "game/foundation/Prelude.h"
#include "platform/scene/Node.h"

#include <string>
#include <string_view>

namespace zolta_animation {
class ZtCharaInst;
class ZtCharaInstObserver;
} // namespace zolta_animation

namespace game {

using zolta_animation::ZtCharaInst;

/// A plain value: `ZEffectHelper("game/story.chr").playEffect("story", node, centre)`. The file is loaded by the first
/// handle and stays so until `destroyEffect`. Every play makes a new instance, which is null if the file is unreadable.
class ZEffectHelper {
public:
    static constexpr int kFramesPerSecond = 30;

    explicit ZEffectHelper(std::string_view path);
    static void destroyEffect(std::string_view path);

    const std::string& getCharID() const { return m_charId; }

    ZtCharaInst* createInst(Node* node) const;
    /// Loops.
    ZtCharaInst* playAnima(std::string_view name, Node* node, Point point) const;
    /// Not placed. It loops for a `repeat` of 0, and is otherwise destroyed at its end.
    ZtCharaInst* playAnima(std::string_view name, Node* node, float startTime, int fps, unsigned repeat) const;
    /// A child that has the tag already is returned instead; only a new instance is given the observer.
    Node* playAnimaByTag(std::string_view name, Node* node, Point point, int tag,
                         zolta_animation::ZtCharaInstObserver* observer = nullptr) const;
    /// Plays once, and always at once: the delay is not applied.
    ZtCharaInst* playEffect(std::string_view name, Node* node, Point point, float startTime = 0,
                            bool autoDestroy = true, float delay = 0) const;

private:
    std::string m_charId;
};

} // namespace game
