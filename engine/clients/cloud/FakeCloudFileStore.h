/*
 * Turns put, delete and get requests into entries of one queue, so a test can check their order
 * across kinds and then answer them one at a time. Entries remain after being answered; an empty
 * Done marks them as closed.
 */
#pragma once

// Scriptable file store: every call is recorded and stays open until the test answers it.

#include <deque>

#include "engine/clients/cloud/CloudFileStore.h"

namespace engine {

class FakeCloudFileStore : public ICloudFileStore {
public:
    // Fields that a kind does not use stay empty or zero: a delete fills just Kind, Url and Done.
    struct Call {
        std::string Kind;  // "put", "delete", "get"
        std::string Url;
        std::vector<std::uint8_t> Bytes;
        StorageMetadata Metadata;
        std::size_t MaxSize = 0;
        std::function<void(StorageResult)> Done;
    };

    void PutBytes(std::string url, std::vector<std::uint8_t> bytes, StorageMetadata metadata,
                  std::function<void(StorageResult)> done) override {
        Calls.push_back({"put", std::move(url), std::move(bytes), std::move(metadata), 0, std::move(done)});
    }
    void Delete(std::string url, std::function<void(StorageResult)> done) override {
        Calls.push_back({"delete", std::move(url), {}, {}, 0, std::move(done)});
    }
    void GetBytes(std::string url, std::size_t maxSize, std::function<void(StorageResult)> done) override {
        Calls.push_back({"get", std::move(url), {}, {}, maxSize, std::move(done)});
    }

    // Answers the oldest open call.
    void Answer(StorageResult result) {
        for (auto& call : Calls)
            if (call.Done) {
                auto done = std::move(call.Done);
                call.Done = nullptr;
                // The callback may queue another call, which invalidates the deque's iterators, so
                // the loop is left right after it.
                done(std::move(result));
                return;
            }
    }

    std::deque<Call> Calls;
};

}  // namespace engine
