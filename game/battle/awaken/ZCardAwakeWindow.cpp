/*
 * Lets the player choose a card and the items to give up, checks the costs and asks the server to
 * awaken the card's next feature. Choosing a main card sets m_mainUid, from which
 * updateSecondIDs() picks default materials; the player can replace these slot by slot through the
 * same picker. resetUI() redraws from those choices and the bag. After a successful reply the
 * animation plays, and onOK(), called when its notice is closed, chooses materials again and
 * resets the stage for the next feature.
 */
#include "game/battle/awaken/ZCardAwakeWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/awaken/Beads.h"
#include "game/battle/awaken/ZComposeWindow.h"
#include "game/battle/cards/DetailCells.h"
#include "game/battle/cards/ZCardWaitCell.h"
#include "game/battle/cards/ZMagicCell.h"
#include "game/foundation/Openers.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/guide/GuideHooks.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/model/UserInfoReader.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZCardAwakeWindow> kRegistered;

const screens::Opens<ZCardAwakeWindow> kOpens(screens::Awakening);

constexpr int kAwakeningGuide = 211;
/// Ahead of the cell that fills the slot, which would open its details.
constexpr int kMaterialButtonPriority = -200;
// A full-size card of 204 x 262 becomes about 91 x 117.
constexpr float kMainCardScale = 0.445F;
constexpr float kMaterialCardScale = 0.75F;
constexpr float kMaterialMagicScale = 0.9F;
constexpr float kMaterialDrop = 2;
constexpr float kBeadIconSide = 46;

bool lacksBeads(const CardFeature& feature) {
    return currentBag().getFragNumByType(feature.bead.id) < feature.bead.count;
}

bool lacksCoins(const ZUserCard& card) {
    return currentBag().getCoin() < awakening::coinCost(card);
}

// Works by opacity rather than visibility, which resetStage(), launchBeams() and showMaterial()
// set on the same rims for their own ends.
void setLit(Sprite& rim, bool lit) {
    rim.setOpacity(lit ? 255 : 0);
}

template <class Cell>
void addMaterialCell(Node& rim, const ZUserObject* item, float scale) {
    // A null item, such as one gone from the bag, leaves the rim empty.
    if (!item) {
        return;
    }
    const Ref<Cell> cell = ZCellHelper::popCell<Cell>();
    cell->setAnchor({0.5F, 0.5F});
    cell->setScale(scale);
    cell->setPosition(rim.getContentSize().center() - Point{0, kMaterialDrop});
    cell->setUserObject(item);
    cell->resetUI(false);
    rim.addChild(cell);
}

} // namespace

ZCardAwakeWindow::ZCardAwakeWindow() {
    bindByTag("m_pFrag", m_pFrag);
    bindByTag("m_pDescButton", m_pDescButton);
    bindByTag("m_pLightBoundLeft", m_pLightBoundLeft);
    bindByTag("m_pLightBoundRight", m_pLightBoundRight);
    bindByTag("m_pProgressLeft", m_pProgressLeft);
    bindByTag("m_pProgressRight", m_pProgressRight);
    bindByTag("m_pProgressCenter", m_pProgressCenter);
    bindByTag("m_pBtnSecond", m_pBtnSecond);
    bindByTag("m_pAddIcon", m_pAddIcon);
    bindByTag("m_pDescRight", m_pDescRight);
    bind("m_pCardDetailNode", m_pCardDetailNode);
    bind("m_pLightNode", m_pLightNode);
    bind("m_pFeatureNode", m_pFeatureNode);
    bind("m_pFragNum", m_pFragNum);
    bind("m_pCoinCost", m_pCoinCost);
    bind("m_pFragIcon", m_pFragIcon);
    bind("m_pBtnSelectMain", m_pBtnSelectMain);
    on("onMainCardSelectClick", &ZCardAwakeWindow::onMainCardSelectClick);
    on("onSecondCardSelectClick", [this](int slot) { onSecondCardSelectClick(slot); });
    on("onAwakeClick", &ZCardAwakeWindow::onAwakeClick);
    on("onComposeClick", [] {
        playButtonSound();
        present<ZComposeWindow>();
    });
    on("onShopClick", [] {
        playButtonSound();
        screens::openShop();
    });
    load("CardAwake.ccbi", {"ui/cardawake2960.plist", "ui2/cardawake960.plist", "ui/foursymbol960.plist"});
    onSuccess(BattleAction::AwakenCard, &ZCardAwakeWindow::onStartAwakeAnima);
    // ZComposeWindow posts this action, but its reply matters here too: beads and coins may have
    // changed, and with them the costs marked as short and the lit rims.
    onReply(BattleAction::ComposeBead, &ZCardAwakeWindow::resetUI);
    observe(kUserInfoChanged, [this] { showBeads(); });
}

void ZCardAwakeWindow::init() {
    ZWindow::init();
    for (Button* button : m_pBtnSecond) {
        button->setTouchPriority(kMaterialButtonPriority);
    }
    resetStage();
    resetUI();
    ZCommonErrorProcess::getInstance()->updateCard();
    ZCommonErrorProcess::getInstance()->updateMagic();
}

void ZCardAwakeWindow::didMoveToWindow(Node* parent) {
    if (!parent) {
        return;
    }
    startGuide(this, {kAwakeningGuide, 1, true, [&](GuideScript& s) {
                          s.chat(1, 6).tip(3, m_pBtnSelectMain);
                          for (int slot = 0; slot < kSlots; ++slot) {
                              s.tip(4, m_pLightBoundLeft[slot]).tip(5, m_pLightBoundRight[slot]);
                          }
                      }});
}

// Only the uid is kept and the card is looked up on each call, so one that has left the bag turns
// into null rather than a stale pointer.
const ZUserCard* ZCardAwakeWindow::mainCard() const {
    return m_mainUid != 0 ? currentBag().cardByUId(m_mainUid) : nullptr;
}

const CardFeature* ZCardAwakeWindow::nextFeature() const {
    const ZUserCard* card = mainCard();
    return card ? awakening::nextFeature(*card) : nullptr;
}

// Overwrites what the player picked, so it is called only when the main card changes or an
// awakening is over.
void ZCardAwakeWindow::updateSecondIDs() {
    const ZUserCard* card = mainCard();
    m_materials = card ? awakening::chooseMaterials(currentBag(), *card) : awakening::Materials{};
}

void ZCardAwakeWindow::resetUI() {
    showBeads();
    const ZUserCard* card = mainCard();
    m_pCardDetailNode->setVisible(card != nullptr);
    m_pLightNode->setVisible(card != nullptr);
    if (card) {
        // Built at the first choice and then reused: later calls only give it the current card and
        // redraw it.
        if (!m_mainCell) {
            const auto cell = build<ZCardDetailCell>();
            cell->setScale(kMainCardScale);
            cell->setAnchor({0.5F, 0.5F});
            m_pCardDetailNode->addChild(cell);
            m_mainCell = cell;
        }
        m_mainCell->setUserCard(card);
        m_mainCell->resetUI();
    }

    const CardFeature* feature = nextFeature();
    m_pFeatureNode->setVisible(feature != nullptr);
    if (card && feature) {
        showCosts(*card, *feature);
        // The number shown counts from 1: with one feature unlocked, the next is number 2.
        m_pDescButton[0]->setString(text("ZAW_INFO", std::to_string(card->getUnlockedfeature() + 1), feature->title));
        m_pDescButton[1]->setString(feature->description);
        for (int slot = 0; slot < kSlots; ++slot) {
            showMaterial(slot, feature->materials[slot]);
        }
    }
}

void ZCardAwakeWindow::showBeads() {
    // Relies on the bead types being consecutive: labels 0 to 4 show types 41 to 45, the last
    // being kHeaven.
    for (int i = 0; i < std::ssize(m_pFrag); ++i) {
        showNumber(*m_pFrag[i], currentBag().getFragNumByType(beads::kFirst + i));
    }
}

// The left rims stand for the costs, 0 for coins and 1 for beads. They use the same tests as
// findObstacle(), so a dark rim matches a refusal there.
void ZCardAwakeWindow::showCosts(const ZUserCard& card, const CardFeature& feature) {
    m_pCoinCost->setString(text("ZAWK_COST_COIN", awakening::coinCost(card)));
    ZUIHelper::markShort(m_pCoinCost, lacksCoins(card));
    setLit(*m_pLightBoundLeft[0], !lacksCoins(card));

    showItemIcon(m_pFragIcon, feature.bead.id, kBeadIconSide);
    m_pFragNum->setString(ZGameConfig::getItemNameAndCount(feature.bead));
    ZUIHelper::markShort(m_pFragNum, lacksBeads(feature));
    setLit(*m_pLightBoundLeft[1], !lacksBeads(feature));
}

void ZCardAwakeWindow::showMaterial(int slot, const AwakeningMaterial& needed) {
    const bool isNeeded = needed.id != 0;
    const int uid = m_materials[slot];
    Sprite& rim = *m_pLightBoundRight[slot];
    // The cell of an earlier call must go first, or cells would pile up in the rim.
    rim.removeAllChildren();
    rim.setVisible(isNeeded);
    setLit(rim, uid != 0);
    m_pBtnSecond[slot]->setVisible(isNeeded);
    m_pAddIcon[slot]->setVisible(isNeeded && uid == 0);
    m_pDescRight[slot]->setString(isNeeded ? text("ZAWK_MAT_INFO", needed.level, ZGameConfig::getItemName(needed.id))
                                           : "");
    // Covers an empty slot and also one that the feature does not use, whose uid chooseMaterials()
    // leaves at 0.
    if (uid == 0) {
        return;
    }
    if (awakening::isMagic(needed)) {
        addMaterialCell<ZMagicCell>(rim, currentBag().magicByUId(uid), kMaterialMagicScale);
    } else {
        addMaterialCell<ZCardWaitCell>(rim, currentBag().cardByUId(uid), kMaterialCardScale);
    }
}

void ZCardAwakeWindow::onMainCardSelectClick() {
    playButtonSound();
    openPicker(kMainSlot, ZSelType::Cards, awakening::awakenableCards(currentBag()));
}

void ZCardAwakeWindow::onSecondCardSelectClick(int slot) {
    playButtonSound();
    const CardFeature* feature = nextFeature();
    // The slot is checked before it indexes an array. A feature implies a main card, which makes
    // *mainCard() below valid.
    if (feature && slot >= 0 && slot < kSlots) {
        openPicker(slot, awakening::isMagic(feature->materials[slot]) ? ZSelType::Magics : ZSelType::Cards,
                   awakening::candidatesFor(currentBag(), *mainCard(), m_materials, slot));
    }
}

void ZCardAwakeWindow::openPicker(int slot, ZSelType type, Uids candidates) {
    // The answer, onSelectUId(), brings only a uid, so the slot it is meant for is noted here
    // first.
    m_pickedSlot = slot;
    if (slot == kMainSlot) {
        ZSelectWindow::pickOne(this, type, std::move(candidates), 0, text("ZAW_NAWAKE_CARD"));
    } else {
        ZSelectWindow::pickOne(this, type, std::move(candidates), m_materials[slot]);
    }
}

// Choosing the same main card again keeps the materials; another card needs new ones. kMainSlot is
// -1 and must not reach m_materials as an index.
void ZCardAwakeWindow::onSelectUId(int uid) {
    if (m_pickedSlot != kMainSlot) {
        m_materials[m_pickedSlot] = uid;
    } else if (uid != m_mainUid) {
        m_mainUid = uid;
        updateSecondIDs();
    }
    resetUI();
}

// The feature is tested first because the later checks dereference it and the card. Its absence
// covers both no main card and one with nothing left to unlock. Only the first obstacle is
// reported: short of both coins and beads, the player is told of the coins.
std::string_view ZCardAwakeWindow::findObstacle() const {
    const CardFeature* feature = nextFeature();
    if (!feature) {
        return "ZAW_SELECT_MCARD";
    }
    if (lacksCoins(*mainCard())) {
        return "ZAW_ACOIN_LESS";
    }
    if (lacksBeads(*feature)) {
        return "ZAW_ABEAD_LESS";
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (feature->materials[slot].id != 0 && m_materials[slot] == 0) {
            return "ZAW_SELECT_SPROP";
        }
    }
    return {};
}

void ZCardAwakeWindow::onAwakeClick() {
    playButtonSound();
    // While the animation runs, m_materials still holds the uids just given up.
    if (m_isAwakening) {
        return;
    }
    if (const std::string_view obstacle = findObstacle(); !obstacle.empty()) {
        messageBox(text(obstacle));
        return;
    }
    // Slot 0 is sent even when empty, slot 1 only when filled: {12, 0} gives [12], and {0, 34}
    // gives [0, 34].
    Uids materials{m_materials[0]};
    if (m_materials[1] != 0) {
        materials.push_back(m_materials[1]);
    }
    post(BattleAction::AwakenCard, {{"CID", m_mainUid}, {"PropID", materials}});
}

// The next feature may need other items than those just given up, so the slots are chosen anew
// before drawing. If nothing is left to unlock, they come out empty and resetUI() hides the
// feature's node.
void ZCardAwakeWindow::onOK(ZMessageBox* /*box*/) {
    updateSecondIDs();
    resetStage();
    resetUI();
}

} // namespace game
