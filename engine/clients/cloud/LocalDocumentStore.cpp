/*
 * Stores each document as a JSON file of its own and tells the caller the outcome through a
 * callback some frames later. The settings decide first: a canceled or failed outcome is reported
 * before names are checked or the disk is touched. A write replaces the whole document, so fields
 * left out of a later call are gone from the file.
 */
#include "engine/clients/cloud/LocalDocumentStore.h"

#include <nlohmann/json.hpp>

#include "engine/clients/FrameDelivery.h"
#include "engine/clients/cloud/CloudObjectPath.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

DocumentResult Failed(std::string error) { return {CloudTaskStatus::Faulted, std::move(error)}; }

}  // namespace

LocalDocumentStore::LocalDocumentStore(std::string root, LocalDocumentStoreSettings settings)
    : _root(std::move(root)), _settings(settings) {}

std::string LocalDocumentStore::NewDocumentId(const std::string&) { return RandomUrlSafeId(20); }

void LocalDocumentStore::SetInTransaction(std::string collection, std::string documentId, DocumentFields fields,
                                          std::function<void(DocumentResult)> done) {
    const CloudTaskStatus outcome = _settings.Outcome;
    // The callback owns copies of the root, names and fields and never uses the store itself, so
    // it can run after the store is gone.
    DeliverAfterFrames(_settings.AnswerAfterFrames, [root = _root, outcome, collection = std::move(collection),
                                                     documentId = std::move(documentId), fields = std::move(fields),
                                                     done = std::move(done)] {
        if (outcome != CloudTaskStatus::Completed) {
            done(outcome == CloudTaskStatus::Canceled ? DocumentResult{CloudTaskStatus::Canceled, ""}
                                                      : Failed("local document store was told to fail"));
            return;
        }
        // Both names become part of a file path, so anything but a bare name is refused before a
        // folder is created.
        if (!FileSystem::IsBareFileName(collection) || !FileSystem::IsBareFileName(documentId)) {
            done(Failed("document path refused"));
            return;
        }
        nlohmann::json document = nlohmann::json::object();
        for (const auto& [name, value] : fields) {
            if (const auto* text = std::get_if<std::string>(&value))
                document[name] = {{"s", *text}};
            else
                document[name] = {{"ts", std::get<DateTime>(value).ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ssZ")}};
        }
        try {
            const std::string folder = root + "/" + collection;
            FileSystem::EnsureDirectory(folder);
            // The replace handler swaps invalid UTF-8 for the replacement character; the default
            // one would throw.
            FileSystem::WriteFileAtomic(folder + "/" + documentId + ".json",
                                        document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        } catch (const std::exception& e) {
            done(Failed(e.what()));
            return;
        }
        // Called outside the try block, so an exception thrown by the callback is not caught here
        // and answered a second time.
        done(DocumentResult{});
    });
}

}  // namespace engine
