// The animation between the server's consent and the success notice: the offerings turn to light and enter the card.
#include "game/battle/awaken/ZCardAwakeWindow.h"
#include "game/foundation/manager/Sounds.h"
#include "game/foundation/text/ZLocalString.h"
#include "game/foundation/ui/ZUIHelper.h"
#include "platform/actions/Actions.h"
#include "platform/controls/Button.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"

namespace game {
namespace {

constexpr float kShrinkSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kFlashSeconds = 0.1F;
constexpr float kFadeInSeconds = 0.3F;
constexpr float kFadeOutSeconds = 0.6F;
// Outlasts the last beam's 0.3 s fade in and 0.6 s fade out, 0.9 s together, so the notice comes
// after both.
constexpr float kAfterglowSeconds = 1;
constexpr float kShrunkScale = 0.1F;
constexpr float kBeamSpeed = 200;

/// The distances to the card, by slot.
constexpr std::array<float, 2> kLeftFlights{200, 150};
// Negative, as these beams fly towards smaller x. At 200 per second the flights take 0.75 s and 1
// s; one longer than 200 would still be moving when lightCard() runs after kFlightSeconds.
constexpr std::array<float, 2> kRightFlights{-150, -200};

void launch(ProgressTimer& beam, float distance) {
    beam.setVisible(true);
    beam.runAction(act::moveBy(std::abs(distance) / kBeamSpeed, {distance, 0}));
}

void putAway(ProgressTimer& beam) {
    beam.stopAllActions();
    beam.setVisible(false);
    beam.setPercentage(100);
}

// The beam goes back to its rim's x because moveBy() has shifted it for good. putAway() comes
// first, so that a move still running can't shift it again.
void resetOffering(Sprite& rim, ProgressTimer& beam) {
    rim.setScale(1);
    rim.setVisible(true);
    putAway(beam);
    beam.setPosition({rim.getPosition().x, beam.getPosition().y});
}

} // namespace

// Runs when the server has agreed. The delays add up: beams at 1 s, the card's light at 2 s, the
// centre beams' fades at 2.1 s and 2.4 s, the notice at 3.4 s. The flag stays set until
// showAwakeResult(), so a second call in between does nothing and onAwakeClick() posts nothing.
void ZCardAwakeWindow::onStartAwakeAnima() {
    if (std::exchange(m_isAwakening, true)) {
        return;
    }
    playSoundById(sounds::kAwakening);
    shrinkOfferings();
    runAction(act::sequence(
        act::after(kShrinkSeconds, [this] { launchBeams(); }), act::after(kFlightSeconds, [this] { lightCard(); }),
        act::after(kFlashSeconds, [this] { m_pProgressCenter[0]->runAction(act::fadeIn(kFadeInSeconds)); }),
        act::after(kFadeInSeconds,
                   [this] {
                       m_pProgressCenter[1]->runAction(
                           act::sequence(act::fadeIn(kFadeInSeconds), act::fadeOut(kFadeOutSeconds)));
                   }),
        act::after(kAfterglowSeconds, [this] { showAwakeResult(); })));
}

void ZCardAwakeWindow::shrinkOfferings() {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_pLightBoundLeft[slot]->runAction(act::scaleTo(kShrinkSeconds, kShrunkScale));
        m_pLightBoundRight[slot]->runAction(act::scaleTo(kShrinkSeconds, kShrunkScale));
    }
}

void ZCardAwakeWindow::launchBeams() {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_pLightBoundLeft[slot]->setVisible(false);
        m_pLightBoundRight[slot]->setVisible(false);
        launch(*m_pProgressLeft[slot], kLeftFlights[slot]);
        // The left slots stand for coins and beads and launch either way; a right slot without a
        // material has nothing to send.
        if (m_materials[slot] != 0) {
            launch(*m_pProgressRight[slot], kRightFlights[slot]);
        }
    }
}

void ZCardAwakeWindow::lightCard() {
    ZUIHelper::playUIEffect("ui_opengodnew", m_pBtnSelectMain);
    for (ProgressTimer* beam : m_pProgressCenter) {
        beam->setVisible(true);
        // Visible but transparent, ready for the fades that onStartAwakeAnima() starts 0.1 s and
        // 0.4 s later.
        beam->setOpacity(0);
    }
}

void ZCardAwakeWindow::showAwakeResult() {
    m_isAwakening = false;
    ZMessageBox::show(text("ZAW_SUCCESS"), {}, ZMessageBox::Buttons::Ok, this);
}

// Must run before resetUI(), as in init() and onOK(): it makes both right rims visible, and
// showMaterial() then hides those without a material.
void ZCardAwakeWindow::resetStage() {
    for (int slot = 0; slot < kSlots; ++slot) {
        resetOffering(*m_pLightBoundLeft[slot], *m_pProgressLeft[slot]);
        resetOffering(*m_pLightBoundRight[slot], *m_pProgressRight[slot]);
    }
    for (ProgressTimer* beam : m_pProgressCenter) {
        putAway(*beam);
    }
}

} // namespace game
