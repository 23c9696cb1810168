/*
 * Turns a typed parameter value into text or JSON by visiting whichever alternative the variant
 * holds, with ShortestText serving both paths.
 */
#include "engine/clients/ServiceParams.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class F>
std::string ShortestText(F value) {
    // NaN and infinities are spelled out first, because std::to_chars would write them as "nan"
    // and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The overload follows F, so the float 0.1f gives "0.1" and not the longer digits of its
    // double value. No terminating null is written, hence the string is built from the end
    // pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ParamValueToText(const ParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_floating_point_v<T>)
                return ShortestText(v);
            else
                return std::to_string(v);
        },
        value);
}

nlohmann::json ParamValueToJson(const ParamValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            // JSON has no NaN or infinity; such a value is kept as its text rather than lost as null.
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(v)) return ShortestText(v);
            }
            return v;
        },
        value);
}

}  // namespace engine
