// The ways out a player expects on the home screens: the back key on the tabs whose pages are
// still to come, a closed level group that says what opens it, and the top page after a puzzle
// the player left for home.
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using hometest::HomeTest;
using S = HomeController::State;

namespace {

UIMyButton* Find(const std::string& name) {
    for (auto* button : engine::FindObjectsByType<UIMyButton>())
        if (button->GetGameObject()->Name() == name) return button;
    return nullptr;
}

UIMyToggle* FindToggle(const std::string& name) {
    for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
        if (toggle->GetGameObject()->Name() == name) return toggle;
    return nullptr;
}

// Whether the message dialog shows `text` in one of its labels.
bool MessageReads(const std::string& text) {
    auto* message = UIMessageDialog::Instance();
    if (!message || !message->IsShow()) return false;
    for (auto* label : message->GetGameObject()->GetComponentsInChildren<engine::Text>())
        if (label->GetText() == text) return true;
    return false;
}

class HomeWaysOutTest : public HomeTest {
protected:
    void OpenTopPage(int level) {
        Player().Level = level;
        ClearLevels(1, level - 1, Difficulty::Normal);
        LoadGameScene();
        ASSERT_TRUE(StepUntil([&] { return TopIsUp(); }));
    }
    bool TopIsUp() {
        return State() == S::Top && UITop::Instance()->IsShow() && UITopFooter::Instance()->IsTouchEnable();
    }
};

TEST_F(HomeWaysOutTest, TheBackKeyOnATabStillToComeLeadsToTheTopPage) {
    OpenTopPage(20);  // past the daily challenge's unlock level (its page has its own tests)
    struct Case {
        const char* Toggle;
        S Tab;
    };
    for (const Case& c : {Case{"Puzzles", S::MyPuzzle}, Case{"Skin", S::Skin}}) {
        SCOPED_TRACE(c.Toggle);
        TapOn(FindToggle(c.Toggle));
        ASSERT_EQ(State(), c.Tab);
        Back();
        EXPECT_EQ(State(), S::Top);
        ASSERT_TRUE(StepUntil([&] { return TopIsUp(); }, 60));
        // The press that left the tab does not also ask to quit on the top page.
        _frames.Step(5);
        EXPECT_FALSE(UITop::Instance()->IsQuitDialogShown());
    }

    // A message over the tab takes the press first; the next one leaves the tab.
    TapOn(FindToggle("Skin"));
    ASSERT_EQ(State(), S::Skin);
    auto* message = UIMessageDialog::Instance();
    message->ShowMessageAndCloseDialog("Hello", nullptr);
    _frames.Step(10);
    Back();
    _frames.Step(3);
    EXPECT_FALSE(message->IsShow());
    EXPECT_EQ(State(), S::Skin);
    Back();
    EXPECT_EQ(State(), S::Top);

    // On the top page the back key is the top page's again: it asks to quit.
    ASSERT_TRUE(StepUntil([&] { return TopIsUp(); }, 60));
    Back();
    _frames.Step(2);
    EXPECT_TRUE(UITop::Instance()->IsQuitDialogShown());
    EXPECT_EQ(State(), S::Top);
}

TEST_F(HomeWaysOutTest, ATapOnAClosedLevelGroupSaysWhichLevelOpensIt) {
    OpenTopPage(30);
    TapOn(Find("LevelListButton"));
    ASSERT_EQ(State(), S::LevelGroupList);
    auto* list = UILevelGroupList::Instance();
    ASSERT_EQ(list->LookOf(2), UILevelGroupList::CellLook::Locked);
    auto* message = UIMessageDialog::Instance();

    TapOn(list->CellButton(2));
    EXPECT_TRUE(MessageReads(engine::Format("Clear level 40 to unlock levels 41-{0}.", LevelGroup::GetLevelEnd(2))));
    EXPECT_EQ(list->Result(), UILevelGroupList::ResultType::None);
    EXPECT_EQ(State(), S::LevelGroupList);
    // Taps that reach the cell while it is up do not line the same message up again.
    list->OnClick(2);
    EXPECT_EQ(message->WaitingCount(), 0);

    // The back key closes the message, not the page; an open group still opens its list.
    _frames.Step(10);
    Back();
    _frames.Step(10);
    EXPECT_FALSE(message->IsShow());
    EXPECT_EQ(State(), S::LevelGroupList);
    TapOn(list->CellButton(1));
    EXPECT_EQ(State(), S::LevelList);
}

TEST_F(HomeWaysOutTest, APuzzleLeftForHomeReturnsToTheTopPageAndAnyOtherToItsLevelList) {
    OpenTopPage(5);
    ClearOnPlay = false;
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "left for home" : "left the puzzle");
        HomeController::PlayPort port;
        port.PlayGameAsync = [this](HomeController::LevelInfoPtr info, engine::CancellationToken ct) {
            return ScriptedPlay(this, std::move(info), ct);
        };
        port.LeftForHome = [home] { return home; };
        _home->SetPlayPort(std::move(port));
        _home->ChangeStateToPlayingGame(LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt));
        ASSERT_TRUE(StepUntil([&] { return State() != S::PlayingGame; }));
        if (home) {
            EXPECT_EQ(State(), S::Top);
            ASSERT_TRUE(StepUntil([&] { return TopIsUp(); }, 60));
        } else {
            EXPECT_EQ(State(), S::LevelList);
        }
    }
}

}  // namespace
