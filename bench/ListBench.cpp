/*
 * Checks that a table's scrolling cost does not grow with its row count. Once a session is
 * launched, windows of 10,000 and 50 rows swing in turns, and their time ratio and the layout
 * files read meanwhile are reported.
 */
#include "bench/Bench.h"
#include "game/foundation/list/CellList.h"
#include "game/foundation/list/ZHandBookCell.h"
#include "game/foundation/window/ZRootScene.h"
#include "platform/layout/LayoutReader.h"
#include "tests/support/play/Session.h"

using namespace game;

namespace {

/// A window whose list swings over the same distance, whatever its length.
class ListWindow : public ZWindow {
public:
    explicit ListWindow(int rows) {
        const auto table = make<ZTableView>(nullptr, Size{480, 320});
        addChild(table);
        m_list.attach(table);
        m_list.setColumns(kColumns);
        m_list.onFill([](ZHandBookCell& cell, int id, int) {
            cell.setCellID(id);
            cell.resetUI();
        });
        // One card id fills both lists, 40,000 times in the long one, so that they differ in
        // length alone.
        m_list.show(std::vector<int>(static_cast<std::size_t>(rows) * kColumns, kSomeCard));
    }

    /// From the middle of the list.
    void scroll() {
        ZTableView& table = *m_list.getTable();
        for (int frame = 0; frame < 80; ++frame) {
            // The offset runs from 1000 past the middle at frame 0 to the middle at frame 40, then
            // out to 975 at frame 79.
            table.setContentOffset(table.getMinOffset() / 2 +
                                   Point{0, 25.0F * static_cast<float>(std::abs(frame - 40))});
            visit({});
        }
    }

private:
    static constexpr int kColumns = 4;
    static constexpr int kSomeCard = 1001;

    CellList<ZHandBookCell, int> m_list;
};

} // namespace

void bench::run() {
    test::playing::Session session({});
    session.launch();
    session.wait(4);

    ListWindow longList(10000);
    ListWindow shortList(50);
    // Layout files that the first swing needs are read here, before the count is taken.
    longList.scroll();
    const std::size_t filesRead = LayoutReader::getFilesRead();
    report("list: a frame of 10,000 rows over one of 50",
           timeRatio([&] { longList.scroll(); }, [&] { shortList.scroll(); }, 41), 1.2);
    report("list: layout files read once warm", static_cast<double>(LayoutReader::getFilesRead() - filesRead), 0);
}
