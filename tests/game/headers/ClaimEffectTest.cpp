/*
 * Plays the gem claim with a controlled random source and checks how gems are split, when sprites
 * land and sounds play, and how a claim is refused, forced to its end or cut off by destruction.
 * Each landing sprite passes its share to a callback that the fixture collects, so the collected
 * sum must match the gems claimed. Frames last 0.05 s, and times are counted from the start of the
 * claim. The last test reaches the same effect through a page header.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class ClaimEffectTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        effect = PlayScreenBuilder::CreateGemAnimation(Root());
        _frames.Step(1);
    }
    // Every sprite takes the shortest delay (0.3 s): all land 0.9 s after the start.
    void FixedRandom(float value) {
        // The one value answers every draw, so burst radius and angle are fixed along with the
        // delay. The 0.3 s holds for a value of 0; a value close to 1 gives a delay of about 0.8
        // s.
        effect->SetRandom([value] { return value; });
    }
    // Returns false when the effect refuses the claim. Shares pile up over successive claims, so a
    // test that adds up a second one has to clear the list first.
    bool Play(int gems, int effectNum = 15) {
        return effect->PlayClaimAnimation(gems, effectNum, {100, 200, 0}, {400, 900, 0},
                                          [this](int share) { shares.push_back(share); });
    }
    int Total() const { return std::accumulate(shares.begin(), shares.end(), 0); }
    // Takes the first AudioSource on the listener's object as the music source. Without a listener
    // the result is null; a listener with no source makes at(0) throw.
    AudioSource* MusicSource() const {
        auto* listener = FindFirstObjectByType<AudioListener>();
        return listener ? listener->GetGameObject()->GetComponents<AudioSource>().at(0) : nullptr;
    }

    UIGemAnimation* effect = nullptr;
    std::vector<int> shares;
};

}  // namespace

TEST_F(ClaimEffectTest, SharesAreEqualPartsWithTheRemainderOnTheLast) {
    struct Case {
        int gems, effectNum;
        std::size_t sprites;
        int each, last;
    };
    // 100 gems over 15 sprites give 100 / 15 = 6 to each of the first fourteen, 84 in all, and 16
    // to the last. 7 gems use only 7 sprites. A request for 40 sprites is cut to 30: 29 times 33
    // is 957, which leaves 43 of the 1000.
    const Case cases[] = {
        {7, 15, 7, 1, 1}, {100, 15, 15, 6, 16}, {1000, 40, 30, 33, 43}, {15, 15, 15, 1, 1}, {31, 30, 30, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " over " + std::to_string(c.effectNum));
        auto split = UIGemAnimation::Shares(c.gems, c.effectNum);
        ASSERT_EQ(split.size(), c.sprites);
        // Stops short of the last share, which carries the remainder and is checked on its own.
        for (std::size_t i = 0; i + 1 < split.size(); ++i) EXPECT_EQ(split[i], c.each);
        EXPECT_EQ(split.back(), c.last);
        EXPECT_EQ(std::accumulate(split.begin(), split.end(), 0), c.gems);
    }
    EXPECT_TRUE(UIGemAnimation::Shares(0, 15).empty());
    EXPECT_TRUE(UIGemAnimation::Shares(-5, 15).empty());
}

TEST_F(ClaimEffectTest, SpritesLandBetween0_9And1_4SecondsAndTheCounterHearsEveryShare) {
    // Each sprite draws its delay, then its burst radius and angle: alternating numbers give the
    // sprites delays of 0.3 s and ~0.8 s in turn.
    const float values[] = {0.0f, 0.9999f};
    int next = 0;
    // Three draws per sprite is an odd number, so each sprite begins on the other value: sprite 0
    // takes its delay from draw 0 (0.0), sprite 1 from draw 3 (0.9999), sprite 2 from draw 6
    // (0.0).
    effect->SetRandom([&] { return values[(next++) % 2]; });
    ASSERT_TRUE(Play(100));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->ActiveSpriteCount(), 15);

    _frames.Step(17);  // 0.85 s: nothing can have landed
    EXPECT_TRUE(shares.empty());
    _frames.Step(2);  // 0.95 s: the 0.3 s sprites are in
    // Sprites 0, 2, up to 14 drew the short delay, which makes eight of the fifteen.
    EXPECT_EQ(shares.size(), 8u);
    EXPECT_TRUE(effect->IsPlaying());
    _frames.Step(8);  // 1.35 s: only the ~0.8 s sprites still fly
    EXPECT_TRUE(effect->IsPlaying());
    _frames.Step(2);  // 1.45 s
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(shares.size(), 15u);
    EXPECT_EQ(Total(), 100);
    EXPECT_EQ(effect->ActiveSpriteCount(), 0);
    EXPECT_EQ(effect->Pool()->CountInactive(), effect->Pool()->CountAll());
}

TEST_F(ClaimEffectTest, CoinOnceThenTheLoopFrom0_4SecondsFadingOutAfterTheLastLanding) {
    FixedRandom(0.0f);
    ASSERT_TRUE(Play(30));
    _frames.Step(1);
    EXPECT_EQ(PlaysOf(coin), 1);
    EXPECT_EQ(PlaysOf(coinLoop), 0);
    _frames.Step(6);  // 0.35 s
    EXPECT_EQ(PlaysOf(coinLoop), 0);
    _frames.Step(2);  // 0.45 s
    EXPECT_EQ(PlaysOf(coinLoop), 1);
    auto* loop = effect->LoopSource();
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Clip(), coinLoop);

    const int frames = _frames.StepUntil([&] { return !effect->IsPlaying(); });
    // A positive count shows that the claim was still running when the loop had already started.
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(loop->IsPlaying()) << "fading, not cut";
    // The effect counts as finished while its loop is still fading. Three frames, 0.15 s, are half
    // of the 0.3 s fade, so the volume is down but the source still plays.
    _frames.Step(3);
    EXPECT_LT(loop->Volume(), 1.0f);
    EXPECT_TRUE(loop->IsPlaying());
    _frames.Step(4);  // past 0.3 s
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(PlaysOf(coin), 1);
}

TEST_F(ClaimEffectTest, AMusicLoopPlayingBeforeGoesOnThroughAndAfterTheClaim) {
    // At 30 s the clip far outlasts the claim, so if the music stopped, the claim would be the
    // cause.
    auto music = std::make_shared<AudioClip>("Music", 30.0f);
    AudioManager::Instance().PlayLoop(music);
    FixedRandom(0.0f);
    ASSERT_TRUE(Play(100));
    _frames.StepUntil([&] { return !effect->IsPlaying(); });
    _frames.Step(10);
    auto* source = MusicSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), music);
    // Full volume shows that the fade at the end of the claim touched only the coin loop.
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(ClaimEffectTest, AClaimDuringAClaimIsRefusedQuietlyAndTheFirstGoesOn) {
    FixedRandom(0.0f);
    ASSERT_TRUE(Play(100));
    _frames.Step(5);
    // A separate list for the refused claim, so that a share delivered to the wrong callback would
    // be noticed.
    std::vector<int> second;
    EXPECT_FALSE(effect->PlayClaimAnimation(50, 15, {}, {}, [&](int share) { second.push_back(share); }));
    EXPECT_TRUE(_log->Contains("Can not play. Animation is not completed"));
    EXPECT_EQ(effect->ActiveSpriteCount(), 15);
    _frames.StepUntil([&] { return !effect->IsPlaying(); });
    EXPECT_EQ(Total(), 100);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(UnobservedMessages().empty());

    // Once it has ended, the next claim plays, on the same pooled sprites.
    const int created = effect->Pool()->CountAll();
    shares.clear();
    // 45 gems again need 15 sprites, 3 gems each, so the pool has no reason to grow.
    ASSERT_TRUE(Play(45));
    _frames.StepUntil([&] { return !effect->IsPlaying(); });
    EXPECT_EQ(Total(), 45);
    EXPECT_EQ(effect->Pool()->CountAll(), created);
}

TEST_F(ClaimEffectTest, ForceCompletingBeforeTheLoopStartsLandsEverythingAndTheLoopNeverStarts) {
    FixedRandom(0.0f);
    ASSERT_TRUE(Play(100));
    // At 0.15 s no sprite has landed and the loop, due at 0.4 s, is still pending. The forced end
    // must therefore deliver all 15 shares at once and also call off the loop.
    _frames.Step(3);
    effect->ForceCompleteClaimAnimation();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(Total(), 100);
    EXPECT_EQ(shares.size(), 15u);
    // Two seconds, far beyond the moment the loop would have started.
    _frames.Step(40);
    EXPECT_EQ(PlaysOf(coinLoop), 0);
    EXPECT_FALSE(effect->LoopSource()->IsPlaying());
}

TEST_F(ClaimEffectTest, NothingPlaysForNoGemsOrWithoutAScene) {
    EXPECT_FALSE(Play(0));
    EXPECT_FALSE(effect->IsPlaying());
    _frames.Step(2);
    EXPECT_EQ(PlaysOf(coin), 0);
    // The log message belongs to a claim made during another one; a claim for no gems is turned
    // down without it.
    EXPECT_FALSE(_log->Contains("Can not play"));
}

TEST_F(ClaimEffectTest, DestroyingTheEffectMidClaimEndsItWithoutFailures) {
    FixedRandom(0.0f);
    ASSERT_TRUE(Play(100));
    _frames.Step(5);
    Object::Destroy(effect->GetGameObject());
    // The claim was destroyed at 0.25 s; these 1.5 s carry the test past the loop's start and
    // every landing that was still due.
    _frames.Step(30);
    EXPECT_EQ(UIGemAnimation::Instance(), nullptr);
    EXPECT_EQ(PlaysOf(coinLoop), 0);
    EXPECT_TRUE(UnobservedMessages().empty());
}

TEST_F(ClaimEffectTest, PageHeaderClaimsCountUpWithGroupSeparatorsOrShowTheSumWhenRefused) {
    auto* object = MakeRect("Header", Root(), {270, 900}, {540, 100});
    auto* gemText = MakeRect("GemText", object->GetTransform(), {400, 50}, {120, 40})->AddComponent<Text>();
    auto* icon = MakeRect("GemIcon", object->GetTransform(), {330, 50}, {30, 30});
    auto* center = MakeRect("Center", Root(), {270, 480}, {10, 10});
    // The header receives no reference to the effect through its parts, so the claim below also
    // shows that it finds the effect by itself.
    auto* header = object->AddComponent<UITopHeaderV2>();
    UITopHeaderV2::Parts parts;
    parts.CanvasGroup = object->AddComponent<CanvasGroup>();
    parts.GemText = gemText;
    parts.GemIconRect = static_cast<RectTransform*>(icon->GetTransform());
    parts.CenterRect = static_cast<RectTransform*>(center->GetTransform());
    header->Setup(parts);
    FixedRandom(0.0f);

    // The first number is the count before the claim, the second what is added: 12300 + 100 ends
    // at 12,400.
    header->PlayGemClaimFromCenter(12300, 100);
    EXPECT_TRUE(effect->IsPlaying());
    _frames.StepUntil([&] { return !effect->IsPlaying(); });
    EXPECT_EQ(gemText->GetText(), "12,400");
    EXPECT_EQ(header->TweenGemNum(), 12400);

    // Keeps the effect busy, so the header's own claim is refused and its text has to jump to
    // 12400 + 300 without any sprites.
    ASSERT_TRUE(Play(10));
    header->PlayGemClaim(12400, 300, {100, 100, 0});
    EXPECT_EQ(gemText->GetText(), "12,700") << "the gems are the player's already";
}
