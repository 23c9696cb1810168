/*
 * Exercises small helpers the game is built on: stored enum names and numbers, the lookup of a
 * scene's single instance, screen orientation and the log's text format. Tests that touch scenes,
 * Screen or the log share a bare engine fixture, while the enum test runs without one. The
 * singleton test depends on its order, as each step destroys the previous object before the next
 * lookup.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/core/SceneSingleton.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

// An empty type is enough: the base takes the class as its own parameter, so Instance() looks for
// this type.
class Dialog : public SceneSingleton<Dialog> {};

class FoundationTest : public enginetest::EngineTest {};

}  // namespace

TEST(Enums, ValuesAndNamesAsStored) {
    struct Row {
        std::string name;
        int value;
    };
    const std::vector<std::pair<std::string, Row>> rows = {
        {EnumName(GameMode::AnniversaryLimited), {"AnniversaryLimited", 4}},
        {EnumName(PuzzlePackKey::None), {"None", static_cast<int>(PuzzlePackKey::None)}},
        {EnumName(PuzzlePackKey::Lirvane), {"Lirvane", 11}},
        {EnumName(EventKey::WinterWonderland), {"WinterWonderland", 10}},
        {EnumName(SkinKey::BgAnniversary02), {"BgAnniversary02", 281}},
        {EnumName(SkinKey::FrameAnniversary01), {"FrameAnniversary01", 380}},
        {EnumName(SkinKey::SuccessEffectLast), {"SuccessEffectLast", 599}},
        {EnumName(SkinType::Background), {"Background", 3}},
        {EnumName(SkinUnlockType::Owned), {"Owned", 2}},
        {EnumName(PieceAngleCandidate::R90R180R270), {"R90R180R270", 3}},
        {EnumName(PieceType::Type5), {"Type5", 5}},
        {EnumName(ChallengeState::Failed), {"Failed", 3}},
    };
    // Only the names are compared in this loop; the numbers are checked by the lines that follow.
    for (auto& [name, row] : rows) EXPECT_EQ(name, row.name);
    EXPECT_EQ(static_cast<int>(PuzzlePackKey::None), -1);
    EXPECT_EQ(static_cast<int>(EventKey::None), -1);
    EXPECT_EQ(static_cast<int>(SkinKey::Frame14), 315);
    EXPECT_EQ(static_cast<int>(SkinKey::Trail10), 412);
    // The count has to be changed together with the enum whenever a skin is added or removed.
    EXPECT_EQ(EnumCount<SkinKey>(), 67u);
    // Walks over skins go in ascending value order.
    auto skins = EnumValues<SkinKey>();
    EXPECT_TRUE(std::is_sorted(skins.begin(), skins.end()));
    // Parsing goes from the stored name back to the same value.
    EXPECT_EQ(EnumParse<PuzzlePackKey>("Lirvane"), PuzzlePackKey::Lirvane);
}

TEST_F(FoundationTest, SceneSingletonSkipsInactiveObjectsAndFollowsAReload) {
    // The function runs on each load of the scene, so each load brings a Dialog of its own.
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("dialog")->AddComponent<Dialog>(); });
    SceneManager::LoadScene("Game");
    auto* first = Dialog::Instance();
    ASSERT_NE(first, nullptr);
    first->GetGameObject()->SetActive(false);
    // The object is gone before the next line, with no frame in between. A pointer kept from the
    // first lookup would now dangle, so Instance() has to notice the loss and give null.
    Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Dialog::Instance(), nullptr);

    // The same scene is loaded a second time, and the lookup has to find the new Dialog although
    // the last search came back empty.
    SceneManager::LoadScene("Game");
    auto* second = Dialog::Instance();
    ASSERT_NE(second, nullptr);
    // Asking again gives the same object as long as it lives.
    EXPECT_EQ(Dialog::Instance(), second);

    second->GetGameObject()->SetActive(false);
    Object::DestroyImmediate(second->GetGameObject());
    auto* hidden = GameObject::Create("hidden");
    // Switched off before the component is added, so this Dialog has never been active when the
    // lookup below must pass over it.
    hidden->SetActive(false);
    hidden->AddComponent<Dialog>();
    EXPECT_EQ(Dialog::Instance(), nullptr);
    // Activation alone makes it findable, which shows that the null just returned was not
    // remembered.
    hidden->SetActive(true);
    EXPECT_NE(Dialog::Instance(), nullptr);
}

TEST_F(FoundationTest, RotateScreenTurnsAQuarterAndFixesTheOrientation) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    std::vector<ScreenOrientation> seen;
    // The calls build on each other: Portrait, one quarter to LandscapeLeft, and so on until the
    // fourth is back at Portrait.
    for (int i = 0; i < 4; ++i) seen.push_back(DeviceUtilities::RotateScreen());
    EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft, ScreenOrientation::PortraitUpsideDown,
                                                    ScreenOrientation::LandscapeRight, ScreenOrientation::Portrait}));
    // With no known orientation to turn from, the first result is Portrait.
    Screen::SetOrientation(ScreenOrientation::Unknown);
    EXPECT_EQ(DeviceUtilities::RotateScreen(), ScreenOrientation::Portrait);
    // Both upright positions count as portrait; the question is about the argument, not about how
    // the screen stands now.
    EXPECT_TRUE(DeviceUtilities::IsPortrait(ScreenOrientation::PortraitUpsideDown));
    EXPECT_FALSE(DeviceUtilities::IsPortrait(ScreenOrientation::LandscapeRight));
}

TEST_F(FoundationTest, FixScreenOrientationKeepsATabletsAndForcesPortraitOnPhones) {
    Screen::SetSize(1280, 720);  // a phone held in landscape
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    // Forcing a phone to Portrait is normal behaviour and logs no warning, so the one found at the
    // end belongs to the Unknown case.
    EXPECT_TRUE(_log->Lines(LogLevel::Warning).empty());

    Screen::SetIsTablet(true);
    // Set after the tablet flag, so the call below finds a tablet in landscape and must leave it
    // there.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);

    // The tablet exception covers known orientations only: Unknown becomes Portrait, with the
    // value named in the warning.
    Screen::SetOrientation(ScreenOrientation::Unknown);
    DeviceUtilities::FixScreenOrientation();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "ScreenOrientation returns not excepted value=Unknown"));
}

TEST_F(FoundationTest, LoggingPutsTheFilterFirstAndAssertionWritesNothing) {
    // The filter is the second argument but comes first in the text, followed by one space.
    Logging::Info("Initializing sdks...", "#Info#");
    Logging::Assertion("ignored");
    Logging::Warning("Save failed.IOException");
    auto entries = _log->Entries();
    // Three calls but two entries, as Assertion leaves none. The check must stop the test, since
    // both entries are indexed below.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Level, LogLevel::Info);
    EXPECT_EQ(entries[0].Text, "#Info# Initializing sdks...");
    EXPECT_EQ(entries[1].Level, LogLevel::Warning);
}
