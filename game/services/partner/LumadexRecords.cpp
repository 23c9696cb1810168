/*
 * Turns the partner's request records into JSON bodies and its validation answer back into a
 * record. Writing goes through one dump helper, so the bodies share member order and handling of
 * bad text. Reading reports parse and type errors alike as FormatException, so callers need not
 * know the JSON library.
 */
#include "game/services/partner/LumadexRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"

namespace Lumadex {

namespace {

// nlohmann's object is a std::map: its members come out in byte order of their names.
std::string Dump(const nlohmann::json& object) {
    // With the library's default handler, dump would throw on the first invalid UTF-8 byte.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> OptionalText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    // A missing member and an explicit null read the same; a member of another type is an error,
    // not an absence.
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw engine::FormatException(std::string("\"") + name + "\" is not a string");
    return it->get<std::string>();
}

}  // namespace

std::string RequestRegisterInstall::ToJson() const {
    return Dump({{"game", Game}, {"metadata", Metadata}, {"userId", UserId}});
}

std::string RequestValidateDeeplink::ToJson() const { return Dump({{"game", Game}, {"token", Token}}); }

std::string RequestTrack::ToJson() const { return Dump({{"game", Game}, {"metadata", Metadata}, {"userId", UserId}}); }

ResponseValidateDeeplink ResponseValidateDeeplink::FromJson(const std::string& json) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw engine::FormatException(std::string("Partner validation answer is not JSON: ") + e.what());
    }
    if (!object.is_object()) throw engine::FormatException("Partner validation answer is not a JSON object");
    ResponseValidateDeeplink response;
    // Without the member, or with null there, the default false stands, so {} reads as not valid.
    if (auto it = object.find("isValid"); it != object.end() && !it->is_null()) {
        if (!it->is_boolean()) throw engine::FormatException("\"isValid\" is not a boolean");
        response.IsValid = it->get<bool>();
    }
    response.Metadata = OptionalText(object, "metadata");
    response.UserId = OptionalText(object, "userId");
    return response;
}

}  // namespace Lumadex
