/// The base of the small and middle-sized magic cells: a cell that is a magic and can be tapped.
#pragma once

#include "game/battle/cards/Faces.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/model/ZUserMagic.h"

namespace game {

/// Load a magic with `setUserMagic`, then call `resetUI`; its flag makes no difference.
class TappableMagic : public ZTableViewCell, public ZUserMagic {
public:
    using ZUserObject::resetUI;

    void clear() override;

    ZRichSprite* getSpriteIcon() const { return m_face.icon; }
    Label* getLabelLevel() const { return m_face.level; }
    Node* getNodeStars() const { return m_face.stars; }

protected:
    /// Tells the magic's touched delegate, or without one opens the detail panel.
    void reportTap(int tag);

    Face m_face;
};

} // namespace game
