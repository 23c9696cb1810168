#pragma once

#include <optional>
#include <string>

#include "engine/base/EnumNames.h"

namespace Game {

// The device's language, as a phone reports it.
ENGINE_ENUM(SystemLanguage, int, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
            Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Unknown)

// The device's locale. Here it comes from the process environment (LC_ALL, LC_MESSAGES, LANG:
// "ja_JP.UTF-8"); tests set it directly.
class DeviceLocale {
public:
    // "ja-JP", "zh-Hant-TW", "en"; "en" when the environment names none (or "C"/"POSIX").
    static std::string CultureName();
    static SystemLanguage Language();
    // Replaces the environment's locale until the next reload; nullopt goes back to it.
    static void SetCultureNameForTests(std::optional<std::string> cultureName);

    // "zh-TW" and "zh-Hant" are ChineseTraditional, other Chinese ChineseSimplified; languages
    // outside the list are Unknown.
    static SystemLanguage LanguageOfCulture(const std::string& cultureName);
};

}  // namespace Game
