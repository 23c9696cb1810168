#pragma once

#include <array>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::SaveData {

// The state of every skin. A skin gets its entry the first time it is read; reads therefore
// change the record, and the owner saves it as after any change.
class SkinData {
public:
    // The skins in use from the start: Bg00, FrameNone, TrailNone, SuccessEffect00.
    static const std::array<SkinKey, 4>& InitialSelectedSkinDataMap();

    SkinState GetSkinState(SkinKey key);
    // A key with no catalogue row (None, a range marker) logs an error and is not stored.
    void SetSkinState(SkinKey key, SkinState state);
    bool HasSkin(SkinKey key);
    bool IsSelectedSkin(SkinKey key);

    SkinKey GetSelectedBackground();
    SkinKey GetSelectedFrame();
    SkinKey GetSelectedTrail();
    SkinKey GetSelectedSuccessEffect();

    // Unselects the kind's current skin and selects `key`; a key of no kind logs an error.
    void SelectSkin(SkinKey key);
    void UnlockAndSelectSkin(SkinKey key);

    int GetUnlockRandomSkinCount(SkinType type);
    bool HasLockRandomSkin(SkinType type);
    // The random skins of the kind still locked, in catalogue order: what a random unlock can give.
    std::vector<SkinKey> GetLockRandomSkins(SkinType type);
    // The gems the kind's next random skin costs.
    int GetUnlockPrice(SkinType type);
    int GetUnlockRandomSkinCountByGem();

private:
    SkinKey GetSelectedInRange(int first, int last, SkinKey fallback);

    std::map<SkinKey, SkinState> _skinDataMap;

    friend void ToJson(nlohmann::json& json, const SkinData& data) {
        engine::JsonWrite(json, "_skinDataMap", data._skinDataMap);
    }
    friend void FromJson(const nlohmann::json& json, SkinData& data) {
        engine::JsonRead(json, "_skinDataMap", data._skinDataMap);
    }
};

}  // namespace Game::SaveData
