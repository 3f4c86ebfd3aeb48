#include "tools/pack/tables/TableSource.h"

#include "tools/pack/frame/Files.h"
#include "tools/pack/tables/Formula.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <span>

namespace pack {
namespace {

using Lines = std::span<const SourceLine>;

constexpr std::string_view kTokens = "@tokens ";
constexpr std::string_view kFor = "@for ";
constexpr std::string_view kEnd = "@end";

std::size_t parseCount(std::string_view text, const Place& place) {
    const int count = evaluateFormula(text, {}, place);
    if (count < 0) {
        throw Mistake(place, "a token number cannot be negative");
    }
    return count;
}

void readHeader(const SourceLine& line, TableSource& table) {
    std::size_t nextToken = 0;
    for (const std::string& title : split(line.text, '\t')) {
        TableColumn column;
        if (title.starts_with('(') && title.ends_with(')')) {
            column.name = title.substr(1, title.size() - 2);
        } else {
            const std::size_t at = title.find('@');
            const std::size_t token =
                at == std::string::npos ? nextToken : parseCount(title.substr(at + 1), line.place);
            if (token < nextToken) {
                throw Mistake(line.place, fmt::format("the token of \"{}\" is taken", title));
            }
            column = {title.substr(0, at), token};
            nextToken = token + 1;
        }
        if (std::ranges::count(table.columns, column.name, &TableColumn::name) > 0) {
            throw Mistake(line.place, fmt::format("two columns are named \"{}\"", column.name));
        }
        table.columns.push_back(std::move(column));
    }
    if (table.tokensPerRecord == 0) {
        table.tokensPerRecord = nextToken;
    } else if (table.tokensPerRecord < nextToken) {
        throw Mistake(line.place, fmt::format("the columns need {} tokens", nextToken));
    }
}

void readRow(const SourceLine& line, const FormulaVariables& variables, TableSource& table) {
    const std::vector<std::string> cells = split(line.text, '\t');
    if (cells.size() != table.columns.size()) {
        throw Mistake(line.place, fmt::format("{} cells for {} columns", cells.size(), table.columns.size()));
    }
    TableRow row{line.place, {}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& column = table.columns[i].name;
        if (cells[i].empty()) {
            throw Mistake(line.place, fmt::format("\"{}\" is empty; write 0 for none", column));
        }
        row.cells[column] = expandFormulas(cells[i], variables, line.place);
    }
    table.rows.push_back(std::move(row));
}

/// The values of "first..last" or of "a,b,c".
std::vector<int> loopValues(std::string_view range, const FormulaVariables& variables, const Place& place) {
    std::vector<int> values;
    if (const std::size_t dots = range.find(".."); dots != std::string_view::npos) {
        const int last = evaluateFormula(range.substr(dots + 2), variables, place);
        for (std::int64_t value = evaluateFormula(range.substr(0, dots), variables, place); value <= last; ++value) {
            values.push_back(static_cast<int>(value));
        }
    } else {
        for (const std::string& value : split(range, ',')) {
            values.push_back(evaluateFormula(value, variables, place));
        }
    }
    return values;
}

/// The lines between the "@for" that `lines` begins with and its "@end".
Lines loopBody(Lines lines) {
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        depth += lines[i].text.starts_with(kFor) - (trim(lines[i].text) == kEnd);
        if (depth == 0) {
            return lines.subspan(1, i - 1);
        }
    }
    throw Mistake(lines.front().place, "this @for has no @end");
}

void readRows(Lines lines, const FormulaVariables& variables, TableSource& table) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        if (!line.text.starts_with('@')) {
            readRow(line, variables, table);
            continue;
        }
        const std::vector<std::string> words = splitWords(line.text);
        if (!line.text.starts_with(kFor) || words.size() != 3) {
            throw Mistake(line.place, "expected a row, \"@for name first..last\" or \"@for name a,b,c\"");
        }
        const Lines body = loopBody(lines.subspan(i));
        FormulaVariables inner = variables;
        for (const int value : loopValues(words[2], variables, line.place)) {
            inner[words[1]] = value;
            readRows(body, inner, table);
        }
        i += body.size() + 1;
    }
}

} // namespace

const std::string& TableRow::operator[](std::string_view column) const {
    const auto cell = cells.find(column);
    if (cell == cells.end()) {
        throw Mistake(place, fmt::format("the table has no column \"{}\"", column));
    }
    return cell->second;
}

TableSource readTable(const Path& file) {
    const std::vector<SourceLine> source = readLines(file);
    Lines lines = source;
    TableSource table;
    if (!lines.empty() && lines.front().text.starts_with(kTokens)) {
        table.tokensPerRecord = parseCount(trim(lines.front().text).substr(kTokens.size() - 1), lines.front().place);
        lines = lines.subspan(1);
    }
    if (lines.empty()) {
        throw Mistake(file, 0, "the table has no header row");
    }
    readHeader(lines.front(), table);
    readRows(lines.subspan(1), {}, table);
    return table;
}

} // namespace pack
