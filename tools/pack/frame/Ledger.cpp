/*
 * Carries the ledger from one run to the next as a text file in the content folder, written and
 * read with the general file helpers.
 */
#include "tools/pack/frame/Ledger.h"

#include "tools/pack/frame/Files.h"

#include <fmt/format.h>

namespace pack {
namespace {

/// A line a job: its name, its fingerprint and its files, with tabs between them.
constexpr const char* kLedgerName = ".pack-ledger";

} // namespace

Ledger readLedger(const Path& contentFolder) {
    Ledger ledger;
    if (std::filesystem::exists(contentFolder / kLedgerName)) {
        for (const SourceLine& line : readLines(contentFolder / kLedgerName)) {
            const auto fields = split(line.text, '\t');
            // A failed job without files is written as its name and a tab; split() keeps the empty
            // piece, so two fields remain. Shorter lines are dropped, and their jobs run again.
            if (fields.size() >= 2) {
                ledger[fields[0]] = {fields[1], {fields.begin() + 2, fields.end()}};
            }
        }
    }
    return ledger;
}

void writeLedger(const Path& contentFolder, const Ledger& ledger) {
    std::string text;
    for (const auto& [job, entry] : ledger) {
        text += fmt::format("{}\t{}", job, entry.fingerprint);
        for (const std::string& output : entry.outputs) {
            text += '\t' + output;
        }
        text += '\n';
    }
    writeFile(contentFolder / kLedgerName, text);
}

} // namespace pack
