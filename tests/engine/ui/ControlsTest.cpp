/*
 * Works buttons, toggles, a slider and the event type behind their callbacks, mostly through
 * simulated pointer input. The fixture makes a canvas, and the helpers put image-backed controls
 * on it at given areas. Input calls only set up the pointer; the controls react when a frame is
 * stepped, so a press and its release need a step each. Calls made directly on a control take
 * effect at once and are checked without a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ControlsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        _canvas = MakeCanvas("Canvas");
    }
    Button* MakeButton(const std::string& name, Rect area) {
        auto* image = MakeImage(name, _canvas->GetTransform(), area);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // The graphic is what the button changes when pressed, so the sprite test reads its image
        // back from here.
        button->SetTargetGraphic(image);
        return button;
    }
    Toggle* MakeToggle(const std::string& name, Rect area, ToggleGroup* group, std::vector<std::string>* log) {
        auto* image = MakeImage(name, _canvas->GetTransform(), area);
        auto* toggle = image->GetGameObject()->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The listener keeps the log pointer and a copy of the name, so the caller's log must
        // outlive the notifications.
        toggle->OnValueChanged().AddListener([log, name](bool on) { log->push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    Canvas* _canvas = nullptr;
};

TEST_F(ControlsTest, ButtonClicksOnlyOnDownAndUpOverItWithoutDrag) {
    auto* a = MakeButton("A", {0, 0, 200, 200});
    auto* b = MakeButton("B", {300, 0, 200, 200});
    int clicksA = 0, clicksB = 0;
    a->OnClick().AddListener([&] { ++clicksA; });
    b->OnClick().AddListener([&] { ++clicksB; });

    Tap({100, 100});
    EXPECT_EQ(clicksA, 1);

    // Down on A, up on B: neither.
    _input->Press({100, 100});
    _frames.Step();
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Pressed);
    // Press and release land on different buttons, and a click needs both on the same one.
    _input->ReleaseAt({400, 100});
    _frames.Step();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_FALSE(a->IsPressed());

    // Down and up on A with a wander past the drag threshold in between: a drag, no click.
    _input->Press({100, 100});
    _frames.Step();
    // The pointer stays over A the whole time, so it is the 50 of movement that turns the press
    // into a drag. Coming back before the release does not undo that.
    _input->Move({100, 150});
    _frames.Step();
    _input->ReleaseAt({100, 100});
    _frames.Step();
    EXPECT_EQ(clicksA, 1);

    // A small wobble under the threshold is still a tap.
    _input->Press({100, 100});
    _frames.Step();
    // The distance is 5, from 4 across and 3 down.
    _input->Move({104, 103});
    _frames.Step();
    _input->ReleaseAt({104, 103});
    _frames.Step();
    EXPECT_EQ(clicksA, 2);

    a->SetInteractable(false);
    Tap({100, 100});
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Disabled);
}

TEST_F(ControlsTest, PressedSpriteShowsWhileHeldAndTheOwnSpriteComesBack) {
    auto* button = MakeButton("A", {0, 0, 200, 200});
    auto* image = dynamic_cast<Image*>(button->TargetGraphic());
    auto raised = Sprite::Create(std::make_shared<Texture2D>(4, 4));
    auto pushed = Sprite::Create(std::make_shared<Texture2D>(4, 4));
    image->SetSprite(raised);
    button->SetPressedSprite(pushed);
    EXPECT_EQ(image->GetSprite(), raised);

    _input->Press({100, 100});
    _frames.Step();
    EXPECT_EQ(image->GetSprite(), pushed);
    // Dragged off and released elsewhere: no click, and the button still comes back up.
    _input->ReleaseAt({400, 100});
    _frames.Step();
    EXPECT_EQ(image->GetSprite(), raised);

    // Switched off while held: released at once.
    _input->Press({100, 100});
    _frames.Step();
    ASSERT_EQ(image->GetSprite(), pushed);
    // No release will reach a button that is switched off, so it has to put its own sprite back by
    // itself, without a frame.
    button->GetGameObject()->SetActive(false);
    EXPECT_EQ(image->GetSprite(), raised);
    button->GetGameObject()->SetActive(true);
    // Ends the press that is still held, so the next one below starts fresh.
    _input->ReleaseAt({100, 100});
    _frames.Step();

    // Without a pressed sprite nothing is swapped.
    button->SetPressedSprite(nullptr);
    _input->Press({100, 100});
    _frames.Step();
    EXPECT_EQ(image->GetSprite(), raised);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
}

TEST_F(ControlsTest, PointerOverrideDrivesTheDispatchWithoutInput) {
    auto* a = MakeButton("A", {0, 0, 200, 200});
    int clicks = 0;
    a->OnClick().AddListener([&] { ++clicks; });
    // The pointer is held down for one frame and let go in the next at the same point, which makes
    // a click without any input device.
    EventSystem::SetPointerOverride({50, 50}, true);
    _frames.Step();
    EventSystem::SetPointerOverride({50, 50}, false);
    _frames.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ListenersMayChangeTheEventWhileItRuns) {
    Event<int> event;
    std::vector<std::string> calls;
    Event<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // The id is filled in after this listener is added and read when it runs. Removing the
        // second listener in the middle of the call must keep it from being called, and removing
        // it again in the next call does nothing.
        event.RemoveListener(second);
        // A listener added during a call is first heard in the next one. Each call adds one more,
        // so the second call hears the one from the first but not its own.
        event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));

    Event<> clearing;
    int after = 0;
    clearing.AddListener([&] { clearing.RemoveAllListeners(); });
    clearing.AddListener([&] { ++after; });
    clearing.Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(clearing.ListenerCount(), 0);

    // A copy has its own list.
    Event<> original;
    int heard = 0;
    auto id = original.AddListener([&] { ++heard; });
    Event<> copy = original;
    // The copy keeps the ids of its listeners, so the same id removes the one in the copy. Only
    // the original is then heard: the count is 1, not 2.
    copy.RemoveListener(id);
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(heard, 1);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsRealChangesOnly) {
    auto* group = _canvas->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    auto* a = MakeToggle("A", {0, 0, 100, 100}, group, &log);
    auto* b = MakeToggle("B", {100, 0, 100, 100}, group, &log);
    auto* c = MakeToggle("C", {200, 0, 100, 100}, group, &log);
    _frames.Step();  // the group's Start turns the first on
    EXPECT_TRUE(a->IsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"A on"}));
    log.clear();

    Tap({150, 50});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    // The one going off speaks first, so listeners never see two on.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
    log.clear();

    // Tapping the one that is on changes nothing and says nothing.
    Tap({150, 50});
    EXPECT_TRUE(b->IsOn());
    // The group does not allow switching off yet, so the last one stays on, and since nothing
    // changed nothing is reported.
    b->SetIsOn(false);
    EXPECT_TRUE(b->IsOn());
    b->SetIsOn(true);
    EXPECT_TRUE(log.empty());

    // The group rule holds without notification too: B goes off, and that is just as silent as C
    // going on.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c->IsOn());
    EXPECT_FALSE(b->IsOn());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));

    group->SetAllowSwitchOff(true);
    // Once switching off is allowed, tapping the toggle that is on leaves the group with none.
    Tap({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"C off"}));
}

TEST_F(ControlsTest, ToggleWithoutGroupFlipsAndShowsItsCheck) {
    std::vector<std::string> log;
    auto* toggle = MakeToggle("T", {0, 0, 100, 100}, nullptr, &log);
    auto* check = MakeImage("Check", toggle->GetTransform(), {10, 10, 20, 20});
    auto* caption = MakeImage("Caption", check->GetTransform(), {0, 0, 20, 20});
    // Setting the check graphic shows the current state at once: the toggle is off, so the check
    // is hidden before any tap or frame.
    toggle->SetCheckGraphic(check);
    EXPECT_FLOAT_EQ(check->FadeAlpha(), 0);
    EXPECT_FLOAT_EQ(caption->FadeAlpha(), 0) << "what is drawn on the check goes with it";
    Tap({50, 50});
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->FadeAlpha(), 1);
    EXPECT_FLOAT_EQ(caption->FadeAlpha(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"T on", "T off", "T on"}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* background = MakeImage("Slider", _canvas->GetTransform(), {100, 100, 200, 20});
    auto* slider = background->GetGameObject()->AddComponent<Slider>();
    auto* fill = MakeRect("Fill", background->GetTransform(), {0, 0, 10, 10});
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    // The slider is 200 wide, and a quarter of that is 50.
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 50);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // Values are reported after clamping, so 99 is heard as 10. Turning on whole numbers changes
    // nothing at 10, and the silent set to 3 is missing as it should be.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10}));

    // Pressing at 3/4 of the way (the fill's parent is the slider) sets 7.5 -> 8.
    _input->Press({250, 110});
    _frames.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // The slider runs from 100 to 300, so 120 is a tenth of the way and gives 1. The pointer is
    // still down, so the value follows it without a new press.
    _input->Move({120, 110});
    _frames.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    _input->Release();
    _frames.Step();
}

}  // namespace
