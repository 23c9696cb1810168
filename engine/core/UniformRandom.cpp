#include "engine/core/UniformRandom.h"

#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

std::unique_ptr<SeededRandom>& SystemSource() {
    static std::unique_ptr<SeededRandom> source;
    return source;
}

UniformRandom*& Override() {
    static UniformRandom* source = nullptr;
    return source;
}

ENGINE_ON_APPLICATION_LOAD("engine::UniformRandom", [] {
    SystemSource().reset();
    Override() = nullptr;
});

// SplitMix64: spreads one 64-bit seed over the generator's state, so nearby seeds start far apart.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

int UniformRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) throw ArgumentOutOfRangeException("maxExclusive");
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Draws at or above the largest multiple of the span are drawn again, so every value is
    // equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit) bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

int UniformRandom::Index(int count) { return Range(0, count); }

float UniformRandom::Value() {
    // The top 24 bits: every float in [0, 1) this yields is exact and 1 is never reached.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

UniformRandom& UniformRandom::Shared() {
    if (Override()) return *Override();
    auto& source = SystemSource();
    if (!source) source = SeededRandom::FromSystem();
    return *source;
}

void UniformRandom::SetSharedForTests(UniformRandom* source) { Override() = source; }

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : _state) word = SplitMix64(seed);
}

std::unique_ptr<SeededRandom> SeededRandom::FromSystem() {
    std::uint64_t seed = 0;
    for (auto byte : SecureRandomBytes(sizeof seed)) seed = (seed << 8) | byte;
    return std::make_unique<SeededRandom>(seed);
}

// xoshiro256**: fast, small, and its output is fixed by its definition.
std::uint64_t SeededRandom::NextBits() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

}  // namespace engine
