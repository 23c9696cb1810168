#include "game/shell/PlayScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/dialogs/UIAdPlaceholderView.h"
#include "game/shell/effects/UICaptureLogo.h"
#include "game/shell/levels/UIDifficultyToggle.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "game/shell/effects/UIGemOneAnimation.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/controls/UIOrientation.h"
#include "game/shell/dialogs/UIPictureRatingButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UIShortAdLabel.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/UIToggle.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

namespace Game {

namespace {

const Color& kInk = Theme::Ink;
const Color& kMuted = Theme::Muted;
const Color& kPaper = Theme::Paper;
const Color& kPale = Theme::Pale;
const Color& kLine = Theme::Line;
const Color& kBlue = Theme::Blue;
const Color& kRed = Theme::Red;
const Color& kGreen = Theme::Green;
const Color& kGem = Theme::Gem;
const Color& kGold = Theme::Gold;
const Color& kHard = Theme::Hard;
const Color& kExpert = Theme::Expert;
const Color& kShade = Theme::Scrim;
namespace Font = Theme::FontSize;
namespace Icons = Theme::Icons;

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// A rect anchored at a fraction of its parent (`anchor`), its centre `offset` away from there.
GameObject* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = RectOf(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

GameObject* Stretch(const std::string& name, Transform* parent) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->StretchToParent();
    return object;
}

engine::Image* Fill(GameObject* object, Color color, bool raycast = true) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

GameObject* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    auto* object = Rect(name, parent, anchor, offset, size);
    Fill(object, color, false);
    return object;
}

// The same with rounded corners (badges, chips, title bands).
GameObject* Rounded(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                    Color color, const Theme::SlicedSprite& shape = Theme::Pill) {
    auto* object = Box(name, parent, anchor, offset, size, color);
    Theme::MakeCard(object->GetComponent<engine::Image>(), shape);
    return object;
}

engine::Image* Icon(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, float size,
                    std::string_view icon, Color color = Color(1, 1, 1, 1)) {
    auto* object = Rect(name, parent, anchor, offset, {size, size});
    auto* image = Fill(object, color, false);
    Theme::MakeIcon(image, icon, size);
    return image;
}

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

struct ButtonParts {
    UIMyButton* Button = nullptr;
    Text* Label = nullptr;
};

ButtonParts MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size,
                       Color color, const std::string& caption, float fontSize, Color ink = kPaper) {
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
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// An on/off switch row: the caption on the left, the switch on the right; the whole row is the
// button, so hiding the switch hides its caption too.
UIToggle* SwitchRow(const std::string& name, Transform* parent, const std::string& caption) {
    auto* row = Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {420, 64});
    auto* image = Fill(row, Color(1, 1, 1, 0));
    row->AddComponent<engine::Button>()->SetTargetGraphic(image);
    row->AddComponent<UIMyButton>();
    Label(row, caption, Font::Body, kInk, TextAnchor::MiddleLeft);
    // A sliding switch: the knob right and the word left when on, the other way round when off.
    auto* on = Rounded("On", row->GetTransform(), {1, 0.5f}, {-60, 0}, {112, 48}, kGreen);
    Label(Rect("Caption", on->GetTransform(), {0, 0.5f}, {36, 0}, {64, 48}), "ON", Font::Caption, kPaper);
    Rounded("Knob", on->GetTransform(), {1, 0.5f}, {-24, 0}, {40, 40}, kPaper);
    auto* off = Rounded("Off", row->GetTransform(), {1, 0.5f}, {-60, 0}, {112, 48}, kLine);
    Label(Rect("Caption", off->GetTransform(), {1, 0.5f}, {-36, 0}, {64, 48}), "OFF", Font::Caption, kMuted);
    Rounded("Knob", off->GetTransform(), {0, 0.5f}, {24, 0}, {40, 40}, kPaper);
    auto* toggle = row->AddComponent<UIToggle>();
    toggle->SetObjects(on, off);
    return toggle;
}

UIHeaderComponents::Parts HeaderLayout(Transform* parent, bool portrait) {
    UIHeaderComponents::Parts p;
    p.IsPortrait = portrait;
    // Portrait: a 150-high band over the full width. Landscape: a 110-high band.
    const float height = portrait ? 150.0f : 110.0f;
    auto* band = GameObject::CreateWith<RectTransform>(portrait ? "Portrait" : "Landscape", parent);
    auto* rect = RectOf(band);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    Fill(band, Color(1, 1, 1, 0.94f), false);
    p.CanvasGroup = band->AddComponent<engine::CanvasGroup>();
    Transform* t = band->GetTransform();
    // A soft edge over the board below.
    auto* edge = Rect("Edge", t, {0.5f, 0}, {0, -3}, {0, 6});
    RectOf(edge)->SetAnchors({0, 0}, {1, 0});
    Fill(edge, Color(0, 0, 0, 0.08f), false);

    // Portrait: two rows (menu, level, gems; skin, gauge, hint). Landscape: one row.
    const float row1 = portrait ? -40.0f : -42.0f;
    const float row2 = portrait ? -108.0f : -42.0f;
    auto* level = Rect("Level", t, {0.5f, 1}, {0, portrait ? -36.0f : -28.0f}, {220, 44});
    p.LevelText = Label(level, "", portrait ? Font::Button : Font::Body, kInk);
    const float markY = portrait ? -72.0f : -62.0f;
    auto* hard = Rounded("Hard", t, {0.5f, 1}, {0, markY}, {90, 24}, kHard);
    Label(hard, "HARD", Font::Caption * 0.9f, kPaper);
    p.HardText = hard;
    auto* expert = Rounded("Expert", t, {0.5f, 1}, {0, markY}, {100, 24}, kExpert);
    Label(expert, "EXPERT", Font::Caption * 0.9f, kPaper);
    p.ExpertText = expert;

    auto* gauge = Rect("Gauge", t, {0.5f, 1}, {0, portrait ? -108.0f : -90.0f}, {portrait ? 250.0f : 320.0f, 14});
    Theme::MakeCard(Fill(gauge, kLine, false), Theme::Pill);
    auto* fill = GameObject::CreateWith<RectTransform>("Fill", gauge->GetTransform());
    Theme::MakeCard(Fill(fill, kGreen, false), Theme::Pill);
    auto* slider = gauge->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(RectOf(fill));
    slider->SetMaxValue(1);
    p.ProgressionSlider = slider;

    auto setting = MakeButton("Setting", t, {0, 1}, {50, row1}, {72, 56}, kBlue, "", Font::Small);
    Icon("Icon", setting.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 34, Icons::Gear);
    p.SettingButton = setting.Button;
    auto skin = MakeButton("Skin", t, {0, 1}, {portrait ? 50.0f : 150.0f, row2}, {72, 56}, kBlue, "Skin", Font::Small);
    p.SkinButton = skin.Button;
    p.SkinNotification = Rounded("Badge", skin.Button->GetTransform(), {1, 1}, {-6, -6}, {16, 16}, kRed);

    auto* gem = Rect("Gem", t, {1, 1}, {portrait ? -80.0f : -190.0f, row1}, {128, 44});
    Theme::MakeCard(Fill(gem, kPale, false), Theme::Pill);
    Icon("Icon", gem->GetTransform(), {0, 0.5f}, {24, 0}, 28, Icons::Gem);
    auto* gemTextObject = Rect("Count", gem->GetTransform(), {0.5f, 0.5f}, {8, 0}, {90, 44});
    p.GemText = Label(gemTextObject, "0", Font::Small, kInk, TextAnchor::MiddleRight);
    p.Gem = gem;

    // The counters sit on the button's lower right corner, inside the band.
    auto hint = MakeButton("Hint", t, {1, 1}, {-64, row2}, {92, 56}, kGold, "Hint", Font::Small, kInk);
    p.HintButton = hint.Button;
    Transform* h = hint.Button->GetTransform();
    auto* count = Rounded("HintNum", h, {1, 0}, {-10, 6}, {30, 26}, kRed);
    p.HintNumText = Label(count, "0", Font::Caption, kPaper);
    p.HintNum = count;
    auto* price = Rounded("HintGem", h, {1, 0}, {-20, 6}, {56, 26}, kInk);
    Icon("Icon", price->GetTransform(), {0, 0.5f}, {12, 0}, 20, Icons::Gem);
    auto* priceText = Rect("Count", price->GetTransform(), {0.5f, 0.5f}, {9, 0}, {36, 26});
    p.HintGemCountText = Label(priceText, "", Font::Caption, kPaper);
    p.HintGem = price;
    auto* ad = Rounded("HintAd", h, {1, 0}, {-14, 6}, {40, 26}, kInk);
    Label(ad, "AD", Font::Caption, kPaper);
    p.HintAd = ad;

    auto resolve = MakeButton("Resolve", t, {0.5f, 0}, {0, -30}, {120, 40}, kMuted, "Resolve", Font::Caption);
    p.ResolveButton = resolve.Button;
    return p;
}

}  // namespace

UIHeader* PlayScreenBuilder::CreateHeader(Transform* canvas) {
    auto* root = Layer("UIHeader", canvas, ScreenOrder);
    auto portrait = HeaderLayout(root->GetTransform(), true);
    auto landscape = HeaderLayout(root->GetTransform(), false);
    auto* header = root->AddComponent<UIHeader>();
    header->Bind(portrait, landscape);
    return header;
}

UICaptureLogo* PlayScreenBuilder::CreateCaptureLogo(Transform* canvas) {
    auto* root = Layer("UICaptureLogo", canvas, EffectOrder);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    auto* portrait =
        Rounded("Portrait", root->GetTransform(), {0.5f, 0}, {0, 70}, {300, 70}, Color(1, 1, 1, 0.9f), Theme::Panel);
    Label(portrait, "Picture Swap Puzzle", Font::Body, kInk);
    auto* landscape =
        Rounded("Landscape", root->GetTransform(), {1, 0}, {-170, 50}, {300, 60}, Color(1, 1, 1, 0.9f), Theme::Panel);
    Label(landscape, "Picture Swap Puzzle", Font::Small, kInk);
    auto* logo = root->AddComponent<UICaptureLogo>();
    logo->Bind(group, portrait, landscape);
    return logo;
}

UIGemAnimation* PlayScreenBuilder::CreateGemAnimation(Transform* canvas) {
    auto* root = Layer("UIGemAnimation", canvas, EffectOrder);
    root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* sprite = Rect("Gem", root->GetTransform(), {0, 0}, {0, 0}, {30, 30});
    Theme::MakeIcon(Fill(sprite, Color(1, 1, 1, 1), false), Icons::Gem, 30);
    auto* one = sprite->AddComponent<UIGemOneAnimation>();
    auto* effect = root->AddComponent<UIGemAnimation>();
    effect->Setup(one);
    return effect;
}

UIResult* PlayScreenBuilder::CreateResult(Transform* canvas) {
    auto* root = Layer("UIResult", canvas, DialogOrder);
    Fill(root, kShade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    Transform* r = root->GetTransform();
    UIResult::Parts p;
    p.Dialog = dialog;

    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 20}, {460, 600});
    Theme::AddCardFace(panel, kPaper);
    auto* panelOrientation = panel->AddComponent<UIOrientation>();
    panelOrientation->SetPortrait({{0, 20}, {460, 600}});
    panelOrientation->SetLandscape({{0, 0}, {700, 460}});
    p.Orientations.push_back(panelOrientation);
    Transform* t = panel->GetTransform();

    auto* title = Rounded("Title", t, {0.5f, 1}, {0, -50}, {0, 100}, kBlue, Theme::PanelTop);
    RectOf(title)->SetAnchors({0, 1}, {1, 1});
    Label(title, "Puzzle complete!", Font::Title, kPaper);
    Icon("StarLeft", title->GetTransform(), {0, 0.5f}, {44, 0}, 40, Icons::Star);
    Icon("StarRight", title->GetTransform(), {1, 0.5f}, {-44, 0}, 40, Icons::Star);

    auto* own = Rect("OwnGem", t, {0.5f, 1}, {0, -160}, {260, 64});
    Theme::MakeCard(Fill(own, kPale, false), Theme::Pill);
    auto* icon = Icon("Icon", own->GetTransform(), {0, 0.5f}, {38, 0}, 40, Icons::Gem);
    p.GemEndPoint = RectOf(icon->GetGameObject());
    auto* ownText = Rect("Count", own->GetTransform(), {0.5f, 0.5f}, {14, 0}, {180, 64});
    p.OwnGemText = Label(ownText, "0", Font::Title, kInk, TextAnchor::MiddleRight);
    p.OwnGemObject = own;

    auto* reward = Rect("RewardGem", t, {0.5f, 1}, {0, -240}, {200, 56});
    p.RewardGemText = Label(reward, "+0", Font::Heading, kGreen);
    p.RewardGemObject = reward;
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
    auto* ratingCaption = Rect("Caption", rating->GetTransform(), {0.5f, 1}, {0, 10}, {400, 30});
    Label(ratingCaption, "Did you like this picture?", Font::Small, kMuted);
    UIPictureRatingButton::Parts rp;
    auto like = MakeButton("Like", rating->GetTransform(), {0.5f, 0.5f}, {-90, -14}, {150, 56}, kPale, "", 24, kInk);
    auto dislike =
        MakeButton("Dislike", rating->GetTransform(), {0.5f, 0.5f}, {90, -14}, {150, 56}, kPale, "", 24, kInk);
    rp.LikeButton = like.Button;
    rp.DislikeButton = dislike.Button;
    rp.Question = ratingCaption;
    auto state = [](UIMyButton* button, const char* name, const std::string& caption, Color back, Color ink) {
        auto* object = Rounded(name, button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 56}, back, Theme::ButtonFace);
        Label(object, caption, Font::Body, ink);
        return object;
    };
    rp.LikeActive = state(like.Button, "Active", "Like", kGreen, kPaper);
    rp.LikeInactive = state(like.Button, "Inactive", "Like", kPale, kInk);
    rp.DislikeActive = state(dislike.Button, "Active", "Dislike", kRed, kPaper);
    rp.DislikeInactive = state(dislike.Button, "Inactive", "Dislike", kPale, kInk);
    auto* ratingButton = rating->AddComponent<UIPictureRatingButton>();
    ratingButton->Bind(rp);
    p.PictureRatingButton = ratingButton;

    p.ReplayButton = MakeButton("Replay", t, {0.5f, 0}, {-110, 160}, {190, 64}, kPale, "Replay", Font::Body, kInk).Button;
    p.StopReplayButton = MakeButton("StopReplay", t, {0.5f, 0}, {-110, 160}, {190, 64}, kMuted, "Stop", Font::Body).Button;
    p.ShareButton = MakeButton("Share", t, {0.5f, 0}, {110, 160}, {190, 64}, kPale, "Share", Font::Body, kInk).Button;
    p.NextButton = MakeButton("Next", t, {0.5f, 0}, {0, 70}, {300, 80}, kBlue, "Next", Font::Title).Button;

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
    auto* background = MakeButton("Background", r, {0.5f, 0.5f}, {0, 0}, {4000, 4000}, kShade, "", 10).Button;
    background->GetGameObject()->GetComponent<engine::Image>()->SetSprite(nullptr);
    p.BackGroundButton = background;
    // The card grows with its message: band, text and buttons stack from the top, and whichever
    // of them a message leaves out takes no room.
    auto* panel = Rect("Panel", r, {0.5f, 0.5f}, {0, 0}, {460, 420});
    Theme::AddCardFace(panel, kPaper);
    Transform* t = panel->GetTransform();
    auto stacked = [](GameObject* object, float height) {
        object->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
        return object;
    };
    auto apart = [](GameObject* object) {
        object->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        return object;
    };
    p.TopRegular = stacked(Rounded("TopRegular", t, {0.5f, 1}, {0, -40}, {460, 80}, kBlue, Theme::PanelTop), 80);
    // The game's mark in the band, so a message without a title still reads as meant.
    Icon("Mark", p.TopRegular->GetTransform(), {0, 0.5f}, {44, 0}, 40, Icons::Gem);
    p.TopShallow = stacked(Rounded("TopShallow", t, {0.5f, 1}, {0, -10}, {460, 20}, kBlue, Theme::PanelTop), 20);
    p.BottomRegular = apart(Rounded("BottomRegular", t, {0.5f, 0}, {0, 14}, {380, 6}, kLine));
    p.BottomShallow = apart(Rounded("BottomShallow", t, {0.5f, 0}, {0, 8}, {380, 4}, kLine));
    auto* title = apart(Rect("Title", t, {0.5f, 1}, {0, -40}, {320, 70}));
    p.TitleText = Label(title, "", Font::Button, kPaper);
    auto* area = Rect("TextArea", t, {0.5f, 0.5f}, {0, 30}, {400, 170});
    p.TextArea = area;
    p.MessageText = area->AddComponent<Text>();
    p.MessageText->SetFontSize(Font::Body);
    p.MessageText->SetColor(kInk);
    p.MessageText->SetAlignment(TextAnchor::MiddleCenter);
    p.MessageText->SetRaycastTarget(false);
    auto blue = MakeButton("Blue", t, {0.5f, 0}, {0, 70}, {280, 72}, kBlue, "", Font::Button);
    stacked(blue.Button->GetGameObject(), 72);
    p.BlueButton = blue.Button;
    p.BlueButtonText = blue.Label;
    auto red = MakeButton("Red", t, {0.5f, 0}, {0, 70}, {280, 72}, kRed, "", Font::Button);
    stacked(red.Button->GetGameObject(), 72);
    p.RedButton = red.Button;
    p.RedButtonText = red.Label;
    auto close = MakeButton("Close", t, {1, 1}, {-38, -40}, {52, 52}, Color(0, 0, 0, 0.18f), "", Font::Button);
    apart(close.Button->GetGameObject());
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 28, Icons::Close);
    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(Theme::Padding + 4);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    layout->SetChildControlHeight(true);
    engine::RectOffset padding;
    padding.Bottom = Theme::Padding + 16;
    layout->SetPadding(padding);
    panel->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    dialog->SetCloseButtons(close.Button->Button(), nullptr);
    dialog->SetBackButtonClosingEnabled(true);
    p.Dialog = dialog;
    auto* message = root->AddComponent<UIMessageDialog>();
    message->Bind(p);
    return message;
}

UINativeWaiting* PlayScreenBuilder::CreateNativeWaiting(Transform* canvas) {
    auto* root = Layer("UINativeWaiting", canvas, MessageOrder);
    Fill(root, kShade);
    auto* box = Rect("Box", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {280, 100});
    Theme::AddCardFace(box, kPaper);
    Label(box, "Please wait...", Font::Button, kInk);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* waiting = root->AddComponent<UINativeWaiting>();
    waiting->Bind(dialog);
    return waiting;
}

UINetworkError* PlayScreenBuilder::CreateNetworkError(Transform* canvas) {
    auto* root = Layer("UINetworkError", canvas, DialogOrder);
    Fill(root, kShade);
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {460, 340});
    Theme::AddCardFace(panel, kPaper);
    auto* title = Rounded("Title", panel->GetTransform(), {0.5f, 1}, {0, -40}, {460, 80}, kRed, Theme::PanelTop);
    Label(title, "No connection", Font::Button, kPaper);
    auto* message = Rect("Message", panel->GetTransform(), {0.5f, 0.5f}, {0, 20}, {400, 120});
    Label(message, "The picture could not be loaded. Check the network and try again.", Font::Body, kInk);
    auto retry = MakeButton("Retry", panel->GetTransform(), {0.5f, 0}, {105, 60}, {190, 72}, kBlue, "Retry", Font::Button);
    auto home = MakeButton("Home", panel->GetTransform(), {0.5f, 0}, {-105, 60}, {190, 72}, kPale, "Home", Font::Button, kInk);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    auto* error = root->AddComponent<UINetworkError>();
    error->Bind(dialog, home.Button, retry.Button);
    return error;
}

UIShortAdLabel* PlayScreenBuilder::CreateShortAdLabel(Transform* canvas) {
    auto* root = Layer("UIShortAdLabel", canvas, MessageOrder);
    auto* label = Rounded("Label", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {360, 80},
                          Color(0.1f, 0.12f, 0.16f, 0.85f), Theme::Panel);
    Label(label, "A short ad is coming", Font::Button, kPaper);
    return label->AddComponent<UIShortAdLabel>();
}

UISettingDialogHandler* PlayScreenBuilder::CreateSettingDialog(Transform* canvas) {
    auto* root = Layer("UISettingDialog", canvas, DialogOrder);
    Fill(root, kShade);
    auto* dialog = root->AddComponent<UISimpleDialog>();
    dialog->SetBackButtonClosingEnabled(true);
    UISettingDialog::Parts p;
    p.Dialog = dialog;
    // The card grows with the rows shown (they differ at home and in play); hidden rows leave no gap.
    auto* panel = Rect("Panel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {480, 780});
    Theme::AddCardFace(panel, kPaper);
    Transform* t = panel->GetTransform();
    auto* title = Rounded("Title", t, {0.5f, 1}, {0, -45}, {480, 90}, kBlue, Theme::PanelTop);
    Label(title, "Settings", Font::Title, kPaper);
    auto close = MakeButton("Close", t, {1, 1}, {-45, -45}, {56, 56}, Color(0, 0, 0, 0.18f), "", Font::Button);
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 28, Icons::Close);
    p.CloseButton = close.Button;
    for (auto* fixed : {title, close.Button->GetGameObject()}) fixed->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);

    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    engine::RectOffset padding;
    padding.Top = 90 + Theme::Padding;
    padding.Bottom = Theme::Padding + 6;
    layout->SetPadding(padding);
    panel->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Transform* rt = t;

    p.HapticToggle = SwitchRow("Haptic", rt, "Vibration");
    p.SoundToggle = SwitchRow("Sound", rt, "Sound");
    p.Separator = Box("Separator", rt, {0.5f, 0.5f}, {0, 0}, {420, 3}, kLine);

    auto* difficultyRow = Rect("Difficulty", rt, {0.5f, 0.5f}, {0, 0}, {420, 100});
    auto* caption = Rect("Caption", difficultyRow->GetTransform(), {0.5f, 1}, {0, -16}, {420, 32});
    Label(caption, "Difficulty of the next level", Font::Small, kMuted, TextAnchor::MiddleLeft);
    UIDifficultyToggle::Parts dp;
    const char* names[] = {"Normal", "Hard", "Expert"};
    const Color colours[] = {kGreen, kHard, kExpert};
    UIMyButton** buttons[] = {&dp.NormalButton, &dp.HardButton, &dp.ExpertButton};
    GameObject** actives[] = {&dp.NormalActive, &dp.HardActive, &dp.ExpertActive};
    for (int i = 0; i < 3; ++i) {
        auto choice = MakeButton(names[i], difficultyRow->GetTransform(), {0.5f, 0}, {-140.0f + 140 * i, 30},
                                 {132, 56}, kPale, names[i], Font::Small, kInk);
        auto* active = Rounded("Active", choice.Button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {132, 56}, colours[i],
                               Theme::ButtonFace);
        Label(active, names[i], Font::Small, kPaper);
        *buttons[i] = choice.Button;
        *actives[i] = active;
    }
    auto* difficulty = difficultyRow->AddComponent<UIDifficultyToggle>();
    difficulty->Bind(dp);
    p.DifficultyToggle = difficulty;
    p.RotationModeToggle = SwitchRow("RotationMode", rt, "Turn pieces (rotation)");
    p.GrayscaleModeToggle = SwitchRow("GrayscaleMode", rt, "Grayscale picture");

    auto action = [&](const char* name, const std::string& text, Color color, Color ink = kPaper) {
        return MakeButton(name, rt, {0.5f, 0.5f}, {0, 0}, {420, 64}, color, text, Font::Body, ink).Button;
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
    return root->AddComponent<UISettingDialogHandler>();
}

UIAdPlaceholderView* PlayScreenBuilder::CreateAdPlaceholder(Transform* canvas,
                                                       std::shared_ptr<engine::LocalAdMediationClient> client) {
    auto* root = Layer("UIAdPlaceholder", canvas, AdOrder);
    Fill(root, Color(0.08f, 0.09f, 0.12f, 1));
    UIAdPlaceholderView::Parts p;
    p.CanvasGroup = root->AddComponent<engine::CanvasGroup>();
    auto* title = Rect("Title", root->GetTransform(), {0.5f, 0.5f}, {0, 60}, {480, 80});
    p.TitleText = Label(title, "Ad", Font::Heading, kPaper);
    auto* countdown = Rect("Countdown", root->GetTransform(), {0.5f, 0.5f}, {0, -10}, {480, 50});
    p.CountdownText = Label(countdown, "", Font::Button, kLine);
    auto close = MakeButton("Close", root->GetTransform(), {1, 1}, {-50, -50}, {72, 72}, Color(1, 1, 1, 0.2f), "", 34);
    Icon("Icon", close.Button->GetTransform(), {0.5f, 0.5f}, {0, 1}, 36, Icons::Close);
    p.CloseButton = close.Button;
    auto* view = root->AddComponent<UIAdPlaceholderView>();
    view->Bind(p, std::move(client));
    return view;
}

}  // namespace Game
