#include "game/modes/shared/ZRunLog.h"

#include "platform/text/Label.h"

namespace game {
namespace {

constexpr Size kRowSize{360, 15};
constexpr Color kHeadline{0xD1, 0xC0, 0xA5};
constexpr Color kLine{0xDF, 0xFE, 0x00};
constexpr float kFontSize = 11;
/// Keeps the first letter clear of the log's edge.
constexpr float kIndent = 3;
/// From this many lines on, a new one takes the log back to its start.
constexpr std::size_t kLinesInView = 6;

} // namespace

ZRunLog::Row::Row() {
    auto label = make<Label>("", "Arial-BoldMT", kFontSize);
    label->setAnchor({0, 0});
    label->setPositionX(kIndent);
    label->setHorizontalAlignment(HorizontalAlignment::Left);
    label->setDimensions(kRowSize);
    m_label = label.get();
    addChild(label);
    setContentSize(kRowSize);
}

void ZRunLog::Row::show(const Entry& entry, float width) {
    m_label->setString(entry.text);
    m_label->setColor(entry.headline ? kHeadline : kLine);
    // The table centres a row in its slot: one as wide as the log starts at its left edge.
    setContentSize({width, kRowSize.height});
}

void ZRunLog::bindTo(LayoutOwner& owner, std::string_view name) {
    m_rows.bindTo(owner, name);
    m_rows.onFill([this](Row& row, const Entry& entry, int) {
        const ZTableView* table = m_rows.getTable();
        row.show(entry, table ? table->getViewSize().width : kRowSize.width);
    });
}

void ZRunLog::push(std::string text, bool headline) {
    std::vector<Entry> entries = m_rows.getItems();
    entries.push_back({std::move(text), headline});
    const std::size_t count = entries.size();
    if (const ZTableView* table = m_rows.getTable()) {
        m_rows.setCellSize({table->getViewSize().width, kRowSize.height});
    }
    m_rows.show(std::move(entries), false);
    if (count >= kLinesInView) {
        if (ZTableView* table = m_rows.getTable()) {
            table->setContentOffset({0, 0}, false);
        }
    }
}

} // namespace game
