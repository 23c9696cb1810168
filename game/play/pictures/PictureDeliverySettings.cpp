/*
 * Supplies the delivery address and the salt from a JSON text resource, read on first use and held
 * in one static slot until the next load reset. BaseAddress and Salt both go through Current,
 * which fills the slot if it is empty. SetOverride writes a checked pair into the same slot, so
 * the resource is not read while that pair stands.
 */
#include "game/play/pictures/PictureDeliverySettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace Game {

namespace {

std::optional<PictureDeliverySettings::Values>& Cached() {
    static std::optional<PictureDeliverySettings::Values> values;
    // A static initializer runs once, so the reset is registered a single time however often the
    // slot is used.
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::PictureDeliverySettings", [] { Cached().reset(); });
        return true;
    }();
    (void)registered;
    return values;
}

}  // namespace

void PictureDeliverySettings::Validate(const std::string& baseAddress, const std::string& salt) {
    if (!(engine::StartsWith(baseAddress, "https://") || engine::StartsWith(baseAddress, "http://")) ||
        !engine::EndsWith(baseAddress, "/"))
        throw engine::FormatException("PictureDelivery: baseAddress must be an http(s) address ending with '/'.");
    bool saltOk = salt.size() == 12;
    for (char c : salt) saltOk = saltOk && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    if (!saltOk) throw engine::FormatException("PictureDelivery: salt must be 12 lower-case letters or digits.");
}

const PictureDeliverySettings::Values& PictureDeliverySettings::Current() {
    auto& cached = Cached();
    if (!cached) {
        auto asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
        if (!asset) throw engine::Exception(std::string("Settings resource not found: ") + ResourceName);
        // With exceptions switched off, text that is not JSON gives a discarded value; is_object
        // refuses it, so bad syntax and wrong fields end in the same FormatException.
        nlohmann::json json = nlohmann::json::parse(asset->Text(), nullptr, false);
        if (!json.is_object() || !json.contains("baseAddress") || !json["baseAddress"].is_string() ||
            !json.contains("salt") || !json["salt"].is_string())
            throw engine::FormatException("PictureDelivery: expected an object with baseAddress and salt texts.");
        Values values{json["baseAddress"].get<std::string>(), json["salt"].get<std::string>()};
        // Checked before it is stored: a throw leaves the slot empty, and the next call reads the
        // resource again.
        Validate(values.BaseAddress, values.Salt);
        cached = std::move(values);
    }
    return *cached;
}

const std::string& PictureDeliverySettings::BaseAddress() { return Current().BaseAddress; }
const std::string& PictureDeliverySettings::Salt() { return Current().Salt; }

void PictureDeliverySettings::SetOverride(std::string baseAddress, std::string salt) {
    Validate(baseAddress, salt);
    Cached() = Values{std::move(baseAddress), std::move(salt)};
}

}  // namespace Game
