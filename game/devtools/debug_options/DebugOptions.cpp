/*
 * Fills the engine's debug option registry with rows that read and change the running game: player
 * values, save records, skins, events, levels and remote settings. OnStartup creates the one
 * instance and has it register its rows; from then on control comes from the registry, which calls
 * the closures stored in each row. Many closures hold the instance's address or references to its
 * fields, so the instance must live as long as its rows can be run. Some rows just set target
 * fields that a later action reads, so those are set first. Player value rows change the record in
 * memory, while actions such as the skin and daily ones store it themselves.
 */
#include "game/devtools/debug_options/DebugOptions.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/DebugOptionRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/features/app_link/DeepLinkController.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/core/SceneNames.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/DailyChallengeDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/dialogs/UIMessageDialog.h"

namespace Game::DevTools {

namespace {

using namespace Game::SaveData;
using engine::DebugOption;
using engine::DebugOptionKind;

// A local static is built on first use, so the load hook below can reach it whatever the order in
// which static objects are set up.
std::unique_ptr<DebugOptions>& Instance() {
    static std::unique_ptr<DebugOptions> instance;
    return instance;
}

// Dropping the instance on application load lets the next OnStartup build a new one instead of
// returning early.
ENGINE_ON_APPLICATION_LOAD("game.DebugOptions", [] { Instance().reset(); });

// This is a reference into the saver's own record: writing through it changes memory at once, but
// storage only when a save follows.
PlayerData& Player() { return PlayerDataSaver::Instance().Data(); }

std::string Text(int value) { return std::to_string(value); }
// Bool rows depend on this exact "true", since their setter compares the text with it.
std::string Text(bool value) { return value ? "true" : "false"; }

// Run from the command line, the action comes before the game scene has loaded: it waits for the
// dialog a few seconds' worth of frames.
constexpr int FramesToWaitForScene = 600;

// Waits for the dialog, shows it, waits until it closes and logs the choice. The reference is
// asked again after every wait, because the scene and its dialog may go away between frames.
engine::Task<void> ShowCustomPuzzleLevelDialogAsync() {
    engine::Ref<UICustomPuzzleLevelDialog> dialog(UICustomPuzzleLevelDialog::Instance());
    // A dialog that is already there skips the loop. Otherwise it is looked up again after each
    // frame, up to 600 times, which is ten seconds at 60 frames a second.
    for (int i = 0; i < FramesToWaitForScene && !dialog.Get(); ++i) {
        auto frame = engine::NextFrame();
        co_await frame;
        dialog = engine::Ref<UICustomPuzzleLevelDialog>(UICustomPuzzleLevelDialog::Instance());
    }
    if (!dialog.Get()) {
        engine::Log::Warning("ShowCustomPuzzleLevelDialog: no custom puzzle level dialog in this scene.");
        co_return;
    }
    dialog.Get()->Show();
    // Ends either when the dialog closes or when it no longer exists; the check after the loop
    // tells the two apart.
    while (dialog.Get() && dialog.Get()->IsShow()) {
        auto frame = engine::NextFrame();
        co_await frame;
    }
    // A plain pointer is enough from here on, as no further wait follows in which the dialog could
    // disappear.
    auto* shown = dialog.Get();
    if (!shown) co_return;
    if (shown->Result() != UICustomPuzzleLevelDialog::ResultType::Play) {
        engine::Log::Info("ShowCustomPuzzleLevelDialog: closed without playing.");
        co_return;
    }
    engine::Log::Info("ShowCustomPuzzleLevelDialog: Play " + engine::EnumName(shown->SelectedPieceShapeType()) + " x" +
                      std::to_string(shown->SelectedPieceCount()) + " at " +
                      engine::EnumName(shown->SelectedDifficulty()) + ", rotation " + Text(shown->IsRotationMode()) +
                      ", grayscale " + Text(shown->IsGrayScaleMode()));
}

// Rows are added in the panel's order; the helpers keep each to a line.
class Rows {
public:
    // This helper lives just as long as Register runs. The closures it stores must therefore
    // capture their own arguments and not the helper.
    Rows(engine::DebugOptionRegistry& registry) : _registry(registry) {}
    // The category sticks: it applies to every row added afterwards until the next call.
    void Category(std::string category) { _category = std::move(category); }

    // An action has neither getter nor setter, just the function to run.
    void Action(std::string name, std::function<void()> run, std::string label = {}) {
        _registry.Add({_category,
                       std::move(name),
                       std::move(label),
                       DebugOptionKind::Action,
                       nullptr,
                       nullptr,
                       {},
                       std::move(run)});
    }
    void Int(std::string name, std::function<int()> get, std::function<void(int)> set, std::string label = {}) {
        std::function<void(const std::string&)> setter;
        // Without a set function the setter stays empty, which marks the row as read-only. Text
        // that does not start with a number, or is too large for an int, makes stoi throw before
        // set is called.
        if (set) setter = [set](const std::string& v) { set(std::stoi(v)); };
        _registry.Add({_category,
                       std::move(name),
                       std::move(label),
                       DebugOptionKind::Int,
                       [get] { return Text(get()); },
                       std::move(setter),
                       {},
                       nullptr});
    }
    // The field is captured by reference, so it must outlive the row. Just the exact text "true"
    // turns it on; other text turns it off.
    void Bool(std::string name, bool& field, std::string label = {}) {
        _registry.Add({_category,
                       std::move(name),
                       std::move(label),
                       DebugOptionKind::Bool,
                       [&field] { return Text(field); },
                       [&field](const std::string& v) { field = v == "true"; },
                       {},
                       nullptr});
    }
    // Getter and setter work on the caller's field itself, so an action that reads the field sees
    // the latest text without a further step.
    void String(std::string name, std::string& field, std::string label = {}) {
        _registry.Add({_category,
                       std::move(name),
                       std::move(label),
                       DebugOptionKind::Text,
                       [&field] { return field; },
                       [&field](const std::string& v) { field = v; },
                       {},
                       nullptr});
    }
    template <class E>
    void Enum(std::string name, std::function<E()> get, std::function<void(E)> set, std::string label = {}) {
        std::vector<std::string> choices;
        // The choices are the member names in enumeration order, in the same form the getter
        // returns, so the current value can be found among them.
        for (E value : engine::EnumValues<E>()) choices.push_back(engine::EnumName(value));
        _registry.Add({_category, std::move(name), std::move(label), DebugOptionKind::Enum,
                       [get] { return engine::EnumName(get()); },
                       [set, name](const std::string& v) {
                           // The text is parsed before set is called, so an unknown name throws
                           // and leaves the old value in place.
                           const auto value = engine::EnumParse<E>(v, true);
                           if (!value) throw engine::ArgumentException("No member '" + v + "' in " + name);
                           set(*value);
                       },
                       std::move(choices), nullptr});
    }

private:
    engine::DebugOptionRegistry& _registry;
    std::string _category;
};

// A remote value read as an enumeration member's name or number; the first member (none) when
// it is neither.
template <class E>
E ParseOrNone(const std::string& text) {
    return engine::EnumParse<E>(text).value_or(static_cast<E>(0));
}

}  // namespace

// Null before OnStartup and after Shutdown, so callers must test it.
DebugOptions* DebugOptions::Current() { return Instance().get(); }

void DebugOptions::OnStartup() {
    // A second call does nothing; registering again would add every row twice.
    if (Instance()) return;
    Instance() = std::make_unique<DebugOptions>();
    // The instance sits on the heap and is not moved, so the `this` pointers captured during
    // registration stay valid until it is reset.
    Instance()->Register(engine::DebugOptionRegistry::Instance());
}

// Instance and rows go together: a row left in the registry would call into a destroyed object.
// The registry is cleared as a whole, including rows registered elsewhere.
void DebugOptions::Shutdown() {
    Instance().reset();
    engine::DebugOptionRegistry::Instance().Clear();
}

// Scene changes here go through SceneLoader, so replacing it redirects Reload and Restart, and
// with them PrevLevel and NextLevel.
DebugOptions::DebugOptions() : SceneLoader([](const std::string& name) { engine::SceneManager::LoadScene(name); }) {}

// Tells both handler lists about one change, first the handlers that take the bare name, then
// those that take the argument object. Empty handlers are skipped, since calling an empty
// std::function throws.
void DebugOptions::OnPropertyChanged(const std::string& propertyName) {
    for (auto& handler : PropertyChanged)
        if (handler) handler(*this, propertyName);
    const PropertyChangedEventArgs args{propertyName};
    for (auto& handler : StandardPropertyChangedHandlers)
        if (handler) handler(*this, args);
}

// The order of calls here is the order of rows. Closures that need this object capture `this`; the
// others look up their singleton when run, so they meet the object that is current then.
void DebugOptions::Register(engine::DebugOptionRegistry& registry) {
    Rows rows(registry);
    rows.Category("General");
    rows.Action("Reload", [this] { Reload(); });
    rows.Action("Restart", [this] { Restart(); });
    rows.Action("Reset", [this] { Reset(); });
    rows.Action("MaxDebug", [this] { MaxDebug(); });
    rows.Action("ResetStarConvertedFlag", [this] { ResetStarConvertedFlag(); });
    // The enumeration type must be written out, because the compiler cannot deduce it from lambdas
    // passed as std::function.
    rows.Enum<SystemLanguage>(
        "Language", [] { return LocalizationManager::Instance().GetDebugLanguage(); },
        [](SystemLanguage language) { LocalizationManager::Instance().SetDebugLanguage(language); });
    rows.Action("ShowLocalNotification", [this] { ShowLocalNotification(); });
    rows.Action("Exception", [] { throw engine::Exception("Test Exception"); });

    rows.Category("GDPR");
    rows.Action("ShowGdpr", [] { SDKProvider::Instance().GDPR().ShowDynamic(); });
    rows.Action("ShowGdprBannerIfNeed", [] { SDKProvider::Instance().GDPR().ShowGdprBannerIfNeed(); });

    rows.Category("Ads");
    rows.Action("EnableVerboseLogging", [] { SDKProvider::Instance().Max().SetVerboseLogging(true); });
    rows.Action("ShowInterstitial", [] { SDKProvider::Instance().Max().ShowInterstitial(std::nullopt, nullptr); });
    rows.Action("ShowReward", [] { SDKProvider::Instance().Max().ShowReward("Debug", 0, nullptr, nullptr); });

    rows.Category("Game");
    // This row and the other player numbers here write to memory only. The Save action stores
    // them, as does any other action that saves the player record.
    rows.Int("Level", [] { return Player().Level; }, [](int v) { Player().Level = v; });
    rows.Action("PrevLevel", [this] { PrevLevel(); });
    rows.Action("NextLevel", [this] { NextLevel(); });
    rows.Int("Gem", [] { return Player().GemNum; }, [](int v) { Player().GemNum = v; });
    rows.Int("HintNum", [] { return Player().HintNum; }, [](int v) { Player().HintNum = v; });
    rows.Int("StarNum", [] { return Player().StarNum; }, [](int v) { Player().StarNum = v; });
    rows.Action("Save", [this] { Save(); });
    rows.Action("CompleteAllDifficulty", [this] { CompleteAllDifficulty(); });
    rows.Int("CompleteNum", [] { return Player().CompleteNum; }, [](int v) { Player().CompleteNum = v; });

    rows.Category("Deep Link");
    // The row edits the same field that ActivateDeepLink sends, so the text is entered first and
    // the action run after.
    rows.String("DeepLinkUrl", _deepLinkTestUrl);
    rows.Action("ActivateDeepLink", [this] { ActivateDeepLink(); });

    rows.Category("Puzzle Pack");
    rows.Action("DeleteAllPuzzlePackData", [this] { DeleteAllPuzzlePackData(); });

    rows.Category("Skin");
    rows.Action("UnlockAll", [this] { UnlockAll(); });
    rows.Action("LockAll", [this] { LockAll(); });
    // The getter reads the selection from the player record, while the setter goes through
    // SetTrailSkinKey, which also unselects the old skin and saves.
    rows.Enum<SkinKey>(
        "TrailSkinKey", [] { return Player().SkinData.GetSelectedTrail(); },
        [this](SkinKey key) { SetTrailSkinKey(key); });
    rows.Enum<SkinKey>(
        "ConfettiSkinKey", [] { return Player().SkinData.GetSelectedSuccessEffect(); },
        [this](SkinKey key) { SetConfettiSkinKey(key); });

    rows.Category("Daily Challenge");
    rows.Int(
        "DailyChallengeLevel", [] { return Player().DailyChallengeLevel; },
        [](int v) { Player().DailyChallengeLevel = v; });
    rows.Int(
        "DailyChallengeCheckedDay", [] { return Player().DailyChallengeCheckedDay; },
        [](int v) { Player().DailyChallengeCheckedDay = v; });
    rows.Action("UpdateDailyClearTimeToNow", [this] { UpdateDailyClearTimeToNow(); });
    rows.Action("UpdateDailyClearTimeTo10Seconds", [this] { UpdateDailyClearTimeTo10Seconds(); });
    rows.Action("RecoveryDailyClearTime", [this] { RecoveryDailyClearTime(); });

    rows.Category("ShareCustomPuzzle");
    rows.String("DeletePuzzleId", _deletePuzzleId);
    rows.Action("TestDelete", [this] { TestDelete(); });
    rows.Action("ResetReportedNameList", [this] { ResetReportedNameList(); });
    // No game path opens the custom puzzle level dialog; this shows it and logs what was chosen.
    rows.Action(
        "ShowCustomPuzzleLevelDialog", [] { ShowCustomPuzzleLevelDialogAsync().Forget(); },
        "Show Custom Puzzle Level Dialog");

    rows.Category("Anniversary");
    rows.Action("ResetAllAnniversaryData", [this] { ResetAllAnniversaryData(); });
    rows.Action("RecoveryAnniversaryDailyBonusTime", [this] { RecoveryAnniversaryDailyBonusTime(); });
    // A pointer to member lets one helper serve several int fields. The inner closures copy that
    // pointer and fetch the record on each call, so they keep working after this lambda is gone.
    auto anniversaryInt = [&rows](std::string name, int AnniversaryData::* field) {
        rows.Int(
            std::move(name), [field] { return AnniversaryDataSaver::Instance().Data().*field; },
            [field](int v) {
                // Unlike the player number rows, these store the record straight away.
                AnniversaryDataSaver::Instance().Data().*field = v;
                AnniversaryDataSaver::Instance().Save();
            });
    };
    anniversaryInt("AnniversaryDailyBonusCount", &AnniversaryData::DailyBonusReceivedCount);
    anniversaryInt("AnniversaryClearLevelCount", &AnniversaryData::ClearLevelCount);
    anniversaryInt("AnniversaryLimitedLevel", &AnniversaryData::LimitedLevel);
    // The dialog is looked up when the action runs; without one in the scene nothing happens.
    rows.Action("ShowGetAnniversaryBg", [] {
        if (auto* dialog = UIGetAnniversarySkinDialog::Instance())
            dialog->Show(UIGetAnniversarySkinDialog::DisplaySkin::Background);
    });
    rows.Action("ShowGetAnniversaryFrame", [] {
        if (auto* dialog = UIGetAnniversarySkinDialog::Instance())
            dialog->Show(UIGetAnniversarySkinDialog::DisplaySkin::Frame);
    });

    rows.Category("Event");
    rows.Action("RestAllEventData", [this] { RestAllEventData(); });
    // This row and the next three just fill in what CompleteEvent will use; no progress changes
    // until that action runs.
    rows.Enum<EventKey>(
        "TargetEventKey", [this] { return _targetEventKey; }, [this](EventKey key) { _targetEventKey = key; },
        "Target EventKey");
    rows.Enum<Difficulty>(
        "TargetEventDifficulty", [this] { return _targetEventDifficulty; },
        [this](Difficulty difficulty) { _targetEventDifficulty = difficulty; }, "Target Difficulty");
    rows.Int(
        "TargetEventStartLevel", [this] { return _targetEventStartLevel; },
        [this](int v) { _targetEventStartLevel = v; }, "Start Level");
    rows.Int(
        "TargetEventEndLevel", [this] { return _targetEventEndLevel; }, [this](int v) { _targetEventEndLevel = v; },
        "End Level");
    rows.Action("CompleteEvent", [this] { CompleteEvent(); }, "Complete Levels In Range");

    rows.Category("Level");
    rows.Int(
        "TargetStartLevel", [this] { return _targetStartLevel; }, [this](int v) { _targetStartLevel = v; },
        "Start Level");
    rows.Int("TargetEndLevel", [this] { return _targetEndLevel; }, [this](int v) { _targetEndLevel = v; }, "End Level");
    // The three flags are independent: Expert alone marks Expert alone. The event difficulty above
    // works differently, as it brings the lower ones with it.
    rows.Bool("TargetNormal", _targetNormal, "Normal");
    rows.Bool("TargetHard", _targetHard, "Hard");
    rows.Bool("TargetExpert", _targetExpert, "Expert");
    rows.Action("ResetAllLevel", [this] { ResetAllLevel(); }, "Reset All");
    rows.Action("CompleteLevelsInRange", [this] { CompleteLevelsInRange(); }, "Complete Levels In Range");

    rows.Category("AB");
    // The setter writes the member's name as the debug value, a form the getter can parse back.
    // Remote text that fits no member shows as the zero member.
    rows.Enum<AbKeys>(
        "ByteBrew_ABKey",
        [] { return ParseOrNone<AbKeys>(SDKProvider::Instance().ByteBrew().GetRemoteValue(RemoteConfigKey::abkey)); },
        [](AbKeys key) {
            SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(RemoteConfigKey::abkey, engine::EnumName(key));
        });
    rows.Enum<AbPattern>(
        "Firebase_ABKey",
        [] {
            return ParseOrNone<AbPattern>(
                SDKProvider::Instance().FirebaseRemoteConfig().GetStringValue(FirebaseRemoteConfigKeys::ab_pattern));
        },
        [](AbPattern pattern) {
            FirebaseRemoteConfigSDKProvider::SetDebugValue(FirebaseRemoteConfigKeys::ab_pattern,
                                                           engine::EnumName(pattern));
        });
    // The key is copied into both closures because they outlive this call. Remote values are
    // stored as text, so the number is converted on the way in.
    auto remoteInt = [&rows](std::string name, RemoteConfigKey key) {
        rows.Int(
            std::move(name), [key] { return SDKProvider::Instance().ByteBrew().GetRemoteValueInt(key); },
            [key](int v) { SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(key, std::to_string(v)); });
    };
    remoteInt("ShareEnable", RemoteConfigKey::share_enable);
    remoteInt("InterstitialTimer", RemoteConfigKey::iTimer);
    remoteInt("InterstitialStartTimer", RemoteConfigKey::iStartTimer);
    remoteInt("InterstitialStartLevel", RemoteConfigKey::iStartLevel);
    remoteInt("RvInterstitialTimer", RemoteConfigKey::iRvTimer);
    // A null setter makes this row show the value without letting it be edited.
    rows.Int("LevelPattern", [] { return SDKProvider::Instance().ByteBrew().GetLevelPattern(); }, nullptr);
    // Blank rows, so the banner ad does not cover the last real ones.
    for (const char* blank : {"ZBlankForBannerAds1", "ZBlankForBannerAds2", "ZBlankForBannerAds3"})
        rows.Int(blank, [] { return 0; }, nullptr);
}

// ---- General ----

void DebugOptions::Reload() { SceneLoader(engine::SceneManager::GetActiveScene().Name()); }

void DebugOptions::Restart() { SceneLoader(StartSceneName); }

// Wipes preferences, then the save records, then the custom picture files. The pictures come last,
// so returning early when their folder is refused leaves the earlier steps done.
void DebugOptions::Reset() {
    engine::Preferences::DeleteAll();
    // Every record goes in one transaction; then each saver drops what it holds, so each record
    // starts empty on its next access.
    const std::vector<std::string> keys = {PlayerDataSaver::Key(),         LevelDataSaver::Key(),
                                           DailyChallengeDataSaver::Key(), PuzzlePackDataSaver::Key(),
                                           MetaGameDataSaver::Key(),       BoardDataSaver::Key(),
                                           SettingDataSaver::Key(),        CustomPuzzleDataSaver::Key(),
                                           AnniversaryDataSaver::Key(),    EventDataSaver::Key()};
    // The first list, for records to write, is empty and the second names the records to delete. A
    // failure is logged and does not stop the reset: each saver's own Delete still runs below.
    if (!SaveRecordsTogether({}, keys)) engine::Log::Warning("Reset: the save records could not be deleted.");
    PlayerDataSaver::Instance().Delete();
    LevelDataSaver::Instance().Delete();
    DailyChallengeDataSaver::Instance().Delete();
    PuzzlePackDataSaver::Instance().Delete();
    MetaGameDataSaver::Instance().Delete();
    BoardDataSaver::Instance().Delete();
    SettingDataSaver::Instance().Delete();
    CustomPuzzleDataSaver::Instance().Delete();
    AnniversaryDataSaver::Instance().Delete();
    EventDataSaver::Instance().Delete();

    // Only the picture store's own folder, and only while it lies inside the data folder: a link
    // put in its place is not followed.
    namespace fs = std::filesystem;
    std::error_code ec;
    // Resolves links and ".." even when the tail of the path does not exist. On error it returns
    // an empty path, and the next call may clear ec again, so the data.empty() test below is what
    // catches a failure here.
    const fs::path data = fs::weakly_canonical(engine::Application::PersistentDataPath(), ec);
    const std::string folder = CustomPuzzleTextureFileUtility::GetSaveDirectoryPath();
    const fs::path custom = fs::weakly_canonical(folder, ec);
    // Compares whole path components, not characters. With data "/d/app", the folder "/d/app/pics"
    // uses up all of data and passes, while "/d/app2/pics" stops at "app2" and is refused. The
    // folder being equal to data is refused too, or the whole data folder would be emptied.
    const auto [dataEnd, customAt] = std::mismatch(data.begin(), data.end(), custom.begin(), custom.end());
    if (ec || data.empty() || dataEnd != data.end() || custom == data) {
        engine::Log::Warning("Reset: the custom picture folder is outside the data folder; it was left alone.");
        return;
    }
    CustomPuzzleTextureFileUtility::DeleteAllFile(folder);
}

engine::Task<void> DebugOptions::OpenMediationDebuggerAsync() {
    // Counts real time, so a paused or slowed game clock does not stretch the 1.5 seconds.
    auto waiting = engine::Delay(1.5, engine::DelayType::Realtime);
    co_await waiting;
    SDKProvider::Instance().Max().ShowMediationDebugger();
}

// Asks for portrait first and opens the debugger after the delay, without waiting for it here. The
// orientation is not set back afterwards.
void DebugOptions::MaxDebug() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    OpenMediationDebuggerAsync().Forget();
}

void DebugOptions::ResetStarConvertedFlag() {
    Player().ConvertedLevelProgressToStar = false;
    PlayerDataSaver::Instance().Save();
}

// Opens the in-game message dialog with the daily challenge notification texts; no system
// notification is sent from here.
void DebugOptions::ShowLocalNotification() {
    auto* dialog = UIMessageDialog::Instance();
    if (!dialog) {
        engine::Log::Warning("ShowLocalNotification: no message dialog in this scene.");
        return;
    }
    auto& texts = LocalizationManager::Instance();
    dialog->ShowBlueButtonDialog(texts.Get("DAILY_CHALLENGE_NOTIFY_SETTING_TITLE"),
                                 texts.Get("DAILY_CHALLENGE_NOTIFY_SETTING_MESSAGE_1") + "\n\n" +
                                     texts.Get("DAILY_CHALLENGE_NOTIFY_SETTING_MESSAGE_2"),
                                 nullptr, texts.Get("DAILY_CHALLENGE_NOTIFY_SETTING_BUTTON"), nullptr);
}

// ---- Game ----

void DebugOptions::Save() { PlayerDataSaver::Instance().Save(); }

void DebugOptions::PrevLevel() {
    // The level must change before the reload so that the scene starts from the new value. Nothing
    // is saved here.
    Player().Level -= 1;
    Reload();
}

void DebugOptions::NextLevel() {
    Player().Level += 1;
    Reload();
}

// Marks levels 1 to the list's count in three difficulties and puts the player one past the end:
// 200 levels give 600 marks and player level 201.
void DebugOptions::CompleteAllDifficulty() {
    const int count = LevelBuilder::GetLevelNum();
    auto& levels = LevelDataSaver::Instance().Data();
    for (int level = 1; level <= count; ++level)
        for (Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert})
            levels.SetCompleted(level, difficulty);
    Player().Level = count + 1;
    // Progress and the player's level land together or not at all.
    SaveRecordsTogether({LevelDataSaver::Instance().BatchWrite(), PlayerDataSaver::Instance().BatchWrite()});
}

void DebugOptions::ActivateDeepLink() {
    auto* links = DeepLinkController::Instance();
    if (!links) {
        engine::Log::Warning("ActivateDeepLink: no link receiver in this scene.");
        return;
    }
    links->ForceActivateDeepLinkForDebug(_deepLinkTestUrl);
}

// ---- Puzzle Pack ----

void DebugOptions::DeleteAllPuzzlePackData() {
    // The pack record is emptied before the batch below is put together, so what gets written is
    // the empty one.
    PuzzlePackDataSaver::Instance().Delete();
    for (const auto& info : PuzzlePackDefinition::PuzzlePackInfoList())
        if (info.PuzzlePackUnlockType() == PuzzlePackUnlockType::ShopRewardVideo)
            Player().RewardVideoViewingData.RemovePuzzlePackViewingCount(info.PuzzlePackKey());
    // The empty pack record and the player's cleared view counts are stored together.
    SaveRecordsTogether({PuzzlePackDataSaver::Instance().BatchWrite(), PlayerDataSaver::Instance().BatchWrite()});
}

// ---- Skin ----

namespace {

// Gives every skin a state: the initial ones become Selected and the rest get `others`. This also
// replaces the player's own choices, and because the initial skins are exempt, LockAll still
// leaves them selected.
void WalkSkins(SkinState others) {
    auto& skins = Player().SkinData;
    const auto& initial = SkinData::InitialSelectedSkinDataMap();
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        const bool isInitial = std::find(initial.begin(), initial.end(), key) != initial.end();
        skins.SetSkinState(key, isInitial ? SkinState::Selected : others);
    }
    PlayerDataSaver::Instance().Save();
}

}  // namespace

void DebugOptions::UnlockAll() { WalkSkins(SkinState::UnSelected); }
void DebugOptions::LockAll() { WalkSkins(SkinState::Lock); }

// The old skin is unselected before the new one is selected. When both are the same key, this
// order leaves it Selected; the reverse would end with it unselected.
void DebugOptions::SetSelected(SkinKey current, SkinKey key) {
    auto& skins = Player().SkinData;
    skins.SetSkinState(current, SkinState::UnSelected);
    skins.SetSkinState(key, SkinState::Selected);
    PlayerDataSaver::Instance().Save();
}

// The getter decides which kind is replaced: just the selected trail is given up here, and the
// selected success effect stays as it is.
void DebugOptions::SetTrailSkinKey(SkinKey key) { SetSelected(Player().SkinData.GetSelectedTrail(), key); }
void DebugOptions::SetConfettiSkinKey(SkinKey key) { SetSelected(Player().SkinData.GetSelectedSuccessEffect(), key); }

// ---- Daily Challenge ----

void DebugOptions::UpdateDailyClearTimeToNow() {
    Player().DailyChallengeLastClearAt = engine::DateTime::UtcNow();
    PlayerDataSaver::Instance().Save();
}

void DebugOptions::UpdateDailyClearTimeTo10Seconds() {
    // This is 22:59:50 ago, ten seconds short of 23 hours. The figure is written out and not
    // derived from DailyChallengeInterval, so it must be changed by hand if that interval changes.
    Player().DailyChallengeLastClearAt = engine::DateTime::UtcNow() - engine::TimeSpan::FromHours(22) -
                                         engine::TimeSpan::FromMinutes(59) - engine::TimeSpan::FromSeconds(50);
    PlayerDataSaver::Instance().Save();
}

void DebugOptions::RecoveryDailyClearTime() {
    // Puts the last clear exactly one interval back, taken from the shared constant, so it follows
    // any change to it.
    Player().DailyChallengeLastClearAt = engine::DateTime::UtcNow() - Global::DailyChallengeInterval();
    PlayerDataSaver::Instance().Save();
}

// ---- ShareCustomPuzzle ----

engine::Task<void> DebugOptions::DeleteFromCloudAsync(std::string cloudPath) {
    auto& cloud = SDKProvider::Instance().FirebaseCloud();
    // Signing in is awaited before the delete is started. The path parameter is taken by value
    // because the caller returns while this is still running, and its temporary string is gone by
    // then.
    auto signingIn = cloud.AuthAsync();
    co_await signingIn;
    auto deleting = SDKProvider::Instance().FirebaseCloud().DeleteFromStorageAsync(cloudPath);
    co_await deleting;
    // Reached only when neither wait has thrown.
    engine::Log::Info("Delete Success");
}

// True means that the delete was started, not that it has finished: the task is left to run alone.
// An id "abc" that passes the check becomes "CustomPuzzle/abc.jpg".
bool DebugOptions::TestDelete() {
    // The id becomes part of a cloud path: only a picture id may.
    if (!CustomPuzzleTextureFileUtility::CheckValidTextureName(_deletePuzzleId)) {
        engine::Log::Warning("TestDelete: '" + _deletePuzzleId + "' is not a picture id; nothing was deleted.");
        return false;
    }
    DeleteFromCloudAsync("CustomPuzzle/" + _deletePuzzleId + ".jpg").Forget();
    return true;
}

void DebugOptions::ResetReportedNameList() {
    // Empties just this list; the rest of the custom puzzle record is kept and saved with it.
    CustomPuzzleDataSaver::Instance().Data().ReportedNameList.clear();
    CustomPuzzleDataSaver::Instance().Save();
}

// ---- Anniversary ----

void DebugOptions::ResetAllAnniversaryData() {
    AnniversaryDataSaver::Instance().Delete();
    auto& skins = Player().SkinData;
    // The four anniversary skins are locked first and the plain background and frame selected
    // after, so the selection does not end on a locked skin. The anniversary record and the
    // player's skins are stored separately.
    for (SkinKey key :
         {SkinKey::BgAnniversary01, SkinKey::BgAnniversary02, SkinKey::FrameAnniversary01, SkinKey::FrameAnniversary02})
        skins.SetSkinState(key, SkinState::Lock);
    skins.SelectSkin(SkinKey::Bg00);
    skins.SelectSkin(SkinKey::FrameNone);
    PlayerDataSaver::Instance().Save();
}

void DebugOptions::RecoveryAnniversaryDailyBonusTime() {
    // The earliest possible date makes the last bonus lie further back than any waiting time.
    AnniversaryDataSaver::Instance().Data().DailyBonusLastReceivedAt = engine::DateTime::MinValue();
    AnniversaryDataSaver::Instance().Save();
}

// ---- Event ----

void DebugOptions::RestAllEventData() { EventDataSaver::Instance().Delete(); }

// Marks the target range, both ends included, in the chosen difficulty and those below it, then
// saves once. With the start above the end no level is marked.
void DebugOptions::CompleteEvent() {
    auto& events = EventDataSaver::Instance().Data();
    for (int level = _targetEventStartLevel; level <= _targetEventEndLevel; ++level) {
        switch (_targetEventDifficulty) {
            // The cases fall through on purpose: Expert also marks Hard and Normal, Hard also
            // marks Normal, and Normal marks itself alone.
            case Difficulty::Expert: events.SetCompleted(_targetEventKey, level, Difficulty::Expert); [[fallthrough]];
            case Difficulty::Hard: events.SetCompleted(_targetEventKey, level, Difficulty::Hard); [[fallthrough]];
            case Difficulty::Normal: events.SetCompleted(_targetEventKey, level, Difficulty::Normal); break;
            // An unknown difficulty throws on the first level, before anything has been marked or
            // saved.
            default: throw engine::ArgumentOutOfRangeException("TargetEventDifficulty");
        }
    }
    EventDataSaver::Instance().Save();
}

// ---- Level ----

void DebugOptions::ResetAllLevel() {
    Player().Level = 1;
    LevelDataSaver::Instance().Delete();
}

void DebugOptions::CompleteLevelsInRange() {
    // The player's level is raised but not lowered: with an end level of 30, a player at 10 moves
    // to 30 and one at 50 stays there.
    if (Player().Level < _targetEndLevel) Player().Level = _targetEndLevel;
    auto& levels = LevelDataSaver::Instance().Data();
    // Both ends count, so 3 to 5 marks three levels. With all three flags off the loop changes
    // nothing.
    for (int level = _targetStartLevel; level <= _targetEndLevel; ++level) {
        if (_targetNormal) levels.SetCompleted(level, Difficulty::Normal);
        if (_targetHard) levels.SetCompleted(level, Difficulty::Hard);
        if (_targetExpert) levels.SetCompleted(level, Difficulty::Expert);
    }
    LevelDataSaver::Instance().Save();
}

}  // namespace Game::DevTools
