// The special puzzles page in the game scene, driven by taps: the cards of a new player, the
// unlocks by gems and by ads, a pack's play and the way back, the event banners by the clock.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/features/achievements/UIAchievement.h"
#include "game/features/events/UIEventBanner.h"
#include "game/features/events/UIEventLevelList.h"
#include "game/features/puzzle_packs/PuzzlePackThumbnailLoader.h"
#include "game/features/special_puzzles/UIShopPuzzlePackProduct.h"
#include "game/features/special_puzzles/UITopMyPuzzle.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/services/hub/SDKParameter.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/levels/UIMyPuzzleLevelList.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using namespace Game;
using State = HomeController::State;

// OpenPuzzlesTab taps this point and then waits for the MyPuzzle state, so a tab that has moved
// away shows up as that wait failing.
constexpr engine::Vector2 PuzzlesTab{337, 45};

// The tests prepare the save data or the clock first, then call OpenHome and OpenPuzzlesTab in
// that order. What a purchase or an ad has changed is checked both on the cards and in the stored
// records.
class SpecialPuzzlesTest : public hometest::HomeTest {
protected:
    // The two event tests replace the clock for the whole process, so it is put back here, or
    // later tests would run at an event's date.
    void TearDown() override {
        engine::DateTime::ResetClock();
        HomeTest::TearDown();
    }
    // The player record is set and saved before the scene loads, so the scene starts from these
    // gems. An ASSERT in a helper leaves only the helper, and the calling test runs on after it.
    void OpenHome(int gems) {
        Player().Level = 20;
        Player().GemNum = gems;
        SaveData::PlayerDataSaver::Instance().Save();
        LoadGameScene();
        // The state alone is not enough: OpenPuzzlesTab taps next, and the footer has to accept
        // touches by then.
        ASSERT_TRUE(StepUntil([this] { return State() == State::Top && UITopFooter::Instance()->IsTouchEnable(); }));
        _frames.Step(30);  // the top page's opening
    }
    void OpenPuzzlesTab() {
        _input->Tap(PuzzlesTab);
        _frames.Step(2);
        ASSERT_TRUE(StepUntil([this] { return State() == State::MyPuzzle; }));
        ASSERT_TRUE(Page()->IsShow());
    }
    static UITopMyPuzzle* Page() { return UITopMyPuzzle::Instance(); }
    // Scrolls the card into the view, then taps `control`.
    template <class Control>
    void TapOnCard(UIShopPuzzlePackProduct* card, Control* control) {
        auto* scroll = Page()->Scroll();
        auto* content = scroll->Content();
        const auto contentRect = content->WorldRect();
        const auto cardRect = static_cast<engine::RectTransform*>(card->GetTransform())->WorldRect();
        const float view = scroll->ViewBounds().height;
        // Distance from the content's top edge down to the middle of the card. World y grows
        // upwards, so the top edge is y plus height.
        const float fromTop = contentRect.y + contentRect.height - (cardRect.y + cardRect.height / 2);
        const float range = contentRect.height - view;
        // Position 1 is the top of the list and 0 the bottom. With a content 1000 high, a view of
        // 400 and a card's middle 500 from the top, (500 - 200) / 600 is 0.5, which centres the
        // card. A card 100 from the top would give more than 1 and is clamped. Content that fits
        // in the view has no range to divide by and stays at the top.
        scroll->SetVerticalNormalizedPosition(range > 0 ? std::clamp(1 - (fromTop - view / 2) / range, 0.0f, 1.0f) : 1);
        // The scroll gets a frame to move the card before its control is tapped.
        _frames.Step(1);
        TapOn(control);
    }
    // Reads the record back through the store and not from the saver's data in memory, so a change
    // that was made but not saved is noticed. With no record it gives a default one.
    static SaveData::PlayerData StoredPlayer() {
        return SaveData::SaverStore::Current().LoadOrDefault<SaveData::PlayerData>(SaveData::PlayerDataSaver::Key(),
                                                                                   SaveData::PlayerData{});
    }
    static SaveData::PuzzlePackData StoredPacks() {
        return SaveData::SaverStore::Current().LoadOrDefault<SaveData::PuzzlePackData>(
            SaveData::PuzzlePackDataSaver::Key(), SaveData::PuzzlePackData{});
    }
    // Makes one rewarded ad unit ready to show. The SDK is initialised first and its task is not
    // awaited; the fake then reports the initialisation and the loaded ad by hand. The returned
    // client lets a test play the ad's events itself.
    std::shared_ptr<engine::FakeAdMediationClient> StartAds() {
        auto mediation =
            std::dynamic_pointer_cast<engine::FakeAdMediationClient>(SDKProvider::Instance().Clients().Mediation);
        SDKParameter::MAXParameter parameter;
        parameter.rewardedAdUnitIdAndroid = "reward-unit";
        SDKProvider::Instance().Max().InitializeSDK(parameter, {}).Forget();
        mediation->EmitInitialized(true);
        mediation->SetReady("reward-unit", true);
        return mediation;
    }
};

TEST_F(SpecialPuzzlesTest, ANewPlayerSeesEighteenCardsAndOwnsTheSixFreePacks) {
    // A record from before the free packs were given at its creation holds none of them.
    SaveData::PuzzlePackDataSaver::Instance().Data().LevelDataMap.clear();
    OpenHome(0);
    OpenPuzzlesTab();
    EXPECT_TRUE(UITopHeaderV2::Instance()->IsVisible());
    ASSERT_EQ(Page()->Cards().size(), 18u);
    // Every card is asked for all three buttons, and the expected counts add up to the eighteen
    // cards: 6 to play, 9 for gems and 3 for ads.
    int play = 0, gem = 0, ad = 0;
    for (const auto& ref : Page()->Cards()) {
        auto* card = ref.Get();
        SCOPED_TRACE(engine::EnumName(card->PuzzlePackKey()));
        if (card->PlayButton()->GetGameObject()->ActiveSelf()) ++play;
        if (card->GemButton()->GetGameObject()->ActiveSelf()) {
            ++gem;
            EXPECT_EQ(card->PriceText()->GetText(), "1000");
        }
        if (card->RewardButton()->GetGameObject()->ActiveSelf()) {
            ++ad;
            EXPECT_EQ(card->RewardViewCountText()->GetText(), "0/3");
        }
    }
    EXPECT_EQ(play, 6);
    EXPECT_EQ(gem, 9);
    EXPECT_EQ(ad, 3);
    // The six packs are counted in the store too, matching the six play buttons.
    EXPECT_EQ(StoredPacks().LevelDataMap.size(), 6u);
    // The thumbnails decode on the worker thread.
    EXPECT_GE(_frames.StepUntilReal(
                  [&] { return Page()->CardOf(PuzzlePackKey::Cats)->ThumbnailImage()->GetSprite() != nullptr; }),
              0);
    // These are the words the thumbnail loader's exception begins with, as PackThumbnailTest
    // shows.
    EXPECT_FALSE(_log->Contains(engine::LogLevel::Error, "sprite not found."));
}

// 999 and 1000 gems lie on the two sides of the price, so a player with exactly the price must be
// able to buy. The refused try must change neither the packs nor the gems.
TEST_F(SpecialPuzzlesTest, AGemUnlockNeedsAThousandAndCommitsThePackWithItsPrice) {
    OpenHome(999);
    OpenPuzzlesTab();
    auto* cats = Page()->CardOf(PuzzlePackKey::Cats);
    TapOnCard(cats, cats->GemButton());
    EXPECT_TRUE(Page()->NotEnoughGemNotice()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(SaveData::PuzzlePackDataSaver::Instance().Data().HasPuzzlePack(PuzzlePackKey::Cats));
    EXPECT_EQ(Player().GemNum, 999);

    // The same card is tried again in the open page, so the page has to go by the present gems and
    // not by those it opened with.
    Player().GemNum = 1000;
    _frames.Step(5);
    TapOnCard(cats, cats->GemButton());
    // Both records reached the store together.
    EXPECT_TRUE(StoredPacks().HasPuzzlePack(PuzzlePackKey::Cats));
    // 1000 gems less the price of 1000 leave 0.
    EXPECT_EQ(StoredPlayer().GemNum, 0);
    EXPECT_TRUE(cats->PlayButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cats->GemButton()->GetGameObject()->ActiveSelf());
    // Buying one pack leaves the price on another pack's card as it was.
    EXPECT_EQ(Page()->CardOf(PuzzlePackKey::WorldTravel)->PriceText()->GetText(), "1000");
    // The header gets a few frames to bring its number down to the new sum.
    _frames.Step(6);
    EXPECT_EQ(UITopHeaderV2::Instance()->TweenGemNum(), 0);
}

// The unlock needs three rewards. The second ad is closed without one, so four ads are shown in
// all and the count goes 1, 1, 2 and then the pack opens.
TEST_F(SpecialPuzzlesTest, ThreeWatchedAdsUnlockAnAdPackAndASkippedOneDoesNotCount) {
    OpenHome(0);
    auto mediation = StartAds();
    OpenPuzzlesTab();
    auto* dogs = Page()->CardOf(PuzzlePackKey::Dogs);
    // Plays one ad from the tap to its closing. The loaded event comes last, for the next ad,
    // because the next call begins by waiting until the button is no longer loading.
    auto watch = [&](bool toTheEnd) {
        ASSERT_TRUE(StepUntil([&] { return !dogs->RewardButton()->IsLoading(); }));
        TapOnCard(dogs, dogs->RewardButton()->MyButton());
        mediation->EmitDisplayed("reward-unit");
        // The reward event is the only difference between a watched and a skipped ad; both are
        // displayed and hidden.
        if (toTheEnd) mediation->EmitReward("reward-unit");
        mediation->EmitHidden("reward-unit");
        mediation->EmitLoaded("reward-unit");
        _frames.Step(6);
    };
    watch(true);
    EXPECT_EQ(dogs->RewardViewCountText()->GetText(), "1/3");
    watch(false);
    EXPECT_EQ(dogs->RewardViewCountText()->GetText(), "1/3");
    watch(true);
    EXPECT_EQ(dogs->RewardViewCountText()->GetText(), "2/3");
    // The count is kept under the pack's name, and it is saved before the pack is unlocked, so
    // progress is not held in memory alone.
    EXPECT_EQ(StoredPlayer().RewardVideoViewingData.ViewingCountMap.at("Dogs"), 2);
    watch(true);
    EXPECT_TRUE(StoredPacks().HasPuzzlePack(PuzzlePackKey::Dogs));
    EXPECT_TRUE(dogs->PlayButton()->GetGameObject()->ActiveSelf());
    // The ad way costs no gems, and the player had none to begin with.
    EXPECT_EQ(Player().GemNum, 0);
    // The skipped ad is counted here as well: three to the end and one closed early.
    EXPECT_EQ(mediation->CountCalls("ShowRewardedAd reward-unit placement='PuzzlePack_Unlock'"), 4);
}

TEST_F(SpecialPuzzlesTest, APacksPlayButtonLeadsToItsLevelsAndPlayReturnsThere) {
    OpenHome(0);
    OpenPuzzlesTab();
    auto* baby = Page()->CardOf(PuzzlePackKey::BabyAnimals);
    TapOnCard(baby, baby->PlayButton());
    // There is no wait here, so the change of state has to be complete when the tap returns.
    ASSERT_EQ(State(), State::MyPuzzleLevelList);
    EXPECT_FALSE(Page()->IsShow());
    auto* list = UIMyPuzzleLevelList::Instance();
    EXPECT_EQ(list->PuzzlePackKey(), PuzzlePackKey::BabyAnimals);
    TapOn(list->CellButton(1));
    _frames.Step(10);
    UIMyButton* normal = nullptr;
    // The row is found by its object's name, since the dialog's buttons share one type.
    for (auto* button : engine::FindObjectsByType<UIMyButton>(true))
        if (button->GetGameObject()->Name() == "NormalRow") normal = button;
    TapOn(normal);
    ASSERT_TRUE(StepUntil([&] { return !_played.empty(); }, 10));
    // The mode and the pack have to travel with the chosen level, or the play would count as
    // another mode's.
    EXPECT_EQ(_played[0]->GameMode(), GameMode::PuzzlePack);
    EXPECT_EQ(_played[0]->PuzzlePackKey(), PuzzlePackKey::BabyAnimals);
    // The test sends no input between the play and this wait: the scene has to return to the
    // pack's list by itself, not to the top page.
    ASSERT_TRUE(StepUntil([&] { return State() == State::MyPuzzleLevelList; }));
    Back();
    _frames.Step(2);
    ASSERT_EQ(State(), State::MyPuzzle);
    EXPECT_TRUE(Page()->IsShow());
    // The back key on the page leads to the top page.
    Back();
    ASSERT_TRUE(StepUntil([&] { return State() == State::Top; }));
    EXPECT_FALSE(Page()->IsShow());
}

// Takes the first event of the schedule, whichever it is, and moves the clock around its end.
TEST_F(SpecialPuzzlesTest, AnEventsBannerShowsWhileItIsOpenAndGoesWithinAFrameOfItsEnd) {
    const auto& schedule = Global::EventScheduleMap();
    const auto& [key, dates] = *schedule.begin();
    // The clock reads through this shared value, so assigning to it moves the time for the whole
    // game. It starts one second before the end, the last second in which the banner must show.
    auto now = std::make_shared<engine::DateTime>(dates.EndDate().AddSeconds(-1));
    engine::DateTime::SetClockForTests([now] { return now->Ticks(); });
    OpenHome(0);
    OpenPuzzlesTab();
    auto* banner = Page()->BannerOf(key);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveSelf());
    // An event is open from its start up to, but not including, its end. Others that happen to be
    // open at this moment are passed over, and the closed ones must be hidden.
    for (const auto& [other, otherDates] : schedule)
        if (other != key && !(otherDates.StartDate() <= *now && *now < otherDates.EndDate())) {
            EXPECT_FALSE(Page()->BannerOf(other)->ActiveSelf()) << engine::EnumName(other);
        }
    // Above the packs.
    EXPECT_LT(banner->GetTransform()->GetSiblingIndex(),
              Page()->CardOf(PuzzlePackKey::MasterpiecePainting)->GetTransform()->Parent()->GetSiblingIndex());
    *now = dates.EndDate();
    // The end date itself already counts as closed, and one frame must be enough without opening
    // the page again.
    _frames.Step(1);
    EXPECT_FALSE(banner->ActiveSelf());

    *now = dates.EndDate().AddSeconds(-10);
    // Ten seconds before the end the event is open again, so the hidden banner has to come back
    // before it can be tapped.
    _frames.Step(1);
    TapOn(Page()->BannerOf(key)->GetComponent<UIMyButton>());
    EXPECT_EQ(Page()->Result(), UITopMyPuzzle::ResultType::SelectEvent);
    EXPECT_EQ(Page()->SelectedEventKey(), key);
}

// The banner is the events' own (name and time left), and the page, the event's list and the
// achievements page pass the one page header between them as each opens.
TEST_F(SpecialPuzzlesTest, ABannerOpensItsEventsListTheMedalButtonTheAchievementsAndBothComeBack) {
    const auto& [key, dates] = *Global::EventScheduleMap().begin();
    // The clock stands still 25 hours before the end, which is one day and one hour, the "1d 1h"
    // looked for on the banner below.
    engine::DateTime::SetClockForTests([end = dates.EndDate()] { return end.AddHours(-25).Ticks(); });
    OpenHome(0);
    OpenPuzzlesTab();
    auto* header = UITopHeaderV2::Instance();
    ASSERT_NE(header, nullptr);
    // Looks the button up anew at each call and gives null when the header has no child of that
    // name.
    auto headerButton = [header](const std::string& name) {
        auto* found = header->GetTransform()->Find(name);
        return found ? found->GetGameObject()->GetComponent<UIMyButton>() : nullptr;
    };
    auto* banner = Page()->BannerOf(key)->GetComponent<UIEventBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->EventKey(), key);
    std::vector<std::string> texts;
    for (auto* text : banner->GetGameObject()->GetComponentsInChildren<engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.find("1d 1h") != std::string::npos; }),
              texts.end())
        << "the time left on the banner";
    // The page shows the achievements button and hides the back button; the event's list below
    // must show them the other way round, on the same header object.
    EXPECT_FALSE(headerButton("BackButton")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(headerButton("AchievementButton")->GetGameObject()->ActiveSelf());

    TapOn(banner->GetComponent<UIMyButton>());
    ASSERT_TRUE(StepUntil([this] { return State() == State::Event; }, 10));
    auto* list = UIEventLevelList::Instance();
    ASSERT_TRUE(list->IsShow());
    EXPECT_EQ(list->EventKey(), key);
    EXPECT_FALSE(Page()->IsShow());
    EXPECT_FALSE(headerButton("AchievementButton")->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(headerButton("BackButton")->GetGameObject()->ActiveSelf());
    TapOn(headerButton("BackButton"));
    ASSERT_TRUE(StepUntil([this] { return State() == State::MyPuzzle && Page()->IsShow(); }, 10));
    EXPECT_FALSE(list->IsShow());

    TapOn(headerButton("AchievementButton"));
    ASSERT_TRUE(StepUntil([this] { return State() == State::Achievement; }, 10));
    auto* achievements = UIAchievement::Instance();
    ASSERT_TRUE(achievements->IsShow());
    ASSERT_TRUE(headerButton("BackButton")->GetGameObject()->ActiveSelf());
    // The back key leaves as the header's back button does.
    Back();
    ASSERT_TRUE(StepUntil([this] { return State() == State::MyPuzzle && Page()->IsShow(); }, 10));
    EXPECT_FALSE(achievements->IsShow());
    // The same banner is tapped a second time after two trips away, and this visit is left by the
    // back key where the first used the header's button.
    TapOn(banner->GetComponent<UIMyButton>());
    ASSERT_TRUE(StepUntil([this] { return State() == State::Event; }, 10));
    Back();
    ASSERT_TRUE(StepUntil([this] { return State() == State::MyPuzzle && Page()->IsShow(); }, 10));
    EXPECT_FALSE(list->IsShow());
    EXPECT_TRUE(_unobserved.empty());
}

}  // namespace

namespace {

// These loads call the loader directly and open no scene.
class PackThumbnailTest : public hometest::HomeTest {};

TEST_F(PackThumbnailTest, APacksThumbnailLoadsByItsNameAndAMissingOneFailsNamingIt) {
    // Despite its name, this variable holds the load of the Lirvane pack. Both loads are started
    // before the wait, which ends when both are done, whether with a sprite or with an error.
    auto cats = Game::PuzzlePackThumbnailLoader::LoadThumbnailsSpriteAsync(Game::PuzzlePackKey::Lirvane, {});
    auto none = Game::PuzzlePackThumbnailLoader::LoadThumbnailsSpriteAsync(Game::PuzzlePackKey::None, {});
    // The picture decodes on the worker thread.
    ASSERT_GE(_frames.StepUntilReal([&] { return cats.IsCompleted() && none.IsCompleted(); }), 0);
    EXPECT_EQ(Game::PuzzlePackThumbnailLoader::ResourceName(Game::PuzzlePackKey::Lirvane),
              "PuzzlePackThumbnails/PuzzlePack_Lirvane");
    EXPECT_TRUE(cats.GetResult());
    try {
        (void)none.GetResult();
        // Reached only when no exception came. ADD_FAILURE records the failure without throwing,
        // so the handler below does not catch it.
        ADD_FAILURE() << "a missing thumbnail loaded";
    } catch (const std::exception& e) {
        // The pack's name follows the full stop directly, with no space, so the message tells
        // which picture is missing.
        EXPECT_STREQ(e.what(), "sprite not found.None");
    }
}

}  // namespace
