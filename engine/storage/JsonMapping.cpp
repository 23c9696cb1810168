/*
 * Converts scalars to and from JSON and builds the errors for values that don't fit. A reader
 * checks the JSON type before converting; a mismatch throws a FieldError with an empty path, which
 * enclosing levels extend as it unwinds. Floats are stored as the double their shortest text
 * parses to, and reading looks for the float that gives that same double.
 */
#include "engine/storage/JsonMapping.h"

#include <cmath>
#include <limits>

namespace engine {

namespace json_detail {

namespace {

// Segments arrive with their separators, so ".Board.Tiles[3]" loses its leading dot, while a path
// starting with an index, such as "[3]", is shown whole.
std::string Compose(const std::string& path, const std::string& reason) {
    if (path.empty()) return reason;
    std::string_view shown = path;
    if (shown.front() == '.') shown.remove_prefix(1);
    return "field '" + std::string(shown) + "': " + reason;
}

const char* Article(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: return "a fractional number";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        default: return "a binary value";
    }
}

// The double that a float's shortest decimal text parses to: what the writer stores.
double SavedDouble(float value) {
    // 0.1f prints as "0.1" and gives the double 0.1, where a plain cast would give
    // 0.10000000149011612.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace

// The base is built before the members, so Compose reads both strings before they are moved from.
FieldError::FieldError(std::string path, std::string reason)
    : SaveStoreReadException(Compose(path, reason)), _path(std::move(path)), _reason(std::move(reason)) {}

void ThrowTypeError(const nlohmann::json& found, std::string_view expected) {
    throw FieldError({}, "expected " + std::string(expected) + ", found " + Article(found));
}

void ThrowReadError(std::string reason) { throw FieldError({}, std::move(reason)); }

}  // namespace json_detail

// The type is checked first because the JSON library's own type error is not a FieldError, and
// WithSegment would let it pass without adding a path.
void JsonValue<bool>::Read(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) json_detail::ThrowTypeError(json, "a boolean");
    out = json.get<bool>();
}

void JsonValue<std::string>::Read(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) json_detail::ThrowTypeError(json, "a string");
    out = json.get_ref<const std::string&>();
}

nlohmann::json JsonValue<float>::Write(float value) {
    if (!std::isfinite(value)) throw ArgumentException("A saved float must be finite.", "value");
    return json_detail::SavedDouble(value);
}

// The shortest decimal of a float goes through a double on the way back, and rounding twice can
// land one float off (7.038531e-26 does). The stored double identifies the float that wrote it, so
// pick whichever neighbour reproduces it.
void JsonValue<float>::Read(const nlohmann::json& json, float& out) {
    if (!json.is_number()) json_detail::ThrowTypeError(json, "a number");
    double stored = json.get<double>();
    float nearest = static_cast<float>(stored);
    if (!std::isfinite(nearest)) json_detail::ThrowReadError("number " + json.dump() + " is out of range for a float");
    // A number that no float wrote, such as 0.123456789012, matches neither neighbour either and
    // keeps the nearest float.
    if (json_detail::SavedDouble(nearest) != stored) {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        for (float neighbour : {std::nextafter(nearest, -infinity), std::nextafter(nearest, infinity)}) {
            // Next to the largest float the neighbour is infinity, which must not be picked.
            if (std::isfinite(neighbour) && json_detail::SavedDouble(neighbour) == stored) {
                nearest = neighbour;
                break;
            }
        }
    }
    out = nearest;
}

nlohmann::json JsonValue<double>::Write(double value) {
    if (!std::isfinite(value)) throw ArgumentException("A saved double must be finite.", "value");
    return value;
}

void JsonValue<double>::Read(const nlohmann::json& json, double& out) {
    // Integers pass too: a stored 3 reads as 3.0.
    if (!json.is_number()) json_detail::ThrowTypeError(json, "a number");
    out = json.get<double>();
}

}  // namespace engine
