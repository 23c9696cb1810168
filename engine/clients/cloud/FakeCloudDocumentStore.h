/*
 * Records each transaction in call order and keeps its callback until Answer completes the oldest
 * open one. Answered transactions stay in the list, so a test can still inspect their fields.
 */
#pragma once

// Scriptable document store: transactions are recorded and answered by the test (or at once
// with AutoAnswer).

#include <deque>
#include <optional>

#include "engine/clients/cloud/CloudDocumentStore.h"

namespace engine {

class FakeCloudDocumentStore : public ICloudDocumentStore {
public:
    struct Transaction {
        std::string Collection, DocumentId;
        DocumentFields Fields;
        std::function<void(DocumentResult)> Done;
    };

    std::string NewDocumentId(const std::string&) override { return "doc" + std::to_string(++_ids); }
    void SetInTransaction(std::string collection, std::string documentId, DocumentFields fields,
                          std::function<void(DocumentResult)> done) override {
        Transactions.push_back({std::move(collection), std::move(documentId), std::move(fields), std::move(done)});
        // The transaction is queued first because Answer looks for it in the list. If an older one
        // is still open, that one gets the automatic answer instead.
        if (AutoAnswer) Answer(*AutoAnswer);
    }
    void Answer(DocumentResult result) {
        for (auto& t : Transactions)
            if (t.Done) {
                auto done = std::move(t.Done);
                // Cleared before the call, so a callback that calls Answer again cannot reach this
                // transaction twice.
                t.Done = nullptr;
                done(std::move(result));
                return;
            }
    }

    std::optional<DocumentResult> AutoAnswer;
    std::deque<Transaction> Transactions;

private:
    int _ids = 0;
};

}  // namespace engine
