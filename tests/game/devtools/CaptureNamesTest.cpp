/*
 * Pins the exact screenshot paths, the effect capture times and the camera sizes that the capture
 * tools work out from plain arguments. Nothing is built or drawn, so the three tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "game/devtools/capture/CaptureNames.h"

namespace {

using namespace Game;
using namespace Game::DevTools;

TEST(CaptureNamesTest, FileNamesFollowEachRecorder) {
    EXPECT_EQ(CaptureNames::Creative(CreativePuzzleType::Level, 12, Difficulty::Hard), "Screenshot/Level_12_Hard.png");
    EXPECT_EQ(CaptureNames::Creative(CreativePuzzleType::BabyAnimal, 3, Difficulty::Normal),
              "Screenshot/BabyAnimal_3_Normal.png");
    // Unlike the other names that carry a difficulty, this one writes it as a number, so Hard ends
    // up as 1.
    EXPECT_EQ(CaptureNames::Level(3, Difficulty::Hard), "Screenshot/level_3_1.png");
    EXPECT_EQ(CaptureNames::Daily(7), "Screenshot/daily_7.png");
    EXPECT_EQ(CaptureNames::Pack(PuzzlePackKey::BabyAnimals, 2, Difficulty::Expert),
              "Screenshot/pack_BabyAnimals_2_Expert.png");
    EXPECT_EQ(CaptureNames::Anniversary(4), "Screenshot/anniversary_4.png");
    EXPECT_EQ(CaptureNames::Event(EventKey::SummerSunset, 1, Difficulty::Normal),
              "Screenshot/event_SummerSunset_1_Normal.png");
    EXPECT_EQ(CaptureNames::Skin(SkinKey::Trail03), "Screenshot/Trail03.png");
}

TEST(CaptureNamesTest, EverySuccessEffectHasACaptureTimeAndNothingElseDoes) {
    EXPECT_EQ(CaptureNames::SuccessEffectCaptureTime(SkinKey::SuccessEffect00), 0.35);
    EXPECT_EQ(CaptureNames::SuccessEffectCaptureTime(SkinKey::SuccessEffect05), 0.14);
    EXPECT_EQ(CaptureNames::SuccessEffectCaptureTime(SkinKey::SuccessEffect11), 0.21);
    // A trail skin must give a result that converts to false, not some default time.
    EXPECT_FALSE(CaptureNames::SuccessEffectCaptureTime(SkinKey::Trail00));
}

TEST(CaptureNamesTest, CameraFitsOnATallScreen) {
    struct Case {
        CreativeCameraType type;
        float boardWidth, boardHeight;
        std::optional<float> halfHeight;
    };
    // 540 x 960: H / W = 16 / 9.
    const Case cases[] = {
        {CreativeCameraType::Expand, 9, 9, 8.0f},    // width decides: space above and below
        {CreativeCameraType::Full, 9, 9, 4.5f},      // height decides: the sides are cut off
        {CreativeCameraType::Expand, 9, 20, 10.0f},  // a tall board: its height decides
        {CreativeCameraType::ExpandWithFrame, 7, 7, 8.0f},
        {CreativeCameraType::Manual, 9, 9, std::nullopt},
    };
    // For a 9 x 9 board the width needs 16 / 9 * 9 / 2 = 8 and the height 9 / 2 = 4.5: Expand
    // takes the larger, Full the smaller. ExpandWithFrame gives a 7 x 7 board the same 8 as a
    // plain board 9 wide.
    for (const auto& c : cases)
        EXPECT_EQ(CreativeCameraFit::For(c.type, 540, 960, c.boardWidth, c.boardHeight), c.halfHeight)
            << engine::EnumName(c.type) << " " << c.boardWidth << "x" << c.boardHeight;
}

}  // namespace
