/// The prompts that all screens share: log in again, buy gold, buy energy, become a VIP.
#pragma once

#include "game/foundation/net/Listener.h"

namespace game {

class ZCommonErrorProcess : public Object, public Listener {
public:
    static ZCommonErrorProcess* getInstance();
    ZCommonErrorProcess();

    /// Shows the prompt of a result code; false when it has none.
    bool showPromptFor(int code);
    void showNeedLogin();
    void showNeedGold();
    void showNeedEnergy();
    void showNeedVip();
    void showVipLevelLow();

    /// What the "+" beside the energy does: offers a purchase, or says why there is none.
    void AddEnergy();

    /// Ask for the cards, or the magics, if the server has flagged them as changed. See `ZCommonRequest`.
    void updateCard(Object* extInfo = nullptr);
    void updateMagic();

    /// What OK does in the prompts.
    static void onNeedLogin();
    static void onNeedGold();
    static void onNeedEnergy();
    static void onNeedVip();
};

} // namespace game
