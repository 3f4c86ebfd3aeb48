/// Turns tables/NAME.tsv into the scrambled config/NAME.txt. A cell with blanks cannot be a token: it goes into the
/// substitution table, and its key into the file.
#include "game/foundation/config/Scrambler.h"
#include "tools/pack/frame/Step.h"
#include "tools/pack/tables/TableSource.h"

#include <fmt/format.h>

namespace pack {
namespace {

class Substitutions {
public:
    std::string tokenFor(const std::string& cell) {
        if (cell.find(' ') == std::string::npos) {
            return cell;
        }
        // Equal cells share one key, and the number comes from the size before insertion: "Iron
        // Sword" becomes CFG_TEXT_1, and the next new text CFG_TEXT_2.
        return m_keys.try_emplace(cell, fmt::format("CFG_TEXT_{}", m_keys.size() + 1)).first->second;
    }

    std::string toPlist() const {
        std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        // The map is sorted by text, so the keys need not appear in the order of their numbers.
        for (const auto& [text, key] : m_keys) {
            plist += fmt::format("<key>{}</key><string>{}</string>\n", key, escapeXml(text));
        }
        return plist + "</dict>\n</plist>\n";
    }

private:
    std::map<std::string, std::string> m_keys;
};

std::string packTable(const TableSource& table, Substitutions& substitutions) {
    std::string bytes;
    for (const TableRow& row : table) {
        // Tokens that no column fills stay "0", so the records of a table all have the same number
        // of tokens.
        std::vector<std::string> tokens(table.tokensPerRecord, "0");
        for (const TableColumn& column : table.columns) {
            // A column without a token is left out of the file. The index of the others must be
            // below tokensPerRecord.
            if (column.token) {
                tokens[*column.token] = substitutions.tokenFor(row[column.name]);
            }
        }
        bytes += fmt::format("{}\n", fmt::join(tokens, "\t"));
    }
    game::scramble(bytes);
    return bytes;
}

void planTables(Plan& plan) {
    const std::vector<Path> sources = plan.findSources("tables", ".tsv");
    if (sources.empty()) {
        return;
    }
    // One job covers all the tables because they share the numbering of the keys, so an edit in
    // one can change keys in another. The plist comes last, once every table has added its texts.
    plan.add({.name = "all", .inputs = sources, .run = [sources](Output& output) {
                  Substitutions substitutions;
                  for (const Path& source : sources) {
                      output.write("config/" + source.stem().string() + ".txt",
                                   packTable(readTable(source), substitutions));
                  }
                  output.write("lang/th/LocalConfig.plist", substitutions.toPlist());
              }});
}

const StepRegistration kStep("tables", planTables);

} // namespace
} // namespace pack
