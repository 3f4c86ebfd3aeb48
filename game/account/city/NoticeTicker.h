/// The strip in the city through which the server's notices run, one at a time. It is open only while there are any.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class LayoutOwner;
class Node;
class ScrollView;
} // namespace engine

namespace zolta {
class ZRichLabelTTF;
}

namespace game {

class NoticeTicker {
public:
    void bindTo(LayoutOwner& owner);
    /// Once the layout is read.
    void initNotifScrollView();
    void update(float dt);

private:
    void showNotifyLabel();
    void hideNotifyLabel();
    void startNextNotice();

    Node* m_pNotifInfo = nullptr;
    ScrollView* m_pNotifScroll = nullptr;
    /// Never shown: it lends the notices its style.
    ZRichLabelTTF* m_pNotifLabel = nullptr;
    bool m_isAnimating = false;
};

} // namespace game
