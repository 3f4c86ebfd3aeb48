/// Announces a new level, and what it has brought, a tap at a time.
#pragma once

#include "game/foundation/dialogs/ZMessageBox.h"

namespace game {

/// It waits for the gate, and so comes after the battle that earned it.
class ZPlayerLevelUp : public ZMessageBox {
public:
    explicit ZPlayerLevelUp(int level);

    static ZPlayerLevelUp* show(int level);

    bool touchBegan(const Touch& touch) override;

private:
    enum class Stage { Title, Stats, Slots, Building };

    void showStats();
    /// These two also set the marks that other screens show, and are false when there is nothing to tell.
    bool showSlots();
    bool showBuilding();
    void showStage(Stage stage, std::string_view message);

    Label* m_pTitle = nullptr;
    Label* m_pLabel = nullptr;
    Label* m_pActive = nullptr;
    int m_level;
    Stage m_stage = Stage::Title;
};

} // namespace game
