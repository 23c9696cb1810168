/*
 * Turns the settings JSON into an SDKParameter and refuses bad input with an exception that names
 * the field or source but not its content. Load fetches the resource and passes its text to
 * LoadFromText, which parses it, merges at most one overlay into it and hands the result to
 * FromJson. From there Read walks a fixed list of keys with a Reader, one nested Reader per
 * section. The overlay is merged before any field is checked, so both sources obey the same rules.
 */
#include "game/services/hub/SDKParameter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/storage/FileSystem.h"

namespace Game {

namespace {

// Copies members of one JSON object into C++ fields. An absent or null member leaves the target as
// it was, which is how the defaults in the header survive; a present one of the wrong kind throws.
// It keeps a reference to the JSON, so it must not outlive the tree it reads.
class Reader {
public:
    Reader(const nlohmann::json& json, std::string path) : _json(json), _path(std::move(path)) {
        if (!_json.is_object())
            throw engine::FormatException("SDKParameter is malformed: '" + _path + "' must be an object");
    }

    void Text(const char* name, std::string& out) const {
        if (auto* value = Find(name)) {
            if (!value->is_string()) Fail(name, "a string");
            out = value->get<std::string>();
        }
    }
    void Int(const char* name, int& out) const {
        if (auto* value = Find(name)) {
            if (!value->is_number_integer()) Fail(name, "an integer");
            // Read unsigned values as unsigned: 2^64 - 1 taken as signed would pass as -1.
            const bool inRange = value->is_number_unsigned() ? std::in_range<int>(value->get<std::uint64_t>())
                                                             : std::in_range<int>(value->get<std::int64_t>());
            if (!inRange) Fail(name, "an integer in range");
            // Reading as signed is exact here: an unsigned value that passed the check is at most
            // the largest int.
            out = static_cast<int>(value->get<std::int64_t>());
        }
    }
    void Float(const char* name, float& out) const {
        if (auto* value = Find(name)) {
            if (!value->is_number()) Fail(name, "a number");
            const double number = value->get<double>();
            // Written as a negated <= so that NaN, which fails such a test, is refused too. 1e39
            // is a valid double but above the float limit of about 3.4e38, so it is stopped before
            // the cast.
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Fail(name, "a number in range");
            out = static_cast<float>(number);
        }
    }
    template <class F>
    void Object(const char* name, F read) const {
        // Skips the callback when the section is absent or null. Otherwise the nested Reader
        // checks that it is an object and extends the path, so a bad sdkKey inside _max is
        // reported as '_max.sdkKey'.
        if (auto* value = Find(name)) read(Reader(*value, Child(name)));
    }

private:
    const nlohmann::json* Find(const char* name) const {
        auto it = _json.find(name);
        return it == _json.end() || it->is_null() ? nullptr : &*it;
    }
    std::string Child(const char* name) const { return _path.empty() ? name : _path + "." + name; }
    [[noreturn]] void Fail(const char* name, const char* expected) const {
        throw engine::FormatException("SDKParameter is malformed: '" + Child(name) + "' must be " + expected);
    }

    const nlohmann::json& _json;
    std::string _path;
};

nlohmann::json ParseSettings(const std::string& text, const std::string& source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Only the position: the text may hold credentials.
        throw engine::FormatException(source + " is not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number beyond double and the like; the library's message would quote the text.
        throw engine::FormatException(source + " is not usable JSON (error " + std::to_string(e.id) + ")");
    }
}

}  // namespace

SDKParameter SDKParameter::FromJson(const nlohmann::json& json) {
    try {
        return Read(json);
    } catch (const nlohmann::json::exception& e) {
        // The reader checks every type first; this is only the guard behind it.
        throw engine::FormatException("SDKParameter is malformed (error " + std::to_string(e.id) + ")");
    }
}

// Keys are matched letter for letter and unknown ones are ignored without a message, so a key
// changed here must be changed in the settings files as well.
SDKParameter SDKParameter::Read(const nlohmann::json& json) {
    SDKParameter p;
    Reader root(json, "");
    root.Object("_adjust", [&](const Reader& r) {
        r.Text("android", p._adjust.android);
        r.Text("ios", p._adjust.ios);
    });
    root.Object("_admob", [&](const Reader& r) {
        r.Text("android", p._admob.android);
        r.Text("ios", p._admob.ios);
    });
    root.Text("_appName", p._appName);
    root.Text("_bundleIdAndroid", p._bundleIdAndroid);
    root.Text("_bundleIdIOs", p._bundleIdIOs);
    root.Object("_facebook", [&](const Reader& r) {
        r.Text("appId", p._facebook.appId);
        r.Text("appName", p._facebook.appName);
    });
    root.Object("_max", [&](const Reader& r) {
        auto& m = p._max;
        r.Text("bannerAdUnitIdAndroid", m.bannerAdUnitIdAndroid);
        r.Text("bannerAdUnitIdIos", m.bannerAdUnitIdIos);
        r.Text("interstitialAdUnitIdAndroid", m.interstitialAdUnitIdAndroid);
        r.Text("interstitialAdUnitIdIos", m.interstitialAdUnitIdIos);
        r.Int("interstitialStartLevel", m.interstitialStartLevel);
        r.Float("interstitialStartTimer", m.interstitialStartTimer);
        r.Float("interstitialTimer", m.interstitialTimer);
        r.Text("privacyPolicy", m.privacyPolicy);
        r.Text("rewardedAdUnitIdAndroid", m.rewardedAdUnitIdAndroid);
        r.Text("rewardedAdUnitIdIos", m.rewardedAdUnitIdIos);
        r.Float("rvInterstitialTimer", m.rvInterstitialTimer);
        r.Text("sdkKey", m.sdkKey);
        r.Text("termsOfService", m.termsOfService);
        r.Float("adCloseTimeoutSeconds", m.adCloseTimeoutSeconds);
    });
    root.Text("_googleServivesJson", p._googleServivesJson);
    root.Text("_googleServivesInfo", p._googleServivesInfo);
    root.Object("_amazon", [&](const Reader& r) {
        auto& a = p._amazon;
        r.Text("androidAppId", a.androidAppId);
        r.Text("iosAppId", a.iosAppId);
        r.Text("androidBannerSlotId", a.androidBannerSlotId);
        r.Text("iosBannerSlotId", a.iosBannerSlotId);
        r.Text("androidTabletBannerSlotId", a.androidTabletBannerSlotId);
        r.Text("iosTabletBannerSlotId", a.iosTabletBannerSlotId);
        r.Text("androidInterSlotId", a.androidInterSlotId);
        r.Text("iosInterSlotId", a.iosInterSlotId);
        r.Text("androidInterVideoSlotId", a.androidInterVideoSlotId);
        r.Text("iosInterVideoSlotId", a.iosInterVideoSlotId);
    });
    return p;
}

SDKParameter SDKParameter::LoadFromText(const std::string& resourceText) {
    nlohmann::json json = ParseSettings(resourceText, "The resource \"SDKParameter\"");
    // Must come before the merge: merge_patch turns a target that is not an object into one, so a
    // resource holding [] would otherwise pass unnoticed once an overlay exists.
    if (!json.is_object()) throw engine::FormatException("The resource \"SDKParameter\" is not a settings object");

    std::optional<std::string> overlay;
    std::string overlaySource;
    // The environment variable wins, and the local resource is then not looked at. A file it names
    // must exist, whereas a missing local resource just means no overlay; an empty variable counts
    // as unset.
    if (const char* file = std::getenv(LocalFileVariable); file && *file) {
        overlay = engine::FileSystem::ReadFile(file);
        overlaySource = std::string("The file named by ") + LocalFileVariable;
        if (!overlay) throw engine::IOException(overlaySource + " does not exist");
    } else if (auto local = engine::Resources::Load<engine::TextAsset>(LocalResourceName)) {
        overlay = local->Text();
        overlaySource = "The resource \"SDKParameter.local\"";
    }
    if (overlay) {
        nlohmann::json patch = ParseSettings(*overlay, overlaySource);
        if (!patch.is_object()) throw engine::FormatException(overlaySource + " is not a settings object");
        // Objects merge member by member: a patch {"_max":{"interstitialStartLevel":8}} changes
        // that level and leaves the other _max members alone. A null in the patch removes the
        // member, so its default applies. The object check above matters because a patch of
        // another type would replace the whole document.
        json.merge_patch(patch);
    }
    return FromJson(json);
}

SDKParameter SDKParameter::Load() {
    auto asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (!asset) throw engine::IOException("The settings resource \"SDKParameter\" is missing");
    return LoadFromText(asset->Text());
}

}  // namespace Game
