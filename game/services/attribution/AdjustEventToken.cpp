/*
 * Maps milestone counts to attribution tokens held in a JSON resource. A getter first checks that
 * the count is a milestone, then builds a field name and reads it from the table that Get() loads
 * on first use and caches. A count outside the milestones therefore never touches the resource and
 * cannot fail on it, while a milestone lookup may throw what Get() throws.
 */
#include "game/services/attribution/AdjustEventToken.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace Game {

namespace {

// A new milestone needs both an entry here and a "CompleteNum<n>TokenAndroid" field in the
// resource; without the field its token is "".
constexpr std::array<int, 20> CompleteNums{20,  30,  40,  50,  65,  80,  100, 130, 160, 200,
                                           220, 240, 260, 280, 300, 320, 340, 360, 380, 400};

std::shared_ptr<AdjustEventToken>& Cache() {
    static std::shared_ptr<AdjustEventToken> cache;
    return cache;
}

// Dropping the table forces a fresh load and ends the life of references obtained from Get(), so
// don't keep them across an application load.
ENGINE_ON_APPLICATION_LOAD("Game::AdjustEventToken", [] { Cache().reset(); });

// Field() returns a reference, so its "not found" result must be an object that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

AdjustEventToken AdjustEventToken::FromText(const std::string& text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw engine::FormatException(std::string("The resource \"") + AssetPath + "\" is not valid JSON (byte " +
                                      std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number beyond double and the like; the library's message would quote the tokens.
        throw engine::FormatException(std::string("The resource \"") + AssetPath + "\" is not usable JSON (error " +
                                      std::to_string(e.id) + ")");
    }
    if (!json.is_object())
        throw engine::FormatException(std::string("The resource \"") + AssetPath + "\" is not an object of tokens");
    AdjustEventToken table;
    for (auto& [name, value] : json.items()) {
        // The error names the field but leaves out its value. One bad field rejects the whole
        // table.
        if (!value.is_string())
            throw engine::FormatException(std::string("The resource \"") + AssetPath + "\": '" + name +
                                          "' must be a string");
        table._fields[name] = value.get<std::string>();
    }
    return table;
}

const AdjustEventToken& AdjustEventToken::Get() {
    auto& cache = Cache();
    if (!cache) {
        auto asset = engine::Resources::Load<engine::TextAsset>(AssetPath);
        if (!asset) throw engine::IOException(std::string("The resource \"") + AssetPath + "\" is missing");
        // Assigned only after parsing succeeds, so a failed load leaves the cache empty and the
        // next call tries again.
        cache = std::make_shared<AdjustEventToken>(FromText(asset->Text()));
    }
    return *cache;
}

const std::string& AdjustEventToken::Field(const std::string& name) const {
    auto it = _fields.find(name);
    return it == _fields.end() ? Empty() : it->second;
}

std::string AdjustEventToken::GetCompleteNumToken(int num) {
    // An exact match is required: 65 gives "CompleteNum65TokenAndroid", 66 gives "".
    if (std::find(CompleteNums.begin(), CompleteNums.end(), num) == CompleteNums.end()) return "";
    return Get().Field("CompleteNum" + std::to_string(num) + "TokenAndroid");
}

std::string AdjustEventToken::GetConsecutiveLoginCountToken(int count) {
    // Both ends count: 3 and 7 have tokens, 2 and 8 don't.
    if (count < 3 || count > 7) return "";
    return Get().Field("ConsecutiveLoginCount" + std::to_string(count) + "TokenAndroid");
}

std::string AdjustEventToken::GetTotalLoginCountToken(int count) {
    if (count < 3 || count > 7) return "";
    return Get().Field("TotalLoginCount" + std::to_string(count) + "TokenAndroid");
}

}  // namespace Game
