#pragma once

// 128-bit identifiers in the usual text forms: "D" 8-4-4-4-12 lowercase hex (the default), "N"
// without hyphens, "B" in braces, "P" in parentheses.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    constexpr Guid() = default;
    // From the 16 bytes in ToByteArray order (the first three fields little-endian).
    explicit Guid(std::span<const std::uint8_t, 16> bytes);

    static constexpr Guid Empty() { return Guid(); }
    // Version 4, from secure random bytes.
    static Guid NewGuid();

    std::string ToString() const { return ToString("D"); }
    // "D", "N", "B" or "P" (either case); throws FormatException otherwise.
    std::string ToString(std::string_view format) const;
    // Any of the four forms, hex in either case, surrounding white space ignored.
    static std::optional<Guid> TryParse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);
    // Throws FormatException.
    static Guid Parse(std::string_view text);

    // The first three fields little-endian, the last eight bytes as written, as stored elsewhere.
    std::array<std::uint8_t, 16> ToByteArray() const;
    // In the order the text shows them.
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

    friend constexpr bool operator==(const Guid& a, const Guid& b) = default;
    friend constexpr auto operator<=>(const Guid& a, const Guid& b) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};  // big-endian, text order
};

std::ostream& operator<<(std::ostream& os, const Guid& guid);

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept {
        std::size_t h = 1469598103934665603ull;
        for (std::uint8_t b : guid.Bytes()) h = (h ^ b) * 1099511628211ull;
        return h;
    }
};
