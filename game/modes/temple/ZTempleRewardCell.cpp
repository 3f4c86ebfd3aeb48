/*
 * Draws one reward slot as a prop or a magic and picks the colour of its name. The owner sets the
 * id and the type first and then calls resetUI, which hides an empty slot and otherwise draws the
 * icon, name and colour afresh. The colour and name lookups are static and go by the id alone, so
 * other temple windows can use them without a cell.
 */
#include "game/modes/temple/ZTempleRewardCell.h"

#include "game/battle/cards/ZMagicDetailInfo.h"
#include "game/foundation/config/CardTables.h"
#include "game/foundation/config/PlayerTables.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserMagic.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/window/ZWindow.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZTempleRewardCell> kRegistered;

constexpr int kLastPropId = 9000;
constexpr float kMagicScale = 0.4F;
constexpr float kNameDrop = 4;

struct Tint {
    int key;
    Color color;
};

/// The three stones by id, and the magics from two stars by their stars.
constexpr Tint kStones[] = {{21, {16, 195, 239}}, {22, {245, 84, 255}}, {23, {254, 174, 2}}};
constexpr Tint kMagicStars[] = {{2, {223, 254, 0}}, {3, {16, 195, 239}}, {4, {245, 84, 255}}, {5, {254, 174, 2}}};

// A key that is not listed falls back to white, as for a one-star magic or a prop that is no
// stone.
Color tintOf(std::span<const Tint> tints, int key) {
    for (const Tint& tint : tints) {
        if (tint.key == key) {
            return tint.color;
        }
    }
    return colors::kWhite;
}

} // namespace

ZTempleRewardCell::ZTempleRewardCell() {
    bind("m_pIcon", m_pIcon);
    bind("m_pName", m_pName);
    on("onRewardClick", &ZTempleRewardCell::onRewardClick);
    load("TempleReward.ccbi", {kSheet});
    // The layout's scale is remembered because a magic overwrites it; a prop shown later in the
    // same slot needs it back.
    m_propScale = m_pIcon->getScaleX();
    m_pName->setPositionY(m_pName->getPosition().y - kNameDrop);
}

Color ZTempleRewardCell::getColorFromPropId(int id) {
    // Id 22 is looked up among the stones, while 9001 and above take the colour of the magic's
    // stars.
    if (id <= kLastPropId) {
        return tintOf(kStones, id);
    }
    return tintOf(kMagicStars, ZMagic::magics[id][0].stars);
}

std::string ZTempleRewardCell::itemName(int id) {
    return id > kLastPropId ? ZMagic::magics[id][0].name : ZProp::props[id].name;
}

void ZTempleRewardCell::resetUI() {
    const bool isFilled = m_keyId > 0;
    m_pIcon->setVisible(isFilled);
    m_pName->setVisible(isFilled);
    if (!isFilled) {
        return;
    }
    // A kind the board does not know shows as what its id is, so that nothing of the slot's last reward stays.
    const bool isItem = m_type == kItem || m_type == kOtherItem;
    // A known item type wins over the id: type 2 with id 9500 is drawn as a prop, but an unknown
    // type with that id as a magic.
    const bool isMagic = m_type == kMagic || (!isItem && m_keyId > kLastPropId);
    if (!isMagic) {
        showFrame(*m_pIcon, ZProp::props[m_keyId].icon);
        m_pIcon->setScale(m_propScale);
        m_pName->setString(ZProp::props[m_keyId].name);
    } else {
        m_pIcon->setScale(kMagicScale);
        ZUIHelper::adjustScale(m_pIcon, 2);
        m_pIcon->setTexture(ZUserBag::textureWithName(ZUserMagic::getIconSmall(m_keyId)));
        m_pName->setString(ZMagic::magics[m_keyId][0].name);
    }
    m_pName->setColor(getColorFromPropId(m_keyId));
}

void ZTempleRewardCell::onRewardClick() {
    ZWindow::playButtonSound();
    // An empty slot only sounds, and so does a slot drawn as a magic merely because of its id.
    if (m_type == kMagic && m_keyId > 0) {
        ZMagicDetailInfo::show(m_keyId, 0);
    }
}

} // namespace game
