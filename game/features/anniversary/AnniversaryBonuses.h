#pragma once
// The anniversary event's rules beside the level-clear bonus (which the play controller's result
// step counts, so it lives lower down): the edition of the record, the login bonus, the limited
// levels and the page's countdown. Every time is read through the engine's clock.
#include <string>

#include "engine/base/DateTime.h"

namespace Game {

class AnniversaryEvent {
public:
    static constexpr int LoginBonusGem = 100;

    // Below the unlock level the event shows locked.
    static bool IsLockByLevel();
    // A login bonus is due, or a reward frame or background can be claimed.
    static bool CanReceiveAnyReward();
    // A record made for another edition (or never made) is replaced by a fresh record of this
    // edition, saved at once. Returns whether it was replaced.
    static bool EnsureCurrentEdition();
    // The end, a local wall-clock moment, as a UTC instant; the countdown runs to it, so a zone or
    // daylight-saving change while the page is open never shows an hour too many or too few.
    static engine::DateTime EndUtc();
    static engine::TimeSpan GetRemainTime();
    // The countdown's text, or the localised finished text in upper case once it has run out.
    static std::string CountdownText();
};

class AnniversaryDailyBonus {
public:
    static constexpr int MaxReceivedCount = 10;

    // Last claim + 23 hours - UTC now: zero or negative once the bonus is due.
    static engine::TimeSpan GetRemainTime();
    static bool CanPlay();
    static bool IsAllReceived();
    static int GetReceivedCount();
    // Pays the bonus: the gems and the claim are stored in one transaction, so a kill on the way
    // neither pays twice nor loses the claim. Does nothing (and returns false) when no bonus is
    // due. A store that cannot be written keeps both in memory, as every save does.
    static bool Claim();
};

class AnniversaryLimitedLevelBonus {
public:
    // Every limited level is cleared.
    static bool IsGoalArrived();
    static bool CanUnlockSkin();
    static void UnlockSkin();
};

}  // namespace Game
