#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute URI as links carry them: scheme "://" authority path ["?" query] ["#" fragment].
// Parsing runs in one pass with no regular expression, so a text of any length is read in time
// proportional to its size.
//
// Not a URI (Parse gives nothing): no "://" after a well-formed scheme, an empty host, a port that
// is not a number up to 65535, an unclosed IPv6 bracket, a space or bytes that are not
// well-formed UTF-8 in the authority, a control byte anywhere. Bytes that are not UTF-8 after the
// host are kept as written (a browser would send them percent-encoded).
struct AbsoluteUri {
    std::string Scheme;  // lower case ("HTTPS" -> "https")
    // Lower case, without user info and port; an IPv6 host keeps its brackets ("[::1]").
    std::string Host;
    std::optional<int> Port;
    std::string Path;      // as written: "" when the text has none, else it starts with "/"
    std::string Query;     // without its "?"
    std::string Fragment;  // without its "#"

    // The path with its percent-escapes decoded, for reading names out of it ("/a%20b" -> "/a b").
    // An escape of "/", "?", "#" or "%", or one whose bytes are not well-formed UTF-8, stays as
    // written, so the decoded path splits into the same segments as the written one; a raw byte
    // that is not part of well-formed UTF-8 comes out percent-encoded ("%FF"). Dot
    // segments are not resolved: the text is read, never used as a file path.
    std::string LocalPath() const;

    static std::optional<AbsoluteUri> Parse(std::string_view text);
};

}  // namespace engine
