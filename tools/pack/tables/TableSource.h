/// A table of sample/tables/ with its generated rows written out. The form is described in docs/tables.md.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct TableColumn {
    std::string name;
    /// Its place in a packed record; none for a column that only the packer reads.
    std::optional<std::size_t> token;
};

struct TableRow {
    Place place;
    std::map<std::string, std::string, std::less<>> cells;

    /// A column that the table lacks is a mistake.
    const std::string& operator[](std::string_view column) const;
};

struct TableSource {
    std::vector<TableColumn> columns;
    std::size_t tokensPerRecord = 0;
    std::vector<TableRow> rows;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

TableSource readTable(const Path& file);

} // namespace pack
