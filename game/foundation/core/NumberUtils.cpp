/*
 * Formats gems and scores with digit grouping, and reduces block numbers to powers of two for
 * labels and progress. The block methods check their range first, because the bit arithmetic needs
 * a positive number.
 */
#include "game/foundation/core/NumberUtils.h"

#include <array>
#include <bit>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/foundation/localization/SystemLanguage.h"

namespace Game {

namespace {

// Largest unit first, as the first one that fits is used; in reverse order 1048576 would print as
// "1024K" and not "1M".
const std::array<std::pair<std::int64_t, const char*>, 3> _numberMap = {{
    {1073741824, "G"},
    {1048576, "M"},
    {1024, "K"},
}};

// The separator follows the device's culture, so the same value can look different on two devices.
std::string Grouped(std::int64_t value) {
    return engine::ToStringFormat(value, "#,0", engine::GroupSeparatorForLanguage(DeviceLocale::CultureName()));
}

// 2^floor(log2 number), for number >= 1.
std::int64_t FloorPowerOfTwo(std::int64_t number) {
    return static_cast<std::int64_t>(std::bit_floor(static_cast<std::uint64_t>(number)));
}

void CheckRange(std::int64_t number, std::int64_t max) {
    if (number < 1 || number > max)
        throw engine::ArgumentOutOfRangeException(
            "number", engine::Format("Needs a number from 1 to {0}; got {1}.", max, number));
}

}  // namespace

std::string NumberUtils::ToGemString(int gem) { return Grouped(gem); }

std::string NumberUtils::ToScoreString(std::int64_t score) { return Grouped(score); }

std::string NumberUtils::ToHighScoreString(std::int64_t score) { return "<sprite name=\"CrownO\">" + Grouped(score); }

std::string NumberUtils::To2048String(std::int64_t number) {
    CheckRange(number, INT32_MAX);
    std::int64_t p = FloorPowerOfTwo(number);
    // Values up to 8192 are printed in full; the next power, 16384, becomes "16K".
    if (p <= 8192) return std::to_string(p);
    for (const auto& [unit, suffix] : _numberMap)
        if (unit <= p) return engine::Format("{0}{1}", p / unit, suffix);
    return std::to_string(p);
}

std::int64_t NumberUtils::CalcCurrent(std::int64_t number) {
    // The limit keeps the doubled value in CalcNext and CalcProgress at 2^62 or below, which fits
    // in 64 bits.
    CheckRange(number, (std::int64_t{1} << 62) - 1);
    return FloorPowerOfTwo(number);
}

std::int64_t NumberUtils::CalcNext(std::int64_t number) { return CalcCurrent(number) * 2; }

float NumberUtils::CalcProgress(std::int64_t number) {
    std::int64_t current = CalcCurrent(number);
    std::int64_t next = current * 2;
    // The divisor equals current, which is at least 1, so it is never zero. For 1536 this is (1536
    // - 1024) / 1024 = 0.5.
    return static_cast<float>(static_cast<double>(number - current) / static_cast<double>(next - current));
}

}  // namespace Game
