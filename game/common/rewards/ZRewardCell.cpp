/*
 * Draws a row of a reward list from the row's own copy of the reward. `setItem` just stores the
 * copy, so `resetUI` must follow for it to appear. There `drawLook` first sets the picture by the
 * item's kind, and the texts are filled in if it returns true.
 */
#include "game/common/rewards/ZRewardCell.h"

#include "game/foundation/config/Table.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZRewardCell> kRegistered;

/// Fewer days than this are told in red.
constexpr int kFewDays = 4;

} // namespace

ZRewardCell::ZRewardCell(std::string_view layout) {
    bind("m_pIcon", m_pIcon);
    bindPicture(*this, "m_pImgItem", m_pImgItem);
    bind("m_pRace", m_pRace);
    bind("m_pFrag", m_pFrag);
    bind("m_pIsGet", m_pIsGet);
    bind("m_pProp", m_pProp);
    bind("m_pItem", m_pItem);
    bind("m_pTime", m_pTime);
    bind("m_pReason", m_pReason);
    bind("m_pContent", m_pContent);
    load(layout);
}

void ZRewardCell::setItem(const RewardItem& item) {
    m_item = item;
    // Tells a row that was given a reward from one that still holds the default values.
    m_hasItem = true;
}

bool ZRewardCell::drawLook(bool backgroundLoad) {
    // The kind is looked up by the item's id; the `ItemType` number that the server sent is not
    // consulted.
    const ItemType type = ZGameConfig::getItemType(m_item.ID);
    switch (type) {
    case ItemType::None:
        m_pItem->setVisible(false);
        m_pProp->setVisible(false);
        return false;
    case ItemType::Prop: {
        const std::string icon = ZGameConfig::getItemIcon(m_item.ID);
        // Tested before the nodes are switched, so a prop without an icon leaves the row's look as
        // it was.
        if (isNone(icon)) {
            return false;
        }
        m_pItem->setVisible(false);
        m_pProp->setVisible(true);
        showFrame(*m_pIcon, icon);
        return true;
    }
    case ItemType::CardFragment:
    case ItemType::MagicFragment:
    case ItemType::Card:
    case ItemType::Magic: {
        m_pItem->setVisible(true);
        m_pProp->setVisible(false);
        const std::string icon = ZGameConfig::getItemIcon(m_item.ID);
        if (isNone(icon)) {
            return false;
        }
        showFrame(*m_pRace, ZGameConfig::getRaceIcon(m_item.ID));
        m_pImgItem->setTexture(icon, backgroundLoad);
        return true;
    }
    }
    // A kind that this build does not know keeps the look it had.
    return true;
}

void ZRewardCell::resetUI(bool backgroundLoad) {
    if (!m_hasItem || !drawLook(backgroundLoad)) {
        return;
    }
    m_pFrag->setVisible(isFragment(ZGameConfig::getItemType(m_item.ID)));
    m_pReason->setString(m_item.Reason);
    const std::string name = ZGameConfig::getItemName(m_item.ID);
    // An item without a name gets an empty text, not a bare "x3".
    m_pContent->setString(name.empty() ? std::string() : fmt::format("{}x{}", name, m_item.Count));
    m_pIsGet->setVisible(m_item.Got);
    // A time of 0 or less hides the label. From 1 to 3 days the text is red, from 4 days on it is
    // sand.
    m_pTime->setVisible(m_item.RemainTime >= 1);
    if (m_item.RemainTime >= 1) {
        m_pTime->setString(text("ZRWD_KEEP_DAY", m_item.RemainTime));
        ZUIHelper::setLabelColor(m_pTime, m_item.RemainTime < kFewDays ? Palette::Red : Palette::Sand);
    }
}

} // namespace game
