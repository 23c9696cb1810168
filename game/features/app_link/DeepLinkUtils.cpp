/*
 * Decides whether a link belongs to the game and brings it into one form. NormalizeUrl checks
 * size, encoding and syntax before it compares scheme and host with the cached AppLinkSettings,
 * and GetUrlType then reads the kind from its result. The settings are loaded on first use and
 * dropped by the engine's load reset.
 */
#include "game/features/app_link/DeepLinkUtils.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/clients/Redaction.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/net/Uri.h"

namespace Game {

namespace {

// Changes ASCII letters only. Bytes from 0x80 up are parts of longer UTF-8 characters and pass
// through untouched.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = engine::Utf8SequenceLengthAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::unique_ptr<AppLinkSettings>& Cached() {
    static std::unique_ptr<AppLinkSettings> settings;
    static const bool registered = [] {
        // Registered once, on the first call. The reset empties the pointer, so the next Current
        // reads the resource again.
        engine::Application::RegisterOnLoadReset("Game::AppLinkSettings", [] { Cached().reset(); });
        return true;
    }();
    (void)registered;
    return settings;
}

std::optional<std::string> Refuse(const std::string& why) {
    engine::Log::Warning("App link refused: " + why);
    return std::nullopt;
}

}  // namespace

// Throws when the text is not JSON or when the scheme or hosts are absent; Current catches that.
AppLinkSettings AppLinkSettings::FromJson(std::string_view text) {
    AppLinkSettings settings;
    const auto json = nlohmann::json::parse(text);
    settings.Scheme = Lower(json.at("scheme").get<std::string>());
    for (const auto& host : json.at("hosts")) settings.Hosts.push_back(Lower(host.get<std::string>()));
    return settings;
}

const AppLinkSettings& AppLinkSettings::Current() {
    auto& cached = Cached();
    if (!cached) {
        AppLinkSettings settings;
        try {
            auto asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
            if (!asset) throw std::runtime_error("the resource is missing");
            settings = FromJson(asset->Text());
        } catch (const std::exception& e) {
            // The assignment above did not happen, so settings keeps its default scheme and an
            // empty host list, which refuses every web link. This fallback is cached too, so the
            // resource is not tried again until the reset.
            engine::Log::Error(std::string("AppLinks: ") + e.what() + "; only the app's own scheme is taken.");
        }
        cached = std::make_unique<AppLinkSettings>(std::move(settings));
    }
    return *cached;
}

void AppLinkSettings::SetForTests(AppLinkSettings settings) {
    Cached() = std::make_unique<AppLinkSettings>(std::move(settings));
}

std::string DeepLinkUtils::ForLog(std::string_view url) {
    constexpr std::size_t shown = 200;
    // Cut to the link limit before redaction, so an oversized link costs no more than one of 4096
    // bytes.
    std::string text = engine::RedactLinkForLog(url.substr(0, std::min(url.size(), MaxLinkBytes)));
    return text.size() <= shown ? text : text.substr(0, shown) + "...";
}

std::optional<std::string> DeepLinkUtils::NormalizeUrl(std::string_view url) {
    if (url.size() > MaxLinkBytes) return Refuse("longer than 4 KB (" + std::to_string(url.size()) + " bytes)");
    if (!IsUtf8(url)) return Refuse("not UTF-8");
    auto uri = engine::AbsoluteUri::Parse(url);
    if (!uri) return Refuse("not an absolute link: " + ForLog(url));
    const auto& settings = AppLinkSettings::Current();
    if (uri->Scheme == settings.Scheme) {
        // The text after the scheme stays as written; only the scheme's case is settled.
        return settings.Scheme + std::string(url.substr(url.find("://")));
    }
    if (uri->Scheme != "https") return Refuse("the scheme " + uri->Scheme + " is not the app's");
    if (std::find(settings.Hosts.begin(), settings.Hosts.end(), uri->Host) == settings.Hosts.end())
        return Refuse("the host " + uri->Host + " is not the game's");
    std::string rest = uri->Path.empty() ? std::string() : uri->Path.substr(1);
    if (!uri->Query.empty()) rest += "?" + uri->Query;
    if (!uri->Fragment.empty()) rest += "#" + uri->Fragment;
    return settings.Scheme + "://" + rest;
}

std::string DeepLinkUtils::GetUrlType(const std::string& normalizedUrl) {
    if (normalizedUrl.size() > MaxLinkBytes) return {};
    auto uri = engine::AbsoluteUri::Parse(normalizedUrl);
    return uri ? uri->Host : std::string();
}

}  // namespace Game
