#pragma once

// Digests through OpenSSL, as lowercase hex: cache keys for downloaded pictures, request
// signatures and content checks.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes);
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

std::string Md5Hex(std::span<const std::uint8_t> bytes);
std::string Md5Hex(std::string_view text);
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

// Lowercase hex of any bytes.
std::string ToHexString(std::span<const std::uint8_t> bytes);

}  // namespace engine
