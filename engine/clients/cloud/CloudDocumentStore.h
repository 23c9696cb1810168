#pragma once

// The cloud document store, by role: new documents with automatic ids in a collection, set in
// one transaction with typed fields.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/clients/cloud/CloudTaskStatus.h"

namespace engine {

// Text, or a moment (kept as UTC).
using DocumentFieldValue = std::variant<std::string, DateTime>;
using DocumentFields = std::vector<std::pair<std::string, DocumentFieldValue>>;

struct DocumentResult {
    CloudTaskStatus Status = CloudTaskStatus::Completed;
    std::string Error;
};

class ICloudDocumentStore {
public:
    virtual ~ICloudDocumentStore() = default;
    // A new automatic id (20 url-safe characters) for a document of `collection`.
    virtual std::string NewDocumentId(const std::string& collection) = 0;
    // Sets the document to exactly `fields` in one transaction; `done` runs on the main thread, once.
    virtual void SetInTransaction(std::string collection, std::string documentId, DocumentFields fields,
                                  std::function<void(DocumentResult)> done) = 0;
};

}  // namespace engine
