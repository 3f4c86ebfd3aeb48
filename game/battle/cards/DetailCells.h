/// A card (204 x 262) and a magic (191 x 262) at full size. They take no taps, and always load in the background.
#pragma once

#include "game/battle/cards/Faces.h"
#include "game/foundation/list/ZTableViewCell.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/model/ZUserMagic.h"

namespace game {

class ZCardDetailCell : public ZTableViewCell, public ZUserCard {
public:
    using ZUserObject::resetUI;

    ZCardDetailCell();

    void resetUI(bool) override;
    std::string getIcon() const override { return getIconLarge(record().id); }
    std::string getRaceIcon() const override { return getRaceLarge(record().id); }

    const LargeFace& getFace() const { return m_face; }

private:
    LargeFace m_face;
    CardNumbers m_numbers;
};

class ZMagicDetailCell : public ZTableViewCell, public ZUserMagic {
public:
    using ZUserObject::resetUI;

    ZMagicDetailCell();

    void resetUI(bool) override { m_face.show(*this); }
    std::string getIcon() const override { return getIconLarge(record().id); }
    std::string getRaceIcon() const override { return getRaceLarge(record().id); }

    const LargeFace& getFace() const { return m_face; }

private:
    LargeFace m_face;
};

} // namespace game
