#pragma once

// Gameplay randomness: the random skin pick, a random target level. One source is shared by the
// game and can be put in place by a test (seeded, or scripted) so a pick replays exactly.
//
// Ids, tokens and anything a stranger must not guess use SecureRandom* (engine/base/Random.h),
// never this.

#include <cstdint>
#include <memory>

namespace engine {

class UniformRandom {
public:
    virtual ~UniformRandom() = default;

    // 64 uniformly random bits; every other draw is made from these.
    virtual std::uint64_t NextBits() = 0;

    // A whole number in [minInclusive, maxExclusive), each equally likely (no modulo bias).
    // Throws ArgumentOutOfRangeException("maxExclusive") when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Index(n) is Range(0, n): a position in a list of n items.
    int Index(int count);
    // A float in [0, 1).
    float Value();

    // The game's source: seeded from the system the first time it is asked for, unless a test
    // has put another in its place. Back to a new system-seeded source on every application load.
    static UniformRandom& Shared();
    // Puts `source` in place of the shared source until the next load (nullptr: back to the
    // system-seeded one). The caller keeps `source` alive while it is in place.
    static void SetSharedForTests(UniformRandom* source);
};

// A source with a fixed sequence for each seed: the same seed gives the same draws on every
// machine and every build (the generator and the way draws are made from its bits are our own,
// not the standard library's unspecified distributions).
class SeededRandom final : public UniformRandom {
public:
    explicit SeededRandom(std::uint64_t seed);
    // Seeded from the operating system's random source.
    static std::unique_ptr<SeededRandom> FromSystem();

    std::uint64_t NextBits() override;

private:
    std::uint64_t _state[4];
};

}  // namespace engine
