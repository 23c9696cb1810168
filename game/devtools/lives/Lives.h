#pragma once
// Lives of the older challenge mode: at most five, one more every 30 minutes, and periods of
// unlimited lives. Only the developer screens use them. The count is never stored: it is derived
// from two UTC moments in PlayerData and the process clock, so lives refill while the app is
// closed. Nothing here saves PlayerData; the next save of the record carries the change.
//
// A clock set back or far forward can put the stored moments anywhere: the count stays within
// 0 to 5, the moments are kept within the calendar's range, and a refill never waits longer than
// five spans from now.

namespace Game {

struct LivesInfo {
    int Lives = 0;
    // Seconds: to the next life while refilling, to the end of an unlimited period while one
    // runs, 0 when full.
    int TimeLeft = 0;

    friend bool operator==(const LivesInfo&, const LivesInfo&) = default;
};

class Lives {
public:
    static constexpr int FullLivesCount = 5;
    static constexpr int RefillLifeSpan = 1800;

    static LivesInfo GetLivesInfo();
    static bool IsFull();
    static bool IsEmpty();
    static bool IsUnlimitedTime();

    static void Fill();
    // Clamped to 0..5.
    static void SetLives(int lives);
    // One life more or less; neither counts during an unlimited period.
    static void Increment();
    static void Decrement();
    // Nothing for 0 or fewer.
    static void AddLives(int additionalLives);
    // Nothing for 0 or fewer; the count stops at 0.
    static void RemoveLives(int removeLives);
    // Fills the lives and lengthens the unlimited period (periods add up); 0 or fewer minutes
    // only fill.
    static void AddUnlimitedTime(int additionalMin);
};

}  // namespace Game
