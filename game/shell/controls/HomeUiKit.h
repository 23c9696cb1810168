#pragma once
// Small builders for the home screens' objects, laid out in a 540 x 960 reference canvas with the
// origin at the lower left of the parent. Colours, sizes and sprites come from the Theme.
#include <array>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/theme/Theme.h"

namespace Game {
class UIMyButton;

namespace HomeUiKit {

// A root canvas of its own at the game's reference size (540 x 960), scaled with the screen,
// drawn in `order` among the others.
engine::Canvas* ScreenCanvas(const std::string& name, int order);
engine::RectTransform* RectOf(engine::GameObject* object);
// A rect of `size` centred on `center`, measured from the parent's lower-left corner.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size);
// The same, filling the parent.
engine::GameObject* Fill(const std::string& name, engine::Transform* parent);
// A flat fill (bars, backgrounds, check marks).
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                        engine::Vector2 size, engine::Color colour);
// A rounded card.
engine::GameObject* Card(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size, engine::Color colour, const Theme::SlicedSprite& shape = Theme::Panel);
// A dialog's card: its soft shadow first, then the rounded card over it.
engine::GameObject* ShadowedCard(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                 engine::Vector2 size, engine::Color colour);
// An icon from the theme, not catching taps; white shows the icon's own colours.
engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vector2 center, float size,
                    std::string_view icon, engine::Color colour = engine::Color(1, 1, 1, 1));
// A label filling `parent`, not catching taps.
engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color colour,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// A raised rounded button that sinks while held.
UIMyButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                   engine::Color colour, const std::string& text, float fontSize = Theme::FontSize::Button,
                   engine::Color textColour = Theme::Paper);
// A round button showing an icon (settings, back, arrows).
UIMyButton* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                       engine::Color colour, std::string_view icon, engine::Color iconColour = Theme::Paper);
// A level button of the level lists: its number over three stars (one per difficulty), or a lock.
struct LevelCell {
    UIMyButton* Button = nullptr;
    engine::Text* Number = nullptr;
    std::array<engine::Image*, 3> Stars{};
    engine::Image* Lock = nullptr;
};
LevelCell MakeLevelCell(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                        engine::Vector2 size);
// `completed`: normal, hard, expert.
void ShowLevelCell(engine::Image* face, engine::Text* number, const std::array<engine::Ref<engine::Image>, 3>& stars,
                   engine::Image* lock, int level, bool open, const std::array<bool, 3>& completed);
// A panel with a UISimpleDialog, hidden; back closing as asked.
engine::GameObject* Page(const std::string& name, engine::Transform* parent, engine::Color colour, bool backClosing);

}  // namespace HomeUiKit
}  // namespace Game
