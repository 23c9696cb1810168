/*
 * Turns link text into forms the game can store, log or act on. Parsing refuses a link longer than
 * MaxLinkLength, while logging cuts it to that length and then redacts it. Failures come back as
 * values: an empty host, or no level plus a message whose quoted link has gone through ForLog.
 */
#include "game/shell/home/HomeLinks.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Utf.h"
#include "engine/clients/Redaction.h"
#include "engine/net/Uri.h"

namespace Game {

// Valid UTF-8 sequences are copied whole and other bytes are percent-encoded, so a lone 0xFF
// becomes "%FF". A '%' already in the link stays as it is.
std::string HomeLinks::WellFormedLink(std::string_view url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size();) {
        if (std::size_t length = engine::Utf8SequenceLengthAt(url, i)) {
            out.append(url.substr(i, length));
            i += length;
        } else {
            // Unsigned, because a negative char would make b >> 4 a negative index into hex. Only
            // one byte is consumed, so decoding resumes at the very next one.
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
    // Queries carry tokens and ids: logs keep only where a link points.
    const std::string shown = engine::RedactLinkForLog(url.substr(0, std::min(url.size(), MaxLinkLength)));
    return url.size() <= MaxLinkLength ? shown : shown + "...";
}

std::string HomeLinks::UrlType(const std::string& url) {
    // Too long and unparsable look the same to the caller: an empty string.
    if (url.size() > MaxLinkLength) return {};
    auto uri = engine::AbsoluteUri::Parse(url);
    return uri ? uri->Host : std::string();
}

HomeLinks::LumadexCheck HomeLinks::CheckLumadexLink(const std::string& url) {
    if (url.empty()) return {std::nullopt, "DeepLink URL is empty."};
    auto uri = url.size() <= MaxLinkLength ? engine::AbsoluteUri::Parse(url) : std::nullopt;
    if (!uri) return {std::nullopt, "Invalid URL: " + ForLog(url)};
    if (uri->Scheme != "http" && uri->Scheme != "https" && uri->Scheme != "quorbin")
        return {std::nullopt, "Invalid URL scheme: " + uri->Scheme};
    static const std::regex first("([^/?]+)");
    static const std::regex afterName("lumadex/([^/?]+)");
    const std::string path = uri->LocalPath();
    std::smatch match;
    std::string levelText;
    if (uri->Host == "lumadex") {
        if (std::regex_search(path, match, first)) levelText = match[1].str();
    } else if (std::regex_search(path, match, afterName)) {
        levelText = match[1].str();
    }
    int level = 0;
    const char* begin = levelText.data();
    const char* end = begin + levelText.size();
    auto [stop, error] = std::from_chars(begin, end, level);
    // The whole text must be digits: "5a" stops early, "-3" would otherwise parse, and a number
    // too big for int sets error. "07" passes as 7.
    if (levelText.empty() || error != std::errc() || stop != end || levelText.front() == '-' ||
        levelText.front() == '+')
        return {std::nullopt, "Start level is invalid."};
    if (level < 1 || level > 10) return {std::nullopt, engine::Format("Start level is invalid: {0}", level)};
    return {level, {}};
}

}  // namespace Game
