/*
 * Writes small tables to a temporary file, reads them back through `readTable` and checks the rows
 * and the error messages. The first test covers column tokens, nested loops and expressions in one
 * table, and the second feeds in faulty tables and looks for a fragment of the message.
 */
#include "tools/pack/tables/TableSource.h"

#include "tests/support/Paths.h"
#include "tools/pack/frame/Files.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

TableSource read(std::string_view text) {
    const test::TempDir folder;
    writeFile(folder.path() / "t.tsv", text);
    return readTable(folder.path() / "t.tsv");
}

TEST(TableSource, PlacesColumnsAndWritesOutLoops) {
    const TableSource table =
        read("@tokens 9\nid\t(note)\tname@5\n"
             "@for a 2,1\n@for b 1..a\n{a*10+b}\t-\t{if(a>1, pick(b,7,8), -(1+2)*3%5)} x\n@end\n@end\n"
             "0\t-\tlast\n");
    EXPECT_EQ(table.tokensPerRecord, 9);
    EXPECT_EQ(table.columns[1].token, std::nullopt);
    EXPECT_EQ(table.columns[2].token, 5);
    std::vector<std::string> rows;
    for (const TableRow& row : table) {
        rows.push_back(row["id"] + ":" + row["name"]);
    }
    // With a=2, b runs over 1 and 2, so `pick` gives 7 and then 8; with a=1, only b=1 is left and
    // -(1+2)*3%5 is -9%5, which is -4.
    EXPECT_THAT(rows, testing::ElementsAre("21:7 x", "22:8 x", "11:-4 x", "0:last"));
}

TEST(TableSource, ReportsMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\n1\n", ":2: error: 1 cells for 2"},
        {"a\tb@0\n", ":1: error: the token of"},
        {"@tokens 1\na\tb\n", ":2: error: the columns need 2"},
        {"a\n@for n 1..2\n{n}\n", ":2: error: this @for has no @end"},
        {"a\n\n{m}\n", ":3: error: in {m}"},
        {"a\n{1/0}\n", "division by zero"},
        {"a\n{pick(2,5)}\n", "cannot work out pick"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { read(mistake.first); }, testing::ThrowsMessage<Mistake>(testing::HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace pack
