#pragma once

// Names the cloud clients take from callers: object paths inside a bucket (ids in them come from
// links), storage URLs "gs://<bucket>/<path>", and the random ids the services hand out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Relative, '/'-separated, every segment non-empty and neither "." nor "..", no backslash and
// no control characters.
bool IsSafeObjectPath(std::string_view path);

struct StorageUrl {
    std::string Bucket;
    std::string Path;

    // "gs://<bucket>/<path>" with a bare bucket name and a safe path; none otherwise.
    static std::optional<StorageUrl> Parse(std::string_view url);
    std::string ToString() const { return "gs://" + Bucket + "/" + Path; }
};

// `length` characters of A-Z a-z 0-9 - _, from secure random bytes.
std::string RandomUrlSafeId(std::size_t length);

}  // namespace engine
