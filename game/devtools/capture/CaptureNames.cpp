/*
 * Computes camera sizes, screenshot paths and capture times from plain values, with no state
 * beyond a constant table. Each fit weighs the half-height that matches the board's width against
 * the one that matches its height. The path functions share Png for folder and extension, and
 * where they use an enum's name, renaming the value also renames its files.
 */
#include "game/devtools/capture/CaptureNames.h"

#include <algorithm>
#include <map>

namespace Game::DevTools {

// The larger half-height wins. On a 1080 by 1920 screen a 9 by 12 board needs 8 for its width and
// 6 for its height, so the result is 8. The casts matter, since whole-number division would make
// the aspect 1 instead of 1.78. The screen width must not be zero.
float CreativeCameraFit::Expand(int screenWidth, int screenHeight, float boardWidth, float boardHeight) {
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return std::max(aspect * boardWidth / 2, boardHeight / 2);
}

// The same 9 by 12 board gives 6 here: its height fills the screen, and about 6.75 of its 9 units
// of width stay in view.
float CreativeCameraFit::Full(int screenWidth, int screenHeight, float boardWidth, float boardHeight) {
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return std::min(aspect * boardWidth / 2, boardHeight / 2);
}

// Two units are added to each dimension, one for each side. The 9 by 12 board is fitted as 11 by
// 14, which gives about 9.8.
float CreativeCameraFit::ExpandWithFrame(int screenWidth, int screenHeight, float boardWidth, float boardHeight) {
    return Expand(screenWidth, screenHeight, boardWidth + 2, boardHeight + 2);
}

std::optional<float> CreativeCameraFit::For(CreativeCameraType type, int screenWidth, int screenHeight,
                                            float boardWidth, float boardHeight) {
    switch (type) {
        case CreativeCameraType::Expand: return Expand(screenWidth, screenHeight, boardWidth, boardHeight);
        case CreativeCameraType::Full: return Full(screenWidth, screenHeight, boardWidth, boardHeight);
        case CreativeCameraType::ExpandWithFrame:
            return ExpandWithFrame(screenWidth, screenHeight, boardWidth, boardHeight);
        case CreativeCameraType::Manual: break;
    }
    // Reached by Manual and by a number outside the enum, so the caller has to handle an empty
    // result.
    return std::nullopt;
}

namespace {

std::string Png(const std::string& name) { return "Screenshot/" + name + ".png"; }

}  // namespace

std::string CaptureNames::Creative(CreativePuzzleType type, int level, Difficulty difficulty) {
    return Png(engine::EnumName(type) + "_" + std::to_string(level) + "_" + engine::EnumName(difficulty));
}

std::string CaptureNames::Level(int level, Difficulty difficulty) {
    return Png("level_" + std::to_string(level) + "_" + std::to_string(static_cast<int>(difficulty)));
}

std::string CaptureNames::Daily(int level) { return Png("daily_" + std::to_string(level)); }

std::string CaptureNames::Pack(PuzzlePackKey pack, int level, Difficulty difficulty) {
    return Png("pack_" + engine::EnumName(pack) + "_" + std::to_string(level) + "_" + engine::EnumName(difficulty));
}

std::string CaptureNames::Anniversary(int level) { return Png("anniversary_" + std::to_string(level)); }

std::string CaptureNames::Event(EventKey event, int level, Difficulty difficulty) {
    return Png("event_" + engine::EnumName(event) + "_" + std::to_string(level) + "_" + engine::EnumName(difficulty));
}

std::string CaptureNames::Skin(SkinKey key) { return Png(engine::EnumName(key)); }

// Only the keys in the table have a time; a trail's key, for instance, gives none. A new success
// effect needs its own row here before it can be captured.
std::optional<double> CaptureNames::SuccessEffectCaptureTime(SkinKey key) {
    static const std::map<SkinKey, double> times = {
        {SkinKey::SuccessEffect00, 0.35}, {SkinKey::SuccessEffect01, 0.35}, {SkinKey::SuccessEffect02, 0.35},
        {SkinKey::SuccessEffect03, 0.29}, {SkinKey::SuccessEffect04, 0.27}, {SkinKey::SuccessEffect05, 0.14},
        {SkinKey::SuccessEffect06, 0.14}, {SkinKey::SuccessEffect07, 0.2},  {SkinKey::SuccessEffect08, 0.25},
        {SkinKey::SuccessEffect09, 0.22}, {SkinKey::SuccessEffect10, 0.13}, {SkinKey::SuccessEffect11, 0.21},
    };
    auto found = times.find(key);
    if (found == times.end()) return std::nullopt;
    return found->second;
}

}  // namespace Game::DevTools
