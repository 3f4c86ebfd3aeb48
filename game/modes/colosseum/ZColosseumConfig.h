/// The deck windows of a colosseum tournament: the overview of the seven-card deck, and the editor that builds it from
/// the dealt cards and marks the reward. Outside the deck phase both only show.
#pragma once

#include "game/battle/deck/EventDeck.h"
#include "game/modes/colosseum/PvpInfo.h"

namespace game {

class ZColosseumConfigWindow : public EventDeckOverview {
public:
    ZColosseumConfigWindow();
    /// Presents the overview of the tournament's entry; it only shows when asked to or outside the deck phase.
    static ZColosseumConfigWindow* showWithPvpInfo(_tHPVPInfo* record, bool readOnly);

    _tHPVPInfo* getPvpInfo() const { return m_record; }
    void setPvpInfo(_tHPVPInfo* record) { m_record = record; }

protected:
    void onConfigCardClick() override;
    /// Draws a new set of cards.
    void onConfigMagicClick() override;

private:
    Ref<_tHPVPInfo> m_record;
};

class ZColosseumConfig : public EventDeckEditor {
public:
    ZColosseumConfig();
    static ZColosseumConfig* showWithPvpInfo(_tHPVPInfo* record, bool readOnly);

    _tHPVPInfo* getPvpInfo() const { return m_record; }
    void setPvpInfo(_tHPVPInfo* record) { m_record = record; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    void resetUI(bool rewind) override;

private:
    void submit() override;
    bool canDrawAgain() const override { return true; }
    void onRollCardClick() override;
    /// Nothing to draw from: the button does nothing.
    void refuseRandomDeck() override {}

    Ref<_tHPVPInfo> m_record;
    bool m_readOnly = false;
};

/// Before a paid draw: at the limit only the box of `limitKey`, else the question with the draws left, the price and
/// the tournament's currency. `draw` runs on OK while `asker` lives.
void askToDrawAgain(Trackable* asker, const _tHPVPInfo& record, std::string_view limitKey, std::function<void()> draw);

} // namespace game
