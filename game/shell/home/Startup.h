#pragma once
// The start scene's one flow: install data, orientation, localisation, the outside services,
// ads, sound and haptics, login counting, reminders, the home puzzle picture, then the scene
// "Game". A failure stops at its step, is logged, and leaves an error line with a retry.
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game::Startup {
class Loading;

class Startup : public engine::Component {
public:
    static constexpr const char* DateFormat = "yyyyMMddHH";
    static constexpr const char* InstallVersionKey = "install_version";
    static constexpr const char* InstallTimeKey = "install_time";
    static constexpr const char* LastConsecutiveLoginTimeKey = "last_consecutive_login_time";
    static constexpr const char* LastTotalLoginTimeKey = "last_total_login_time";
    static constexpr const char* TotalLoginCountKey = "total_login_count";
    static constexpr int ReminderCount = 7;

    // The outside world the flow reaches; each member left empty keeps the game's own.
    struct Hooks {
        std::function<engine::Task<void>(std::string, std::string, engine::CancellationToken)> InitializeServices;
        std::function<void(const std::string&, const std::string&, int)> ScheduleNotification;
        std::function<void()> ClearNotificationBadges;
        std::function<engine::Task<void>()> PreparePictureLoader;
        std::function<engine::Task<void>()> LoadGameScene;
    };
    // Until the application loads again.
    static void SetHooks(Hooks hooks);

    void SetLoading(Loading* loading);
    engine::Task<void> LoadAsync(engine::CancellationToken ct);
    void SetProgress(const std::string& progress);
    const std::string& ProgressText() const { return _progressText; }
    // The running version, the installed version and "f" on a first run, run together.
    std::string Version() const;
    // The same three values as the start screen shows them, labelled:
    // "Version 1.3.0 (installed 1.2.3)", "Version 1.2.3 (installed 1.2.3, first run)".
    std::string VersionLine() const;
    bool IsFirst() const { return _isFirst; }
    bool IsRunning() const { return _isRunning; }

    static void CheckLoginCount();
    static void CheckConsecutiveLoginCount(engine::DateTime installLocalTime);
    static void CheckTotalLoginCount(engine::DateTime installLocalTime);
    // 05:00 on the date of `time`, or of the day before when earlier than 05:00.
    static engine::DateTime GetLastAm5Time(engine::DateTime time);
    // Exactly "yyyyMMddHH"; otherwise a warning and the smallest date.
    static engine::DateTime ParseDateStringToDateTime(const std::string& dateString);
    // Whole login days between two local times, counted on their 05:00 civil dates.
    static int LoginDaysBetween(engine::DateTime earlierLocal, engine::DateTime laterLocal);
    static void RegisterNotification();
    static void ClearNotificationBadge();
    static void InitializeHaptic();
    static void InitializeSound();

protected:
    void Start() override;

private:
    static engine::Task<void> RunAsync(engine::Ref<Startup> self, engine::CancellationToken ct);
    static engine::Task<void> LoadCore(engine::Ref<Startup> self, engine::CancellationToken ct);
    void Retry();

    engine::Ref<Loading> _loading;
    std::string _progressText;
    std::string _installVersion;
    bool _isFirst = false;
    bool _isRunning = false;
};

}  // namespace Game::Startup
