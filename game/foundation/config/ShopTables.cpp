/*
 * Loads the tables of VIP levels, rewards, exchanges and recipes into static containers and
 * answers look-ups in them. The file tables go through a column description and `loadInto`, which
 * empties the container before it fills it; tokens with a rule of their own go to the small
 * readers at the top. The check-in list is filled from a server reply instead, and its JSON text
 * is built from that list. VIP look-ups need `ZVipConfig::load` first, since it sets both the
 * level map and the highest level that they check against.
 */
#include "game/foundation/config/ShopTables.h"

#include "Classes/data/Json.h"
#include "Classes/data/Params.h"
#include "game/foundation/config/Pieces.h"
#include "game/foundation/config/TableFile.h"
#include "platform/core/DataView.h"
#include "platform/core/Format.h"

#include <fmt/format.h>

namespace game {
namespace {

// One layout serves two record types, because `ZPvpExchange` and `ZUgExchange` inherit these
// fields. A change of columns here reaches both the plain list and the groups by id.
template <class Exchange>
TableFile<Exchange> ladderExchangeFile() {
    return {"config/forever_exchange.txt",
            7,
            {{0, &Exchange::minLayer},
             {1, &Exchange::id},
             {2, &Exchange::highlight},
             {3, &Exchange::reserved},
             {4, &Exchange::item},
             {5, &Exchange::count},
             {6, &Exchange::pointsCost}}};
}

/// A number of stones, unless the next token names another item.
void readInviteReward(Tokens& tokens, ZFriendRewardConfig& row) {
    // Takes two tokens, 4 and 5 of the record. "50" and "0" give 50 stones; "50" and "41;3" give
    // {41, 3}, and the stones are dropped.
    row.reward = {items::kStone, parseInt(tokens.take())};
    if (const std::string_view other = tokens.take(); isPair(other)) {
        row.reward = parseItemCount(other);
    }
}

void readMaterials(Tokens& tokens, ZCompse& recipe) {
    for (ItemCount& material : recipe.materials) {
        // A token is taken for each place even when it holds no pair, so the later ones stay
        // aligned. "41;3", "0", "42;1", "0" fill places 0 and 2 and leave the others at id 0.
        if (const std::string_view token = tokens.take(); isPair(token)) {
            material = parseItemCount(token);
        }
    }
}

} // namespace

Table<ZVipConfig> ZVipConfig::vipmap;
RowList<ZVipConfig> ZVipConfig::vipList;
Table<VipPrivilege> ZVipConfig::vipDescMap;
int ZVipConfig::maxVipLevel = 0;
RowList<ZCheckInConfig> ZCheckInConfig::checkinList;
RowList<ZFriendRewardConfig> ZFriendRewardConfig::rewardList;
RowList<ZPvpExchange> ZPvpExchange::exchangeList;
GroupedTable<ZUgExchange> ZUgExchange::exchanges;
Table<ZUpgrade> ZUpgrade::grades;
RowList<ZFragExchange> ZFragExchange::exchangeList;
RowList<ZCompse> ZCompse::compses;

const ZVipConfig* ZVipConfig::getConfig(int level) {
    // The lower bound hides the zero row of level 0, which is in `vipmap` only for comparison. A
    // gap in the levels gives null as well.
    return level >= 1 && level <= maxVipLevel ? vipmap.find(level) : nullptr;
}

std::string ZVipConfig::getVipFunDesc(int level) {
    const ZVipConfig* config = getConfig(level);
    if (!config) {
        return {};
    }
    // For level 1 this is the zero row set by `load`, so each positive privilege counts as new.
    const ZVipConfig& below = vipmap[level - 1];
    std::vector<std::string> lines;
    for (int i = 0; i < std::ssize(config->privileges); ++i) {
        const int value = config->privileges[i];
        if (value != 0 && value > below.privileges[i]) {
            lines.push_back(fmt::format("{}.{}", lines.size() + 1, formatChecked(vipDescMap[i + 1].format, value)));
        }
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

int ZVipConfig::load() {
    // `privileges` takes 14 tokens from 2 on, that is 2 to 15, so the gifts continue at 16. A
    // change of the array's size moves the columns after it.
    const TableFile<ZVipConfig> levelFile{"config/VIP_base.txt",
                                          20,
                                          {{0, &ZVipConfig::level},
                                           {1, &ZVipConfig::goldNeeded},
                                           {2, &ZVipConfig::privileges},
                                           {16, &ZVipConfig::giftGold},
                                           {17, &ZVipConfig::giftCoins},
                                           {18, &ZVipConfig::giftStones},
                                           {19, &ZVipConfig::giftItem}}};
    const TableFile<VipPrivilege> privilegeFile{
        "config/VIP_other.txt",
        3,
        {{0, &VipPrivilege::number}, {1, &VipPrivilege::format}, {2, &VipPrivilege::reserved}}};
    levelFile.loadInto(vipList);
    privilegeFile.loadInto(vipDescMap, &VipPrivilege::number);

    vipmap.clear();
    // Set after the clear, which would otherwise remove it. The returned size is that of
    // `vipList`, so this row is not counted.
    vipmap.set(0, {});
    for (const ZVipConfig& config : vipList) {
        vipmap.set(config.level, config);
    }
    // Relies on the file listing levels in ascending order. An empty list gives 0 here, and
    // `getConfig` then returns null for any level.
    maxVipLevel = vipList.back().level;
    return vipList.size();
}

void ZCheckInConfig::updateConfig(DataView reply) {
    const DataView daily = reply["Daily"];
    // Checked before the clear, so a refused reply leaves the previous list in place. An empty
    // array passes, as 0 % 3 is 0, and empties the list.
    if (!daily.isArray() || daily.size() % 3 != 0) {
        return;
    }
    const std::vector<int> numbers = daily.asInts();
    checkinList.clear();
    for (std::size_t i = 0; i < numbers.size(); i += 3) {
        // [1, 41, 3, 2, 42, 1] becomes day 1 with 3 of item 41 and day 2 with 1 of item 42.
        checkinList.add({numbers[i], numbers[i + 1], numbers[i + 2]});
    }
}

const std::string& ZCheckInConfig::getJsonData() {
    // Built once, so `updateConfig` has to run before the first call; later replies change
    // `checkinList` but not this text.
    static const std::string json = [] {
        std::vector<Params> days;
        for (const ZCheckInConfig& row : checkinList) {
            days.push_back({{"Day", row.day}, {"ID", row.item}, {"Count", row.count}});
        }
        return dictionaryToJSON(Params{{"Config", days}});
    }();
    return json;
}

int ZFriendRewardConfig::load() {
    const TableFile<ZFriendRewardConfig> file{"config/invite.txt",
                                              6,
                                              {{0, &ZFriendRewardConfig::id},
                                               {1, &ZFriendRewardConfig::description},
                                               {2, &ZFriendRewardConfig::invitesNeeded},
                                               {3, &ZFriendRewardConfig::reserved},
                                               {4, readInviteReward}}};
    return file.loadInto(rewardList);
}

const ZPvpExchange* ZPvpExchange::getItemByID(int id) {
    // The first row wins when an id repeats. The pointer stays valid across a load, but then shows
    // whichever record was put in that place.
    const auto row = std::find_if(exchangeList.begin(), exchangeList.end(),
                                  [id](const ZPvpExchange& exchange) { return exchange.id == id; });
    return row == exchangeList.end() ? nullptr : &*row;
}

int ZPvpExchange::load() {
    return ladderExchangeFile<ZPvpExchange>().loadInto(exchangeList);
}

int ZUgExchange::load() {
    // Counts distinct ids: rows with ids 7, 7 and 8 give 2 here and 3 from `ZPvpExchange::load`.
    return ladderExchangeFile<ZUgExchange>().loadInto(exchanges, &ZUgExchange::id);
}

int ZUpgrade::load() {
    const TableFile<ZUpgrade> file{"config/once_exchange.txt",
                                   5,
                                   {{0, &ZUpgrade::layer},
                                    {1, &ZUpgrade::title},
                                    {2, &ZUpgrade::rankBound},
                                    {3, &ZUpgrade::pointsNeeded},
                                    {4, &ZUpgrade::reward}}};
    return file.loadInto(grades, &ZUpgrade::layer);
}

int ZFragExchange::load() {
    const TableFile<ZFragExchange> file{
        "config/card_exchange.txt",
        3,
        {{0, &ZFragExchange::fragment}, {1, &ZFragExchange::needed}, {2, &ZFragExchange::card}}};
    return file.loadInto(exchangeList);
}

std::vector<const ZCompse*> ZCompse::compsesBytId(int bead) {
    std::vector<const ZCompse*> recipes;
    for (const ZCompse& recipe : compses) {
        if (recipe.bead == bead) {
            // Points into the list itself, so a reload can change the recipe behind a kept
            // pointer.
            recipes.push_back(&recipe);
        }
    }
    return recipes;
}

int ZCompse::load() {
    const TableFile<ZCompse> file{
        "config/compound.txt",
        8,
        {{0, &ZCompse::seqId}, {1, &ZCompse::bead}, {2, &ZCompse::count}, {3, &ZCompse::coinCost}, {4, readMaterials}}};
    return file.loadInto(compses);
}

} // namespace game
