/*
 * Turns the text of scene settings into typed values and unpacks a JSON config into name and text
 * pairs for the caller's setter. Bad input ends in an ArgumentException, so no caller gets a
 * silent default.
 */
#include "game/devtools/capture/SceneSettingValues.h"

#include <exception>

#include <nlohmann/json.hpp>

namespace Game::DevTools::SceneSettingValues {

bool ParseBool(const std::string& name, const std::string& value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    throw engine::ArgumentException("The scene setting " + name + " takes true or false, not '" + value + "'");
}

int ParseInt(const std::string& name, const std::string& value) {
    std::size_t used = 0;
    int parsed = 0;
    try {
        parsed = std::stoi(value, &used);
    } catch (const std::exception&) {
        // Text without digits and numbers too large for int both land here; zero characters used
        // makes the test below refuse them.
        used = 0;
    }
    // stoi stops at the first character it cannot use: "12abc" gives 12 with 2 of 5 characters
    // used, and is refused.
    if (used == 0 || used != value.size())
        throw engine::ArgumentException("The scene setting " + name + " takes a whole number, not '" + value + "'");
    return parsed;
}

void ApplyJson(const std::string& text, const std::function<void(const std::string&, const std::string&)>& set) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw engine::ArgumentException("A scene config is one JSON object of settings");
    // Members are handed over as they are reached, so those before a bad one have already been set
    // when it throws.
    for (const auto& [name, value] : json.items()) {
        if (value.is_string())
            set(name, value.get<std::string>());
        else if (value.is_boolean())
            set(name, value.get<bool>() ? "true" : "false");
        else if (value.is_number_integer())
            set(name, std::to_string(value.get<long long>()));
        else
            throw engine::ArgumentException("The scene setting " + name + " has a value of the wrong kind");
    }
}

}  // namespace Game::DevTools::SceneSettingValues
