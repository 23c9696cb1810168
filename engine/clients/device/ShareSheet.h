#pragma once

// The system share sheet, by role: a text, a link and optionally a picture file. It may throw.

#include <optional>
#include <string>

namespace engine {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& text, const std::string& url, const std::optional<std::string>& filePath) = 0;
};

}  // namespace engine
