/// The message log of a dungeon run or a tower climb: one line a row, headlines in one colour and the rest in another.
#pragma once

#include "game/foundation/list/CellList.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class ZRunLog {
public:
    struct Entry {
        std::string text;
        bool headline = false;
    };

    /// One line of the log, built without a layout.
    class Row : public ZTableViewCell {
    public:
        Row();
        void show(const Entry& entry, float width);

    private:
        Label* m_label = nullptr;
    };

    void bindTo(LayoutOwner& owner, std::string_view name);
    /// Appends the line and shows it; from the sixth line on the log goes back to its start.
    void push(std::string text, bool headline);

private:
    CellList<Row, Entry> m_rows;
};

} // namespace game
