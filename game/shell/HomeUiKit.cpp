/*
 * Builds the home screens' objects from a few nested helpers: Button starts from Box, Box from
 * Rect, and Label and Page from Fill. Objects get their parent on creation, so the order of calls
 * is the order of siblings. The returned pointers let the caller adjust or fill what was built.
 */
#include "game/shell/HomeUiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/UIMyButton.h"
#include "game/shell/UISimpleDialog.h"

namespace Game::HomeUiKit {

// The cast is unchecked: the object must have been created with a RectTransform, as Rect and Fill
// do.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = RectOf(object);
    // Both anchors sit on the parent's lower-left corner, so size and position are plain reference
    // units. A size of {540, 960} centred on {270, 480} covers the reference canvas exactly.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return object;
}

engine::GameObject* Fill(const std::string& name, engine::Transform* parent) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(object)->StretchToParent();
    return object;
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                        engine::Vector2 size, engine::Color colour) {
    auto* object = Rect(name, parent, center, size);
    object->AddComponent<engine::Image>()->SetColor(colour);
    return object;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color colour,
                    engine::TextAnchor anchor) {
    auto* object = Fill("Label", parent->GetTransform());
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(anchor);
    label->SetRaycastTarget(false);
    return label;
}

UIMyButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                   engine::Color colour, const std::string& text, float fontSize, engine::Color textColour) {
    auto* object = Box(name, parent, center, size, colour);
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<UIMyButton>();
    // An empty text makes no label at all, so such a button has no child until the caller adds
    // one.
    if (!text.empty()) Label(object, text, fontSize, textColour);
    return button;
}

engine::GameObject* Page(const std::string& name, engine::Transform* parent, engine::Color colour, bool backClosing) {
    auto* object = Fill(name, parent);
    object->AddComponent<engine::Image>()->SetColor(colour);
    object->AddComponent<engine::CanvasGroup>();
    auto* dialog = object->AddComponent<UISimpleDialog>();
    dialog->SetBackButtonClosingEnabled(backClosing);
    // Hidden from the start, so content can be added without the page showing up; it is shown
    // later through its UISimpleDialog.
    dialog->HideImmediately();
    return object;
}

}  // namespace Game::HomeUiKit
