#pragma once

// The share sheet for running here: each share appends {"seq","text","url","filePath"} to
// "<data>/share.jsonl", and a picture is copied to "<data>/share/<seq>.jpg" (that copy is the
// line's filePath), so what was shared can be looked at after the run.

#include <string>

#include "engine/clients/device/ShareSheet.h"

namespace engine {

class LocalShareSheet : public IShareSheet {
public:
    explicit LocalShareSheet(std::string dataFolder) : _folder(std::move(dataFolder)) {}
    // Throws IOException when the record cannot be written.
    void Share(const std::string& text, const std::string& url, const std::optional<std::string>& filePath) override;

    std::string LogPath() const { return _folder + "/share.jsonl"; }

private:
    std::string _folder;
};

}  // namespace engine
