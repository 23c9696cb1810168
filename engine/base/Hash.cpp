/*
 * Computes MD5 and SHA-256 digests through OpenSSL's EVP interface and writes bytes as hex. The
 * text overloads view their characters as bytes and call the byte overloads, which run Digest and
 * pass the array to ToHexString.
 */
#include "engine/base/Hash.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

// N has to equal the digest length of type: the final length check throws on a mismatch, as does
// any failed OpenSSL step.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* type, std::span<const std::uint8_t> bytes) {
    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), type, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1 || length != N) {
        throw Exception("The digest could not be computed.");
    }
    return out;
}

// Borrows the characters without copying, so the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes) { return Digest<16>(EVP_md5(), bytes); }
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) { return Digest<32>(EVP_sha256(), bytes); }

std::string Md5Hex(std::span<const std::uint8_t> bytes) { return ToHexString(Md5(bytes)); }
std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }
std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return ToHexString(Sha256(bytes)); }
std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }

std::string ToHexString(std::span<const std::uint8_t> bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, so 0x0F gives "0f".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace engine
