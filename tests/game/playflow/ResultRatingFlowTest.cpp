// The picture rating on the real result screen at the end of a real puzzle: the question shows
// exactly when the buttons to answer it do, and the answer reaches analytics.
#include "tests/game/playflow/PlayFlowFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/ShellPlayScreenPort.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIPictureRatingButton.h"
#include "game/shell/dialogs/UIResult.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::LevelInfo;
using State = Game::GameController::State;

// Runs the play with the real result screen, so its state is read from UIResult and not from the
// fake screens' fields.
class ResultRatingFlowTest : public PlayFlowTest {
protected:
    void SetUp() override {
        PlayFlowTest::SetUp();
        // Has to follow the base SetUp, which creates the controller that receives these screens.
        UseShellScreens(true);
    }
    // Plays level 2 to its result screen.
    engine::Task<Game::GameController::LevelInfoPtr> PlayToResult() {
        auto task = Play(LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::nullopt));
        SolveByDragging();
        // The puzzle being solved does not mean that the result is up yet, so this waits for the
        // dialog itself and then gives it five more frames before a test looks at its parts.
        EXPECT_TRUE(StepUntil([&] { return Game::UIResult::Instance()->IsShow(); }));
        _frames.Step(5);
        return task;
    }
    static engine::GameObject* RatingPart(const std::string& name) {
        auto* rating =
            Game::UIResult::Instance()->GetGameObject()->GetComponentInChildren<Game::UIPictureRatingButton>();
        // Null if there is no rating control or it has no child of that name; the tests below use
        // the returned object directly.
        auto* part = rating ? rating->GetTransform()->Find(name) : nullptr;
        return part ? part->GetGameObject() : nullptr;
    }
    // The question's label, found by its words so the layout may change around it.
    static engine::Text* Question() {
        auto* result = Game::UIResult::Instance()->GetGameObject();
        // The true asks for inactive labels too. Without it a hidden question would not be found,
        // and the first test could not tell hidden from missing.
        for (auto* label : result->GetComponentsInChildren<engine::Text>(true))
            if (label->GetText() == "Did you like this picture?") return label;
        return nullptr;
    }
    void Next(engine::Task<Game::GameController::LevelInfoPtr>& task) {
        auto* next = Game::UIResult::Instance()->GetTransform()->Find("Panel/Next");
        ASSERT_NE(next, nullptr);
        // The tap goes to the middle of the button: a rect at x 100 with width 40 is tapped at
        // 120.
        auto rect = static_cast<engine::RectTransform*>(next)->WorldRect();
        _input->Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        // Leaving the result ends the play's task, so whatever the play reports on its way out has
        // been sent by the time this returns.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    }
    std::vector<std::string> RatingsSent() const {
        std::vector<std::string> ratings;
        // Gathers every rating sent, in order, so a test can see a missing or doubled report and
        // not only a wrong one.
        for (const auto& event : _events->Events())
            if (event.Name == "picture_rating")
                for (const auto& [key, value] : event.Parameters)
                    if (key == "pictureRating") ratings.push_back(value);
        return ratings;
    }
};

TEST_F(ResultRatingFlowTest, OutsideTheRatingGroupNeitherTheQuestionNorTheButtonsShow) {
    auto task = PlayToResult();
    // The label must exist even here; only its being inactive is what the next line checks.
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(Question()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(RatingPart("Like")->ActiveInHierarchy());
    EXPECT_FALSE(RatingPart("Dislike")->ActiveInHierarchy());
    Next(task);
    // Checked after leaving the result, so a report sent on the way out would be caught as well.
    EXPECT_TRUE(RatingsSent().empty());
}

TEST_F(ResultRatingFlowTest, TheRatingGroupIsAskedCanAnswerAndTheAnswerIsReported) {
    // The group is set in two places, the remote value and the faked port, so that code asking
    // either one gets the same answer. Both are in place before the play starts.
    Game::RemoteSettings::SetRemoteValue(Game::RemoteConfigKey::abkey, "picrating");
    _services.Groups = {Game::AbKeys::picrating};
    auto task = PlayToResult();
    ASSERT_NE(Question(), nullptr);
    EXPECT_TRUE(Question()->GetGameObject()->ActiveInHierarchy());
    auto* like = RatingPart("Like");
    ASSERT_TRUE(like->ActiveInHierarchy());
    EXPECT_TRUE(RatingPart("Dislike")->ActiveInHierarchy());
    auto rect = static_cast<engine::RectTransform*>(like->GetTransform())->WorldRect();
    _input->Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // The tap is only queued in the input; these frames let the button react before the rating is
    // read.
    _frames.Step(4);
    EXPECT_EQ(Game::UIResult::Instance()->PictureRating(), Game::PictureRating::Like);
    Next(task);
    // Comparing the whole list requires exactly one report, sent with the answer that was tapped.
    EXPECT_EQ(RatingsSent(), std::vector<std::string>{"Like"});
}

}  // namespace
}  // namespace playflowtest
