#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Game {

// Fills the UI text on the same object with its key's text when the object is created. The text
// is not refreshed afterwards.
class TextLocalizer : public engine::Component {
public:
    ENGINE_CLONEABLE(TextLocalizer)

    TextLocalizer() = default;
    explicit TextLocalizer(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

protected:
    void Awake() override;

private:
    std::string _key;
    engine::Ref<engine::Text> _text;
};

}  // namespace Game
