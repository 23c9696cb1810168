/*
 * Builds the play screen's headers, dialogs and effects as object trees in code. Each create
 * method starts a canvas layer whose sorting order decides what it covers, hangs children on it
 * with the small helpers, and adds the component that runs it. Where that component needs the
 * pieces, they are collected first and handed over in one Bind or Setup call near the end.
 * Positions are offsets from a fraction of the parent, with y growing upwards, so pieces hung from
 * a top edge have negative y. Nothing is remembered between calls: calling a method twice builds a
 * second tree.
 */
#include "game/shell/PlayScreenBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIOrientation.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UIToggle.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "game/shell/dialogs/ReviewStarView.h"
#include "game/shell/dialogs/ThanksMessageViewController.h"
#include "game/shell/dialogs/UIAdPlaceholderView.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/dialogs/UIPictureRatingButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/dialogs/UISettingMenu.h"
#include "game/shell/dialogs/UISettingMenuHandler.h"
#include "game/shell/effects/UICaptureLogo.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "game/shell/effects/UIGemOneAnimation.h"
#include "game/shell/effects/UIGlitterAnimation.h"
#include "game/shell/effects/UIGlitterOneAnimation.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"
#include "game/shell/effects/UIStarAnimation.h"
#include "game/shell/effects/UIStarOneAnimation.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/headers/UIShortAdLabel.h"
#include "game/shell/headers/UITopHeader.h"
#include "game/shell/levels/UIDifficultyToggle.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

namespace Game {

namespace {

// Short names bound by reference to the theme's colours, so a change belongs in the theme and not
// here. Shade is the theme's Scrim, the colour laid behind dialogs.
const Color& Ink = Theme::Ink;
const Color& Muted = Theme::Muted;
const Color& Paper = Theme::Paper;
const Color& Pale = Theme::Pale;
const Color& Line = Theme::Line;
const Color& Blue = Theme::Blue;
const Color& Red = Theme::Red;
const Color& Green = Theme::Green;
const Color& Gem = Theme::Gem;
const Color& Gold = Theme::Gold;
const Color& Hard = Theme::Hard;
const Color& Expert = Theme::Expert;
const Color& Shade = Theme::Scrim;
namespace Font = Theme::FontSize;
namespace Icons = Theme::Icons;

// The cast is unchecked, so the object must have been created with a RectTransform. The helpers
// here see to that; an object from elsewhere has to be created the same way.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// A rect anchored at a fraction of its parent (`anchor`), its centre `offset` away from there.
GameObject* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = RectOf(object);
    // With both anchors on one point the size is absolute and does not grow with the parent. For
    // example anchor {1, 0.5}, offset {-60, 0} and width 112 cover the stretch from 116 to 4 units
    // left of the parent's right edge. Callers that want a full-width band move the anchors apart
    // afterwards.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

// The object takes its parent's whole area and follows it when the parent is resized, which is why
// labels, dialog pages and layers are built on it.
GameObject* Stretch(const std::string& name, Transform* parent) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->StretchToParent();
    return object;
}

// By default the image catches taps. Dialog roots rely on that to keep taps from the screen behind
// them, and buttons need it to be hit; decoration has to pass false.
engine::Image* Fill(GameObject* object, Color color, bool raycast = true) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

GameObject* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    auto* object = Rect(name, parent, anchor, offset, size);
    // A box is decoration and lets taps through, so a badge or a state face laid over a button
    // does not take the tap meant for it.
    Fill(object, color, false);
    return object;
}

// The same with rounded corners (badges, chips, title bands).
GameObject* Rounded(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                    Color color, const Theme::SlicedSprite& shape = Theme::Pill) {
    auto* object = Box(name, parent, anchor, offset, size, color);
    // Reshapes the image that Box has just added instead of adding a second one to the object.
    Theme::MakeCard(object->GetComponent<engine::Image>(), shape);
    return object;
}

// The one size goes both to the square rect and to the theme's icon, so the two cannot drift
// apart. Icons never catch taps.
engine::Image* Icon(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, float size,
                    std::string_view icon, Color color = Color(1, 1, 1, 1)) {
    auto* object = Rect(name, parent, anchor, offset, {size, size});
    auto* image = Fill(object, color, false);
    Theme::MakeIcon(image, icon, size);
    return image;
}

Text* Label(GameObject* parent, const std::string& text, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    // The text goes on a stretched child because the parent often carries an image already. It
    // follows the parent's size, and taps pass through it to the button below.
    auto* object = Stretch("Label", parent->GetTransform());
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// What a caller may need of a new button. Captions that change later, as in the message dialog,
// need Label; the others take Button and drop the rest.
struct ButtonParts {
    UIMyButton* Button = nullptr;
    Text* Label = nullptr;
};

// Puts the image, the engine button and UIMyButton on one object, so a caller holding the
// UIMyButton can still fetch the engine button or the image from it. The image has to exist first,
// since the theme styles the button together with it. The label is made even for an empty caption;
// icon buttons pass an empty one and add their icon as a further child.
ButtonParts MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                       Color color, const std::string& caption, float fontSize, Color ink = Paper) {
    auto* object = Rect(name, parent, anchor, offset, size);
    auto* image = Fill(object, color);
    auto* button = object->AddComponent<engine::Button>();
    Theme::MakeButton(button, image);
    ButtonParts parts;
    parts.Button = object->AddComponent<UIMyButton>();
    parts.Label = Label(object, caption, fontSize, ink);
    return parts;
}

// A canvas of its own over the screens, with the whole reference area as its rect.
GameObject* Layer(const std::string& name, Transform* parent, int sortingOrder) {
    auto* object = Stretch(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so without this the
    // order set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// An on/off switch row: the caption on the left, the switch on the right; the whole row is the
// button, so hiding the switch hides its caption too.
UIToggle* SwitchRow(const std::string& name, Transform* parent, const std::string& caption) {
    // The row starts at the parent's centre. In the settings dialog a layout group then places it;
    // the settings menu has no layout group and sets the position itself after this call.
    auto* row = Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {420, 64});
    // Fully transparent but still catching taps: this image is what makes the whole 420 by 64 row
    // respond, caption included.
    auto* image = Fill(row, Color(1, 1, 1, 0));
    row->AddComponent<engine::Button>()->SetTargetGraphic(image);
    row->AddComponent<UIMyButton>();
    Label(row, caption, Font::Body, Ink, TextAnchor::MiddleLeft);
    // A sliding switch: the knob right and the word left when on, the other way round when off.
    auto* on = Rounded("On", row->GetTransform(), {1, 0.5f}, {-60, 0}, {112, 48}, Green);
    // The word and the knob share the 112 units without overlap: the word spans 4 to 68 and the
    // knob 68 to 108, which leaves a margin of 4 on both sides. The off face mirrors this, so a
    // new width has to be worked into both.
    Label(Rect("Caption", on->GetTransform(), {0, 0.5f}, {36, 0}, {64, 48}), "ON", Font::Caption, Paper);
    Rounded("Knob", on->GetTransform(), {1, 0.5f}, {-24, 0}, {40, 40}, Paper);
    auto* off = Rounded("Off", row->GetTransform(), {1, 0.5f}, {-60, 0}, {112, 48}, Line);
    Label(Rect("Caption", off->GetTransform(), {1, 0.5f}, {-36, 0}, {64, 48}), "OFF", Font::Caption, Muted);
    Rounded("Knob", off->GetTransform(), {0, 0.5f}, {24, 0}, {40, 40}, Paper);
    auto* toggle = row->AddComponent<UIToggle>();
    // The two faces lie on the same spot and are told apart only by the order of these arguments,
    // which have the same type.
    toggle->SetObjects(on, off);
    return toggle;
}

// Builds one complete set of header controls for one orientation and returns its parts. It runs
// once per orientation, and the same fields are filled both times, so the header can treat the two
// sets alike. A control added here therefore appears in both, and its position has to be chosen
// for both.
UIHeaderComponents::Parts HeaderLayout(Transform* parent, bool portrait) {
    UIHeaderComponents::Parts p;
    p.IsPortrait = portrait;
    // Portrait: a 150-high band over the full width. Landscape: a 110-high band.
    const float height = portrait ? 150.0f : 110.0f;
    auto* band = GameObject::CreateWith<RectTransform>(portrait ? "Portrait" : "Landscape", parent);
    auto* rect = RectOf(band);
    // The anchors span the parent's top edge, so a width of 0 means exactly the parent's width.
    // With the pivot on the band's own top edge, position 0 hangs it down from the top by its
    // height.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    Fill(band, Color(1, 1, 1, 0.94f), false);
    p.CanvasGroup = band->AddComponent<engine::CanvasGroup>();
    Transform* t = band->GetTransform();
    // A soft edge over the board below.
    auto* edge = Rect("Edge", t, {0.5f, 0}, {0, -3}, {0, 6});
    // Rect made this strip with a width of 0 around a single point; spreading the anchors turns
    // that into the full width. Centred 3 below the band and 6 high, it lies wholly under the
    // band's lower edge.
    RectOf(edge)->SetAnchors({0, 0}, {1, 0});
    Fill(edge, Color(0, 0, 0, 0.08f), false);

    // Portrait: two rows (menu, level, gems; skin, gauge, hint). Landscape: one row.
    const float row1 = portrait ? -40.0f : -42.0f;
    // In landscape both rows have the same height on the band, so the controls are kept apart by x
    // alone. Setting covers 14 to 86 from the left and Skin 114 to 186, whereas in portrait Skin
    // sits straight below Setting at the same x.
    const float row2 = portrait ? -108.0f : -42.0f;
    auto* level = Rect("Level", t, {0.5f, 1}, {0, portrait ? -36.0f : -28.0f}, {220, 44});
    p.LevelText = Label(level, "", portrait ? Font::Button : Font::Body, Ink);
    const float markY = portrait ? -72.0f : -62.0f;
    // Both marks take the same place under the level text, so no more than one should show at a
    // time. They are handed over separately for the header to choose.
    auto* hard = Rounded("Hard", t, {0.5f, 1}, {0, markY}, {90, 24}, Hard);
    Label(hard, "HARD", Font::Caption * 0.9f, Paper);
    p.HardText = hard;
    auto* expert = Rounded("Expert", t, {0.5f, 1}, {0, markY}, {100, 24}, Expert);
    Label(expert, "EXPERT", Font::Caption * 0.9f, Paper);
    p.ExpertText = expert;

    auto* gauge = Rect("Gauge", t, {0.5f, 1}, {0, portrait ? -108.0f : -90.0f}, {portrait ? 250.0f : 320.0f, 14});
    Theme::MakeCard(Fill(gauge, Line, false), Theme::Pill);
    // The fill is given no size here: as the slider's fill rect it is laid out by the slider from
    // its value, which runs up to 1.
    auto* fill = GameObject::CreateWith<RectTransform>("Fill", gauge->GetTransform());
    Theme::MakeCard(Fill(fill, Green, false), Theme::Pill);
    auto* slider = gauge->AddComponent<engine::Slider>();
    // The gauge only displays progress; left interactable, the player could drag it.
    slider->SetInteractable(false);
    slider->SetFillRect(RectOf(fill));
    slider->SetMaxValue(1);
    p.ProgressionSlider = slider;

    auto setting = MakeButton("Setting", t, {0, 1}, {50, row1}, {72, 56}, Blue, "", Font::Small);
    Icon("Icon", setting.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 34, Icons::Gear);
    p.SettingButton = setting.Button;
    auto skin = MakeButton("Skin", t, {0, 1}, {portrait ? 50.0f : 150.0f, row2}, {72, 56}, Blue, "Skin", Font::Small);
    p.SkinButton = skin.Button;
    // The badge reaches 2 units past the button's corner: its centre is 6 inside and half its size
    // is 8.
    p.SkinNotification = Rounded("Badge", skin.Button->GetTransform(), {1, 1}, {-6, -6}, {16, 16}, Red);

    auto* gem = Rect("Gem", t, {1, 1}, {portrait ? -80.0f : -190.0f, row1}, {128, 44});
    Theme::MakeCard(Fill(gem, Pale, false), Theme::Pill);
    Icon("Icon", gem->GetTransform(), {0, 0.5f}, {24, 0}, 28, Icons::Gem);
    auto* gemTextObject = Rect("Count", gem->GetTransform(), {0.5f, 0.5f}, {8, 0}, {90, 44});
    // Aligned right, so a longer count grows to the left, towards the icon, and its last digit
    // stays in place.
    p.GemText = Label(gemTextObject, "0", Font::Small, Ink, TextAnchor::MiddleRight);
    p.Gem = gem;

    // The counters sit on the button's lower right corner, inside the band.
    auto hint = MakeButton("Hint", t, {1, 1}, {-64, row2}, {92, 56}, Gold, "Hint", Font::Small, Ink);
    p.HintButton = hint.Button;
    Transform* h = hint.Button->GetTransform();
    // The number, the gem price and the ad mark are three alternatives for one corner. Their
    // widths differ, and so do their offsets, so that they all end 5 to 8 units past the button's
    // right edge. In portrait their lower edge is 143 below the top of the 150-high band.
    auto* count = Rounded("HintNum", h, {1, 0}, {-10, 6}, {30, 26}, Red);
    p.HintNumText = Label(count, "0", Font::Caption, Paper);
    p.HintNum = count;
    auto* price = Rounded("HintGem", h, {1, 0}, {-20, 6}, {56, 26}, Ink);
    Icon("Icon", price->GetTransform(), {0, 0.5f}, {12, 0}, 20, Icons::Gem);
    auto* priceText = Rect("Count", price->GetTransform(), {0.5f, 0.5f}, {9, 0}, {36, 26});
    p.HintGemCountText = Label(priceText, "", Font::Caption, Paper);
    p.HintGem = price;
    auto* ad = Rounded("HintAd", h, {1, 0}, {-14, 6}, {40, 26}, Ink);
    Label(ad, "AD", Font::Caption, Paper);
    p.HintAd = ad;

    // Hangs below the band, from 10 to 50 units under its lower edge, so it takes no room from the
    // rows.
    auto resolve = MakeButton("Resolve", t, {0.5f, 0}, {0, -30}, {120, 40}, Muted, "Resolve", Font::Caption);
    p.ResolveButton = resolve.Button;
    return p;
}

}  // namespace

// Both orientations are built up front under one root, and UIHeader is given the two sets. The
// arguments of Bind have the same type, so swapping them would compile and give each orientation
// the other's layout.
UIHeader* PlayScreenBuilder::CreateHeader(Transform* canvas) {
    auto* root = Layer("UIHeader", canvas, ScreenOrder);
    auto portrait = HeaderLayout(root->GetTransform(), true);
    auto landscape = HeaderLayout(root->GetTransform(), false);
    auto* header = root->AddComponent<UIHeader>();
    header->Bind(portrait, landscape);
    return header;
}

UITopHeader* PlayScreenBuilder::CreateTopHeader(Transform* canvas) {
    auto* root = Layer("UITopHeader", canvas, ScreenOrder);
    UITopHeader::Parts p;
    p.CanvasGroup = root->AddComponent<engine::CanvasGroup>();
    // This band keeps its centre pivot, unlike the one in HeaderLayout, so it is moved down by
    // half its height to touch the top edge. Its width of 0 becomes the full width once the
    // anchors are spread on the next line.
    auto* band = Rect("Band", root->GetTransform(), {0.5f, 1}, {0, -Theme::HeaderHeight / 2}, {0, Theme::HeaderHeight});
    RectOf(band)->SetAnchors({0, 1}, {1, 1});
    Fill(band, Blue, false);
    Transform* t = band->GetTransform();

    auto* star = Rect("Star", t, {0, 0.5f}, {100, 0}, {150, 52});
    Theme::MakeCard(Fill(star, Paper, false), Theme::Pill);
    Icon("Icon", star->GetTransform(), {0, 0.5f}, {26, 0}, 34, Icons::Star);
    auto* starText = Rect("Text", star->GetTransform(), {1, 0.5f}, {-50, 0}, {90, 44});
    p.StarNumText = Label(starText, "0", Font::Body, Ink, TextAnchor::MiddleRight);

    auto* gem = Rect("Gem", t, {1, 0.5f}, {-100, 0}, {150, 52});
    Theme::MakeCard(Fill(gem, Paper, false), Theme::Pill);
    auto* icon = Icon("Icon", gem->GetTransform(), {0, 0.5f}, {26, 0}, 34, Icons::Gem);
    // The rect of the icon itself is handed over, not that of the pill around it, so a position
    // taken from it is the gem's.
    p.GemIconRect = RectOf(icon->GetGameObject());
    auto* gemText = Rect("Text", gem->GetTransform(), {1, 0.5f}, {-50, 0}, {90, 44});
    p.OwnGemText = Label(gemText, "0", Font::Body, Ink, TextAnchor::MiddleRight);

    auto* header = root->AddComponent<UITopHeader>();
    header->Setup(p);
    return header;
}

UICaptureLogo* PlayScreenBuilder::CreateCaptureLogo(Transform* canvas) {
    auto* root = Layer("UICaptureLogo", canvas, EffectOrder);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The logo lies over the screens, and its layer must not keep taps from what is below.
    group->SetBlocksRaycasts(false);
    // Two versions of the mark exist side by side: one centred above the bottom edge for portrait,
    // one in the lower right corner for landscape, 20 units from both edges. Bind takes them in
    // that order.
    auto* portrait =
        Rounded("Portrait", root->GetTransform(), {0.5f, 0}, {0, 70}, {300, 70}, Color(1, 1, 1, 0.9f), Theme::Panel);
    Label(portrait, "Picture Swap Puzzle", Font::Body, Ink);
    auto* landscape =
        Rounded("Landscape", root->GetTransform(), {1, 0}, {-170, 50}, {300, 60}, Color(1, 1, 1, 0.9f), Theme::Panel);
    Label(landscape, "Picture Swap Puzzle", Font::Small, Ink);
    auto* logo = root->AddComponent<UICaptureLogo>();
    logo->Bind(group, portrait, landscape);
    return logo;
}

// Prepares a layer that lets taps through and one gem sprite with its own animation component,
// then hands that sprite's component to the effect. The star and glitter effects below follow the
// same steps, so a change to one usually belongs in all of them.
UIGemAnimation* PlayScreenBuilder::CreateGemAnimation(Transform* canvas) {
    auto* root = Layer("UIGemAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // Anchored to the layer's lower-left corner, so the sprite's anchored position counts from
    // there and not from the centre.
    auto* sprite = Rect("Gem", root->GetTransform(), {0, 0}, {0, 0}, {30, 30});
    Theme::MakeIcon(Fill(sprite, Color(1, 1, 1, 1), false), Icons::Gem, 30);
    auto* one = sprite->AddComponent<UIGemOneAnimation>();
    auto* effect = root->AddComponent<UIGemAnimation>();
    effect->Setup(one);
    return effect;
}

UIStarAnimation* PlayScreenBuilder::CreateStarAnimation(Transform* canvas) {
    auto* root = Layer("UIStarAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* sprite = Rect("Star", root->GetTransform(), {0, 0}, {0, 0}, {30, 30});
    Theme::MakeIcon(Fill(sprite, Color(1, 1, 1, 1), false), Icons::Star, 30);
    auto* one = sprite->AddComponent<UIStarOneAnimation>();
    auto* effect = root->AddComponent<UIStarAnimation>();
    effect->Setup(one);
    return effect;
}

UIGlitterAnimation* PlayScreenBuilder::CreateGlitterAnimation(Transform* canvas) {
    auto* root = Layer("UIGlitterAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // The 36 here and in the icon call below belong together; the glitter uses the star icon, only
    // larger than the 30 of the star effect.
    auto* sprite = Rect("Glitter", root->GetTransform(), {0, 0}, {0, 0}, {36, 36});
    Theme::MakeIcon(Fill(sprite, Color(1, 1, 1, 1), false), Icons::Star, 36);
    auto* one = sprite->AddComponent<UIGlitterOneAnimation>();
    auto* effect = root->AddComponent<UIGlitterAnimation>();
    effect->Setup(one);
    return effect;
}

// Differs from the gem effect in its target, which belongs to the caller and is passed on
// unchecked. It has to be built before this call.
UIHeaderGemAnimation* PlayScreenBuilder::CreateHeaderGemAnimation(Transform* canvas, Transform* effectTarget) {
    auto* root = Layer("UIHeaderGemAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* sprite = Rect("Gem", root->GetTransform(), {0, 0}, {0, 0}, {30, 30});
    Theme::MakeIcon(Fill(sprite, Color(1, 1, 1, 1), false), Icons::Gem, 30);
    auto* one = sprite->AddComponent<UIGemOneAnimation>();
    auto* effect = root->AddComponent<UIHeaderGemAnimation>();
    effect->Setup(one, effectTarget);
    return effect;
}

UIResult* PlayScreenBuilder::CreateResult(Transform* canvas) {
    auto* root = Layer("UIResult", canvas, DialogOrder);
    // The shade catches taps over the whole layer, so the play screen behind cannot be used while
    // the result shows.
    Fill(root, Shade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    Transform* r = root->GetTransform();
    UIResult::Parts p;
    p.Dialog = dialog;

    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 20}, {460, 600});
    Theme::AddCardFace(panel, Paper);
    auto* panelOrientation = panel->AddComponent<UIOrientation>();
    // The portrait values repeat those the panel was created with; change both together. In
    // landscape the card becomes wider and lower, 700 by 460, and its children follow because they
    // are anchored to its top or bottom edge.
    panelOrientation->SetPortrait({{0, 20}, {460, 600}});
    panelOrientation->SetLandscape({{0, 0}, {700, 460}});
    p.Orientations.push_back(panelOrientation);
    Transform* t = panel->GetTransform();

    auto* title = Rounded("Title", t, {0.5f, 1}, {0, -50}, {0, 100}, Blue, Theme::PanelTop);
    // The title was made with a width of 0 so that it can span the card: it is as wide as the
    // panel at 460 and again at 700.
    RectOf(title)->SetAnchors({0, 1}, {1, 1});
    Label(title, "Puzzle complete!", Font::Title, Paper);
    Icon("StarLeft", title->GetTransform(), {0, 0.5f}, {44, 0}, 40, Icons::Star);
    Icon("StarRight", title->GetTransform(), {1, 0.5f}, {-44, 0}, 40, Icons::Star);

    auto* own = Rect("OwnGem", t, {0.5f, 1}, {0, -160}, {260, 64});
    Theme::MakeCard(Fill(own, Pale, false), Theme::Pill);
    auto* icon = Icon("Icon", own->GetTransform(), {0, 0.5f}, {38, 0}, 40, Icons::Gem);
    // Flying gems have a start and an end inside the dialog. The end is the icon beside the
    // player's own count, so it moves with the panel.
    p.GemEndPoint = RectOf(icon->GetGameObject());
    auto* ownText = Rect("Count", own->GetTransform(), {0.5f, 0.5f}, {14, 0}, {180, 64});
    p.OwnGemText = Label(ownText, "0", Font::Title, Ink, TextAnchor::MiddleRight);
    p.OwnGemObject = own;

    auto* reward = Rect("RewardGem", t, {0.5f, 1}, {0, -240}, {200, 56});
    p.RewardGemText = Label(reward, "+0", Font::Heading, Green);
    p.RewardGemObject = reward;
    // An empty rect with no image: it only marks a position in the middle of the reward text.
    p.GemStartPoint = RectOf(Rect("GemStart", reward->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10}));

    auto* ownStar = Rect("OwnStar", t, {0.5f, 1}, {-80, -300}, {120, 40});
    Icon("Icon", ownStar->GetTransform(), {0, 0.5f}, {14, 0}, 28, Icons::Star);
    auto* ownStarText = Rect("Count", ownStar->GetTransform(), {0.5f, 0.5f}, {16, 0}, {88, 40});
    p.OwnStarText = Label(ownStarText, "0", Font::Button, Theme::Ink);
    p.OwnStarObject = ownStar;
    auto* rewardStar = Rect("RewardStar", t, {0.5f, 1}, {80, -300}, {120, 40});
    p.RewardStarText = Label(rewardStar, "+0", Font::Button, Color(0.85f, 0.55f, 0.05f, 1));
    p.RewardStarObject = rewardStar;

    // The rating row.
    auto* rating = Rect("Rating", t, {0.5f, 0}, {0, 250}, {400, 70});
    // Kept apart from the buttons as an object of its own, because it is also bound as the
    // question and can be switched without them.
    auto* ratingCaption = Rect("Caption", rating->GetTransform(), {0.5f, 1}, {0, 10}, {400, 30});
    Label(ratingCaption, "Did you like this picture?", Font::Small, Muted);
    UIPictureRatingButton::Parts rp;
    // These two buttons have no caption of their own. What the player reads comes from the state
    // faces added below, which cover the full 150 by 56.
    auto like = MakeButton("Like", rating->GetTransform(), {0.5f, 0.5f}, {-90, -14}, {150, 56}, Pale, "", 24, Ink);
    auto dislike = MakeButton("Dislike", rating->GetTransform(), {0.5f, 0.5f}, {90, -14}, {150, 56}, Pale, "", 24, Ink);
    rp.LikeButton = like.Button;
    rp.DislikeButton = dislike.Button;
    rp.Question = ratingCaption;
    // Makes one face of a rating button. Active and inactive faces lie on top of each other and
    // let taps through, so the button underneath is hit whichever of them shows.
    auto state = [](UIMyButton* button, const char* name, const std::string& caption, Color back, Color ink) {
        auto* object = Rounded(name, button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 56}, back, Theme::ButtonFace);
        Label(object, caption, Font::Body, ink);
        return object;
    };
    rp.LikeActive = state(like.Button, "Active", "Like", Green, Paper);
    rp.LikeInactive = state(like.Button, "Inactive", "Like", Pale, Ink);
    rp.DislikeActive = state(dislike.Button, "Active", "Dislike", Red, Paper);
    rp.DislikeInactive = state(dislike.Button, "Inactive", "Dislike", Pale, Ink);
    auto* ratingButton = rating->AddComponent<UIPictureRatingButton>();
    // Bound before it goes into the result's parts, so UIResult receives a rating control that
    // already has its buttons and faces.
    ratingButton->Bind(rp);
    p.PictureRatingButton = ratingButton;

    p.ReplayButton = MakeButton("Replay", t, {0.5f, 0}, {-110, 160}, {190, 64}, Pale, "Replay", Font::Body, Ink).Button;
    // Takes exactly the place of the replay button, so the two have to take turns; a change of
    // position or size belongs in both.
    p.StopReplayButton =
        MakeButton("StopReplay", t, {0.5f, 0}, {-110, 160}, {190, 64}, Muted, "Stop", Font::Body).Button;
    p.ShareButton = MakeButton("Share", t, {0.5f, 0}, {110, 160}, {190, 64}, Pale, "Share", Font::Body, Ink).Button;
    p.NextButton = MakeButton("Next", t, {0.5f, 0}, {0, 70}, {300, 80}, Blue, "Next", Font::Title).Button;

    // Created after the panel and therefore lying over it. The colour is clear but the image still
    // catches taps, so while this object is active nothing in the dialog can be pressed. Both are
    // handed to UIResult, which decides when.
    auto* guard = Stretch("TouchGuard", r);
    Fill(guard, Color::Clear());
    p.TouchGuardPanel = guard;

    auto* result = root->AddComponent<UIResult>();
    result->Bind(p);
    return result;
}

UIMessageDialog* PlayScreenBuilder::CreateMessageDialog(Transform* canvas) {
    auto* root = Layer("UIMessageDialog", canvas, MessageOrder);
    Transform* r = root->GetTransform();
    UIMessageDialog::Parts p;
    p.Canvas = root->GetComponent<engine::Canvas>();
    // A tap outside the card has to be noticed, so the backdrop is a button and not a plain shade.
    // Its 4000 units reach past the reference area on every side.
    auto* background = MakeButton("Background", r, {0.5f, 0.5f}, {0, 0}, {4000, 4000}, Shade, "", 10).Button;
    // MakeButton has styled this image as a button face; without a sprite it is a flat colour up
    // to its edges.
    background->GetGameObject()->GetComponent<engine::Image>()->SetSprite(nullptr);
    p.BackGroundButton = background;
    // The card grows with its message: band, text and buttons stack from the top, and whichever
    // of them a message leaves out takes no room.
    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 0}, {460, 420});
    Theme::AddCardFace(panel, Paper);
    Transform* t = panel->GetTransform();
    // Gives an object a place in the card's vertical stack with a fixed preferred height. The
    // position it was created with then no longer matters.
    auto stacked = [](GameObject* object, float height) {
        object->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
        return object;
    };
    // Takes an object out of the stack, so it keeps its anchors and adds nothing to the card's
    // height. The title, the bottom lines and the close button need this, or each would become a
    // row.
    auto apart = [](GameObject* object) {
        object->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        return object;
    };
    p.TopRegular = stacked(Rounded("TopRegular", t, {0.5f, 1}, {0, -40}, {460, 80}, Blue, Theme::PanelTop), 80);
    // The game's mark in the band, so a message without a title still reads as meant.
    Icon("Mark", p.TopRegular->GetTransform(), {0, 0.5f}, {44, 0}, 40, Icons::Gem);
    p.TopShallow = stacked(Rounded("TopShallow", t, {0.5f, 1}, {0, -10}, {460, 20}, Blue, Theme::PanelTop), 20);
    p.BottomRegular = apart(Rounded("BottomRegular", t, {0.5f, 0}, {0, 14}, {380, 6}, Line));
    p.BottomShallow = apart(Rounded("BottomShallow", t, {0.5f, 0}, {0, 8}, {380, 4}, Line));
    // Made after both bands, so it is drawn over them, and left out of the stack so that it can
    // lie on the band rather than below it.
    auto* title = apart(Rect("Title", t, {0.5f, 1}, {0, -40}, {320, 70}));
    p.TitleText = Label(title, "", Font::Button, Paper);
    auto* area = Rect("TextArea", t, {0.5f, 0.5f}, {0, 30}, {400, 170});
    p.TextArea = area;
    // The text sits on the area itself and not on a child label, so the layout group can ask it
    // for its preferred height. That is how a longer message makes the card taller.
    p.MessageText = area->AddComponent<Text>();
    p.MessageText->SetFontSize(Font::Body);
    p.MessageText->SetColor(Ink);
    p.MessageText->SetAlignment(TextAnchor::MiddleCenter);
    p.MessageText->SetRaycastTarget(false);
    auto blue = MakeButton("Blue", t, {0.5f, 0}, {0, 70}, {280, 72}, Blue, "", Font::Button);
    stacked(blue.Button->GetGameObject(), 72);
    p.BlueButton = blue.Button;
    p.BlueButtonText = blue.Label;
    // Blue and red are created at the same spot; the layout group sets them one below the other
    // when both show.
    auto red = MakeButton("Red", t, {0.5f, 0}, {0, 70}, {280, 72}, Red, "", Font::Button);
    stacked(red.Button->GetGameObject(), 72);
    p.RedButton = red.Button;
    p.RedButtonText = red.Label;
    auto close = MakeButton("Close", t, {1, 1}, {-38, -40}, {52, 52}, Color(0, 0, 0, 0.18f), "", Font::Button);
    apart(close.Button->GetGameObject());
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 28, Icons::Close);
    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(Theme::Padding + 4);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    // The group has to control the heights, otherwise the preferred heights given above would not
    // be applied.
    layout->SetChildControlHeight(true);
    engine::RectOffset padding;
    // Padding is set at the bottom only, so the band stays flush with the card's top. With the
    // 80-high band, a text of height h and one button, the card is h + 176 + 3 paddings high: 152
    // for band and button, two gaps of padding + 4, and padding + 16 below.
    padding.Bottom = Theme::Padding + 16;
    layout->SetPadding(padding);
    // Sets the card's height from its rows, so the 420 it was created with is only a starting
    // value.
    panel->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    dialog->SetCloseButtons(close.Button->Button(), nullptr);
    dialog->SetBackButtonClosingEnabled(true);
    p.Dialog = dialog;
    auto* message = root->AddComponent<UIMessageDialog>();
    message->Bind(p);
    return message;
}

// The shade keeps taps from the screen behind, and the box has no button, so the player can only
// wait until the game closes it.
UINativeWaiting* PlayScreenBuilder::CreateNativeWaiting(Transform* canvas) {
    auto* root = Layer("UINativeWaiting", canvas, MessageOrder);
    Fill(root, Shade);
    auto* box = Rect("Box", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {280, 100});
    Theme::AddCardFace(box, Paper);
    Label(box, "Please wait...", Font::Button, Ink);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* waiting = root->AddComponent<UINativeWaiting>();
    waiting->Bind(dialog);
    return waiting;
}

Ostrinel::ReviewDialog::ReviewDialogWithTapViewController* PlayScreenBuilder::CreateReviewDialog(Transform* canvas) {
    using namespace Ostrinel::ReviewDialog;
    // The layer itself stays active and carries the controller, while backdrop and card are
    // separate children that can be shown and hidden. That is why the shade goes on a child here
    // and not on the root as in the other dialogs.
    auto* root = Layer("ReviewDialog", canvas, DialogOrder);
    auto* background = Stretch("Background", root->GetTransform());
    Fill(background, Shade);
    auto* dialog = Rect("Dialog", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {460, 320});
    Theme::AddCardFace(dialog, Paper);

    auto* stars = Stretch("Stars", dialog->GetTransform());
    Label(Rect("Title", stars->GetTransform(), {0.5f, 1}, {0, -50}, {420, 48}), "Enjoying the game?", Font::Title, Ink);
    Label(Rect("Question", stars->GetTransform(), {0.5f, 1}, {0, -100}, {420, 36}), "Tap a star to rate it.",
          Font::Body, Muted);
    // Both sprites are fetched once and shared by the five stars; a star changes its look by
    // swapping between them.
    const auto empty = Theme::IconSprite(Icons::StarEmpty, 56);
    const auto filled = Theme::IconSprite(Icons::Star, 56);
    std::vector<ReviewStarView*> views;
    for (int i = 0; i < 5; ++i) {
        // The centres run from -160 to 160 in steps of 80. Stars 64 wide leave gaps of 16, and the
        // row ends at 192 on both sides, inside the card's 230.
        auto* star = Rect("Star" + std::to_string(i), stars->GetTransform(), {0.5f, 0.5f},
                          {-160.0f + 80.0f * static_cast<float>(i), 0}, {64, 64});
        auto* image = Fill(star, Color(1, 1, 1, 1));
        Theme::MakeIcon(image, Icons::StarEmpty, 56);
        auto* button = star->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        auto* view = star->AddComponent<ReviewStarView>();
        view->Setup(empty, filled, image, button);
        // Stars are added from left to right, so index 0 is the leftmost; the controller depends
        // on that order to tell one star from five.
        views.push_back(view);
    }
    // Belongs to the stars page and not to the card, so it disappears together with the stars when
    // the thanks page takes over.
    auto noThanks = MakeButton("NoThanks", stars->GetTransform(), {0.5f, 0}, {0, 56}, {220, 60}, Line, "No thanks",
                               Font::Button, Ink);

    // The second page of the same card: it fills the same area as the stars page, so the two are
    // meant to be shown in turn.
    auto* thanks = Stretch("Thanks", dialog->GetTransform());
    Label(Rect("Message", thanks->GetTransform(), {0.5f, 0.5f}, {0, 50}, {420, 60}), "Thank you!", Font::Title, Ink);
    auto close =
        MakeButton("ThanksClose", thanks->GetTransform(), {0.5f, 0}, {0, 56}, {220, 60}, Blue, "Close", Font::Button);
    auto* thanksView = thanks->AddComponent<ThanksMessageViewController>();
    thanksView->Setup(thanks, close.Button->Button());

    auto* review = root->AddComponent<ReviewDialogWithTapViewController>();
    review->Setup(views, thanksView, stars, dialog, noThanks.Button->Button(), background);
    // Switched off only after Setup has received them. The root is left on, so the controller can
    // show both later.
    background->SetActive(false);
    dialog->SetActive(false);
    return review;
}

UINetworkError* PlayScreenBuilder::CreateNetworkError(Transform* canvas) {
    auto* root = Layer("UINetworkError", canvas, DialogOrder);
    Fill(root, Shade);
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {460, 340});
    Theme::AddCardFace(panel, Paper);
    auto* title = Rounded("Title", panel->GetTransform(), {0.5f, 1}, {0, -40}, {460, 80}, Red, Theme::PanelTop);
    Label(title, "No connection", Font::Button, Paper);
    auto* message = Rect("Message", panel->GetTransform(), {0.5f, 0.5f}, {0, 20}, {400, 120});
    Label(message, "The picture could not be loaded. Check the network and try again.", Font::Body, Ink);
    auto retry =
        MakeButton("Retry", panel->GetTransform(), {0.5f, 0}, {105, 60}, {190, 72}, Blue, "Retry", Font::Button);
    auto home =
        MakeButton("Home", panel->GetTransform(), {0.5f, 0}, {-105, 60}, {190, 72}, Pale, "Home", Font::Button, Ink);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* error = root->AddComponent<UINetworkError>();
    // Home comes before retry here although retry is built first. Both have the same type, so a
    // swap would compile and exchange what the two buttons do.
    error->Bind(dialog, home.Button, retry.Button);
    return error;
}

UIShortAdLabel* PlayScreenBuilder::CreateShortAdLabel(Transform* canvas) {
    auto* root = Layer("UIShortAdLabel", canvas, MessageOrder);
    auto* label = Rounded("Label", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {360, 80},
                          Color(0.1f, 0.12f, 0.16f, 0.85f), Theme::Panel);
    Label(label, "A short ad is coming", Font::Button, Paper);
    // The component sits on the label and not on the layer, so the object it belongs to is the
    // visible box alone.
    return label->AddComponent<UIShortAdLabel>();
}

UISettingDialogHandler* PlayScreenBuilder::CreateSettingDialog(Transform* canvas) {
    auto* root = Layer("UISettingDialog", canvas, DialogOrder);
    Fill(root, Shade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    dialog->SetBackButtonClosingEnabled(true);
    UISettingDialog::Parts p;
    p.Dialog = dialog;
    // The card grows with the rows shown (they differ at home and in play); hidden rows leave no gap.
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {480, 780});
    Theme::AddCardFace(panel, Paper);
    Transform* t = panel->GetTransform();
    auto* title = Rounded("Title", t, {0.5f, 1}, {0, -45}, {480, 90}, Blue, Theme::PanelTop);
    Label(title, "Settings", Font::Title, Paper);
    auto close = MakeButton("Close", t, {1, 1}, {-45, -45}, {56, 56}, Color(0, 0, 0, 0.18f), "", Font::Button);
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 28, Icons::Close);
    p.CloseButton = close.Button;
    // The title band and the close button keep their corners; without this the layout group would
    // stack them as rows of the list.
    for (auto* fixed : {title, close.Button->GetGameObject()})
        fixed->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);

    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    engine::RectOffset padding;
    // The layout does not count the 90-high title band, so the first row is pushed below it by
    // hand. A new band height has to be changed here as well.
    padding.Top = 90 + Theme::Padding;
    padding.Bottom = Theme::Padding + 6;
    layout->SetPadding(padding);
    panel->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Transform* rt = t;

    // From here on the order of creation is the order on the card, top to bottom, because the
    // layout group stacks children as they come. To move a row, move its line.
    p.HapticToggle = SwitchRow("Haptic", rt, "Vibration");
    p.SoundToggle = SwitchRow("Sound", rt, "Sound");
    p.Separator = Box("Separator", rt, {0.5f, 0.5f}, {0, 0}, {420, 3}, Line);

    auto* difficultyRow = Rect("Difficulty", rt, {0.5f, 0.5f}, {0, 0}, {420, 100});
    auto* caption = Rect("Caption", difficultyRow->GetTransform(), {0.5f, 1}, {0, -16}, {420, 32});
    Label(caption, "Difficulty of the next level", Font::Small, Muted, TextAnchor::MiddleLeft);
    UIDifficultyToggle::Parts dp;
    // The four arrays run in step: index i must mean the same difficulty in all of them. The last
    // two hold the addresses of the fields in dp, so the loop can store each button and its active
    // face directly.
    const char* names[] = {"Normal", "Hard", "Expert"};
    const Color colours[] = {Green, Hard, Expert};
    UIMyButton** buttons[] = {&dp.NormalButton, &dp.HardButton, &dp.ExpertButton};
    GameObject** actives[] = {&dp.NormalActive, &dp.HardActive, &dp.ExpertActive};
    for (int i = 0; i < 3; ++i) {
        // The centres are -140, 0 and 140. Buttons 132 wide leave gaps of 8 and end at 206 on both
        // sides, just inside the row's 210.
        auto choice = MakeButton(names[i], difficultyRow->GetTransform(), {0.5f, 0}, {-140.0f + 140 * i, 30}, {132, 56},
                                 Pale, names[i], Font::Small, Ink);
        // The coloured face covers the whole button, caption included, so it repeats the name;
        // taps pass through it to the button.
        auto* active = Rounded("Active", choice.Button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {132, 56}, colours[i],
                               Theme::ButtonFace);
        Label(active, names[i], Font::Small, Paper);
        *buttons[i] = choice.Button;
        *actives[i] = active;
    }
    auto* difficulty = difficultyRow->AddComponent<UIDifficultyToggle>();
    difficulty->Bind(dp);
    p.DifficultyToggle = difficulty;
    p.RotationModeToggle = SwitchRow("RotationMode", rt, "Turn pieces (rotation)");
    p.GrayscaleModeToggle = SwitchRow("GrayscaleMode", rt, "Grayscale picture");

    // An action row has the size of a switch row, 420 by 64, so both kinds line up. Only the
    // button is returned, since these captions do not change.
    auto action = [&](const char* name, const std::string& text, Color color, Color ink = Paper) {
        return MakeButton(name, rt, {0.5f, 0.5f}, {0, 0}, {420, 64}, color, text, Font::Body, ink).Button;
    };
    p.RotationButton = action("Rotation", "Rotate screen", Pale, Ink);
    p.PrivacyButton = action("Privacy", "Privacy settings", Pale, Ink);
    p.ShareButton = action("Share", "Share", Pale, Ink);
    p.SkipButton = action("Skip", "Skip level (watch an ad)", Gold, Ink);
    p.RestartButton = action("Restart", "Restart", Blue);
    p.GiveUpButton = action("GiveUp", "Give up", Red);
    p.QuitGameButton = action("QuitGame", "Quit game", Red);

    auto* view = root->AddComponent<UISettingDialog>();
    view->Bind(p);
    // The caller gets the handler, while the view that was bound to the parts stays on the same
    // object beside it.
    return root->AddComponent<UISettingDialogHandler>();
}

UIAdPlaceholderView* PlayScreenBuilder::CreateAdPlaceholder(Transform* canvas,
                                                            std::shared_ptr<engine::LocalAdMediationClient> client) {
    auto* root = Layer("UIAdPlaceholder", canvas, AdOrder);
    // Opaque, unlike the dialogs' shade: like an ad over the full screen, it hides the game
    // completely and takes its taps.
    Fill(root, Color(0.08f, 0.09f, 0.12f, 1));
    UIAdPlaceholderView::Parts p;
    p.CanvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* title = Rect("Title", root->GetTransform(), {0.5f, 0.5f}, {0, 60}, {480, 80});
    p.TitleText = Label(title, "Ad", Font::Heading, Paper);
    auto* countdown = Rect("Countdown", root->GetTransform(), {0.5f, 0.5f}, {0, -10}, {480, 50});
    p.CountdownText = Label(countdown, "", Font::Button, Line);
    auto close = MakeButton("Close", root->GetTransform(), {1, 1}, {-50, -50}, {72, 72}, Color(1, 1, 1, 0.2f), "", 34);
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 36, Icons::Close);
    p.CloseButton = close.Button;
    auto* view = root->AddComponent<UIAdPlaceholderView>();
    // The client is moved into the view's Bind, so it is empty in this method afterwards.
    view->Bind(p, std::move(client));
    return view;
}

UISettingMenuHandler* PlayScreenBuilder::CreateSettingMenu(Transform* canvas) {
    // This layer gets no shade, so with the menu open the area outside the panel and the gear
    // stays usable.
    auto* root = Layer("UISettingMenu", canvas, ScreenOrder);
    Transform* r = root->GetTransform();
    UISettingMenu::Parts p;

    // The panel rests just off the left edge and slides in under the gear.
    auto* panel = Rect("Panel", r, {0, 1}, {-250, -200}, {460, 250});
    Theme::AddCardFace(panel, Paper);
    p.Panel = RectOf(panel);
    p.HiddenPosition = {-250, -200};
    p.ShownPosition = {250, -200};
    Transform* t = panel->GetTransform();
    p.HapticToggle = SwitchRow("Haptic", t, "Vibration");
    // There is no layout group here, so the rows are placed by hand at 75, 5 and -75. With 64
    // units each they keep 18 free at the top and bottom of the 250-high panel.
    RectOf(p.HapticToggle->GetGameObject())->SetAnchoredPosition({0, 75});
    p.SoundToggle = SwitchRow("Sound", t, "Sound");
    RectOf(p.SoundToggle->GetGameObject())->SetAnchoredPosition({0, 5});
    auto exit = MakeButton("Exit", t, {0.5f, 0.5f}, {0, -75}, {420, 64}, Red, "Give up", Font::Body);
    p.ExitButton = exit.Button->GetComponent<engine::Button>();

    // Made after the panel on purpose of drawing order: the gear reaches down to 86 and the open
    // panel begins at 75, so where they overlap the gear has to lie on top to stay tappable.
    auto gear = MakeButton("Setting", r, {0, 1}, {50, -50}, {72, 72}, Blue, "", Font::Button);
    Icon("Icon", gear.Button->GetTransform(), {0.5f, 0.5f}, {0, 0}, 44, Icons::Gear);
    p.SettingButton = gear.Button->GetComponent<engine::Button>();

    auto* menu = root->AddComponent<UISettingMenu>();
    menu->Bind(p);
    return root->AddComponent<UISettingMenuHandler>();
}

}  // namespace Game
