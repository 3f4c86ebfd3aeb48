/// The lists in which the player sells the cards, or the magics, that stand in no deck.
#pragma once

#include "game/battle/strengthen/ZStrongSelectSecond.h"

namespace game {

/// The total that it shows is a preview: the server says what the sale brings.
class ZSellCardWindow : public ZStrongSelectSecond {
public:
    ZSellCardWindow();

    void init() override;
    void resetUI(bool rewind) override;
    void onPresented() override;

private:
    int resetFirstObjByExp() override;
    void onOKClick() override;
    void onSellOK();
    void showSale(DataView reply);
    void reloadCandidates();
};

class ZSellMaigcWindow : public ZSellCardWindow {
public:
    ZSellMaigcWindow() { setCellType(ZSelType::Magics); }
};

} // namespace game
