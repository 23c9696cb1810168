/*
 * Tests the sliding settings menu that the gear button opens and closes. A switch tap has to reach
 * three places at once: the toggle, the audio or haptics behind it, and the saved settings. The
 * tests therefore read the store and the audio source directly instead of relying on the menu's
 * own view. The shown flag changes with the tap, while the panel needs the slide time to arrive,
 * so positions are checked after settling.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIToggle.h"
#include "game/shell/dialogs/UISettingMenu.h"
#include "game/shell/dialogs/UISettingMenuHandler.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;
using Game::SaveData::SettingData;

namespace {

class SettingMenuTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        handler = PlayScreenBuilder::CreateSettingMenu(Root());
        _frames.Step(1);
    }
    const UISettingMenu::Parts& P() { return handler->View()->Bound(); }
    // Reads back what was written, not the live data; with no record saved it yields the defaults.
    SettingData StoredSettings() {
        return SaveData::SaverStore::Current().LoadOrDefault<SettingData>("SettingData", SettingData{});
    }
    void Settle() { _frames.Step(8); }  // past the 0.25 s slide
    Vector2 PanelAt() { return P().Panel->AnchoredPosition(); }
    UIMyButton* SwitchOf(UIToggle* toggle) { return toggle->GetGameObject()->GetComponent<UIMyButton>(); }
    // Looks at the first audio source on the listener's object, and reports false when there is no
    // listener.
    bool Muted() {
        auto* listener = FindFirstObjectByType<AudioListener>();
        return listener && listener->GetGameObject()->GetComponents<AudioSource>().at(0)->Mute();
    }

    UISettingMenuHandler* handler = nullptr;
};

}  // namespace

TEST_F(SettingMenuTest, TheGearSlidesThePanelInWithTheStoredSwitchesAndOutAgain) {
    EXPECT_FALSE(handler->View()->IsShow());
    EXPECT_EQ(PanelAt(), P().HiddenPosition);

    // Changes the live settings without saving or applying them, so the mute seen below can come
    // only from opening the menu.
    SaveData::SettingDataSaver::Instance().Data().SoundEnabled = false;
    TapOn(P().SettingButton);
    EXPECT_TRUE(handler->View()->IsShow());
    Settle();
    EXPECT_EQ(PanelAt(), P().ShownPosition);
    EXPECT_TRUE(P().HapticToggle->IsOn());
    EXPECT_FALSE(P().SoundToggle->IsOn());
    EXPECT_TRUE(Muted()) << "opening re-applies the stored switches";

    TapOn(P().SettingButton);
    EXPECT_FALSE(handler->View()->IsShow());
    Settle();
    EXPECT_EQ(PanelAt(), P().HiddenPosition);
}

TEST_F(SettingMenuTest, SwitchesApplyAndAreSavedAtOnceAndExitReportsGivingUp) {
    int giveUps = 0;
    handler->OnGiveUp = [&] { ++giveUps; };
    TapOn(P().SettingButton);
    Settle();

    TapOn(SwitchOf(P().SoundToggle));
    EXPECT_FALSE(StoredSettings().SoundEnabled);
    EXPECT_TRUE(Muted());
    _frames.Step(4);
    TapOn(SwitchOf(P().HapticToggle));
    EXPECT_FALSE(StoredSettings().HapticEnabled);
    ASSERT_FALSE(haptics->Calls().empty());
    // The last recorded call counts, since earlier ones may have switched haptics on.
    EXPECT_FALSE(haptics->Calls().back().Active);
    _frames.Step(4);

    TapOn(P().ExitButton);
    EXPECT_EQ(giveUps, 1);
    EXPECT_TRUE(handler->View()->IsShow()) << "giving up is the listener's to act on";

    // With nobody listening the exit button does nothing.
    handler->OnGiveUp = nullptr;
    _frames.Step(4);
    TapOn(P().ExitButton);
    EXPECT_EQ(giveUps, 1);
}
