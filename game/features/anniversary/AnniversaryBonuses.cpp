/*
 * Decides when the anniversary's rewards are due and pays them out, reading the player and
 * anniversary records afresh on each call and keeping no state of its own. EnsureCurrentEdition
 * has to run before the other rules are consulted, since they count from whatever record is
 * stored. The login bonus changes both records and so stores them as one batch, while unlocking
 * the limited-level skin touches the player record alone.
 */
#include "game/features/anniversary/AnniversaryBonuses.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "game/features/events/EventUtils.h"
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

namespace {

SaveData::AnniversaryData& Record() { return SaveData::AnniversaryDataSaver::Instance().Data(); }
SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

}  // namespace

bool AnniversaryEvent::IsLockByLevel() { return Player().Level < Global::AnniversaryUnlockLevel; }

bool AnniversaryEvent::CanReceiveAnyReward() {
    return AnniversaryDailyBonus::CanPlay() || AnniversaryLevelBonus::CanUnlockSkin() ||
           AnniversaryLimitedLevelBonus::CanUnlockSkin();
}

bool AnniversaryEvent::EnsureCurrentEdition() {
    auto& saver = SaveData::AnniversaryDataSaver::Instance();
    // A matching number leaves the record alone, so calling this on every entry to the page costs
    // one comparison and no write.
    if (saver.Data().AnniversaryNumber == Global::AnniversaryNumber) return false;
    // The whole record is replaced, so claim count, last claim time and limited level all return
    // to their defaults. The number is set before saving so that the next call finds a match.
    SaveData::AnniversaryData fresh;
    fresh.AnniversaryNumber = Global::AnniversaryNumber;
    saver.Data() = fresh;
    saver.Save();
    return true;
}

engine::DateTime AnniversaryEvent::EndUtc() {
    // SpecifyKind only labels the wall-clock value as local and does not shift it; ToUniversalTime
    // then applies the zone's offset. At UTC+9 an end of 12:00 becomes 03:00 UTC.
    return engine::DateTime::SpecifyKind(Global::AnniversaryEndDate(), engine::DateTimeKind::Local).ToUniversalTime();
}

engine::TimeSpan AnniversaryEvent::GetRemainTime() { return EndUtc() - engine::DateTime::UtcNow(); }

std::string AnniversaryEvent::CountdownText() {
    std::string text = FormatRemainTime(GetRemainTime());
    if (!text.empty()) return text;
    text = LocalizationManager::Instance().Get("ANNIVERSARY_FINISHED");
    // Upper case for ASCII letters only: other scripts' bytes are left whole.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Taking the byte as unsigned char keeps toupper within its defined range, where a plain
        // char could be negative.
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return text;
}

engine::TimeSpan AnniversaryDailyBonus::GetRemainTime() {
    // A claim at 10:00 UTC falls due at 09:00 the next day: at 08:00 this gives one hour, at 09:30
    // minus thirty minutes.
    return Record().DailyBonusLastReceivedAt + Global::AnniversaryDailyBonusInterval() - engine::DateTime::UtcNow();
}

bool AnniversaryDailyBonus::CanPlay() { return GetRemainTime() <= engine::TimeSpan::Zero() && !IsAllReceived(); }
bool AnniversaryDailyBonus::IsAllReceived() { return Record().DailyBonusReceivedCount >= MaxReceivedCount; }
int AnniversaryDailyBonus::GetReceivedCount() { return Record().DailyBonusReceivedCount; }

bool AnniversaryDailyBonus::Claim() {
    if (!CanPlay()) return false;
    auto& players = SaveData::PlayerDataSaver::Instance();
    auto& anniversaries = SaveData::AnniversaryDataSaver::Instance();
    // Both changes are made on copies, which replace the live records only after the batch call
    // has returned.
    SaveData::PlayerData player = players.Data();
    player.GemNum += AnniversaryEvent::LoginBonusGem;
    SaveData::AnniversaryData anniversary = anniversaries.Data();
    anniversary.DailyBonusLastReceivedAt = engine::DateTime::UtcNow();
    anniversary.DailyBonusReceivedCount += 1;
    SaveData::SaveRecordsTogether(
        {SaveData::PlayerDataSaver::BatchWriteOf(player), SaveData::AnniversaryDataSaver::BatchWriteOf(anniversary)});
    players.Data() = std::move(player);
    anniversaries.Data() = std::move(anniversary);
    Analytics::AcquiredGemsFromAnniversaryLogin(AnniversaryEvent::LoginBonusGem, "AnniversaryLogin");
    return true;
}

bool AnniversaryLimitedLevelBonus::IsGoalArrived() {
    // LimitedLevel is the next level to play, counted from 1. With 5 levels, a value of 5 still
    // has one to clear and 6 means all are done.
    return Record().LimitedLevel > LevelCounts::GetAnniversaryLimitedNum();
}

bool AnniversaryLimitedLevelBonus::CanUnlockSkin() {
    return !Player().SkinData.HasSkin(Global::AnniversaryLimitedLevelRewardKey) && IsGoalArrived();
}

void AnniversaryLimitedLevelBonus::UnlockSkin() {
    // Makes no check of its own, so callers ask CanUnlockSkin first.
    auto& players = SaveData::PlayerDataSaver::Instance();
    players.Data().SkinData.UnlockAndSelectSkin(Global::AnniversaryLimitedLevelRewardKey);
    players.Save();
}

}  // namespace Game
