/*
 * Builds UI objects in layers: Rect and Fill place an empty object, Box adds a coloured Image, and
 * Card and Button style that Image through the Theme. MakeLevelCell and Page assemble larger
 * pieces from these. The parent given at creation places each object in the scene tree, and the
 * returned pointers are handles for further setup. ShowLevelCell is the counterpart that refreshes
 * a level cell's parts once its state is known.
 */
#include "game/shell/controls/HomeUiKit.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::HomeUiKit {

engine::Canvas* ScreenCanvas(const std::string& name, int order) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({540, 960});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(order);
    return canvas;
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    // The cast is unchecked, so the object must have been created with a RectTransform, as Rect
    // and Fill do.
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = RectOf(object);
    // Pinning both anchors to the same corner makes the size delta the rect's actual size,
    // independent of the parent's size.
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

engine::GameObject* Card(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size, engine::Color colour, const Theme::SlicedSprite& shape) {
    auto* object = Box(name, parent, center, size, colour);
    Theme::MakeCard(object->GetComponent<engine::Image>(), shape);
    return object;
}

engine::GameObject* ShadowedCard(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                                 engine::Vector2 size, engine::Color colour) {
    // The shadow grows by the spread on each side: with a spread of 10, a 300 x 200 card would get
    // a 320 x 220 shadow. It is created first so that the card draws over it, and it is a sibling
    // of the card, so moving or hiding the returned card leaves the shadow as it was.
    const float spread = Theme::ShadowSpread;
    auto* shadow = Card(name + "Shadow", parent, {center.x, center.y - Theme::ShadowDrop},
                        {size.x + 2 * spread, size.y + 2 * spread}, Theme::ShadowTint, Theme::Shadow);
    // The shadow reaches past the card's edges, and without this it would catch taps there.
    shadow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return Card(name, parent, center, size, colour);
}

engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vector2 center, float size,
                    std::string_view icon, engine::Color colour) {
    auto* object = Rect(name, parent, center, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    Theme::MakeIcon(image, icon, size);
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color colour,
                    engine::TextAnchor anchor) {
    auto* object = Fill("Label", parent->GetTransform());
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(anchor);
    // The label covers its whole parent, so it must let taps through to a button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

UIMyButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                   engine::Color colour, const std::string& text, float fontSize, engine::Color textColour) {
    auto* object = Box(name, parent, center, size, colour);
    auto* engineButton = object->AddComponent<engine::Button>();
    // MakeButton needs the Image that Box has already put on this object.
    Theme::MakeButton(engineButton, object->GetComponent<engine::Image>());
    auto* button = object->AddComponent<UIMyButton>();
    // With empty text no child is made, which leaves the face free for callers that add their own
    // icon or labels.
    if (!text.empty()) Label(object, text, fontSize, textColour);
    return button;
}

UIMyButton* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                       engine::Color colour, std::string_view icon, engine::Color iconColour) {
    auto* button = Button(name, parent, center, size, colour, "");
    // The icon takes 60% of the shorter side, so an 80 x 60 button gets a 36-unit icon, set one
    // unit above the middle.
    const float side = std::min(size.x, size.y) * 0.6f;
    Icon("Icon", button->GetTransform(), {size.x / 2, size.y / 2 + 1}, side, icon, iconColour);
    return button;
}

LevelCell MakeLevelCell(const std::string& name, engine::Transform* parent, engine::Vector2 center,
                        engine::Vector2 size) {
    LevelCell cell;
    cell.Button = Button(name, parent, center, size, Theme::Green, "");
    auto* t = cell.Button->GetTransform();
    // In a 100 x 100 cell the number spans heights 32 to 92, leaving the strip below for the stars
    // or the lock.
    auto* number = Rect("Number", t, {size.x / 2, size.y * 0.62f}, {size.x, size.y * 0.6f});
    cell.Number = Label(number, "", Theme::FontSize::Body, Theme::Paper);
    const float star = 20;
    // Stars are 20 wide with a gap of 2, so in a cell 100 wide their centres fall at x 28, 50 and
    // 72.
    for (int i = 0; i < 3; ++i)
        cell.Stars[static_cast<std::size_t>(i)] =
            Icon("Star" + std::to_string(i + 1), t, {size.x / 2 + (static_cast<float>(i) - 1) * (star + 2), 18}, star,
                 Theme::Icons::StarEmpty);
    // The lock shares the strip with the stars, and both are left in place here; ShowLevelCell has
    // to run to pick one of them.
    cell.Lock = Icon("Lock", t, {size.x / 2, 20}, 20, Theme::Icons::Lock);
    return cell;
}

// Any of the parts may be null and is then skipped, so a caller can refresh just those it has.
void ShowLevelCell(engine::Image* face, engine::Text* number, const std::array<engine::Ref<engine::Image>, 3>& stars,
                   engine::Image* lock, int level, bool open, const std::array<bool, 3>& completed) {
    if (face) face->SetColor(open ? Theme::Green : Theme::Grey);
    if (number) number->SetText(std::to_string(level));
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) {
            star->GetGameObject()->SetActive(open);
            // The sprite is set even while the star is hidden. The 20 matches the star size in
            // MakeLevelCell, so the two should change together.
            Theme::MakeIcon(star, completed[i] ? Theme::Icons::Star : Theme::Icons::StarEmpty, 20);
        }
    if (lock) lock->GetGameObject()->SetActive(!open);
}

engine::GameObject* Page(const std::string& name, engine::Transform* parent, engine::Color colour, bool backClosing) {
    // The background, the CanvasGroup and the dialog share one object, so a caller can fetch the
    // dialog from the returned object.
    auto* object = Fill(name, parent);
    object->AddComponent<engine::Image>()->SetColor(colour);
    object->AddComponent<engine::CanvasGroup>();
    auto* dialog = object->AddComponent<UISimpleDialog>();
    dialog->SetBackButtonClosingEnabled(backClosing);
    dialog->HideImmediately();
    return object;
}

}  // namespace Game::HomeUiKit
