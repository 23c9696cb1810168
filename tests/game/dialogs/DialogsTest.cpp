/*
 * Drives the message dialog through its forms, its buttons and the back key, and checks which
 * parts are visible and in what order callback, result and hide take place. The fixture builds a
 * fresh message dialog for each test, and Note makes callbacks that append to `calls` the state
 * they found it in, so one string comparison covers both who ran and when. Frames are stepped
 * between showing, pressing and showing again, because opening and hiding take time and a show
 * made too early waits in a queue. The last two tests build a network error, a waiting cover and
 * an ad label of their own and leave the message dialog unshown.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/headers/UIShortAdLabel.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class DialogsTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        message = PlayScreenBuilder::CreateMessageDialog(Root());
        _frames.Step(1);
    }
    // Paths start below the dialog's own object, as in "Panel/Red", and must name an existing
    // child, since the result of Find is used directly.
    GameObject* Part(const char* path) { return message->GetTransform()->Find(path)->GetGameObject(); }
    UIMyButton* Button(const char* path) { return Part(path)->GetComponent<UIMyButton>(); }
    // Searches the part and its children, so it serves a title that is itself a text as well as a
    // button whose text is a child.
    std::string TextOf(const char* path) { return Part(path)->GetComponentInChildren<Text>()->GetText(); }
    // A callback that notes where the dialog stood when it ran.
    std::function<void()> Note(const std::string& name) {
        // The dialog is read when the callback runs, not when it is made. Pressing red on an open
        // dialog records "red before result while shown"; run after the result and the hide, the
        // same callback would record plain "red".
        return [this, name] {
            calls.push_back(name + (message->Result() == UIMessageDialog::ResultType::None ? " before result" : "") +
                            (message->IsShow() ? " while shown" : ""));
        };
    }

    UIMessageDialog* message = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

// All cases run on the same dialog, so the test also shows that nothing of one form is left over
// in the next.
TEST_F(DialogsTest, EachFormShowsItsPartsAndEachButtonRunsItsCallbackBeforeTheResultAndTheHide) {
    struct Case {
        const char* form;
        const char* press;  // "Red", "Blue", "Panel/Close" or "back"
        UIMessageDialog::ResultType result;
        const char* callback;
    };
    // Back counts as Close: it gives the same result and runs the same callback as the close
    // button, also in the form with a blue button.
    const Case cases[] = {
        {"red", "Panel/Red", UIMessageDialog::ResultType::Red, "red"},
        {"red", "Panel/Close", UIMessageDialog::ResultType::Close, "close"},
        {"blue", "Panel/Blue", UIMessageDialog::ResultType::Blue, "blue"},
        {"blue", "back", UIMessageDialog::ResultType::Close, "close"},
        {"message", "Panel/Close", UIMessageDialog::ResultType::Close, "close"},
        {"message", "back", UIMessageDialog::ResultType::Close, "close"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " / " + c.press);
        calls.clear();
        const std::string form = c.form;
        if (form == "red")
            message->ShowRedButtonDialog("EXIT", "Leave the puzzle?", Note("red"), "Quit", Note("close"));
        else if (form == "blue")
            message->ShowBlueButtonDialog("Reminder", "Turn reminders on?", Note("blue"), "OK", Note("close"));
        else
            message->ShowMessageAndCloseDialog("Locked until level 15", Note("close"));
        _frames.Step(5);
        EXPECT_TRUE(message->IsShow());
        // From the second case on, the previous press had left Red, Blue or Close here, so this
        // checks that a new show resets the result.
        EXPECT_EQ(message->Result(), UIMessageDialog::ResultType::None);
        EXPECT_EQ(Part("Panel/Red")->ActiveSelf(), form == "red");
        EXPECT_EQ(Part("Panel/Blue")->ActiveSelf(), form == "blue");
        EXPECT_EQ(TextOf("Panel/Title"), form == "message" ? "" : (form == "red" ? "EXIT" : "Reminder"));
        EXPECT_TRUE(Part("Panel/TextArea")->ActiveSelf());
        EXPECT_TRUE(Part("Background")->ActiveSelf());
        // The three forms share the regular top, even the one shown without a title. The shallow
        // top belongs to the message-only form in the next test.
        EXPECT_TRUE(Part("Panel/TopRegular")->ActiveSelf());
        EXPECT_FALSE(Part("Panel/TopShallow")->ActiveSelf());
        if (form == "red") {
            EXPECT_EQ(TextOf("Panel/Red"), "Quit");
        }

        if (std::string(c.press) == "back")
            Back();
        else
            TapOn(Button(c.press));
        // Comparing the whole list also proves that the callback ran once and that the form's
        // other callback stayed silent.
        EXPECT_EQ(calls, (std::vector<std::string>{std::string(c.callback) + " before result while shown"}));
        EXPECT_EQ(message->Result(), c.result);
        EXPECT_FALSE(message->IsShow());
        // Lets the hide play out; otherwise the next case's show would have to wait for it and the
        // checks would come too early.
        _frames.Step(5);
    }
}

TEST_F(DialogsTest, EmptyTextsHideTheirPartsAndASortingOrderHoldsForOneShow) {
    const int base = message->DefaultSortingOrder();
    auto* dialogCanvas = message->GetGameObject()->GetComponent<Canvas>();
    // The order 30 is given for this show only. The later Show passes std::nullopt and must find
    // the canvas back at its default.
    message->ShowMessageOnlyDialog("", 30);
    EXPECT_EQ(dialogCanvas->SortingOrder(), 30);
    EXPECT_FALSE(Part("Panel/TextArea")->ActiveSelf());
    EXPECT_FALSE(Part("Background")->ActiveSelf());
    EXPECT_TRUE(Part("Panel/TopShallow")->ActiveSelf());
    EXPECT_FALSE(Part("Panel/TopRegular")->ActiveSelf());
    message->Hide();
    _frames.Step(5);
    // Red appears although every callback is null: a button's label decides whether it is shown,
    // not its callback.
    message->Show("Title", "Text", nullptr, "", nullptr, "Red", nullptr, std::nullopt, false, false);
    EXPECT_EQ(dialogCanvas->SortingOrder(), base);
    EXPECT_FALSE(Part("Panel/Blue")->ActiveSelf());
    EXPECT_TRUE(Part("Panel/Red")->ActiveSelf());
}

TEST_F(DialogsTest, ASecondShowWaitsForTheFirstAndEachCallerKeepsItsCallbacks) {
    // Each show returns its own handle, which lets a caller ask about its own request while the
    // dialog serves another.
    auto first = message->ShowRedButtonDialog("First", "One", Note("first red"), "Quit", Note("first close"));
    _frames.Step(3);
    auto second = message->ShowBlueButtonDialog("Second", "Two", Note("second blue"), "OK", Note("second close"));
    EXPECT_EQ(message->WaitingCount(), 1);
    EXPECT_EQ(TextOf("Panel/Title"), "First") << "the first stays as it was";
    EXPECT_TRUE(message->IsShowing(first));
    // True for a request that is still waiting, not only for the one on screen.
    EXPECT_TRUE(message->IsShowing(second));

    TapOn(Button("Panel/Red"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first red before result while shown"}));
    // The first handle ends with its button press, while IsShow answers for the dialog as a whole
    // and stays true as long as a request waits.
    EXPECT_FALSE(message->IsShowing(first));
    EXPECT_TRUE(message->IsShow()) << "the second is still to come";
    _frames.Step(5);  // the first's hide plays out, then the second opens
    EXPECT_EQ(TextOf("Panel/Title"), "Second");
    EXPECT_TRUE(Part("Panel/Blue")->ActiveSelf());
    EXPECT_FALSE(Part("Panel/Red")->ActiveSelf());
    EXPECT_EQ(message->Result(), UIMessageDialog::ResultType::None);
    _frames.Step(5);
    Back();
    // The list was not cleared in between, so it also proves that neither "first close" nor
    // "second blue" ever ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"first red before result while shown",
                                               "second close before result while shown"}));
    EXPECT_FALSE(message->IsShowing(second));
    EXPECT_FALSE(message->IsShow());
}

TEST_F(DialogsTest, CloseRunsTheCloseCallbackAndLeavesTheDialogUp) {
    message->ShowMessageAndCloseDialog("Hello", Note("close"));
    // Calling Close directly sets the result and runs the callback but doesn't hide, unlike a
    // press on the close button. A caller that wants the dialog gone has to hide it as well.
    message->Close();
    EXPECT_EQ(message->Result(), UIMessageDialog::ResultType::Close);
    EXPECT_TRUE(message->IsShow());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DialogsTest, NetworkErrorGoesHomeOnlyFromItsButton) {
    auto* error = PlayScreenBuilder::CreateNetworkError(Root());
    int home = 0;
    error->OnHome = [&] { ++home; };
    _frames.Step(1);
    error->Show();
    _frames.Step(5);
    EXPECT_TRUE(error->IsShow());
    Back();
    EXPECT_TRUE(error->IsShow()) << "no back closing";
    TapOn(error->GetTransform()->Find("Panel/Home")->GetGameObject()->GetComponent<UIMyButton>());
    // A count of exactly 1 also shows that the earlier Back did not go home.
    EXPECT_EQ(home, 1);
    EXPECT_FALSE(error->IsShow());
}

TEST_F(DialogsTest, WaitingCoverIsUpInTheSameFrameAndTheShortAdLabelFollowsItsTriggers) {
    auto* waiting = PlayScreenBuilder::CreateNativeWaiting(Root());
    auto* label = PlayScreenBuilder::CreateShortAdLabel(Root());
    _frames.Step(1);
    // No frame is stepped before the checks, so the cover has to be fully opaque within the call
    // itself. Hiding differs: IsShow turns false at once, but the alpha is checked for 0 only
    // after some frames.
    waiting->Show();
    EXPECT_TRUE(waiting->IsShow());
    EXPECT_FLOAT_EQ(waiting->GetGameObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
    waiting->Hide();
    EXPECT_FALSE(waiting->IsShow());
    _frames.Step(5);
    EXPECT_FLOAT_EQ(waiting->GetGameObject()->GetComponent<CanvasGroup>()->Alpha(), 0);

    EXPECT_FALSE(label->IsShown());
    label->Show();
    // The label reacts to a trigger in the next frame, so its state is read only after a step.
    _frames.Step(1);
    EXPECT_TRUE(label->IsShown());
    label->Hide();
    _frames.Step(1);
    EXPECT_FALSE(label->IsShown());
}
