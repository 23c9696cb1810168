/*
 * Tests two star-rating prompts, one that acts on the star tap and one that waits for a submit
 * button, against fake store and device clients. The fixture assembles the panels, five stars and
 * buttons by hand and taps them by screen position. In the tap variant a low rating goes straight
 * to the thanks message, while a high one also starts an asynchronous store flow: a request, then
 * a launch, each answered by the test. A guard lets one flow run at a time and has to be released
 * on success, error and timeout alike.
 */
#include <gtest/gtest.h>

#include "engine/clients/device/FakeDeviceBridge.h"
#include "engine/clients/device/FakeInAppReviewClient.h"
#include "engine/render/Texture2D.h"
#include "game/services/device/NativeUtils.h"
#include "game/services/device/NativeUtilsPlugin_Android.h"
#include "game/shell/dialogs/ReviewDialogWithSubmitViewController.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "tests/game/dialogs/DialogFixture.h"

using namespace engine;
using namespace Ostrinel::ReviewDialog;

namespace {

constexpr float StarY = 480;
constexpr Vector2 NoThanksAt{270, 300};
constexpr Vector2 ThanksCloseAt{270, 700};
// Indices 0 to 4 give x = 60, 160, 260, 360 and 460 on one row. Taps are sent to coordinates, so
// any button added to a test needs a spot of its own.
Vector2 StarAt(int index) { return {60.0f + 100.0f * index, StarY}; }

class ReviewPromptTest : public deviceservicestest::DialogTest {
public:
    void SetUp() override {
        DialogTest::SetUp();
        // The client is handed over through a static setter, so a new one per test keeps request
        // and launch counts from carrying over.
        _client = std::make_shared<FakeInAppReviewClient>();
        ReviewDialogWithTapViewController::SetClient(_client);
        _empty = Sprite::Create(std::make_shared<Texture2D>(4, 4));
        _filled = Sprite::Create(std::make_shared<Texture2D>(4, 4));

        _background = Panel("Background");
        _dialog = Panel("Dialog");
        _starPanel = Panel("Stars", _dialog->GetTransform());
        for (int i = 0; i < 5; ++i) {
            auto* button = PlainButton("Star" + std::to_string(i), StarAt(i), _starPanel->GetTransform());
            auto* view = button->GetGameObject()->AddComponent<ReviewStarView>();
            view->Setup(_empty, _filled, button->GetGameObject()->GetComponent<Image>(), button);
            _stars.push_back(view);
        }
        // NoThanks sits under the star panel, so it disappears together with the stars when the
        // thanks message takes their place. The thanks panel is a sibling under the same dialog.
        _noThanks = PlainButton("NoThanks", NoThanksAt, _starPanel->GetTransform());
        _thanksPanel = Panel("Thanks", _dialog->GetTransform());
        auto* close = PlainButton("ThanksClose", ThanksCloseAt, _thanksPanel->GetTransform());
        _thanks = _thanksPanel->AddComponent<ThanksMessageViewController>();
        _thanks->Setup(_thanksPanel, close);

        // The controller lives on an object outside the dialog and background, so hiding those two
        // does not deactivate the controller itself.
        _controller = Panel("Review")->AddComponent<ReviewDialogWithTapViewController>();
        _controller->Setup(_stars, _thanks, _starPanel, _dialog, _noThanks, _background);
        _controller->OnClose = [this] { ++_closes; };
        // Both start hidden, so whatever a test finds visible was opened by ShowDialog.
        _background->SetActive(false);
        _dialog->SetActive(false);
    }

    std::shared_ptr<FakeInAppReviewClient> _client;
    std::shared_ptr<Sprite> _empty, _filled;
    GameObject *_background = nullptr, *_dialog = nullptr, *_starPanel = nullptr, *_thanksPanel = nullptr;
    std::vector<ReviewStarView*> _stars;
    Button* _noThanks = nullptr;
    ThanksMessageViewController* _thanks = nullptr;
    ReviewDialogWithTapViewController* _controller = nullptr;
    int _closes = 0;
};

}  // namespace

TEST_F(ReviewPromptTest, LowRatingsThankWithoutAskingTheStore) {
    // Indices count from zero, so these are ratings of one to three stars. The same prompt is
    // reused, which also checks that each ShowDialog brings the stars back and puts the message
    // away.
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        _controller->ShowDialog();
        EXPECT_TRUE(_starPanel->ActiveSelf());
        EXPECT_FALSE(_thanks->IsMessageShown());
        TapAndSettle(StarAt(index));
        EXPECT_TRUE(_thanks->IsMessageShown());
        EXPECT_FALSE(_starPanel->ActiveSelf());
        EXPECT_FALSE(_stars[index]->IsFilled());
        TapAndSettle(ThanksCloseAt);
        EXPECT_FALSE(_dialog->ActiveSelf());
        EXPECT_FALSE(_background->ActiveSelf());
    }
    EXPECT_EQ(_client->Requests, 0);
    // Three rounds and three closes: each round reports its close exactly once.
    EXPECT_EQ(_closes, 3);
}

TEST_F(ReviewPromptTest, HighRatingRunsOneStoreFlowAtATime) {
    // Shown three times: each star still has exactly one handler.
    for (int i = 0; i < 3; ++i) _controller->ShowDialog();
    for (auto* star : _stars) EXPECT_EQ(star->ListenerCount(), 1);
    // Index 3, the fourth star, is the lowest rating that asks the store.
    TapAndSettle(StarAt(3));
    EXPECT_EQ(_client->Requests, 1);
    EXPECT_TRUE(_controller->RequestingOpenReview());
    EXPECT_TRUE(_thanks->IsMessageShown());

    // The first request is still unanswered, so this call has to finish at once with false instead
    // of waiting for it.
    auto second = _controller->OpenReviewImpl();
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.GetResult());
    _controller->ShowDialog();
    TapAndSettle(StarAt(4));
    EXPECT_EQ(_client->Requests, 1) << "a tap while a flow runs starts none";

    // The request's answer carries the info that the launch must pass on, hence the token check.
    // The frame after each answer lets the waiting flow continue.
    _client->AnswerRequest({ReviewInfo{"info-1"}, ""});
    _frames.Step(1);
    ASSERT_EQ(_client->Launches, 1);
    EXPECT_EQ(_client->LastInfo->Token, "info-1");
    // An empty answer means the launch reported no error. With it the flow is over and the guard
    // is released.
    _client->AnswerLaunch(std::nullopt);
    _frames.Step(1);
    EXPECT_FALSE(_controller->RequestingOpenReview());

    // The store's error ends the flow with false and frees the guard.
    auto failing = _controller->OpenReviewImpl();
    _client->AnswerRequest({std::nullopt, "no service"});
    _frames.Step(1);
    ASSERT_TRUE(failing.IsCompletedSuccessfully());
    EXPECT_FALSE(failing.GetResult());
    // Still the one launch from the earlier flow: a failed request ends before the launch step.
    EXPECT_EQ(_client->Launches, 1);
    EXPECT_FALSE(_controller->RequestingOpenReview());
}

TEST_F(ReviewPromptTest, NoThanksClosesOnceAndAStoreThatNeverAnswersIsGivenUp) {
    _controller->ShowDialog();
    TapAndSettle(NoThanksAt);
    EXPECT_EQ(_closes, 1);
    EXPECT_FALSE(_background->ActiveSelf());
    EXPECT_FALSE(_dialog->ActiveSelf());

    auto silent = _controller->OpenReviewImpl();
    // Runs 31 frames of one second each without any answer. The flow must give up within that time
    // and release the guard, or no later flow could start.
    _frames.Step(31, 1.0);
    ASSERT_TRUE(silent.IsCompletedSuccessfully());
    EXPECT_FALSE(silent.GetResult());
    EXPECT_FALSE(_controller->RequestingOpenReview());
}

// Handlers follow the controller's active state. The thanks message and NoThanks get theirs back
// on activation alone, without another ShowDialog; for the stars this test checks just the
// release.
TEST_F(ReviewPromptTest, InactivePromptLetsGoOfEveryHandler) {
    _controller->ShowDialog();
    _controller->GetGameObject()->SetActive(false);
    for (auto* star : _stars) EXPECT_EQ(star->ListenerCount(), 0);
    EXPECT_EQ(_thanks->ListenerCount(), 0);
    EXPECT_EQ(_noThanks->OnClick().ListenerCount(), 0);
    _controller->GetGameObject()->SetActive(true);
    EXPECT_EQ(_thanks->ListenerCount(), 1);
    EXPECT_EQ(_noThanks->OnClick().ListenerCount(), 1);
}

TEST_F(ReviewPromptTest, SubmitVariantOpensTheStoreOnlyForAHighLastTap) {
    auto device = std::make_shared<FakeDeviceBridge>();
    Ostrinel::Native::NativeUtils::SetPlugin(
        std::make_shared<Ostrinel::NativeUtilsPlugin_Android>(device, "https://store.example/"), device->Package);
    auto* submit = PlainButton("Submit", {400, 300}, _starPanel->GetTransform());
    auto* cancel = PlainButton("Cancel", {100, 300}, _starPanel->GetTransform());
    // Deactivating the tap controller releases its star handlers. Without this, the stars shared
    // with the submit variant would also report to the tap controller.
    _controller->GetGameObject()->SetActive(false);
    auto* variant = Panel("Submit")->AddComponent<ReviewDialogWithSubmitViewController>();
    variant->Setup(_stars, _thanks, _starPanel, _dialog, submit, cancel);
    struct Row {
        std::vector<int> taps;
        bool opens;
    };
    // The last tap decides, not the highest: {4, 1} ends on the second star and opens nothing, {3}
    // opens the store, and submitting without a rating just thanks.
    for (const Row& row : {Row{{}, false}, Row{{4, 1}, false}, Row{{3}, true}}) {
        device->OpenedUrls.clear();
        variant->ShowDialog();
        for (int index : row.taps) TapAndSettle(StarAt(index));
        if (!row.taps.empty()) {
            // Stars fill up to and including the last one tapped. After {4, 1}, stars 0 and 1 are
            // filled and 2 to 4 are empty again.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(_stars[i]->IsFilled(), i <= row.taps.back());
        }
        // This is where the submit button was placed above.
        TapAndSettle({400, 300});
        EXPECT_EQ(device->OpenedUrls.size(), row.opens ? 1u : 0u);
        EXPECT_TRUE(_thanks->IsMessageShown());
        TapAndSettle(ThanksCloseAt);
        EXPECT_FALSE(_dialog->ActiveSelf());
        variant->TaskOnClick(0);
    }
    // The list is cleared at the start of each row, so it still holds the address opened by the
    // last one. That address is the base given to the plugin plus the store path and the package
    // id. The empty check turns a missing entry into a failed comparison instead of an
    // out-of-range read.
    EXPECT_EQ(device->OpenedUrls.empty() ? "" : device->OpenedUrls[0],
              "https://store.example/store/apps/details?id=app.test.puzzle");
}
