#pragma once

// The cloud file store, by role. Objects are addressed by storage URL ("gs://<bucket>/<path>").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/clients/cloud/CloudTaskStatus.h"

namespace engine {

struct StorageMetadata {
    std::string ContentType;
    // Names of letters, digits, '-' and '_'; values without control characters (they travel as
    // response headers of the public download).
    std::map<std::string, std::string> CustomMetadata;
};

struct StorageResult {
    CloudTaskStatus Status = CloudTaskStatus::Completed;
    std::string Error;
    // The stored object's path inside its bucket (put).
    std::string Path;
    // The object's bytes (get).
    std::vector<std::uint8_t> Bytes;
};

class ICloudFileStore {
public:
    virtual ~ICloudFileStore() = default;
    // Each `done` runs on the main thread, once.
    virtual void PutBytes(std::string url, std::vector<std::uint8_t> bytes, StorageMetadata metadata,
                          std::function<void(StorageResult)> done) = 0;
    virtual void Delete(std::string url, std::function<void(StorageResult)> done) = 0;
    // An object larger than `maxSize` fails.
    virtual void GetBytes(std::string url, std::size_t maxSize, std::function<void(StorageResult)> done) = 0;
};

// True when every custom metadata entry may travel as a header.
bool IsValidStorageMetadata(const StorageMetadata& metadata);

}  // namespace engine
