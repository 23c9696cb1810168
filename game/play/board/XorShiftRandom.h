#pragma once

#include <cstdint>

namespace Game {

// The board's seeded generator: 32-bit xorshift (13, 17, 5). A saved seed must reproduce the same
// board on every platform, so nothing here may depend on the standard library's generators.
class XorShiftRandom {
public:
    XorShiftRandom() = default;
    explicit XorShiftRandom(std::uint32_t seed) { SetSeed(seed); }

    // Seeding takes one step, so seed 1 does not hand out its own value first.
    void SetSeed(std::uint32_t seed) {
        _state = seed;
        Step();
    }

    // In [0, max) for max >= 1: the high word of state x max, drawn before the step.
    int NextInt(int max) {
        std::uint32_t t = _state;
        Step();
        return static_cast<int>((static_cast<std::uint64_t>(t) * static_cast<std::uint32_t>(max)) >> 32);
    }

    std::uint32_t State() const { return _state; }

private:
    void Step() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
    }

    std::uint32_t _state = 0;
};

}  // namespace Game
