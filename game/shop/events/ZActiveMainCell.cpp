/*
 * Draws one cell of the activities bar and passes its taps to the delegate. The owner sets index,
 * kind and selection first and then calls resetUI(), which looks up the title and picture by kind
 * in a fixed table.
 */
#include "game/shop/events/ZActiveMainCell.h"

#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichButton.h"
#include "game/shop/events/ZActiveMain.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZActiveMainCell> kRegistered;

struct Look {
    std::string_view title;
    int bar;
};

/// By kind of event, from 1; the kinds of the top-ups and the spending share the last.
constexpr Look kLooks[] = {
    {"ZASSIST_GO_PEACH", 0}, {"ZCOM_CHECK_IN", 2}, {"ZCOM_TREE", 1}, {"ZCOM_EXCHANGE", 3},
    {"ZCOM_BAGUA", 4},       {"ZCOM_BOX", 5},      {"ZCOM_TURN", 6}, {"ZCOM_ACHARGE", 7},
};

// Kinds count from 1 and the table from 0: kind 2 reads entry 1, giving ZCOM_CHECK_IN and
// hd_bar2.png. The table's order must therefore follow the kinds, with the shared charge entry
// kept last. Kinds of 0 or less, or past the charges, give null.
const Look* lookOf(int type) {
    if (type >= static_cast<int>(EventKind::FirstCharge) && type <= static_cast<int>(EventKind::LastCharge)) {
        return &kLooks[std::size(kLooks) - 1];
    }
    return type >= 1 && type < static_cast<int>(EventKind::FirstCharge) ? &kLooks[type - 1] : nullptr;
}

} // namespace

ZActiveMainCell::ZActiveMainCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pSelected", m_pSelected);
    bind("m_pBtn", m_pBtn);
    on("onBtnClick", [this] {
        if (m_delegate) {
            // Handling the tap may rebuild the bar and drop this cell, so it is held until the
            // call returns.
            const auto alive = keepAlive(this);
            m_delegate->onCellClick(this);
        }
    });
    load("ActiveMainCell.ccbi", {ZActiveMain::kSheet});
}

std::string_view ZActiveMainCell::titleOf(int type) {
    const Look* look = lookOf(type);
    return look ? look->title : std::string_view();
}

std::string ZActiveMainCell::barFrameOf(int type) {
    const Look* look = lookOf(type);
    return look ? fmt::format("hd_bar{}.png", look->bar) : std::string();
}

void ZActiveMainCell::resetUI() {
    if (m_type == 0) {
        return;
    }
    m_pSelected->setVisible(m_selected);
    // The chosen cell can't be tapped again.
    m_pBtn->setEnabled(!m_selected);
    const std::string_view title = titleOf(m_type);
    ZUIHelper::setButtonString(title.empty() ? std::string() : text(title), m_pBtn);
    showFrame(*m_pIcon, barFrameOf(m_type));
}

} // namespace game
