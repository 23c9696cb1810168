#pragma once

// The document store for running here: "<root>/<collection>/<id>.json" holds one document as
// {"field":{"s":"text"}} or {"field":{"ts":"2025-01-01T00:00:00Z"}}, written to a temporary file
// and renamed into place. Collections and ids must be bare names. The settings can make every
// transaction fail.

#include <string>

#include "engine/clients/cloud/CloudDocumentStore.h"

namespace engine {

struct LocalDocumentStoreSettings {
    int AnswerAfterFrames = 1;
    CloudTaskStatus Outcome = CloudTaskStatus::Completed;
};

class LocalDocumentStore : public ICloudDocumentStore {
public:
    // `root` is "<data>/cloud/docs".
    explicit LocalDocumentStore(std::string root, LocalDocumentStoreSettings settings = {});

    std::string NewDocumentId(const std::string& collection) override;
    void SetInTransaction(std::string collection, std::string documentId, DocumentFields fields,
                          std::function<void(DocumentResult)> done) override;

    const std::string& Root() const { return _root; }

private:
    std::string _root;
    LocalDocumentStoreSettings _settings;
};

}  // namespace engine
