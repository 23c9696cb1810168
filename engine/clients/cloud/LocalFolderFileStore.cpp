/*
 * Keeps objects as files in bucket folders, each with a JSON sidecar for its content type and
 * custom metadata. The three store operations parse the URL, turn it into a file path through
 * ObjectFile and do their disk work inside a function handed to Answer, which runs it some frames
 * later and passes on the result. Errors therefore reach the caller as a Faulted result, including
 * a refused URL. The static helpers need no store instance, which lets the download server read
 * the same files.
 */
#include "engine/clients/cloud/LocalFolderFileStore.h"

#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/clients/FrameDelivery.h"
#include "engine/clients/cloud/CloudObjectPath.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

StorageResult Failed(std::string error) {
    StorageResult result;
    result.Status = CloudTaskStatus::Faulted;
    result.Error = std::move(error);
    return result;
}

// The name ends up inside an HTTP header name when the server sends it, so it is limited to
// letters, digits, '-' and '_'. The loop takes unsigned char because isalnum is undefined for
// negative values.
bool IsMetadataName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

// A line break in a value could end the header early and start another, so control characters are
// refused, tab included. An empty value passes, and so do bytes above 0x7F, which lets UTF-8 text
// through.
bool IsHeaderSafeValue(const std::string& value) {
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

// Applied both before a sidecar is written and after one is read, so a file changed by hand on
// disk meets the same rules as an upload. One bad entry refuses the whole set.
bool IsValidStorageMetadata(const StorageMetadata& metadata) {
    if (!IsHeaderSafeValue(metadata.ContentType)) return false;
    for (const auto& [name, value] : metadata.CustomMetadata)
        if (!IsMetadataName(name) || !IsHeaderSafeValue(value)) return false;
    return true;
}

LocalFolderFileStore::LocalFolderFileStore(std::string root, LocalFileStoreSettings settings)
    : _root(std::move(root)), _settings(settings) {}

std::optional<std::string> LocalFolderFileStore::ObjectFile(const std::string& root, const std::string& bucket,
                                                            const std::string& path) {
    if (!FileSystem::IsBareFileName(bucket) || !IsSafeObjectPath(path)) return std::nullopt;
    // The sidecar's name is reserved.
    if (path.size() >= std::char_traits<char>::length(MetaSuffix) && path.ends_with(MetaSuffix)) return std::nullopt;
    // Root "r", bucket "b" and path "pics/1.png" give "r/b/pics/1.png". Nothing here checks that
    // the file exists.
    return root + "/" + bucket + "/" + path;
}

std::optional<StorageMetadata> LocalFolderFileStore::ReadMetadata(const std::string& objectFile) {
    try {
        auto text = FileSystem::ReadFile(objectFile + MetaSuffix);
        if (!text) return std::nullopt;
        auto json = nlohmann::json::parse(*text);
        StorageMetadata metadata;
        // A missing type becomes an empty string. A value of the wrong kind, or a document that is
        // no object, throws and ends as nullopt below.
        metadata.ContentType = json.value("contentType", "");
        // Custom entries that are not strings are skipped, while the rest of the sidecar stays
        // usable.
        if (auto custom = json.find("customMetadata"); custom != json.end() && custom->is_object())
            for (auto& [name, value] : custom->items())
                if (value.is_string()) metadata.CustomMetadata[name] = value.get<std::string>();
        if (!IsValidStorageMetadata(metadata)) return std::nullopt;
        return metadata;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The work runs only when the configured outcome is neither Canceled nor Faulted, so a simulated
// failure leaves the disk unchanged. The outcome is copied at the time of the call, and the
// callback does not refer to the store.
void LocalFolderFileStore::Answer(std::function<void(StorageResult)> done, std::function<StorageResult()> work) const {
    const CloudTaskStatus outcome = _settings.Outcome;
    DeliverAfterFrames(_settings.AnswerAfterFrames, [outcome, done = std::move(done), work = std::move(work)] {
        if (outcome == CloudTaskStatus::Canceled) {
            StorageResult result;
            result.Status = CloudTaskStatus::Canceled;
            done(std::move(result));
        } else if (outcome == CloudTaskStatus::Faulted) {
            done(Failed("local file store was told to fail"));
        } else {
            done(work());
        }
    });
}

void LocalFolderFileStore::PutBytes(std::string url, std::vector<std::uint8_t> bytes, StorageMetadata metadata,
                                    std::function<void(StorageResult)> done) {
    Answer(std::move(done),
           [root = _root, url = std::move(url), bytes = std::move(bytes),
            metadata = std::move(metadata)]() -> StorageResult {
               auto parsed = StorageUrl::Parse(url);
               auto file = parsed ? ObjectFile(root, parsed->Bucket, parsed->Path) : std::nullopt;
               if (!file) return Failed("object path refused");
               if (!IsValidStorageMetadata(metadata)) return Failed("metadata refused");
               try {
                   // An object path may contain slashes, so the folders between the bucket and the
                   // file are created first.
                   FileSystem::EnsureDirectory(std::filesystem::path(*file).parent_path().string());
                   // The bytes go in before the sidecar. Until a new object has its sidecar,
                   // ReadMetadata finds none and the server answers 404.
                   FileSystem::WriteFileAtomic(
                       *file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                   nlohmann::json meta = {{"contentType", metadata.ContentType},
                                          {"customMetadata", metadata.CustomMetadata},
                                          {"size", bytes.size()}};
                   FileSystem::WriteFileAtomic(*file + MetaSuffix, meta.dump());
               } catch (const std::exception& e) {
                   return Failed(e.what());
               }
               StorageResult result;
               result.Path = parsed->Path;
               return result;
           });
}

void LocalFolderFileStore::Delete(std::string url, std::function<void(StorageResult)> done) {
    Answer(std::move(done), [root = _root, url = std::move(url)]() -> StorageResult {
        auto parsed = StorageUrl::Parse(url);
        auto file = parsed ? ObjectFile(root, parsed->Bucket, parsed->Path) : std::nullopt;
        if (!file) return Failed("object path refused");
        try {
            // A missing object is a failure, but the result of deleting the sidecar is ignored, so
            // an object without one can still be deleted.
            if (!FileSystem::DeleteFile(*file)) return Failed("object does not exist");
            FileSystem::DeleteFile(*file + MetaSuffix);
        } catch (const std::exception& e) {
            return Failed(e.what());
        }
        return StorageResult{};
    });
}

void LocalFolderFileStore::GetBytes(std::string url, std::size_t maxSize, std::function<void(StorageResult)> done) {
    Answer(std::move(done), [root = _root, url = std::move(url), maxSize]() -> StorageResult {
        auto parsed = StorageUrl::Parse(url);
        auto file = parsed ? ObjectFile(root, parsed->Bucket, parsed->Path) : std::nullopt;
        if (!file) return Failed("object path refused");
        try {
            std::error_code error;
            // The error_code overload does not throw for a missing file, which gives the caller a
            // plain message.
            const auto size = std::filesystem::file_size(*file, error);
            if (error) return Failed("object does not exist");
            // The size is checked before reading, so an oversized object is never loaded. The
            // limit is inclusive: with a maxSize of 1024, 1024 bytes pass and 1025 fail.
            if (size > maxSize)
                return Failed("object exceeds the maximum size of " + std::to_string(maxSize) + " bytes");
            const std::string bytes = FileSystem::ReadAllBytes(*file);
            StorageResult result;
            result.Path = parsed->Path;
            result.Bytes.assign(bytes.begin(), bytes.end());
            return result;
        } catch (const std::exception& e) {
            return Failed(e.what());
        }
    });
}

}  // namespace engine
