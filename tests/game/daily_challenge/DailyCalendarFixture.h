/*
 * A test first sets the player's progress and the ad answers, then calls Open, which loads the
 * scene and puts the scripted play and ads in place. From there taps drive the screens, and the
 * wait helpers step frames until the calendar or the gift dialog is ready. A played daily puzzle
 * moves the saved progress on, which the calendar reads when it returns. Time stands still between
 * calls to SetNow, however many frames run. After Kill there is no scene, so Open has to follow
 * before anything is looked up again.
 */
#pragma once
// The daily calendar in the real game scene: the home screens' fixture with a scripted play
// controller that records a daily clear as the real one does, scripted ads, a fixed UTC clock, a
// way to kill the process (only what was saved is left), and finders for the calendar's parts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/FrameWaits.h"
#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/GiftAnimator.h"
#include "game/features/daily_challenge/UIDailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallengeCalendar.h"
#include "game/features/daily_challenge/UIDailyChallengeContent.h"
#include "game/features/daily_challenge/UIDailyChallengeDialog.h"
#include "game/features/daily_challenge/UIDailyChallengePiecesTemplate.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/play/PlayPorts.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UITimerMyButton.h"
#include "game/shell/headers/UITopFooter.h"
#include "tests/game/home/HomeFixture.h"

namespace dailytest {

using namespace Game;
using S = HomeController::State;
using engine::DateTime;
using engine::TimeSpan;

// Returns only a button that is active along with its parents, and null otherwise, so callers can
// poll it to learn whether a button is on screen yet.
inline UIMyButton* Find(const std::string& name) {
    for (auto* button : engine::FindObjectsByType<UIMyButton>())
        if (button->GetGameObject()->Name() == name && button->GetGameObject()->ActiveInHierarchy()) return button;
    return nullptr;
}

inline UIMyToggle* FindToggle(const std::string& name) {
    for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
        if (toggle->GetGameObject()->Name() == name) return toggle;
    return nullptr;
}

// The first object of that name, under `root` when one is given (other screens use the same names).
inline engine::GameObject* FindObject(const std::string& name, const engine::Transform* root = nullptr) {
    // Climbs from the object to the scene's top, counting the root itself as a match. With no root
    // the loop ends at once and everything qualifies.
    auto under = [root](const engine::Transform* t) {
        for (; root && t; t = t->Parent())
            if (t == root) return true;
        return root == nullptr;
    };
    // Switched-off objects are included, since tests look up things like the badge to check that
    // they are inactive.
    for (auto* transform : engine::FindObjectsByType<engine::RectTransform>(true))
        if (transform->GetGameObject()->Name() == name && under(transform)) return transform->GetGameObject();
    // Records a failure without ending the test, then returns a placeholder so that chained calls
    // at the caller do not go through null.
    ADD_FAILURE() << "no object " << name;
    static engine::GameObject* none = engine::GameObject::Create("none");
    return none;
}

class DailyCalendarFlowTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        SetNow(Start);
        Player().Level = 20;
        // Keeps the record consistent with level 20: the 19 levels before it are cleared.
        ClearLevels(1, 19, Difficulty::Normal);
        // The once-per-player reminder prompt has its own tests.
        Player().DailyChallengeNotificationDialogShown = true;
    }
    void TearDown() override {
        // The clock override is static and would otherwise carry over into the next test.
        DateTime::ResetClock();
        HomeTest::TearDown();
    }
    // The ticks are copied into the clock, which stays frozen there. The time is also kept in
    // _now, from which PassTheWait counts on and which Kill restores.
    void SetNow(DateTime utc) {
        _now = utc;
        std::int64_t ticks = utc.Ticks();
        DateTime::SetClockForTests([ticks] { return ticks; });
    }
    // The next daily puzzle is open.
    void PassTheWait() { SetNow(_now + Global::DailyChallengeInterval()); }

    // The game scene whose scripted play controller records a daily clear as the real one does.
    void Open() {
        LoadGameScene([this](HomeController& home) {
            HomeController::PlayPort port;
            port.PlayGameAsync = [this](HomeController::LevelInfoPtr info, engine::CancellationToken ct) {
                return PlayDaily(this, std::move(info), ct);
            };
            home.SetPlayPort(std::move(port));
        });
        // Changes a copy of the ports taken after the scene has loaded, so what the scene
        // installed, such as the daily reminder, is kept.
        auto ports = PlayPorts::Current();
        // InAdGroup is read at each call, so a test can change it after Open.
        ports.IsAbKey = [this](AbKeys key, AbKeys, AbKeys) { return key == AbKeys::dc_rv && InAdGroup; };
        ports.ShowRewardAsync = [this](int, std::string placement) {
            _adPlacements.push_back(placement);
            // Answers are used up from the front, and an empty list means not watched: {false,
            // true} gives one ad closed early, one watched, then refusals.
            const bool watched = !AdAnswers.empty() && AdAnswers.front();
            if (!AdAnswers.empty()) AdAnswers.erase(AdAnswers.begin());
            return engine::FromResult(watched);
        };
        PlayPorts::Set(std::move(ports));
        // The scripted ads above are always ready to be asked for.
        ShellHooks::SetRewardReadySource([] { return true; });
        ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    }
    // A static coroutine with its arguments by value: they live in its frame and stay valid across
    // the wait.
    static engine::Task<HomeController::LevelInfoPtr> PlayDaily(DailyCalendarFlowTest* test,
                                                                HomeController::LevelInfoPtr info,
                                                                engine::CancellationToken ct) {
        // Recorded before the wait, so a test sees the puzzle right after tapping Play.
        test->_played.push_back(info);
        auto waiting = engine::DelayFrame(3, ct);
        co_await waiting;
        // Only a daily puzzle moves daily progress. The clear time comes from the fixed clock, and
        // the save lets the clear outlive a Kill.
        if (info->GameMode() == GameMode::DailyChallenge) {
            auto& players = SaveData::PlayerDataSaver::Instance();
            players.Data().DailyChallengeLevel++;
            players.Data().DailyChallengeLastClearAt = DateTime::UtcNow();
            players.Save();
        }
        co_return info;
    }
    // The daily tab, until the calendar waits for the player.
    void OpenTheTab() {
        TapOn(FindToggle("Daily"));
        ASSERT_EQ(State(), S::DailyChallenge);
        ASSERT_TRUE(WaitForCalendar());
    }
    // All conditions must hold in the same frame, as the screen can be shown while its page still
    // animates or the footer still refuses touches. Returns false when the frames run out.
    bool WaitForCalendar(int frames = 600) {
        return StepUntil(
            [&] {
                auto* screen = UIDailyChallenge::Instance();
                return State() == S::DailyChallenge && screen->IsShow() && !screen->IsPlayingShowCalendar() &&
                       UITopFooter::Instance()->IsTouchEnable();
            },
            frames);
    }
    // The gift dialog, once its opening has settled and it takes taps.
    bool WaitForGiftDialog() {
        const bool shown = StepUntil([] {
            auto* dialog = UIDailyChallengeDialog::Instance();
            return dialog->IsShow() && Find("OpenGiftButton") != nullptr;
        });
        _frames.Step(20);
        return shown;
    }
    // Kills the process where it stands: what was saved is all that is left.
    void Kill() {
        engine::SceneManager::Reset();
        engine::SceneManager::ClearRegistrations();
        // Both folders are read before the resets and put back after them, because the files in
        // them are all that a killed process leaves behind.
        const auto persistent = engine::Application::PersistentDataPath();
        const auto cache = engine::Application::TemporaryCachePath();
        engine::Application::RunOnLoadResets();
        engine::Application::SetPersistentDataPath(persistent);
        engine::Application::SetTemporaryCachePath(cache);
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        engine::Application::SetVersion("1.2.3");
        BuildFlags::Set(BuildFlags{false, false, false});
        engine::Texture2D::Install();
        UseFakeServices();
        engine::Screen::SetSize(540, 960);
        _input = engine::ScriptedInputSource::Attach();
        // The time survives in the test object, so the restarted game continues at the same
        // moment.
        SetNow(_now);
    }
    // Sums the gems logged for one source, 0 if there are none. Both parameters are collected
    // before comparing, so their order in the event does not matter; a matching event must carry a
    // numeric count, or std::stoi throws.
    int AcquiredFrom(const std::string& itemId) const {
        int total = 0;
        for (const auto& event : _events->Events()) {
            if (event.Name != "acquired_gems") continue;
            std::string count, item;
            for (const auto& [key, value] : event.Parameters) {
                if (key == "count") count = value;
                if (key == "itemId") item = value;
            }
            if (item == itemId) total += std::stoi(count);
        }
        return total;
    }
    static UIDailyChallengeCalendar* Page() { return UIDailyChallenge::Instance()->SelectedCalendar(); }
    static UIDailyChallengePiecesTemplate* Pieces() { return Page() ? Page()->Pieces() : nullptr; }
    // Days count from 1 and wrap by page: with 15 pieces, day 16 gives index 0. The day is not
    // checked against the page on show, so days 2 and 17 reach the same piece. Null while no page
    // is shown.
    static UIDailyChallengeContent* DayPiece(int day) {
        return Pieces() ? Pieces()->Piece((day - 1) % UIDailyChallengePiecesTemplate::PieceCount) : nullptr;
    }
    // Positive dx swipes right. The move is split into four equal steps with a frame each, so from
    // x 270 with dx 200 the finger passes 320, 370, 420 and 470 before it lifts.
    void Swipe(engine::Vector2 from, float dx) {
        _input->Press(from);
        _frames.Step(1);
        for (int i = 1; i <= 4; ++i) {
            _input->Move({from.x + dx * static_cast<float>(i) / 4, from.y});
            _frames.Step(1);
        }
        _input->Release();
        _frames.Step(1);
    }

    static inline const DateTime Start{2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc};
    DateTime _now = Start;
    bool InAdGroup = false;
    // One entry per ad, in the order they are asked for; true means watched to the end.
    std::vector<bool> AdAnswers;
    std::vector<std::string> _adPlacements;
};

}  // namespace dailytest
