/// A character on the screen: a node that plays one of its animations at a time.
#pragma once

#include "Classes/Zolta-Animation/ZtCharaInstObserver.h"
#include "Classes/Zolta-Animation/ZtColor.h"
#include "Classes/Zolta-Animation/ZtTypes.h"
#include "platform/scene/Colorable.h"
#include "platform/scene/Node.h"

namespace engine {
class SpriteFrame;
}

namespace zolta_animation {

class ZtAnimaStatus;
class ZtAnimate;
class ZtAttachPoint;
class ZtCharactor;
class ZtContentKeyframe;
class ZtLayer;
class ZtTextureAtlas;

/// Of its colour state only the opacity shows; that and the flip take effect with the next change of frame.
/// Instances share their character until one is edited, which makes it copies of its own.
class ZtCharaInst : public engine::Node, public engine::Colorable {
public:
    static constexpr int kDefaultFps = 30;
    static constexpr int kWorldZOrder = 100;
    static constexpr int kPlaybackTag = 255;

    explicit ZtCharaInst(ZtCharactor* charactor);
    ~ZtCharaInst() override;
    static ZtCharaInst* create(ZtCharactor* charactor);

    void addToWorld(engine::Node* parent);

    // Playing. A name that the character lacks is a content mistake and changes nothing.

    /// The instance's own copy, if it has one. Null, without a word, for an unknown name.
    ZtAnimation* getAnimationByName(std::string_view name) const;
    /// Times are in seconds. A `repeat` of 1 plays once; any other loops, until `autoDestroy` removes the instance
    /// after that many passes (never, for 0).
    void playAniByName(std::string_view name, float startTime, int fps, unsigned repeat, bool autoDestroy, float delay);
    void playAniByName(std::string_view name, float startTime, int fps, bool loop);
    void playAniByName(std::string_view name, bool loop);
    /// Shows one still frame.
    void playAniByName(std::string_view name, float frame);
    /// Renders, unless that frame of that animation is what was rendered last.
    void setAni(ZtAnimation* animation, float frame);

    ZtCharaInstObserver* getDelegate() const { return m_delegate; }
    void setDelegate(ZtCharaInstObserver* delegate) { m_delegate = delegate; }
    bool getFlipX() const { return m_flipX; }
    void setFlipX(bool flipX) { m_flipX = flipX; }
    const std::optional<std::string>& getCurrentAnimationName() const { return m_currentAnimationName; }
    void setCurrentAnimationName(OptionalName name);

    // Attached nodes take the place and colour of a top-level layer, in whichever animation plays.

    /// A node without a parent becomes a child of the instance.
    void attach(engine::Node* node, OptionalName layerName);
    /// Also removes the node from the instance's children, without clean-up.
    void unattach(engine::Node* node);

    // Edits. Without a target animation, or a layer name for content, they reach all. What is not found changes
    // nothing.

    void appendLayer(OptionalName sourceLayer, OptionalName sourceAnima, OptionalName sourceCharId,
                     OptionalName targetAnima);
    bool insertLayer(OptionalName sourceLayer, OptionalName sourceAnima, OptionalName sourceCharId,
                     OptionalName targetAnima, OptionalName beforeName);
    bool replaceLayer(OptionalName targetLayer, OptionalName targetAnima, OptionalName sourceLayer,
                      OptionalName sourceAnima, OptionalName sourceCharId);

    /// What is replaced keeps its content name, so it can be replaced again.
    void replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                        ZtContentKeyframe& prototype);
    void replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                        engine::SpriteFrame* frame);
    void replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                        OptionalName frameName);
    void replaceContent(std::string_view contentName, OptionalName layerName, OptionalName animaName,
                        OptionalName sourceAnima, OptionalName sourceCharId);
    /// Asks the shared character, so edits do not change the answer.
    bool hasContent(std::string_view contentName) const;

    void createLocalAnimation();
    void ensureLocalAnimation();

    void draw(const engine::Affine& toWorld) override;

    // For the playback action and the render visitor.

    /// False once the playback has been stopped, in whatever way.
    bool isPlaying(const ZtAnimate* playback) const;
    void onAnimationEnd(bool destroy);
    void onCustomEvent(std::string_view event);
    void updateAttaches();
    void applyAttath(const ZtLayer* layer, const engine::Affine& transform, Color4F color);

    /// One for each run of quads of one texture, in drawing order.
    std::vector<engine::Ref<ZtTextureAtlas>>& getAtlases() { return m_atlases; }
    ZtAnimaStatus* getStatus() const { return m_status; }
    /// True from a play until the end of the next render.
    bool getFirstAnimationFrame() const { return m_firstAnimationFrame; }
    void setFirstAnimationFrame(bool isFirst) { m_firstAnimationFrame = isFirst; }
    double getFps() const { return m_fps; }
    void setFps(double fps) { m_fps = fps; }
    double getDeltaTime() const { return m_deltaTime; }
    void setDeltaTime(double seconds) { m_deltaTime = seconds; }

private:
    /// What all plays begin with. Null for an unknown name.
    ZtAnimation* beginPlay(std::string_view name, int fps);
    ZtAnimation* getNamedAnimation() const;
    bool hasTarget(OptionalName animaName, OptionalName layerName) const;
    /// Gives the result of the last edit.
    bool editAnimations(OptionalName animaName, const std::function<bool(ZtAnimation&)>& edit);

    engine::Ref<ZtCharactor> m_charactor;
    engine::Ref<ZtAnimation> m_currentAnimation;
    float m_currentFrame = 0;
    std::optional<std::string> m_currentAnimationName;
    AnimationMap m_localAnimations;
    std::vector<engine::Ref<ZtAttachPoint>> m_attachPoints;
    std::vector<engine::Ref<ZtTextureAtlas>> m_atlases;
    engine::Ref<ZtAnimaStatus> m_status;
    engine::Ref<ZtAnimate> m_playback;
    engine::Weak<ZtCharaInstObserver> m_delegate;
    double m_fps = kDefaultFps;
    double m_deltaTime = 0;
    bool m_firstAnimationFrame = false;
    bool m_flipX = false;
};

} // namespace zolta_animation
