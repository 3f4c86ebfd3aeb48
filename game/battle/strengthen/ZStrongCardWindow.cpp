/*
 * Runs the panel in which a main card, or a magic in the subclass, absorbs materials. The pickers
 * answer through onSelectUId() and onSelectUIds(), and a tap on a material drops it; these paths
 * change m_main or m_materials, redraw the list and end in refreshPreview(). That posts a preview
 * request, whose reply reaches takeReply() and fills the gauge and labels. The strengthen button
 * passes findObstacle() and the senior check before onStrongOK() posts the real request under the
 * same notification. init() must run first, as it creates the preview objects and the list
 * callbacks.
 */
#include "game/battle/strengthen/ZStrongCardWindow.h"

#include "game/battle/cards/DetailCells.h"
#include "game/battle/cards/ZCardDetailInfo.h"
#include "game/battle/cards/ZCardSelectCell.h"
#include "game/battle/strengthen/Candidates.h"
#include "game/battle/strengthen/ZStrongSelectSecond.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/list/ZCellHelper.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/controls/Button.h"
#include "platform/text/Label.h"

namespace game {
namespace {

const Registered<ZStrongCardWindow> kRegistered;

/// Stands for the cell after the last material, which opens the picker.
constexpr int kEmptyCell = -1;
constexpr int kColumns = 4;
constexpr float kRowBelowMainHeight = 30;
constexpr int kButtonPriority = -200;
constexpr int kBlockerPriority = -10000;

} // namespace

// The constructor keeps a reference to its Kind, not a copy, so a Kind has to be a static object
// like this one and not a temporary.
const ZStrongCardWindow::Kind ZStrongCardWindow::kCards{
    .type = ZStrongType::Card,
    .layout = "StrongCard.ccbi",
    .notification = ZStrongRequest::kCardStrengthened,
    .materialsParameter = "CardCID",
    .countText = "ZSTR_N_UNIT_Z",
    .noMainText = "ZSTR_SELECT_MCARD",
    .noMaterialText = "ZSTR_SELECT_SCARD",
};

ZStrongCardWindow::ZStrongCardWindow(const Kind& kind) : m_kind(kind) {
    bind("m_pCoin", m_pCoin);
    bind("m_pBtnFirst", m_pBtnFirst);
    bind("m_pDetailBtn", m_pDetailBtn);
    bind("m_pBtnStrong", m_pBtnStrong);
    bind("m_pBtnSelectSecond", m_pBtnSelectSecond);
    bind("m_plbNode", m_plbNode);
    bind("m_pAnimaExpNode", m_pAnimaExpNode);
    bind("m_pFirstExpNode", m_pFirstExpNode);
    m_gauge.bind(*this);
    m_labels.bind(*this);
    m_materialList.bindTo(*this, "m_pSelectTable");
    on("onStrongClick", &ZStrongCardWindow::onStrongClick);
    on("onSelectFirstCardClick", [this] {
        ZWindow::playButtonSound();
        showSelectSingle();
    });
    on("onSelectSecondClick", [this] {
        ZWindow::playButtonSound();
        // Without a main object there is nothing to feed, so the material button falls back to the
        // main picker. showSelectMutli() dereferences m_main and relies on this test.
        m_main ? showSelectMutli() : showSelectSingle();
    });
    on("onShowDetailClick", [this] {
        ZWindow::playButtonSound();
        if (m_main) {
            showDetail(*m_main);
        }
    });
    load(kind.layout, {"ui/cardstrong960.plist"});
}

ZStrongCardWindow::~ZStrongCardWindow() {
    ZMessageBox::setFree(true);
}

void ZStrongCardWindow::init() {
    onSuccess(m_kind.notification, &ZStrongCardWindow::takeReply);
    // The list holds uids, not objects, so showing the same uids again makes onFill look up the
    // current bag objects after a change.
    for (const std::string_view change : {ZCommonRequest::kCardsUpdated, ZCommonRequest::kMagicsUpdated}) {
        observe(change, [this] { showMaterials(true); });
    }

    m_materialList.getTable()->setDirection(ScrollDirection::Vertical);
    m_materialList.setColumns(kColumns);
    m_materialList.setCellSize({0, m_pBtnFirst->getContentSize().height - kRowBelowMainHeight});
    m_materialList.onMake([this] { return makeMaterialCell(); });
    // The extra cell carries kEmptyCell instead of a uid; it gets resetUI(false) and no detail
    // button. Cells are reused, so the button's visibility is set both ways on each fill.
    m_materialList.onFill([this](ZTableViewCell& cell, int uid, int) {
        auto& shown = dynamic_cast<ZUserObject&>(cell);
        shown.setUserObject(findObject(uid));
        shown.resetUI(uid != kEmptyCell);
        dynamic_cast<SelectSlot&>(cell).getBtnDetail()->setVisible(uid != kEmptyCell);
    });
    m_materialList.onTap([this](ZTableViewCell&, int uid, int) { onMaterialTouched(uid); });
    m_pBtnStrong->setTouchPriority(kButtonPriority);
    m_pBtnSelectSecond->setTouchPriority(kButtonPriority);

    m_blocker = make<ZRootLayer>();
    m_blocker->setTouchPriority(kBlockerPriority);
    m_blocker->setTouchEnabled(true);

    // makeObject() is virtual, so it is called here and not in the constructor, where the subclass
    // override would not be reached and a magic panel would get card objects.
    m_preview = makeObject();
    m_pickerPreview = makeObject();
    m_gauge.outlineText();
    m_labels.fitToScreen();
    showNumber(*m_pCoin, ZUserBag::getInstance()->getCoin());
    resetLabelInfo();
    showMaterials(true);
}

Ref<ZTableViewCell> ZStrongCardWindow::makeMainCell() {
    const auto cell = build<ZCardDetailCell>();
    cell->setTouchedDelegate(this);
    return cell;
}

// Material cells come from a shared pool, unlike the main cell, which is built anew. The delegate
// and the selected state are therefore set again on each pop.
Ref<ZTableViewCell> ZStrongCardWindow::makeMaterialCell() {
    const auto cell = ZCellHelper::popCell<ZCardSelectCell>();
    cell->setTouchedDelegate(this);
    cell->setInSelected(true);
    return cell;
}

std::unique_ptr<ZUserObject> ZStrongCardWindow::makeObject() const {
    return std::make_unique<ZUserCard>();
}

std::string ZStrongCardWindow::getMiddleIcon(int recordId) const {
    return ZUserCard::getIconMiddle(recordId);
}

void ZStrongCardWindow::showUnlockedSkills(DataView reply) {
    const std::vector<int> skills = reply["UnlockSkill"].asInts();
    int slot = 0;
    // After the loop, slot is the number of skills shown. With two unlocked skills and room for
    // both, slots 0 and 1 are filled and hiding starts at 2; with none, hiding starts at 0.
    for (; slot < PreviewLabels::kSkillSlots && slot < std::ssize(skills); ++slot) {
        m_labels.showSkill(slot, skills[slot], skills[slot]);
    }
    m_labels.hideSkillsFrom(slot);
}

void ZStrongCardWindow::showDetail(ZUserObject& main) {
    ZCardDetailInfo::show(dynamic_cast<ZUserCard*>(&main));
}

// Gives null when the bag no longer holds the uid, so callers test the result before using it.
ZUserObject* ZStrongCardWindow::findObject(int uid) const {
    return findOwned(currentBag(), getListType(), uid);
}

void ZStrongCardWindow::onObjectTouched(const ZUserObject* object) {
    // m_main is tested first so that a null object cannot match a main object that has not been
    // chosen yet.
    if (m_main && object == m_main) {
        showSelectSingle();
    }
}

// Lists everything owned, including what stands in a deck, whereas the material picker leaves deck
// members out. The choice comes back through onSelectUId().
void ZStrongCardWindow::showSelectSingle() {
    const ZUserBag& bag = currentBag();
    const auto list = build<ZSelectWindow>();
    list->setDelegate(this);
    list->setCellType(getListType());
    list->setListForSelectUIds(isForMagics() ? uidsOf(bag.getAllMagicList()) : uidsOf(bag.getAllCardList()));
    list->setCheckFun(ZCheckMainCardFun{});
    list->setCheckExtType(ZSelectWindow::ZCheckType::ShowInGroups);
    list->resetUI(true);
    list->presentRootLayer(Fade::Yes);
}

// Needs a main object. Both callers ensure it: the button tests m_main, and the empty cell is
// listed only while m_main is set.
void ZStrongCardWindow::showSelectMutli() {
    m_pickerPreview->setUserObject(m_preview.get());
    const auto picker = build<ZStrongSelectSecond>();
    picker->setDelegate(this);
    picker->setCellType(getListType());
    // The main object must not be offered as its own material.
    picker->addPreExceptUId(m_main->getUserId());
    picker->setPreSelectUIds(m_materials);
    picker->setFirstObj(m_main);
    picker->setNewObj(m_pickerPreview.get());
    // Comes after the cell type, the exclusion and the earlier picks, since it builds the list
    // from them.
    picker->listMaterials();
    picker->presentRootLayer(Fade::Yes);
}

void ZStrongCardWindow::onSelectUId(int uid) {
    const ZUserObject* chosen = findObject(uid);
    if (!chosen) {
        return;
    }
    // The main cell is created once and refilled on later choices. m_mainCell is a plain pointer,
    // so the local Ref keeps the new cell alive until placeMainCell() has run.
    if (!m_main) {
        const Ref<ZTableViewCell> cell = makeMainCell();
        m_mainCell = cell;
        m_main = dynamic_cast<ZUserObject*>(m_mainCell);
        placeMainCell();
    }
    m_main->setUserObject(chosen);
    m_main->resetUI();
    m_preview->setUserObject(chosen);
    // A former material may be chosen as the main object and must then leave the materials:
    // choosing 8 with {5, 8, 9} picked leaves {5, 9}.
    std::erase(m_materials, uid);
    resetLabelInfo();
    showMaterials(true);
    refreshPreview();
}

void ZStrongCardWindow::onSelectUIds(const Uids& uids) {
    m_materials = uids;
    showMaterials(true);
    refreshPreview();
}

void ZStrongCardWindow::onMaterialTouched(int uid) {
    if (uid == kEmptyCell) {
        showSelectMutli();
        return;
    }
    std::erase(m_materials, uid);
    // No rewind here, so that the list stays where the player was tapping.
    showMaterials(false);
    refreshPreview();
}

// Adds the picker cell after the materials once there is a main object: materials {5, 9} are shown
// as {5, 9, -1}. The marker goes into a copy and never into m_materials, which is sent to the
// server.
void ZStrongCardWindow::showMaterials(bool rewind) {
    Uids cells = m_materials;
    if (m_main) {
        cells.push_back(kEmptyCell);
    }
    m_materialList.show(std::move(cells), rewind);
}

void ZStrongCardWindow::resetLabelInfo() {
    m_plbNode->setVisible(m_main != nullptr);
    if (!m_main) {
        m_labels.clear();
        m_gauge.dropPreview();
        return;
    }
    m_gauge.show(*m_main);
    // With no materials left, the gains of the last preview are cleared and m_preview returns to
    // the state of the main object. Otherwise the picker would open with outdated gains.
    if (m_materials.empty()) {
        m_labels.showNoGain();
        m_gauge.dropPreview();
        m_preview->setUserObject(m_main);
    }
    m_labels.showPresent(*m_main);
}

// An empty selection is handled locally without a request. Otherwise the server is asked for a
// preview; the last argument, true, is what sets this request apart from the one in onStrongOK().
void ZStrongCardWindow::refreshPreview() {
    if (m_materials.empty()) {
        resetLabelInfo();
    } else if (m_main) {
        ZWindow::post(ZStrongRequest::create(m_kind.type, m_main->getUserId(), m_materials, true));
    }
}

// Previews and real strengthenings arrive under one notification and are told apart by the
// "Preview" parameter of the request. The material count is also read from the request, so that it
// belongs to this reply even if m_materials has changed since.
void ZStrongCardWindow::takeReply(const Reply& reply) {
    const DataView asked = reply.getParam();
    const auto materialCount = static_cast<int>(asked[m_kind.materialsParameter].size());
    if (!m_main || materialCount == 0) {
        return;
    }
    if (asked["Preview"].asInt() == 1) {
        showPreview(reply.getResult(), materialCount);
    } else if (!m_sentRecords.empty()) {
        showStrongAnima();
    }
}

void ZStrongCardWindow::showPreview(DataView reply, int materialCount) {
    // Starts from the main object and then overwrites level and experience; in the reverse order
    // the copy would wipe out the server's values. The level counts as changed when NewLevel
    // differs from OldLevel: 4 to 6 does, 4 to 4 does not.
    m_preview->setUserObject(m_main);
    m_preview->setLevel(reply["NewLevel"].asInt());
    m_preview->setExp(reply["Exp"].asInt());
    m_gauge.showPreview(*m_preview, m_preview->getLevel() != reply["OldLevel"].asInt());
    m_labels.showReply(reply, text(m_kind.countText, materialCount));
    showUnlockedSkills(reply);
}

// Reports the first obstacle found. The main object is tested before the rest because the level
// test dereferences it and its key.
std::string_view ZStrongCardWindow::findObstacle() const {
    if (!m_main || !m_main->getKeyObject()) {
        return m_kind.noMainText;
    }
    if (m_materials.empty()) {
        return m_kind.noMaterialText;
    }
    // A cost equal to the purse passes: with 500 coins, 500 is accepted and 501 is refused. The
    // cost is the one held by the labels.
    if (m_labels.getCost() > ZUserBag::getInstance()->getCoin()) {
        return "ZSTR_COIN_LESS_TIP";
    }
    // The level limit is tested here for cards and not for magics.
    if (!isForMagics() && m_main->getLevel() == m_main->key().maxLevel) {
        return "ZSTR_CARD_LV_MAX";
    }
    return {};
}

void ZStrongCardWindow::onStrongClick() {
    ZWindow::playButtonSound();
    if (const std::string_view obstacle = findObstacle(); !obstacle.empty()) {
        ZMessageBox::show(text(obstacle));
        return;
    }
    const auto checkSenior = isForMagics() ? &ZUIHelper::checkSeniorMagic : &ZUIHelper::checkSeniorCard;
    // The request is sent from the callback alone, so nothing is posted unless the senior check
    // calls it.
    checkSenior(m_materials, this, [this] { onStrongOK(); }, {});
}

void ZStrongCardWindow::onStrongOK() {
    // The record ids must be collected before the request is posted, while the uids can still be
    // looked up. A uid that is not found is stored as 0 rather than skipped, so that the entries
    // keep the order and count of m_materials. takeReply() starts the show only if this list is
    // not empty.
    m_sentRecords.clear();
    for (const int uid : m_materials) {
        const ZUserObject* material = findObject(uid);
        m_sentRecords.push_back(material ? material->key().id : 0);
    }
    ZWindow::post(ZStrongRequest::create(m_kind.type, m_main->getUserId(), m_materials, false));
}

} // namespace game
