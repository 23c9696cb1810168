/*
 * Assembles the event page, the skin reward dialog and the limited level's offer out of themed
 * boxes, labels and buttons. Each builder creates its objects first, collects pointers to those
 * that change at run time in a Parts struct, and hands that to the controlling component's Setup
 * at the end. Only the skin pictures arrive later, loaded asynchronously into images already in
 * place. Positions are given in the parent's own space, so moving a card carries its contents
 * along.
 */
#include "game/features/anniversary/AnniversaryScreens.h"

#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/features/anniversary/UILimitedLevel.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIProgressionSlider.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UITimerMyButton.h"

namespace Game::AnniversaryScreens {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;

namespace {

// Children are placed by their centre, measured from the section's lower left corner, so x = 250
// is the middle of the 500 width. A section centred at y = 390 spans 292 to 488, which leaves a
// gap of 14 to its neighbours at 180 and 600.
constexpr engine::Vector2 SectionSize{500, 196};

// Nests a fill inside a track and lets a slider size it. The track ends at x = 190 + 165 = 355 and
// the count's box starts at 420 - 55 = 365, so widening either by more than 10 on that side makes
// them overlap. The count starts empty; UIAnniversary supplies the maximum in its Setup and the
// value on each refresh.
UIProgressionSlider* Gauge(engine::Transform* section, float y) {
    auto* gauge = Card("Gauge", section, {190, y}, {330, 18}, Line, Pill);
    // The gauge is for display only: with raycasts off on track and fill, and the slider not
    // interactive, it neither takes touches nor can be dragged.
    gauge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* fill = engine::GameObject::CreateWith<engine::RectTransform>("Fill", gauge->GetTransform());
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(Green);
    fillImage->SetRaycastTarget(false);
    MakeCard(fillImage, Pill);
    auto* slider = gauge->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(RectOf(fill));
    auto* count = Rect("Count", section, {420, y}, {110, 36});
    auto* text = Label(count, "", FontSize::Small, Ink);
    auto* progression = gauge->AddComponent<UIProgressionSlider>();
    progression->Setup(slider, text);
    return progression;
}

// Returns the card so that the caller can add the rest. Title and reward text take the upper part,
// at 166 and 132, leaving y = 96 for the gauge and y = 44 for the button row.
engine::GameObject* Section(const std::string& name, engine::Transform* page, float y, const std::string& title,
                            const std::string& reward) {
    auto* section = Card(name, page, {270, y}, SectionSize, Paper);
    section->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* titleBox = Rect("Title", section->GetTransform(), {250, 166}, {460, 40});
    Label(titleBox, title, FontSize::Body, Ink, engine::TextAnchor::MiddleLeft);
    auto* rewardBox = Rect("Reward", section->GetTransform(), {250, 132}, {460, 30});
    Label(rewardBox, reward, FontSize::Caption, Muted, engine::TextAnchor::MiddleLeft);
    return section;
}

// Shares its centre (250, 44) with the section's buttons, so only one of them may be visible at a
// time. It starts hidden, and UIAnniversary's refresh methods choose which one is shown.
engine::GameObject* CompleteMark(engine::Transform* section) {
    auto* mark = Card("Complete", section, {250, 44}, {280, 62}, Green, Pill);
    mark->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("Check", mark->GetTransform(), {40, 31}, 28, Icons::Check);
    auto* text = Rect("Text", mark->GetTransform(), {150, 31}, {200, 62});
    Label(text, "Complete", FontSize::Body, Paper);
    mark->SetActive(false);
    return mark;
}

void BuildPage(engine::Transform* canvas) {
    auto& texts = LocalizationManager::Instance();
    auto* pageObject = Page("Anniversary", canvas, Backdrop, true);
    auto* page = pageObject->GetTransform();
    UIAnniversary::Parts parts;
    // Page has already put the dialog component on the object, so it is fetched here and not
    // added.
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();

    Icon("Logo", page, {270, 880}, 80, Icons::Anniversary);
    auto* title = Rect("Title", page, {270, 806}, {440, 70});
    Label(title, texts.Get("ANNIVERSARY_TITLE"), FontSize::Heading, Paper);
    parts.CloseButton = IconButton("CloseButton", page, {494, 912}, {60, 60}, Paper, Icons::Close, Blue);
    auto* remain = Card("RemainTime", page, {270, 752}, {300, 46}, Color(0, 0, 0, 0.22f), Pill);
    remain->GetComponent<engine::Image>()->SetRaycastTarget(false);
    parts.RemainTimeText = Label(remain, "", FontSize::Body, Paper);

    // Login bonus.
    auto* login = Section("LoginBonus", page, 600, "Login bonus", "100 gems a day, up to 10 times")->GetTransform();
    parts.LoginSlider = Gauge(login, 96);
    {
        // Put together by hand where the other buttons use Button(), because this control has to
        // be a UITimerMyButton. Its two faces, the claim text and the countdown, are boxes over
        // the same rectangle, and SetParts hands both to the timer.
        auto* object = Box("LoginButton", login, {250, 44}, {280, 62}, Orange);
        auto* engineButton = object->AddComponent<engine::Button>();
        MakeButton(engineButton, object->GetComponent<engine::Image>());
        auto* timer = object->AddComponent<UITimerMyButton>();
        auto* ready = Rect("Ready", object->GetTransform(), {140, 31}, {270, 62});
        Label(ready, "Claim 100 gems", FontSize::Body, Paper);
        auto* wait = Rect("Remain", object->GetTransform(), {140, 31}, {270, 62});
        auto* waitText = Label(wait, "", FontSize::Body, Paper);
        timer->SetParts(nullptr, ready, wait, waitText);
        parts.LoginTimerButton = timer;
    }
    parts.LoginComplete = CompleteMark(login);

    // Level-clear goal.
    auto* levels = Section("LevelBonus", page, 390, "Clear 40 levels", "Reward: the anniversary frame")->GetTransform();
    parts.LevelBonusSlider = Gauge(levels, 96);
    // The caption is left empty because the label added next, on the same object, is the one
    // UIAnniversary rewrites with the current target level.
    parts.PlayLevelButton = Button("PlayLevelButton", levels, {250, 44}, {340, 62}, Blue, "");
    parts.PlayLevelText = Label(parts.PlayLevelButton->GetGameObject(), "", FontSize::Body, Paper);
    // Lies over the play button at the same centre; the page shows this one only while the reward
    // waits to be claimed.
    parts.LevelReceiveButton =
        Button("LevelReceiveButton", levels, {250, 44}, {280, 62}, Gold, "Receive", FontSize::Body, Ink);
    parts.LevelBonusComplete = CompleteMark(levels);

    // Limited levels.
    auto* limited =
        Section("LimitedLevelBonus", page, 180, "Limited levels", "Reward: the anniversary background")->GetTransform();
    parts.LimitedLevelBonusSlider = Gauge(limited, 96);
    parts.PlayLimitedLevelButton = Button("PlayLimitedLevelButton", limited, {250, 44}, {340, 62}, Blue, "");
    parts.PlayLimitedLevelText = Label(parts.PlayLimitedLevelButton->GetGameObject(), "", FontSize::Body, Paper);
    parts.LimitedLevelReceiveButton =
        Button("LimitedLevelReceiveButton", limited, {250, 44}, {280, 62}, Gold, "Receive", FontSize::Body, Ink);
    parts.LimitedLevelBonusComplete = CompleteMark(limited);

    // Setup comes last because it subscribes to the buttons and sets the gauges' maxima through
    // the pointers gathered above, so every part has to exist by then.
    pageObject->AddComponent<UIAnniversary>()->Setup(parts);
}

// The picture decodes off the main thread while the game starts; the dialog that shows it comes
// only after an anniversary clear.
engine::Task<void> LoadPictureAsync(engine::Ref<engine::Image> image, std::string resource) {
    // The coroutine owns its parameters by value, so the resource name stays valid after the
    // function that started the load has returned.
    auto loading = engine::Resources::LoadAsync<engine::Sprite>(std::move(resource));
    auto sprite = co_await loading;
    // The image may be destroyed while the sprite loads; the reference then yields null and the
    // result is dropped.
    if (auto* target = image.Get()) target->SetSprite(sprite);
}

engine::GameObject* SkinPicture(const std::string& name, engine::Transform* parent, const std::string& resource) {
    auto* picture = Rect(name, parent, {220, 210}, {200, 200});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Forget lets building go on without waiting. If the dialog opens before the load ends, the
    // picture fills in when the sprite arrives.
    LoadPictureAsync(engine::Ref<engine::Image>(image), resource).Forget();
    // Frame and background occupy the same spot, so both start hidden and the dialog's Show turns
    // on just one.
    picture->SetActive(false);
    return picture;
}

void BuildSkinDialog(engine::Transform* dialogCanvas) {
    auto* pageObject = Page("GetAnniversarySkinDialog", dialogCanvas, Scrim, true);
    auto* dialog = pageObject->GetComponent<UISimpleDialog>();
    dialog->SetBackKeyPriority(10);
    auto* card = ShadowedCard("Card", pageObject->GetTransform(), {270, 480}, {440, 440}, Paper);
    UIGetAnniversarySkinDialog::Parts parts;
    parts.Dialog = dialog;
    // Centred at y = 400 with a height of 80, the band ends at 440, flush with the top of the
    // card. A change to the card's height has to move the band too.
    auto* band = Card("Title", card->GetTransform(), {220, 400}, {440, 80}, Gold, PanelTop);
    parts.Title = Label(band, "", FontSize::Body, Ink);
    parts.Frame = SkinPicture("Frame", card->GetTransform(), "SkinThumbnails/FrameAnniversary02");
    parts.Background = SkinPicture("Background", card->GetTransform(), "SkinThumbnails/BgAnniversary02");
    auto* fireworks = Fill("Fireworks", card->GetTransform());
    // The picture covers x 120 to 320 and y 110 to 310, and the stars sit around it. The topmost,
    // at 340 with a half size of 14, ends at 354, just below the title band's lower edge at 360.
    const engine::Vector2 sparks[] = {{60, 320}, {380, 310}, {90, 120}, {360, 130}, {220, 340}};
    for (const auto& at : sparks) Icon("Spark", fireworks->GetTransform(), at, 28, Icons::Star, Gold);
    fireworks->SetActive(false);
    parts.Fireworks = fireworks;
    parts.CloseButton = Button("CloseButton", card->GetTransform(), {220, 52}, {200, 64}, Blue, "OK", FontSize::Body);
    pageObject->AddComponent<UIGetAnniversarySkinDialog>()->Setup(parts);
}

}  // namespace

// The two builders share no pointers: the page finds the skin dialog through its Instance() when a
// reward is claimed.
void Build(engine::Transform* homeCanvas, engine::Transform* dialogCanvas) {
    BuildPage(homeCanvas);
    BuildSkinDialog(dialogCanvas);
}

// Follows the same order as the builders above, but returns the component so that the caller can
// work with the offer directly.
UILimitedLevel* BuildLimitedLevel(engine::Transform* dialogCanvas) {
    auto* pageObject = Page("LimitedLevel", dialogCanvas, Scrim, true);
    auto* dialog = pageObject->GetComponent<UISimpleDialog>();
    dialog->SetBackKeyPriority(10);
    auto* card = ShadowedCard("Card", pageObject->GetTransform(), {270, 480}, {440, 700}, Paper);
    auto* t = card->GetTransform();
    UILimitedLevel::Parts parts;
    parts.Dialog = dialog;
    auto* band = Card("Title", t, {220, 660}, {440, 80}, Gold, PanelTop);
    Label(band, "Limited level", FontSize::Title, Ink);
    Icon("Logo", t, {44, 660}, 56, Icons::Anniversary);

    // The level's picture on a framed stage.
    auto* frame = Card("StageFrame", t, {220, 400}, {300, 420}, Line);
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The stage is 12 smaller than its frame in both directions (288 against 300, 408 against
    // 420), so the frame shows as a border 6 wide. A picture of other proportions keeps its aspect
    // and leaves part of the stage bare.
    auto* stage = Rect("StageImage", frame->GetTransform(), {150, 210}, {288, 408});
    auto* stageImage = stage->AddComponent<engine::Image>();
    stageImage->SetPreserveAspect(true);
    stageImage->SetRaycastTarget(false);
    parts.StageImage = stageImage;
    auto* hint = Rect("Message", t, {220, 160}, {400, 36});
    Label(hint, "Watch an ad to play this level", FontSize::Small, Muted);

    auto* reward = Button("RewardButton", t, {220, 104}, {320, 68}, Green, "Play with an ad");
    // Covers the button exactly: 320 by 68, centred at (160, 34). It takes no raycasts, so it does
    // not come between a touch and the button beneath.
    auto* loading = Box("Loading", reward->GetTransform(), {160, 34}, {320, 68}, Grey);
    loading->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(loading, "Loading...", FontSize::Body, Paper);
    // Added to the same object as the plain button it is given, so the two live and die together.
    auto* rewardButton = reward->GetGameObject()->AddComponent<UIRewardButton>();
    rewardButton->Setup(reward, loading, nullptr);
    parts.RewardButton = rewardButton;
    parts.NoThanksButton = Button("NoThanksButton", t, {220, 38}, {200, 46}, Pale, "No thanks", FontSize::Small, Ink);

    auto* component = pageObject->AddComponent<UILimitedLevel>();
    component->Setup(parts);
    return component;
}

}  // namespace Game::AnniversaryScreens
