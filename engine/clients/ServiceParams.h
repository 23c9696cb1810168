#pragma once

// Values the outside clients carry. Parameter lists keep their insertion order: the receivers
// show parameters in the order they were added, and the event catalogue depends on it.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Text parameters of an event, in insertion order.
using TextParams = std::vector<std::pair<std::string, std::string>>;

// A typed parameter value: the cloud analytics service keeps integers, fractions and text apart.
using ParamValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using ParamList = std::vector<std::pair<std::string, ParamValue>>;

// Integers in decimal, fractions in the shortest text that reads back the same.
std::string ParamValueToText(const ParamValue& value);
nlohmann::json ParamValueToJson(const ParamValue& value);

}  // namespace engine
