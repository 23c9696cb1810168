/*
 * Keeps a state and a high score for each challenge number in a sparse map, which is stored as
 * JSON. The four accessors share one private lookup, which turns the number into the map key.
 */
#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::SaveData {

// The legacy numbered challenge. Numbers start at 1; entries are kept under number - 1 and made
// on first touch.
class ChallengeData {
public:
    class Data {
    public:
        ChallengeState _state = ChallengeState::Lock;
        int _highScore = 0;

        friend void ToJson(nlohmann::json& json, const Data& data) {
            engine::JsonWrite(json, "_state", data._state);
            engine::JsonWrite(json, "_highScore", data._highScore);
        }
        friend void FromJson(const nlohmann::json& json, Data& data) {
            engine::JsonRead(json, "_state", data._state);
            engine::JsonRead(json, "_highScore", data._highScore);
        }
    };

    // Not const, because even a read may add an entry: asking for challenge 3 first puts a locked
    // one with score 0 under key 2, and it is then saved with the rest.
    ChallengeState GetChallengeState(int num) { return Entry(num)._state; }
    void SetChallengeState(int num, ChallengeState challengeState) { Entry(num)._state = challengeState; }
    int GetHighScore(int num) { return Entry(num)._highScore; }
    // Overwrites without comparing, so a lower score replaces a higher one.
    void SetHighScore(int num, int highScore) { Entry(num)._highScore = highScore; }

private:
    Data& Entry(int num) { return _dataMap[num - 1]; }

    std::map<int, Data> _dataMap;

    friend void ToJson(nlohmann::json& json, const ChallengeData& data) {
        engine::JsonWrite(json, "_dataMap", data._dataMap);
    }
    friend void FromJson(const nlohmann::json& json, ChallengeData& data) {
        engine::JsonRead(json, "_dataMap", data._dataMap);
    }
};

}  // namespace Game::SaveData
