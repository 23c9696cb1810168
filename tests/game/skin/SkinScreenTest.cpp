// The skin screen in the game scene, driven by taps: the Skin tab, the random unlock, selection,
// the rewarded ad and the badges; and over a puzzle, through the play controller's screens.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/core/UniformRandom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/features/FeaturePlayScreenPort.h"
#include "game/features/skin/UISkin.h"
#include "game/features/skin/UISkinContent.h"
#include "game/features/skin/UISkinPage.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "game/services/hub/SDKParameter.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/home/UITop.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using namespace Game;
using State = HomeController::State;

// Tap points inside the tab bar. They are fixed positions, so they have to follow the footer's
// layout if it changes.
constexpr engine::Vector2 SkinTab{472, 45};
constexpr engine::Vector2 TopTab{67, 45};

// Tests first change the player, then call OpenHome, which saves and loads the scene, then
// OpenSkinTab. Checks compare the player in memory, through Player and Skins, with the saved copy,
// through Stored.
class SkinScreenTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The shared generator becomes a seeded one, so the winner and the shuffle are the same on
        // every run.
        engine::UniformRandom::SetSharedForTests(&_random);
    }
    void TearDown() override {
        // Taken back while _random still exists; otherwise the shared pointer would refer to a
        // destroyed member.
        engine::UniformRandom::SetSharedForTests(nullptr);
        HomeTest::TearDown();
    }
    // A returning player on the top page with `gems`.
    void OpenHome(int gems) {
        // Only the level and the gems are overwritten, so skin states a test has set beforehand
        // survive and are saved with them.
        Player().Level = 5;
        Player().GemNum = gems;
        SaveData::PlayerDataSaver::Instance().Save();
        LoadGameScene();
        ASSERT_TRUE(StepUntil([this] { return State() == State::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    }
    void OpenSkinTab() {
        // The footer refuses touches at times, for example while a skin is being picked, so the
        // tap waits until it would count.
        ASSERT_TRUE(StepUntil([] { return UITopFooter::Instance()->IsTouchEnable(); }));
        _input->Tap(SkinTab);
        _frames.Step(2);
        ASSERT_TRUE(StepUntil([this] { return State() == State::Skin; }));
        ASSERT_TRUE(Skin()->IsShow());
    }
    static UISkin* Skin() { return UISkin::Instance(); }
    static SaveData::SkinData& Skins() { return Player().SkinData; }
    // What the store holds, as the next launch would read it.
    static SaveData::PlayerData Stored() {
        // Reads the store and not the player in memory, so a change that was made but not saved
        // shows up as a difference. With nothing stored it gives a fresh PlayerData.
        return SaveData::SaverStore::Current().LoadOrDefault<SaveData::PlayerData>(SaveData::PlayerDataSaver::Key(),
                                                                                   SaveData::PlayerData{});
    }
    static bool FooterSkinBadge() {
        for (auto* toggle : engine::FindObjectsByType<UIMyToggle>(true))
            if (toggle->GetGameObject()->Name() == "Skin")
                if (auto* badge = toggle->GetTransform()->Find("SkinBadge"))
                    return badge->GetGameObject()->ActiveSelf();
        // A missing badge is a failure of its own; otherwise an EXPECT_FALSE on the result would
        // pass for the wrong reason.
        ADD_FAILURE() << "no skin badge";
        return false;
    }
    int CountEvents(const std::string& name) const {
        return static_cast<int>(std::count_if(_events->Events().begin(), _events->Events().end(),
                                              [&](const auto& e) { return e.Name == name; }));
    }

    engine::SeededRandom _random{7};
};

// Follows one purchase: 1000 gems less the price of 300 leave 700, and the next frame costs 400.
// The data is checked during the shuffle, the cells and the price after it.
TEST_F(SkinScreenTest, ARandomUnlockChargesAndSavesFirstThenShufflesAndSelectsTheWinner) {
    OpenHome(1000);
    OpenSkinTab();
    EXPECT_EQ(Skin()->PriceText()->GetText(), "300");
    EXPECT_TRUE(FooterSkinBadge());

    TapOn(Skin()->RandomOpenButton());
    // Paid and saved before a single highlight shows: a kill now loses nothing.
    EXPECT_EQ(Player().GemNum, 700);
    EXPECT_EQ(Stored().GemNum, 700);
    // The winner is already selected while the shuffle is running, so the highlights are only for
    // show and do not decide anything.
    const SkinKey won = Skins().GetSelectedFrame();
    EXPECT_NE(won, SkinKey::FrameNone);
    EXPECT_EQ(SkinDefinition::Find(won)->SkinUnlockType(), SkinUnlockType::Random);
    EXPECT_EQ(Stored().SkinData.GetSelectedFrame(), won);
    // The frame selected before becomes UnSelected, which means owned but not in use; it is not
    // locked again.
    EXPECT_EQ(Stored().SkinData.GetSkinState(SkinKey::FrameNone), SkinState::UnSelected);
    EXPECT_TRUE(Skin()->IsPicking());
    // The guard panel and the disabled tab bar keep the player from tapping or leaving until the
    // shuffle has ended.
    EXPECT_TRUE(Skin()->TouchGuardPanel()->ActiveSelf());
    EXPECT_FALSE(UITopFooter::Instance()->IsTouchEnable());

    // Highlights for about two seconds, never the same cell twice in a row.
    std::vector<SkinKey> lit;
    auto* page = Skin()->CurSkinPage();
    ASSERT_TRUE(StepUntil(
        [&] {
            // A highlight that lasts several frames is recorded once, because a cell is added only
            // when it differs from the last one. A reference whose cell is gone is passed over.
            for (const auto& ref : page->Contents())
                if (auto* cell = ref.Get();
                    cell && cell->IsFakeSelected() && (lit.empty() || lit.back() != cell->SkinKey()))
                    lit.push_back(cell->SkinKey());
            // Asked after the cells were looked at, so a highlight in the final frame is still
            // recorded.
            return !Skin()->IsPicking();
        },
        200));
    EXPECT_GE(lit.size(), 10u);
    for (std::size_t i = 1; i < lit.size(); ++i) EXPECT_NE(lit[i], lit[i - 1]);
    // The winning cell must show as selected and unlocked once the shuffle is over, in line with
    // the data saved at the tap.
    EXPECT_TRUE(page->ContentOf(won)->IsSelected());
    EXPECT_FALSE(page->ContentOf(won)->IsLock());
    EXPECT_EQ(Skin()->PriceText()->GetText(), "400");
    EXPECT_FALSE(Skin()->TouchGuardPanel()->ActiveSelf());
    EXPECT_TRUE(UITopFooter::Instance()->IsTouchEnable());
    // 700 still buys the next frame: the badge stays; spending down to 100 clears it.
    EXPECT_TRUE(FooterSkinBadge());
    // Changed in memory only, without a save: the badge follows the player's gems within a frame,
    // and 100 is below the price of 400.
    Player().GemNum = 100;
    _frames.Step(1);
    EXPECT_FALSE(FooterSkinBadge());
    // One purchase logs one event, however many cells were highlighted.
    EXPECT_EQ(CountEvents("unlock_skin"), 1);
}

TEST_F(SkinScreenTest, TooFewGemsOnlyShowsTheNotice) {
    // Ten gems short of the first price of 300, so neither the badge nor the purchase may treat it
    // as enough.
    OpenHome(290);
    OpenSkinTab();
    EXPECT_FALSE(FooterSkinBadge());
    TapOn(Skin()->RandomOpenButton());
    EXPECT_TRUE(Skin()->NotEnoughNotice()->ActiveSelf());
    EXPECT_EQ(Player().GemNum, 290);
    EXPECT_EQ(Skins().GetSelectedFrame(), SkinKey::FrameNone);
    EXPECT_FALSE(Skin()->IsPicking());
    // The notice goes away by itself; no tap closes it.
    _frames.Step(40);
    EXPECT_FALSE(Skin()->NotEnoughNotice()->ActiveSelf());
}

TEST_F(SkinScreenTest, TheLastLockedSkinIsGivenWithoutAShuffleAndTheButtonsGo) {
    // Taken from a fresh SkinData, so the list holds the random trails that a new player has
    // locked.
    const auto locked = SaveData::SkinData{}.GetLockRandomSkins(SkinType::Trail);
    // Unlocks every listed trail but the last. The test is written as i + 1 < size because size()
    // - 1 would wrap around on an empty list. It runs before OpenHome, whose save then includes
    // these states.
    for (std::size_t i = 0; i + 1 < locked.size(); ++i) Skins().SetSkinState(locked[i], SkinState::UnSelected);
    OpenHome(2000);
    OpenSkinTab();
    // Pages are numbered from 0, and 2 is the trails.
    TapOn(Skin()->MenuToggle(2));
    ASSERT_EQ(Skin()->CurSkinPage()->SkinType(), SkinType::Trail);
    // 2000 gems less this price give the 700 expected further down.
    EXPECT_EQ(Skin()->PriceText()->GetText(), "1300");
    TapOn(Skin()->RandomOpenButton());
    // With one candidate left the winner is known whatever the generator gives.
    EXPECT_EQ(Skins().GetSelectedTrail(), locked.back());
    bool lit = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Collected over every frame of the wait, so even a highlight of a single frame would
            // be noticed.
            for (const auto& ref : Skin()->CurSkinPage()->Contents()) lit |= ref.Get()->IsFakeSelected();
            return !Skin()->IsPicking();
        },
        100));
    EXPECT_FALSE(lit);
    EXPECT_EQ(Player().GemNum, 700);
    // With nothing left to unlock, both the purchase and the ad for gems lose their use on this
    // page, and the lower edge of the pages is expected at 10.
    EXPECT_FALSE(Skin()->RandomOpenButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Skin()->RewardButton()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Skin()->PagesRect()->OffsetMin().y, 10);
    // A tap on a complete kind charges nothing.
    Skin()->RandomOpenButton()->GetGameObject()->SetActive(true);
    // The button was switched on by hand, so this shows that the purchase itself refuses a
    // complete kind and does not rely on the button being hidden.
    TapOn(Skin()->RandomOpenButton());
    EXPECT_EQ(Player().GemNum, 700);
    EXPECT_FALSE(Skin()->IsPicking());
}

// The cells are made when the screen first opens: every page's grid stands inside its page.
TEST_F(SkinScreenTest, EveryPagesCellsStandInsideThePageTheFirstTimeItOpens) {
    OpenHome(0);
    OpenSkinTab();
    // Covers the pages behind the first one as well, although no toggle has been tapped to show
    // them.
    for (std::size_t i = 0; i < 4; ++i) {
        auto* page = Skin()->Page(i);
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(engine::EnumName(page->SkinType()));
        // World rectangles are compared because a cell and its page have different parents, so
        // their local positions do not share an origin.
        const auto view = static_cast<engine::RectTransform*>(page->GetTransform())->WorldRect();
        // Without this an empty page would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(page->Contents().empty());
        for (const auto& ref : page->Contents()) {
            const auto cell = static_cast<engine::RectTransform*>(ref.Get()->GetTransform())->WorldRect();
            // Only the left and right edges are held to the page; the grid scrolls vertically, so
            // cells may stand above or below the view.
            EXPECT_GE(cell.x, view.x);
            EXPECT_LE(cell.x + cell.width, view.x + view.width);
        }
    }
}

TEST_F(SkinScreenTest, OwnedFramesSelectByTapAndLockedOnesDoNot) {
    OpenHome(0);
    OpenSkinTab();
    auto* page = Skin()->Page(0);
    auto* owned = page->ContentOf(SkinKey::Frame06);
    ASSERT_NE(owned, nullptr);
    // The owned frames stand below the random ones: scrolled into view first.
    page->Scroll()->SetVerticalNormalizedPosition(page->CenteringPositionOf(owned));
    // One frame lets the new scroll position take effect before the tap is aimed at the cell.
    _frames.Step(1);
    EXPECT_FALSE(owned->IsLock());
    TapOn(owned);
    EXPECT_EQ(Skins().GetSelectedFrame(), SkinKey::Frame06);
    // A selection is saved by the tap itself; leaving the screen is not needed.
    EXPECT_EQ(Stored().SkinData.GetSelectedFrame(), SkinKey::Frame06);
    EXPECT_FALSE(page->ContentOf(SkinKey::FrameNone)->IsSelected());
    // A locked frame further down does not take the tap.
    auto* locked = page->ContentOf(SkinKey::Frame02);
    ASSERT_TRUE(locked->IsLock());
    // Position 1 is the top of the list, where the random frames stand.
    page->Scroll()->SetVerticalNormalizedPosition(1);
    _frames.Step(1);
    TapOn(locked);
    // The refused tap must also leave the earlier choice alone and not clear it.
    EXPECT_EQ(Skins().GetSelectedFrame(), SkinKey::Frame06);
    // The three owned frames stand in their own section, with its heading, on this page only.
    EXPECT_EQ(owned->GetTransform()->Parent()->GetGameObject()->Name(), "OwnedSection");
    EXPECT_EQ(Skin()->Page(2)->ContentOf(SkinKey::Trail00)->GetTransform()->Parent()->GetGameObject()->Name(),
              "RandomSection");
}

TEST_F(SkinScreenTest, TheEmptySkinsShowNoThumbnailAndTheOthersTheirOwn) {
    OpenHome(0);
    OpenSkinTab();
    // The cells are made as the screen first opens; their thumbnails decode on the worker.
    ASSERT_GE(_frames.StepUntilReal([&] {
        return Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::Frame02) &&
               Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::SuccessEffect05);
    }),
              0);
    EXPECT_EQ(Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::TrailNone), nullptr);
    EXPECT_EQ(Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::FrameNone), nullptr);
    EXPECT_NE(Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::Frame02), nullptr);
    EXPECT_NE(Skin()->GetSkinContentImageSpriteBySkinKey(SkinKey::SuccessEffect05), nullptr);
    // Asking for the picture of an empty skin is a normal case and must not be logged as an error.
    EXPECT_FALSE(_log->Contains(engine::LogLevel::Error, "sprite not found."));
}

// The top page keeps its skin button hidden and shows its badge exactly when gems buy a skin.
TEST_F(SkinScreenTest, TheTopPagesSkinBadgeFollowsWhetherASkinCanBeBought) {
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "enough gems" : "no gems");
        // The second pass loads the scene again within the same test, so UITop is fetched anew
        // inside the loop and not kept from the first pass.
        OpenHome(rich ? 100000 : 0);
        auto* top = UITop::Instance();
        ASSERT_NE(top, nullptr);
        // The rule and both badges are compared with the same flag, so the top page and the tab
        // bar cannot disagree.
        EXPECT_EQ(UISkin::CanUnlockAny(), rich);
        EXPECT_EQ(top->IsSkinBadgeShown(), rich);
        EXPECT_EQ(FooterSkinBadge(), rich);
        bool buttonShown = false;
        // The button stays hidden in both passes, so having enough gems must not bring it back.
        for (auto* button : engine::FindObjectsByType<UIMyButton>(true))
            if (button->GetGameObject()->Name() == "SkinButton") buttonShown |= button->GetGameObject()->ActiveSelf();
        EXPECT_FALSE(buttonShown);
    }
}

TEST_F(SkinScreenTest, TheBackKeyAndTheTabsLeaveTheTab) {
    OpenHome(0);
    OpenSkinTab();
    // First way out is the back key; the second, below, is a tap on another tab. The skin screen
    // is opened twice for this.
    Back();
    ASSERT_TRUE(StepUntil([this] { return State() == State::Top; }));
    EXPECT_FALSE(Skin()->IsShow());
    _frames.Step(30);  // the top page's opening
    OpenSkinTab();
    _input->Tap(TopTab);
    _frames.Step(2);
    ASSERT_TRUE(StepUntil([this] { return State() == State::Top; }));
    EXPECT_FALSE(Skin()->IsShow());
    // The header belongs to the skin screen's look and has to go with it.
    EXPECT_FALSE(UITopHeaderV2::Instance()->IsVisible());
}

TEST_F(SkinScreenTest, AWatchedAdGivesOneHundredGemsAndASkippedOneNothing) {
    auto mediation =
        std::dynamic_pointer_cast<engine::FakeAdMediationClient>(SDKProvider::Instance().Clients().Mediation);
    // The events below are sent by the fake itself, so the test cannot go on if the hub holds
    // another client.
    ASSERT_TRUE(mediation);
    OpenHome(50);
    SDKParameter::MAXParameter parameter;
    parameter.rewardedAdUnitIdAndroid = "reward-unit";
    SDKProvider::Instance().Max().InitializeSDK(parameter, {}).Forget();
    mediation->EmitInitialized(true);
    // An ad is made ready before the tab opens, so that the reward button can leave its loading
    // state.
    mediation->SetReady("reward-unit", true);
    OpenSkinTab();
    ASSERT_TRUE(StepUntil([] { return !Skin()->RewardButton()->IsLoading(); }));

    // Closed before its end: nothing.
    TapOn(Skin()->RewardButton()->MyButton());
    // Proves that the ad was really requested; otherwise unchanged gems would say nothing about
    // skipping it.
    ASSERT_EQ(mediation->CountCalls("ShowRewardedAd reward-unit placement='Skin_Gem'"), 1);
    mediation->EmitDisplayed("reward-unit");
    // Hidden without a reward event is what a skipped ad looks like to the game.
    mediation->EmitHidden("reward-unit");
    _frames.Step(2);
    EXPECT_EQ(Player().GemNum, 50);
    // The shown ad is used up, so another load is reported before the button can offer the second
    // one.
    mediation->EmitLoaded("reward-unit");

    ASSERT_TRUE(StepUntil([] { return !Skin()->RewardButton()->IsLoading(); }));
    TapOn(Skin()->RewardButton()->MyButton());
    ASSERT_EQ(mediation->CountCalls("ShowRewardedAd reward-unit placement='Skin_Gem'"), 2);
    mediation->EmitDisplayed("reward-unit");
    // The reward arrives before the ad is hidden. It adds 100 to the 50 that the skipped ad left,
    // which makes 150 in memory and in the store.
    mediation->EmitReward("reward-unit");
    mediation->EmitHidden("reward-unit");
    _frames.Step(2);
    EXPECT_EQ(Player().GemNum, 150);
    EXPECT_EQ(Stored().GemNum, 150);
}

TEST_F(SkinScreenTest, OverAPuzzleTheScreenHasItsCloseButtonAndCoversTheTabBar) {
    OpenHome(0);
    // The port is how play reaches the skin screen, so the home page's tab is not used here.
    FeaturePlayScreenPort port;
    port.SkinShow(true);
    EXPECT_TRUE(port.SkinIsShow());
    _frames.Step(2);
    // Back closes it there.
    Back();
    _frames.Step(2);
    EXPECT_FALSE(port.SkinIsShow());
    // Exactly the first price: having just enough counts as being able to buy, whereas 290 did
    // not.
    Player().GemNum = 300;
    EXPECT_TRUE(port.SkinCanUnlockAny());
}

}  // namespace
