#include "game/shell/home/Startup.h"

#include <exception>
#include <functional>
#include <optional>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/core/SceneNames.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/SaverBase.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/play/level/StarDataConverter.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/MaxTrackingSDKProvider.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/attribution/AdjustEventToken.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/shell/home/HomePuzzleLoader.h"
#include "game/shell/home/Loading.h"

namespace Game::Startup {

namespace {

// A task started ahead of the step that waits for it. A failure to start it is kept for that
// step; a task nobody waits for (the flow ended first) is forgotten, and only its failure logged.
class StartedAhead {
public:
    explicit StartedAhead(const std::function<engine::Task<void>()>& start) {
        try {
            _task = start();
        } catch (...) {
            _error = std::current_exception();
        }
    }
    ~StartedAhead() {
        if (_task) _task->Forget();
    }
    StartedAhead(const StartedAhead&) = delete;
    StartedAhead& operator=(const StartedAhead&) = delete;

    engine::Task<void> Take() {
        if (_error) std::rethrow_exception(_error);
        auto task = std::move(*_task);
        _task.reset();
        return task;
    }

private:
    std::optional<engine::Task<void>> _task;
    std::exception_ptr _error;
};

Startup::Hooks& s_hooks() {
    static Startup::Hooks hooks;
    return hooks;
}

// The store's state is told once per opening of the store, not again on a retry.
bool& s_storeNoticeGiven() {
    static bool given = false;
    return given;
}

ENGINE_ON_APPLICATION_LOAD("Game::Startup", [] {
    s_hooks() = {};
    s_storeNoticeGiven() = false;
});

using engine::Preferences;

// What the player must know about the save store, or nothing.
std::string StoreNotice() {
    std::string notice;
    if (SaveData::SaveHealth::WasSavedProgressUnreadable())
        notice = "Your saved progress could not be read, so the game starts afresh.";
    if (!SaveData::SaveHealth::IsProgressKept()) {
        if (!notice.empty()) notice += "\n";
        notice += "Progress cannot be saved on this device: it will not be kept when the game closes.";
    }
    return notice;
}

std::string NowUtcText() { return engine::DateTime::UtcNow().ToString(Startup::DateFormat); }

void StoreNow(const char* key) {
    Preferences::SetString(key, NowUtcText());
    Preferences::Save();
}

}  // namespace

void Startup::SetHooks(Hooks hooks) { s_hooks() = std::move(hooks); }

void Startup::SetLoading(Loading* loading) {
    _loading = engine::Ref<Loading>(loading);
    if (loading) {
        engine::Ref<Startup> self(this);
        loading->OnRetry = [self] {
            if (auto* startup = self.Get()) startup->Retry();
        };
    }
}

void Startup::Start() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(30);
    engine::Application::SetMultiTouchEnabled(false);
    RunAsync(engine::Ref<Startup>(this), GetCancellationTokenOnDestroy()).Forget();
}

void Startup::Retry() {
    if (_isRunning) return;
    if (auto* loading = _loading.Get()) loading->HideError();
    RunAsync(engine::Ref<Startup>(this), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> Startup::LoadAsync(engine::CancellationToken ct) { return LoadCore(engine::Ref<Startup>(this), ct); }

engine::Task<void> Startup::RunAsync(engine::Ref<Startup> self, engine::CancellationToken ct) {
    if (auto* startup = self.Get()) startup->_isRunning = true;
    // Start-up's steps wait a frame each; unpaced, they follow one another at once. The home
    // page paces again from its first frame, the error screen at once.
    engine::Application::SetFramePacing(false);
    std::exception_ptr failure;
    try {
        auto loading = LoadCore(self, ct);
        co_await loading;
    } catch (...) {
        failure = std::current_exception();
    }
    auto* startup = self.Get();
    if (startup) startup->_isRunning = false;
    if (!failure || engine::IsCancellation(failure)) co_return;
    engine::Application::SetFramePacing(true);  // the error screen waits for the player
    // Logged as any forgotten failure is, and told to the player, who can try again.
    engine::PublishUnobservedException(failure);
    if (!startup) co_return;
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    if (auto* loading = startup->_loading.Get())
        loading->ShowError("Start-up failed at \"" + startup->_progressText + "\": " + reason);
}

engine::Task<void> Startup::LoadCore(engine::Ref<Startup> self, engine::CancellationToken ct) {
    auto* startup = self.Get();
    if (!startup) co_return;
    const auto& hooks = s_hooks();
    startup->SetProgress("Start...");
    startup->_isFirst = !Preferences::HasKey(InstallVersionKey);
    // The first read above opened the store, setting aside a damaged one.
    if (!s_storeNoticeGiven()) {
        s_storeNoticeGiven() = true;
        const std::string notice = StoreNotice();
        if (auto* loading = startup->_loading.Get(); loading && !notice.empty()) loading->ShowNotice(notice);
    }
    if (startup->_isFirst) {
        startup->SetProgress("Save install data...");
        const std::string version = engine::Application::Version();
        const std::string time = NowUtcText();
        Preferences::SetString(InstallVersionKey, version);
        Preferences::SetString(InstallTimeKey, time);
        Preferences::Save();
        engine::Log::Info("#Info# install_version: " + version + ", install_time: " + time);
    }
    const std::string installVersion = Preferences::GetString(InstallVersionKey);
    const std::string installTime = Preferences::GetString(InstallTimeKey);
    startup->_installVersion = installVersion;
    if (auto* loading = startup->_loading.Get()) loading->SetVersionText(startup->VersionLine());

    // The home puzzle's picture is read and decoded beside the rest of the start-up; the flow waits
    // for it at its own step, which is also where a failure to start it is reported.
    StartedAhead preparing(hooks.PreparePictureLoader
                               ? hooks.PreparePictureLoader
                               : std::function<engine::Task<void>()>(&HomePuzzleLoader::PreparePictureLoader));
    startup->SetProgress("Fix screen orientation...");
    DeviceUtilities::FixScreenOrientation();
    LocalizationManager::Instance().Initialize();

    auto& hub = SDKProvider::Instance();
    auto line = [self](const char* text) {
        return [self, text] {
            if (auto* s = self.Get()) s->SetProgress(text);
        };
    };
    hub.OnStartAmazonInitializing = line("Initializing aps...");
    hub.OnStartAdjustInitializing = line("Initializing adjust...");
    hub.OnStartFacebookInitializing = line("Initializing facebook...");
    hub.OnStartFirebaseInitializing = line("Initializing firebase...");
    hub.OnStartMaxInitializing = line("Initializing max...");
    hub.OnStartGDPRInitializing = line("Initializing GDPR...");
    startup->SetProgress("Initializing sdks...");
    auto initializing = hooks.InitializeServices ? hooks.InitializeServices(installVersion, installTime, ct)
                                                 : hub.Initialize(installVersion, installTime, ct);
    co_await initializing;
    startup = self.Get();
    if (!startup) co_return;
    ct.ThrowIfCancellationRequested();

    Analytics::SetUserProperty("install_version", installVersion);
    Analytics::SetUserProperty("install_time", installTime);
    AdManager::Initialize();
    AudioManager::Initialize();
    AdjustEventToken::Inititalize();
    InitializeHaptic();
    InitializeSound();

    startup->SetProgress("Initializing login...");
    CheckLoginCount();
    if (startup->_isFirst)
        RegisterNotification();
    else
        ClearNotificationBadge();
    try {
        StarDataConverter::ConvertLevelProgressToStar();
    } catch (const std::exception& e) {
        // Bad or missing level content: the stars wait for a start that can read it, and the
        // puzzle itself shows the load error.
        engine::Log::Error(std::string("Star conversion skipped: ") + e.what());
    }

    startup->SetProgress("Initializing home puzzle...");
    auto prepared = preparing.Take();
    co_await prepared;
    startup = self.Get();
    if (!startup) co_return;
    ct.ThrowIfCancellationRequested();

    // The game waits for the player to have read the notice.
    if (auto* loading = startup->_loading.Get(); loading && loading->IsNoticeShown()) {
        auto reading = engine::WaitWhile(
            [self] {
                auto* s = self.Get();
                auto* view = s ? s->_loading.Get() : nullptr;
                return view && view->IsNoticeShown();
            },
            ct);
        co_await reading;
        startup = self.Get();
        if (!startup) co_return;
        ct.ThrowIfCancellationRequested();
    }

    startup->SetProgress("Loading scene...");
    MaxTrackingSDKProvider::Generic::TrackAppOpen();
    // Loading "Game" destroys this object: nothing of it is touched afterwards.
    auto loadingScene =
        hooks.LoadGameScene ? hooks.LoadGameScene() : engine::SceneManager::LoadSceneAsync(GameSceneName);
    co_await loadingScene;
}

void Startup::SetProgress(const std::string& progress) {
    _progressText = progress;
    engine::Log::Info("Startup: " + progress);
    if (auto* loading = _loading.Get()) loading->SetLoadingText(progress);
}

std::string Startup::Version() const {
    return engine::Application::Version() + _installVersion + (_isFirst ? "f" : "");
}

std::string Startup::VersionLine() const {
    return "Version " + engine::Application::Version() + " (installed " + _installVersion +
           (_isFirst ? ", first run)" : ")");
}

engine::DateTime Startup::ParseDateStringToDateTime(const std::string& dateString) {
    engine::DateTime result;
    if (engine::DateTime::TryParseExact(dateString, DateFormat, result)) return result;
    engine::Log::Warning("Invalid date format. dateString=" + dateString);
    return engine::DateTime::MinValue();
}

engine::DateTime Startup::GetLastAm5Time(engine::DateTime time) {
    const engine::DateTime date = time.Date();
    if (time.Hour() >= 5) return date.AddHours(5);
    // The first day of the calendar has no day before it; its own 05:00 will do.
    if (date.Ticks() < engine::TimeSpan::TicksPerDay) return date.AddHours(5);
    return date.AddDays(-1).AddHours(5);
}

int Startup::LoginDaysBetween(engine::DateTime earlierLocal, engine::DateTime laterLocal) {
    // Both points sit at 05:00 wall-clock time, so their dates differ by whole days even across a
    // clock change.
    const auto a = GetLastAm5Time(earlierLocal).Date();
    const auto b = GetLastAm5Time(laterLocal).Date();
    return static_cast<int>((b.Ticks() - a.Ticks()) / engine::TimeSpan::TicksPerDay);
}

void Startup::CheckLoginCount() {
    const std::string installTime = Preferences::GetString(InstallTimeKey);
    if (installTime.empty()) return;
    const auto installUtc =
        engine::DateTime::SpecifyKind(ParseDateStringToDateTime(installTime), engine::DateTimeKind::Utc);
    const auto installLocal = installUtc.ToLocalTime();
    CheckConsecutiveLoginCount(installLocal);
    CheckTotalLoginCount(installLocal);
}

namespace {

struct LoginDays {
    bool First = false;
    int D = 0;
    int I = 0;
};

LoginDays ReadLoginDays(const char* key, engine::DateTime installLocalTime) {
    const std::string last = Preferences::GetString(key);
    if (last.empty()) return {true, 0, 0};
    const auto lastLocal =
        engine::DateTime::SpecifyKind(Startup::ParseDateStringToDateTime(last), engine::DateTimeKind::Utc)
            .ToLocalTime();
    const auto nowLocal = engine::DateTime::Now();
    return {false, Startup::LoginDaysBetween(lastLocal, nowLocal),
            Startup::LoginDaysBetween(installLocalTime, nowLocal)};
}

}  // namespace

void Startup::CheckConsecutiveLoginCount(engine::DateTime installLocalTime) {
    const auto days = ReadLoginDays(LastConsecutiveLoginTimeKey, installLocalTime);
    if (days.First) {
        StoreNow(LastConsecutiveLoginTimeKey);
        return;
    }
    // The same login day counts nothing. A missed day ends the streak for good: the key keeps its
    // old time, so every later login sees the gap too. The count is the login day since install
    // (the install day is day 1), which is what the attribution milestones for days 3 to 7 mean.
    if (days.D != 1) return;
    const int n = days.I + 1;
    if (n >= 3 && n <= 7) Analytics::ConsecutiveLoginCount(n);
    StoreNow(LastConsecutiveLoginTimeKey);
}

void Startup::CheckTotalLoginCount(engine::DateTime installLocalTime) {
    const auto days = ReadLoginDays(LastTotalLoginTimeKey, installLocalTime);
    if (days.First) {
        StoreNow(LastTotalLoginTimeKey);
        return;
    }
    if (days.D < 1) return;
    const int c = Preferences::GetInt(TotalLoginCountKey, 1);
    if (c >= 2 && c <= 6 && days.I < 7) Analytics::TotalLoginCount(c + 1);
    Preferences::SetInt(TotalLoginCountKey, c + 1);
    StoreNow(LastTotalLoginTimeKey);
}

void Startup::RegisterNotification() {
    if (RemoteSettings::GetRemoteValue(RemoteConfigKey::notification) != "1") return;
    auto& localization = LocalizationManager::Instance();
    for (int i = 1; i <= ReminderCount; ++i) {
        const std::string title = localization.Get(engine::Format("NOTIFICATION_TITLE_{0}", i));
        const std::string message = localization.Get(engine::Format("NOTIFICATION_MESSAGE_{0}", i));
        const int seconds = 86'400 * i;
        if (auto& schedule = s_hooks().ScheduleNotification)
            schedule(title, message, seconds);
        else
            LocalNotificationManager::Set(title, message, seconds);
    }
}

void Startup::ClearNotificationBadge() {
    if (RemoteSettings::GetRemoteValue(RemoteConfigKey::notification) != "1") return;
    if (auto& clear = s_hooks().ClearNotificationBadges)
        clear();
    else
        LocalNotificationManager::ClearAllBadges();
}

void Startup::InitializeHaptic() {
    VibrationManager::SetHapticsActive(SaveData::SettingDataSaver::Instance().Data().HapticEnabled);
}

void Startup::InitializeSound() {
    AudioManager::Instance().SetMute(!SaveData::SettingDataSaver::Instance().Data().SoundEnabled);
}

}  // namespace Game::Startup
