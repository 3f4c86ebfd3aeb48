/*
 * Small helpers shared by the windows: colours, button faces, stars, moving nodes, sound volume
 * and questions before a costly choice. Most accept a null node, label or button and then do
 * nothing, so optional parts of a layout need no check by the caller. Player data comes from
 * ZUserBag at the moment of the call, and whatever needs a window or a guide is passed on to the
 * hooks.
 */
#include "game/foundation/ui/ZUIHelper.h"

#include "Classes/app/GameServices.h"
#include "Classes/app/ZApplication.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/resources/ZPlistManager.h"
#include "game/foundation/text/LadderRank.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMostOrdinaryStars = 3;
constexpr int kLowEnergy = 3;
constexpr float kVolume = 0.5F;

SpriteFrame* frameNamed(std::string_view name) {
    return ZPlistManager::getInstance()->spriteFrameWithName(name);
}

// Any sign of investment is enough: a level or experience above 0, or more than three stars. A
// null object, as for a uid that is not found, is not senior.
bool isSenior(const ZUserObject* owned) {
    return owned && (owned->getLevel() > 0 || owned->getExp() > 0 || owned->key().stars > kMostOrdinaryStars);
}

// One senior object among the uids is enough to ask, and the question is put once for the whole
// list. Otherwise, as with an empty list, proceed runs at once, before this function returns, so
// callers must be ready for both timings.
template <class Owned>
void askIfAnySenior(const Collection<Owned>& owned, std::span<const int> uids, Trackable* asker,
                    std::function<void()> proceed, std::string_view question) {
    if (std::ranges::any_of(uids, [&](int uid) { return isSenior(owned.find(uid)); })) {
        hooks::confirm(asker, question, std::move(proceed));
    } else {
        proceed();
    }
}

} // namespace

Color ZUIHelper::getColor(Palette index) {
    static constexpr std::array<Color, 10> kPalette{{
        {0xFE, 0xAE, 0x02},
        {0xDF, 0xFE, 0x00},
        {0x10, 0xC3, 0xEF},
        {0xF9, 0xBB, 0x6A},
        {0x7F, 0x85, 0x89},
        {0x2A, 0x1F, 0x19},
        colors::kRed,
        {0xB3, 0x8C, 0x5A},
        colors::kBlack,
        colors::kWhite,
    }};
    // A negative index turns into a huge unsigned number, so this one comparison catches both ends
    // of the range and gives black.
    const auto place = static_cast<std::size_t>(index);
    return place < kPalette.size() ? kPalette[place] : colors::kBlack;
}

// Qualities 2 to 5 have their own colours; anything else, 1 included, is white.
Color ZUIHelper::colorLevel(int quality) {
    switch (quality) {
    case 2:
        return getColor(Palette::Lime);
    case 3:
        return getColor(Palette::Blue);
    case 4:
        return {0xF5, 0x54, 0xFF};
    case 5:
        return getColor(Palette::Gold);
    default:
        return colors::kWhite;
    }
}

void ZUIHelper::setLabelColor(Colorable* label, Palette index) {
    if (label) {
        label->setColor(getColor(index));
    }
}

void ZUIHelper::markShort(Colorable* label, bool isShort, Color enough) {
    if (label) {
        label->setColor(isShort ? kShortColor : enough);
    }
}

void ZUIHelper::setButtonString(std::string_view title, Button* button) {
    if (button) {
        // The title may be a view of the one that is being replaced.
        const std::string copy(title);
        // A button keeps a title for each control state, so all of them are set; otherwise the old
        // text would return when the state changes.
        for (const ControlState state : kControlStates) {
            button->setTitleForState(copy, state);
        }
    }
}

void ZUIHelper::setButtonImg(std::string_view frameName, Button* button) {
    if (button) {
        for (const ControlState state : kControlStates) {
            // The frame is looked up by name for each state, and an unknown name is passed on as
            // whatever the lookup gives.
            button->setBackgroundSpriteFrameForState(frameNamed(frameName), state);
        }
    }
}

void ZUIHelper::setButtonTitleImg(std::string_view frameName, Button* button) {
    if (button) {
        for (const ControlState state : kControlStates) {
            button->setTitleFrameForState(frameNamed(frameName), state);
        }
    }
}

void ZUIHelper::setCardConfigButton(Button* button) {
    if (button) {
        const std::int64_t index = ZUserBag::getInstance()->getCurrGroupIndex();
        // The bag counts groups from 0 and the player from 1, so index 0 is shown as the numeral
        // for 1.
        setButtonString(text("ZCOM_CARDG", num2cn(engine::toInt(index + 1))), button);
    }
}

void ZUIHelper::setStars(Node* container, int count, int max) {
    // With a count of 3, a max of 5 and four children, the first three show and the fourth is
    // hidden. Children from max onwards keep their visibility.
    for (int i = 0; container && i < std::min(max, container->getChildCount()); ++i) {
        container->childAt(i)->setVisible(i < count);
    }
}

void ZUIHelper::addChild(Node* parent, Node* node) {
    // The node keeps its own z order in the new parent. The 0 for a null node only avoids reading
    // through it, since the other form ignores null.
    addChild(parent, node, node ? node->getZOrder() : 0);
}

void ZUIHelper::addChild(Node* parent, Node* node, int z) {
    // The reference keeps the node alive between the two parents, as the old one may have been its
    // only holder. A null parent leaves the node where it is.
    if (const Ref<Node> held = node; held && parent) {
        held->removeFromParent(false);
        parent->addChild(held, z);
    }
}

void ZUIHelper::addToTopMost(Ref<Node> node) {
    if (node) {
        hooks::topLayer()->addChild(std::move(node));
    }
}

// A depth of 0 gives the node itself and 2 the first child of its first child. The walk ends with
// null as soon as a level has no child.
Node* ZUIHelper::getFirstChildWithDeep(Node* node, int depth) {
    for (; node && depth > 0; --depth) {
        node = node->childAt(0);
    }
    return node;
}

void ZUIHelper::adjustScale(Node* sprite, float factor) {
    if (sprite) {
        const ZApplication* application = ZApplication::getInstance();
        // Without a retina screen, or before there is an application, the factor is halved: a
        // scale of 0.5 with a factor of 1 becomes 0.25. The result builds on the present scale, so
        // each further call shrinks it again.
        const float applied = application && application->getRetinaScreen() ? factor : factor / 2;
        sprite->setScale(sprite->getScaleX() * applied, sprite->getScaleY() * applied);
    }
}

void ZUIHelper::enableMusicBackGround(bool on) {
    // Turning music off only sets its volume to 0; playback is not stopped here.
    GameServices::setBGMusicVolume(on ? kVolume : 0);
}

void ZUIHelper::enableMusicEffect(bool on) {
    GameServices::setSoundEffectVolume(on ? kVolume : 0);
}

void ZUIHelper::checkSeniorCard(std::span<const int> uids, Trackable* asker, std::function<void()> proceed,
                                std::string_view question) {
    // An empty question selects the default text. That text is a temporary string, alive only
    // until this call returns.
    askIfAnySenior(ZUserBag::getInstance()->cards(), uids, asker, std::move(proceed),
                   question.empty() ? text("ZCOM_TIP_SENIOR_CARD") : question);
}

void ZUIHelper::checkSeniorMagic(std::span<const int> uids, Trackable* asker, std::function<void()> proceed,
                                 std::string_view question) {
    askIfAnySenior(ZUserBag::getInstance()->magics(), uids, asker, std::move(proceed),
                   question.empty() ? text("ZCOM_TIP_SENIOR_MAGIC") : question);
}

bool ZUIHelper::checkBuyActiveGuide(Node* layer, Node* addEnergyButton) {
    const ZUserBag* bag = ZUserBag::getInstance();
    // The guide is due with an energy of 0 to 2 and no energy bought yet. The hook is called in
    // either case and its answer is returned, so it also learns when the guide is not due.
    const bool isDue = bag->getActive() < kLowEnergy && !bag->isActiveBought();
    return hooks::startEnergyGuide(layer, addEnergyButton, isDue);
}

std::string ZUIHelper::rank2str(int index, int max) {
    return rankText(index, max);
}

void ZUIHelper::showLevelUp(int level) {
    hooks::showLevelUp(level);
}

} // namespace game
