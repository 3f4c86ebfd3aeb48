/*
 * Posts the request for another player's deck and shows the reply. The two meet only through
 * ActionId::ViewPlayerDeck: DeckViewer's constructor registers the handler, which passes the reply
 * to the second showPlayerCardGroup. That one fills the kept ZPlayer with hero, cards and magics,
 * and opens the deck's window on it last, when the data is complete.
 */
#include "game/foundation/Screens.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/net/Listener.h"
#include "game/foundation/net/ZDataCenter.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

/// Keeps the player whose deck was last asked for, as the deck's window does not.
struct DeckViewer : Listener {
    DeckViewer() {
        onSuccess(ActionId::ViewPlayerDeck, [](DataView deck) { ZUIHelper::showPlayerCardGroup(deck); });
    }

    Ref<ZPlayer> player = ZPlayer::createWithBag();
};

DeckViewer& viewer() {
    return immortal<DeckViewer>();
}

void readCards(DataView entries, ZUserBag& bag) {
    ZUserBag::Cards::List cards;
    Uids deck;
    for (const DataView entry : entries) {
        const auto card = make<ZUserCardObject>(entry["CardID"].asInt(), entry["Level"].asInt());
        card->setUserId(entry["CID"].asInt());
        card->setExp(entry["EXP"].asInt());
        card->setFeatureList(entry["Feature"].asInts());
        cards.push_back(card);
        // Every card of the reply is in the deck, so the group lists the user ids of the same
        // cards in the same order.
        deck.push_back(card->getUserId());
    }
    bag.updateCardList(std::move(cards));
    bag.updateCurrCardGroup(std::move(deck));
}

void readMagics(DataView entries, ZUserBag& bag) {
    ZUserBag::Magics::List magics;
    Uids deck;
    for (const DataView entry : entries) {
        const auto magic = make<ZUserMagicObject>(entry["MagicID"].asInt(), entry["Level"].asInt());
        magic->setUserId(entry["MID"].asInt());
        magic->setExp(entry["EXP"].asInt());
        magics.push_back(magic);
        deck.push_back(magic->getUserId());
    }
    bag.updateMagicList(std::move(magics));
    bag.updateCurrMagicGroup(std::move(deck));
}

} // namespace

void ZUIHelper::start() {
    // Called for its side effect: the first use constructs the DeckViewer and so registers the
    // handler, which must be there before a reply arrives.
    viewer();
}

void ZUIHelper::showPlayerCardGroup(int uid, int battleType, int otherId) {
    ZDataCenter::post(ZDataRequest::create(
        ActionId::ViewPlayerDeck, {{"UID", uid}, {"BattleType", battleType}, {"OtherID", otherId}}, true, true));
}

ZPlayer* ZUIHelper::showPlayerCardGroup(DataView deck) {
    ZPlayer* player = viewer().player;
    const DataView hero = deck["Hero"];
    player->setUserID(hero["UID"].asInt());
    player->setName(hero["Name"].asString());
    player->setIconID(hero["Avatar"].asInt());
    player->setLevel(hero["Level"].asInt());

    ZUserBag& bag = *player->getBag();
    // Chosen before the reads, because both of them end by updating the current group.
    bag.setCurrGroupIndex(0);
    readCards(deck["Card"], bag);
    readMagics(deck["Magic"], bag);
    screens::openDeck(player);
    return player;
}

} // namespace game
