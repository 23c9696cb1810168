#pragma once
// Small builders for the home screens' objects, laid out in a 540 x 960 reference canvas with the
// origin at the lower left of the parent.
#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {
class UIMyButton;

namespace HomeUiKit {

inline const engine::Color Ink{0.16f, 0.2f, 0.27f, 1};
inline const engine::Color Blue{0.2f, 0.45f, 0.85f, 1};
inline const engine::Color Pale{0.93f, 0.94f, 0.96f, 1};
inline const engine::Color Green{0.35f, 0.7f, 0.4f, 1};
inline const engine::Color Orange{0.95f, 0.6f, 0.2f, 1};
inline const engine::Color Grey{0.7f, 0.72f, 0.75f, 1};
inline const engine::Color Yellow{0.98f, 0.82f, 0.3f, 1};
inline const engine::Color Backdrop{0.36f, 0.4f, 0.48f, 1};

engine::RectTransform* RectOf(engine::GameObject* object);
// A rect of `size` centred on `center`, measured from the parent's lower-left corner.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size);
// The same, filling the parent.
engine::GameObject* Fill(const std::string& name, engine::Transform* parent);
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                        engine::Vector2 size, engine::Color colour);
// A label filling `parent`, not catching taps.
engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color colour,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
UIMyButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                   engine::Color colour, const std::string& text, float fontSize = 28,
                   engine::Color textColour = engine::Color(1, 1, 1, 1));
// A panel with a UISimpleDialog, hidden; back closing as asked.
engine::GameObject* Page(const std::string& name, engine::Transform* parent, engine::Color colour,
                         bool backClosing);

}  // namespace HomeUiKit
}  // namespace Game
