/// The actions of which a guide is made. Screens queue them through `GuideScript`.
#pragma once

#include "game/foundation/net/Listener.h"
#include "platform/actions/Action.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"

#include <map>
#include <span>

namespace game {

class ZNewbieGuide;

/// A place on the screen that a step points at, in world space.
struct ZGuideTipBox {
    enum class Kind { Arrow = 0, Frame = 1 };

    static ZGuideTipBox create(const Node& node, Size margin);
    /// `centre` is a point of the design area.
    static ZGuideTipBox create(Size size, Point centre);

    Kind kind = Kind::Frame;
    Size size;
    Point centre;
};

/// Tip boxes that are a hole with an arrow.
struct ZGuideArrow {
    static ZGuideTipBox create(const Node& node, Size margin);
    static ZGuideTipBox create(Size size, Point world) { return {ZGuideTipBox::Kind::Arrow, size, world}; }
};

/// The tip boxes of a step: a chat's by line, a click's under one key.
class ZGuideTipBoxDelegate {
public:
    void addTipBox(int key, const ZGuideTipBox& box) { m_tipBoxes[key].push_back(box); }

protected:
    std::span<const ZGuideTipBox> getTipBoxes(int key) const;

private:
    std::map<int, std::vector<ZGuideTipBox>> m_tipBoxes;
};

/// A step runs on the overlay, which hands it the touches, until it calls itself done.
class ZNewbieAction : public Action, public TouchDelegate {
public:
    explicit ZNewbieAction(int step) : m_step(step) {}

    /// What is logged as passed when the action ends; 0 for nothing.
    int getNewbieStep() const { return m_step; }

    void step(float) override {}
    bool isDone() const override { return m_done; }
    void stop() override;
    bool touchBegan(const Touch&) override { return false; }

protected:
    /// Null before the start.
    ZNewbieGuide* getOverlay() const;

    int m_step;
    bool m_done = false;
};

/// Types the lines of some steps. A tap completes the line, or goes on to the next.
class ZGuideChat : public ZNewbieAction, public ZGuideTipBoxDelegate {
public:
    ZGuideChat(int first, int last) : ZNewbieAction(first), m_first(first), m_last(last) {}

    /// Goes on by itself once a line is typed.
    void setAutoDone(bool autoDone) { m_autoDone = autoDone; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;

private:
    void showLine(int line);

    int m_first;
    int m_last;
    std::string m_text;
    std::size_t m_shownBytes = 0;
    float m_elapsed = 0;
    bool m_autoDone = false;
};

/// Ends with a touch on its node, which it leaves to the real control. It swallows all others.
class ZGuideClick : public ZNewbieAction, public ZGuideTipBoxDelegate {
public:
    static constexpr int kTipKey = 0;

    /// A step whose node is missing or goes away ends by itself, as it would lock the screen for good.
    ZGuideClick(int step, Node* node, Size margin) : ZNewbieAction(step), m_node(node), m_margin(margin) {}

    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done || !m_node; }
    void stop() override;
    bool touchBegan(const Touch& touch) override;

private:
    Weak<Node> m_node;
    Size m_margin;
};

/// Claims a step's reward from the server, and shows it when the reply comes. A refusal ends the step without it.
class ZGuideReward : public ZNewbieAction, public Listener {
public:
    explicit ZGuideReward(int step);

    void startWithTarget(Node* target) override;

private:
    void takeReply(ZDataRequest& request);
    void showReward() const;
    void finish();

    int m_guide = 0;
    /// The guide for which a reply about the first step came before the action started: logging that step reports it.
    int m_answeredGuide = 0;
};

} // namespace game
