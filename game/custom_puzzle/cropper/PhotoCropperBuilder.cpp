/*
 * Builds the cropper's overlay as a tree of objects and gathers pointers to the pieces in a Parts
 * value, which the component gets at the end. The title, the viewport and the buttons hang from
 * the root, while the photo, shades, frame and handles hang from the viewport. Shades, frame and
 * handles are made at position zero because the cropper places them when it runs. The edge and
 * guide lines need no such placing: they are anchored to the frame and stretch with it.
 */
#include "game/custom_puzzle/cropper/PhotoCropperBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "game/custom_puzzle/cropper/PhotoCropperImageHolderMovement.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::PhotoCropperBuilder {

namespace {

namespace Kit = HomeUiKit;
using engine::Vector2;

// A rect placed by the cropper itself (lower-left pivot, in viewport units).
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Color colour) {
    auto* object = Kit::Box(name, parent, {0, 0}, {0, 0}, colour);
    auto* rect = Kit::RectOf(object);
    // With the pivot in the lower-left corner, a change of size grows the rect up and to the right
    // and leaves that corner in place.
    rect->SetPivot({0, 0});
    // Drags are read from Input, not from UI events, so these rects need no raycasts.
    if (auto* image = object->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    return rect;
}

}  // namespace

PhotoCropper* Create(engine::Transform* parent) {
    auto* root = Kit::Fill("PhotoCropper", parent);
    root->AddComponent<engine::Image>()->SetColor(Theme::Ink);
    auto* title = Kit::Rect("Title", root->GetTransform(), {270, 910}, {500, 60});
    Kit::Label(title, ShellHooks::Localize("CUSTOM_PUZZLE_CROP_TITLE"), Theme::FontSize::Title, Theme::Paper);

    PhotoCropper::Parts parts;
    auto* viewport = Kit::Rect("Viewport", root->GetTransform(), {270, 505}, {500, 730});
    // The mask clips the photo and shades, which can reach past the viewport once the photo is
    // zoomed, and so keeps them off the title and buttons.
    viewport->AddComponent<engine::RectMask2D>();
    parts.Viewport = Kit::RectOf(viewport);
    auto* holder = Kit::Rect("ImageHolder", viewport->GetTransform(), {0, 0}, {0, 0});
    parts.ImageHolder = holder->AddComponent<engine::RawImage>();
    parts.ImageHolder->SetRaycastTarget(false);
    const engine::Color shade(Theme::Ink.r, Theme::Ink.g, Theme::Ink.b, 0.6f);
    // The index is the contract with Parts::Shades: 0 left, 1 right, 2 bottom, 3 top. The shades
    // are made after the photo and before the frame, so sibling order puts them between the two.
    for (std::size_t i = 0; i < parts.Shades.size(); ++i)
        parts.Shades[i] = Placed("Shade" + std::to_string(i), viewport->GetTransform(), shade);
    auto* selection = Kit::Rect("Selection", viewport->GetTransform(), {0, 0}, {0, 0});
    parts.Selection = Kit::RectOf(selection);
    parts.Selection->SetPivot({0, 0});
    // The frame: four thin lines along the selection's edges, and two guide lines each way.
    const std::pair<Vector2, Vector2> edges[] = {
        {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    // Each pair is an anchor minimum and maximum. The left edge runs from (0, 0) to (0, 1): its x
    // anchors are equal, so it gets a width of 4, and its zero y delta lets it span the frame's
    // full height.
    for (const auto& [min, max] : edges) {
        auto* line = Kit::Box("Edge", selection->GetTransform(), {0, 0}, {0, 0}, Theme::Paper);
        auto* rect = Kit::RectOf(line);
        rect->SetAnchors(min, max);
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({min.x == max.x ? 4.0f : 0.0f, min.y == max.y ? 4.0f : 0.0f});
        line->GetComponent<engine::Image>()->SetRaycastTarget(false);
    }
    // Four lines in all, a vertical and a horizontal one at one third and at two thirds of the
    // frame.
    for (float at : {1.0f / 3.0f, 2.0f / 3.0f}) {
        for (bool vertical : {true, false}) {
            auto* line =
                Kit::Box("Guideline", selection->GetTransform(), {0, 0}, {0, 0}, engine::Color(1, 1, 1, 0.35f));
            auto* rect = Kit::RectOf(line);
            rect->SetAnchors(vertical ? Vector2(at, 0) : Vector2(0, at), vertical ? Vector2(at, 1) : Vector2(1, at));
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta(vertical ? Vector2(2, 0) : Vector2(0, 2));
            line->GetComponent<engine::Image>()->SetRaycastTarget(false);
            // Kept in Parts, unlike the edges, so that the cropper can show or hide the guide
            // lines on their own.
            parts.Guidelines.push_back(line);
        }
    }
    // The order must match the corners in PhotoCropperImageHolderMovement::HandleAt: lower-left,
    // lower-right, upper-left, upper-right. The size of 28 affects the drawing alone; presses are
    // tested by distance from the corner, against HitRadius.
    for (std::size_t i = 0; i < parts.Handles.size(); ++i) {
        auto* handle = Kit::Card("Handle" + std::to_string(i), viewport->GetTransform(), {0, 0}, {28, 28}, Theme::Gold,
                                 Theme::Pill);
        parts.Handles[i] = Kit::RectOf(handle);
        parts.Handles[i]->SetPivot({0, 0});
        if (auto* image = handle->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    }

    auto* buttons = root->GetTransform();
    parts.CancelButton = Kit::Button("Cancel", buttons, {75, 70}, {120, 70}, Theme::Grey,
                                     ShellHooks::Localize("CUSTOM_PUZZLE_CROP_CANCEL"), Theme::FontSize::Small);
    parts.RotateButton = Kit::Button("Rotate", buttons, {205, 70}, {120, 70}, Theme::Blue,
                                     ShellHooks::Localize("CUSTOM_PUZZLE_CROP_ROTATE"), Theme::FontSize::Small);
    parts.FlipHorizontalButton = Kit::Button("FlipHorizontal", buttons, {335, 70}, {120, 70}, Theme::Blue,
                                             ShellHooks::Localize("CUSTOM_PUZZLE_CROP_FLIP"), Theme::FontSize::Small);
    parts.ConfirmButton = Kit::Button("Confirm", buttons, {465, 70}, {120, 70}, Theme::Orange,
                                      ShellHooks::Localize("CUSTOM_PUZZLE_CROP_USE"), Theme::FontSize::Small);

    // Both components sit on the root, so deactivating it also disables the gestures. Bind comes
    // last because it takes the pointers gathered above, and parts is a local that ends with this
    // function.
    auto* cropper = root->AddComponent<PhotoCropper>();
    root->AddComponent<PhotoCropperImageHolderMovement>()->SetCropper(cropper);
    cropper->Bind(parts);
    return cropper;
}

}  // namespace Game::PhotoCropperBuilder
