/// What the last run made and from what, kept in the content folder so that the next run can skip it.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <map>
#include <string>
#include <vector>

namespace pack {

struct LedgerEntry {
    std::string fingerprint; ///< Empty for a job that failed: it runs again.
    std::vector<std::string> outputs;

    bool operator==(const LedgerEntry&) const = default;
};

/// By "step/job".
using Ledger = std::map<std::string, LedgerEntry>;

/// Empty when the folder has none.
Ledger readLedger(const Path& contentFolder);
void writeLedger(const Path& contentFolder, const Ledger& ledger);

} // namespace pack
