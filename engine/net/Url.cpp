/*
 * Escapes and unescapes URL text byte by byte, and builds query strings from it. QueryString
 * stores its pairs unescaped; ToString escapes them each time it runs, and AppendTo places that
 * result in a URL. Text that is already escaped must therefore not be given to Add, or its "%" is
 * escaped again.
 */
#include "engine/net/Url.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the cast a byte from 0x80 up could be negative, and c >> 4 would index before
        // Hex. 0xC3 gives Hex[12] and Hex[3], "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0F]);
        }
    }
    return out;
}

std::string UrlUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound makes sure both digits exist: "%4" at the end of the text is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                // Together with the loop's ++i this passes all three characters. Decoded output is
                // not read again, so "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// A name added twice is kept twice. Returns this object so that calls can be chained.
QueryString& QueryString::Add(std::string name, std::string value) {
    _pairs.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string QueryString::ToString() const {
    std::string out;
    for (const auto& [name, value] : _pairs) {
        // An empty out means the first pair, since each pair writes at least its "=".
        if (!out.empty()) out.push_back('&');
        out += UrlEscape(name);
        out.push_back('=');
        out += UrlEscape(value);
    }
    return out;
}

std::string QueryString::AppendTo(std::string_view url) const {
    // With no pairs the URL is returned unchanged, without a dangling "?".
    if (_pairs.empty()) return std::string(url);
    auto hash = url.find('#');
    std::string_view base = url.substr(0, hash);
    std::string_view fragment = hash == std::string_view::npos ? std::string_view{} : url.substr(hash);
    std::string out(base);
    // Only the part before "#" is searched, as a "?" in the fragment starts no query. Adding a=1
    // to "/p?x=1#top" gives "/p?x=1&a=1#top", while "/p?" needs no separator.
    if (base.find('?') == std::string_view::npos)
        out.push_back('?');
    else if (out.back() != '?' && out.back() != '&')
        out.push_back('&');
    out += ToString();
    out += fragment;
    return out;
}

}  // namespace engine
