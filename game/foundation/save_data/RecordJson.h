/*
 * Supplies matching write and read helpers that records call from their own ToJson and FromJson.
 * An absent field leaves the caller's value untouched, so defaults survive. An invalid date-time
 * or a position that is not an object throws SaveStoreReadException, the type SaverBase::Data()
 * catches to set a record aside.
 */
#pragma once

// Field mappings the engine's JSON mapping leaves to the records: date-times keep their ticks and
// kind in one integer, positions are written as {x, y, z}.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/storage/JsonMapping.h"
#include "engine/storage/SaveStoreReadException.h"

namespace Game::SaveData {

inline void WriteDateTime(nlohmann::json& json, std::string_view field, const engine::DateTime& value) {
    engine::JsonWrite(json, field, value.ToBinary());
}

inline void ReadDateTime(const nlohmann::json& json, std::string_view field, engine::DateTime& value) {
    if (!json.contains(field)) return;
    std::int64_t binary = 0;
    // Goes into a local first, so value changes only after the conversion has succeeded.
    engine::JsonRead(json, field, binary);
    try {
        value = engine::DateTime::FromBinary(binary);
    } catch (const engine::ArgumentException&) {
        // Translated because an ArgumentException would slip past the handler in
        // SaverBase::Data().
        throw engine::SaveStoreReadException("field '" + std::string(field) + "': not a date-time");
    }
}

inline void WriteVector3(nlohmann::json& json, std::string_view field, const engine::Vector3& value) {
    nlohmann::json v = nlohmann::json::object();
    engine::JsonWrite(v, "x", value.x);
    engine::JsonWrite(v, "y", value.y);
    engine::JsonWrite(v, "z", value.z);
    json[std::string(field)] = std::move(v);
}

inline void ReadVector3(const nlohmann::json& json, std::string_view field, engine::Vector3& value) {
    auto it = json.find(field);
    if (it == json.end()) return;
    if (!it->is_object())
        throw engine::SaveStoreReadException("field '" + std::string(field) + "': expected an object");
    // The components are replaced one at a time, so an exception at y leaves x already changed.
    engine::JsonRead(*it, "x", value.x);
    engine::JsonRead(*it, "y", value.y);
    engine::JsonRead(*it, "z", value.z);
}

}  // namespace Game::SaveData
