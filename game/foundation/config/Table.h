/// The containers of the configuration tables. Every look-up is safe:
///
///     ZCard::cards[id].name            // an absent row reads as a record of zeros and empty texts
///     ZMagic::magics[id][level].skill  // at either depth
///     if (const ZCard* card = ZCard::cards.find(id)) ...
///
/// Records never move and are never freed, so a pointer to one may be kept across a reload of the tables.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string_view>

namespace game {

/// Text columns hold "0" for "none", and those of an absent row are empty.
constexpr bool isNone(std::string_view column) {
    return column.empty() || column == "0";
}

template <class Record>
const Record& emptyRecord() {
    static const Record record{};
    return record;
}

/// Records in file order.
template <class Record>
class RowList {
public:
    const Record* find(std::ptrdiff_t index) const {
        return index >= 0 && static_cast<std::size_t>(index) < m_size ? &m_rows[index] : nullptr;
    }
    const Record& operator[](std::ptrdiff_t index) const {
        const Record* row = find(index);
        return row ? *row : emptyRecord<Record>();
    }
    const Record& front() const { return (*this)[0]; }
    const Record& back() const { return (*this)[size() - 1]; }

    int size() const { return static_cast<int>(m_size); }
    bool empty() const { return m_size == 0; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.begin() + size(); }

    void add(Record record) {
        if (m_size == m_rows.size()) {
            m_rows.emplace_back();
        }
        m_rows[m_size++] = std::move(record);
    }
    void clear() { m_size = 0; }

private:
    std::deque<Record> m_rows; ///< Beyond `m_size`: rows of an earlier load.
    std::size_t m_size = 0;
};

/// Records by id. It is walked as an ordered map: `for (const auto& [id, record] : table)`.
template <class Record>
class Table {
public:
    const Record* find(int id) const {
        const auto row = m_rows.find(id);
        return row == m_rows.end() ? nullptr : &row->second;
    }
    const Record& operator[](int id) const {
        const Record* row = find(id);
        return row ? *row : emptyRecord<Record>();
    }
    bool contains(int id) const { return m_rows.contains(id); }

    int size() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// Replaces the record of that id, where it stands.
    void set(int id, Record record) { open(id) = std::move(record); }
    void clear() { m_retired.merge(m_rows); }

protected:
    Record& open(int id) {
        if (auto retired = m_retired.extract(id)) {
            return m_rows.insert(m_rows.end(), std::move(retired))->second;
        }
        return m_rows.try_emplace(m_rows.end(), id)->second;
    }

private:
    std::map<int, Record> m_rows;
    std::map<int, Record> m_retired; ///< Rows of an earlier load, which somebody may still point to.
};

/// Under each id its records in file order: the levels of a magic, the steps of a guide.
template <class Record>
class GroupedTable : private Table<RowList<Record>> {
    using Groups = Table<RowList<Record>>;

public:
    using Groups::begin;
    using Groups::clear;
    using Groups::contains;
    using Groups::empty;
    using Groups::end;
    using Groups::size;
    using Groups::operator[];

    const Record* find(int id, int index) const { return (*this)[id].find(index); }

    void add(int id, Record record) {
        const bool isFirst = !contains(id);
        RowList<Record>& rows = this->open(id);
        if (isFirst) {
            rows.clear();
        }
        rows.add(std::move(record));
    }
};

} // namespace game
