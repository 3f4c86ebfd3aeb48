/*
 * Fills the groups of layout members that cells and panels share. Each group is used in two
 * stages: bind ties its pointers to names in the owner's layout, and show, once that layout is
 * read, writes the values of a card or magic into them. The larger group for cards is composed of
 * smaller ones and passes both calls on to them.
 */
#include "game/battle/cards/Faces.h"

#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/model/ZUserCard.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/layout/LayoutOwner.h"

namespace game {
namespace {

// The anchor says which point of the box lands on the position. An anchor x of 0.5 centres it: a
// 150 wide box at x 102 reaches from 27 to 177.
void centreInBox(Label& label, Size box, Point anchor, Point position) {
    label.setDimensions(box);
    label.setHorizontalAlignment(HorizontalAlignment::Center);
    label.setVerticalAlignment(VerticalAlignment::Center);
    label.setAnchor(anchor);
    label.setPosition(position);
}

} // namespace

void showPicture(ZRichSprite& sprite, std::string_view path, bool inBackground) {
    if (inBackground) {
        sprite.setTextureBgThread(path);
    } else {
        // An empty path clears the sprite here instead of asking the bag for a texture; the
        // background branch passes the path on as it is.
        sprite.setTexture(path.empty() ? nullptr : ZUserBag::textureWithName(path));
    }
}

void letGrowDownwards(Label& label) {
    label.setDimensions({label.getDimensions().width, 0});
}

void Face::bind(LayoutOwner& owner) {
    bindPicture(owner, "m_pIcon", icon);
    owner.bind("m_pRace", race);
    owner.bind("m_pLevel", level);
    owner.bind("m_pStars", stars);
}

void Face::show(const ZUserObject& object, bool inBackground) {
    showPicture(*icon, object.getIcon(), inBackground);
    // The other members are required, but a layout may leave out the race frame.
    if (race) {
        showFrame(*race, object.getRaceIcon());
    }
    showNumber(*level, object.getLevel());
    ZUIHelper::setStars(stars, object.key().stars);
}

void Face::placeName(Label& name) {
    // Starting at x 7 with a width of 60, the box leaves 7 free on either side of a 74 wide cell.
    centreInBox(name, {60, 12}, {0, 1}, {7, 93});
}

void LargeFace::bind(LayoutOwner& owner) {
    owner.bind("m_pName", name);
    bindPicture(owner, "m_pIcon", icon);
    bindPicture(owner, "m_pRace", race);
    owner.bind("m_pLevel", level);
    owner.bind("m_pStars", stars);
}

void LargeFace::arrange(float nameX) {
    name->setStroke(colors::kBlack, 1, 255);
    centreInBox(*name, {150, 30}, {0.5F, 1}, {nameX, 236});
}

void LargeFace::show(const ZUserObject& object) {
    name->setString(object.key().name);
    // Unlike Face::show there is no choice here: both large pictures go through the texture
    // worker.
    icon->setTextureBgThread(object.getIcon());
    race->setTextureBgThread(object.getRaceIcon());
    showNumber(*level, object.getLevel());
    ZUIHelper::setStars(stars, object.key().stars);
}

void Strength::bind(LayoutOwner& owner) {
    owner.bind("m_pAttack", attack);
    owner.bind("m_pHP", hp);
}

void Strength::show(const ZUserCard& card) {
    showNumber(*attack, card.getAttackPower());
    showNumber(*hp, card.getHp());
}

void Strength::whiten() {
    attack->setColor(colors::kWhite);
    hp->setColor(colors::kWhite);
}

void AwakeningMarks::bind(LayoutOwner& owner) {
    owner.bindByTag("m_pAwake", marks);
}

void AwakeningMarks::show(const ZUserCard& card) {
    // Mark and feature share an index, so the card must supply a feature for each mark. Features
    // 1, 0, 0 light the first mark and hide the other two.
    for (std::size_t step = 0; step < marks.size(); ++step) {
        marks[step]->setVisible(card.getFeature()[step] != 0);
    }
}

void CardNumbers::bind(LayoutOwner& owner) {
    strength.bind(owner);
    awakening.bind(owner);
    owner.bind("m_pRound", round);
    owner.bind("m_pLeaded", leadership);
}

void CardNumbers::show(const ZUserCard& card) {
    strength.show(card);
    awakening.show(card);
    showNumber(*round, card.record().waitRounds);
    showNumber(*leadership, card.getLeaded());
}

} // namespace game
