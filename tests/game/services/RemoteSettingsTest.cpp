/*
 * Drives the static remote settings with no service running, through default values, integer
 * parsing, A/B keys and the reset on reload. The single test works on one shared store, so a step
 * starts from what the step before it left there.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/EngineFixture.h"

using namespace Game;

namespace {

class RemoteSettingsTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(RemoteSettingsTest, RemoteValuesFallBackToTheCodeDefaults) {
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), 1);
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::review_lv), 3);
    EXPECT_EQ(RemoteSettings::GetRemoteValue(RemoteConfigKey::abkey), "none");
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::sltdiff));

    struct Case {
        const char* text;
        int value;
    };
    // A stored text that is no whole number, or is too large for an int, reads as 0 and not as the
    // default 1. Outer spaces and a leading sign are accepted, so " 12 " gives 12.
    for (const Case& c : {Case{"0", 0}, Case{" 12 ", 12}, Case{"-2", -2}, Case{"+7", 7}, Case{"1.5", 0}, Case{"abc", 0},
                          Case{"", 0}, Case{"99999999999", 0}}) {
        RemoteSettings::SetRemoteValue(RemoteConfigKey::appear_animation, c.text);
        EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), c.value) << c.text;
    }
    // Storing nullopt removes the value, so the default 1 returns.
    RemoteSettings::SetRemoteValue(RemoteConfigKey::appear_animation, std::nullopt);
    EXPECT_EQ(RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation), 1);

    RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "sltdiff");
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::sltdiff));
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::unlkdiff, AbKeys::sltdiff));
    // A none in the middle does not end the search: the third key still matches.
    EXPECT_TRUE(RemoteSettings::IsAbKey(AbKeys::unlkdiff, AbKeys::none, AbKeys::sltdiff));
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::unlkdiff));
    EXPECT_EQ(RemoteSettings::GetLevelPattern(), 1);
    RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, "SLTDIFF");  // exact comparison
    EXPECT_FALSE(RemoteSettings::IsAbKey(AbKeys::sltdiff));
    EXPECT_EQ(RemoteSettings::GetLevelPattern(), 0);

    // An application reload forgets what the service sent.
    engine::Application::RunOnLoadResets();
    EXPECT_EQ(RemoteSettings::GetRemoteValue(RemoteConfigKey::abkey), "none");
}
