/*
 * Splits one card into rewards, after showing faintly what it would bring. A card comes from the
 * picker or from the select button, and onSelectUId stores it and posts a preview. The split
 * button posts the same action without the preview flag, and notifyCardSplit handles both replies:
 * a preview redraws the rewards, a real split starts the animation. While that runs, m_isAnimating
 * blocks the buttons, until finishSplit clears the card for the next round.
 */
#include "game/battle/split/ZCardSplitWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/split/ZTreasuryWindow.h"
#include "game/foundation/Openers.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZEffectHelper.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Random.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZCardSplitWindow> kRegistered;

const screens::Provider kOpensSplit(screens::openCardSplit, [] { present<ZCardSplitWindow>(); });

/// Ahead of the card's own button.
constexpr int kAddButtonPriority = -10;
constexpr int kPreciousStars = 5;
constexpr int kSplitSound = 319;
constexpr Point kCardPlace{201, 104};
constexpr float kEffectLift = 2;
constexpr float kRewardIconSide = 48;
constexpr std::uint8_t kPreviewOpacity = 50;

constexpr float kCardStaySeconds = 0.35F;
constexpr float kCardFadeSeconds = 0.5F;
constexpr float kSecondsBeforeRewards = 0.65F;
constexpr float kRewardFadeSeconds = 0.35F;
constexpr float kRewardSeconds = 1;

// The values index m_rewardViews, so the constructor's bindings and placeOf must agree on them.
enum RewardPlace { kCurrencyPlace, kCoinPlace, kOtherPlace };

RewardPlace placeOf(int itemId) {
    if (itemId == kTreasuryCurrency) {
        return kCurrencyPlace;
    }
    // Whatever is neither the treasury's currency nor coin shares the one remaining place.
    return itemId == items::kCoin ? kCoinPlace : kOtherPlace;
}

Uids splittableCards() {
    Uids uids = currentBag().getCardsWithoutInGroup();
    // A split value of 0 or less marks a card that cannot be split. Cards that stand in a group
    // are not in the list to begin with.
    std::erase_if(uids, [](int uid) { return currentBag().cardByUId(uid)->record().splitValue <= 0; });
    return uids;
}

/// The last card that is, in some respect, worth less than the one preferred before it.
int findHumblest(const Uids& uids) {
    const ZUserCard* best = nullptr;
    for (const int uid : uids) {
        const ZUserCard* card = currentBag().cardByUId(uid);
        // One lower value is enough, even if the others are higher. A 2-star card of level 9
        // replaces a 3-star one of level 1, and a 5-star card of level 8 then replaces that, so
        // the order of the uids affects the result.
        if (!best || card->record().stars < best->record().stars || card->getLevel() < best->getLevel() ||
            card->getUnlockedfeature() < best->getUnlockedfeature() ||
            card->record().splitValue < best->record().splitValue) {
            best = card;
        }
    }
    // Without candidates the result is 0, the value that m_uid uses for no card.
    return best ? best->getUserId() : 0;
}

} // namespace

ZCardSplitWindow::ZCardSplitWindow() {
    bind("m_pKnifeCoin", m_rewardViews[kCurrencyPlace].icon);
    bind("m_pKnifeCoinNum", m_rewardViews[kCurrencyPlace].count);
    bind("m_pCopperCoin", m_rewardViews[kCoinPlace].icon);
    bind("m_pCopperCoinNum", m_rewardViews[kCoinPlace].count);
    bind("m_pBead", m_rewardViews[kOtherPlace].icon);
    bind("m_pBeadNum", m_rewardViews[kOtherPlace].count);
    bind("m_pLabel", m_pLabel);
    bind("m_pFrag", m_pFrag);
    bind("m_pAddCards", m_pAddCards);
    onWhileIdle("onAddCardsClick", &ZCardSplitWindow::onAddCardsClick);
    onWhileIdle("onSelectClick", &ZCardSplitWindow::onSelectClick);
    onWhileIdle("onSplitClick", &ZCardSplitWindow::onSplitClick);
    onWhileIdle("onTreasuryClick", &ZCardSplitWindow::onTreasuryClick);
    load("CardSplit.ccbi", {"ui/foursymbol960.plist", "ui/cardsplit960.plist"});
    onSuccess(BattleAction::SplitCard, &ZCardSplitWindow::notifyCardSplit);
    observe(kUserInfoChanged, [this] { updateMoney(); });
}

void ZCardSplitWindow::init() {
    ZWindow::init();
    resetUI();
    m_pAddCards->setTouchPriority(kAddButtonPriority);
}

void ZCardSplitWindow::onWhileIdle(std::string_view selector, void (ZCardSplitWindow::*handler)()) {
    on(selector, [this, handler] {
        // The flag is tested at the tap, not when the handler is registered, so the same handlers
        // work again once the animation ends.
        if (!m_isAnimating) {
            playButtonSound();
            (this->*handler)();
        }
    });
}

void ZCardSplitWindow::onAddCardsClick() {
    ZSelectWindow::pickOne(this, ZSelType::Cards, splittableCards(), m_uid, text("ZSPLIT_NONE"));
}

void ZCardSplitWindow::onSelectClick() {
    const Uids candidates = splittableCards();
    // True for the first tap after opening and for the first after each finished split. That tap
    // proposes the humblest card and later ones a random card.
    const bool isFirst = !std::exchange(m_hasAutoPicked, true);
    if (candidates.empty()) {
        messageBox(text("ZSPLIT_NONE"));
        return;
    }
    // The return above guarantees at least one candidate, which both the random index and
    // findHumblest need.
    onSelectUId(isFirst ? findHumblest(candidates) : candidates[Random::below(static_cast<int>(candidates.size()))]);
}

// Called by the picker as its delegate and by onSelectClick. An unknown uid changes nothing, so
// the former card stays.
void ZCardSplitWindow::onSelectUId(int uid) {
    const ZUserCard* card = currentBag().cardByUId(uid);
    if (!card) {
        return;
    }
    m_uid = uid;
    // Should the preview fail, the former card's rewards must not pass for this one's.
    m_rewards.clear();
    // The cell is made for the first card and then reused, until finishSplit removes it.
    if (!m_cardCell) {
        m_cardCell = ZHandBookCell::create();
        m_cardCell->setPosition(kCardPlace);
        getLayoutRoot()->addChild(m_cardCell);
    }
    m_cardCell->setInfo(card->record().id, false, true);
    m_cardCell->resetUI();
    resetUI();
    // Comes after resetUI, which has just cleared the former icons. The new ones appear when the
    // reply arrives.
    requestSplit(true);
}

void ZCardSplitWindow::onSplitClick() {
    // The card is looked up again because it may have left the bag since it was chosen.
    const ZUserCard* card = m_uid != 0 ? currentBag().cardByUId(m_uid) : nullptr;
    if (!card) {
        return;
    }
    // Only a card of five stars asks for confirmation first.
    if (card->record().stars == kPreciousStars) {
        ZMessageBox::confirm(this, text("ZSPLIT_5S_CARD"), text("ZCOM_SPLIT"), [this] { requestSplit(false); });
    } else {
        requestSplit(false);
    }
}

void ZCardSplitWindow::onTreasuryClick() {
    present<ZTreasuryWindow>();
}

void ZCardSplitWindow::requestSplit(bool isPreview) {
    // notifyCardSplit tells a preview from a real split by this flag alone, so it must be set
    // along with each post.
    m_isPreview = isPreview;
    post(BattleAction::SplitCard, {{"CID", m_uid}, {"Preview", isPreview ? 1 : 0}});
}

void ZCardSplitWindow::notifyCardSplit(const Reply& reply) {
    const std::vector<int> pairs = reply["RewardList"].asInts();
    m_rewards.clear();
    // The list is flat: id, count, id, count. From {7, 2, 9, 5, 4} come 2 of item 7 and 5 of item
    // 9, and the odd 4 at the end is ignored. No more rewards are kept than there are views.
    for (std::size_t i = 0; i + 1 < pairs.size() && m_rewards.size() < m_rewardViews.size(); i += 2) {
        m_rewards.push_back({pairs[i], pairs[i + 1]});
    }
    if (m_isPreview) {
        resetUI();
    } else if (m_cardCell && !m_isAnimating) {
        startSplitAnima();
    }
}

void ZCardSplitWindow::updateMoney() {
    showNumber(*m_pFrag, currentBag().getFragNumByType(kTreasuryCurrency));
}

void ZCardSplitWindow::resetUI() {
    updateMoney();
    m_pLabel->setVisible(m_uid == 0);
    // Every view is blanked first, since a new card may bring fewer kinds of reward than the
    // former one.
    for (const RewardView& view : m_rewardViews) {
        view.icon->setVisible(false);
        view.count->setString("");
    }
    // m_rewards may still hold those of the last split, which must not be drawn when no card is
    // chosen.
    if (m_uid == 0) {
        return;
    }
    for (const ItemCount& reward : m_rewards) {
        if (reward.id == 0) {
            continue;
        }
        const RewardView& view = m_rewardViews[placeOf(reward.id)];
        showItemIcon(view.icon, reward.id, kRewardIconSide);
        view.icon->setVisible(true);
        // Drawn faintly, as the player does not have the reward yet. revealRewards fades it in.
        view.icon->setOpacity(kPreviewOpacity);
        view.count->setString(fmt::format("x{}", reward.count));
    }
}

void ZCardSplitWindow::startSplitAnima() {
    m_isAnimating = true;
    ZEffectHelper(ZUIHelper::kAnimationFile)
        .playEffect("ui_caifen_a", getLayoutRoot(),
                    kCardPlace + m_cardCell->CellSize().center() + Point{0, kEffectLift});
    m_cardCell->runAction(act::sequence(act::delay(kCardStaySeconds), act::fadeOut(kCardFadeSeconds)));
    ZUIHelper::playEventSound(kSplitSound);
    // The steps run one after the other: the rewards appear at 0.65 s and the end comes at 0.65 +
    // 1 = 1.65 s. The card has faded by 0.35 + 0.5 = 0.85 s, so finishSplit removes a cell that is
    // no longer visible. Keep that margin when changing the times.
    runAction(act::sequence(act::after(kSecondsBeforeRewards, [this] { revealRewards(); }),
                            act::after(kRewardSeconds, [this] { finishSplit(); })));
}

void ZCardSplitWindow::revealRewards() {
    for (const RewardView& view : m_rewardViews) {
        // The visibility set by resetUI marks the places that hold a reward, so empty ones get no
        // effect.
        if (view.icon->isVisible()) {
            view.icon->runAction(act::fadeIn(kRewardFadeSeconds));
            ZUIHelper::playUIEffect("ui_caifen_b", view.icon);
        }
    }
}

void ZCardSplitWindow::finishSplit() {
    m_isAnimating = false;
    // Lets the next tap on the select button propose the humblest card again.
    m_hasAutoPicked = false;
    m_uid = 0;
    // Leaves m_cardCell null, so that the next choice builds a new cell instead of reusing this
    // faded one. The rewards stay on show, as resetUI is not called here.
    std::exchange(m_cardCell, nullptr)->removeFromParent();
    updateMoney();
}

} // namespace game
