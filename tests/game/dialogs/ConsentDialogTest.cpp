/*
 * Builds the consent dialog from bare panels, buttons and texts and drives it by taps at fixed
 * screen points. A show call returns a task that stays open while the user moves between the four
 * prompts and ends with the choice for ads and analytics, or as cancelled. A table of tap
 * sequences covers the moves; the other tests cover the product name, the privacy links and the
 * banner. Opened links are caught by a fake device bridge installed before the dialog is set up.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationToken.h"
#include "engine/clients/device/FakeDeviceBridge.h"
#include "engine/ui/Text.h"
#include "game/services/device/NativeUtils.h"
#include "game/services/device/NativeUtilsPlugin_Android.h"
#include "game/shell/controls/UIToggle.h"
#include "game/shell/dialogs/UIGdpr.h"
#include "tests/game/dialogs/DialogFixture.h"

using namespace engine;
using Game::UIGdpr;
using Status = Game::IUIGdpr::GDPRStatus;

namespace {

// The four prompts place their buttons at the same two points, so a tap reaches whichever prompt
// is active, and one tap list can run through several prompts.
constexpr Vector2 OkAt{150, 200};
constexpr Vector2 NextOrBackAt{390, 200};
constexpr Vector2 AdsToggleAt{150, 500};
constexpr Vector2 AnalyticsToggleAt{390, 500};
constexpr Vector2 BannerAt{270, 900};
constexpr Vector2 LinksAt{270, 700};

class ConsentDialogTest : public deviceservicestest::DialogTest {
public:
    void SetUp() override {
        DialogTest::SetUp();
        _device = std::make_shared<FakeDeviceBridge>();
        // Native calls go through this static plugin, so the fake device records opened pages
        // instead of a browser showing them.
        Ostrinel::Native::NativeUtils::SetPlugin(std::make_shared<Ostrinel::NativeUtilsPlugin_Android>(_device),
                                                 _device->Package);
        UIGdpr::Parts parts;
        parts.ProductName = "Quorbin";
        parts.Canvas = Panel("GdprCanvas");
        parts.Dialog = Panel("Dialog", parts.Canvas->GetTransform());
        // One call fills three parts: it returns the panel and writes the two buttons through the
        // references. The second button means next on prompts 1 and 2 and back on prompts 3 and 4.
        auto prompt = [&](int no, UIMyButtonPtr& ok, UIMyButtonPtr& second) {
            auto* panel = Panel("Prompt" + std::to_string(no), parts.Dialog->GetTransform());
            ok = MakeButton("Ok" + std::to_string(no), OkAt, panel->GetTransform());
            second = MakeButton("Second" + std::to_string(no), NextOrBackAt, panel->GetTransform());
            return panel;
        };
        parts.Prompt1 = prompt(1, parts.Prompt1Ok, parts.Prompt1Next);
        parts.Prompt2 = prompt(2, parts.Prompt2Ok, parts.Prompt2Next);
        parts.Prompt3 = prompt(3, parts.Prompt3Ok, parts.Prompt3Back);
        parts.Prompt4 = prompt(4, parts.Prompt4Ok, parts.Prompt4Back);
        parts.Prompt3ToggleAds = _ads = Toggle("Ads", AdsToggleAt, parts.Prompt3);
        parts.Prompt3ToggleAnalytics = _analytics = Toggle("Analytics", AnalyticsToggleAt, parts.Prompt3);
        parts.Prompt1TitleText = _title = TextOn(parts.Prompt1, "Welcome to <title_name>");
        parts.Prompt1FullText = TextOn(parts.Prompt1, "<title_name> and partners use data. <title_name>!");
        parts.Prompt2TitleText = TextOn(parts.Prompt2, "About <title_name>");
        parts.Prompt4TextText = TextOn(parts.Prompt4, "Without consent <title_name> still works");
        _full = parts.Prompt1FullText;
        auto* links = MakeRect("Links", parts.Dialog->GetTransform(), LinksAt, {540, 40});
        parts.PrivacyParent = links->GetTransform();
        parts.GdprBanner = MakeButton("Banner", BannerAt, parts.Canvas->GetTransform());
        // A copy is kept so that the tests can look at the same panels the dialog switches on and
        // off.
        _parts = parts;
        // The component sits on a panel of its own and not under GdprCanvas, so its object stays
        // active when the dialog hides that canvas.
        _dialog = Panel("Gdpr")->AddComponent<UIGdpr>();
        _dialog->Setup(parts);
    }

    using UIMyButtonPtr = Game::UIMyButton*;
    Game::UIToggle* Toggle(const std::string& name, Vector2 at, GameObject* parent) {
        auto* button = MakeButton(name, at, parent->GetTransform());
        return button->GetGameObject()->AddComponent<Game::UIToggle>();
    }
    Text* TextOn(GameObject* parent, const std::string& value) {
        auto* text = Panel("Text", parent->GetTransform())->AddComponent<Text>();
        text->SetText(value);
        return text;
    }
    int VisiblePrompt() const {
        GameObject* prompts[] = {_parts.Prompt1, _parts.Prompt2, _parts.Prompt3, _parts.Prompt4};
        int shown = 0;
        // Gives the number of the one active prompt, 0 if none is active and -1 if several are.
        // The -1 is not zero, so a third active prompt keeps it at -1. A prompt left on by mistake
        // therefore never passes for a valid number.
        for (int i = 0; i < 4; ++i)
            if (prompts[i]->ActiveSelf()) shown = shown ? -1 : i + 1;
        return shown;
    }

    std::shared_ptr<FakeDeviceBridge> _device;
    UIGdpr::Parts _parts;
    UIGdpr* _dialog = nullptr;
    Game::UIToggle *_ads = nullptr, *_analytics = nullptr;
    Text *_title = nullptr, *_full = nullptr;
};

}  // namespace

// Each row: the prompt shown first, the presets, the taps in order, the prompt shown after each
// tap (0 once finished), and the choice delivered.
TEST_F(ConsentDialogTest, PromptTransitionsDrivenByTaps) {
    struct Row {
        const char* name;
        int prompt;
        bool ad, analytics;
        std::vector<Vector2> taps;
        std::vector<int> shown;
        Status result;
    };
    // OK on prompts 1 and 2 grants both. On prompt 3 it ends the dialog if both toggles are on and
    // otherwise leads to prompt 4, whose OK delivers the toggles as they are. In the third row,
    // two taps on next reach prompt 3, ads goes off, OK opens prompt 4 and the second OK gives
    // {false, true}.
    const Row rows[] = {
        {"OK on prompt 1 grants both whatever was preset", 1, false, false, {OkAt}, {0}, {true, true}},
        {"OK on prompt 2", 2, false, true, {OkAt}, {0}, {true, true}},
        {"ads off on prompt 3 leads to prompt 4, whose OK keeps the choice",
         1,
         true,
         true,
         {NextOrBackAt, NextOrBackAt, AdsToggleAt, OkAt, OkAt},
         {2, 3, 3, 4, 0},
         {false, true}},
        {"prompt 4 back returns to prompt 3 with the toggles as left",
         3,
         true,
         false,
         {OkAt, NextOrBackAt, AnalyticsToggleAt, OkAt},
         {4, 3, 3, 0},
         {true, true}},
        {"prompt 3 back goes to prompt 2",
         3,
         false,
         false,
         {NextOrBackAt, NextOrBackAt, AdsToggleAt, OkAt, OkAt},
         {2, 3, 3, 4, 0},
         {true, false}},
    };
    // The rows run on one dialog, so each show must set prompt and toggles afresh and keep nothing
    // from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto showing = _dialog->ShowDialogAsync(row.prompt, row.ad, row.analytics);
        EXPECT_TRUE(_parts.Canvas->ActiveSelf());
        EXPECT_EQ(VisiblePrompt(), row.prompt);
        // The presets reach the toggles at once, even when the first prompt shown is not the one
        // that holds them.
        EXPECT_EQ(_ads->IsOn(), row.ad);
        EXPECT_EQ(_analytics->IsOn(), row.analytics);
        for (std::size_t i = 0; i < row.taps.size(); ++i) {
            TapAndSettle(row.taps[i]);
            // `taps` and `shown` run in step and must have the same length. Before the last tap
            // the task has to stay open, so a prompt that finishes too early is caught at its tap.
            if (row.shown[i] == 0) {
                EXPECT_TRUE(showing.IsCompleted()) << "tap " << i;
            } else {
                EXPECT_FALSE(showing.IsCompleted()) << "tap " << i;
                EXPECT_EQ(VisiblePrompt(), row.shown[i]) << "tap " << i;
            }
        }
        // Stops here if the task was cancelled or failed, as GetResult would then throw.
        ASSERT_TRUE(showing.IsCompletedSuccessfully());
        EXPECT_EQ(showing.GetResult(), row.result);
        EXPECT_FALSE(_parts.Canvas->ActiveSelf());
        EXPECT_FALSE(_parts.Dialog->ActiveSelf());
    }
}

TEST_F(ConsentDialogTest, ProductNameFillsThePlaceholderOnce) {
    auto showing = _dialog->ShowDialogAsync(1, true, true);
    EXPECT_EQ(_title->GetText(), "Welcome to Quorbin");
    // The placeholder stands twice in this text, and both places must be filled.
    EXPECT_EQ(_full->GetText(), "Quorbin and partners use data. Quorbin!");
    _title->SetText("Changed");
    _dialog->ShowPrompt(2);
    // Moving to another prompt must not write the texts again; filling them anew from the original
    // wording would bring "Welcome to Quorbin" back.
    EXPECT_EQ(_title->GetText(), "Changed");
    // OK on prompt 2 finishes the dialog, so the task is not left open at the end of the test.
    TapAndSettle(OkAt);
}

TEST_F(ConsentDialogTest, PrivacyLinksBannerAndCancellation) {
    auto* links = _parts.PrivacyParent;
    // The links exist before the dialog is first shown. ASSERT guards the GetChild(0) call that
    // follows.
    ASSERT_EQ(links->ChildCount(), 17);
    auto* first = links->GetChild(0)->GetGameObject();
    EXPECT_EQ(first->Name(), _dialog->PrivacyPolicyUrls()[0]);
    auto* text = first->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), _dialog->PrivacyPolicyUrls()[0]);
    EXPECT_FLOAT_EQ(text->FontSize(), 33);

    CancellationTokenSource source;
    auto showing = _dialog->ShowDialogAsync(2, false, false, source.Token());
    TapAndSettle(LinksAt);
    ASSERT_EQ(_device->OpenedUrls.size(), 1u);
    // One tap at the centre of the links area opens a single page, that of the last address in the
    // list.
    EXPECT_EQ(_device->OpenedUrls[0], _dialog->PrivacyPolicyUrls().back());
    // Opening a link does not answer the dialog, so its task is still open and can be cancelled;
    // one frame is stepped before the check.
    source.Cancel();
    _frames.Step(1);
    EXPECT_TRUE(showing.IsCanceled());

    int clicks = 0;
    _dialog->SetOnGdprBannerClick([&] { ++clicks; });
    // The banner shares the canvas with the dialog: showing it turns the canvas on but must leave
    // the dialog panel off, even after a cancelled show.
    _dialog->ShowGdprBanner();
    EXPECT_TRUE(_parts.Canvas->ActiveSelf());
    EXPECT_FALSE(_parts.Dialog->ActiveSelf());
    TapAndSettle(BannerAt);
    EXPECT_EQ(clicks, 1);
    _dialog->HideGdprBanner();
    // Hiding the banner has to turn off both the button and the canvas around it.
    EXPECT_FALSE(_parts.Canvas->ActiveSelf());
    EXPECT_FALSE(_parts.GdprBanner->GetGameObject()->ActiveSelf());
}
