/*
 * Holds the dates, waiting times and lookup tables that the header only declares. The anniversary
 * date and both maps are function-local statics, built on the first call and shared afterwards, so
 * a returned reference stays valid while the program runs. The waiting times are built anew on
 * each call.
 */
#include "game/foundation/catalogue/Global.h"

namespace Game {

engine::DateTime Global::AnniversaryEndDate() {
    static const engine::DateTime date(2024, 12, 1);
    return date;
}

engine::TimeSpan Global::DailyBonusInterval() { return engine::TimeSpan(24, 0, 0); }
engine::TimeSpan Global::DailyChallengeInterval() { return engine::TimeSpan(23, 0, 0); }
engine::TimeSpan Global::AnniversaryDailyBonusInterval() { return engine::TimeSpan(23, 0, 0); }

// Each period starts where the one before it ends, except for a gap from 1 to 15 November 2024. As
// end dates are exclusive, 24 August 00:00 belongs to SummerSunset alone. Iteration follows the
// EventKey values, not the order written here.
const std::map<EventKey, EventDateInfo>& Global::EventScheduleMap() {
    using engine::DateTime;
    static const std::map<EventKey, EventDateInfo> map = {
        {EventKey::TropicalParadise, {DateTime(2024, 8, 10), DateTime(2024, 8, 24)}},
        {EventKey::SummerSunset, {DateTime(2024, 8, 24), DateTime(2024, 9, 7)}},
        {EventKey::WorldLandmarks, {DateTime(2024, 9, 7), DateTime(2024, 9, 21)}},
        {EventKey::AutumnColors, {DateTime(2024, 9, 21), DateTime(2024, 10, 5)}},
        {EventKey::HarvestFestival, {DateTime(2024, 10, 5), DateTime(2024, 10, 19)}},
        {EventKey::Halloween, {DateTime(2024, 10, 19), DateTime(2024, 11, 1)}},
        {EventKey::Thanksgiving, {DateTime(2024, 11, 15), DateTime(2024, 11, 29)}},
        {EventKey::WinterHolidays, {DateTime(2024, 11, 29), DateTime(2024, 12, 13)}},
        {EventKey::Christmas, {DateTime(2024, 12, 13), DateTime(2024, 12, 26)}},
        {EventKey::NewYear, {DateTime(2024, 12, 26), DateTime(2025, 1, 4)}},
        {EventKey::WinterWonderland, {DateTime(2025, 1, 4), DateTime(2025, 1, 17)}},
    };
    return map;
}

// Each row splits a full turn evenly: n angles lie 360 / n degrees apart, so five angles step by
// 72.
const std::map<PieceAngleCandidate, std::vector<float>>& Global::PieceAngleMap() {
    static const std::map<PieceAngleCandidate, std::vector<float>> map = {
        {PieceAngleCandidate::None, {0}},
        {PieceAngleCandidate::R180, {0, 180}},
        {PieceAngleCandidate::R120R240, {0, 120, 240}},
        {PieceAngleCandidate::R90R180R270, {0, 90, 180, 270}},
        {PieceAngleCandidate::R72R144R216R288, {0, 72, 144, 216, 288}},
        {PieceAngleCandidate::R60R120R180R240R300, {0, 60, 120, 180, 240, 300}},
    };
    return map;
}

}  // namespace Game
