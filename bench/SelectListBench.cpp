/*
 * Checks that opening the card selection list grows about in line with the bag and builds cells
 * only for the rows in view. After the login script, two bags are filled once and kept for the
 * whole run; each opening then makes a fresh list on one of them, which counts the cells it is
 * asked for.
 */
#include "bench/Bench.h"
#include "game/battle/select/ZSelectWindow.h"
#include "tests/support/Paths.h"
#include "tests/support/play/Driver.h"

#include <stdexcept>

using namespace game;

namespace {

constexpr int kSmallBag = 500;
constexpr int kLargeBag = 5000;
/// Two rows are in view, and a third may be partly.
constexpr int kCellsInView = 15;

/// A list that works on a bag of its own, so that the two sizes can take turns.
class List : public ZSelectWindow {
public:
    explicit List(ZUserBag* bag) {
        m_bag = bag;
        m_order = {SortKind::Attack, false};
        setListForSelectUIds(uidsOf(bag->getAllCardList()));
        setSelectType(SelectType::Multiple);
        setCheckExtType(ZCheckType::ShowFruit);
    }

    int cellsBuilt = 0;

private:
    // Counts each request and leaves the cell itself to the real window, so the timed work stays
    // the window's own.
    Ref<Node> tableCellAtIndex(ZTableView* table, int index) override {
        ++cellsBuilt;
        return ZSelectWindow::tableCellAtIndex(table, index);
    }
};

Ref<ZUserBag> bagOf(int count) {
    constexpr std::array kCardIds{1001, 2003, 3005, 4002, 1004, 2001, 3023, 5002, 4005, 3002, 6001};
    ZUserBag::Cards::List cards;
    for (int uid = 1; uid <= count; ++uid) {
        // Ids repeat every 11 cards and the second argument every 10: uid 1 gives 2003 and 7, uid
        // 11 gives 1001 and 7. Both bags thus hold the same mix.
        cards.push_back(make<ZUserCardObject>(kCardIds[uid % kCardIds.size()], uid * 7 % 10));
        cards.back()->setUserId(uid);
    }
    Ref<ZUserBag> bag = make<ZUserBag>();
    bag->updateCardList(std::move(cards));
    return bag;
}

/// Returns the number of cells that were built.
int openList(ZUserBag* bag) {
    const Ref<List> list = build<List>(bag);
    list->resetUI(true);
    return list->cellsBuilt;
}

} // namespace

void bench::run() {
    test::playing::Driver driver({}, "SelectListBench");
    const auto logIn = test::playing::Script::fromText("include common/login.steps", {__FILE__, __LINE__},
                                                       test::sourceDir() / "tests/play");
    if (const auto failure = driver.run(logIn.steps)) {
        throw std::runtime_error(failure->report);
    }

    const Ref<ZUserBag> small = bagOf(kSmallBag);
    const Ref<ZUserBag> large = bagOf(kLargeBag);
    // Ten times the cards may take up to 15 times as long; work that grew with the square would
    // come near 100.
    report("selection list: opening on 5,000 cards / on 500",
           timeRatio([&] { openList(large); }, [&] { openList(small); }), 15);
    report("selection list: cells built for 5,000 cards", openList(large), kCellsInView);
}
