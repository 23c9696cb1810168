/*
 * Drives the room decoration screens with taps and stepped frames, then compares what they display
 * with the player and room records. A test writes stars and unlocked props into the records, shows
 * a screen, taps objects found by their path under the canvas, and steps frames until the flow
 * lowers its busy guard. The order matters, because the screens are checked against the records as
 * they stood when shown. Two tests reset the savers in the middle of a flow to see which changes
 * had already been stored. The list and the dialog are tested for the choice they report rather
 * than for acting on it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/features/room_deco/RoomDecoScreens.h"
#include "game/features/room_deco/UIDecoDialog.h"
#include "game/features/room_deco/UIHomeMeta.h"
#include "game/features/room_deco/UIRoomList.h"
#include "game/shell/controls/HomeUiKit.h"
#include "tests/game/room_deco/RoomDecoFixture.h"

namespace {

using Game::MetaGameController;
using Game::RoomKey;
using Game::UIHomeMeta;
using Game::UIRoomList;

// The room screen over the room, as the developer scene shows it.
class RoomScreensTest : public roomtest::RoomDecoTest {
public:
    // The localizer goes in before the screens are built, so texts fetched while building pass
    // through it too. Only the title key gets a template with a slot for the room number; other
    // keys come back unchanged, which keeps the expected texts independent of the shipped wording.
    void SetUp() override {
        RoomDecoTest::SetUp();
        Game::ShellHooks::SetLocalizer(
            [](const std::string& key) { return key == "DECO_ROOM_TITLE" ? std::string("Room {0}") : key; });
        screens = Game::BuildRoomDecoScreens(20);
    }

    // Call this after the records are set. The room is created before the screen is shown over it,
    // and one frame is stepped before anything is checked.
    void Open() {
        stage.Controller->ShowRoom();
        stage.Controller->CreateRoom();
        screens.HomeMeta->Show();
        _frames.Step(1);
    }
    engine::GameObject* DecorateButton() const { return Named("UIHomeMeta/Decorate"); }
    engine::GameObject* NewRoomButton() const { return Named("UIHomeMeta/NewRoom"); }
    // The path is relative to the canvas, and a path that leads nowhere gives null. Switched-off
    // objects have to be found as well, because tests call ActiveSelf() on the result and expect
    // false. TapNamed and those checks dereference the result at once, so the path must exist
    // there.
    engine::GameObject* Named(const std::string& path) const {
        auto* found = screens.Canvas->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    // A missing object and an object without a text both give an empty string, so a wrong path
    // shows up as a failed comparison.
    std::string Text(const std::string& path) const {
        auto* object = Named(path);
        auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    void TapNamed(const std::string& path) { Tap(CenterOf(Named(path)->GetTransform())); }
    // Steps until the room screen's flow has ended (its guard is down).
    void FinishFlow(int maxFrames = 400) {
        const int frames = _frames.StepUntil([&] { return !screens.HomeMeta->IsBusy(); }, maxFrames);
        // A negative count means the condition did not come true within maxFrames. ASSERT_GE
        // leaves this helper alone, so the calling test carries on after a failure.
        ASSERT_GE(frames, 0) << "the flow did not end";
    }
    // Belongs between the decorate tap and FinishFlow, since the chest comes up part-way through
    // the flow that the tap started.
    void TapChestOpenWhenShown() {
        ASSERT_GE(_frames.StepUntil([&] { return screens.Chest->IsShow(); }, 200), 0);
        _frames.Step(20);  // the chest settles for 0.8 s before it takes the tap
        TapNamed("UIHomeMetaChest/Card/Open");
    }

    Game::RoomDecoScreens screens;
};

// Follows the stars through three taps: 10 - 3 = 7, then 7 - 5 = 2, and the third tap meets a
// price of 7 and changes nothing.
TEST_F(RoomScreensTest, DecoratingTakesTheStarsAndPlacesTheProp) {
    Player().StarNum = 10;
    Open();
    EXPECT_EQ(Text("UIHomeMeta/Title"), "Room 1");
    EXPECT_EQ(Text("UIHomeMeta/Stars/Count"), "10");
    EXPECT_EQ(Text("UIHomeMeta/Decorate/Price/Need"), "3");
    EXPECT_TRUE(Named("UIHomeMeta/Decorate/Badge")->ActiveSelf());
    EXPECT_FALSE(NewRoomButton()->ActiveSelf());

    TapNamed("UIHomeMeta/Decorate");
    EXPECT_TRUE(screens.HomeMeta->IsBusy());
    EXPECT_FALSE(DecorateButton()->ActiveSelf());  // hidden while the prop comes in
    _frames.Step(5);                               // the count has run down to what is left
    // This is the label, not the record. The label may run ahead:
    // AKillDuringThePropsAnimationPaysNothing shows that a process ending while the prop grows in
    // keeps its stars.
    EXPECT_EQ(Text("UIHomeMeta/Stars/Count"), "7");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 7);
    EXPECT_EQ(Unlocked(), 1);
    // Props are indexed from zero, so an unlocked count of 1 means that prop 0 is visible.
    EXPECT_TRUE(stage.Controller->CurrentRoom()->GetProp(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text("UIHomeMeta/Decorate/Price/Need"), "5");
    EXPECT_TRUE(Named("UIHomeMeta/Decorate/Badge")->ActiveSelf());

    // 7 stars buy the 5-star prop; 2 left do not buy the 7-star one, and the button says so.
    TapNamed("UIHomeMeta/Decorate");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 2);
    EXPECT_FALSE(Named("UIHomeMeta/Decorate/Badge")->ActiveSelf());
    TapNamed("UIHomeMeta/Decorate");
    // A refused tap has no purchase to wait for, so a fixed number of frames passes to give a
    // wrongly started one time to change the records.
    _frames.Step(30);
    EXPECT_EQ(Unlocked(), 2);
    EXPECT_EQ(Player().StarNum, 2);
}

TEST_F(RoomScreensTest, TheLastPropPaysTheChestOnceThenTheNextRoomOpens) {
    // Nine of ten props are in, so the next is the last one. Its price is 16, which brings the
    // stars to exactly 0.
    Meta().SetUnlockedCount(RoomKey::Room1, 9);
    Player().StarNum = 16;
    // The starting balances come from the fixture, so the reward is checked as a difference from
    // them.
    const int gems = Player().GemNum, hints = Player().HintNum;
    Open();
    TapNamed("UIHomeMeta/Decorate");
    TapChestOpenWhenShown();
    EXPECT_EQ(PlaysOf(chest), 1);
    EXPECT_EQ(PlaysOf(roomComplete), 2);  // the room's own effect, then the screen's fanfare
    EXPECT_TRUE(Named("UIHomeMetaChest/Card/Rewards")->ActiveSelf());
    EXPECT_EQ(Text("UIHomeMetaChest/Card/Rewards/Gem/Amount"), "×300");
    FinishFlow();
    EXPECT_FALSE(screens.Chest->IsShow());
    EXPECT_EQ(Player().StarNum, 0);
    // The reward does not depend on the chest being opened: the next test finds the 300 gems in
    // the record before the chest has shown.
    EXPECT_EQ(Player().GemNum, gems + 300);
    EXPECT_EQ(Player().HintNum, hints + 10);
    EXPECT_FALSE(DecorateButton()->ActiveSelf());
    ASSERT_TRUE(NewRoomButton()->ActiveSelf());

    TapNamed("UIHomeMeta/NewRoom");
    EXPECT_TRUE(screens.HomeMeta->IsBusy());
    FinishFlow();
    EXPECT_EQ(Meta().CurrentRoomKey, RoomKey::Room2);
    EXPECT_EQ(Text("UIHomeMeta/Title"), "Room 2");
    EXPECT_EQ(PlaysOf(newRoom), 1);
    EXPECT_TRUE(DecorateButton()->ActiveSelf());
    // Checked again after the move to Room2, so that a second payment during the room change would
    // be noticed.
    EXPECT_EQ(Player().GemNum, gems + 300);  // paid once
}

TEST_F(RoomScreensTest, AKillBetweenTheLastPropAndTheChestKeepsTheRewardPaidOnce) {
    Meta().SetUnlockedCount(RoomKey::Room1, 9);
    Player().StarNum = 16;
    const int gems = Player().GemNum;
    Open();
    TapNamed("UIHomeMeta/Decorate");
    // The prop is in and paid for; the chest has not shown yet when the process dies.
    ASSERT_GE(_frames.StepUntil([&] { return Unlocked() == 10; }, 200), 0);
    // Keeps the test honest: with the chest already on screen, the reset below would no longer
    // fall into the gap between payment and chest.
    ASSERT_FALSE(screens.Chest->IsShow());
    // Stands in for a restart, so that the checks below see the stored records and not the state
    // the flow was holding.
    Game::SaveData::PlayerDataSaver::SubsystemRegistration();
    Game::SaveData::MetaGameDataSaver::SubsystemRegistration();
    // The three values have to agree: prop count 9 to 10, gems up by 300, stars 16 to 0. Any one
    // of them stored without the others would lose the reward or allow it twice.
    EXPECT_EQ(Unlocked(), 10);
    EXPECT_EQ(Player().GemNum, gems + 300);
    EXPECT_EQ(Player().StarNum, 0);

    // Back in the room screen: complete, nothing more to pay, the next room offered.
    screens.HomeMeta->Show();
    EXPECT_FALSE(DecorateButton()->ActiveSelf());
    EXPECT_TRUE(NewRoomButton()->ActiveSelf());
}

TEST_F(RoomScreensTest, AKillDuringThePropsAnimationPaysNothing) {
    Meta().SetUnlockedCount(RoomKey::Room1, 9);
    Player().StarNum = 16;
    Meta();
    // Both records are stored before the flow starts, so the reset has 9 props and 16 stars to
    // come back to.
    Game::SaveData::PlayerDataSaver::Instance().Save();
    Game::SaveData::MetaGameDataSaver::Instance().Save();
    const int gems = Player().GemNum;
    Open();
    TapNamed("UIHomeMeta/Decorate");
    _frames.Step(8);  // the prop is growing in
    Game::SaveData::PlayerDataSaver::SubsystemRegistration();
    Game::SaveData::MetaGameDataSaver::SubsystemRegistration();
    EXPECT_EQ(Unlocked(), 9);
    EXPECT_EQ(Player().StarNum, 16);
    EXPECT_EQ(Player().GemNum, gems);
}

TEST_F(RoomScreensTest, ACancelledFlowTakesItsTouchGuardDown) {
    Player().StarNum = 10;
    Open();
    engine::CancellationTokenSource cancel;
    // The flow is started directly instead of by a tap, so that the test holds the source that
    // cancels it.
    auto flow = UIHomeMeta::OnTapDecorateButton(UIHomeMeta::Self(screens.HomeMeta), cancel.Token());
    _frames.Step(3);
    ASSERT_TRUE(screens.HomeMeta->IsBusy());
    cancel.Cancel();
    _frames.Step(2);
    // A cancelled flow counts as completed too, so this says that it ended, not that it bought
    // anything.
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(screens.HomeMeta->IsBusy());
    EXPECT_EQ(Player().StarNum, 10);
    EXPECT_EQ(Text("UIHomeMeta/Stars/Count"), "10");  // the count that ran down shows what is kept
    // The screen works again.
    screens.HomeMeta->Show();
    TapNamed("UIHomeMeta/Decorate");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 7);
}

TEST_F(RoomScreensTest, OnTheLastCompleteRoomNeitherButtonShows) {
    Meta().CurrentRoomKey = RoomKey::Room3;
    Meta().SetUnlockedCount(RoomKey::Room3, 10);
    // With 99 stars a shortage cannot be the reason for the hidden decorate button. Room3 is
    // complete, and as the last room it has no next one to offer.
    Player().StarNum = 99;
    Open();
    EXPECT_EQ(Text("UIHomeMeta/Title"), "Room 3");
    EXPECT_FALSE(DecorateButton()->ActiveSelf());
    EXPECT_FALSE(NewRoomButton()->ActiveSelf());
}

TEST_F(RoomScreensTest, TheRoomListShowsTheRoomsUpToTheCurrentOne) {
    Meta().CurrentRoomKey = RoomKey::Room2;
    Meta().SetUnlockedCount(RoomKey::Room1, 10);
    Meta().SetUnlockedCount(RoomKey::Room2, 4);
    auto* list = screens.RoomList;
    list->Show();
    _frames.Step(1);
    // The current room is Room2, so there are rows for Room1 and Room2 and none for Room3.
    ASSERT_EQ(list->Rows().size(), 2u);
    auto* first = list->Rows()[0].Get();
    auto* second = list->Rows()[1].Get();
    EXPECT_EQ(first->RoomNo(), 1);
    EXPECT_TRUE(first->GetTransform()->Find("Check")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(first->GetTransform()->Find("View")->GetGameObject()->ActiveSelf());
    // A complete room shows the check mark and the view button in place of the gauge.
    EXPECT_FALSE(first->GetTransform()->Find("Gauge")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(
        second->GetTransform()->Find("Percent")->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
        "4/10");
    EXPECT_FALSE(second->GetTransform()->Find("Check")->GetGameObject()->ActiveSelf());

    // Tapping the current room's row reports Back rather than a selection, as that room is already
    // the one on show.
    Tap(CenterOf(second->GetTransform()));
    EXPECT_EQ(list->Result, UIRoomList::ResultType::Back);
    // The second Show must reuse the rows; the pointers first and second taken above are used
    // again after it.
    list->Show();
    EXPECT_EQ(list->Rows().size(), 2u);  // rows are made once
    Tap(CenterOf(first->GetTransform()->Find("View")));
    EXPECT_EQ(list->Result, UIRoomList::ResultType::SelectRoom);
    EXPECT_EQ(list->SelectedRoomKey, RoomKey::Room1);
    EXPECT_EQ(list->SelectedRoomNo, 1);
}

TEST_F(RoomScreensTest, TheDecorationDialogShowsTheRoomsStateAndOnlyReportsTheChoice) {
    using Game::UIDecoDialog;
    auto* dialog = screens.DecoDialog;
    auto height = [&] { return Game::HomeUiKit::RectOf(Named("UIDecoDialog/Window"))->SizeDelta().y; };
    // One row of records and the dialog state expected from them. NewRoomTappable is compared even
    // where the button is hidden, which is why the first case has NewRoom false and
    // NewRoomTappable true.
    struct Case {
        RoomKey Room;
        int Unlocked;
        bool Gauge, Decorate, NewRoom, NewRoomTappable, ComingSoon;
        float Height;
    };
    // The window is 832 high with the gauge and decorate button and 600 without them. On the last
    // complete room the dialog keeps the new-room button visible but not tappable, unlike the room
    // screen, which hides its own.
    const Case cases[] = {
        {RoomKey::Room1, 3, true, true, false, true, false, 832},
        {RoomKey::Room1, 10, false, false, true, true, false, 600},
        {RoomKey::Room3, 10, false, false, true, false, true, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.Room) << " with " << c.Unlocked);
        Meta().CurrentRoomKey = c.Room;
        Meta().SetUnlockedCount(c.Room, c.Unlocked);
        dialog->Show();
        EXPECT_EQ(Named("UIDecoDialog/Window/Gauge")->ActiveSelf(), c.Gauge);
        EXPECT_EQ(Named("UIDecoDialog/Window/Decorate")->ActiveSelf(), c.Decorate);
        EXPECT_EQ(Named("UIDecoDialog/Window/NewRoom")->ActiveSelf(), c.NewRoom);
        EXPECT_EQ(Named("UIDecoDialog/Window/NewRoom")->GetComponent<Game::UIMyButton>()->Interactable(),
                  c.NewRoomTappable);
        EXPECT_EQ(Named("UIDecoDialog/Window/ComingSoon")->ActiveSelf(), c.ComingSoon);
        EXPECT_FLOAT_EQ(height(), c.Height);
        EXPECT_FLOAT_EQ(Game::HomeUiKit::RectOf(Named("UIDecoDialog/Window"))->SizeDelta().x, 460);
    }

    // Short of stars: the not-enough animation, no result.
    EXPECT_FLOAT_EQ(Named("UIDecoDialog/Window/NotEnough")->GetTransform()->LocalScale().x, 0);
    Meta().CurrentRoomKey = RoomKey::Room1;
    Meta().SetUnlockedCount(RoomKey::Room1, 3);
    // With three props placed the next costs 9, so 8 stars are one too few and the 9 set further
    // down are just enough.
    Player().StarNum = 8;
    dialog->Show();
    _frames.Step(6);
    EXPECT_EQ(Text("UIDecoDialog/Window/Gauge/Percent"), "3/10");
    TapNamed("UIDecoDialog/Window/Decorate");
    _frames.Step(1);
    EXPECT_EQ(
        Named("UIDecoDialog/Window/NotEnough")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).Name,
        "Show");
    EXPECT_EQ(dialog->Result, UIDecoDialog::ResultType::None);
    // With them: taps held off a moment, then the choice; the stars are the caller's to take.
    Player().StarNum = 9;
    dialog->Show();
    _frames.Step(6);
    TapNamed("UIDecoDialog/Window/Decorate");
    EXPECT_TRUE(dialog->IsBusy());
    _frames.Step(8);
    EXPECT_FALSE(dialog->IsBusy());
    EXPECT_EQ(dialog->Result, UIDecoDialog::ResultType::Decorate);
    EXPECT_EQ(Player().StarNum, 9);
    // The dialog is not shown again first: once the hold is over, a later tap replaces the earlier
    // result.
    TapNamed("UIDecoDialog/Window/RoomList");
    EXPECT_EQ(dialog->Result, UIDecoDialog::ResultType::RoomList);
}

// The slider value is the unlocked count over the room's ten props, so 3 gives 0.3 and 4 gives
// 0.4. The first SetRate jumps there, a later change is animated, and an unchanged rate starts no
// animation.
TEST_F(RoomScreensTest, TheDecorateButtonsSliderFollowsTheRoom) {
    auto* button = Named("UIDecoDialog/Window/Decorate")->GetComponent<Game::UIDecoButton>();
    auto* slider = Named("UIDecoDialog/Window/Decorate/Slider");
    Meta().SetUnlockedCount(RoomKey::Room1, 3);
    button->SetRate();  // the first time at once
    EXPECT_FLOAT_EQ(slider->GetComponent<engine::Slider>()->Value(), 0.3f);
    button->SetRate();  // unchanged: nothing
    EXPECT_FALSE(button->IsAnimatingSlider());
    Meta().SetUnlockedCount(RoomKey::Room1, 4);
    button->SetRate();
    EXPECT_TRUE(button->IsAnimatingSlider());
    _frames.Step(20);
    EXPECT_FALSE(button->IsAnimatingSlider());
    // The value arrives by animation here, hence a tolerance in place of the exact float
    // comparison used for the first call.
    EXPECT_NEAR(slider->GetComponent<engine::Slider>()->Value(), 0.4f, 1e-4f);
    // Whatever the animation does to the button's scale, it has to end at 1.
    EXPECT_NEAR(button->GetTransform()->LocalScale().x, 1, 1e-3f);
    Meta().SetUnlockedCount(RoomKey::Room1, 10);
    button->SetRate();
    // A complete room has no progress left to show, so the slider is switched off rather than
    // filled.
    EXPECT_FALSE(slider->ActiveSelf());
}

}  // namespace
