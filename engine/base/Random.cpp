#include "engine/base/Random.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/base/Exceptions.h"

namespace engine {

void SecureRandomFill(std::uint8_t* data, std::size_t count) {
    // RAND_bytes takes an int length, so large requests go in pieces.
    while (count > 0) {
        std::size_t chunk = count > INT_MAX ? static_cast<std::size_t>(INT_MAX) : count;
        if (RAND_bytes(data, static_cast<int>(chunk)) != 1) {
            throw Exception("The secure random generator failed.");
        }
        data += chunk;
        count -= chunk;
    }
}

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    SecureRandomFill(bytes.data(), count);
    return bytes;
}

std::uint32_t SecureRandomUInt32() {
    std::uint8_t b[4];
    SecureRandomFill(b, 4);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

}  // namespace engine
