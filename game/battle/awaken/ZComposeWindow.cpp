/*
 * Turns beads and coins into other beads by a request to the server. The chosen tab sets m_bead,
 * which selects the block to show and, with the index of a pressed button, the recipe. Drawing and
 * pressing both look recipes up through findRecipe(), so an index means the same in both. Nothing
 * is deducted here: after a successful reply resetUI() reads the bag again.
 */
#include "game/battle/awaken/ZComposeWindow.h"

#include "game/battle/BattleActions.h"
#include "game/battle/awaken/Beads.h"
#include "game/foundation/config/ShopTables.h"
#include "game/foundation/config/ZGameConfig.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/dialogs/ZMessageTip.h"
#include "game/foundation/model/ZUserBag.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/Pictures.h"
#include "platform/text/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

const Registered<ZComposeWindow> kRegistered;

// Tab 0 makes type 45, and tabs 1 to 4 make 41 to 44.
constexpr std::array kBeadOfTab{beads::kHeaven, beads::kFirst, beads::kFirst + 1, beads::kFirst + 2, beads::kFirst + 3};
constexpr Color kShortColor{255, 0, 0};

int owned(int bead) {
    return ZUserBag::getInstance()->getFragNumByType(bead);
}

int coins() {
    return ZUserBag::getInstance()->getCoin();
}

/// Null when the table has fewer recipes.
const ZCompse* findRecipe(int bead, int index) {
    const auto recipes = ZCompse::compsesBytId(bead);
    return index >= 0 && index < std::ssize(recipes) ? recipes[index] : nullptr;
}

void showCount(Label& label, int count, bool isShort) {
    label.setString(fmt::format("x{}", count));
    // White is set again because the same labels serve other tabs, where the count may have been
    // short.
    label.setColor(isShort ? kShortColor : colors::kWhite);
}

/// Shows how many the player owns, in red when that is fewer than needed.
void showStock(ZRichSprite& icon, Label& label, ItemCount needed) {
    // A place without an item has no id above 0 and is hidden whole. With {41, 2} needed and 1
    // owned, the label reads x1 in red.
    icon.setVisible(needed.id > 0);
    label.setVisible(needed.id > 0);
    if (needed.id > 0) {
        showPropIcon(&icon, needed.id);
        showCount(label, owned(needed.id), owned(needed.id) < needed.count);
    }
}

} // namespace

ZComposeWindow::ZComposeWindow() {
    bind("m_pCoin", m_pCoin);
    bind("m_pFragNode", m_pFragNode);
    bindByTag("m_pFrag", m_pFrag);
    bindByTag("m_pFragNum", m_pFragNum);
    bind("m_pKFragNode", m_pKFragNode);
    bindByTag("m_pKFrag", m_pKFrag);
    bindByTag("m_pKFragNum", m_pKFragNum);
    bindByTag("m_pKCost", m_pKCost);
    // Both blocks share one handler, as m_bead already tells which of them is showing.
    for (const auto* selector : {"onComposeFragClick", "onComposeKFragClick"}) {
        on(selector, [this](int recipeIndex) { onComposeFragClick(recipeIndex); });
    }
    load("ComposeWnd.ccbi", {"ui2/cardawake960.plist"});
    onSuccess(BattleAction::ComposeBead, [this] {
        resetUI();
        // In the window rather than over every window: a box that the next tap opens covers it.
        ZMessageTip::show(text("ZCPS_SUCCESS"), this)->setPosition(getContentSize().center());
    });
}

bool ZComposeWindow::onTabButtonChanged(Button* /*tab*/, int index) {
    // m_bead is 0 until a tab sets it; an index without a bead keeps the last one.
    if (index >= 0 && index < std::ssize(kBeadOfTab)) {
        m_bead = kBeadOfTab[index];
    }
    resetUI();
    return true;
}

void ZComposeWindow::resetUI() {
    showNumber(*m_pCoin, coins());
    m_pFragNode->setVisible(m_bead != beads::kHeaven);
    m_pKFragNode->setVisible(m_bead == beads::kHeaven);
    if (m_bead == beads::kHeaven) {
        showHeavenRecipes();
    } else {
        showElementRecipes();
    }
}

void ZComposeWindow::showHeavenRecipes() {
    // A needed count of 0 is never short, so the bead to be made shows its stock in white.
    showStock(*m_pKFrag[0], *m_pKFragNum[0], {m_bead, 0});
    const ZCompse* first = findRecipe(m_bead, 0);
    for (int i = 1; i < std::ssize(m_pKFrag); ++i) {
        // The materials shown are those of recipe 0 alone, while each recipe shows its own cost
        // below.
        showStock(*m_pKFrag[i], *m_pKFragNum[i], first ? first->materials[i - 1] : ItemCount{});
    }
    for (int i = 0; i < std::ssize(m_pKCost); ++i) {
        if (const ZCompse* recipe = findRecipe(m_bead, i)) {
            showCount(*m_pKCost[i], recipe->coinCost, coins() < recipe->coinCost);
        }
    }
}

void ZComposeWindow::showElementRecipes() {
    showStock(*m_pFrag[0], *m_pFragNum[0], {m_bead, 0});
    for (int i = 1; i < std::ssize(m_pFrag); ++i) {
        // Unlike in the other block, each icon after the first is a recipe of its own: icon 2
        // shows the first material of recipe 1.
        const ZCompse* recipe = findRecipe(m_bead, i - 1);
        showStock(*m_pFrag[i], *m_pFragNum[i], recipe ? recipe->materials[0] : ItemCount{});
    }
}

void ZComposeWindow::onComposeFragClick(int recipeIndex) {
    playButtonSound();
    const ZCompse* recipe = findRecipe(m_bead, recipeIndex);
    if (!recipe) {
        return;
    }
    // Materials are tested before coins, and the first one that is short ends the search, so a
    // single message appears.
    for (const ItemCount& material : recipe->materials) {
        if (material.id > 0 && owned(material.id) < material.count) {
            ZMessageBox::show(text("ZCPS_MAT_LESS", ZGameConfig::getItemName(material.id)), text("ZCOM_CPS"));
            return;
        }
    }
    if (coins() < recipe->coinCost) {
        messageBox(text("ZCPS_COIN_LESS"));
        return;
    }
    post(BattleAction::ComposeBead, {{"SeqID", recipe->seqId}});
}

} // namespace game
