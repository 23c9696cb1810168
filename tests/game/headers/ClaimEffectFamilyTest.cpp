/*
 * Steps the star, header gem and glitter effects in frames of 0.05 s and checks when sprites move,
 * sounds play and callbacks arrive. Stars and header gems refuse a second claim while one is
 * running, whereas glitters may overlap. A random source fixed at zero makes the landing times of
 * stars predictable, and an inactive count equal to the pool's total shows that every sprite was
 * given back.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/effects/UIGlitterAnimation.h"
#include "game/shell/effects/UIGlitterOneAnimation.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"
#include "game/shell/effects/UIStarAnimation.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

// The gem claim's relatives: stars, a header's own gems and the glitter.
class ClaimEffectFamilyTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        // Registered under its name before an effect exists, so the glitter's plays can be counted
        // through this very clip.
        AudioMap::Instance()->AssignClip("Glitter", glitter);
    }
    // The positions the sprites of an effect take, one list per frame.
    template <class Effect>
    static std::vector<Vector3> Positions(Effect* effect) {
        std::vector<Vector3> positions;
        // Only active children count, because a pooled sprite may remain under the effect while it
        // is inactive.
        for (auto* child : effect->GetTransform()->Children())
            if (child->GetGameObject()->ActiveSelf()) positions.push_back(child->Position());
        return positions;
    }

    std::shared_ptr<AudioClip> glitter = std::make_shared<AudioClip>("Glitter", 0.5f);
};

}  // namespace

TEST_F(ClaimEffectFamilyTest, StarsFlyStraightWithTheGemsSoundsAndEveryShareArrives) {
    auto* stars = PlayScreenBuilder::CreateStarAnimation(Root());
    _frames.Step(1);
    stars->SetRandom([] { return 0.0f; });  // every star waits the shortest 0.3 s
    std::vector<int> shares;
    const Vector3 start{100, 200, 0};
    ASSERT_TRUE(stars->PlayClaimAnimation(40, 15, start, {400, 900, 0}, [&](int share) { shares.push_back(share); }));
    EXPECT_TRUE(stars->IsPlaying());
    EXPECT_EQ(stars->ActiveSpriteCount(), 15);
    // A refused claim returns false and logs a message; it neither throws nor disturbs the stars
    // already flying.
    EXPECT_FALSE(stars->PlayClaimAnimation(5, 15, {}, {}, nullptr));
    EXPECT_TRUE(_log->Contains("Can not play. Animation is not completed"));

    // No burst: through the wait every star stays on its start.
    _frames.Step(5);
    for (const auto& position : Positions(stars)) EXPECT_EQ(position, start);
    _frames.Step(4);  // 0.45 s
    EXPECT_EQ(PlaysOf(coin), 1);
    EXPECT_EQ(PlaysOf(coinLoop), 1);

    _frames.Step(6);  // 0.75 s: still flying (wait 0.3 s and flight 0.5 s)
    EXPECT_TRUE(shares.empty());
    // The landing at 0.3 + 0.5 = 0.8 s falls between the checks at 0.75 s and 0.85 s, so the test
    // doesn't depend on the exact frame.
    _frames.Step(2);  // 0.85 s
    EXPECT_FALSE(stars->IsPlaying());
    // Only the sum is checked here: however the 40 are divided among the stars, none may be lost.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 40);
    EXPECT_EQ(stars->Pool()->CountInactive(), stars->Pool()->CountAll());
}

TEST_F(ClaimEffectFamilyTest, AHeaderClaimFliesToItsCounterSilentlyAndOneAtATime) {
    auto* counter = MakeRect("GemCounter", Root(), {450, 920}, {40, 40});
    auto* gems = PlayScreenBuilder::CreateHeaderGemAnimation(Root(), counter->GetTransform());
    _frames.Step(1);
    gems->SetRandom([] { return 0.0f; });
    ASSERT_TRUE(gems->PlayClaimAnimation(100, 15, {270, 480}));
    EXPECT_EQ(gems->ActiveSpriteCount(), 15);
    EXPECT_FALSE(gems->PlayClaimAnimation(10, 15, {0, 0}));
    EXPECT_TRUE(_log->Contains("Can not play. Animation is not completed"));

    _frames.StepUntil([&] { return !gems->IsPlaying(); });
    // Unlike the stars above, a header claim must leave both coin clips unplayed and its loop
    // source idle.
    EXPECT_EQ(PlaysOf(coin), 0);
    EXPECT_EQ(PlaysOf(coinLoop), 0);
    EXPECT_FALSE(gems->LoopSource()->IsPlaying());
    EXPECT_EQ(gems->Pool()->CountInactive(), gems->Pool()->CountAll());

    // Nothing for no gems; once the claim has ended the next one plays.
    EXPECT_FALSE(gems->PlayClaimAnimation(0, 15, {0, 0}));
    // Three gems are fewer than the 15 sprites asked for, so only three sprites fly.
    ASSERT_TRUE(gems->PlayClaimAnimation(3, 15, {10, 10}));
    EXPECT_EQ(gems->ActiveSpriteCount(), 3);
    _frames.StepUntil([&] { return !gems->IsPlaying(); });
    EXPECT_TRUE(UnobservedMessages().empty());
}

TEST_F(ClaimEffectFamilyTest, AHeaderClaimWithoutACounterPlaysNothing) {
    // A null counter leaves the gems no target, so the claim is refused before anything starts.
    auto* gems = PlayScreenBuilder::CreateHeaderGemAnimation(Root(), nullptr);
    _frames.Step(1);
    EXPECT_FALSE(gems->PlayClaimAnimation(10, 15, {0, 0}));
    EXPECT_FALSE(gems->IsPlaying());
}

TEST_F(ClaimEffectFamilyTest, TheGlitterPathRisesHalfwayAndEndsOnTheTarget) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{300, 400, 0};  // 500 apart
    const auto path = UIGlitterOneAnimation::Path(start, end);
    // With 21 points, index 10 is the exact middle: half of (300, 400) in x and y, with z raised
    // to 50, a tenth of the 500 distance.
    ASSERT_EQ(path.size(), 21u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path[10], Vector3(150, 200, 50));
    EXPECT_EQ(path.back(), end);
    EXPECT_EQ(UIGlitterOneAnimation::PointAt(path, 0.0f), start);
    EXPECT_EQ(UIGlitterOneAnimation::PointAt(path, 1.0f), end);
    EXPECT_NEAR(UIGlitterOneAnimation::PointAt(path, 0.5f).z, 50.0f, 0.5f);
    // A glitter asked to go nowhere stays put.
    EXPECT_EQ(UIGlitterOneAnimation::PointAt(UIGlitterOneAnimation::Path(end, end), 0.5f), end);
}

TEST_F(ClaimEffectFamilyTest, GlittersFlyTogetherEachChimingAndLandingAfterItsRest) {
    auto* effect = PlayScreenBuilder::CreateGlitterAnimation(Root());
    _frames.Step(1);
    int landed = 0;
    effect->PlayClaimAnimation({0, 0, 0}, {300, 400, 0}, [&] { ++landed; });
    // Puts the second glitter 0.1 s behind the first, so both are in the air together but finish
    // at different times.
    _frames.Step(2);
    effect->PlayClaimAnimation({50, 50, 0}, {300, 400, 0}, [&] { ++landed; });
    _frames.Step(1);
    EXPECT_EQ(PlaysOf(glitter), 2);
    EXPECT_EQ(effect->Pool()->CountAll() - effect->Pool()->CountInactive(), 2);

    _frames.Step(11);  // 0.7 s after the first: on the target, resting
    // Reaching the target is not yet landing: the callback waits until the rest on the target is
    // over.
    EXPECT_EQ(landed, 0);
    ASSERT_FALSE(Positions(effect).empty());
    EXPECT_LT((Positions(effect).front() - Vector3(300, 400, 0)).Magnitude(), 0.01f);
    // The second glitter is only 0.95 s old at this point, which is why just one callback has
    // come. Two more frames bring it to 1.05 s as well.
    _frames.Step(7);  // 1.05 s
    EXPECT_EQ(landed, 1);
    _frames.Step(2);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(effect->Pool()->CountInactive(), effect->Pool()->CountAll());

    Object::Destroy(effect->GetGameObject());
    // Gives the destruction time to run, so that a task failing because of it would show up among
    // the unobserved messages.
    _frames.Step(2);
    EXPECT_TRUE(UnobservedMessages().empty());
}
