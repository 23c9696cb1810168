/*
 * Checks how the screen is turned in quarter steps and how its orientation is fixed at start. Both
 * tests work on the engine's shared Screen state: they set it, call the utility, then read the
 * return value, Screen or the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DeviceUtilitiesTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(DeviceUtilitiesTest, RotateScreenTurnsAQuarterAndFixesTheOrientation) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    std::vector<ScreenOrientation> seen;
    // Each call turns on from where the last one left the screen, so the fourth ends back at
    // Portrait.
    for (int i = 0; i < 4; ++i) seen.push_back(DeviceUtilities::RotateScreen());
    EXPECT_EQ(seen,
              (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft, ScreenOrientation::PortraitUpsideDown,
                                              ScreenOrientation::LandscapeRight, ScreenOrientation::Portrait}));
    // Unknown has no next quarter to turn to, so the result falls back to Portrait.
    Screen::SetOrientation(ScreenOrientation::Unknown);
    EXPECT_EQ(DeviceUtilities::RotateScreen(), ScreenOrientation::Portrait);
    EXPECT_TRUE(DeviceUtilities::IsPortrait(ScreenOrientation::PortraitUpsideDown));
    EXPECT_FALSE(DeviceUtilities::IsPortrait(ScreenOrientation::LandscapeRight));
}

TEST_F(DeviceUtilitiesTest, FixScreenOrientationKeepsATabletsAndForcesPortraitOnPhones) {
    Screen::SetSize(1280, 720);  // a phone held in landscape
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(_log->Lines(LogLevel::Warning).empty());

    // From here on the device counts as a tablet, whose landscape orientation is left alone.
    Screen::SetIsTablet(true);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);

    // Even a tablet is put in Portrait when its orientation is Unknown, and this case logs a
    // warning, unlike the phone case above.
    Screen::SetOrientation(ScreenOrientation::Unknown);
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "ScreenOrientation returns not excepted value=Unknown"));
}
