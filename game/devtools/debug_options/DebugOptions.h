#pragma once
// The developer options of a running game: save records, remote overrides, ads, consent, timers
// and links, as rows of the engine's option registry (the overlay panel and the command line
// read them from there). Development builds only; nothing on a player's path reads it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class DebugOptionRegistry;
}

namespace Game::DevTools {

class DebugOptions;
using DebugOptionsPropertyChanged = std::function<void(DebugOptions& sender, const std::string& propertyName)>;

class DebugOptions {
public:
    // The standard notification's argument record.
    struct PropertyChangedEventArgs {
        std::string PropertyName;
    };
    using StandardPropertyChanged = std::function<void(DebugOptions& sender, const PropertyChangedEventArgs& args)>;

    static constexpr const char* DefaultDeepLinkTestUrl =
        "https://picture-swap.go.link/custom/Zq8Lw3RtYp5Kv2Nm7Bx4Hs?adjust_t=4k7pq2zd_9m3tx8wb";
    static constexpr const char* DefaultDeletePuzzleId = "Tz4Vn8Qk2Lm6Xp0Rb5Wc7H";

    // The instance made at start-up; null before.
    static DebugOptions* Current();
    // Once, after the first scene has loaded: makes the instance and registers its rows.
    static void OnStartup();
    // Forgets the instance and its rows (tests, an application reload).
    static void Shutdown();

    explicit DebugOptions();
    // Adds every row, in the panel's order, to `registry`.
    void Register(engine::DebugOptionRegistry& registry);

    std::vector<DebugOptionsPropertyChanged> PropertyChanged;
    std::vector<StandardPropertyChanged> StandardPropertyChangedHandlers;
    void OnPropertyChanged(const std::string& propertyName);

    // ---- what the rows do, callable directly ----
    void Reload();
    void Restart();
    // Preference keys, every save record (in one transaction) and the custom picture folder.
    void Reset();
    void MaxDebug();
    void ResetStarConvertedFlag();
    void ShowLocalNotification();
    void Save();
    void PrevLevel();
    void NextLevel();
    void CompleteAllDifficulty();
    void DeleteAllPuzzlePackData();
    void UnlockAll();
    void LockAll();
    void SetTrailSkinKey(SkinKey key);
    void SetConfettiSkinKey(SkinKey key);
    void UpdateDailyClearTimeToNow();
    void UpdateDailyClearTimeTo10Seconds();
    void RecoveryDailyClearTime();
    // False, with a warning, when DeletePuzzleId is not a picture id: no cloud path is made of it.
    bool TestDelete();
    void ResetReportedNameList();
    void ResetAllAnniversaryData();
    void RecoveryAnniversaryDailyBonusTime();
    void RestAllEventData();
    void CompleteEvent();
    void ResetAllLevel();
    void CompleteLevelsInRange();
    void ActivateDeepLink();

    std::string _deepLinkTestUrl = DefaultDeepLinkTestUrl;
    std::string _deletePuzzleId = DefaultDeletePuzzleId;
    int _targetStartLevel = 1;
    int _targetEndLevel = 1;
    int _targetEventStartLevel = 1;
    int _targetEventEndLevel = 1;
    bool _targetNormal = false;
    bool _targetHard = false;
    bool _targetExpert = false;
    EventKey _targetEventKey = static_cast<EventKey>(0);
    Difficulty _targetEventDifficulty = Difficulty::Normal;

    // Loads a scene by name; the scene manager unless a test puts its own.
    std::function<void(const std::string&)> SceneLoader;

private:
    static engine::Task<void> DeleteFromCloudAsync(std::string cloudPath);
    static engine::Task<void> OpenMediationDebuggerAsync();
    void SetSelected(SkinKey current, SkinKey key);
};

}  // namespace Game::DevTools
