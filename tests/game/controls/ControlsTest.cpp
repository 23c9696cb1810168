/*
 * Runs the shell's buttons, toggles, dialogs, timer and reward buttons through a table of short
 * scenarios, with a canvas set up afresh for each. Taps and back-key presses go through the
 * fixture, and what they cause lands as strings in its one `trace`, which is compared whole with
 * the row's expected list. Order therefore counts as much as content: a missing, extra or swapped
 * entry fails the row. Time is counted in frames of 0.05 s and a Tap takes two of them, so the
 * Step counts between taps decide on which side of the 0.2 s tap window a click falls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/clients/haptics/HapticDevice.h"
#include "engine/clients/haptics/RecordingHapticBackend.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/BackKeyDispatcher.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UITimerMyButton.h"
#include "game/shell/controls/UIToggle.h"
#include "tests/support/game/ShellFixture.h"

using namespace engine;
using namespace Game;

namespace {

using Trace = std::vector<std::string>;

// The builder is public because rows call it through a ControlsTest&, from inside the class TEST_F
// derives from this one; protected access through a base reference would not compile there.
class ControlsTest : public shelltest::ShellTest {
public:
    // A dialog panel with a close button at `closeAt`.
    UISimpleDialog* MakeDialog(const std::string& name, Vector2 closeAt, bool backClosing) {
        // Centred on (270, 480) and 400 x 600 in size, the panel spans x 70 to 470 and y 180 to
        // 780. A `closeAt` of (400, 700) lies inside it and becomes (330, 520) from its corner.
        auto* panel = MakeRect(name, Root(), {270, 480}, {400, 600});
        panel->AddComponent<Image>();
        auto* dialog = panel->AddComponent<UISimpleDialog>();
        auto* close = MakeRect(name + "Close", panel->GetTransform(), {0, 0}, {80, 40});
        // Close buttons sit at screen positions: the panel's lower-left corner is (70, 180).
        static_cast<RectTransform*>(close->GetTransform())->SetAnchoredPosition(closeAt - Vector2(70, 180));
        close->AddComponent<Image>();
        // These dialogs have one close button; the second slot is left null.
        dialog->SetCloseButtons(close->AddComponent<Button>(), nullptr);
        dialog->SetBackButtonClosingEnabled(backClosing);
        // The name is captured by copy: the handler runs long after the string passed to
        // MakeDialog may be gone.
        dialog->OnClose = [this, name] { trace.push_back("close:" + name); };
        return dialog;
    }
};

}  // namespace

// The controls' edge cases, each row a scenario driven through the frame loop with taps; the
// trace lists taps, haptics, sounds and state in the order they happened.
TEST_F(ControlsTest, EdgeCaseTable) {
    // The scenario gets the fixture as an argument instead of capturing it, so the table can be
    // built once while the fixture under it is torn down and set up again between rows. Anything a
    // row creates belongs to that row.
    struct Row {
        const char* name;
        std::function<void(ControlsTest&)> run;
        Trace expected;
    };
    const Row rows[] = {
        {"three taps 0.15 s apart emit the first and the third",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("b", {100, 100});
             t.Record(b, "b");
             t.Tap({100, 100});  // click at 0.10 s
             t._frames.Step(1);
             t.Tap({100, 100});  // 0.25 s: inside the first window
             t._frames.Step(1);
             t.Tap({100, 100});  // 0.40 s: the window opened again at 0.30 s, not extended
         },
         {"tap:b", "haptic:Selection", "sound", "tap:b", "haptic:Selection", "sound"}},
        {"a tap exactly 0.2 s after the one that passed passes",
         [](ControlsTest& t) {
             // Expected order within a passing tap: the subscriber's "tap:b" first, then the
             // haptic, then the sound. Feedback that ran ahead of the listeners would fail this
             // row.
             auto* b = t.MakeButton("b", {100, 100});
             t.Record(b, "b");
             t.Tap({100, 100});
             // Two idle frames plus the two of the second Tap put the clicks 4 x 0.05 = 0.2 s
             // apart. The end of the window belongs to the passing side; one frame fewer is the
             // dropped tap of the row above.
             t._frames.Step(2);
             t.Tap({100, 100});
         },
         {"tap:b", "haptic:Selection", "sound", "tap:b", "haptic:Selection", "sound"}},
        {"haptic None and audio None still emit, with no feedback",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("b", {100, 100});
             b->SetHapticType(HapticType::None);
             b->SetAudioType(UIMyButton::AudioType::None);
             t.Record(b, "b");
             t.Tap({100, 100});
         },
         {"tap:b"}},
        {"a button that is not interactable emits nothing",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("b", {100, 100});
             // Blocking has to cover the emission as well as the feedback, hence an empty trace
             // and not merely one without haptic and sound.
             b->SetInteractable(false);
             t.Record(b, "b");
             t.Tap({100, 100});
         },
         {}},
        {"toggles report only real changes: the selected one is silent, the other emits then feeds back",
         [](ControlsTest& t) {
             auto* group = t.Root()->GetGameObject()->AddComponent<ToggleGroup>();
             auto* a = t.MakeToggle("a", {100, 100}, group);
             auto* b = t.MakeToggle("b", {300, 100}, group);
             // Differs from the Selection haptic seen in the other rows, so the trace proves that
             // the toggle's own setting is used.
             b->SetHapticType(HapticType::LightImpact);
             // Selected before Record subscribes, so that this change cannot reach the trace; the
             // tap on `a` below then finds it already on.
             a->TurnOn();
             t.Record(a, "a");
             t.Record(b, "b");
             t._frames.Step(1);
             t.Tap({100, 100});
             // Four idle frames and the Tap's own two put the clicks 0.3 s apart, beyond the 0.2 s
             // window. Whatever `b` reports is then down to the toggle change and not to tap
             // timing. `a` being switched off by the group adds no entry either.
             t._frames.Step(4);
             t.Tap({300, 100});
             t.trace.push_back(a->Toggle()->IsOn() ? "a on" : "b on");
         },
         {"tap:b", "haptic:LightImpact", "sound", "b on"}},
        {"TurnOn by code raises no tap and no feedback",
         [](ControlsTest& t) {
             auto* group = t.Root()->GetGameObject()->AddComponent<ToggleGroup>();
             auto* a = t.MakeToggle("a", {100, 100}, group);
             auto* b = t.MakeToggle("b", {300, 100}, group);
             t.Record(a, "a");
             t.Record(b, "b");
             t._frames.Step(1);
             // The selection really moves, as "b on" shows, while both recorded toggles stay
             // silent. Code can thus restore a saved choice without it being taken for a tap by
             // the player.
             b->TurnOn();
             t._frames.Step(1);
             t.trace.push_back(a->Toggle()->IsOn() ? "a on" : "b on");
         },
         {"b on"}},
        {"UIToggle.Set reports every call, also without a change",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("switch", {100, 100});
             auto* on = MakeRect("on", b->GetTransform(), {0, 0}, {10, 10});
             auto* off = MakeRect("off", b->GetTransform(), {0, 0}, {10, 10});
             auto* toggle = b->GetGameObject()->AddComponent<UIToggle>();
             // The first object is shown while the toggle is on, the second while it is off.
             toggle->SetObjects(on, off);
             toggle->OnChanged = [&t](bool v) { t.trace.push_back(v ? "changed:true" : "changed:false"); };
             t._frames.Step(1);
             // Set does not compare with the current state: callers get a report even when nothing
             // changes, so a handler must put up with the same value twice in a row. That is
             // unlike the grouped toggles above.
             toggle->Set(true);  // already on since creation
             // No "tap:" entry is expected because the button was not passed to Record. The flip
             // shows up as "changed:false", ahead of the haptic and the sound.
             t.Tap({100, 100});  // the button flips it
             t.trace.push_back(on->ActiveSelf() ? "on shown" : "off shown");
         },
         {"changed:true", "changed:false", "haptic:Selection", "sound", "off shown"}},
        {"an unset OnChanged is skipped",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("switch", {100, 100});
             // Neither the objects nor OnChanged are set here, so Set must cope without both and
             // still store the new state.
             auto* toggle = b->GetGameObject()->AddComponent<UIToggle>();
             t._frames.Step(1);
             toggle->Set(false);
             t.trace.push_back(toggle->IsOn() ? "on" : "off");
         },
         {"off"}},
        {"back key: closing off ignores it, not shown ignores it",
         [](ControlsTest& t) {
             auto* off = t.MakeDialog("off", {400, 700}, false);
             t._frames.Step(1);
             // `off` stays shown for the rest of the row, so the second back press meets a shown
             // dialog that refuses to close and one that allows closing but was never shown.
             // Neither may raise OnClose, which would add a "close:" entry.
             off->Show();
             t.Back();
             auto* hidden = t.MakeDialog("hidden", {400, 700}, true);
             t._frames.Step(1);
             t.Back();
             t.trace.push_back(off->IsShow() ? "off shown" : "off hidden");
             t.trace.push_back(hidden->IsShow() ? "hidden shown" : "hidden hidden");
         },
         {"off shown", "hidden hidden"}},
        {"back key: one press closes only the topmost shown dialog, the next the one below",
         [](ControlsTest& t) {
             auto* under = t.MakeDialog("under", {400, 700}, true);
             auto* over = t.MakeDialog("over", {400, 700}, true);
             t._frames.Step(1);
             under->Show();
             // Shown last, `over` is the topmost. The check between the two presses matters: if
             // one press reached both dialogs, the final state would look the same and only "under
             // shown" would tell the difference.
             over->Show();
             t.Back();
             t.trace.push_back(under->IsShow() ? "under shown" : "under hidden");
             t.Back();
             t.trace.push_back(under->IsShow() ? "under shown" : "under hidden");
         },
         {"close:over", "under shown", "close:under", "under hidden"}},
        {"a close button with IsClosingCallHideMethod false raises OnClose and stays shown",
         [](ControlsTest& t) {
             auto* d = t.MakeDialog("d", {400, 700}, false);
             // Separates the two halves of closing: the button still raises OnClose, but hiding is
             // left to whoever handles it.
             d->SetIsClosingCallHideMethod(false);
             t._frames.Step(1);
             d->ShowImmediately();
             // One frame between showing and tapping, so that the tap meets a dialog that has been
             // through an update.
             t._frames.Step(1);
             t.Tap({400, 700});
             t.trace.push_back(d->IsShow() ? "shown" : "hidden");
         },
         {"close:d", "shown"}},
        {"dialog states: IsShow flips at the call; shows fade in, hides stop taps at once",
         [](ControlsTest& t) {
             auto* d = t.MakeDialog("d", {400, 700}, false);
             auto* group = d->Animator()->Group();
             // Writes alpha and tap blocking as one entry. Alpha is compared exactly with 0 and 1,
             // so "opaque" and "clear" mean that a fade has truly ended; anything between reads
             // "fading".
             auto pose = [&t, group](const char* when) {
                 t.trace.push_back(std::string(when) +
                                   (group->Alpha() == 1   ? " opaque"
                                    : group->Alpha() == 0 ? " clear"
                                                          : " fading") +
                                   (group->BlocksRaycasts() ? " taps" : " no taps"));
             };
             t._frames.Step(1);
             d->Show();
             // Read before any frame has run: IsShow tells what was asked for, not what is on
             // screen yet.
             t.trace.push_back(d->IsShow() ? "shown" : "hidden");
             t._frames.Step(1);  // the trigger is taken at the panel's next update
             pose("show+1");
             t._frames.Step(1);
             pose("show+2");
             t._frames.Step(4);
             pose("show+6");
             // Hide called from code adds no "close:d" to the trace; in these rows OnClose comes
             // from the close button and the back key.
             d->Hide();
             t.trace.push_back(d->IsShow() ? "shown" : "hidden");
             t._frames.Step(2);
             pose("hide+2");
             t._frames.Step(4);
             pose("hide+6");
             d->ShowImmediately();
             // Posed without a frame between: ShowImmediately takes effect inside the call,
             // whereas HideImmediately below still reads "opaque taps" until the next frame. Code
             // that reads the group right after hiding sees the old pose.
             pose("show now");
             d->HideImmediately();
             pose("hide now");
             t._frames.Step(1);
             pose("hide now+1");
         },
         {"shown", "show+1 clear taps", "show+2 fading taps", "show+6 opaque taps", "hidden", "hide+2 fading no taps",
          "hide+6 clear no taps", "show now opaque taps", "hide now opaque taps", "hide now+1 clear no taps"}},
        {"a tap on a hidden dialog's close button does nothing",
         [](ControlsTest& t) {
             auto* d = t.MakeDialog("d", {400, 700}, false);
             t._frames.Step(1);
             d->ShowImmediately();
             // The tap begins while the panel is still nearly opaque, so only the cut-off of taps
             // made by Hide keeps the close button from answering; waiting for the fade to end
             // would let "close:d" through.
             d->Hide();
             t.Tap({400, 700});
         },
         {}},
        {"through the real haptics service: None never asks it, Selection plays once",
         [](ControlsTest& t) {
             // Takes the fixture's recording requester out, so requests go on to the haptics
             // service and its backend. That is why no "haptic:" entry appears in this row's
             // expected trace.
             ShellHooks::SetHapticRequester(nullptr);
             auto backend = std::make_shared<RecordingHapticBackend>();
             HapticDevice::SetBackend(backend);
             auto* quiet = t.MakeButton("quiet", {100, 100});
             quiet->SetHapticType(HapticType::None);
             auto* loud = t.MakeButton("loud", {300, 100});
             t.Record(quiet, "quiet");
             t.Record(loud, "loud");
             t.Tap({100, 100});
             t._frames.Step(4);
             t.Tap({300, 100});
             t._frames.Step(1);
             // The backend records other kinds of call too; only Play counts here. The quiet
             // button still makes its sound, so None switches off the haptic alone.
             for (auto& call : backend->Calls())
                 if (call.Kind == HapticCallKind::Play)
                     t.trace.push_back(std::string("played:") + HapticFeedbackName(call.Feedback));
             t.trace.push_back(t.UnobservedMessages().empty() && t._log->Lines(LogLevel::Error).empty() ? "no errors"
                                                                                                        : "errors");
         },
         {"tap:quiet", "sound", "tap:loud", "sound", "played:Selection", "no errors"}},
        {"the pulse scales to 1.1 and back until stopped, and stays where it was stopped",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("b", {100, 100});
             b->SetInteractable(false);
             t._frames.Step(1);
             b->PlayScaleAnimation(0.2f);
             auto scale = [b] { return b->GetTransform()->LocalScale().x; };
             // Four frames of 0.05 s are the 0.2 s passed to PlayScaleAnimation, so that argument
             // is the time of one way, up or down, and not of the whole pulse. Four more frames
             // bring it back to 1.0.
             t._frames.Step(4);
             t.trace.push_back(std::abs(scale() - 1.1f) < 1e-4 ? "1.1" : std::to_string(scale()));
             t._frames.Step(4);
             t.trace.push_back(std::abs(scale() - 1.0f) < 1e-4 ? "1.0" : std::to_string(scale()));
             // Two frames into the next rise the scale lies between 1.0 and 1.1, so staying put
             // can be told apart from a reset to 1.0.
             t._frames.Step(2);
             b->StopAnimation();
             float stopped = scale();
             t._frames.Step(3);
             t.trace.push_back(scale() == stopped && stopped > 1.0f && !b->IsAnimating() ? "stayed" : "moved");
         },
         {"1.1", "1.0", "stayed"}},
        {"timer button: 1 day 2:03:04 shows 02:03:04, whole days dropped; ready raised per turn to playable",
         [](ControlsTest& t) {
             auto* object = MakeRect("timer", t.Root(), {100, 100}, {120, 60});
             object->AddComponent<Image>();
             object->AddComponent<Button>();
             auto* timer = object->AddComponent<UITimerMyButton>();
             auto* ready = MakeRect("ready", object->GetTransform(), {0, 0}, {10, 10});
             auto* remain = MakeRect("remain", object->GetTransform(), {0, 0}, {10, 10});
             auto* text = remain->AddComponent<Text>();
             timer->SetParts(nullptr, ready, remain, text);
             timer->OnReadyToPlay = [&t] { t.trace.push_back("ready"); };
             bool canPlay = false;
             // Both callbacks are asked again as frames pass, so changing `canPlay` is enough to
             // move the button between its two states.
             timer->Setup([] { return TimeSpan(1, 2, 3, 4); }, [&canPlay] { return canPlay; });
             t._frames.Step(1);
             t.trace.push_back(text->GetText());
             t.trace.push_back(timer->Interactable() ? "interactable" : "not interactable");
             canPlay = true;
             // Ten playable frames give a single "ready": it is raised on the change to playable,
             // not for each playable frame.
             t._frames.Step(10);
             t.trace.push_back(ready->ActiveSelf() && !remain->ActiveSelf() ? "ready shown" : "remain shown");
             // One frame of not being playable arms the event again, which gives the second
             // "ready".
             canPlay = false;
             t._frames.Step(1);
             canPlay = true;
             t._frames.Step(3);
             // 25 hours are 1 day and 1 hour; with the day dropped, 01:00:00 is left.
             t.trace.push_back(UITimerMyButton::FormatRemainTime(TimeSpan(0, 25, 0, 0)));
         },
         {"02:03:04", "not interactable", "ready", "ready shown", "ready", "01:00:00"}},
        {"reward button: an ad already ready makes it interactable in its first frame, then polling stops",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("reward", {100, 100});
             auto* loading = MakeRect("loading", b->GetTransform(), {0, 0}, {10, 10});
             auto* reward = b->GetGameObject()->AddComponent<UIRewardButton>();
             reward->Setup(b, loading, nullptr);
             // Counts the polls. Six frames run after Show but one question is expected: once the
             // answer is yes, the source is not asked again.
             int asked = 0;
             ShellHooks::SetRewardReadySource([&asked] {
                 ++asked;
                 return true;
             });
             reward->Show();
             t._frames.Step(1);
             t.trace.push_back(b->Interactable() && !loading->ActiveSelf() ? "ready" : "loading");
             t._frames.Step(5);
             t.trace.push_back("asked " + std::to_string(asked));
         },
         {"ready", "asked 1"}},
        {"reward button: loading until the first frame an ad is ready",
         [](ControlsTest& t) {
             auto* b = t.MakeButton("reward", {100, 100});
             auto* reward = b->GetGameObject()->AddComponent<UIRewardButton>();
             // The loading object is optional; without one the button is still held back until an
             // ad is ready.
             reward->Setup(b, nullptr, nullptr);
             bool ready = false;
             ShellHooks::SetRewardReadySource([&ready] { return ready; });
             t.Record(b, "reward");
             reward->Show();
             t._frames.Step(2);
             t.Tap({100, 100});  // still loading: not interactable
             ready = true;
             t._frames.Step(1);
             t.Tap({100, 100});
         },
         {"tap:reward", "haptic:Selection", "sound"}},
    };
    // gtest has already called SetUp before the body starts, so tearing down first keeps the calls
    // paired; the last row's set-up is undone by gtest's own TearDown.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a clean engine and canvas.
        TearDown();
        // Cleared after TearDown, so nothing recorded while the old row comes down can leak into
        // the next one's trace.
        trace.clear();
        subscriptions.clear();
        SetUp();
        row.run(*this);
        EXPECT_EQ(trace, row.expected);
    }
}
