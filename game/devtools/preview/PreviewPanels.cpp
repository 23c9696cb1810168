/*
 * Builds five preview scenes, each a bottom canvas with a panel of buttons plus the game screens
 * those buttons open. A Build function creates the panel and the screens first, then adds the
 * scene's component and hands it the buttons, whose clicks Setup connects. Most taps look their
 * screen up at the moment of the tap, so wiring needs no pointer to it; the footer, gem animation
 * and review dialog are passed in instead. Buttons are matched to actions purely by position, so
 * the caption lists, the indexes in the Build functions and the slot table have to change
 * together.
 */
#include "game/devtools/preview/PreviewPanels.h"

#include <map>

#include "engine/base/Log.h"

#include "engine/core/GameObject.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/custom_puzzle/template_choice/UIGetNewTemplate.h"
#include "game/devtools/legacy/LegacyScreenBuilder.h"
#include "game/devtools/legacy/UIAchieved.h"
#include "game/devtools/legacy/UIBonus.h"
#include "game/devtools/legacy/UIBoosterShop.h"
#include "game/devtools/legacy/UIChallenge.h"
#include "game/devtools/legacy/UIDailyBonus.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/devtools/legacy/UISmallDialogs.h"
#include "game/devtools/lives/UIGetMoreLives.h"
#include "game/devtools/test_scenes/DevSceneKit.h"
#include "game/features/anniversary/AnniversaryScreens.h"
#include "game/features/anniversary/UILimitedLevel.h"
#include "game/features/skin/SkinScreenBuilder.h"
#include "game/features/skin/UISkin.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/PictureLoader.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"

namespace Game::DevTools {

namespace {

// A button's click makes its one call; what the call returns is dropped. A screen missing from
// the scene is a no-op with a warning, as a singleton lookup that finds nothing.
void OnTap(UIMyButton* button, std::function<void()> call) {
    // A null button is skipped, so callers can pass on a button slot that was never filled.
    if (!button) return;
    // The lambda holds its own copy of the call, and the subscription is tied to the button rather
    // than to the panel component that asked for it.
    button->OnTapObservable().Subscribe([call](const engine::Unit&) { call(); }).AddTo(button);
}

// Returns null after the warning, so each caller tests the pointer before using it. The name
// serves only the log text; the lookup goes by type.
template <class T>
T* Screen(const char* name) {
    auto* screen = T::Instance();
    if (!screen) engine::Log::Warning(std::string("The preview scene has no ") + name + ".");
    return screen;
}

// The token is taken by value, which gives the coroutine frame its own copy that outlives the
// Setup call that started it.
engine::Task<void> StartServices(engine::CancellationToken ct) {
    auto starting = StartPreviewServices(ct);
    co_await starting;
}

// Shared by both result buttons with the same sample values. The task is started and let go, so
// the tap does not wait for the screen to finish.
void ShowResult(engine::CancellationToken ct) {
    if (auto* result = Screen<UIResult>("result screen"))
        result->Show(1, 99999, 30, 99999, 99, true, ct, false).Forget();
}

// The offer over the first limited level's picture; a picture that does not load leaves the
// stage empty.
engine::Task<void> ShowLimitedLevelAsync(engine::CancellationToken ct) {
    // Stays null when there is no name or the load throws, and is passed to the offer in that
    // state.
    std::shared_ptr<engine::Texture2D> picture;
    const auto name = LimitedLevelPreviewPicture();
    if (!name.empty()) {
        auto loading = LevelBuilder::GetPictureLoader().Load(name);
        // Only the load is guarded. The handler just logs and lets the flow go on, since C++ does
        // not allow a co_await inside a catch block; the offer is therefore shown after it.
        try {
            auto loaded = co_await loading;
            picture = loaded;
        } catch (const std::exception& e) {
            engine::Log::Warning("The limited level's picture " + name + " did not load: " + e.what());
        }
    }
    // The load may have taken a while and the panel may have been destroyed meanwhile, so
    // cancellation is tested before any screen is touched. The offer is looked up only after this
    // wait for the same reason: no raw screen pointer is held across it.
    if (ct.IsCancellationRequested()) co_return;
    auto* offer = Screen<UILimitedLevel>("limited level offer");
    if (!offer) co_return;
    auto showing = offer->Show(picture, ct);
    co_await showing;
}

}  // namespace

// An empty string covers both an empty list and a list that cannot be loaded; the load's exception
// ends here, and ShowLimitedLevelAsync then skips the picture.
std::string LimitedLevelPreviewPicture() {
    try {
        LevelBuilder::LevelLoader loader;
        // The loader lives only inside this block. The name is returned by value, so it is copied
        // out before the loader and its rows go away.
        const auto& rows = loader.Load(0, 0, "AnniversaryLimited_{0}");
        return rows.empty() ? "" : rows.front().TextureName;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("No limited level list: ") + e.what());
        return "";
    }
}

// Wraps round the table: with three rows, taps 0, 1, 2, 3 give rows 0, 1, 2 and then 0 again. The
// empty check has to come first, because the remainder by a size of zero is undefined.
std::string NewTemplatePreviewName(int tap) {
    const auto& rows = BoardTemplateDefinition::Rows();
    if (rows.empty()) return "";
    return rows[static_cast<std::size_t>(tap) % rows.size()].TemplateName;
}

// The hub is awaited before the sound service is touched. If its task throws, the exception leaves
// at the co_await and neither the sound service nor the texts are started.
engine::Task<void> StartPreviewServices(engine::CancellationToken ct) {
    auto hub = SDKProvider::Instance().Initialize("", "", ct);
    co_await hub;
    AudioManager::Initialize();
    LocalizationManager::Instance().Initialize();
}

// ---- panels ----

void UIDevLevelList::Setup(UIMyButton* levelListButton, UIMyButton* levelGroupListButton) {
    OnTap(levelListButton, [] {
        if (auto* list = Screen<UILevelList>("level list")) list->Show(1, 1);
    });
    OnTap(levelGroupListButton, [] {
        if (auto* list = Screen<UILevelGroupList>("level group list")) list->Show(1);
    });
}

// The buttons are wired without waiting for the hub, so a tap can arrive while it is still
// starting.
void UIDevOld::Setup(UIMyButton* rewardButton, UIMyButton* interButton, UIMyButton* bannerButton) {
    if (!SDKProvider::Instance().IsInitialized())
        SDKProvider::Instance().Initialize("", "", GetCancellationTokenOnDestroy()).Forget();
    OnTap(rewardButton, [] { AdManager::Instance().ShowReward(nullptr, 1, ""); });
    OnTap(interButton, [] { AdManager::Instance().ShowInterstitial(nullptr, 1); });
    OnTap(bannerButton, [] { AdManager::Instance().ShowBanner(); });
}

// Has to run before Start, which reads the footer stored here; BuildUIDevScene calls it straight
// after adding the component. The services are started without waiting, so the wiring below is
// done whether or not they are up.
void UIDev::Setup(UIMyButton* headerGemAnimationButton, UIHeaderGemAnimation* headerGemAnimation, UIFooter* footer) {
    StartServices(GetCancellationTokenOnDestroy()).Forget();
    // The lambda keeps refs and resolves them at each tap. If either the button or the animation
    // comes back null, the tap does nothing.
    engine::Ref<UIMyButton> button(headerGemAnimationButton);
    engine::Ref<UIHeaderGemAnimation> animation(headerGemAnimation);
    OnTap(headerGemAnimationButton, [button, animation] {
        auto* b = button.Get();
        auto* effect = animation.Get();
        if (!b || !effect) return;
        // The effect starts from where the button stands at the time of the tap; only x and y are
        // passed on.
        const auto at = b->GetTransform()->Position();
        effect->PlayClaimAnimation(10, 10, {at.x, at.y});
    });
    // Assignments: whatever the footer and the settings handler had before is replaced.
    _footer = engine::Ref<UIFooter>(footer);
    if (footer) {
        footer->OnSettingClick.RemoveAllListeners();
        footer->OnSettingClick.AddListener([] {
            if (auto* settings = Screen<UISettingDialogHandler>("settings dialog")) settings->Show(false, false);
        });
        footer->OnBoosterDetailClick.RemoveAllListeners();
        engine::Ref<UIFooter> footerRef(footer);
        // Only shuffle and hammer have a detail view to open here; any other booster type falls
        // through both tests and does nothing.
        footer->OnBoosterDetailClick.AddListener([footerRef](BoosterType type) {
            auto* f = footerRef.Get();
            if (!f) return;
            if (type == BoosterType::Shuffle) f->OpenShuffleDetail();
            if (type == BoosterType::Hammer) f->OpenHammerDetail();
        });
    } else {
        engine::Log::Warning("The preview scene has no footer.");
    }
    // Looked up directly instead of through Screen, so a scene without the dialog gives no
    // warning. The handler is set once, here, which means the dialog must already exist:
    // BuildUIDevScene creates it before calling Setup. The exit confirmation is looked up later,
    // when the player gives up.
    if (auto* settings = UISettingDialogHandler::Instance()) {
        settings->OnGiveUp = [] {
            if (auto* exit = Screen<UIExitConfirm>("exit confirmation")) exit->Show();
        };
    }
}

// Header and footer are independent: either one missing is skipped and the other still appears.
// The large counts show how the layout copes with wide numbers.
void UIDev::Start() {
    if (auto* header = UIHeader::Instance()) {
        header->Setup(GameMode::Level, Difficulty::Normal, 99999, 99999, 99999, true);
        header->Show();
    }
    if (auto* footer = _footer.Get()) {
        footer->Setup(999, 999);
        footer->Show();
    }
}

// Days count from 1 and the array from 0, so day 1 uses element 0 and day 5 element 4. Each lambda
// captures its day by value and keeps its own number after the loop has moved on.
void UIDevDailyBonus::Setup(const std::array<UIMyButton*, 5>& dayButtons) {
    StartServices(GetCancellationTokenOnDestroy()).Forget();
    for (int day = 1; day <= 5; ++day)
        OnTap(dayButtons[static_cast<std::size_t>(day - 1)], [day] {
            if (auto* bonus = Screen<UIDailyBonus>("daily bonus")) bonus->Show(day);
        });
}

void UIDevDialog::Setup(const Buttons& b, Ostrinel::ReviewDialog::ReviewDialogWithTapViewController* reviewDialog) {
    StartServices(GetCancellationTokenOnDestroy()).Forget();
    // One token, copied into the lambdas that start asynchronous work, so the result screen and
    // the limited level offer are tied to this component's lifetime.
    const auto ct = GetCancellationTokenOnDestroy();
    OnTap(b.Achieved, [] {
        // The older mode's one block colour stands for gold.
        if (auto* s = Screen<UIAchieved>("achieved dialog")) s->Show(2048, BlockColor::Default, 1);
    });
    OnTap(b.Result, [ct] { ShowResult(ct); });
    OnTap(b.ResultNewRecord, [ct] { ShowResult(ct); });
    OnTap(b.Setting, [] {
        if (auto* s = Screen<UISettingDialogHandler>("settings dialog")) s->Show(false, false);
    });
    OnTap(b.BoosterShop, [] {
        if (auto* s = Screen<UIBoosterShop>("booster shop")) s->Show(BoosterType::Hammer);
    });
    OnTap(b.ExitConfirm, [] {
        if (auto* s = Screen<UIExitConfirm>("exit confirmation")) s->Show();
    });
    OnTap(b.OutOfMoves, [] {
        if (auto* s = Screen<UIOutOfMoves>("out-of-moves dialog")) s->Show();
    });
    OnTap(b.NativeWaiting, [] {
        if (auto* s = Screen<UINativeWaiting>("waiting cover")) s->Show();
    });
    // This dialog comes from the builder as a pointer, not from a lookup by type. If the ref is
    // empty at the tap, nothing happens and nothing is logged.
    engine::Ref<Ostrinel::ReviewDialog::ReviewDialogWithTapViewController> review(reviewDialog);
    OnTap(b.ReviewDialog, [review] {
        if (auto* r = review.Get()) r->ShowDialog();
    });
    OnTap(b.Offline, [] {
        if (auto* s = Screen<UIOffline>("offline dialog")) s->Show();
    });
    OnTap(b.Gdpr, [] { SDKProvider::Instance().GDPR().ShowDynamic(); });
    OnTap(b.Skin, [] {
        if (auto* s = Screen<UISkin>("skin screen")) s->Show(true);
    });
    OnTap(b.Challenge, [] {
        if (auto* s = Screen<UIChallenge>("challenge list")) s->Show();
    });
    OnTap(b.GetMoreLives, [] {
        if (auto* s = Screen<UIGetMoreLives>("lives dialog")) s->Show();
    });
    OnTap(b.LimitedLevel, [ct] { ShowLimitedLevelAsync(ct).Forget(); });
    // The count sits behind a shared pointer because a std::function may be copied: all copies
    // then advance the same number. It starts at 0, so the first tap shows the first template, and
    // it goes up only when the notice is found, so a tap without the screen uses up no template.
    auto taps = std::make_shared<int>(0);
    OnTap(b.NewTemplate, [taps] {
        if (auto* s = Screen<UIGetNewTemplate>("new template notice"))
            s->Show(NewTemplatePreviewName((*taps)++)).Forget();
    });
}

// ---- scenes ----

const std::vector<std::string>& PreviewButtonNames(const std::string& sceneName) {
    // The position of a caption is its contract: the Build functions take buttons by index, so a
    // new caption in the middle shifts every later button onto another action. The map and the
    // empty list are static because the function returns a reference to them.
    static const std::map<std::string, std::vector<std::string>> names = {
        {UIDevLevelListSceneName, {"Level list", "Level groups"}},
        {UIDevOldSceneName, {"Reward ad", "Interstitial", "Banner"}},
        {UIDevSceneName, {"Header gems"}},
        {UIDevDailyBonusSceneName, {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"}},
        {UIDevDialogSceneName,
         {"Achieved", "Result", "Result record", "Settings", "Booster shop", "Exit confirm", "Out of moves", "Waiting",
          "Review", "Offline", "Consent", "Skins", "Challenge", "More lives", "Limited level", "New template"}},
    };
    static const std::vector<std::string> none;
    // An unknown scene name gets the empty list, never an exception, and its panel would have a
    // title and no buttons.
    auto it = names.find(sceneName);
    return it == names.end() ? none : it->second;
}

namespace {

// The panel at the bottom of the stack, the screens it opens over it.
std::vector<UIMyButton*> Panel(const char* sceneName, const std::string& title, float top = 910) {
    std::vector<DevButton> buttons;
    // The actions are left null on purpose: BuildButtonPanel makes the buttons, and the
    // component's Setup subscribes the real calls afterwards. The result has one button per
    // caption, in the same order.
    for (const auto& name : PreviewButtonNames(sceneName)) buttons.push_back({name, nullptr});
    auto* canvas = HomeUiKit::ScreenCanvas(std::string(sceneName) + "PanelCanvas", 1);
    auto made = BuildButtonPanel(canvas, title, buttons, top);
    PlaceDebugFramerate(canvas);
    return made;
}

engine::Transform* Canvas(const std::string& name, int order) {
    return HomeUiKit::ScreenCanvas(name, order)->GetTransform();
}

}  // namespace

// Without a page builder the panel is still made and its buttons wired; only the page canvas is
// left out.
void BuildUIDevLevelListScene(engine::Scene&, const std::function<void(engine::Transform*)>& buildLevelPages) {
    const auto buttons = Panel(UIDevLevelListSceneName, "Level lists");
    if (buildLevelPages) buildLevelPages(Canvas("LevelPagesCanvas", PlayScreenBuilder::ScreenOrder));
    engine::GameObject::Create("UIDevLevelList")->AddComponent<UIDevLevelList>()->Setup(buttons[0], buttons[1]);
}

void BuildUIDevOldScene(engine::Scene&) {
    const auto buttons = Panel(UIDevOldSceneName, "Ads (older panel)");
    engine::GameObject::Create("UIDevOld")->AddComponent<UIDevOld>()->Setup(buttons[0], buttons[1], buttons[2]);
}

// The title goes at 720 instead of 910, which puts the only button at 720 - 80 = 640. The order of
// the steps matters: the gem animation needs the header's transform, and Setup needs the footer
// and an existing settings dialog.
void BuildUIDevScene(engine::Scene&) {
    // Below the in-play header.
    const auto buttons = Panel(UIDevSceneName, "Header and footer", 720);
    auto* screens = Canvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder);
    auto* header = PlayScreenBuilder::CreateHeader(screens);
    const auto legacy = LegacyScreenBuilder::CreateAll(Canvas("LegacyCanvas", LegacyScreenBuilder::FooterOrder));
    auto* gems = PlayScreenBuilder::CreateHeaderGemAnimation(Canvas("EffectCanvas", PlayScreenBuilder::EffectOrder),
                                                             header->GetTransform());
    PlayScreenBuilder::CreateSettingDialog(Canvas("DialogCanvas", PlayScreenBuilder::DialogOrder));
    engine::GameObject::Create("UIDev")->AddComponent<UIDev>()->Setup(buttons[0], gems, legacy.Footer);
}

// The result of CreateAll is not kept, since each day button finds the daily bonus screen by type
// when tapped. The five captions fill the fixed array of five.
void BuildUIDevDailyBonusScene(engine::Scene&) {
    const auto buttons = Panel(UIDevDailyBonusSceneName, "Daily bonus");
    LegacyScreenBuilder::CreateAll(Canvas("LegacyCanvas", LegacyScreenBuilder::FooterOrder));
    engine::GameObject::Create("UIDevDailyBonus")
        ->AddComponent<UIDevDailyBonus>()
        ->Setup({buttons[0], buttons[1], buttons[2], buttons[3], buttons[4]});
}

// Every canvas gets its own sorting order, so screens that are open together stack predictably:
// the skin screen at ScreenOrder + 3 lies over the result screen at ScreenOrder + 1. The offsets
// are relative to the play screen's constants and should keep their spacing.
void BuildUIDevDialogScene(engine::Scene&) {
    const auto buttons = Panel(UIDevDialogSceneName, "Dialogs");
    LegacyScreenBuilder::CreateAll(Canvas("LegacyCanvas", LegacyScreenBuilder::FooterOrder));
    SkinScreenBuilder::Create(Canvas("FeatureCanvas", PlayScreenBuilder::ScreenOrder + 3));
    auto* screens = Canvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder + 1);
    PlayScreenBuilder::CreateResult(screens);
    auto* dialogs = Canvas("DialogCanvas", PlayScreenBuilder::DialogOrder + 2);
    PlayScreenBuilder::CreateSettingDialog(dialogs);
    auto* review = PlayScreenBuilder::CreateReviewDialog(dialogs);
    AnniversaryScreens::BuildLimitedLevel(dialogs);
    TemplateChoiceBuilder::CreateNewTemplateNotice(dialogs);
    PlayScreenBuilder::CreateNativeWaiting(Canvas("WaitingCanvas", PlayScreenBuilder::MessageOrder + 1));
    // A direct launch has no game scene to tell the reward buttons when an ad is ready.
    ShellHooks::SetRewardReadySource([] { return AdManager::Instance().IsRewardReady(); });
    UIDevDialog::Buttons b;
    // The slots follow the caption list one for one: index 8 is "Review" and ReviewDialog, index
    // 10 is "Consent" and Gdpr, index 13 is "More lives" and GetMoreLives. A reordered caption
    // needs the same move here.
    UIMyButton** slots[] = {&b.Achieved,    &b.Result,     &b.ResultNewRecord, &b.Setting,      &b.BoosterShop,
                            &b.ExitConfirm, &b.OutOfMoves, &b.NativeWaiting,   &b.ReviewDialog, &b.Offline,
                            &b.Gdpr,        &b.Skin,       &b.Challenge,       &b.GetMoreLives, &b.LimitedLevel,
                            &b.NewTemplate};
    // The loop runs over the slots and not over the buttons, so the caption list must have at
    // least as many entries as this table, sixteen now.
    for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = buttons[i];
    engine::GameObject::Create("UIDevDialog")->AddComponent<UIDevDialog>()->Setup(b, review);
}

}  // namespace Game::DevTools
