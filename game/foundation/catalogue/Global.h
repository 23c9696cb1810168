#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/catalogue/EventDateInfo.h"

namespace Game {

// The game's fixed numbers and tables. Nothing changes them at run time and no value comes from
// outside.
class Global {
public:
    // Rewards and prices.
    static constexpr int AchievedRewardGemRate = 3;
    static constexpr int PiggyBankMax = 2000;
    static constexpr int SkinRewardGem = 100;
    static constexpr int SkinFirstUnlockGem = 300;
    static constexpr int SkinUnlockIncrementGem = 100;
    static constexpr int ChallengeSecondResultGem = 50;
    static constexpr int PictureBundleBorderLevel = 150;
    static constexpr int NormalReward = 30;
    static constexpr int HardReward = 40;
    static constexpr int ExpertReward = 50;
    static constexpr int DailyReward = 50;
    // The gems a clear at `difficulty` pays (Normal's for anything else).
    static constexpr int ClearReward(Difficulty difficulty) {
        return difficulty == Difficulty::Hard     ? HardReward
               : difficulty == Difficulty::Expert ? ExpertReward
                                                  : NormalReward;
    }

    // Daily challenge. The gift box rewards are indexed by calendar day / 5 (days 2, 5, 10, 15).
    static constexpr int DailyChallengeGiftBoxAppearInterval = 5;
    static constexpr std::array<int, 4> DailyChallengeGiftBoxRewards = {100, 100, 150, 200};
    static constexpr int DailyChallengeGiftBoxAdReward = 300;
    static constexpr int DailyChallengeMaxDay = 15;
    static constexpr int DailyChallengeUnlockLevel = 15;
    static constexpr int DailyChallengeNotificationBonusGem = 100;

    // Hints, rooms, packs, skins. The room prop prices are indexed by props already unlocked.
    static constexpr int HintNeedGemCount = 100;
    static constexpr std::array<int, 10> NeedStarForUnlockRoomPropMap = {3, 5, 7, 9, 10, 11, 12, 13, 14, 16};
    static constexpr int RoomCompleteRewardHintNum = 10;
    static constexpr int RoomCompleteRewardGemNum = 300;
    static constexpr int ShopPuzzlePackGemPrice = 1000;
    static constexpr int ShopPuzzlePackNeedRewardCount = 3;
    static constexpr int FirstSkinBonusGemCount = 300;

    // Custom puzzles.
    static constexpr int CustomPuzzleMyPuzzleMaxCount = 9;
    static constexpr int CustomPuzzleFromWebMaxCount = 18;

    // Anniversary event. The end date has no time-zone kind: it is compared with local time.
    static constexpr int AnniversaryNumber = 2;
    static constexpr int AnniversaryUnlockLevel = 20;
    static engine::DateTime AnniversaryEndDate();
    static constexpr SkinKey AnniversaryLimitedLevelRewardKey = SkinKey::BgAnniversary02;
    static constexpr SkinKey AnniversaryLevelBonusRewardKey = SkinKey::FrameAnniversary02;

    // Waiting times.
    static engine::TimeSpan DailyBonusInterval();
    static engine::TimeSpan DailyChallengeInterval();
    static engine::TimeSpan AnniversaryDailyBonusInterval();

    // Dates at 00:00 without a time-zone kind; end dates are exclusive. None has no row.
    static const std::map<EventKey, EventDateInfo>& EventScheduleMap();
    // Angles in degrees per candidate; index 0 is always 0, the home angle.
    static const std::map<PieceAngleCandidate, std::vector<float>>& PieceAngleMap();
};

}  // namespace Game
