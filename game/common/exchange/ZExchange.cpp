#include "game/common/exchange/ZExchange.h"

#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/ZGameConfig.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

/// Magics of one hundred share a family, within which the race orders them.
constexpr int kFamilySpan = 100;

/// A magic stands in its family; any other id stands by itself. As the families are ranges of ids, this is the order
/// by id wherever race does not decide, and a true order even for ids that no table knows.
auto sortKey(const ZExchange::Item& item) {
    const int race = ZExchange::magicRace(item.id);
    const int place = race < 0 ? item.id : item.id / kFamilySpan * kFamilySpan;
    return race < 0 ? std::tuple(place, -1, 0, item.id) : std::tuple(place, race, item.stonesNeeded, item.id);
}

} // namespace

ZExchange& ZExchange::getInstance() {
    static ZExchange list;
    return list;
}

void ZExchange::parseInfo(DataView list) {
    m_list.clear();
    m_byId.clear();
    const std::vector<int> values = list.asInts();
    for (std::size_t at = 0; at + 3 <= values.size(); at += 3) {
        m_list.push_back({values[at], values[at + 1], values[at + 2]});
    }
    std::stable_sort(m_list.begin(), m_list.end(), &ZExchange::srotexlist);
    for (std::size_t at = 0; at < m_list.size(); ++at) {
        m_byId.emplace(m_list[at].id, at);
    }
}

const ZExchange::Item* ZExchange::find(int id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_list[found->second];
}

bool ZExchange::srotexlist(const Item& a, const Item& b) {
    return sortKey(a) < sortKey(b);
}

int ZExchange::magicRace(int id) {
    if (ZGameConfig::getItemType(id) != ItemType::Magic) {
        return -1;
    }
    const ZMagic* magic = ZMagic::magics.find(id, 0);
    return magic ? magic->race : -1;
}

} // namespace game
