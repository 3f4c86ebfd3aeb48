/*
 * Shows the two technologies of one symbol and plays a show when offered cards have raised one. A
 * tap opens the picker with this window as its delegate, and the choice comes back through
 * `onSelectUIds`, which posts the request. A successful reply starts `showStrongAnima`, which
 * leads to `beginExpProgress` and at last to `endExpProgress`, where the rows are drawn again.
 * `m_index` ties these steps to one technology, and `m_shownLevels` remembers the levels from
 * before the reply.
 */
#include "game/battle/symbols/ZStrongSymbolWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/cards/Faces.h"
#include "game/battle/symbols/ZFourSelectSecond.h"
#include "game/foundation/net/TypedRequests.h"
#include "game/foundation/net/ZCommonErrorProcess.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZStrongSymbolWindow> kRegistered(ZStrongSymbolWindow::kFirstSymbol);

constexpr float kSecondsBeforeBar = 0.8F;
/// A compressed picture may be padded beyond this.
constexpr Size kBackdropPixels{960, 640};

/// During the show the backdrop comes forward and hides the rest.
enum ZOrder { kBackdropZ = -1, kCoverZ = 99, kEffectZ = 100, kGaugeZ = 101 };

struct Symbol {
    std::string_view title;
    std::string_view backdrop;
    std::string_view effect;
};

// The order must follow the symbol ids 111, 121, 131 and 141, because `symbolOf` finds an entry by
// position.
constexpr std::array<Symbol, 4> kSymbols{{
    {"ZFS_XW", "game/img/sx_bg1.pkm", "ui_4x_tortoise"},
    {"ZFS_DRAGON", "game/img/sx_bg2.pkm", "ui_4x_dragon"},
    {"ZFS_BIRD", "game/img/sx_bg3.pkm", "ui_4x_bird"},
    {"ZFS_TIGER", "game/img/sx_bg4.pkm", "ui_4x_tiger"},
}};

const Symbol& symbolOf(int id) {
    // The tens digit picks the entry: 131 % 100 / 10 is 3, the third one. The clamp keeps other
    // ids inside the table, so 101 gives the first entry and 191 the last.
    return kSymbols[std::clamp(id % 100 / 10, 1, static_cast<int>(kSymbols.size())) - 1];
}

/// With the name that the technology has at `nameLevel`.
std::string captionOf(int technologyId, int nameLevel, int level) {
    return ZSymbol::symbols[technologyId][nameLevel].name + " " + levelText(level);
}

/// A picker that is still open shows the list of cards that it asked for.
void refillPicker(Object* payload) {
    const auto* request = dynamic_cast<ZCommonRequest*>(payload);
    // The result is null when the payload is no such request or its extra info is not this kind of
    // picker.
    auto* picker = request ? dynamic_cast<ZFourSelectSecond*>(request->getExtInfo()) : nullptr;
    // A picker without a parent has left the scene, so there is no list to refresh.
    if (picker && picker->getParent()) {
        picker->listMaterials();
    }
}

} // namespace

ZStrongSymbolWindow::ZStrongSymbolWindow(int symbolId) : m_symbolId(symbolId) {
    bind("m_pTitle", m_pTitle);
    bind("m_pSymbolBg", m_pSymbolBg);
    bindByTag("m_pName", m_pName);
    bindByTag("m_pDescription", m_pDescription);
    bindByTag("m_pExp", m_pExp);
    bindByTag("m_pProgress", m_pProgress);
    bind("m_pAnimaNode", m_pAnimaNode);
    bind("m_pStrongNode", m_pStrongNode);
    bind("m_pStrongLevel", m_pStrongLevel);
    bind("m_pStrongLine", m_pStrongLine);
    on("onOfferCardsClick", &ZStrongSymbolWindow::onOfferCardsClick);
    load("FourSymbolStrong.ccbi", {"ui/cardstrong960.plist"});
    // `m_pSymbolBg` is null until the layout has been read, so this has to follow `load`.
    ZUIHelper::adjustScale(m_pSymbolBg, 1);
    onSuccess(BattleAction::StrengthenSymbol, &ZStrongSymbolWindow::showStrongAnima);
    observe(ZCommonRequest::kCardsUpdated, &refillPicker);
}

void ZStrongSymbolWindow::init() {
    ZWindow::init();
    for (ProgressTimer* bar : m_pProgress) {
        bar->setBar({0.5F, 0}, {0, 1});
    }
    m_pStrongNode->setVisible(false);
    m_pTitle->setString(text(symbolOf(m_symbolId).title));
    showPicture(*m_pSymbolBg, symbolOf(m_symbolId).backdrop, false);
    const float scale = director().getContentScale();
    // The rectangle is in points, hence the division: at a content scale of 2 it measures 480 by
    // 320. It is set after the picture, and cuts off any padding beyond the nominal size.
    m_pSymbolBg->setTextureRect({{}, {kBackdropPixels.width / scale, kBackdropPixels.height / scale}});
    resetUI();
}

// Reads both technologies afresh from the bag and notes their levels as shown. Calling it between
// a reply and the start of the show would lose the old level that the show begins with.
void ZStrongSymbolWindow::resetUI() {
    for (int index = 0; index < kTechnologies; ++index) {
        const ZUserSymbol technology(m_symbolId + index);
        const ZSymbol& row = technology.record();
        m_pName[index]->setString(row.name + " " + levelText(row.level));
        m_pDescription[index]->setString(row.description);
        m_pProgress[index]->setPercentage(technology.getExpPercentage());
        // A row that needs no experience is the last level, where a text replaces the "have/need"
        // pair.
        m_pExp[index]->setString(row.levelUpExp == 0 ? text("ZSTR_HAS_FULL") : technology.getExpStr());
        m_shownLevels[index] = technology.getLevel();
    }
}

void ZStrongSymbolWindow::onOfferCardsClick(int index) {
    // During the show the buttons are out of sight, but not out of reach.
    if (m_pStrongNode->isVisible() || index < 0 || index >= kTechnologies) {
        return;
    }
    playButtonSound();
    // Stays unchanged until the next accepted tap, since the request and every step of the show
    // read it.
    m_index = index;
    const auto picker = build<ZFourSelectSecond>(m_symbolId + index);
    picker->setDelegate(this);
    // Lists what is already at hand; `refillPicker` lists again once the update requested below
    // has arrived, if the picker is still open.
    picker->listMaterials();
    picker->presentRootLayer(Fade::Yes);
    ZCommonErrorProcess::getInstance()->updateCard(picker);
}

void ZStrongSymbolWindow::onSelectUIds(const Uids& uids) {
    if (!uids.empty()) {
        // The technology id is the symbol's id plus the row: the second row of symbol 121 sends
        // 122. An empty choice sends nothing.
        post(BattleAction::StrengthenSymbol, {{"TechID", m_symbolId + m_index}, {"Preview", 0}, {"CardCID", uids}});
    }
}

void ZStrongSymbolWindow::showStrongAnima() {
    m_pSymbolBg->setZOrder(kCoverZ);
    m_pAnimaNode->setZOrder(kEffectZ);
    m_pStrongNode->setZOrder(kGaugeZ);
    // Visibility also marks the show as running: `onOfferCardsClick` ignores taps until
    // `endExpProgress` hides this node again.
    m_pStrongNode->setVisible(true);
    // The bag may already hold the new level, so the starting point is taken from what `resetUI`
    // last showed, as is the percentage of the row's own bar below.
    const int oldLevel = m_shownLevels[m_index];
    m_pStrongLevel->setString(captionOf(m_symbolId + m_index, oldLevel, oldLevel));
    m_pStrongLine->setPercentage(m_pProgress[m_index]->getPercentage());
    ZUIHelper::playUIEffect(symbolOf(m_symbolId).effect, m_pAnimaNode);
    runAction(act::after(kSecondsBeforeBar, [this] { beginExpProgress(); }));
}

void ZStrongSymbolWindow::beginExpProgress() {
    // Built only now from the bag, this holds the level and experience after the offering, while
    // `m_shownLevels` still has the level before it.
    const ZUserSymbol raised(m_symbolId + m_index);
    const int oldLevel = m_shownLevels[m_index];
    m_pStrongLevel->setString(captionOf(raised.getUserId(), raised.getLevel(), oldLevel));
    const auto fill = fillThroughLevels(oldLevel, raised.getLevel(), raised.getExpPercentage(),
                                        [this](int level) { setFirstLevel(level); });
    // The closing step is chained behind the fill, so the window is not reset while the bar is
    // still moving.
    m_pStrongLine->runAction(act::sequence(fill, act::call([this] { endExpProgress(); })));
}

void ZStrongSymbolWindow::setFirstLevel(int level) {
    m_pStrongLevel->setString(captionOf(m_symbolId + m_index, 0, level));
    celebrateLevel(*m_pStrongNode, *m_pStrongLine, level);
}

// Takes back what `showStrongAnima` set up: the backdrop returns behind the rest, the hidden gauge
// lets taps through again and the effect is removed. Only then does `resetUI` replace the old
// levels with the new ones.
void ZStrongSymbolWindow::endExpProgress() {
    m_pSymbolBg->setZOrder(kBackdropZ);
    m_pStrongNode->setVisible(false);
    m_pAnimaNode->removeAllChildren();
    resetUI();
    messageBox(text("ZSTR_LVUP_SUCCESS"));
}

} // namespace game
