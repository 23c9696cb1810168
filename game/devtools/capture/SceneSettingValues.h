#pragma once
// The developer scenes' settings arrive as text (`--scene-setting NAME=VALUE`, or the members of
// `--scene-config FILE.json`): each value is read strictly, and a wrong one is refused with the
// setting's name.
#include <functional>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"

namespace Game::DevTools::SceneSettingValues {

// "true"/"1" or "false"/"0".
bool ParseBool(const std::string& name, const std::string& value);
// A whole number, nothing before or after it.
int ParseInt(const std::string& name, const std::string& value);

// A member name of E, in any case.
template <class E>
E ParseEnum(const std::string& name, const std::string& value) {
    const auto parsed = engine::EnumParse<E>(value, true);
    if (!parsed) throw engine::ArgumentException("The scene setting " + name + " has no value '" + value + "'");
    return *parsed;
}

// Hands each member of one JSON object to `set` as text: strings as they are, booleans as
// "true"/"false", whole numbers in decimal; anything else is refused.
void ApplyJson(const std::string& text, const std::function<void(const std::string&, const std::string&)>& set);

}  // namespace Game::DevTools::SceneSettingValues
