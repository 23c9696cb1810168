#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/features/room_deco/RoomDecoScreens.h"
#include "game/features/room_deco/UIHomeMeta.h"
#include "game/features/room_deco/UIRoomList.h"
#include "tests/game/room_deco/RoomDecoFixture.h"

namespace {

using Game::MetaGameController;
using Game::RoomKey;
using Game::UIHomeMeta;
using Game::UIRoomList;

// The room screen over the room, as the developer scene shows it.
class RoomScreensTest : public roomtest::RoomDecoTest {
public:
    void SetUp() override {
        RoomDecoTest::SetUp();
        Game::ShellHooks::SetLocalizer(
            [](const std::string& key) { return key == "DECO_ROOM_TITLE" ? std::string("Room {0}") : key; });
        screens = Game::BuildRoomDecoScreens(20);
    }

    void Open() {
        stage.Controller->ShowRoom();
        stage.Controller->CreateRoom();
        screens.HomeMeta->Show();
        _frames.Step(1);
    }
    engine::GameObject* DecorateButton() const { return Named("UIHomeMeta/Decorate"); }
    engine::GameObject* NewRoomButton() const { return Named("UIHomeMeta/NewRoom"); }
    engine::GameObject* Named(const std::string& path) const {
        auto* found = screens.Canvas->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    std::string Text(const std::string& path) const {
        auto* object = Named(path);
        auto* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    void TapNamed(const std::string& path) { Tap(CenterOf(Named(path)->GetTransform())); }
    // Steps until the room screen's flow has ended (its guard is down).
    void FinishFlow(int maxFrames = 400) {
        const int frames = _frames.StepUntil([&] { return !screens.HomeMeta->IsBusy(); }, maxFrames);
        ASSERT_GE(frames, 0) << "the flow did not end";
    }
    void TapChestOpenWhenShown() {
        ASSERT_GE(_frames.StepUntil([&] { return screens.Chest->IsShow(); }, 200), 0);
        _frames.Step(20);  // the chest settles for 0.8 s before it takes the tap
        TapNamed("UIHomeMetaChest/Card/Open");
    }

    Game::RoomDecoScreens screens;
};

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
    EXPECT_EQ(Text("UIHomeMeta/Stars/Count"), "7");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 7);
    EXPECT_EQ(Unlocked(), 1);
    EXPECT_TRUE(stage.Controller->CurrentRoom()->GetProp(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text("UIHomeMeta/Decorate/Price/Need"), "5");
    EXPECT_TRUE(Named("UIHomeMeta/Decorate/Badge")->ActiveSelf());

    // 7 stars buy the 5-star prop; 2 left do not buy the 7-star one, and the button says so.
    TapNamed("UIHomeMeta/Decorate");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 2);
    EXPECT_FALSE(Named("UIHomeMeta/Decorate/Badge")->ActiveSelf());
    TapNamed("UIHomeMeta/Decorate");
    _frames.Step(30);
    EXPECT_EQ(Unlocked(), 2);
    EXPECT_EQ(Player().StarNum, 2);
}

TEST_F(RoomScreensTest, TheLastPropPaysTheChestOnceThenTheNextRoomOpens) {
    Meta().SetUnlockedCount(RoomKey::Room1, 9);
    Player().StarNum = 16;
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
    ASSERT_FALSE(screens.Chest->IsShow());
    Game::SaveData::PlayerDataSaver::SubsystemRegistration();
    Game::SaveData::MetaGameDataSaver::SubsystemRegistration();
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
    auto flow = UIHomeMeta::OnTapDecorateButton(UIHomeMeta::Self(screens.HomeMeta), cancel.Token());
    _frames.Step(3);
    ASSERT_TRUE(screens.HomeMeta->IsBusy());
    cancel.Cancel();
    _frames.Step(2);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(screens.HomeMeta->IsBusy());
    EXPECT_EQ(Player().StarNum, 10);
    // The screen works again.
    screens.HomeMeta->Show();
    TapNamed("UIHomeMeta/Decorate");
    FinishFlow();
    EXPECT_EQ(Player().StarNum, 7);
}

TEST_F(RoomScreensTest, OnTheLastCompleteRoomNeitherButtonShows) {
    Meta().CurrentRoomKey = RoomKey::Room3;
    Meta().SetUnlockedCount(RoomKey::Room3, 10);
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
    ASSERT_EQ(list->Rows().size(), 2u);
    auto* first = list->Rows()[0].Get();
    auto* second = list->Rows()[1].Get();
    EXPECT_EQ(first->RoomNo(), 1);
    EXPECT_TRUE(first->GetTransform()->Find("Check")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(first->GetTransform()->Find("View")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first->GetTransform()->Find("Gauge")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(
        second->GetTransform()->Find("Percent")->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(),
        "4/10");
    EXPECT_FALSE(second->GetTransform()->Find("Check")->GetGameObject()->ActiveSelf());

    Tap(CenterOf(second->GetTransform()));
    EXPECT_EQ(list->Result, UIRoomList::ResultType::Back);
    list->Show();
    EXPECT_EQ(list->Rows().size(), 2u);  // rows are made once
    Tap(CenterOf(first->GetTransform()->Find("View")));
    EXPECT_EQ(list->Result, UIRoomList::ResultType::SelectRoom);
    EXPECT_EQ(list->SelectedRoomKey, RoomKey::Room1);
    EXPECT_EQ(list->SelectedRoomNo, 1);
}

}  // namespace
