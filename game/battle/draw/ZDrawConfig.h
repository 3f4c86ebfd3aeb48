/// The deck windows of a draw event. They send nothing themselves: their delegate does.
#pragma once

#include "game/battle/deck/EventDeck.h"
#include "game/battle/draw/ZDrawCardDelegate.h"

namespace game {

class ZDrawConfigMain : public EventDeckOverview {
public:
    ZDrawConfigMain();

    static void showWithPlayer(ZPlayer* player, bool hasReward, ZDrawCardDelegate* delegate, bool readOnly);

private:
    void onConfigCardClick() override { report(DrawEvent::Configure); }
    void onConfigMagicClick() override { report(DrawEvent::DrawAgain); }
    void report(DrawEvent event);

    Weak<ZDrawCardDelegate> m_delegate;
};

/// On `DrawEvent::Save` the delegate sends `getConfigingUIds()`. The window closes at `kDrawDeckSaved`.
class ZDrawConfigCard : public EventDeckEditor {
public:
    ZDrawConfigCard();

    static void showWithPlayer(ZPlayer* player, bool hasReward, ZDrawCardDelegate* delegate);

private:
    void submit() override;

    Weak<ZDrawCardDelegate> m_delegate;
};

} // namespace game
