#pragma once

// Links can carry tokens and ids in their query: logs keep only where a link points.

#include <string>
#include <string_view>

namespace engine {

// "scheme://host/path?<redacted>" for a link with a query or fragment; the link as it is otherwise.
std::string RedactLinkForLog(std::string_view link);

}  // namespace engine
