/// A general keyframe: what an artist placed on a layer at one frame, and how that moves towards the next key.
#pragma once

#include "Classes/Zolta-Animation/ZtColor.h"
#include "Classes/Zolta-Animation/ZtInterp.h"

#include <array>
#include <optional>
#include <string>

namespace zolta_animation {

/// Files may hold other values, which show nothing.
enum class ZtContentType : int { Null = 0, Image = 1, Anima = 2 };

/// In the order in which CHR files list them.
enum class ZtChannel { Center, Scale, Skew, Rot, Trans, Color };

inline constexpr std::array kChannels{ZtChannel::Center, ZtChannel::Scale, ZtChannel::Skew,
                                      ZtChannel::Rot,    ZtChannel::Trans, ZtChannel::Color};

/// Lengths are in the character's pixels, angles in degrees.
struct ZtPose {
    engine::Point center; ///< The pivot.
    engine::Point scale;
    engine::Point skew;
    float rot = 0;
    engine::Point trans;
    Color4F color;

    bool operator==(const ZtPose&) const = default;

    /// Scales, skews and turns about the pivot, and moves by `trans`.
    engine::Affine makeTransform() const;
};

class ZtKeyframe;

/// An interpolator for each channel. A channel without one keeps the key's own value.
class ZtInterpHolder {
public:
    ZtInterpHolder() = default;
    explicit ZtInterpHolder(ZtInterp* forAllChannels) { m_interps.fill(forAllChannels); }

    ZtInterp* getInterp(ZtChannel channel) const { return m_interps[static_cast<std::size_t>(channel)]; }
    void setInterp(ZtChannel channel, ZtInterp* interp) { m_interps[static_cast<std::size_t>(channel)] = interp; }
    /// The next key of the same layer, which is not held.
    void setTarget(const ZtKeyframe* target) { m_target = target; }

    ZtPose getPoseAt(float t, const ZtKeyframe& key) const;

private:
    const ZtKeyframe* m_target = nullptr;
    std::array<engine::Ref<ZtInterp>, kChannels.size()> m_interps;
};

class ZtKeyframe : public engine::Object {
public:
    ZtPose getPoseAt(float t) const { return interps ? interps->getPoseAt(t, *this) : pose; }

    int time = 0;
    /// The key's place among those of its layer.
    std::size_t arrayIndex = 0;
    ZtContentType contentType = ZtContentType::Null;
    /// The name of a frame, or of another animation of the character.
    std::optional<std::string> content;
    /// Whether a sub-animation follows the frames of its parent, rather than a clock of its own.
    bool isTimeInherited = true;
    ZtPose pose;
    std::optional<std::string> event;
    std::optional<ZtInterpHolder> interps;
};

} // namespace zolta_animation
