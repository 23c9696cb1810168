/*
 * Builds the shell's screens in code, one Create method per screen, under the canvas transform it
 * is given. Each method opens a layer with its own sorting order, adds rects, images, labels and
 * buttons through the helpers above, and gathers the pieces the screen needs, usually in a Parts
 * struct. The behaviour component is added and bound near the end, when the objects it is given
 * exist. Visible texts, sizes and colours are set here, while showing, hiding and reacting to taps
 * belong to the components. Creation order matters for siblings that overlap and for rows in a
 * layout group.
 */
#include "game/shell/ShellScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/UIAdPlaceholderView.h"
#include "game/shell/UICaptureLogo.h"
#include "game/shell/UIDifficultyToggle.h"
#include "game/shell/UIGemAnimation.h"
#include "game/shell/UIGemOneAnimation.h"
#include "game/shell/UIHeader.h"
#include "game/shell/UIMessageDialog.h"
#include "game/shell/UIMyButton.h"
#include "game/shell/UINativeWaiting.h"
#include "game/shell/UINetworkError.h"
#include "game/shell/UIOrientation.h"
#include "game/shell/UIPictureRatingButton.h"
#include "game/shell/UIResult.h"
#include "game/shell/UISettingDialog.h"
#include "game/shell/UISettingDialogHandler.h"
#include "game/shell/UIShortAdLabel.h"
#include "game/shell/UISimpleDialog.h"
#include "game/shell/UIToggle.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

namespace Game {

namespace {

// The shared palette, as red, green, blue and alpha from 0 to 1. A change here reaches all the
// screens that use the name.
const Color kInk{0.16f, 0.2f, 0.27f, 1};
const Color kMuted{0.45f, 0.5f, 0.58f, 1};
const Color kPaper{1, 1, 1, 1};
const Color kPale{0.93f, 0.94f, 0.96f, 1};
const Color kLine{0.82f, 0.85f, 0.9f, 1};
const Color kBlue{0.2f, 0.45f, 0.85f, 1};
const Color kRed{0.86f, 0.3f, 0.3f, 1};
const Color kGreen{0.25f, 0.65f, 0.4f, 1};
const Color kGem{0.2f, 0.75f, 0.85f, 1};
const Color kGold{0.96f, 0.72f, 0.2f, 1};
const Color kHard{0.9f, 0.45f, 0.2f, 1};
const Color kExpert{0.55f, 0.3f, 0.75f, 1};
// Black at 55 percent opacity, so the scene stays visible but darkened behind a dialog.
const Color kShade{0, 0, 0, 0.55f};

// The cast is unchecked: the object must have been made with a RectTransform, as
// CreateWith<RectTransform> does. A plain Transform here would be undefined behaviour.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// A rect anchored at a fraction of its parent (`anchor`), its centre `offset` away from there.
GameObject* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = RectOf(object);
    // With both anchors at the same point, the size delta is the size itself and does not change
    // with the parent. Anchor {1, 1} with offset {-56, -40} puts the centre 56 left of and 40
    // below the parent's top right corner.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

// Follows the parent's size, unlike Rect; used for layers, labels and the touch guard.
GameObject* Stretch(const std::string& name, Transform* parent) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->StretchToParent();
    return object;
}

// Raycasts are on by default, so a filled object stops taps from reaching what lies under it. Pass
// false for decoration.
engine::Image* Fill(GameObject* object, Color color, bool raycast = true) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A coloured rect that lets taps through, which makes it fit to lie on top of a button as a badge
// or a state picture.
GameObject* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    auto* object = Rect(name, parent, anchor, offset, size);
    Fill(object, color, false);
    return object;
}

// Puts the text in a child stretched over the parent, so the parent's size decides the text area.
// The text ignores raycasts; otherwise it would take the taps meant for the button below it.
Text* Label(GameObject* parent, const std::string& text, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* object = Stretch("Label", parent->GetTransform());
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// Both pointers refer to components owned by the created objects. The label is returned for
// callers that change the caption later.
struct ButtonParts {
    UIMyButton* Button = nullptr;
    Text* Label = nullptr;
};

// Builds the tap image first, then the engine Button that uses it as target graphic, then
// UIMyButton on the same object, so the Button is already there when UIMyButton is added. An empty
// caption still creates a label, which the message dialog fills in later.
ButtonParts MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                       Color color, const std::string& caption, float fontSize, Color ink = kPaper) {
    auto* object = Rect(name, parent, anchor, offset, size);
    auto* image = Fill(object, color);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    ButtonParts parts;
    parts.Button = object->AddComponent<UIMyButton>();
    parts.Label = Label(object, caption, fontSize, ink);
    return parts;
}

// A canvas of its own over the screens, with the whole reference area as its rect.
GameObject* Layer(const std::string& name, Transform* parent, int sortingOrder) {
    auto* object = Stretch(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it; without this line the
    // order set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// An on/off switch row: the caption on the left, the switch on the right; the whole row is the
// button, so hiding the switch hides its caption too.
UIToggle* SwitchRow(const std::string& name, Transform* parent, const std::string& caption) {
    // Offset zero is only a starting value, because the rows end up in the settings dialog's
    // vertical layout group.
    auto* row = Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {420, 64});
    // Fully transparent but still a raycast target, so a tap anywhere on the 420 by 64 row counts,
    // including on the caption.
    auto* image = Fill(row, Color(1, 1, 1, 0));
    row->AddComponent<engine::Button>()->SetTargetGraphic(image);
    row->AddComponent<UIMyButton>();
    Label(row, caption, 26, kInk, TextAnchor::MiddleLeft);
    // On and Off occupy the same spot: 120 wide and centred 60 in from the right edge, they end
    // flush with it. UIToggle receives both and is the one to choose between them.
    auto* on = Box("On", row->GetTransform(), {1, 0.5f}, {-60, 0}, {120, 52}, kGreen);
    Label(on, "ON", 22, kPaper);
    auto* off = Box("Off", row->GetTransform(), {1, 0.5f}, {-60, 0}, {120, 52}, kLine);
    Label(off, "OFF", 22, kInk);
    auto* toggle = row->AddComponent<UIToggle>();
    toggle->SetObjects(on, off);
    return toggle;
}

// Builds one header variant and returns its pieces. CreateHeader calls it once per orientation, so
// both have the same parts in different places.
UIHeaderComponents::Parts HeaderLayout(Transform* parent, bool portrait) {
    UIHeaderComponents::Parts p;
    p.IsPortrait = portrait;
    // Portrait: a 150-high band over the full width. Landscape: a 110-high band.
    const float height = portrait ? 150.0f : 110.0f;
    auto* band = GameObject::CreateWith<RectTransform>(portrait ? "Portrait" : "Landscape", parent);
    auto* rect = RectOf(band);
    // The anchors span the top edge, so a size delta of 0 in x means full width at any window
    // size. With the pivot on the top edge, the band hangs down from there by its height.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    // The band itself lets taps through; only the buttons on it catch them.
    Fill(band, Color(1, 1, 1, 0.92f), false);
    p.CanvasGroup = band->AddComponent<engine::CanvasGroup>();
    Transform* t = band->GetTransform();

    // Portrait: two rows (menu, level, gems; skin, gauge, hint). Landscape: one row.
    const float row1 = portrait ? -40.0f : -42.0f;
    // Row offsets are button centres below the top edge. In portrait the 56-high buttons cover 12
    // to 68 and 80 to 136, inside the 150 band. In landscape both rows are the same line, 14 to 70
    // of 110, so buttons that share a side need different x offsets.
    const float row2 = portrait ? -108.0f : -42.0f;
    auto* level = Rect("Level", t, {0.5f, 1}, {0, portrait ? -36.0f : -28.0f}, {220, 44});
    p.LevelText = Label(level, "", portrait ? 30.0f : 28.0f, kInk);
    const float markY = portrait ? -72.0f : -62.0f;
    // Hard and Expert share one place under the level text, so they are meant to be seen one at a
    // time. UIHeader gets both objects.
    auto* hard = Box("Hard", t, {0.5f, 1}, {0, markY}, {90, 24}, kHard);
    Label(hard, "HARD", 16, kPaper);
    p.HardText = hard;
    auto* expert = Box("Expert", t, {0.5f, 1}, {0, markY}, {100, 24}, kExpert);
    Label(expert, "EXPERT", 16, kPaper);
    p.ExpertText = expert;

    // In landscape the gauge has to go under the marks: level text 6 to 50, mark 50 to 74, gauge
    // 83 to 97 from the top. In portrait its centre is on the second row, between the skin and
    // hint buttons.
    auto* gauge = Rect("Gauge", t, {0.5f, 1}, {0, portrait ? -108.0f : -90.0f}, {portrait ? 250.0f : 320.0f, 14});
    Fill(gauge, kLine, false);
    auto* fill = GameObject::CreateWith<RectTransform>("Fill", gauge->GetTransform());
    Fill(fill, kGreen, false);
    auto* slider = gauge->AddComponent<engine::Slider>();
    // The slider only displays progress; without this the player could drag it.
    slider->SetInteractable(false);
    slider->SetFillRect(RectOf(fill));
    slider->SetMaxValue(1);
    p.ProgressionSlider = slider;

    p.SettingButton = MakeButton("Setting", t, {0, 1}, {56, row1}, {92, 56}, kBlue, "Menu", 22).Button;
    // In landscape Skin moves from x 56 to 160 to sit beside Menu on the same line: Menu covers 10
    // to 102 and Skin 114 to 206.
    auto skin = MakeButton("Skin", t, {0, 1}, {portrait ? 56.0f : 160.0f, row2}, {92, 56}, kBlue, "Skin", 22);
    p.SkinButton = skin.Button;
    p.SkinNotification = Box("Badge", skin.Button->GetTransform(), {1, 1}, {-4, -4}, {16, 16}, kRed);

    // Landscape moves the gem counter to -190 to leave the right corner to the hint button: it
    // covers 126 to 254 from the right edge and the button 10 to 102.
    auto* gem = Rect("Gem", t, {1, 1}, {portrait ? -74.0f : -190.0f, row1}, {128, 44});
    Fill(gem, kPale, false);
    Box("Icon", gem->GetTransform(), {0, 0.5f}, {20, 0}, {22, 22}, kGem);
    auto* gemTextObject = Rect("Count", gem->GetTransform(), {0.5f, 0.5f}, {12, 0}, {90, 44});
    p.GemText = Label(gemTextObject, "0", 24, kInk, TextAnchor::MiddleRight);
    p.Gem = gem;

    auto hint = MakeButton("Hint", t, {1, 1}, {-56, row2}, {92, 56}, kGold, "Hint", 22, kInk);
    p.HintButton = hint.Button;
    Transform* h = hint.Button->GetTransform();
    // The hint count, the gem price and the ad mark overlap at the button's lower right corner, so
    // they read properly only one at a time. They ignore raycasts, so a tap on them still presses
    // Hint.
    auto* count = Box("HintNum", h, {1, 0}, {-4, 4}, {30, 26}, kRed);
    p.HintNumText = Label(count, "0", 18, kPaper);
    p.HintNum = count;
    auto* price = Box("HintGem", h, {1, 0}, {-12, 4}, {50, 26}, kGem);
    p.HintGemCountText = Label(price, "", 18, kPaper);
    p.HintGem = price;
    auto* ad = Box("HintAd", h, {1, 0}, {-6, 4}, {38, 26}, kInk);
    Label(ad, "AD", 18, kPaper);
    p.HintAd = ad;

    // Anchored to the band's bottom edge with a negative offset, so it hangs outside the band,
    // covering 10 to 50 below it.
    auto resolve = MakeButton("Resolve", t, {0.5f, 0}, {0, -30}, {120, 40}, kMuted, "Resolve", 18);
    p.ResolveButton = resolve.Button;
    return p;
}

}  // namespace

// Both variants exist from the start under one layer, and UIHeader gets the two part sets in the
// order portrait, landscape. Swapping the arguments would swap the layouts.
UIHeader* ShellScreens::CreateHeader(Transform* canvas) {
    auto* root = Layer("UIHeader", canvas, ScreenOrder);
    auto portrait = HeaderLayout(root->GetTransform(), true);
    auto landscape = HeaderLayout(root->GetTransform(), false);
    auto* header = root->AddComponent<UIHeader>();
    header->Bind(portrait, landscape);
    return header;
}

UICaptureLogo* ShellScreens::CreateCaptureLogo(Transform* canvas) {
    auto* root = Layer("UICaptureLogo", canvas, EffectOrder);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The layer covers the whole area, so it must not catch taps meant for the screens under it.
    group->SetBlocksRaycasts(false);
    auto* portrait = Box("Portrait", root->GetTransform(), {0.5f, 0}, {0, 70}, {300, 70}, Color(1, 1, 1, 0.9f));
    Label(portrait, "Picture Swap Puzzle", 26, kInk);
    // Bottom right in landscape, where it covers 20 to 320 from the right edge; bottom centre in
    // portrait.
    auto* landscape = Box("Landscape", root->GetTransform(), {1, 0}, {-170, 50}, {300, 60}, Color(1, 1, 1, 0.9f));
    Label(landscape, "Picture Swap Puzzle", 24, kInk);
    auto* logo = root->AddComponent<UICaptureLogo>();
    logo->Bind(group, portrait, landscape);
    return logo;
}

UIGemAnimation* ShellScreens::CreateGemAnimation(Transform* canvas) {
    auto* root = Layer("UIGemAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // Anchored at the layer's lower left corner, so its anchored position is measured from that
    // corner. The shine is a child and moves along with it.
    auto* sprite = Rect("Gem", root->GetTransform(), {0, 0}, {0, 0}, {30, 30});
    Fill(sprite, Color(0.08f, 0.45f, 0.75f, 1), false);
    Box("Shine", sprite->GetTransform(), {0.5f, 0.5f}, {0, 0}, {18, 18}, kGem);
    auto* one = sprite->AddComponent<UIGemOneAnimation>();
    auto* effect = root->AddComponent<UIGemAnimation>();
    // The effect is given the single gem's component, which therefore has to be added first.
    effect->Setup(one);
    return effect;
}

UIResult* ShellScreens::CreateResult(Transform* canvas) {
    auto* root = Layer("UIResult", canvas, DialogOrder);
    // The shade covers the area and keeps raycasts on, so taps beside the panel do not reach the
    // game behind it.
    Fill(root, kShade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    Transform* r = root->GetTransform();
    UIResult::Parts p;
    p.Dialog = dialog;

    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 20}, {460, 600});
    Fill(panel, kPaper);
    auto* panelOrientation = panel->AddComponent<UIOrientation>();
    // Position and size for each orientation. The portrait values repeat those the panel was
    // created with, so a change to one needs the other changed too.
    panelOrientation->SetPortrait({{0, 20}, {460, 600}});
    panelOrientation->SetLandscape({{0, 0}, {700, 460}});
    p.Orientations.push_back(panelOrientation);
    Transform* t = panel->GetTransform();

    auto* title = Box("Title", t, {0.5f, 1}, {0, -50}, {460, 100}, kBlue);
    Label(title, "Puzzle complete!", 38, kPaper);

    auto* own = Rect("OwnGem", t, {0.5f, 1}, {0, -160}, {260, 64});
    Fill(own, kPale, false);
    auto* icon = Box("Icon", own->GetTransform(), {0, 0.5f}, {36, 0}, {34, 34}, kGem);
    // Only the icon's transform is handed on as the end point, so the gems follow the icon if the
    // layout moves it.
    p.GemEndPoint = RectOf(icon);
    auto* ownText = Rect("Count", own->GetTransform(), {0.5f, 0.5f}, {24, 0}, {180, 64});
    p.OwnGemText = Label(ownText, "0", 36, kInk, TextAnchor::MiddleRight);
    p.OwnGemObject = own;

    auto* reward = Rect("RewardGem", t, {0.5f, 1}, {0, -240}, {200, 56});
    p.RewardGemText = Label(reward, "+0", 40, kGreen);
    p.RewardGemObject = reward;
    // An empty rect that draws nothing: it only marks a position, at the centre of the reward
    // text, and moves with its parent.
    p.GemStartPoint = RectOf(Rect("GemStart", reward->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10}));

    auto* ownStar = Rect("OwnStar", t, {0.5f, 1}, {-80, -300}, {120, 40});
    p.OwnStarText = Label(ownStar, "0", 28, kGold);
    p.OwnStarObject = ownStar;
    auto* rewardStar = Rect("RewardStar", t, {0.5f, 1}, {80, -300}, {120, 40});
    p.RewardStarText = Label(rewardStar, "+0", 28, kGold);
    p.RewardStarObject = rewardStar;

    // The rating row.
    auto* rating = Rect("Rating", t, {0.5f, 0}, {0, 250}, {400, 70});
    auto* ratingCaption = Rect("Caption", rating->GetTransform(), {0.5f, 1}, {0, 10}, {400, 30});
    Label(ratingCaption, "Did you like this picture?", 22, kMuted);
    UIPictureRatingButton::Parts rp;
    // Like and Dislike have empty captions because the words are on the state boxes that cover
    // them.
    auto like = MakeButton("Like", rating->GetTransform(), {0.5f, 0.5f}, {-90, -14}, {150, 56}, kPale, "", 24, kInk);
    auto dislike =
        MakeButton("Dislike", rating->GetTransform(), {0.5f, 0.5f}, {90, -14}, {150, 56}, kPale, "", 24, kInk);
    rp.LikeButton = like.Button;
    rp.DislikeButton = dislike.Button;
    // Makes a state picture of exactly the button's size, 150 by 56. As a Box it ignores raycasts,
    // so the button below still receives the tap. Each button gets an active and an inactive one,
    // stacked in the same place.
    auto state = [](UIMyButton* button, const char* name, const std::string& caption, Color back, Color ink) {
        auto* object = Box(name, button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 56}, back);
        Label(object, caption, 24, ink);
        return object;
    };
    rp.LikeActive = state(like.Button, "Active", "Like", kGreen, kPaper);
    rp.LikeInactive = state(like.Button, "Inactive", "Like", kPale, kInk);
    rp.DislikeActive = state(dislike.Button, "Active", "Dislike", kRed, kPaper);
    rp.DislikeInactive = state(dislike.Button, "Inactive", "Dislike", kPale, kInk);
    auto* ratingButton = rating->AddComponent<UIPictureRatingButton>();
    // Bind takes the parts after both buttons and all four state boxes are set; a box assigned
    // later would not be in the struct passed here.
    ratingButton->Bind(rp);
    p.PictureRatingButton = ratingButton;

    p.ReplayButton = MakeButton("Replay", t, {0.5f, 0}, {-110, 160}, {190, 64}, kPale, "Replay", 26, kInk).Button;
    // Stop has the position and size of Replay, so one replaces the other in place. The result
    // screen's SetReplayButton takes a flag for each.
    p.StopReplayButton = MakeButton("StopReplay", t, {0.5f, 0}, {-110, 160}, {190, 64}, kMuted, "Stop", 26).Button;
    p.ShareButton = MakeButton("Share", t, {0.5f, 0}, {110, 160}, {190, 64}, kPale, "Share", 26, kInk).Button;
    p.NextButton = MakeButton("Next", t, {0.5f, 0}, {0, 70}, {300, 80}, kBlue, "Next", 34).Button;

    // Created after the panel, so it lies over it. It is invisible but a raycast target, and while
    // active it blocks every button of the result screen.
    auto* guard = Stretch("TouchGuard", r);
    Fill(guard, Color::Clear());
    p.TouchGuardPanel = guard;

    auto* result = root->AddComponent<UIResult>();
    result->Bind(p);
    return result;
}

UIMessageDialog* ShellScreens::CreateMessageDialog(Transform* canvas) {
    auto* root = Layer("UIMessageDialog", canvas, MessageOrder);
    Transform* r = root->GetTransform();
    UIMessageDialog::Parts p;
    // Layer has already put a Canvas on the root, so it is looked up here and not added a second
    // time.
    p.Canvas = root->GetComponent<engine::Canvas>();
    // The shade is itself a button, so a tap beside the panel can be handled. Its fixed size of
    // 4000 by 4000 reaches well past the 460 by 420 panel.
    auto* background = MakeButton("Background", r, {0.5f, 0.5f}, {0, 0}, {4000, 4000}, kShade, "", 10).Button;
    p.BackGroundButton = background;
    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 0}, {460, 420});
    Fill(panel, kPaper);
    Transform* t = panel->GetTransform();
    // Two heights of title band, 80 and 20, both flush with the panel's top: half the height is
    // the offset. The bottom strips work the same way, with 12 and 6. The dialog receives all four
    // to choose from.
    p.TopRegular = Box("TopRegular", t, {0.5f, 1}, {0, -40}, {460, 80}, kBlue);
    p.TopShallow = Box("TopShallow", t, {0.5f, 1}, {0, -10}, {460, 20}, kBlue);
    p.BottomRegular = Box("BottomRegular", t, {0.5f, 0}, {0, 6}, {460, 12}, kLine);
    p.BottomShallow = Box("BottomShallow", t, {0.5f, 0}, {0, 3}, {460, 6}, kLine);
    auto* title = Rect("Title", t, {0.5f, 1}, {0, -40}, {400, 70});
    p.TitleText = Label(title, "", 30, kPaper);
    // On the 420-high panel the text covers 155 to 325 from the bottom, between the button, which
    // ends at 106, and the tall title band, which starts at 340.
    auto* area = Rect("TextArea", t, {0.5f, 0.5f}, {0, 30}, {400, 170});
    p.TextArea = area;
    p.MessageText = Label(area, "", 26, kInk);
    auto blue = MakeButton("Blue", t, {0.5f, 0}, {0, 70}, {280, 72}, kBlue, "", 28);
    p.BlueButton = blue.Button;
    p.BlueButtonText = blue.Label;
    // The red button has the blue one's place and size, so a message shows one or the other.
    // Captions stay empty until a message supplies them, which is why the labels are kept too.
    auto red = MakeButton("Red", t, {0.5f, 0}, {0, 70}, {280, 72}, kRed, "", 28);
    p.RedButton = red.Button;
    p.RedButtonText = red.Label;
    auto close = MakeButton("Close", t, {1, 1}, {-36, -36}, {56, 56}, Color(1, 1, 1, 0.25f), "X", 28);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    // SetCloseButtons gets the engine Button inside the UIMyButton wrapper, not the wrapper
    // itself.
    dialog->SetCloseButtons(close.Button->Button(), nullptr);
    dialog->SetBackButtonClosingEnabled(true);
    p.Dialog = dialog;
    auto* message = root->AddComponent<UIMessageDialog>();
    message->Bind(p);
    return message;
}

// A shaded layer with a text and no button. Unlike the message and settings dialogs, it does not
// have closing by the back button turned on here.
UINativeWaiting* ShellScreens::CreateNativeWaiting(Transform* canvas) {
    auto* root = Layer("UINativeWaiting", canvas, MessageOrder);
    Fill(root, kShade);
    auto* box = Box("Box", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {260, 100}, kPaper);
    Label(box, "Please wait...", 28, kInk);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* waiting = root->AddComponent<UINativeWaiting>();
    waiting->Bind(dialog);
    return waiting;
}

UINetworkError* ShellScreens::CreateNetworkError(Transform* canvas) {
    auto* root = Layer("UINetworkError", canvas, DialogOrder);
    Fill(root, kShade);
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {460, 340});
    Fill(panel, kPaper);
    auto* title = Box("Title", panel->GetTransform(), {0.5f, 1}, {0, -40}, {460, 80}, kRed);
    Label(title, "No connection", 30, kPaper);
    auto* message = Rect("Message", panel->GetTransform(), {0.5f, 0.5f}, {0, 20}, {400, 120});
    Label(message, "The picture could not be loaded. Check the network and try again.", 24, kInk);
    // The one button of this screen; UINetworkError gets it through Bind, and its OnHome callback
    // is supplied from outside.
    auto home = MakeButton("Home", panel->GetTransform(), {0.5f, 0}, {0, 60}, {240, 72}, kBlue, "Home", 28);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* error = root->AddComponent<UINetworkError>();
    error->Bind(dialog, home.Button);
    return error;
}

UIShortAdLabel* ShellScreens::CreateShortAdLabel(Transform* canvas) {
    auto* root = Layer("UIShortAdLabel", canvas, MessageOrder);
    auto* label = Rect("Label", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {360, 80});
    // Raycasts are off, so the label can lie over the play screen without stopping taps.
    Fill(label, Color(0.1f, 0.12f, 0.16f, 0.85f), false);
    Label(label, "A short ad is coming", 28, kPaper);
    // The component goes on the label, not on the layer root, so its own object is the visible
    // box.
    return label->AddComponent<UIShortAdLabel>();
}

UISettingDialogHandler* ShellScreens::CreateSettingDialog(Transform* canvas) {
    auto* root = Layer("UISettingDialog", canvas, DialogOrder);
    Fill(root, kShade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    // Adds the back button as a way to close, besides the X that goes to UISettingDialog in the
    // parts.
    dialog->SetBackButtonClosingEnabled(true);
    UISettingDialog::Parts p;
    p.Dialog = dialog;
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, -40}, {480, 780});
    Fill(panel, kPaper);
    Transform* t = panel->GetTransform();
    auto* title = Box("Title", t, {0.5f, 1}, {0, -45}, {480, 90}, kBlue);
    Label(title, "Settings", 36, kPaper);
    p.CloseButton = MakeButton("Close", t, {1, 1}, {-45, -45}, {64, 64}, Color(1, 1, 1, 0.25f), "X", 30).Button;

    // Rows stack from the top; hidden rows leave no gap.
    auto* rows = GameObject::CreateWith<RectTransform>("Rows", t);
    auto* rowsRect = RectOf(rows);
    rowsRect->SetAnchors({0, 0}, {1, 1});
    rowsRect->SetOffsetMin({0, 20});
    rowsRect->SetOffsetMax({0, -110});
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    Transform* rt = rows->GetTransform();

    // The rows appear in the order they are created here, from top to bottom; moving a line moves
    // the row.
    p.HapticToggle = SwitchRow("Haptic", rt, "Vibration");
    p.SoundToggle = SwitchRow("Sound", rt, "Sound");
    p.Separator = Box("Separator", rt, {0.5f, 0.5f}, {0, 0}, {420, 3}, kLine);

    auto* difficultyRow = Rect("Difficulty", rt, {0.5f, 0.5f}, {0, 0}, {420, 100});
    auto* caption = Rect("Caption", difficultyRow->GetTransform(), {0.5f, 1}, {0, -16}, {420, 32});
    Label(caption, "Difficulty of the next level", 22, kMuted, TextAnchor::MiddleLeft);
    UIDifficultyToggle::Parts dp;
    const char* names[] = {"Normal", "Hard", "Expert"};
    const Color colours[] = {kGreen, kHard, kExpert};
    // Addresses of the fields in dp, so the loop can fill the struct by index. The names, colours,
    // buttons and actives must keep the same order, or a choice gets another one's look.
    UIMyButton** buttons[] = {&dp.NormalButton, &dp.HardButton, &dp.ExpertButton};
    GameObject** actives[] = {&dp.NormalActive, &dp.HardActive, &dp.ExpertActive};
    // The centres are at -140, 0 and 140. With a width of 132 that leaves gaps of 8, and the outer
    // edges at -206 and 206 stay within the 420-wide row.
    for (int i = 0; i < 3; ++i) {
        auto choice = MakeButton(names[i], difficultyRow->GetTransform(), {0.5f, 0}, {-140.0f + 140 * i, 30},
                                 {132, 56}, kPale, names[i], 24, kInk);
        // Covers the pale button with a coloured copy that carries the same name, so showing it
        // marks the choice without touching the button.
        auto* active = Box("Active", choice.Button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {132, 56}, colours[i]);
        Label(active, names[i], 24, kPaper);
        *buttons[i] = choice.Button;
        *actives[i] = active;
    }
    auto* difficulty = difficultyRow->AddComponent<UIDifficultyToggle>();
    // Must follow the loop, since dp is filled there through the pointer arrays.
    difficulty->Bind(dp);
    p.DifficultyToggle = difficulty;
    p.RotationModeToggle = SwitchRow("RotationMode", rt, "Turn pieces (rotation)");
    p.GrayscaleModeToggle = SwitchRow("GrayscaleMode", rt, "Grayscale picture");

    // Makes a full-width row button. The position is left at zero for the layout group to set, and
    // the order of the calls below gives the order on screen.
    auto action = [&](const char* name, const std::string& text, Color color, Color ink = kPaper) {
        return MakeButton(name, rt, {0.5f, 0.5f}, {0, 0}, {420, 64}, color, text, 26, ink).Button;
    };
    p.RotationButton = action("Rotation", "Rotate screen", kPale, kInk);
    p.PrivacyButton = action("Privacy", "Privacy settings", kPale, kInk);
    p.ShareButton = action("Share", "Share", kPale, kInk);
    p.SkipButton = action("Skip", "Skip level (watch an ad)", kGold, kInk);
    p.RestartButton = action("Restart", "Restart", kBlue);
    p.GiveUpButton = action("GiveUp", "Give up", kRed);
    p.QuitGameButton = action("QuitGame", "Quit game", kRed);

    auto* view = root->AddComponent<UISettingDialog>();
    view->Bind(p);
    // The handler is added to the same object, after the view is bound, and is what the caller
    // gets back; the view itself is not returned.
    return root->AddComponent<UISettingDialogHandler>();
}

UIAdPlaceholderView* ShellScreens::CreateAdPlaceholder(Transform* canvas,
                                                       std::shared_ptr<engine::LocalAdMediationClient> client) {
    auto* root = Layer("UIAdPlaceholder", canvas, AdOrder);
    // Fully opaque, unlike the dialogs' shade, so nothing of the game shows behind the ad. It also
    // takes the taps.
    Fill(root, Color(0.08f, 0.09f, 0.12f, 1));
    UIAdPlaceholderView::Parts p;
    p.CanvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* title = Rect("Title", root->GetTransform(), {0.5f, 0.5f}, {0, 60}, {480, 80});
    p.TitleText = Label(title, "Ad", 40, kPaper);
    auto* countdown = Rect("Countdown", root->GetTransform(), {0.5f, 0.5f}, {0, -10}, {480, 50});
    // Starts empty; the view receives the label through the parts and can fill it.
    p.CountdownText = Label(countdown, "", 28, kLine);
    p.CloseButton =
        MakeButton("Close", root->GetTransform(), {1, 1}, {-50, -50}, {72, 72}, Color(1, 1, 1, 0.2f), "X", 34).Button;
    auto* view = root->AddComponent<UIAdPlaceholderView>();
    // The client is shared ownership passed on by move, so the view's side takes over this
    // method's reference; the local pointer must not be used afterwards.
    view->Bind(p, std::move(client));
    return view;
}

}  // namespace Game
