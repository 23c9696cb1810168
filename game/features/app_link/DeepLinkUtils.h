#pragma once
// App links: the app's own scheme ("quorbin://kind/...") and web links on the game's own hosts
// ("https://<own host>/kind/..."), the latter rewritten into the app's scheme. Nothing else is
// taken: a web link from any other host could otherwise grant progress.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Which links are the game's own: the resource "AppLinks" (the scheme and the web hosts).
struct AppLinkSettings {
    static constexpr const char* ResourceName = "AppLinks";
    std::string Scheme = "quorbin";
    std::vector<std::string> Hosts;  // lower case

    // Read once; a missing or broken resource logs an error and accepts the app's scheme only.
    static const AppLinkSettings& Current();
    static AppLinkSettings FromJson(std::string_view text);
    // In place of the resource until the next load.
    static void SetForTests(AppLinkSettings settings);
};

class DeepLinkUtils {
public:
    static constexpr std::size_t MaxLinkBytes = 4096;

    // The link in the app's scheme, or nothing (with a warning saying why) for a link that is
    // too long, not UTF-8, not an absolute link, or of another scheme or host. The scheme and
    // host are compared without case; only the leading scheme and host of a web link are
    // replaced, so a link inside the query stays as written.
    static std::optional<std::string> NormalizeUrl(std::string_view url);
    // The kind: the host of the normalised link, lower case; empty when it has none.
    static std::string GetUrlType(const std::string& normalizedUrl);
    // For logs: the link without its query and fragment, cut short.
    static std::string ForLog(std::string_view url);
};

}  // namespace Game
