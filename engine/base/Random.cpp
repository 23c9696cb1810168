#include "engine/base/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/Exceptions.h"

namespace engine {

void SecureRandomFill(std::uint8_t* data, std::size_t count) {
    // The kernel's generator, which OpenSSL's own is seeded from, without the tenth of a frame
    // OpenSSL takes to set its generator up on first use. It may hand out less than asked for
    // (or be interrupted): the rest is asked for again.
    while (count > 0) {
        const ssize_t got = ::getrandom(data, count, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw Exception(std::string("The secure random generator failed: ") + std::strerror(errno));
        }
        data += got;
        count -= static_cast<std::size_t>(got);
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
