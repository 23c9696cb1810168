#pragma once

// JSON mapping for save records.
//
// Convention: a record type provides two free functions in its own namespace, found by
// argument-dependent lookup (hidden friends work too, and reach private fields):
//
//   void ToJson(nlohmann::json& json, const BoardData& data) {
//       engine::JsonWrite(json, "Width", data.Width);
//       engine::JsonWrite(json, "Tiles", data._tiles);
//   }
//   void FromJson(const nlohmann::json& json, BoardData& data) {
//       engine::JsonRead(json, "Width", data.Width);
//       engine::JsonRead(json, "Tiles", data._tiles);
//   }
//
// ToJson writes every field. FromJson receives the record as its constructor left it: a field
// missing from the stored text keeps that default, and stored fields nobody reads are ignored. A
// field that is present replaces the member whole (a stored list or map is not merged into the
// default one).
//
// Values that map: bool; integers of any width, range-checked on read (64-bit ticks stay exact);
// float, written as its shortest round-trip decimal, and double; enums by numeric value;
// std::string; std::optional<T>, where null is nullopt, kept apart from "" and []; std::vector<T>;
// std::array<T, N> and T[N], exactly N elements; std::map / std::unordered_map keyed by an integer
// or an enum (written as decimal text) or by std::string; nlohmann::json as it is; nested records.
//
// A stored value of the wrong type or range throws SaveStoreReadException naming the field path
// ("field 'Board.Tiles[3]': expected an integer, found a string"). Writing a non-finite float
// throws ArgumentException: JSON cannot hold it, and writing null would make the record unreadable.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveStoreReadException.h"

namespace engine {

// How one C++ type maps to a JSON value: static Write(const T&) -> json and Read(const json&, T&).
template <class T>
struct JsonValue;

template <class T>
concept JsonRecord =
    std::is_class_v<T> && requires(nlohmann::json& out, const nlohmann::json& in, const T& record, T& target) {
        ToJson(out, record);
        FromJson(in, target);
    };

namespace json_detail {

// A read error that still knows where it happened, so each enclosing level can prefix its segment.
class FieldError : public SaveStoreReadException {
public:
    FieldError(std::string path, std::string reason);
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

[[noreturn]] void ThrowTypeError(const nlohmann::json& found, std::string_view expected);
[[noreturn]] void ThrowReadError(std::string reason);

template <class F>
void WithSegment(std::string_view segment, F&& read) {
    try {
        read();
    } catch (const FieldError& e) {
        throw FieldError(std::string(segment) + e.Path(), e.Reason());
    }
}

template <class T>
concept CharType = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                   std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !CharType<T>;

template <class T>
concept MapKey = Integer<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <Integer T>
void ReadInteger(const nlohmann::json& json, T& out) {
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (!std::in_range<T>(value)) ThrowReadError("integer " + std::to_string(value) + " is out of range");
        out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (!std::in_range<T>(value)) ThrowReadError("integer " + std::to_string(value) + " is out of range");
        out = static_cast<T>(value);
    } else {
        ThrowTypeError(json, "an integer");
    }
}

template <MapKey K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return KeyToText(static_cast<std::underlying_type_t<K>>(key));
    } else {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
        return std::string(buffer, result.ptr);
    }
}

template <MapKey K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<K>(KeyFromText<std::underlying_type_t<K>>(text));
    } else {
        K key{};
        auto result = std::from_chars(text.data(), text.data() + text.size(), key);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
            ThrowReadError("map key \"" + text + "\" is not a decimal integer in range");
        return key;
    }
}

template <class Map>
struct MapValue {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static nlohmann::json Write(const Map& map) {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : map) json[KeyToText(key)] = JsonValue<Mapped>::Write(value);
        return json;
    }
    static void Read(const nlohmann::json& json, Map& out) {
        if (!json.is_object()) ThrowTypeError(json, "an object");
        out.clear();
        for (const auto& [text, stored] : json.items()) {
            WithSegment("[\"" + text + "\"]", [&] {
                Key key = KeyFromText<Key>(text);
                Mapped value{};
                JsonValue<Mapped>::Read(stored, value);
                out.insert_or_assign(std::move(key), std::move(value));
            });
        }
    }
};

template <class T, std::size_t N, class Array>
struct FixedArrayValue {
    static nlohmann::json Write(const Array& values) {
        nlohmann::json json = nlohmann::json::array();
        for (std::size_t i = 0; i < N; ++i) json.push_back(JsonValue<T>::Write(values[i]));
        return json;
    }
    static void Read(const nlohmann::json& json, Array& out) {
        if (!json.is_array()) ThrowTypeError(json, "an array");
        if (json.size() != N)
            ThrowReadError("expected " + std::to_string(N) + " elements, found " + std::to_string(json.size()));
        for (std::size_t i = 0; i < N; ++i)
            WithSegment("[" + std::to_string(i) + "]", [&] { JsonValue<T>::Read(json[i], out[i]); });
    }
};

}  // namespace json_detail

template <>
struct JsonValue<bool> {
    static nlohmann::json Write(bool value) { return value; }
    static void Read(const nlohmann::json& json, bool& out);
};

template <json_detail::Integer T>
struct JsonValue<T> {
    static nlohmann::json Write(T value) { return value; }
    static void Read(const nlohmann::json& json, T& out) { json_detail::ReadInteger(json, out); }
};

template <>
struct JsonValue<float> {
    static nlohmann::json Write(float value);
    static void Read(const nlohmann::json& json, float& out);
};

template <>
struct JsonValue<double> {
    static nlohmann::json Write(double value);
    static void Read(const nlohmann::json& json, double& out);
};

template <class T>
    requires std::is_enum_v<T>
struct JsonValue<T> {
    using Underlying = std::underlying_type_t<T>;
    static nlohmann::json Write(T value) { return JsonValue<Underlying>::Write(static_cast<Underlying>(value)); }
    static void Read(const nlohmann::json& json, T& out) {
        Underlying value{};
        JsonValue<Underlying>::Read(json, value);
        out = static_cast<T>(value);
    }
};

template <>
struct JsonValue<std::string> {
    static nlohmann::json Write(const std::string& value) { return value; }
    static void Read(const nlohmann::json& json, std::string& out);
};

template <>
struct JsonValue<nlohmann::json> {
    static nlohmann::json Write(const nlohmann::json& value) { return value; }
    static void Read(const nlohmann::json& json, nlohmann::json& out) { out = json; }
};

template <class T>
struct JsonValue<std::optional<T>> {
    static nlohmann::json Write(const std::optional<T>& value) {
        return value ? JsonValue<T>::Write(*value) : nlohmann::json(nullptr);
    }
    static void Read(const nlohmann::json& json, std::optional<T>& out) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value{};
        JsonValue<T>::Read(json, value);
        out = std::move(value);
    }
};

template <class T, class Allocator>
struct JsonValue<std::vector<T, Allocator>> {
    static nlohmann::json Write(const std::vector<T, Allocator>& values) {
        nlohmann::json json = nlohmann::json::array();
        for (const auto& value : values) json.push_back(JsonValue<T>::Write(value));
        return json;
    }
    static void Read(const nlohmann::json& json, std::vector<T, Allocator>& out) {
        if (!json.is_array()) json_detail::ThrowTypeError(json, "an array");
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            json_detail::WithSegment("[" + std::to_string(i) + "]", [&] {
                T value{};
                JsonValue<T>::Read(json[i], value);
                out.push_back(std::move(value));
            });
        }
    }
};

template <class T, std::size_t N>
struct JsonValue<std::array<T, N>> : json_detail::FixedArrayValue<T, N, std::array<T, N>> {};

template <class T, std::size_t N>
struct JsonValue<T[N]> : json_detail::FixedArrayValue<T, N, T[N]> {};

template <json_detail::MapKey K, class V, class Compare, class Allocator>
struct JsonValue<std::map<K, V, Compare, Allocator>> : json_detail::MapValue<std::map<K, V, Compare, Allocator>> {};

template <json_detail::MapKey K, class V, class Hash, class Equal, class Allocator>
struct JsonValue<std::unordered_map<K, V, Hash, Equal, Allocator>>
    : json_detail::MapValue<std::unordered_map<K, V, Hash, Equal, Allocator>> {};

template <JsonRecord T>
struct JsonValue<T> {
    static nlohmann::json Write(const T& record) {
        nlohmann::json json = nlohmann::json::object();
        ToJson(json, record);
        return json;
    }
    static void Read(const nlohmann::json& json, T& out) {
        if (!json.is_object()) json_detail::ThrowTypeError(json, "an object");
        FromJson(json, out);
    }
};

// One value as JSON.
template <class T>
nlohmann::json JsonWrite(const T& value) {
    return JsonValue<T>::Write(value);
}

// Reads a whole value into `out`; throws SaveStoreReadException on a wrong type or range.
template <class T>
void JsonRead(const nlohmann::json& json, T& out) {
    JsonValue<T>::Read(json, out);
}

// Sets `object[field]`, making `object` an object if it is null.
template <class T>
void JsonWrite(nlohmann::json& object, std::string_view field, const T& value) {
    object[std::string(field)] = JsonValue<T>::Write(value);
}

// Reads `object[field]` into `member`; a missing field leaves `member` as it was.
template <class T>
void JsonRead(const nlohmann::json& object, std::string_view field, T& member) {
    if (!object.is_object()) json_detail::ThrowTypeError(object, "an object");
    auto it = object.find(field);
    if (it == object.end()) return;
    json_detail::WithSegment("." + std::string(field), [&] { JsonValue<T>::Read(*it, member); });
}

}  // namespace engine
