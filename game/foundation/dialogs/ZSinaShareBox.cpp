/*
 * Builds a message box that shows a card and a reward, and on OK posts the card or sends the
 * invitation. The entry points for cards filter the ids first and open at most one box; the
 * invitation comes in with card id 0. Both end in the same `show`, which fills the texts, the
 * reward and the picture before the box joins the queue. The share type kept from the reward step
 * later decides what OK sends.
 */
#include "game/foundation/dialogs/ZSinaShareBox.h"

#include "Classes/app/ZApplication.h"
#include "game/foundation/Hooks.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/text/Label.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ZSinaShareBox> kRegistered;

constexpr int kSharedStars = 5;
constexpr int kNewCardFeed = 3;
/// Lends an invitation its frame.
constexpr int kStandInCard = 1001;

bool isWorthSharing(int cardId) {
    const ZCard* card = ZCard::cards.find(cardId);
    return card && card->stars >= kSharedStars && card->type == CardType::Fighter;
}

} // namespace

ZSinaShareBox::ZSinaShareBox() : ZMessageBox("") {
    bind("m_pReward", m_pReward);
    bind("m_pRewardTxt", m_pRewardTxt);
    bind("m_pCardNode", m_pCardNode);
    load("SinaShareBox.ccbi");
    m_waitsForFree = true;
}

ZSinaShareBox* ZSinaShareBox::show(std::string_view message, std::string_view title, ZSinaType type, int cardId,
                                   ZMessageDelegate* delegate) {
    const auto box = build<ZSinaShareBox>();
    box->init(message, title, Buttons::Both, Mode::Now, delegate);
    box->initWithReward(type);
    box->initWithCard(cardId);
    box->present();
    return box;
}

ZSinaShareBox* ZSinaShareBox::show(std::string_view message, std::string_view title, ZSinaType type, int cardId,
                                   Ref<CallAction> ok) {
    // With four arguments this picks the overload with a delegate, so the method does not call
    // itself. `onOkClick` looks at the call only at the click, so it can be set after the box has
    // joined the queue.
    ZSinaShareBox* box = show(message, title, type, cardId);
    box->m_okCall = std::move(ok);
    return box;
}

ZSinaShareBox* ZSinaShareBox::invate() {
    return show(getInvateMsg(), text("ZWEIBO_INVATE"), ZSinaType::Invitation, 0);
}

std::string ZSinaShareBox::getInvateMsg() {
    return hooks::invitationText();
}

ZSinaShareBox* ZSinaShareBox::share(int cardId) {
    if (!isWorthSharing(cardId)) {
        return nullptr;
    }
    return show(text("ZSHARE_GOT_CARD", ZGameConfig::getItemName(cardId)), text("ZSHARE_TO_WEIBO"), ZSinaType::Card,
                cardId);
}

void ZSinaShareBox::onSendSinaShareCards(std::span<const int> itemIds) {
    // This takes the first card that qualifies, in the order of the ids, not the one with the most
    // stars. Ids that the card table doesn't know are passed over.
    if (const auto best = std::ranges::find_if(itemIds, isWorthSharing); best != itemIds.end()) {
        share(*best);
    }
}

void ZSinaShareBox::onSendSinaShareCards(DataView first, DataView second) {
    // The items of the first reward go in front, so a qualifying card there wins over one in the
    // second.
    std::vector<int> itemIds = first["Prop"].asInts();
    std::ranges::copy(second["Prop"].asInts(), std::back_inserter(itemIds));
    onSendSinaShareCards(itemIds);
}

void ZSinaShareBox::onSendSinaShareCards(int first, int second, int third, int fourth) {
    onSendSinaShareCards(std::array{first, second, third, fourth});
}

void ZSinaShareBox::initWithReward(ZSinaType type) {
    // Read before the loop, which moves `m_pReward` itself. Both labels are placed from this one
    // height: with 40 they land at 43 and 31.
    const float y = m_pReward->getPosition().y;
    for (const auto& [label, offset] : {std::pair{m_pRewardTxt, 3.0F}, {m_pReward, -9.0F}}) {
        label->setAnchor({0.5F, 0.5F});
        label->setPosition({0, y + offset});
    }
    m_shareType = type;

    const ZUserBag* bag = ZUserBag::getInstance();
    const bool invites = type == ZSinaType::Invitation;
    const ItemCount reward =
        invites ? ItemCount{bag->getIvRid(), bag->getIvNum()} : ItemCount{bag->getWbRid(), bag->getWbNum()};
    setOkButonTitle(text(invites ? "ZFRI_INVATE" : "ZCOM_SHARE"));
    // A reward id below 1 means that nothing is given, and the label then says so instead of
    // looking up an item.
    m_pReward->setString(reward.id < 1 ? text("ZHELL_NONE") : ZGameConfig::getItemNameAndCount(reward));
}

void ZSinaShareBox::initWithCard(int cardId) {
    m_cardId = cardId;
    const auto cell = build<ZHandBookCell>();
    cell->setInfo(cardId != 0 ? cardId : kStandInCard, false, true);
    cell->resetUI(false);
    cell->getNameLabel()->setVisible(false);
    m_pCardNode->addChild(cell);
    if (cardId == 0) {
        cell->getStars()->setVisible(false);
        const ZApplication* application = ZApplication::getInstance();
        const bool isRetina = application && application->getRetinaScreen();
        ZRichSprite* icon = cell->getCardIcon();
        // Measured while the card's picture is still in place, since the new texture changes the
        // size.
        const float width = icon->getBoundingBox().size.width;
        icon->setTexture(ZUserBag::textureWithName(isRetina ? "Icon@2x.png" : "Icon.png"));
        // Unlike a card's picture, the application's icon comes in two resolutions.
        if (const Size size = icon->getContentSize(); !size.isEmpty()) {
            // Brings the icon to the width the card's picture had: 60 on screen and an icon 120
            // wide give a scale of 0.5. The check above keeps an empty texture from causing a
            // division by zero.
            icon->setScale(width / size.width);
        }
    }
}

void ZSinaShareBox::onOkClick() {
    if (!getDelegate() && !m_okCall) {
        if (m_shareType == ZSinaType::Invitation) {
            hooks::sendMicroblogInvitation(getMessage());
        } else {
            hooks::postLineFeed(kNewCardFeed, "การ์ด5ดาว: " + ZGameConfig::getItemName(m_cardId));
        }
    }
    // Runs whether or not something was shared, since this is what answers the box and lets it
    // leave the queue.
    ZMessageBox::onOkClick();
}

} // namespace game
