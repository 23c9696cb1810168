#pragma once
// The developer play scene's camera fits and the capture tools' file names and timings: the
// arithmetic of the recording scenes, kept apart so it can be checked on its own.
#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::DevTools {

// The puzzle lists the developer play scene can build.
ENGINE_ENUM_VALUES(CreativePuzzleType, int, (Level, 0), (DailyChallenge, 1), (Masterpiece, 2), (BabyAnimal, 3),
                   (Heritage, 4), (Custom, 5))
ENGINE_ENUM_VALUES(CreativeCameraType, int, (Manual, 0), (Expand, 1), (Full, 2), (ExpandWithFrame, 3))

// Orthographic half-heights for a board of (boardWidth, boardHeight) world units on a screen of
// (screenWidth, screenHeight) pixels.
struct CreativeCameraFit {
    // The whole board visible.
    static float Expand(int screenWidth, int screenHeight, float boardWidth, float boardHeight);
    // The board fills the screen, cut off on one axis.
    static float Full(int screenWidth, int screenHeight, float boardWidth, float boardHeight);
    // The whole board with one unit of margin on every side.
    static float ExpandWithFrame(int screenWidth, int screenHeight, float boardWidth, float boardHeight);
    // The fit of `type`; none for Manual, which leaves the camera as it is.
    static std::optional<float> For(CreativeCameraType type, int screenWidth, int screenHeight, float boardWidth,
                                    float boardHeight);
};

struct CaptureNames {
    // "Screenshot/Level_12_Hard.png".
    static std::string Creative(CreativePuzzleType type, int level, Difficulty difficulty);
    // "Screenshot/level_3_1.png": the difficulty as its number.
    static std::string Level(int level, Difficulty difficulty);
    static std::string Daily(int level);
    // "Screenshot/pack_BabyAnimals_2_Expert.png".
    static std::string Pack(PuzzlePackKey pack, int level, Difficulty difficulty);
    static std::string Anniversary(int level);
    static std::string Event(EventKey event, int level, Difficulty difficulty);
    // "Screenshot/Trail03.png" for trails and success effects.
    static std::string Skin(SkinKey key);

    // Seconds after a success effect starts at which it is captured; none for a key without one.
    static std::optional<double> SuccessEffectCaptureTime(SkinKey key);
};

}  // namespace Game::DevTools
