/*
 * Lays out the button panel and the frame counter that the developer scenes share. Positions are
 * in reference units on a 540 by 960 area, measured from the lower left.
 */
#include "game/devtools/test_scenes/DevSceneKit.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/devtools/UIDebugFramerate.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::DevTools {

using namespace HomeUiKit;

std::vector<UIMyButton*> BuildButtonPanel(engine::Canvas* canvas, const std::string& title,
                                          const std::vector<DevButton>& buttons, float top) {
    auto* parent = canvas->GetTransform();
    auto* panel = Box("Panel", parent, {270, 480}, {540, 960}, Theme::Pale);
    auto* bar = Card("Title", panel->GetTransform(), {270, top}, {500, 70}, Theme::Blue);
    Label(bar, title, Theme::FontSize::Title, Theme::Paper);
    // One column up to nine buttons; two narrower columns beyond.
    const bool twoColumns = buttons.size() > 9;
    const float width = twoColumns ? 240 : 400;
    // Rounds up, so an odd count puts the extra button in the left column: 11 buttons split into 6
    // and 5. It is zero for an empty list, but the loop that divides by it then never runs.
    const std::size_t perColumn = twoColumns ? (buttons.size() + 1) / 2 : buttons.size();
    std::vector<UIMyButton*> out;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = twoColumns ? (i < perColumn ? 140.0f : 400.0f) : 270.0f;
        // With the default top of 910 the first button is at 830 and each next one 78 lower; the
        // eighth is at 830 - 546 = 284.
        const float y = top - 80.0f - 78.0f * static_cast<float>(i % perColumn);
        auto* button = Button(buttons[i].Name, panel->GetTransform(), {x, y}, {width, 64}, Theme::Blue, buttons[i].Name,
                              Theme::FontSize::Small);
        // Action and name are copied into the click handler, as the caller's list may be a
        // temporary that is gone before the first tap.
        auto action = buttons[i].Action;
        const std::string name = buttons[i].Name;
        button->OnTapObservable()
            .Subscribe([action, name](const engine::Unit&) {
                try {
                    if (action) action();
                } catch (const std::exception& e) {
                    engine::Log::Error(name + ": " + e.what());
                }
            })
            .AddTo(button);
        out.push_back(button);
    }
    return out;
}

void PlaceDebugFramerate(engine::Canvas* canvas) {
    auto* holder = Rect("DebugFramerate", canvas->GetTransform(), {80, 20}, {160, 30});
    auto* text = Label(holder, "", Theme::FontSize::Small, Theme::Ink, engine::TextAnchor::MiddleLeft);
    holder->AddComponent<UIDebugFramerate>()->Setup(text);
}

}  // namespace Game::DevTools
