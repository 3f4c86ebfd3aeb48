/*
 * Binds the parts of a chapter's marker once and then redraws them from the player's progress. The
 * constructor looks the parts up by position, and the owner checks isComplete() before keeping the
 * marker. After that refresh() may run as often as needed, with markAsCurrent() following it for
 * the one chapter to be highlighted.
 */
#include "game/modes/campaign/ZChapter.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/config/ModeTables.h"
#include "game/foundation/model/ZUserMap.h"
#include "game/foundation/ui/Pictures.h"
#include "game/modes/campaign/Campaign.h"
#include "platform/controls/Button.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr Color kInk{0x2A, 0x1F, 0x19};
constexpr Color kAllStars{0xDF, 0xFE, 0x00};
constexpr Color kPlate{0xEC, 0xD7, 0xA4};

} // namespace

ZChapter::ZChapter(const Node& node, int index)
    : m_index(index), m_button(node.childAt<Button>(0)), m_plate(node.childAt<Sprite>(1)) {
    if (m_plate) {
        m_title = m_plate->childAt<ZRichLabelTTF>(0);
        m_stars = m_plate->childAt<ZRichLabelTTF>(1);
        // Position 2 is the ornament, which needs no pointer.
        m_plateButton = m_plate->childAt<Button>(3);
    }
    // refresh() uses the parts without checking them, so an incomplete marker is left untouched
    // here for the owner to reject.
    if (isComplete()) {
        m_button->setTag(index);
        m_plateButton->setTag(index);
        m_title->setStroke(kInk, 1, 255);
    }
}

void ZChapter::refresh() {
    const ZUserMap* map = ZUserMap::getInstance();
    const bool isOpened = map->isChapterOpened(m_index);
    m_button->setEnabled(isOpened);
    m_plate->setVisible(isOpened);
    // The plate is hidden now, so its texts and colours can wait until the chapter opens.
    if (!isOpened) {
        return;
    }
    // The chapter's name is taken from its first stage at the first difficulty.
    const ZLevel& first = ZLevel::levels[ZUserMap::indexToMapId(m_index, 0, 0)];
    // The index counts from 0, so chapter 0 is titled 【1】.
    m_title->setString(fmt::format("【{}】{}", m_index + 1, first.chapterName));
    m_stars->setString(campaign::getStarsText(m_index));
    // Takes back the frame that markAsCurrent() may have set earlier.
    showFrame(*m_plate, "gk_textbg.png");

    const bool hasAllStars = map->starOpenedCount(m_index) == ZUserMap::starCount(m_index);
    m_title->setColor(hasAllStars ? kAllStars : colors::kWhite);
    m_stars->setColor(hasAllStars ? kAllStars : kInk);
    // Even a width of 0 draws a hairline, so the plain count gets one in the colour of its plate.
    m_stars->setStroke(hasAllStars ? kInk : kPlate, hasAllStars ? 1 : 0, 255);
}

void ZChapter::markAsCurrent() {
    showFrame(*m_plate, "gk_textbg2.png");
}

} // namespace game
