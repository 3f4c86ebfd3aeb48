/// How a screen says which guides start on it: a table of rules, of which the first that is due runs.
///
///     startFirstGuide(this, {
///         {lessons::kFirstDeck, 4, isGuidePassed(lessons::kFirstDeck, 3),
///          [&](GuideScript& s) { s.click(4, m_pBtnConfigCard).remove(); }},
///         {lessons::kAwakening, 1, true, [&](GuideScript& s) { s.chat(1, 6).tip(3, m_pBtnSelectMain).tip(4, m_pCost);
///         }},
///     });
#pragma once

#include "game/foundation/Prelude.h"
#include "game/foundation/config/Lessons.h"
#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace game {

class ZGuideTipBoxDelegate;
class ZNewbieGuide;
struct ZGuideTipBox;

inline constexpr int kEnergyGuide = lessons::kEnergy;

bool isGuidePassed(int guide);
/// Steps are known only of the guide that ran last; any other is passed as a whole or not at all.
bool isGuidePassed(int guide, int step);

/// The steps of one guide on one screen, in their order. After the last one the overlay fades out.
class GuideScript {
public:
    static constexpr Size kClickMargin{10, 10};
    static constexpr Size kWideMargin{20, 20};
    static constexpr Size kTipMargin{1, 1};

    explicit GuideScript(int guide) : m_guide(guide) {}

    GuideScript& chat(int first, int last);
    GuideScript& chat(int step) { return chat(step, step); }
    /// Every line that the table holds for the guide.
    GuideScript& chatAll();
    /// Waits for a touch on the node, and lets no other through.
    GuideScript& click(int step, Node* node, Size margin = kClickMargin);
    GuideScript& reward(int step);
    /// The call is made when the steps before it are done. It may capture the screen, in which the overlay stands.
    GuideScript& call(std::function<void()> function);
    /// Takes the overlay away without a fade, so that the next screen can go on at once. Calls may follow.
    GuideScript& remove();

    /// Frames something during that line of the preceding chat. For a preceding click the step makes no difference.
    GuideScript& tip(int step, Node* node, Size margin = kTipMargin);
    /// `centre` is a point of the design area.
    GuideScript& tip(int step, Size size, Point centre);
    /// The same with a hole and an arrow.
    GuideScript& arrow(int step, Node* node, Size margin = kTipMargin);

    /// For an overlay that is showing.
    void runOn(ZNewbieGuide& overlay) const;

private:
    GuideScript& addTip(int step, const ZGuideTipBox& box);

    int m_guide;
    /// Null stands for the removal.
    std::vector<Ref<Action>> m_steps;
    ZGuideTipBoxDelegate* m_pointing = nullptr;
    bool m_pointingIsClick = false;
};

struct GuideHook {
    int guide;
    /// The rule is due when `condition` holds, this step is not passed, and no other guide is showing.
    int step;
    bool condition;
    /// Runs only for the rule that starts, so it may also prepare the screen.
    std::function<void(GuideScript&)> script;
};

/// Both show the overlay in the layer, and tell whether a guide started.
bool startGuide(Node* layer, const GuideHook& hook);
bool startFirstGuide(Node* layer, std::initializer_list<GuideHook> hooks);

} // namespace game
