#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "game/devtools/DevRewardAds.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "tests/support/game/ScreenFixture.h"

namespace devtoolstest {

// The screen fixture with the clock pinned (moved by hand or by the frames stepped), the
// generated catalogue sprites, and rewarded ads answered by the test: each show is recorded as
// "<level>:<placement>" and ends when the test calls FinishAd.
class DevtoolsTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        nowTicks = engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc).Ticks();
        engine::DateTime::SetClockForTests([this] { return nowTicks; });
        Game::DevRewardAds::SetShowerForTests([this](int level, std::string placement) {
            adShows.push_back(std::to_string(level) + ":" + placement);
            pendingAd = std::make_shared<engine::TaskCompletionSource<bool>>();
            return pendingAd->GetTask();
        });
    }
    void TearDown() override {
        Game::DevRewardAds::SetShowerForTests(nullptr);
        ScreenTest::TearDown();
        engine::DateTime::ResetClock();
    }

    Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    engine::DateTime Now() const { return engine::DateTime(nowTicks, engine::DateTimeKind::Utc); }
    void Advance(double seconds) { nowTicks += static_cast<std::int64_t>(seconds * engine::TimeSpan::TicksPerSecond); }
    // Frames of 0.05 s, the clock moving with them.
    void StepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 20 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Advance(0.05);
            _frames.Step(1);
        }
    }
    void FinishAd(bool rewarded) {
        ASSERT_TRUE(pendingAd);
        auto ad = pendingAd;
        pendingAd.reset();
        ad->TrySetResult(rewarded);
    }

    std::int64_t nowTicks = 0;
    std::vector<std::string> adShows;
    std::shared_ptr<engine::TaskCompletionSource<bool>> pendingAd;
};

}  // namespace devtoolstest
