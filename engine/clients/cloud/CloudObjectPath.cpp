/*
 * Checks names before they become storage paths and makes random ids. StorageUrl::Parse splits a
 * URL and passes the bucket to the bare-name check and the rest to IsSafeObjectPath, which applies
 * that same check to each segment.
 */
#include "engine/clients/cloud/CloudObjectPath.h"

#include "engine/base/Random.h"
#include "engine/storage/FileSystem.h"

namespace engine {

bool IsSafeObjectPath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For "a/b" this takes "a", then "b" from start 2. For "a/" the last segment is empty,
        // which is refused.
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (!FileSystem::IsBareFileName(segment)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<StorageUrl> StorageUrl::Parse(std::string_view url) {
    constexpr std::string_view scheme = "gs://";
    if (url.substr(0, scheme.size()) != scheme) return std::nullopt;
    url.remove_prefix(scheme.size());
    const std::size_t slash = url.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    StorageUrl parsed{std::string(url.substr(0, slash)), std::string(url.substr(slash + 1))};
    if (!FileSystem::IsBareFileName(parsed.Bucket) || !IsSafeObjectPath(parsed.Path)) return std::nullopt;
    return parsed;
}

std::string RandomUrlSafeId(std::size_t length) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string id;
    id.reserve(length);
    // 64 symbols: the low six bits of each byte pick one without bias.
    for (std::uint8_t byte : SecureRandomBytes(length)) id += alphabet[byte & 63];
    return id;
}

}  // namespace engine
