/*
 * Builds a tab bar, a page header and a highlight layer by hand, sends taps at screen positions
 * and checks which of them get through. Callbacks add to a shared trace, so its content and order
 * show what a tap set off. The tab bar accepts touches only while it waits for a tab click, and
 * the highlight layer has to stop blocking once it is cancelled. The page header is checked for
 * its number formats, its title and its back action.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationToken.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/effects/UIHighlightLayer.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "tests/support/game/ShellFixture.h"

using namespace engine;
using namespace Game;

namespace {

// Sets up a bar with five tabs and a lock button for each test. Whether the bar takes touches and
// how visible it is are held by two different canvas groups, so the tests can check one without
// the other.
class TabBarTest : public shelltest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        auto* bar = MakeRect("Footer", Root(), {270, 50}, {540, 100});
        group = bar->AddComponent<CanvasGroup>();
        // The animator drives a group of its own on the body, apart from the touch switch.
        auto* body = MakeRect("Body", bar->GetTransform(), {270, 50}, {540, 100});
        auto* toggles = body->AddComponent<ToggleGroup>();
        UITopFooter::Parts p;
        p.CanvasGroup = group;
        p.FooterAnimator = body->AddComponent<UIPanelAnimator>();
        // Taken from the animator and not added here, so the tests read the very group whose alpha
        // it drives when the bar is shown or hidden.
        bodyGroup = p.FooterAnimator->Group();
        // Tabs 100 wide at x = 50, 150, ... in bar coordinates (the bar's lower-left is the origin).
        auto tab = [&](const char* name, float x) {
            auto* t = MakeToggle(name, {x, 50}, toggles, body->GetTransform());
            // At this width the tabs cover x = 0 to 500 without gaps or overlap, so a tap at x =
            // 350 hits the middle of the skin tab and nothing else.
            static_cast<RectTransform*>(t->GetTransform())->SetSizeDelta({100, 100});
            return t;
        };
        p.TopToggle = top = tab("Top", 50);
        p.DailyChallengeToggle = daily = tab("Daily", 150);
        p.MyPuzzleToggle = tab("MyPuzzle", 250);
        p.SkinToggle = skin = tab("Skin", 350);
        p.CustomPuzzleToggle = custom = tab("Custom", 450);
        p.DailyChallengeCanvasGroup = daily->GetGameObject()->AddComponent<CanvasGroup>();
        // Sits on the same spot as the daily tab, so a single tap position serves both cases: the
        // lock button takes the tap while the tab is locked, the tab itself once it is unlocked.
        lock = MakeButton("Lock", {150, 50}, body->GetTransform());
        p.DailyChallengeLockButton = lock;
        p.DailyChallengeLock = MakeRect("LockOverlay", daily->GetTransform(), {0, 0}, {20, 20});
        footer = bar->AddComponent<UITopFooter>();
        footer->Setup(p);
        footer->OnTopClick = [this] { trace.push_back("click:Top"); };
        footer->OnSkinClick = [this] { trace.push_back("click:Skin"); };
        footer->OnDailyChallengeClick = [this] { trace.push_back("click:Daily"); };
        footer->OnDailyChallengeLockClick = [this] { trace.push_back("click:Lock"); };
        footer->SetDailyChallengeLock(false);
        // Replaces the haptic and sound hooks with silent ones, so the trace holds nothing but
        // clicks and can be compared as a whole.
        ShellHooks::SetHapticRequester([](HapticType) {});
        ShellHooks::SetSelectSoundPlayer(nullptr);
        _frames.Step(1);
    }
    // Joins visibility, touch and the custom tab into one string, such as "shown no touch custom",
    // so a single comparison catches a change in any of them.
    std::string State() const {
        std::string s = footer->IsShow() ? "shown" : "hidden";
        s += footer->IsTouchEnable() ? " touch" : " no touch";
        s += custom->GetGameObject()->ActiveSelf() ? " custom" : "";
        return s;
    }
    CanvasGroup* group = nullptr;
    CanvasGroup* bodyGroup = nullptr;
    UIMyToggle *top = nullptr, *daily = nullptr, *skin = nullptr, *custom = nullptr;
    UIMyButton* lock = nullptr;
    UITopFooter* footer = nullptr;
};

}  // namespace

TEST_F(TabBarTest, StatesThroughShowWaitAndClick) {
    // The custom tab is still active here because nothing has been shown yet; after Show and
    // TurnOnTopToggle it is gone.
    EXPECT_EQ(State(), "hidden no touch custom");
    EXPECT_FALSE(footer->IsReady());
    footer->Show();
    footer->TurnOnTopToggle();
    EXPECT_EQ(State(), "shown no touch");
    EXPECT_TRUE(footer->IsReady());
    // Gives the show animation time to reach full alpha. The bar reported itself ready before
    // this, without a frame having passed.
    _frames.Step(5);
    EXPECT_FLOAT_EQ(bodyGroup->Alpha(), 1);

    // Touch off: a tap on a tab turns nothing.
    Tap({350, 50});
    EXPECT_TRUE(top->Toggle()->IsOn());

    bool clicked = false;
    footer->OnSkinClick = [&] {
        trace.push_back("click:Skin");
        clicked = true;
    };
    // The wait itself switches touch on and switches it off again when it ends. It ends once the
    // condition holds, and the skin tab's callback is what makes it true.
    auto wait = footer->WaitForTabClickAsync([&] { return clicked; }, {});
    EXPECT_EQ(State(), "shown touch");
    Tap({50, 50});  // the tab already selected: nothing, the wait goes on
    _frames.Step(2);
    EXPECT_FALSE(wait.IsCompleted());
    Tap({350, 50});
    _frames.Step(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(State(), "shown no touch");
    // A single entry proves that neither the tap with touch off nor the tap on the selected tab
    // raised a click.
    EXPECT_EQ(trace, (std::vector<std::string>{"click:Skin"}));
    EXPECT_TRUE(skin->Toggle()->IsOn());

    footer->HideImmediate();
    _frames.Step(1);
    EXPECT_EQ(State(), "hidden no touch");
    EXPECT_FLOAT_EQ(bodyGroup->Alpha(), 0);
}

TEST_F(TabBarTest, ACancelledWaitTurnsTouchOffToo) {
    footer->Show();
    CancellationTokenSource cts;
    // The condition never becomes true, so cancelling is the only way this wait can end.
    auto wait = footer->WaitForTabClickAsync([] { return false; }, cts.Token());
    _frames.Step(2);
    EXPECT_TRUE(footer->IsTouchEnable());
    cts.Cancel();
    // Read without stepping a frame: the cancel must both finish the task and switch touch off
    // before it returns.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(footer->IsTouchEnable());
    Tap({350, 50});  // a stray tap now turns no tab
    EXPECT_FALSE(skin->Toggle()->IsOn());
}

TEST_F(TabBarTest, ALockedDailyTabTakesNoTapAndTheLockButtonReports) {
    footer->Show();
    footer->TurnOnTopToggle();
    footer->SetDailyChallengeLock(true);
    auto* dailyGroup = daily->GetGameObject()->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(dailyGroup->Alpha(), 0.3f);
    // Needed to switch touch on. Its condition stays false, so touch remains on through both taps
    // below.
    auto wait = footer->WaitForTabClickAsync([] { return false; }, {});
    Tap({150, 50});
    EXPECT_EQ(trace, (std::vector<std::string>{"click:Lock"}));
    EXPECT_FALSE(daily->Toggle()->IsOn());
    // The tap on the lock must not move the selection either, so the top tab is still on.
    EXPECT_TRUE(top->Toggle()->IsOn());

    footer->SetDailyChallengeLock(false);
    EXPECT_FLOAT_EQ(dailyGroup->Alpha(), 1);
    _frames.Step(4);
    Tap({150, 50});
    EXPECT_EQ(trace, (std::vector<std::string>{"click:Lock", "click:Daily"}));
    footer->DisableTouch();
}

TEST(PageHeader, GemTextsTitleColoursAndActions) {
    EXPECT_EQ(UITopHeaderV2::TitleColor(UITopHeaderV2::TitleColorType::Plum),
              Color(67 / 255.0f, 83 / 255.0f, 108 / 255.0f, 1));
    // EXPECT_THROW looks only at the type of the exception, so the inner try checks the message
    // first and then throws the same exception on.
    EXPECT_THROW(
        {
            try {
                // The cast brings in a value outside the defined colours; it must be rejected,
                // with its number in the message, and not mapped to some default.
                UITopHeaderV2::TitleColor(static_cast<UITopHeaderV2::TitleColorType>(7));
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "colorType 7 is not defined.");
                throw;
            }
        },
        Exception);
}

// Adds nothing to ShellTest, but TEST_F needs a fixture class, and its suite name has to differ
// from that of the plain TEST above.
class PageHeaderTest : public shelltest::ShellTest {};

TEST_F(PageHeaderTest, ShowFormatsWithSeparatorsCountingWithout) {
    // Wraps each key in angle brackets, so the title can only read "<LEVELS_TITLE>" if it went
    // through the localizer.
    ShellHooks::SetLocalizer([](const std::string& key) { return "<" + key + ">"; });
    auto* object = MakeRect("Header", Root(), {270, 900}, {540, 120});
    UITopHeaderV2::Parts p;
    p.CanvasGroup = object->AddComponent<CanvasGroup>();
    p.BackButton = MakeButton("Back", {60, 60}, object->GetTransform());
    p.GemText = MakeRect("Gem", object->GetTransform(), {400, 60}, {120, 40})->AddComponent<Text>();
    p.TitleText = MakeRect("Title", object->GetTransform(), {270, 60}, {200, 40})->AddComponent<Text>();
    auto* header = object->AddComponent<UITopHeaderV2>();
    header->Setup(p);
    EXPECT_FALSE(header->IsVisible());

    header->Show(
        "LEVELS_TITLE", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::MainColor, true, false, true,
        false, false, 12345, "", [this] { trace.push_back("back"); }, nullptr, nullptr);
    EXPECT_TRUE(header->IsVisible());
    EXPECT_EQ(p.GemText->GetText(), "12,345");
    EXPECT_EQ(p.TitleText->GetText(), "<LEVELS_TITLE>");
    // The header is 120 high and centred on y = 900, so its lower edge is at 840 and the button at
    // 60 inside it lies at 900 on screen.
    Tap({60, 900});
    EXPECT_EQ(trace, (std::vector<std::string>{"back", "haptic:Selection", "sound"}));

    header->PlayGemCount(12000, 12345, 0.2f);
    // Covers the 0.2 s of the count. The final text has no separator, although Show wrote the same
    // number as "12,345".
    _frames.Step(4);
    EXPECT_EQ(p.GemText->GetText(), "12345");

    header->Hide();
    header->Show("LEVELS_TITLE", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::None, true, false, true,
                 false, false, 0, "", nullptr, nullptr, nullptr);
    _frames.Step(4);
    Tap({60, 900});  // an unset action is skipped
    // Three entries came from the first tap. The second adds only haptic and sound, which makes
    // five, so the feedback is given even when there is no action to run.
    EXPECT_EQ(trace.size(), 5u);
}

namespace {

// Lays a highlight layer over an ordinary button. The layer has an invisible guard that catches
// taps and a black group with a centre rect that marks the hole around the target.
class HighlightTest : public shelltest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        button = MakeButton("under", {270, 480});
        Record(button, "under");
        auto* layerObject = GameObject::CreateWith<RectTransform>("Highlight", Root());
        static_cast<RectTransform*>(layerObject->GetTransform())->StretchToParent();
        UIHighlightLayer::Parts p;
        p.CanvasRect = static_cast<RectTransform*>(layerObject->GetTransform());
        p.CanvasGroup = layerObject->AddComponent<CanvasGroup>();
        auto* guard = GameObject::CreateWith<RectTransform>("Guard", layerObject->GetTransform());
        static_cast<RectTransform*>(guard->GetTransform())->StretchToParent();
        // A fully transparent image gives the guard something for taps to hit without anything
        // being seen.
        guard->AddComponent<Image>()->SetColor(Color::Clear());
        p.DelayTouchGuardPanel = guard;
        auto* black = GameObject::CreateWith<RectTransform>("Black", layerObject->GetTransform());
        static_cast<RectTransform*>(black->GetTransform())->StretchToParent();
        p.BlackLayerGroup = black->AddComponent<CanvasGroup>();
        auto* centerRect =
            static_cast<RectTransform*>(MakeRect("Center", black->GetTransform(), {0, 0}, {0, 0})->GetTransform());
        p.Center = centerRect;
        // With anchors in opposite corners the rect stretches with its parent, so its size follows
        // from its offsets to the edges and no longer from the zero size given above.
        centerRect->SetAnchors({0, 0}, {1, 1});
        layer = layerObject->AddComponent<UIHighlightLayer>();
        layer->Setup(p);
        blackGroup = p.BlackLayerGroup;
        center = centerRect;
        _frames.Step(1);
    }
    UIMyButton* button = nullptr;
    UIHighlightLayer* layer = nullptr;
    CanvasGroup* blackGroup = nullptr;
    RectTransform* center = nullptr;
};

}  // namespace

TEST_F(HighlightTest, ACancelledHighlightClearsItsBlockAndASecondOneDarkensAgain) {
    CancellationTokenSource cts;
    // The 0.5 s delay leaves room for both the tap and the cancel, since no frame is stepped
    // between them.
    auto first = layer->StartHighlightAsync(static_cast<RectTransform*>(button->GetTransform()), false, 0.5f, {30, 30},
                                            cts.Token());
    EXPECT_TRUE(layer->IsBlocking());
    Tap({270, 480});  // blocked by the guard during the delay
    cts.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    // The block must be gone as soon as the cancel returns, not one frame later.
    EXPECT_FALSE(layer->IsBlocking());
    _frames.Step(4);
    Tap({270, 480});
    // Only one tap appears: the one made during the delay never reached the button.
    EXPECT_EQ(trace, (std::vector<std::string>{"tap:under", "haptic:Selection", "sound"}));

    // The second round shows that StopHighlight leaves the layer fit for use, with the darkening
    // and the hole coming out the same again.
    for (int round = 0; round < 2; ++round) {
        auto task =
            layer->StartHighlightAsync(static_cast<RectTransform*>(button->GetTransform()), false, 0.1f, {30, 30}, {});
        // Three frames, 0.15 s, carry the task past its 0.1 s delay.
        _frames.Step(3);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << round;
        EXPECT_FLOAT_EQ(blackGroup->Alpha(), 1) << round;
        // The hole is the 120 x 60 button grown by 30 on every side.
        EXPECT_EQ(center->Rect().Size(), Vector2(180, 120)) << round;
        layer->StopHighlight();
        // Checked right after the call, so stopping clears the darkness at once and does not fade
        // it out.
        EXPECT_FLOAT_EQ(blackGroup->Alpha(), 0);
    }
}
