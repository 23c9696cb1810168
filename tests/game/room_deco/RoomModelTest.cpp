/*
 * Checks the room scene from camera to purchase: the fit that brings a room into view, the props a
 * room shows, the switch of lights, and the buying of props with stars. The camera fit is tested
 * as plain arithmetic, the rest on the stage from RoomDecoTest. There the saved count of placed
 * props drives the outcome, so tests set it before CreateRoom. A purchase checks the stars, plays
 * the animation, checks again and only then pays, which is why several tests step frames and
 * change state in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Lighting.h"
#include "game/features/room_deco/Environment.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/RoomModels.h"
#include "tests/game/room_deco/RoomDecoFixture.h"

namespace {

using engine::Vector3;
using Game::MetaGameController;
using Game::Room;
using Game::RoomKey;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- the camera fit, a pure function ----

TEST(FramingFitTest, TheFitPutsTheOutermostTargetsOnTheFrustumEdges) {
    // Points and Expected are in view space, with z as the depth ahead of the camera. The distance
    // back is half the spread divided by the tangent, and for the width also by the aspect. Off
    // centre: x from 1 to 5 has its middle at 3 and a half spread of 2, so the camera goes to z =
    // 4 - 2 = 2. Wide screen: 4 / 2 = 2 back from 10 gives 8. The direction that needs more
    // distance wins.
    struct Case {
        const char* Name;
        std::vector<Vector3> Points;
        float Fov, Aspect;
        Vector3 Expected;
    };
    // With fov 90 and aspect 1, tan = 1: a point (x, y, z) is on the edge when |x| or |y| = z.
    const Case cases[] = {
        {"one point: the camera may stand on it", {{2, 1, 5}}, 90, 1, {2, 1, 5}},
        {"a pair 2 apart: one unit back from them", {{-1, 0, 5}, {1, 0, 5}}, 90, 1, {0, 0, 4}},
        {"taller than wide: the height decides", {{0, -3, 6}, {0, 3, 6}, {-1, 0, 6}, {1, 0, 6}}, 90, 1, {0, 0, 3}},
        {"off centre: the camera moves sideways", {{1, 0, 4}, {5, 0, 4}}, 90, 1, {3, 0, 2}},
        {"a wide screen fits width sooner", {{-4, 0, 10}, {4, 0, 10}}, 90, 2, {0, 0, 8}},
        // tan 30 = 0.57735: half a unit up fits at 0.866 back.
        {"the phone camera", {{0, -0.5f, 2}, {0, 0.5f, 2}}, 60, 0.5625f, {0, 0, 2 - 0.5f / 0.57735f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fit = Game::FitCameraInViewSpace(c.Points, c.Fov, c.Aspect);
        ASSERT_TRUE(fit.has_value());
        ExpectNear(*fit, c.Expected);
        // From the fit every point is in view, within rounding.
        const float t = std::tan(c.Fov * 0.5f * engine::Mathf::Deg2Rad);
        for (const Vector3& p : c.Points) {
            // The offset from the fitted camera to the point. At depth d.z the view reaches t *
            // d.z up and down, and aspect times that to the sides.
            const Vector3 d = p - *fit;
            EXPECT_LE(std::fabs(d.x), t * c.Aspect * d.z + 1e-3f);
            EXPECT_LE(std::fabs(d.y), t * d.z + 1e-3f);
        }
    }
    // No points, no opening angle or no width leaves nothing to fit, and the answer is an empty
    // optional, not a position.
    EXPECT_FALSE(Game::FitCameraInViewSpace({}, 60, 1).has_value());
    EXPECT_FALSE(Game::FitCameraInViewSpace({{0, 0, 1}}, 0, 1).has_value());
    EXPECT_FALSE(Game::FitCameraInViewSpace({{0, 0, 1}}, 60, 0).has_value());
}

TEST(FramingFitTest, AFitBeyondTheDefaultGoesBackToTheDefault) {
    const Vector3 defaultPosition{0, 5, -10}, current{1, 6, -12};
    // A smaller z is further back. The fit at -11 lies behind the default at -10, so its x and z
    // are taken, while the height stays at the current 6 instead of the fit's 3. At -9 the fit
    // would be too near, and the default replaces it whole, height included.
    ExpectNear(Game::ChooseFramedPosition({2, 3, -11}, current, defaultPosition), {2, 6, -11});  // keeps its height
    ExpectNear(Game::ChooseFramedPosition({2, 3, -9}, current, defaultPosition), defaultPosition);
}

// ---- the room on the stage ----

class RoomModelTest : public roomtest::RoomDecoTest {};

TEST_F(RoomModelTest, ARoomShowsItsPlacedPropsIdleAndHidesTheRest) {
    // The count is set before the room is created, which shows as many props as the record says:
    // indexes 0 to 3 here.
    Meta().SetUnlockedCount(RoomKey::Room1, 4);
    stage.Controller->CreateRoom();
    Room* room = stage.Controller->CurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetGameObject()->GetTransform()->Parent(), stage.Provider->GetTransform());
    ExpectNear(room->GetTransform()->LocalPosition(), {-3.544f, 0, -1.389f});
    for (int i = 0; i < Room::PropCount(); ++i) {
        auto* prop = room->GetProp(i);
        ASSERT_NE(prop, nullptr) << i;
        EXPECT_EQ(prop->GetGameObject()->ActiveSelf(), i < 4) << i;
        if (i < 4) {
            // Props that were already placed must stand in their idle state, without playing their
            // entrance again. Hidden props are not asked for a state.
            EXPECT_EQ(prop->GetAnimator()->GetCurrentAnimatorStateInfo(0).Name, Game::RoomProp::idleClipName);
        }
    }
    // Not a first opening: the opening sparkles stay quiet. A new room opens with them.
    auto effects = room->GetGameObject()->GetComponentsInChildren<Game::RoomEffectPlayer>();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->PlayCount() + effects[1]->PlayCount(), 0);
    // A second create without a flag keeps the room on show.
    stage.Controller->CreateRoom();
    EXPECT_EQ(stage.Controller->CurrentRoom(), room);

    // Emptied first, so that the message found below can only come from these two lookups.
    _log->Clear();
    EXPECT_EQ(room->GetPropPosition(10), Vector3::Zero());
    EXPECT_EQ(room->GetPropPosition(-1), Vector3::Zero());
    EXPECT_TRUE(_log->Contains("PropIndex was outside the bounds of the array"));
    // Index 10 is one past the last prop. The call is complete on return, with no frame stepped,
    // and reports false instead of failing.
    auto outside = Room::OnUnlockAsync(Room::Self(room), 10, {});
    ASSERT_TRUE(outside.IsCompletedSuccessfully());
    EXPECT_FALSE(outside.GetResult());
    // With four props placed, the last one is index 3, one less than the count.
    ExpectNear(stage.Controller->GetLastUnlockedRoomPropPosition(), room->GetPropPosition(3));
}

TEST_F(RoomModelTest, TheNextRoomOpensWithItsEffectsAndRoom3WrapsToRoom1) {
    Meta().CurrentRoomKey = RoomKey::Room3;
    stage.Controller->CreateRoom();
    stage.Controller->UnlockNextRoom();
    EXPECT_EQ(Meta().CurrentRoomKey, RoomKey::Room1);
    // The move to the next room is saved at once, so a restart does not lead back to Room3.
    EXPECT_TRUE(Game::SaveData::MetaGameDataSaver::Instance().Exists());
    Room* room = stage.Controller->CurrentRoom();
    ASSERT_NE(room, nullptr);
    auto effects = room->GetGameObject()->GetComponentsInChildren<Game::RoomEffectPlayer>();
    int played = 0;
    for (auto* e : effects) played += e->PlayCount();
    EXPECT_EQ(played, 1);  // the opening, not the completion
    // The frame lets the old room go before the objects are counted; the counts below would
    // otherwise include its parts.
    _frames.Step(1);
    // The old room went: one room, one set of framing targets.
    EXPECT_EQ(engine::FindObjectsByType<Room>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsByType<Game::FramingTarget>().size(), 7u);
    // Nothing is placed in the new room, so there is no last prop, and zero is the answer for that
    // case.
    EXPECT_EQ(stage.Controller->GetLastUnlockedRoomPropPosition(), Vector3::Zero());

    try {
        // The result is not kept, so the exception has to come out of the call itself and not wait
        // in the returned task.
        Game::RoomProvider::GetRoomAsync(static_cast<RoomKey>(7));
        ADD_FAILURE() << "a missing model was found";
    } catch (const engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find(" not found."), std::string::npos) << e.what();
    }
}

TEST_F(RoomModelTest, FocusFitsTheCameraToTheRoomAndNeverComesNearerThanItsDefault) {
    auto* camera = stage.Framing->GetTransform();
    const Vector3 start = camera->Position();
    stage.Framing->Focus();  // no room, no targets: the camera stays
    ExpectNear(camera->Position(), start);

    stage.Controller->ShowRoom();
    stage.Controller->CreateRoom();
    // Focus is not called again here: showing and creating the room must already have fitted the
    // camera.
    const Vector3 fitted = camera->Position();
    EXPECT_LE(fitted.z, stage.Framing->DefaultPosition().z + 1e-4f);
    EXPECT_FLOAT_EQ(fitted.y, start.y);
    // Every target is on screen from there, near enough: the camera keeps its own height rather
    // than the fit's, so the edges can move by a few pixels.
    float left = 1e9f, right = -1e9f;
    for (auto* target : engine::FindObjectsByType<Game::FramingTarget>()) {
        const Vector3 screen = stage.Camera->WorldToScreenPoint(target->Position());
        // A positive z means in front of the camera; a point behind it could still give x and y
        // that look as if they were on screen.
        EXPECT_GT(screen.z, 0);
        EXPECT_GE(screen.y, -20);
        EXPECT_LE(screen.y, 980);
        // Only the outermost targets touch the edges, so the extremes are gathered over all of
        // them and compared with the two sides afterwards.
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
    }
    EXPECT_NEAR(left, 0, 20);  // the room fills the width
    EXPECT_NEAR(right, 540, 20);
    stage.Framing->Reset();
    ExpectNear(camera->Position(), stage.Framing->DefaultPosition());
}

TEST_F(RoomModelTest, TheEnvironmentSwitchAppliesEachLightModeAndKeepsOneLightOn) {
    using engine::RenderSettings;
    // Each light source gets its own colours, so that one reading of the ambient light tells which
    // of them is in use. AmbientMode follows the light mode: Skybox stays Skybox, Gradient becomes
    // Trilight, and anything else is Flat.
    auto settings = [](Game::EnvironmentLightMode mode) {
        auto s = std::make_shared<Game::EnvironmentSettings>();
        s->LightMode = mode;
        s->SkyboxMaterial =
            std::make_shared<engine::Skybox>(engine::Color::Blue(), engine::Color::White(), engine::Color::Black());
        s->AmbientIntensity = 0.5f;
        s->AmbientSkyColor = {0.9f, 0.8f, 0.7f, 1};
        s->AmbientEquatorColor = {0.5f, 0.5f, 0.5f, 1};
        s->AmbientGroundColor = {0.1f, 0.1f, 0.1f, 1};
        s->AmbientLightColor = {0.3f, 0.3f, 0.3f, 1};
        s->ReflectionBounces = 3;
        s->AmbientMode = mode == Game::EnvironmentLightMode::Skybox     ? engine::AmbientMode::Skybox
                         : mode == Game::EnvironmentLightMode::Gradient ? engine::AmbientMode::Trilight
                                                                        : engine::AmbientMode::Flat;
        return s;
    };
    auto* mainLight = engine::GameObject::Create("MainLight");
    auto* roomLight = engine::GameObject::Create("RoomLight");
    auto* environment = stage.Environment;
    // The first pair belongs to the main game, the second to the room; the calls below pick one of
    // them and switch the other's light off.
    environment->SetEnvironments(
        {engine::Ref<engine::GameObject>(mainLight), settings(Game::EnvironmentLightMode::Color)},
        {engine::Ref<engine::GameObject>(roomLight), settings(Game::EnvironmentLightMode::Skybox)});

    environment->SetMetaEnvironment();
    EXPECT_FALSE(mainLight->ActiveSelf());
    EXPECT_TRUE(roomLight->ActiveSelf());
    EXPECT_EQ(RenderSettings::GetAmbientMode(), engine::AmbientMode::Skybox);
    EXPECT_EQ(RenderSettings::ReflectionBounces(), 3);
    // Full blue is 1, and times the intensity 0.5 gives 0.5. The gradient's sky colour would have
    // given another value.
    EXPECT_FLOAT_EQ(RenderSettings::AmbientAt(Vector3::Up()).b, 0.5f);  // the sky's blue at half intensity

    environment->SetMainEnvironment();
    EXPECT_TRUE(mainLight->ActiveSelf());
    EXPECT_FALSE(roomLight->ActiveSelf());
    EXPECT_EQ(RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
    // Flat light is the same from every side and is not scaled by the intensity: 0.3 stays 0.3.
    EXPECT_FLOAT_EQ(RenderSettings::AmbientAt(Vector3::Up()).r, 0.3f);
    EXPECT_EQ(RenderSettings::CustomReflection(), nullptr);

    environment->SetEnvironments(
        {engine::Ref<engine::GameObject>(mainLight), settings(Game::EnvironmentLightMode::Gradient)},
        {engine::Ref<engine::GameObject>(roomLight), nullptr});
    environment->ChangeEnvironment(Game::EnvironmentType::MainGame);
    EXPECT_EQ(RenderSettings::GetAmbientMode(), engine::AmbientMode::Trilight);
    // Looking down reads the ground colour; the sky colour would give 0.9.
    EXPECT_FLOAT_EQ(RenderSettings::AmbientAt(Vector3::Down()).r, 0.1f);
    // An environment without settings changes no lighting, only the lights.
    environment->ChangeEnvironment(Game::EnvironmentType::MetaGame);
    EXPECT_EQ(RenderSettings::GetAmbientMode(), engine::AmbientMode::Trilight);
    EXPECT_TRUE(roomLight->ActiveSelf());
}

// ---- buying props ----

class PropPurchaseTest : public roomtest::RoomDecoTest {};

TEST_F(PropPurchaseTest, StarRules) {
    // The stars that vanish give the price: 3 for the first prop, 5 for the second, 25 - 15 = 10
    // for the fifth and 16 for the tenth. Pairs such as 16 and 15 stars with nine placed test both
    // sides of a price. With ten placed there is nothing left to buy, however many stars there
    // are.
    struct Case {
        int Unlocked, Stars;
        bool Bought, Completed;
        int StarsAfter, UnlockedAfter;
    };
    const Case cases[] = {
        {0, 3, true, false, 0, 1},      {0, 2, false, false, 2, 0},
        {1, 5, true, false, 0, 2},      {4, 25, true, false, 15, 5},
        {8, 13, false, false, 13, 8},   {9, 16, true, true, 0, 10},
        {9, 15, false, false, 15, 9},   {10, 99, false, false, 99, 10},
        {-3, 99, false, false, 99, -3},  // a damaged count names no prop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Unlocked << " placed, " << c.Stars << " stars");
        Meta().SetUnlockedCount(RoomKey::Room1, c.Unlocked);
        Player().StarNum = c.Stars;
        stage.Controller->CreateRoom(false, RoomKey::Room1);
        auto result = Buy();
        EXPECT_EQ(result.Unlocked, c.Bought);
        EXPECT_EQ(result.RoomCompleted, c.Completed);
        EXPECT_EQ(Player().StarNum, c.StarsAfter);
        EXPECT_EQ(Unlocked(), c.UnlockedAfter);
        // Ten props make a full room. The damaged count of -3 must stay as it is and not read as
        // full.
        EXPECT_EQ(MetaGameController::IsUnlockAll(), c.UnlockedAfter >= 10);
    }
    // What is stored is the last purchase, both records of it (a refusal saves nothing).
    Game::SaveData::PlayerDataSaver::SubsystemRegistration();
    // Both savers drop what they hold, so the next reads come from the store. In memory the last
    // case left -3 placed and 99 stars; the 10 and 0 expected below were saved by the case with
    // nine placed and 16 stars.
    Game::SaveData::MetaGameDataSaver::SubsystemRegistration();
    EXPECT_EQ(Unlocked(), 10);
    EXPECT_EQ(Player().StarNum, 0);
}

TEST_F(PropPurchaseTest, NoRoomNoPurchase) {
    // Enough for the first prop many times over, so the missing room is the only reason for the
    // refusal.
    Player().StarNum = 50;
    auto result = Buy();
    EXPECT_FALSE(result.Unlocked);
    EXPECT_EQ(Player().StarNum, 50);
    EXPECT_EQ(Unlocked(), 0);
}

TEST_F(PropPurchaseTest, StarsSpentDuringTheAnimationAreCheckedAgainAndNeverGoNegative) {
    // Exactly the price of the first prop, so the first check passes and any spending meanwhile
    // makes the second one fail.
    Player().StarNum = 3;
    stage.Controller->CreateRoom();
    auto buying = MetaGameController::UnlockRoomPropAsync(MetaGameController::Self(stage.Controller), {});
    _frames.Step(2);
    ASSERT_FALSE(buying.IsCompleted());  // the prop is still growing in
    Player().StarNum = 1;                // something else spent them meanwhile
    _frames.StepUntil([&] { return buying.IsCompleted(); });
    // The purchase ends normally with a refusal, so reading its result does not throw.
    EXPECT_FALSE(buying.GetResult().Unlocked);
    EXPECT_EQ(Player().StarNum, 1);
    EXPECT_EQ(Unlocked(), 0);
}

TEST_F(PropPurchaseTest, ACancelledAnimationChangesNothingAndTheLastPropCompletesTheRoomOnce) {
    Player().StarNum = 200;
    Meta().SetUnlockedCount(RoomKey::Room1, 9);
    stage.Controller->CreateRoom();
    engine::CancellationTokenSource cancel;
    auto buying = MetaGameController::UnlockRoomPropAsync(MetaGameController::Self(stage.Controller), cancel.Token());
    _frames.Step(2);
    cancel.Cancel();
    // The cancellation has to reach the waiting animation, which takes further frames.
    _frames.Step(2);
    ASSERT_TRUE(buying.IsCompleted());
    // Stars are taken after the animation, so a cancelled purchase has nothing to pay back.
    EXPECT_EQ(Player().StarNum, 200);
    EXPECT_EQ(Unlocked(), 9);

    Room* room = stage.Controller->CurrentRoom();
    int completes = 0;
    // Added after the cancelled attempt, on the same room, so the counter sees only the purchases
    // that follow.
    room->Complete.AddListener([&] { ++completes; });
    // The new player's gems and hints need not be zero, so the reward is measured against what was
    // there before.
    const int gems = Player().GemNum, hints = Player().HintNum;
    // The reward is given in the order gems, hints, and is paid because this purchase completes
    // the room.
    auto result = Buy({}, {300, 10});
    EXPECT_TRUE(result.Unlocked);
    EXPECT_TRUE(result.RoomCompleted);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Player().StarNum, 200 - 16);
    EXPECT_EQ(Player().GemNum, gems + 300);
    EXPECT_EQ(Player().HintNum, hints + 10);
    // The count includes the cancelled attempt, which therefore must not have played the
    // completion sound.
    EXPECT_EQ(PlaysOf(roomComplete), 1);
    EXPECT_GE(PlaysOf(roomDeco), 1);
    EXPECT_TRUE(MetaGameController::IsUnlockAll());

    // With the room full, another attempt is refused, and neither the event nor the reward comes a
    // second time.
    EXPECT_FALSE(Buy({}, {300, 10}).Unlocked);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Player().GemNum, gems + 300);
}

}  // namespace
