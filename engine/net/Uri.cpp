/*
 * Splits the text of an absolute URI into its parts and, on request, decodes the path for reading.
 * Parse works from left to right: scheme, then the authority up to the first "/", "?" or "#", then
 * what remains. ParseHostAndPort fills Host and Port of the same AbsoluteUri, and a failure in any
 * step makes Parse return nothing, so no half-filled result gets out. Path, Query and Fragment are
 * stored as written; LocalPath decodes a copy of Path and leaves the field alone.
 */
#include "engine/net/Uri.h"

#include <algorithm>
#include <vector>

#include "engine/base/Utf.h"

namespace engine {

namespace {

bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a character that is no hex digit; callers test for it before they use the value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes an unsigned char because a plain char may be signed: the bytes of "é" would then be
// negative and count as below 0x20.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass through unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 means no well-formed sequence starts at i. Returning at once also matters
        // for the loop, which could not advance by 0.
        const std::size_t length = Utf8SequenceLengthAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Reads "[v6]" or a name, then an optional ":port", from the authority without its user info.
bool ParseHostAndPort(std::string_view hostPort, AbsoluteUri& uri) {
    std::string_view host;
    std::string_view rest;
    if (!hostPort.empty() && hostPort.front() == '[') {
        const auto close = hostPort.find(']');
        // close == 1 is "[]", brackets with nothing between them.
        if (close == std::string_view::npos || close == 1) return false;
        host = hostPort.substr(0, close + 1);
        for (char c : host.substr(1, host.size() - 2))
            if (HexValue(c) < 0 && c != ':' && c != '.') return false;
        rest = hostPort.substr(close + 1);
        // Only a port may follow the bracket: "[::1]:80" goes on, "[::1]80" is refused.
        if (!rest.empty() && rest.front() != ':') return false;
    } else {
        const auto colon = hostPort.find(':');
        host = hostPort.substr(0, colon);
        // rest keeps its leading colon, so both branches hand the port code the same form. Only
        // the first colon splits: "a:1:2" leaves ":1:2", whose second colon then fails the digit
        // test.
        rest = colon == std::string_view::npos ? std::string_view() : hostPort.substr(colon);
        for (char c : host)
            if (c == '[' || c == ']' || c == '\\' || c == '"' || c == '<' || c == '>' || c == '^' || c == '`' ||
                c == '{' || c == '|' || c == '}')
                return false;
    }
    if (host.empty()) return false;
    uri.Host = Lower(host);
    if (rest.empty()) return true;
    const auto digits = rest.substr(1);
    if (digits.empty()) return true;  // "host:" names no port
    // Five digits make at most 99999, so the sum below cannot overflow an int. Leading zeros count
    // as digits: "00080" gives 80, "000080" is refused.
    if (digits.size() > 5) return false;
    int port = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return false;
        port = port * 10 + (c - '0');
    }
    if (port > 65535) return false;
    uri.Port = port;
    return true;
}

}  // namespace

std::optional<AbsoluteUri> AbsoluteUri::Parse(std::string_view text) {
    for (char c : text)
        if (IsControl(static_cast<unsigned char>(c))) return std::nullopt;

    std::size_t i = 0;
    if (text.empty() || !IsAlpha(text[0])) return std::nullopt;
    while (i < text.size() &&
           (IsAlpha(text[i]) || IsDigit(text[i]) || text[i] == '+' || text[i] == '-' || text[i] == '.'))
        ++i;
    // i is at most text.size(), so substr cannot throw; a text that ends early just compares
    // unequal.
    if (text.substr(i, 3) != "://") return std::nullopt;
    AbsoluteUri uri;
    uri.Scheme = Lower(text.substr(0, i));
    i += 3;

    // With no delimiter find_first_of gives npos, which min turns into the end of the text; the
    // substr calls below need a position inside it.
    const auto authorityEnd = std::min(text.find_first_of("/?#", i), text.size());
    std::string_view authority = text.substr(i, authorityEnd - i);
    // Runs before the user info is cut off, so a space or malformed bytes there refuse the URI
    // too.
    if (authority.find(' ') != std::string_view::npos || !IsWellFormedUtf8(authority)) return std::nullopt;
    // The last "@" ends the user info: "a@b@host" leaves "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    if (!ParseHostAndPort(authority, uri)) return std::nullopt;

    std::string_view rest = text.substr(authorityEnd);
    // The fragment must come off before the query, because a "?" after "#" belongs to the
    // fragment: "/p#a?b" has the fragment "a?b" and no query.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        uri.Fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        uri.Query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    uri.Path = rest;
    return uri;
}

std::string AbsoluteUri::LocalPath() const {
    std::string out;
    out.reserve(Path.size());
    std::size_t i = 0;
    while (i < Path.size()) {
        if (Path[i] != '%') {
            // Copies a whole well-formed character at a time; a byte that starts none goes to the
            // else branch, where 0xFF becomes "%FF".
            if (const std::size_t length = Utf8SequenceLengthAt(Path, i)) {
                out.append(Path, i, length);
                i += length;
            } else {
                static constexpr char hex[] = "0123456789ABCDEF";
                const auto b = static_cast<unsigned char>(Path[i++]);
                out += '%';
                out += hex[b >> 4];
                out += hex[b & 0x0F];
            }
            continue;
        }
        // A run of escapes is decoded together, so a character written as several escapes
        // ("%C3%A9") comes out whole.
        std::string bytes;
        std::vector<std::size_t> starts;  // where each decoded byte's escape begins in Path
        std::size_t j = i;
        // The length test comes first, so that both digits exist before they are read. The run
        // ends at the first thing that is not a full escape.
        while (j + 2 < Path.size() && Path[j] == '%' && HexValue(Path[j + 1]) >= 0 && HexValue(Path[j + 2]) >= 0) {
            starts.push_back(j);
            bytes += static_cast<char>(HexValue(Path[j + 1]) * 16 + HexValue(Path[j + 2]));
            j += 3;
        }
        if (bytes.empty()) {
            out += Path[i++];  // a '%' that starts no escape stays as it is
            continue;
        }
        // For "%C3%A9%2F" bytes holds C3 A9 2F and starts holds 0, 3, 6. At k = 0 the length is 2,
        // so "é" is written; at k = 2 the slash is copied back from Path[6] as "%2F".
        for (std::size_t k = 0; k < bytes.size();) {
            const char c = bytes[k];
            const std::size_t length = Utf8SequenceLengthAt(bytes, k);
            // Keeping "%25" escaped stops "%2541" from coming out as "%41", which would read like
            // an escape itself. Control characters stay escaped as well.
            if (length == 0 || c == '/' || c == '?' || c == '#' || c == '%' ||
                IsControl(static_cast<unsigned char>(c))) {
                out.append(Path, starts[k], 3);
                ++k;
            } else {
                out.append(bytes, k, length);
                k += length;
            }
        }
        i = j;
    }
    return out;
}

}  // namespace engine
