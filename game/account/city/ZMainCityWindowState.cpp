/// How the city follows the player's state: what is unlocked, and what glows.
#include "game/account/assistant/ZAssistData.h"
#include "game/account/city/ZMainCityWindow.h"
#include "game/account/city/ZMainMenu.h"
#include "game/common/ZActiveData.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/ZNewbieStart.h"
#include "game/foundation/manager/ZGameManager.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Glow.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/controls/Button.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace game {
namespace {

constexpr float kMenuGlowScale = 0.65F;
constexpr float kAvatarGlowScale = 0.8F;
constexpr float kLockScale = 0.65F;
constexpr float kDungeonLockScale = 0.45F;
constexpr Point kBottomRowStep{-55, 0};
constexpr Point kRightColumnStep{0, -50};
/// A button's own background and title have the z-orders -2 and -1.
constexpr int kBehindButton = -3;
/// In pixels of the file.
constexpr Size kScenerySize{1136, 640};
/// Above it the avatar invites the player to choose a name.
constexpr int kLastNamelessLevel = 4;

void setMenuGlow(Node* button, bool on, int tag) {
    setGlow(button, on, glow::kRound, tag, kMenuGlowScale);
}

// Reads the setting that onBuildingClick sets to 0; any other value means that the button has not
// been tapped since it was marked.
bool isMarkedNew(int tag) {
    return ZGameConfig::getIntValue(settings::kNewMarkBase + tag) != 0;
}

/// Closes the gaps that hidden buttons leave.
void lineUp(const Node& column, Point step) {
    // The place moves on only after a visible child. With the step {-55, 0} and the second of four
    // buttons hidden, the others stand 0, 55 and 110 to the left of the start, in the order of the
    // children.
    Point place;
    for (Node* child : column.getChildren()) {
        if (child->isVisible()) {
            child->setPosition(place);
            place = place + step;
        }
    }
}

} // namespace

// Brings the whole city into line with the player. It runs once from init with an empty view and
// can be repeated at any time, since the steps set a state rather than add to it. The deck button
// is handled before the check of the user, the rest only for a player with an id.
void ZMainCityWindow::notifyUserInfo(DataView userInfo) {
    ZUIHelper::setCardConfigButton(m_pBtnCardGroup);
    setMenuGlow(m_pBtnCardGroup, isMarkedNew(city::kDeck), glow::kNewTag);

    const ZPlayer& player = *ZPlayer::currPlayer();
    if (player.getUserID() < 1) {
        return;
    }
    ZNewbieStart::showIfDue();

    m_header.show(player);
    const bool isGiftWaiting = player.getBag()->getIapFirstGot() == 0;
    m_pGiftTag->setVisible(isGiftWaiting);
    // The tag's own picture is made transparent; it serves as the place for the animation that
    // setGlow puts on it.
    m_pGiftTag->setOpacity(0);
    setGlow(m_pGiftTag, isGiftWaiting, "ui_chongzhiyouli", glow::kAttentionTag);

    // The two counters come only with a reply of the server. Without one the glows keep their last
    // state instead of being switched off.
    if (userInfo) {
        setGlow(button(city::kInvasion), userInfo["DemonC"].asInt() != 0, "ui_yaoshouruqing_a");
        setMenuGlow(button(city::kGhostHunt), userInfo["TC"].asInt() != 0, glow::kNewTag);
    }
    for (int tag = city::kFirstBuilding; tag <= city::kLastBuilding; ++tag) {
        showBuilding(tag, player.isFunctionOpen(tag));
    }
    // A tag is also the id of its function, so isFunctionOpen takes it directly, here for
    // buildings and in showMenuButtons for the menu.
    showMenuButtons(player);
    showPlainScenery();
}

void ZMainCityWindow::showBuilding(int tag, bool isOpen) {
    Button* building = button(tag);
    Node* holder = animationHolder(tag);
    // A building needs both its button and its holder in the layout; if either is missing, it is
    // skipped.
    if (!building || !holder) {
        return;
    }
    const ZBuilding& record = ZBuilding::buildings[tag];
    const ZEffectHelper effects(kAnimationFile);
    if (isOpen) {
        building->removeChildByTag(glow::kLockTag);
        // The idle animation starts only in an empty holder, so repeated updates do not stack
        // copies of it.
        if (holder->getChildCount() == 0 && !isNone(record.idleAnimation)) {
            effects.playAnima(record.idleAnimation, holder, {});
        }
    } else {
        const Point centre = building->getContentSize().center();
        if (Node* lock = effects.playAnimaByTag(record.lockAnimation, building, centre, glow::kLockTag)) {
            lock->setScale(tag == city::kDungeons ? kDungeonLockScale : kLockScale);
        }
        // A locked building stands still: whatever was playing in its holder is removed, and the
        // lock lies on the button instead.
        holder->removeAllChildren();
    }
    building->setEnabled(isOpen);
    // The labels are indexed from the first building: tag 109 uses index 8. An open building gets
    // an empty text, which clears the condition shown before.
    m_pUnlockLabel[tag - city::kFirstBuilding]->setString(isOpen ? std::string() : record.unlockText);
    if (tag == city::kHellTower) {
        m_pHellName->setString(isOpen ? text("ZCOM_HELL") : std::string());
    }
}

void ZMainCityWindow::showMenuButtons(const ZPlayer& player) {
    for (const auto& [tag, menuButton] : m_buttons) {
        if (tag >= city::kFirstMenuButton && tag <= city::kLastMenuButton) {
            menuButton->setVisible(player.isFunctionOpen(tag));
        }
    }
    if (Button* rewards = button(city::kRewards)) {
        const bool isWaiting = player.getRewardNum() > 0;
        // Overrides the visibility set by the loop above: the reward button depends on waiting
        // rewards alone, so this must come after the loop.
        rewards->setVisible(isWaiting);
        // With no reward waiting there may be no node to return, hence the test. The rays get the
        // order -3 to lie behind the button's background at -2.
        if (Node* rays = setGlow(rewards, isWaiting, "ui_linjiangzhongxin", glow::kAttentionTag)) {
            rays->setZOrder(kBehindButton);
        }
    }
    // Comes last, because the places depend on which buttons the steps above have left visible.
    lineUp(*m_pMenuButtom, kBottomRowStep);
    lineUp(*m_pMenuRight, kRightColumnStep);
}

void ZMainCityWindow::showPlainScenery() {
    for (const int tag : {city::kChristmas, city::kNewYear}) {
        if (Button* festival = button(tag)) {
            festival->setVisible(false);
        }
    }
    const float scale = director().getContentScale();
    m_pCityIcon->setTexture("game/img/zjm_bg.pkm", false);
    // The rectangle is given in points, so the pixel size is divided by the content scale: at a
    // scale of 2 it is 568 by 320.
    m_pCityIcon->setTextureRect({{}, {kScenerySize.width / scale, kScenerySize.height / scale}});
    for (Node* child : m_pSnows->getChildren()) {
        if (auto* snow = dynamic_cast<ParticleSystem*>(child)) {
            snow->stopSystem();
        }
    }
    for (Node* decoration : m_festivalNodes) {
        decoration->removeAllChildren();
    }
}

// Run on each entry to the city. For buildings and menu buttons it only switches glows on; taking
// them off is left to onBuildingClick. The avatar's glow is set either way, so it goes out on the
// first entry after the player has chosen a name.
void ZMainCityWindow::checkBuildingShining() {
    for (int tag = city::kFirstBuilding; tag <= city::kLastBuilding; ++tag) {
        if (isMarkedNew(tag)) {
            setGlow(animationHolder(tag), true, glow::kRound);
        }
    }
    for (int tag = city::kFirstMenuButton; tag <= city::kLastMenuButton; ++tag) {
        if (isMarkedNew(tag)) {
            setMenuGlow(button(tag), true, glow::kNewTag);
        }
    }
    const ZPlayer* player = ZPlayer::currPlayer();
    // The limit itself is excluded: a player of level 4 is not asked yet, one of level 5 is.
    const bool shouldRename = player->getLevel() > kLastNamelessLevel && player->getHasRename() == 0;
    setGlow(button(city::kAvatar), shouldRename, glow::kRound, glow::kNewTag, kAvatarGlowScale);
}

void ZMainCityWindow::checkAssist() {
    // The timer runs from init on, possibly before login, when there is no state of the player to
    // judge by; glow and tag then stay as they are.
    if (ZGameManager::getInstance()->HasLogin()) {
        setMenuGlow(button(city::kAssistant), ZActiveData::getInstance()->canEatPeach(), glow::kAttentionTag);
        m_pAssiTag->setVisible(ZAssistData::getInstance()->hasStuffToDo());
    }
}

void ZMainCityWindow::onNotifyMailChange() {
    // Mail is reached through the main menu, so that button carries the sign. It follows the
    // kMailChanged event and goes out again when no unread mail is left.
    setMenuGlow(button(city::kMainMenu), ZMainMenu::hasUnreadMail(), glow::kAttentionTag);
}

} // namespace game
