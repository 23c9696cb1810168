/*
 * Keeps the lock, owned and selected state of the skins and answers questions about it. Nearly
 * everything goes through GetSkinState, which creates a missing entry with its starting state, so
 * even a plain query can add rows to the map. Selection works per numeric range of the enum: a
 * range's current skin is searched for, then replaced. The counts and lists for random unlocks
 * walk the catalogue rows instead and filter them by type and unlock kind.
 */
#include "game/foundation/save_data/SkinData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/foundation/catalogue/SkinDefinition.h"

namespace Game::SaveData {

namespace {

struct SkinRange {
    int First;
    int Last;
    SkinKey Default;
};

// Both ends are inclusive, so 201 and 298 are backgrounds while 299 and 300 belong to no range.
// Default is what the range reports when none of its skins is selected.
constexpr SkinRange Backgrounds{201, 298, SkinKey::Bg00};
constexpr SkinRange Frames{301, 398, SkinKey::FrameNone};
constexpr SkinRange Trails{401, 498, SkinKey::TrailNone};
constexpr SkinRange SuccessEffects{501, 598, SkinKey::SuccessEffect00};

bool IsInitiallySelected(SkinKey key) {
    const auto& initial = SkinData::InitialSelectedSkinDataMap();
    return std::find(initial.begin(), initial.end(), key) != initial.end();
}

bool IsOwnedFromStart(SkinKey key) {
    return key == SkinKey::Frame01 || key == SkinKey::Frame06 || key == SkinKey::Frame09;
}

}  // namespace

const std::array<SkinKey, 4>& SkinData::InitialSelectedSkinDataMap() {
    static const std::array<SkinKey, 4> keys = {SkinKey::Bg00, SkinKey::FrameNone, SkinKey::TrailNone,
                                                SkinKey::SuccessEffect00};
    return keys;
}

// Returns the stored state, or works out the starting one on the first read: selected for the four
// initial skins, unselected for the three owned frames, locked for the rest. The result is stored,
// so later changes to those rules do not touch entries already made.
SkinState SkinData::GetSkinState(SkinKey key) {
    auto it = _skinDataMap.find(key);
    if (it == _skinDataMap.end()) {
        // A key with no row reads as locked and leaves nothing behind.
        if (!SkinDefinition::Find(key)) return SkinState::Lock;
        SkinState initial = IsInitiallySelected(key) ? SkinState::Selected
                            : IsOwnedFromStart(key)  ? SkinState::UnSelected
                                                     : SkinState::Lock;
        it = _skinDataMap.emplace(key, initial).first;
    }
    return it->second;
}

void SkinData::SetSkinState(SkinKey key, SkinState state) {
    // Only skins are kept: a stray None or marker would stay in the record for good.
    if (!SkinDefinition::Find(key)) {
        engine::Log::Error("Not a skin: " + engine::EnumName(key));
        return;
    }
    _skinDataMap[key] = state;
}

bool SkinData::HasSkin(SkinKey key) { return GetSkinState(key) != SkinState::Lock; }

bool SkinData::IsSelectedSkin(SkinKey key) { return GetSkinState(key) == SkinState::Selected; }

// Walks the enum in its own order and returns the first selected key, so if two in a range were
// selected the earlier would win. Skins passed on the way get their entries through GetSkinState.
SkinKey SkinData::GetSelectedInRange(int first, int last, SkinKey fallback) {
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        int value = static_cast<int>(key);
        if (value < first || value > last) continue;
        if (GetSkinState(key) == SkinState::Selected) return key;
    }
    return fallback;
}

SkinKey SkinData::GetSelectedBackground() {
    return GetSelectedInRange(Backgrounds.First, Backgrounds.Last, Backgrounds.Default);
}
SkinKey SkinData::GetSelectedFrame() { return GetSelectedInRange(Frames.First, Frames.Last, Frames.Default); }
SkinKey SkinData::GetSelectedTrail() { return GetSelectedInRange(Trails.First, Trails.Last, Trails.Default); }
SkinKey SkinData::GetSelectedSuccessEffect() {
    return GetSelectedInRange(SuccessEffects.First, SuccessEffects.Last, SuccessEffects.Default);
}

// Does not ask whether the skin is locked, so a caller that must respect the lock checks HasSkin
// first.
void SkinData::SelectSkin(SkinKey key) {
    int value = static_cast<int>(key);
    auto within = [value](const SkinRange& range) { return value >= range.First && value <= range.Last; };
    SkinKey current;
    if (within(Backgrounds)) {
        current = GetSelectedBackground();
    } else if (within(Frames)) {
        current = GetSelectedFrame();
    } else if (within(Trails)) {
        current = GetSelectedTrail();
    } else if (within(SuccessEffects)) {
        current = GetSelectedSuccessEffect();
    } else {
        engine::Log::Error("Current Selected Skin is not found.");
        return;
    }
    // The old skin is released before the new one is set. When both are the same key it ends as
    // Selected; the other order would leave the range with nothing selected.
    SetSkinState(current, SkinState::UnSelected);
    SetSkinState(key, SkinState::Selected);
}

// Needs no separate unlock step: SelectSkin overwrites Lock with Selected, and HasSkin counts
// every state but Lock as owned.
void SkinData::UnlockAndSelectSkin(SkinKey key) { SelectSkin(key); }

int SkinData::GetUnlockRandomSkinCount(SkinType type) {
    int count = 0;
    for (const auto& info : SkinDefinition::SkinInfoList())
        if (info.SkinType() == type && info.SkinUnlockType() == SkinUnlockType::Random &&
            GetSkinState(info.SkinKey()) != SkinState::Lock)
            ++count;
    return count;
}

bool SkinData::HasLockRandomSkin(SkinType type) {
    bool found = false;
    // Every row is read, not only up to the first hit: each read leaves its entry behind.
    for (const auto& info : SkinDefinition::SkinInfoList())
        if (info.SkinType() == type && info.SkinUnlockType() == SkinUnlockType::Random &&
            GetSkinState(info.SkinKey()) == SkinState::Lock)
            found = true;
    return found;
}

std::vector<SkinKey> SkinData::GetLockRandomSkins(SkinType type) {
    std::vector<SkinKey> keys;
    for (const auto& info : SkinDefinition::SkinInfoList())
        if (info.SkinType() == type && info.SkinUnlockType() == SkinUnlockType::Random &&
            GetSkinState(info.SkinKey()) == SkinState::Lock)
            keys.push_back(info.SkinKey());
    return keys;
}

// The price follows the number of random skins of this type already unlocked, so it must be asked
// for again after each unlock.
int SkinData::GetUnlockPrice(SkinType type) {
    return SkinDefinition::RandomUnlockPrice(GetUnlockRandomSkinCount(type));
}

// Counts over all types together and leaves out the four initially selected skins.
int SkinData::GetUnlockRandomSkinCountByGem() {
    int count = 0;
    for (const auto& info : SkinDefinition::SkinInfoList())
        if (info.SkinUnlockType() == SkinUnlockType::Random && GetSkinState(info.SkinKey()) != SkinState::Lock &&
            !IsInitiallySelected(info.SkinKey()))
            ++count;
    return count;
}

}  // namespace Game::SaveData
