/*
 * Keeps a link up to its first '?' or '#': "h/p#x" becomes "h/p?<redacted>".
 */
#include "engine/clients/Redaction.h"

namespace engine {

std::string RedactLinkForLog(std::string_view link) {
    const auto cut = link.find_first_of("?#");
    if (cut == std::string_view::npos) return std::string(link);
    return std::string(link.substr(0, cut)) + "?<redacted>";
}

}  // namespace engine
