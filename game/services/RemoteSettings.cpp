#include "game/services/RemoteSettings.h"

#include <charconv>
#include <map>

#include "engine/core/Application.h"

namespace Game {

namespace {

std::map<RemoteConfigKey, std::string>& Values() {
    static std::map<RemoteConfigKey, std::string> values;
    return values;
}

ENGINE_ON_APPLICATION_LOAD("Game::RemoteSettings", [] { Values().clear(); });

// Decimal with optional sign and surrounding blanks; anything else, or a value out of the int
// range, reads as 0 like a failed parse.
int ParseIntOrZero(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return 0;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (ec != std::errc() || ptr != text.data() + end) return 0;
    return value;
}

}  // namespace

std::string RemoteSettings::DefaultValue(RemoteConfigKey key) {
    switch (key) {
        case RemoteConfigKey::appear_animation: return "1";
        case RemoteConfigKey::review_lv: return "3";
        case RemoteConfigKey::abkey: return "none";
        case RemoteConfigKey::iStartLevel: return "5";
        case RemoteConfigKey::iStartTimer:
        case RemoteConfigKey::iRvTimer:
        case RemoteConfigKey::iTimer: return "60";
    }
    return "";
}

std::string RemoteSettings::GetRemoteValue(RemoteConfigKey key) {
    auto& values = Values();
    if (auto it = values.find(key); it != values.end()) return it->second;
    return DefaultValue(key);
}

int RemoteSettings::GetRemoteValueInt(RemoteConfigKey key) { return ParseIntOrZero(GetRemoteValue(key)); }

bool RemoteSettings::IsAbKey(AbKeys key, AbKeys orKey1, AbKeys orKey2) {
    const std::string group = GetRemoteValue(RemoteConfigKey::abkey);
    if (orKey1 != AbKeys::none && group == engine::EnumName(orKey1)) return true;
    if (orKey2 != AbKeys::none && group == engine::EnumName(orKey2)) return true;
    return group == engine::EnumName(key);
}

int RemoteSettings::GetLevelPattern() { return IsAbKey(AbKeys::sltdiff) ? 1 : 0; }

void RemoteSettings::SetRemoteValue(RemoteConfigKey key, std::optional<std::string> value) {
    if (value)
        Values()[key] = std::move(*value);
    else
        Values().erase(key);
}

void RemoteSettings::ClearRemoteValues() { Values().clear(); }

}  // namespace Game
