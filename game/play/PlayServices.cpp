/*
 * Keeps one replaceable set of service callbacks, built from Real on first use, swapped by Set and
 * dropped at application load. Most defaults forward to the service singletons, while the
 * home-puzzle question is answered here from the player and level save records.
 */
#include "game/play/PlayServices.h"

#include <memory>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "game/foundation/AnniversaryUtils.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/LevelCounts.h"
#include "game/play/LevelGroup.h"
#include "game/services/AdManager.h"
#include "game/services/RemoteSettings.h"
#include "game/services/SDKProvider.h"

namespace Game {

namespace {

std::unique_ptr<PlayServices>& Slot() {
    static std::unique_ptr<PlayServices> slot;
    return slot;
}

ENGINE_ON_APPLICATION_LOAD("Game::PlayServices", [] { Slot().reset(); });

// Puts the difficulties in the order they are played through, so that two can be compared as
// numbers; an unlisted value throws.
int Rank(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal: return 0;
        case Difficulty::Hard: return 1;
        case Difficulty::Expert: return 2;
        default: throw engine::ArgumentOutOfRangeException("difficulty");
    }
}

}  // namespace

// The reference is valid only until the next Set or reload, which destroys the object behind it.
PlayServices& PlayServices::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PlayServices>(Real());
    return *slot;
}

void PlayServices::Set(PlayServices services) { Slot() = std::make_unique<PlayServices>(std::move(services)); }

PlayServices PlayServices::Real() {
    PlayServices s;
    s.IsAbKey = [](AbKeys key, AbKeys orKey1, AbKeys orKey2) { return RemoteSettings::IsAbKey(key, orKey1, orKey2); };
    s.GetRemoteValueInt = [](RemoteConfigKey key) { return RemoteSettings::GetRemoteValueInt(key); };
    s.IsAbPattern = [](AbPattern pattern) { return SDKProvider::Instance().FirebaseRemoteConfig().IsAbPattern(pattern); };
    s.ShowBanner = [] { AdManager::Instance().ShowBanner(); };
    s.HideBanner = [] { AdManager::Instance().HideBanner(); };
    s.IsInterstitialReady = [](std::optional<int> level) { return AdManager::Instance().IsInterstitialReady(level); };
    s.ShowInterstitialAsync = [](std::optional<int> level) { return AdManager::Instance().ShowInterstitialAsync(level); };
    s.ShowRewardAsync = [](int level, std::string logName) {
        return AdManager::Instance().ShowRewardAsync(level, std::move(logName));
    };
    // The review prompt and the daily reminder belong to screens and features not in this scene yet.
    s.ShowReviewDialog = [] {};
    s.RegisterDailyChallengeNotification = [] {};
    s.ReachedHomePuzzle = &PlayServices::ReachedHomePuzzleByRecords;
    s.IsOpenAnniversary = [] { return AnniversaryUtils::IsOpenAnniversary(); };
    s.DeeplinkURL = []() -> std::optional<std::string> { return std::nullopt; };
    return s;
}

// Finds the player's frontier, a difficulty and a level, and compares it with the wanted group.
bool PlayServices::ReachedHomePuzzleByRecords(int groupNo, Difficulty difficulty) {
    int wanted = Rank(difficulty);
    const int levelNum = LevelCounts::GetLevelNum();
    const auto& levels = SaveData::LevelDataSaver::Instance().Data();
    int level = SaveData::PlayerDataSaver::Instance().Data().Level;
    Difficulty frontier = Difficulty::Normal;
    // player.Level follows the Normal run, so a value past the last level means Normal is finished
    // and the frontier is the lowest uncleared Hard level. If that is past the end too, Expert is
    // used.
    if (level > levelNum) {
        level = levels.GetNotClearedMinLevel(Difficulty::Hard);
        frontier = Difficulty::Hard;
        if (level > levelNum) {
            level = levels.GetNotClearedMinLevel(Difficulty::Expert);
            frontier = Difficulty::Expert;
        }
    }
    int reached = Rank(frontier);
    // A different difficulty settles the answer without looking at groups. With 100 levels,
    // player.Level at 101 and Hard uncleared from 40, the frontier is Hard 40: any Normal group is
    // reached, no Expert group is.
    if (reached != wanted) return reached > wanted;
    // On the same difficulty the frontier only has to be inside the group or beyond it; the group
    // need not be finished.
    return LevelGroup::CalcGroupNo(level) >= groupNo;
}

}  // namespace Game
