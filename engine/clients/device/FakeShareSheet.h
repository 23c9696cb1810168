#pragma once

#include <stdexcept>
#include <vector>

#include "engine/clients/device/ShareSheet.h"

namespace engine {

// Records what was shared; can be told to throw.
class FakeShareSheet : public IShareSheet {
public:
    struct Shared {
        std::string Text, Url;
        std::optional<std::string> FilePath;
        bool FileExisted = false;
    };
    void Share(const std::string& text, const std::string& url, const std::optional<std::string>& filePath) override;

    std::optional<std::string> ThrowMessage;
    std::vector<Shared> Calls;
};

}  // namespace engine
