/// The handbooks: the whole catalogue of cards, or of magics, with those not yet met shown locked.
#pragma once

#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/window/ZWindow.h"

#include <array>
#include <map>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ZHandBookWindow : public ZWindow {
public:
    enum BookType { kCards = 0, kMagics = 1 };
    static constexpr int kRaces = 4;
    static constexpr int kAllRaces = -1;

    ZHandBookWindow();
    ~ZHandBookWindow() override;

    void init() override;
    bool initWithType(int type);
    void requestData();
    /// Builds, presents and fills a handbook of that type.
    static void open(BookType type);

private:
    void notifyMsg(DataView reply);
    void initList();
    void resetUI(bool rewind);
    void onRaceSelectClick(int tag);

    Label* m_pTitle = nullptr;
    Node* m_pRaceNode = nullptr;
    Button* m_pBtnAll = nullptr;
    std::array<Button*, kRaces> m_raceTabs{};
    CellList<ZHandBookCell, int> m_entries;

    int m_bookType = kCards;
    int m_race = kAllRaces;
    std::map<int, int> m_cardStatus;
    std::map<int, int> m_magicStatus;
};

} // namespace game
