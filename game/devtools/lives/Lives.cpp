#include "game/devtools/lives/Lives.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/DateTime.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::int64_t SpanTicks = static_cast<std::int64_t>(Lives::RefillLifeSpan) * TimeSpan::TicksPerSecond;
constexpr std::int64_t EmptyTicks = SpanTicks * Lives::FullLivesCount;

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

// `moment` moved by `ticks`, held inside the calendar instead of overflowing.
DateTime Shifted(DateTime moment, std::int64_t ticks) {
    std::int64_t result = moment.Ticks();
    if (ticks > 0)
        result = ticks > DateTime::MaxTicks - result ? DateTime::MaxTicks : result + ticks;
    else if (ticks < 0)
        result = -ticks > result - DateTime::MinTicks ? DateTime::MinTicks : result + ticks;
    return DateTime(result, engine::DateTimeKind::Utc);
}

// `count` spans in ticks, saturated (a count of lives from a caller can be anything).
std::int64_t Spans(std::int64_t count) { return count > INT64_MAX / SpanTicks ? INT64_MAX : count * SpanTicks; }

// The recovery moment, never more than five spans ahead of now. It can only be further when the
// clock was set back after it was written; left as it is, the lives would read negative and stay
// empty until the clock caught up.
DateTime RecoveryTime(DateTime now) {
    auto& player = Player();
    const DateTime latest = Shifted(now, EmptyTicks);
    if (player.LifeFullRecoveryTime > latest) player.LifeFullRecoveryTime = latest;
    return player.LifeFullRecoveryTime;
}

}  // namespace

LivesInfo Lives::GetLivesInfo() {
    const DateTime now = DateTime::UtcNow();
    const auto& player = Player();
    if (player.UnlimitedLifeEndTime > now) {
        const std::int64_t seconds = (player.UnlimitedLifeEndTime - now).Ticks() / TimeSpan::TicksPerSecond;
        return {FullLivesCount, static_cast<int>(std::min<std::int64_t>(seconds, INT_MAX))};
    }
    const DateTime recovery = RecoveryTime(now);
    if (recovery <= now) return {FullLivesCount, 0};
    const std::int64_t r = (recovery - now).Ticks();
    const auto missing = static_cast<int>((r + SpanTicks - 1) / SpanTicks);
    return {std::max(0, FullLivesCount - missing), static_cast<int>(r % SpanTicks / TimeSpan::TicksPerSecond)};
}

bool Lives::IsFull() { return GetLivesInfo().Lives >= FullLivesCount; }
bool Lives::IsEmpty() { return GetLivesInfo().Lives <= 0; }
bool Lives::IsUnlimitedTime() { return Player().UnlimitedLifeEndTime > DateTime::UtcNow(); }

void Lives::Fill() { SetLives(FullLivesCount); }

void Lives::SetLives(int lives) {
    const DateTime now = DateTime::UtcNow();
    lives = std::clamp(lives, 0, FullLivesCount);
    Player().LifeFullRecoveryTime = Shifted(now, Spans(FullLivesCount - lives));
}

void Lives::Increment() {
    if (!IsUnlimitedTime()) AddLives(1);
}

void Lives::Decrement() {
    if (!IsUnlimitedTime()) RemoveLives(1);
}

void Lives::AddLives(int additionalLives) {
    if (additionalLives <= 0) return;
    const DateTime recovery = RecoveryTime(DateTime::UtcNow());
    // Any moment at or before now reads as full, however far back.
    Player().LifeFullRecoveryTime = Shifted(recovery, -Spans(additionalLives));
}

void Lives::RemoveLives(int removeLives) {
    if (removeLives <= 0) return;
    const DateTime now = DateTime::UtcNow();
    const DateTime from = std::max(RecoveryTime(now), now);
    // Past empty there is nothing more to take: the count would read below zero.
    Player().LifeFullRecoveryTime = std::min(Shifted(from, Spans(removeLives)), Shifted(now, EmptyTicks));
}

void Lives::AddUnlimitedTime(int additionalMin) {
    Fill();
    if (additionalMin <= 0) return;
    const DateTime now = DateTime::UtcNow();
    auto& player = Player();
    const DateTime from = std::max(player.UnlimitedLifeEndTime, now);
    player.UnlimitedLifeEndTime = Shifted(from, static_cast<std::int64_t>(additionalMin) * TimeSpan::TicksPerMinute);
}

}  // namespace Game
