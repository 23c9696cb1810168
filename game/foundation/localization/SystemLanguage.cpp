/*
 * Works out the device's language in two steps: a culture name comes from the override or, without
 * one, from the process environment, and its parts are then matched to an enum value. The override
 * lives in a function-local static behind one accessor, which also registers its reset. The
 * environment is not cached, so each call without an override reads the variables again.
 */
#include "game/foundation/localization/SystemLanguage.h"

#include <cstdlib>
#include <map>

#include "engine/base/Utf.h"
#include "engine/core/Application.h"

namespace Game {

namespace {

std::optional<std::string>& CultureOverride() {
    static std::optional<std::string> culture;
    // The static makes the registration happen once, on the first call to this function.
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::DeviceLocale", [] { CultureOverride().reset(); });
        return true;
    }();
    (void)registered;
    return culture;
}

std::string CultureFromEnvironment() {
    // The first variable that is set and not empty decides, even if it names no language: with
    // LC_ALL=C the result is "en" and LANG is not looked at.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale = value;
        // Cuts off the encoding and the modifier: "ja_JP.UTF-8" becomes "ja_JP" here and "ja-JP"
        // after the replace below. Without either mark the whole string is kept.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX" || locale.empty()) return "en";
        return engine::Replace(locale, "_", "-");
    }
    return "en";
}

}  // namespace

std::string DeviceLocale::CultureName() {
    const auto& culture = CultureOverride();
    return culture ? *culture : CultureFromEnvironment();
}

SystemLanguage DeviceLocale::Language() { return LanguageOfCulture(CultureName()); }

void DeviceLocale::SetCultureNameForTests(std::optional<std::string> cultureName) {
    CultureOverride() = std::move(cultureName);
}

SystemLanguage DeviceLocale::LanguageOfCulture(const std::string& cultureName) {
    // Either separator and any ASCII case will do: "zh_Hant_TW" gives the parts zh, hant and tw.
    auto parts = engine::Split(engine::ToLowerAscii(engine::Replace(cultureName, "_", "-")), '-');
    if (parts.empty() || parts[0].empty()) return SystemLanguage::Unknown;
    const std::string& language = parts[0];
    // Chinese is settled before the table because a script or region picks between two values. Any
    // later part may match, so "zh-HK" is Traditional, while "zh-CN" and plain "zh" fall through
    // to Simplified.
    if (language == "zh") {
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
                return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // Keyed by the first part alone, so "pt-BR" and "pt-PT" give the same value.
    static const std::map<std::string, SystemLanguage> languages = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    auto it = languages.find(language);
    return it == languages.end() ? SystemLanguage::Unknown : it->second;
}

}  // namespace Game
