/*
 * Converts configuration values between their two stored forms, text and integer.
 */
#include "engine/clients/remote_config/CloudRemoteConfigClient.h"

#include <charconv>

namespace engine {

std::string RemoteConfigValueText(const RemoteConfigValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<std::int64_t>(value));
}

std::int64_t RemoteConfigValueInt64(const RemoteConfigValue& value) {
    if (auto* number = std::get_if<std::int64_t>(&value)) return *number;
    const auto& text = std::get<std::string>(value);
    std::int64_t result = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The whole text must be a number: "12" gives 12, while "12abc", "" and a number past 64 bits
    // give 0.
    if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return result;
}

}  // namespace engine
