/// The marker of one chapter on the campaign's map.
#pragma once

#include "game/foundation/Prelude.h"

namespace engine {
class Button;
class Node;
class Sprite;
} // namespace engine
namespace zolta {
class ZRichLabelTTF;
}

namespace game {

/// Its node holds the button and then the title plate, whose children are the title, the star count, an ornament and a
/// second button. Both buttons get the chapter's index as their tag.
class ZChapter {
public:
    ZChapter(const Node& node, int index);

    /// False for a node that lacks one of those parts; such a marker must not be used.
    bool isComplete() const { return m_button && m_plate && m_title && m_stars && m_plateButton; }
    Button* getButton() const { return m_button; }

    void refresh();
    /// Lasts until the next refresh.
    void markAsCurrent();

private:
    int m_index;
    Button* m_button;
    Sprite* m_plate;
    ZRichLabelTTF* m_title = nullptr;
    ZRichLabelTTF* m_stars = nullptr;
    Button* m_plateButton = nullptr;
};

} // namespace game
