/// The card detail panel with, in place of the skills, the places where the card can be won.
#pragma once

#include "game/battle/cards/ZCardDetailInfo.h"

#include <map>

namespace game {

struct ZDrop {
    std::string place;
    std::string desc;

    static ZDrop parse(DataView entry) { return {entry["Place"].asString(), entry["Desc"].asString()}; }
};

/// Keeps the server's answers, so that it is asked once for each card.
class ZCardDropCenter {
public:
    static ZCardDropCenter* getInstance();

    void insert(int cardId, std::vector<ZDrop> drops) { m_drops[cardId] = std::move(drops); }
    /// Null for a card that the server has not answered for.
    const std::vector<ZDrop>* getDropInfo(int cardId) const;
    int getDropInfoCount(int cardId) const;
    void clear() { m_drops.clear(); }

private:
    std::map<int, std::vector<ZDrop>> m_drops;
};

class ZCardDropInfo : public ZCardDetailInfo {
public:
    /// Each opening makes a new window. Does nothing for an unknown card.
    static void show(int cardId);

    void init() override;
    void onPresented() override;

private:
    float cellHeightForTable(ZTableView*) override;
    int numberOfCellsInTableView(ZTableView*) override;
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override;
    void tableCellTouched(ZTableView*, Node*) override {}

    void storeDrops(ZDataRequest& reply);
};

} // namespace game
