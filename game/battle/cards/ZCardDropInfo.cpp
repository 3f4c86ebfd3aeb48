/*
 * Turns the card detail panel into a list of drop places by answering its table's questions
 * differently. `show` builds the panel, and `onPresented` asks the server when the shared
 * `ZCardDropCenter` holds no entry for the card. `storeDrops` files the reply there and reloads
 * the table, whose rows are read from the center again. The rows thus need no copy of the list in
 * the panel.
 */
#include "game/battle/cards/ZCardDropInfo.h"

#include "game/battle/BattleActions.h"
#include "game/foundation/text/ZLocalString.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZCardDropInfo> kRegistered;

constexpr Size kRowSize{250, 15};
constexpr float kDescIndent = 32;
constexpr Color kHeadingColor{223, 254, 0};
constexpr Color kPlaceColor{249, 187, 106};

Ref<Label> makeLine(std::string_view text, float fontSize, Color color) {
    auto label = make<Label>(text, "Arial-BoldTM", fontSize);
    label->setDimensions(kRowSize);
    label->setHorizontalAlignment(HorizontalAlignment::Left);
    label->setAnchor({0, 0});
    label->setColor(color);
    return label;
}

} // namespace

ZCardDropCenter* ZCardDropCenter::getInstance() {
    return &immortal<ZCardDropCenter>();
}

// The pointer aims at the vector inside the map, so it must not be kept across `clear`, and a
// later `insert` for the same card changes what it points to.
const std::vector<ZDrop>* ZCardDropCenter::getDropInfo(int cardId) const {
    const auto found = m_drops.find(cardId);
    return found != m_drops.end() ? &found->second : nullptr;
}

int ZCardDropCenter::getDropInfoCount(int cardId) const {
    const auto* drops = getDropInfo(cardId);
    return drops ? static_cast<int>(drops->size()) : 0;
}

void ZCardDropInfo::show(int cardId) {
    if (ZCard::cards.contains(cardId)) {
        const auto panel = build<ZCardDropInfo>();
        panel->initWithUserCard(ZUserCardObject::create(cardId, 0), nullptr, true, EDetailBtn::None);
        panel->presentRootLayer(Fade::Yes);
    }
}

void ZCardDropInfo::init() {
    ZCardDetailInfo::init();
    for (Button* button : {m_pBtnAwake, m_pBtnConfig}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    m_pSkillTable->setTouchEnabled(false);
}

void ZCardDropInfo::onPresented() {
    // A card whose answer was an empty list has an entry too, so the pointer is not null and the
    // server is not asked again.
    if (!ZCardDropCenter::getInstance()->getDropInfo(record().id)) {
        onSuccess(BattleAction::ListCardDrops, &ZCardDropInfo::storeDrops);
        post(BattleAction::ListCardDrops, {{"CardID", record().id}});
    }
}

void ZCardDropInfo::storeDrops(ZDataRequest& reply) {
    // The id is taken from the parameters under the key that `onPresented` posts, while the places
    // come from the reply itself.
    ZCardDropCenter::getInstance()->insert(reply.getParam()["CardID"].asInt(), parseEach<ZDrop>(reply["PlaceList"]));
    m_pSkillTable->reloadData(true);
}

float ZCardDropInfo::cellHeightForTable(ZTableView*) {
    return kRowSize.height;
}

int ZCardDropInfo::numberOfCellsInTableView(ZTableView*) {
    // The heading takes one row: three drops give four rows, and a card without an answer gives
    // the heading alone.
    return 1 + ZCardDropCenter::getInstance()->getDropInfoCount(record().id);
}

Ref<Node> ZCardDropInfo::tableCellAtIndex(ZTableView*, int index) {
    if (index == 0) {
        return makeLine(text("ZDROP_POS"), 12, kHeadingColor);
    }
    const auto* drops = ZCardDropCenter::getInstance()->getDropInfo(record().id);
    // Row 0 is the heading, so row 1 shows drop 0, and with three drops row 3 is the last that has
    // one. A row past the end, or a missing list, gets an empty drop and so a blank line.
    const ZDrop drop = drops && index <= std::ssize(*drops) ? (*drops)[index - 1] : ZDrop{};
    const Ref<Label> place = makeLine(drop.place, 11, kPlaceColor);
    const Ref<Label> desc = makeLine(drop.desc, 11, colors::kWhite);
    desc->setPosition({kDescIndent, 0});
    place->addChild(desc);
    return place;
}

} // namespace game
