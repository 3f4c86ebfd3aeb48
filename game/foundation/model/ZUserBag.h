/// What a player owns: currencies, energy, cards and magics with their decks ("groups"), fragments and symbols.
#pragma once

#include "game/foundation/model/Collection.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMagic.h"
#include "platform/core/DataView.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

class ZPlayer;

/// How far a technology of the four symbols has come.
struct SymbolState {
    int id = 0;
    int level = 0;
    int exp = 0;
};

class ZUserBag : public Object {
public:
    using Cards = Collection<ZUserCardObject>;
    using Magics = Collection<ZUserMagicObject>;

    ZUserBag() = default;
    /// Becomes that player's bag.
    explicit ZUserBag(ZPlayer* player);

    /// The current player's bag. It outlives a restart; the next replies overwrite it.
    static ZUserBag* getInstance();

    ZPlayer* getPlayer() const { return m_player; }
    void setPlayer(ZPlayer* player);

    int getGold() const { return m_gold; }
    void setGold(int value) { m_gold = value; }
    int getCoin() const { return m_coin; }
    void setCoin(int value) { m_coin = value; }
    int getStone() const { return m_stone; }
    void setStone(int value) { m_stone = value; }
    /// All the gold ever bought, which decides the VIP level.
    int getBuyGold() const { return m_buyGold; }
    void setBuyGold(int value) { m_buyGold = value; }
    /// The server time from which the salary can be collected again.
    int getNextGainTime() const { return m_nextGainTime; }
    void setNextGainTime(int value) { m_nextGainTime = value; }

    /// Energy.
    int getActive() const { return m_active; }
    void setActive(int value) { m_active = value; }
    int getMaxActive() const { return m_maxActive; }
    void setMaxActive(int value) { m_maxActive = value; }
    int getActiveWaitTime() const { return m_activeWaitTime; }
    void setActiveWaitTime(int value) { m_activeWaitTime = value; }
    /// Purchases of energy: those of today and their limit, and what one costs and gives.
    int getActBuyNum() const { return m_actBuyNum; }
    void setActBuyNum(int value) { m_actBuyNum = value; }
    int getMaxActBuyNum() const { return m_maxActBuyNum; }
    void setMaxActBuyNum(int value) { m_maxActBuyNum = value; }
    int getActPrice() const { return m_actPrice; }
    void setActPrice(int value) { m_actPrice = value; }
    int getActNum() const { return m_actNum; }
    void setActNum(int value) { m_actNum = value; }
    bool isActiveBought() const { return m_activeBought; }
    void setActiveBought(bool value) { m_activeBought = value; }

    /// The seconds between two requests for the feed of the boss invasion.
    float getMonsterAtkListDelta() const { return m_monsterAtkListDelta; }
    void setMonsterAtkListDelta(float value) { m_monsterAtkListDelta = value; }
    /// The item and count that sharing a card earns.
    int getWbRid() const { return m_wbRid; }
    void setWbRid(int value) { m_wbRid = value; }
    int getWbNum() const { return m_wbNum; }
    void setWbNum(int value) { m_wbNum = value; }
    /// The limit of invitations, and the item and count that one earns.
    int getIvMax() const { return m_ivMax; }
    void setIvMax(int value) { m_ivMax = value; }
    int getIvRid() const { return m_ivRid; }
    void setIvRid(int value) { m_ivRid = value; }
    int getIvNum() const { return m_ivNum; }
    void setIvNum(int value) { m_ivNum = value; }
    /// Non-zero once the reward for the first purchase is taken.
    int getIapFirstGot() const { return m_iapFirstGot; }
    void setIapFirstGot(int value) { m_iapFirstGot = value; }
    /// The deck in use, from 0.
    int getCurrGroupIndex() const { return m_currGroupIndex; }
    void setCurrGroupIndex(int value) { m_currGroupIndex = value; }

    /// For code that serves cards and magics alike.
    const Cards& cards() const { return m_cards; }
    const Magics& magics() const { return m_magics; }

    const Cards::List& getAllCardList() const { return m_cards.getAll(); }
    const Magics::List& getAllMagicList() const { return m_magics.getAll(); }
    /// Null when there is no such card or magic. Every new list from the server replaces the objects: to keep one, hold
    /// a `Ref` or its uid.
    ZUserCardObject* cardByIndex(int index) const { return m_cards.at(index); }
    ZUserCardObject* cardByUId(int uid) const { return m_cards.find(uid); }
    ZUserMagicObject* magicByUId(int uid) const { return m_magics.find(uid); }

    void updateCardList(Cards::List cards) { m_cards.setAll(std::move(cards)); }
    void updateMagicList(Magics::List magics) { m_magics.setAll(std::move(magics)); }
    /// From a text of five integers a card (uid, card id, level, exp, feature bits) or from an array of dictionaries.
    void updateCardList(DataView cards);
    /// From a text of four integers a magic (uid, magic id, level, exp).
    void updateMagicList(DataView magics);
    /// Appends the integers between the commas.
    static void parseIntStr(std::string_view text, std::vector<int>& numbers);

    const std::vector<Uids>& getCardGroup() const { return m_cards.getDecks(); }
    const std::vector<Uids>& getMagicGroup() const { return m_magics.getDecks(); }
    /// Sets one deck from an array of uids, which may be absent. Decks before it are added as needed.
    void updateCardGroup(DataView uids, int group) { m_cards.setDeck(group, uids.asInts()); }
    void updateMagicGroup(DataView uids, int group) { m_magics.setDeck(group, uids.asInts()); }
    void updateCurrCardGroup(Uids uids) { m_cards.setDeck(m_currGroupIndex, std::move(uids)); }
    void updateCurrMagicGroup(Uids uids) { m_magics.setDeck(m_currGroupIndex, std::move(uids)); }
    void updateCurrCardGroup(const std::vector<ZUserCard*>& cards) { updateCurrCardGroup(uidsOf(cards)); }
    void updateCurrMagicGroup(const std::vector<ZUserMagic*>& magics) { updateCurrMagicGroup(uidsOf(magics)); }
    /// Drops the decks from `count` on.
    void limitGroups(int count);

    Uids getCardsInCurrGroup() const { return m_cards.getDeck(m_currGroupIndex); }
    Uids getMagicsInCurrGroup() const { return m_magics.getDeck(m_currGroupIndex); }
    /// In any deck.
    Uids getCardsInGroup() const { return m_cards.getInDecks(); }
    Uids getMagicsInGroup() const { return m_magics.getInDecks(); }
    Uids getCardsWithoutInGroup() const { return m_cards.getAllExcept(getCardsInGroup()); }
    Uids getMagicsWithoutInGroup() const { return m_magics.getAllExcept(getMagicsInGroup()); }
    Uids getCardsWithoutInCurrGroup() const { return m_cards.getAllExcept(getCardsInCurrGroup()); }
    Uids getMagicsWithoutInCurrGroup() const { return m_magics.getAllExcept(getMagicsInCurrGroup()); }
    static bool exist(const std::vector<int>& values, int value);

    /// Fragments, beads and tokens, by type.
    const std::map<int, int>& getAllFragMap() const { return m_fragments; }
    int getFragNumByType(int type) const;
    void updateFragMap(DataView fragments);

    const std::map<int, SymbolState>& getAllSymbolMap() const { return m_symbols; }
    /// All zeros for a technology that the server has not named.
    SymbolState symbolById(int id) const;
    void updateSymbolMap(DataView symbols);
    int getSymbolAddedByType(SymbolBonus type) const;
    int getSymbolAttack() const { return getSymbolAddedByType(SymbolBonus::Attack); }
    int getSymbolHp() const { return getSymbolAddedByType(SymbolBonus::Hp); }

    /// The store products that were bought once.
    const std::vector<int>& getIapHasBuy() const { return m_iapHasBuy; }
    /// The reward for the first purchase: a card, a money item and its amount.
    const std::vector<int>& getIapFirstReward() const { return m_iapFirstReward; }
    void updateIapInfo(DataView info);
    void AddIapItem(int id);
    bool CheckIapHasBuy(int id) const { return exist(m_iapHasBuy, id); }
    /// Whether any of the six regular products was bought.
    bool CheckCommonHasBuy() const;

    /// Loads at once, through the texture worker's cache. Null when the picture cannot be read.
    static Texture* textureWithName(std::string_view path);
    /// Clears the idle cells of the pool, then drops the textures that nothing uses.
    static void removeAllTexture();
    /// The stand-in for a card or magic picture, in the same folder.
    static std::string getDefaultIcon(std::string_view path);

private:
    Weak<ZPlayer> m_player;
    int m_gold = 0;
    int m_coin = 0;
    int m_stone = 0;
    int m_buyGold = 0;
    int m_nextGainTime = 0;
    int m_active = 0;
    int m_maxActive = 0;
    int m_activeWaitTime = 0;
    int m_actBuyNum = 0;
    int m_maxActBuyNum = 0;
    int m_actPrice = 0;
    int m_actNum = 0;
    bool m_activeBought = false;
    float m_monsterAtkListDelta = 1.5f;
    int m_wbRid = 0;
    int m_wbNum = 0;
    int m_ivMax = 0;
    int m_ivRid = 0;
    int m_ivNum = 0;
    int m_iapFirstGot = 0;
    int m_currGroupIndex = 0;
    Cards m_cards;
    Magics m_magics;
    std::map<int, int> m_fragments;
    std::map<int, SymbolState> m_symbols;
    std::vector<int> m_iapHasBuy;
    std::vector<int> m_iapFirstReward;
};

/// `ZUserBag::getInstance()`, which is never null, as a reference.
inline ZUserBag& currentBag() {
    return *ZUserBag::getInstance();
}

} // namespace game
