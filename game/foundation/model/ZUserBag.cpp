/*
 * Turns the server's replies into what the player owns and answers questions about it. Card and
 * magic texts are split into numbers by `parseIntStr`, built into objects by `makeOwned` and
 * handed to a `Collection`, which swaps them in for the former list. Fragments and symbols go into
 * maps that are cleared and refilled. For store purchases, a reply without the bought products or
 * the reward leaves those lists as they were. The picture functions at the end use no state of the
 * bag.
 */
#include "game/foundation/model/ZUserBag.h"

#include "game/foundation/Hooks.h"
#include "game/foundation/model/ZPlayer.h"
#include "game/foundation/resources/ZThreadTextureCache.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

constexpr std::size_t kNumbersPerCard = 5;
constexpr std::size_t kNumbersPerMagic = 4;
constexpr int kLastRegularProduct = 6;

// The arguments follow the order of the numbers in the text. `id` and `level` go to the
// constructor because a magic's record depends on both.
template <class Item>
Ref<Item> makeOwned(int uid, int id, int level, int exp) {
    Ref<Item> item = make<Item>(id, level);
    item->setUserId(uid);
    item->setExp(exp);
    return item;
}

std::vector<int> numbersOf(DataView text) {
    std::vector<int> numbers;
    ZUserBag::parseIntStr(text.asString(), numbers);
    return numbers;
}

} // namespace

ZUserBag::ZUserBag(ZPlayer* player) : m_player(player) {
    player->setBag(this);
}

// The shared bag is default-constructed, so it has no player until `setPlayer` gives it one.
ZUserBag* ZUserBag::getInstance() {
    return &immortal<ZUserBag>();
}

// Sets this side only: unlike the constructor, it does not make the player point back to this bag.
void ZUserBag::setPlayer(ZPlayer* player) {
    m_player = player;
}

void ZUserBag::updateCardList(DataView cards) {
    // Any other kind of value leaves the present cards alone. A text or array that yields no card
    // still replaces them, with an empty list.
    if (!cards.isText() && !cards.isArray()) {
        return;
    }
    Cards::List list;
    const std::vector<int> n = numbersOf(cards);
    // The bound skips an incomplete card at the end: 12 numbers give two cards, and the last two
    // are ignored.
    for (std::size_t i = 0; i + kNumbersPerCard <= n.size(); i += kNumbersPerCard) {
        const int bits = n[i + 4];
        list.push_back(makeOwned<ZUserCardObject>(n[i], n[i + 1], n[i + 2], n[i + 3]));
        // The bits follow the feature indices of `ZUserCard`, from HP in the lowest through attack
        // to skill: 5 is binary 101 and gives {1, 0, 1}.
        list.back()->setFeature({bits & 1, (bits >> 1) & 1, (bits >> 2) & 1});
    }
    for (const DataView card : cards) {
        if (card.isDictionary()) {
            list.push_back(makeOwned<ZUserCardObject>(card["CID"].asInt(), card["CardID"].asInt(),
                                                      card["Level"].asInt(), card["EXP"].asInt()));
            list.back()->setFeatureList(card["Feature"].asInts());
        }
    }
    updateCardList(std::move(list));
}

void ZUserBag::updateMagicList(DataView magics) {
    if (!magics.isText()) {
        return;
    }
    Magics::List list;
    const std::vector<int> n = numbersOf(magics);
    for (std::size_t i = 0; i + kNumbersPerMagic <= n.size(); i += kNumbersPerMagic) {
        list.push_back(makeOwned<ZUserMagicObject>(n[i], n[i + 1], n[i + 2], n[i + 3]));
    }
    updateMagicList(std::move(list));
}

void ZUserBag::parseIntStr(std::string_view text, std::vector<int>& numbers) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(','));
        numbers.push_back(parseInt(piece));
        // Drops the piece and its comma. The last piece has no comma, so the minimum keeps the cut
        // inside the text: for "7,8" it removes 2 characters, then 1. A comma at the very end adds
        // no number.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
}

void ZUserBag::limitGroups(int count) {
    m_cards.limitDecks(std::max(count, 0));
    m_magics.limitDecks(std::max(count, 0));
}

bool ZUserBag::exist(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int ZUserBag::getFragNumByType(int type) const {
    // `find` rather than `[]`, so that asking for a type does not add an entry to the map that
    // `getAllFragMap` exposes.
    const auto found = m_fragments.find(type);
    return found == m_fragments.end() ? 0 : found->second;
}

void ZUserBag::updateFragMap(DataView fragments) {
    m_fragments.clear();
    for (const DataView fragment : fragments) {
        m_fragments[fragment["Type"].asInt()] = fragment["Num"].asInt();
    }
}

SymbolState ZUserBag::symbolById(int id) const {
    const auto found = m_symbols.find(id);
    return found == m_symbols.end() ? SymbolState{} : found->second;
}

void ZUserBag::updateSymbolMap(DataView symbols) {
    // Cleared first, so a symbol that the reply leaves out falls back to zeros. If an id comes
    // twice, the later entry wins.
    m_symbols.clear();
    for (const DataView symbol : symbols) {
        const int id = symbol["ID"].asInt();
        m_symbols[id] = {id, symbol["Level"].asInt(), symbol["Exp"].asInt()};
    }
}

int ZUserBag::getSymbolAddedByType(SymbolBonus type) const {
    std::int64_t sum = 0;
    for (const auto& [id, state] : m_symbols) {
        const ZSymbol& row = ZSymbol::symbols[id][state.level];
        sum += row.bonusType == type ? row.bonus : 0;
    }
    return toInt(sum);
}

void ZUserBag::updateIapInfo(DataView info) {
    // An empty list that is present clears the purchases, while an absent one keeps them. Adding
    // through `AddIapItem` drops repeated ids.
    if (const DataView bought = info["OnceList"]) {
        m_iapHasBuy.clear();
        for (const int id : bought.asInts()) {
            AddIapItem(id);
        }
    }
    if (const DataView reward = info["IAPFirst"]) {
        m_iapFirstReward = reward.asInts();
    }
    m_iapFirstGot = info["PayBag"].asInt();
}

void ZUserBag::AddIapItem(int id) {
    if (!CheckIapHasBuy(id)) {
        m_iapHasBuy.push_back(id);
    }
}

bool ZUserBag::CheckCommonHasBuy() const {
    return std::any_of(m_iapHasBuy.begin(), m_iapHasBuy.end(),
                       [](int id) { return id >= 1 && id <= kLastRegularProduct; });
}

Texture* ZUserBag::textureWithName(std::string_view path) {
    return ZThreadTextureCache::getInstance()->addImage(path);
}

void ZUserBag::removeAllTexture() {
    hooks::recycleCells();
    ZThreadTextureCache::getInstance()->removeUnusedTexture();
}

std::string ZUserBag::getDefaultIcon(std::string_view path) {
    std::string icon(path);
    const bool isCard = path.find("card") != std::string_view::npos;
    if (isCard || path.find("magic") != std::string_view::npos) {
        const std::size_t slash = path.rfind('/');
        // Swaps the first four characters of the file name and keeps the size suffix:
        // "game/card/120_120/1005_c.jpg" becomes "game/card/120_120/3023_c.jpg". This relies on
        // picture names of four characters.
        icon.replace(slash == std::string_view::npos ? 0 : slash + 1, 4, isCard ? "3023" : "9307");
    }
    return icon;
}

} // namespace game
