#pragma once

// The file store for running here: an object lives at "<root>/<bucket>/<path>" with its content
// type and custom metadata beside it in "<path>.meta.json". Files are replaced atomically. Answers
// come after a few frames; the settings can make every call cancel or fail.

#include <optional>
#include <string>

#include "engine/clients/cloud/CloudFileStore.h"

namespace engine {

struct LocalFileStoreSettings {
    int AnswerAfterFrames = 1;
    CloudTaskStatus Outcome = CloudTaskStatus::Completed;
};

class LocalFolderFileStore : public ICloudFileStore {
public:
    static constexpr const char* MetaSuffix = ".meta.json";

    // `root` is "<data>/cloud/storage".
    explicit LocalFolderFileStore(std::string root, LocalFileStoreSettings settings = {});

    void PutBytes(std::string url, std::vector<std::uint8_t> bytes, StorageMetadata metadata,
                  std::function<void(StorageResult)> done) override;
    void Delete(std::string url, std::function<void(StorageResult)> done) override;
    void GetBytes(std::string url, std::size_t maxSize, std::function<void(StorageResult)> done) override;

    const std::string& Root() const { return _root; }

    // The object file of a bucket and a safe path; none for anything else. Shared with the server.
    static std::optional<std::string> ObjectFile(const std::string& root, const std::string& bucket,
                                                 const std::string& path);
    // The sidecar of an object, none when missing or unreadable.
    static std::optional<StorageMetadata> ReadMetadata(const std::string& objectFile);

private:
    void Answer(std::function<void(StorageResult)> done, std::function<StorageResult()> work) const;

    std::string _root;
    LocalFileStoreSettings _settings;
};

}  // namespace engine
