/// The description of a table file, from which its records are read: which token goes into which field.
#pragma once

#include "game/foundation/config/Items.h"
#include "game/foundation/config/Table.h"
#include "platform/core/Numbers.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// The tokens of one record, from some column on.
class Tokens {
public:
    explicit Tokens(std::span<const std::string> rest) : m_rest(rest) {}

    /// Empty beyond the record.
    std::string_view take();

    void read(int& field) { field = engine::parseInt(take()); }
    void read(bool& field) { field = engine::parseInt(take()) != 0; }
    void read(std::string& field) { field = take(); }
    /// "id;count".
    void read(ItemCount& field);
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    void read(Enum& field) {
        field = static_cast<Enum>(engine::parseInt(take()));
    }
    /// One token for each element.
    template <class Element, std::size_t size>
    void read(std::array<Element, size>& field) {
        for (Element& element : field) {
            read(element);
        }
    }

private:
    std::span<const std::string> m_rest;
};

template <class Record>
struct Column {
    using Reader = std::function<void(Tokens&, Record&)>;

    /// A field that is read as its type says.
    template <class Field, class Owner>
    Column(std::size_t token, Field Owner::*field)
        : token(token), read([field](Tokens& tokens, Record& record) { tokens.read(record.*field); }) {}
    /// Tokens with a rule of their own.
    Column(std::size_t token, Reader read) : token(token), read(std::move(read)) {}

    std::size_t token; ///< From 0.
    Reader read;
};

/// Calls `take` with the tokens of each whole record. A last record that is cut short is reported and dropped.
void readTokenRecords(std::string_view path, std::size_t tokensPerRecord,
                      const std::function<void(std::span<const std::string>)>& take);

template <class Record>
struct TableFile {
    std::string_view path;
    std::size_t tokensPerRecord;
    /// Read in this order. Tokens that no column names are skipped.
    std::vector<Column<Record>> columns;
    /// Fills in the fields that have no column.
    std::function<void(Record&)> complete = {};

    template <class Take>
    void forEach(Take take) const {
        readTokenRecords(path, tokensPerRecord, [&](std::span<const std::string> all) {
            Record record;
            for (const Column<Record>& column : columns) {
                Tokens tokens(all.subspan(column.token));
                column.read(tokens, record);
            }
            if (complete) {
                complete(record);
            }
            take(record);
        });
    }

    /// These three replace what the container holds and return its size. `key` is a field or a function of a record.
    template <class Key>
    int loadInto(Table<Record>& table, Key key) const {
        table.clear();
        forEach([&](Record& record) {
            const int id = std::invoke(key, record);
            table.set(id, std::move(record));
        });
        return table.size();
    }

    template <class Key>
    int loadInto(GroupedTable<Record>& table, Key key) const {
        table.clear();
        forEach([&](Record& record) {
            const int id = std::invoke(key, record);
            table.add(id, std::move(record));
        });
        return table.size();
    }

    int loadInto(RowList<Record>& list) const {
        list.clear();
        forEach([&](Record& record) { list.add(std::move(record)); });
        return list.size();
    }
};

} // namespace game
