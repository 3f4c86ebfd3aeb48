/*
 * Turns a screen's table of guide rules into steps that run on an overlay. `startGuide` creates
 * the overlay for a rule that is due, puts it into the layer, lets the rule's function fill a
 * `GuideScript`, and hands the steps over in order. The script is a plain list in which a null
 * entry stands for the removal, and tips are attached to the chat or click added last.
 */
#include "game/foundation/guide/GuideHooks.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/guide/ZNewbieGuide.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace game {
namespace {

const hooks::Answer kPassed(hooks::isGuidePassed,
                            [](int guide, int step) { return ZNewbieGuide::isPass(guide, step); });
const hooks::Answer kUpdating(hooks::updateGuides, &ZNewbieGuide::updateLog);
const hooks::Answer kEnergyLesson(hooks::startEnergyGuide, [](Node* screen, Node* energyButton, bool isDue) {
    // Capturing by reference is enough, because `startGuide` runs the function before it returns
    // and does not keep it.
    return startGuide(screen, {kEnergyGuide, 1, isDue, [&](GuideScript& script) {
                                   script.chat(1, 3).reward(3).chat(4).click(5, energyButton).remove();
                               }});
});

} // namespace

bool isGuidePassed(int guide) {
    return ZNewbieGuide::isPass(guide);
}

bool isGuidePassed(int guide, int step) {
    return ZNewbieGuide::isPass(guide, step);
}

GuideScript& GuideScript::chat(int first, int last) {
    const auto action = make<ZGuideChat>(first, last);
    m_steps.push_back(action);
    // A plain pointer will do, since `m_steps` holds a reference to the action for as long as the
    // script lives.
    m_pointing = action;
    m_pointingIsClick = false;
    return *this;
}

GuideScript& GuideScript::chatAll() {
    return chat(1, ZNewbie::newbies[m_guide].size());
}

GuideScript& GuideScript::click(int step, Node* node, Size margin) {
    const auto action = make<ZGuideClick>(step, node, margin);
    m_steps.push_back(action);
    m_pointing = action;
    m_pointingIsClick = true;
    return *this;
}

GuideScript& GuideScript::reward(int step) {
    m_steps.push_back(make<ZGuideReward>(step));
    return *this;
}

GuideScript& GuideScript::call(std::function<void()> function) {
    m_steps.push_back(act::call(std::move(function)));
    return *this;
}

GuideScript& GuideScript::remove() {
    m_steps.emplace_back();
    return *this;
}

GuideScript& GuideScript::tip(int step, Node* node, Size margin) {
    // A missing node drops the tip without a word, so a screen may name a button that its layout
    // lacks.
    return node ? addTip(step, ZGuideTipBox::create(*node, margin)) : *this;
}

GuideScript& GuideScript::tip(int step, Size size, Point centre) {
    return addTip(step, ZGuideTipBox::create(size, centre));
}

GuideScript& GuideScript::arrow(int step, Node* node, Size margin) {
    return node ? addTip(step, ZGuideArrow::create(*node, margin)) : *this;
}

GuideScript& GuideScript::addTip(int step, const ZGuideTipBox& box) {
    if (ENGINE_CHECK(m_pointing, "A tip needs a chat or a click before it")) {
        // A reward or call in between does not change the target: after `chat(1, 3).reward(3)`, a
        // tip for step 2 still belongs to the chat. A click has no lines, so its tips all share
        // one key.
        m_pointing->addTipBox(m_pointingIsClick ? ZGuideClick::kTipKey : step, box);
    }
    return *this;
}

void GuideScript::runOn(ZNewbieGuide& overlay) const {
    for (const Ref<Action>& step : m_steps) {
        // Calls are told apart from the other actions because they need a guard: the wrapper holds
        // the screen weakly and does nothing once it is gone. During the call a strong reference
        // keeps the screen alive.
        if (const Ref<CallAction> stored = dynamic_cast<CallAction*>(step.get())) {
            // Behind the removal, a call may outlive the screen.
            overlay.runAction(act::call([stored, screen = Weak<Node>(overlay.getParent())] {
                if (const Ref<Node> held = screen.get()) {
                    stored->execute();
                }
            }));
        } else if (step) {
            overlay.runAction(step);
        } else if (&step == &m_steps.back()) {
            // Compared by address and not by value, as a null step may occur more than once. The
            // last removal hides the overlay after its actions; an earlier one is queued among
            // them, so that the calls behind it still run.
            overlay.hiddenAfterActionWithoutAnima();
        } else {
            overlay.hiddenInActionWithoutAnima();
        }
    }
    if (m_steps.empty()) {
        overlay.hiddenAfterActionWithoutAnima();
    }
}

bool startGuide(Node* layer, const GuideHook& hook) {
    ZNewbieGuide* overlay = hook.condition ? ZNewbieGuide::create(hook.guide, hook.step) : nullptr;
    if (!overlay) {
        return false;
    }
    // The overlay must have its parent before `runOn`, which takes the parent as the screen that
    // guards the calls.
    overlay->showIn(layer);
    GuideScript script(hook.guide);
    hook.script(script);
    script.runOn(*overlay);
    return true;
}

bool startFirstGuide(Node* layer, std::initializer_list<GuideHook> hooks) {
    // Stops at the first guide that starts, so the order of the rules is their priority. The
    // conditions themselves were all worked out when the list was built.
    return std::ranges::any_of(hooks, [layer](const GuideHook& hook) { return startGuide(layer, hook); });
}

} // namespace game
