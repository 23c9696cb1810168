#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Number texts. Group separators follow the device's language.
class NumberUtils {
public:
    // "12,345": group separators, no decimals.
    static std::string ToGemString(int gem);
    static std::string ToScoreString(std::int64_t score);
    // The crown sprite tag, then the grouped number.
    static std::string ToHighScoreString(std::int64_t score);

    // Legacy block texts: the greatest power of two not above `number`, plainly up to 8192, then
    // as 16K, 2M, 1G. Defined for 1 up to 2^31 - 1; anything else throws
    // ArgumentOutOfRangeException("number").
    static std::string To2048String(std::int64_t number);
    // 2^floor(log2 number) and the power after it; for 1 up to 2^62 - 1, else
    // ArgumentOutOfRangeException("number").
    static std::int64_t CalcCurrent(std::int64_t number);
    static std::int64_t CalcNext(std::int64_t number);
    static float CalcProgress(std::int64_t number);
};

}  // namespace Game
