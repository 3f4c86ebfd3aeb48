/// The terms of use, which a player accepts before logging in with the messenger.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"
#include "platform/controls/TableView.h"

#include <vector>

namespace game {

class ZLineAccountUsedAgree : public ZMessageBox, private ZMessageDelegate, private TableDataSource {
public:
    // The box's answer below does not hide the layer's own.
    using ZCommonLayer::onOK;
    ZLineAccountUsedAgree();

    /// Runs `accept` at once if the device's setting says that the terms were accepted, and otherwise when they are.
    /// The game never writes that setting.
    static void show(Ref<CallAction> accept);

private:
    struct Paragraph {
        std::string text;
        float height;
    };

    void onOK(ZMessageBox*) override;
    int numberOfCells(TableView*) override { return static_cast<int>(m_paragraphs.size()); }
    Size cellSizeForIndex(TableView*, int index) override;
    Ref<TableCell> cellAtIndex(TableView* table, int index) override;

    TableView* m_pScrollView = nullptr;
    std::vector<Paragraph> m_paragraphs;
    Ref<CallAction> m_accept;
};

} // namespace game
