#pragma once

// Cryptographically secure random bytes (the kernel's generator), for ids and tokens. Gameplay
// randomness that must replay from a seed does not belong here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Throws engine::Exception when the generator cannot deliver.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);
void SecureRandomFill(std::uint8_t* data, std::size_t count);
std::uint32_t SecureRandomUInt32();

}  // namespace engine
