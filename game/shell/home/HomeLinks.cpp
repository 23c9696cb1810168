#include "game/shell/home/HomeLinks.h"

#include <charconv>
#include <regex>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"

namespace Game {

namespace {

struct Uri {
    std::string Scheme, Host, Path;
};

std::string Lower(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// scheme "://" authority path; nothing else counts as absolute here.
std::optional<Uri> ParseAbsolute(const std::string& url) {
    static const std::regex pattern(R"(^([A-Za-z][A-Za-z0-9+.\-]*)://([^/?#]*)([^?#]*)(\?[^#]*)?(#.*)?$)");
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) return std::nullopt;
    Uri uri{Lower(match[1].str()), Lower(match[2].str()), match[3].str()};
    if (auto at = uri.Host.rfind('@'); at != std::string::npos) uri.Host = uri.Host.substr(at + 1);
    if (auto colon = uri.Host.find(':'); colon != std::string::npos) uri.Host = uri.Host.substr(0, colon);
    if (uri.Host.empty()) return std::nullopt;
    return uri;
}

// The length of the well-formed UTF-8 sequence at `i` (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the byte there does not start one.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string HomeLinks::WellFormedLink(std::string_view url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size();) {
        if (std::size_t length = Utf8SequenceAt(url, i)) {
            out.append(url.substr(i, length));
            i += length;
        } else {
            const auto b = static_cast<unsigned char>(url[i++]);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

std::string InstallParams::ToJson() const {
    nlohmann::ordered_json json;
    json["source"] = HomeLinks::WellFormedLink(source);
    json["urlParam"] = HomeLinks::WellFormedLink(urlParam);
    // Both texts are well-formed by now; replacing rather than throwing is the last guard.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string HomeLinks::ForLog(const std::string& url) {
    return url.size() <= MaxLinkLength ? url : url.substr(0, MaxLinkLength) + "...";
}

std::string HomeLinks::UrlType(const std::string& url) {
    if (url.size() > MaxLinkLength) return {};
    auto uri = ParseAbsolute(url);
    return uri ? uri->Host : std::string();
}

HomeLinks::LumadexCheck HomeLinks::CheckLumadexLink(const std::string& url) {
    if (url.empty()) return {std::nullopt, "DeepLink URL is empty."};
    auto uri = url.size() <= MaxLinkLength ? ParseAbsolute(url) : std::nullopt;
    if (!uri) return {std::nullopt, "Invalid URL: " + ForLog(url)};
    if (uri->Scheme != "http" && uri->Scheme != "https" && uri->Scheme != "quorbin")
        return {std::nullopt, "Invalid URL scheme: " + uri->Scheme};
    static const std::regex first("([^/?]+)");
    static const std::regex afterName("lumadex/([^/?]+)");
    std::smatch match;
    std::string levelText;
    if (uri->Host == "lumadex") {
        if (std::regex_search(uri->Path, match, first)) levelText = match[1].str();
    } else if (std::regex_search(uri->Path, match, afterName)) {
        levelText = match[1].str();
    }
    int level = 0;
    const char* begin = levelText.data();
    const char* end = begin + levelText.size();
    auto [stop, error] = std::from_chars(begin, end, level);
    if (levelText.empty() || error != std::errc() || stop != end || levelText.front() == '-' ||
        levelText.front() == '+')
        return {std::nullopt, "Start level is invalid."};
    if (level < 1 || level > 10) return {std::nullopt, engine::Format("Start level is invalid: {0}", level)};
    return {level, {}};
}

}  // namespace Game
