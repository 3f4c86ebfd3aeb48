/// The base of the panels of the activities window: one for each kind of event.
#pragma once

#include "game/foundation/list/ZTableViewCell.h"
#include "platform/core/Weak.h"

namespace game {

class ZActiveMain;

/// A panel lives as long as its window, and starts its timers and requests again each time its event is chosen.
class ZActiveRootLayer : public ZTableViewCell {
public:
    /// After the window has read a reply that changes the shared counters.
    virtual void refresh() {}
    virtual void resetUI(bool /*rewind*/) {}
    /// The panel has been put on show.
    virtual void schedulerActiveTimer() {}

    ZActiveMain* getActiveMainWindow() const { return m_window; }
    void setActiveMainWindow(ZActiveMain* window);

protected:
    /// Reads the panel's layout with the sheet of the activities. Bind first.
    void loadPanel(std::string_view layout);

private:
    Weak<ZActiveMain> m_window;
};

} // namespace game
