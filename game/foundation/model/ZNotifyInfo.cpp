/*
 * Turns the marquee text into notices keyed by id and hands them out in rising order. Two ids
 * steer this: the last one shown, which moves on with every notice taken, and the highest of the
 * latest batch, at which the handing out stops.
 */
#include "game/foundation/model/ZNotifyInfo.h"

#include "Classes/data/Json.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/core/Singleton.h"

namespace game {
namespace {

constexpr std::size_t kMaxNotices = 30;

} // namespace

ZNotifyItemBase* ZNotifyItemBase::ParseDic(DataView entry) {
    if (!entry.has("Imp")) {
        return nullptr;
    }
    ZNotifyItemBase* notice = create<ZNotifyItemBase>();
    notice->init(entry);
    return notice;
}

void ZNotifyItemBase::init(DataView entry) {
    m_id = entry["ID"].asInt();
    m_important = entry["Imp"].asInt();
    m_msg = entry["Msg"].asString();
}

Color ZNotifyItemBase::getColor() const {
    switch (m_important) {
    case 1:
        return {27, 232, 250};
    case 2:
        return {209, 28, 248};
    default:
        return colors::kWhite;
    }
}

std::string ZNotifyItemBase::getPlaceStr() const {
    // Places count from 1: 1 gives the first key and 11 the last, while the initial 0 gives an
    // empty string.
    constexpr std::array kKeys{"ZNTFY_IN_LEVEL",  "ZNTFY_IN_HEAVEN", "ZNTFY_IN_STRONG",  "ZNTFY_IN_TEMPLE",
                               "ZNTFY_IN_AWAKE",  "ZNTFY_IN_SHOP",   "ZNTFY_IN_FRIEND",  "ZNTFY_THIEF",
                               "ZNTFY_IN_LADDER", "ZNTFY_IN_COL",    "ZNTFY_IN_WIPE_OUT"};
    return m_place >= 1 && m_place <= std::ssize(kKeys) ? text(kKeys[m_place - 1]) : std::string();
}

ZNotifyInfo* ZNotifyInfo::getInstance() {
    return &immortal<ZNotifyInfo>();
}

void ZNotifyInfo::parseDic(DataView info) {
    std::vector<ZNotifyItemBase*> batch;
    int highestId = 0;
    for (const DataView entry : DataView(arrayFromJSON(info["Marquee"].asString()))) {
        if (ZNotifyItemBase* notice = ZNotifyItemBase::ParseDic(entry)) {
            batch.push_back(notice);
            highestId = std::max(highestId, notice->getID());
        }
    }
    // Leaves before the comparison below, where a highest id of 0 would pass for a restart and
    // clear everything.
    if (batch.empty()) {
        return;
    }
    // With 40 shown and a batch that ends at 5, nothing new would ever come up. Clearing also
    // zeroes the latest id, so it must precede the assignment below.
    if (highestId < m_lastShownId) {
        clear(); // the server's ids have started again
    }
    m_latestId = highestId;
    for (ZNotifyItemBase* notice : batch) {
        // A notice whose id is already held is dropped, and the first one stays.
        m_notices.try_emplace(notice->getID(), notice);
    }
    while (m_notices.size() > kMaxNotices) {
        m_notices.erase(m_notices.begin());
    }
}

ZNotifyItemBase* ZNotifyInfo::getNextNotif() {
    // Finds the first id above the last shown, so gaps do not matter: after 5, with 5 and 9 held,
    // comes 9.
    const auto next = m_notices.upper_bound(m_lastShownId);
    if (m_lastShownId >= m_latestId || next == m_notices.end()) {
        return nullptr;
    }
    m_lastShownId = next->first;
    // The map keeps its reference; trimming or clearing drops it, so a caller who needs the notice
    // longer must hold it.
    return next->second;
}

void ZNotifyInfo::clear() {
    m_notices.clear();
    m_lastShownId = 0;
    m_latestId = 0;
}

} // namespace game
