/*
 * Taps the switches of the settings window and checks that a tap takes effect at once on the
 * volume, the stored setting and the pictures of both buttons. The test then restarts the game and
 * logs in again to see that the muted music stays muted while the effects, switched back on, stay
 * audible.
 */
#include "Classes/app/GameServices.h"
#include "game/account/settings/ZSettingMain.h"
#include "game/foundation/config/ZGameConfig.h"
#include "platform/controls/Button.h"
#include "platform/render/Sprite.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

using namespace game;

namespace {

class SoundSwitches : public test::GameTest {
protected:
    /// The frame that a switch of a row shows.
    std::string frameOf(int row, std::string_view button) {
        const auto& node = find<engine::Button>(fmt::format("m_pTable[{}]/{}", row, button));
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node.getBackgroundSprite());
        // A background that is missing or is not a Sprite gives an empty name, so the comparison
        // fails with a readable difference instead of a null access.
        return sprite ? sprite->getFrameName() : std::string();
    }
};

TEST_F(SoundSwitches, MuteAtOnceAndStaySoForTheAccountAcrossARestart) {
    logIn();
    present<ZSettingMain>();
    play("until ZSettingMain");
    EXPECT_EQ(frameOf(0, "m_pBtnEnable"), "sz_button_a.png");
    EXPECT_EQ(frameOf(0, "m_pBtnDisable"), "sz_button_c.png");
    EXPECT_GT(zolta::GameServices::getBGMusicVolume(), 0);

    play("tap m_pTable[0]/m_pBtnDisable");
    EXPECT_EQ(zolta::GameServices::getBGMusicVolume(), 0);
    // The rows are independent: muting the music in row 0 must leave the effects of row 1 audible.
    EXPECT_GT(zolta::GameServices::getSoundEffectVolume(), 0);
    EXPECT_EQ(ZGameConfig::getIntValue(settings::kMusic), 0);
    EXPECT_EQ(frameOf(0, "m_pBtnEnable"), "sz_button_c.png");
    EXPECT_EQ(frameOf(0, "m_pBtnDisable"), "sz_button_b.png");
    play("tap m_pTable[1]/m_pBtnDisable");
    EXPECT_EQ(zolta::GameServices::getSoundEffectVolume(), 0);
    // The effects go back on before the restart, so the checks after it can tell a stored mute of
    // the music from a start that silences everything.
    play("tap m_pTable[1]/m_pBtnEnable");
    EXPECT_GT(zolta::GameServices::getSoundEffectVolume(), 0);
    EXPECT_EQ(frameOf(1, "m_pBtnEnable"), "sz_button_a.png");

    manager().restart();
    play("until ZLoginMainWindow");
    manager().login();
    play("until sent commands/1000\nwait 1");
    EXPECT_EQ(zolta::GameServices::getBGMusicVolume(), 0);
    EXPECT_GT(zolta::GameServices::getSoundEffectVolume(), 0);
    present<ZSettingMain>();
    play("until ZSettingMain");
    EXPECT_EQ(frameOf(0, "m_pBtnDisable"), "sz_button_b.png");
}

} // namespace
