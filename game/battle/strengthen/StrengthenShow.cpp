// The part of ZStrongCardWindow that plays once the server has strengthened the card or magic.
#include "game/battle/strengthen/ZStrongCardWindow.h"

#include "Classes/Zolta-Animation/ZtCharaInst.h"
#include "Classes/widgets/ZRichLabelTTF.h"
#include "game/battle/cards/Faces.h"
#include "game/foundation/dialogs/ZMessageBox.h"
#include "game/foundation/text/Numerals.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "game/foundation/widgets/ZRichSprite.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/core/Random.h"

namespace game {
namespace {

constexpr Point kMainCellPlace{22, 147};
constexpr float kMainCellScale = 0.5F;
constexpr float kFloatingY = 248;
constexpr float kFloatingScale = 0.39F;
constexpr int kAuraTag = -100;

// Materials beyond the eighth are left out of the show; eight fill the four starting heights on
// both sides.
constexpr int kMostThrown = 8;
constexpr int kThrownFromEachSide = 4;
constexpr float kThrowSeconds = 0.8F;
constexpr float kFurnaceY = 90;

/// Within the blocker.
enum ZOrder { kBackdropZ = 0, kFurnaceZ = 1, kMainCellZ = 50, kMaterialZ = 101, kGaugeZ = 200 };

} // namespace

// Starts a chain that runs on actions: the first material to land calls beginExpProgress(), each
// filled bar calls setFirstLevel(), and the last fill calls endExpProgress(), which moves the
// borrowed nodes back to the window.
void ZStrongCardWindow::showStrongAnima() {
    // Undone by the action that endExpProgress() gives to its closing message box.
    ZMessageBox::setFree(false);
    addChild(m_blocker);

    const Point centre = getContentSize().center();
    if (ZtCharaInst* furnace = ZUIHelper::playUIEffect("ui_strengthen", m_blocker)) {
        furnace->setPosition(centre);
        furnace->setZOrder(kFurnaceZ);
        furnace->setDelegate(this);
    }
    if (Node* backdrop = ZUIHelper::playUIAnima("ui_sth_bg", m_blocker)) {
        backdrop->setPosition(centre);
        backdrop->setZOrder(kBackdropZ);
    }

    ZUIHelper::addChild(m_blocker, m_pAnimaExpNode, kGaugeZ);
    ZUIHelper::addChild(m_pAnimaExpNode, m_pFirstExpNode);
    // The main cell still holds the old level and experience here, so the bar starts from the
    // state before strengthening.
    m_gauge.show(*m_main);
    m_gauge.dropPreview();
    // The show moves only the bar and the level, so this text would stand at its old value;
    // endExpProgress() brings it back.
    m_gauge.exp->setVisible(false);
    m_pDetailBtn->setVisible(false);
    floatMainCell(centre.x);

    // Takes the records and leaves the member empty, so they are not thrown again in a later show.
    // There must be at least one, because the flight of index 0 starts the bar.
    const std::vector<int> records = std::exchange(m_sentRecords, {});
    for (int index = 0; index < kMostThrown && index < std::ssize(records); ++index) {
        throwMaterial(index, records[index]);
    }
}

void ZStrongCardWindow::floatMainCell(float x) {
    ZUIHelper::addChild(m_blocker, m_mainCell, kMainCellZ);
    // Centred, so that the cell is placed and scaled about its middle; placeMainCell() restores
    // the corner anchor.
    m_mainCell->setAnchor({0.5F, 0.5F});
    m_mainCell->setPosition({x, kFloatingY});
    m_mainCell->setScale(kFloatingScale);
    if (Node* aura = ZUIHelper::playUIAnimWithTag("ui_sth_frame", m_mainCell, kAuraTag)) {
        // The aura is a child of the shrunken cell. Scaling it by 1 / 0.39, about 2.56, cancels
        // that and shows it at its own size.
        aura->setScale(1 / kFloatingScale);
    }
    // Each round rises and sinks by the same 2.5, so the cell does not drift. It runs until
    // endExpProgress() stops it.
    m_mainCell->runAction(act::forever(act::sequence(act::moveBy(0.25F, {0, 2.5F}), act::moveBy(0.25F, {0, -2.5F}))));
}

void ZStrongCardWindow::throwMaterial(int index, int recordId) {
    const auto icon = make<ZRichSprite>();
    // Without a picture the icon still flies, since its flight may be the one that starts the bar.
    if (const std::string picture = getMiddleIcon(recordId); !picture.empty()) {
        showPicture(*icon, picture, false);
    }
    ZUIHelper::adjustScale(icon, 1);
    // The first four start around the left edge and the others from x = 460 on, with a random
    // offset. Index 5 is on the right, at height 5 % 4 * 120 = 120.
    const int x = Random::below(50) + (index < kThrownFromEachSide ? -20 : 460);
    icon->setPosition({static_cast<float>(x), static_cast<float>(index % kThrownFromEachSide * 120)});
    m_blocker->addChild(icon, kMaterialZ);
    ZUIHelper::playUIAnima("ui_sth_move", icon);

    // The target scale is absolute, so it is taken from the icon's adjusted scale: each icon
    // shrinks to a fifth of its size.
    const auto flight = act::parallel(act::moveTo(kThrowSeconds, {getContentSize().center().x, kFurnaceY}),
                                      act::scaleTo(kThrowSeconds, 0.2F * icon->getScaleX()));
    // All flights take equally long, and only index 0 carries the call, so the bar is started once
    // however many materials there are.
    icon->runAction(act::sequence(act::easeIn(flight, 0.3F),
                                  index == 0 ? act::call([this] { beginExpProgress(); }) : nullptr, act::removeSelf()));
}

void ZStrongCardWindow::beginExpProgress() {
    // A preview above the highest level is cut to it: 22 with a limit of 20 fills the bar only up
    // to level 20.
    const int newLevel = std::min(m_preview->getLevel(), m_main->key().maxLevel);
    const auto fill = fillThroughLevels(m_main->getLevel(), newLevel, m_preview->getExpPercentage(),
                                        [this](int level) { setFirstLevel(level); });
    // Runs on the present bar itself, because the fill steps change the progress of the node they
    // run on.
    m_gauge.presentBar->runAction(act::sequence(fill, act::call([this] { endExpProgress(); })));
}

void ZStrongCardWindow::setFirstLevel(int level) {
    if (level <= m_main->getLevel()) {
        return;
    }
    m_gauge.level->setString(levelText(level));
    // Raises the level on the main cell while the show runs. The steps of the fill were fixed when
    // it was built, so this does not change how many are left.
    m_main->setLevel(level);
    m_main->resetUI();
    celebrateLevel(*m_blocker, *m_gauge.presentBar, level);
}

void ZStrongCardWindow::endExpProgress() {
    ZMessageBox::show(text("ZSTR_SUCCESS"), "", ZMessageBox::Buttons::Ok,
                      act::call([] { ZMessageBox::setFree(true); }));

    // The two gauge nodes and the main cell must leave the blocker before it is emptied, or they
    // would be removed with the effects.
    ZUIHelper::addChild(this, m_pAnimaExpNode);
    ZUIHelper::addChild(m_plbNode, m_pFirstExpNode);
    m_mainCell->removeChildByTag(kAuraTag);
    // Ends the floating, which would otherwise go on moving the cell after it is back in its
    // place.
    m_mainCell->stopAllActions();
    placeMainCell();
    m_blocker->removeAllChildren();
    m_blocker->removeFromParent();

    // The main cell is brought up to date first, as the preview and the gauge below take their
    // values from it.
    m_main->updateUserObject();
    m_main->resetUI();
    m_preview->setUserObject(m_main);
    m_materials.clear();
    showMaterials(true);
    m_gauge.show(*m_main);
    m_gauge.dropPreview();
    m_gauge.exp->setVisible(true);
    showNumber(*m_pCoin, ZUserBag::getInstance()->getCoin());
}

void ZStrongCardWindow::placeMainCell() {
    ZUIHelper::addChild(this, m_mainCell, 0);
    m_mainCell->setScale(kMainCellScale);
    m_mainCell->setAnchor({0, 0});
    m_mainCell->setPosition(kMainCellPlace);
    // Added after the cell at the same order, so that the button lies above it.
    ZUIHelper::addChild(this, m_pDetailBtn, 0);
    m_pDetailBtn->setVisible(true);
}

} // namespace game
