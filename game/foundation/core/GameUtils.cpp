/*
 * Collects stateless helpers for file-name-ready GUID text, render layers and gem rewards. The
 * layer helpers share NameToLayer, which registers the game's own layer before looking up a name.
 */
#include "game/foundation/core/GameUtils.h"

#include <bit>

#include "engine/base/Exceptions.h"
#include "engine/base/Utf.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"

namespace Game {

std::string GameUtils::EncodeGuidToBase64URL(const engine::Guid& guid) {
    auto bytes = guid.ToByteArray();
    // 16 bytes give 24 Base64 characters, the last two of them "=" padding; dropping those leaves
    // 22.
    std::string text = engine::Base64Encode(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

int GameUtils::NameToLayer(std::string_view layerName) {
    // The engine names its built-in layers; the game's own are named here, on first use and
    // again after the engine's names were reset.
    if (engine::LayerMask::NameToLayer("Piece") < 0) engine::LayerMask::SetLayerName(8, "Piece");
    return engine::LayerMask::NameToLayer(std::string(layerName));
}

namespace {

void SetLayerDepthFirst(engine::Transform* transform, int layer) {
    transform->GetGameObject()->SetLayer(layer);
    for (engine::Transform* child : transform->Children()) SetLayerDepthFirst(child, layer);
}

}  // namespace

void GameUtils::ChangeLayersRecursively(engine::Transform* parent, std::string_view layerName) {
    // The name is resolved before the tree is touched, so an unknown one leaves every object on
    // its old layer.
    int layer = NameToLayer(layerName);
    if (layer < 0)
        throw engine::ArgumentException("No render layer named \"" + std::string(layerName) + "\".", "layerName");
    if (!parent) throw engine::ArgumentNullException("parent");
    SetLayerDepthFirst(parent, layer);
}

int GameUtils::CalcAchievedGem(std::int64_t number) {
    // Must come before the formula, which would give 10 * (9 - 9) = 0 for 512 and be raised to 10.
    if (number == 512) return 5;
    if (number < 1) return 10;
    // Bit width less one is floor(log2): 3000 has 12 bits, so log2 is 11 and the reward is 20.
    int log2 = std::bit_width(static_cast<std::uint64_t>(number)) - 1;
    int gem = 10 * (log2 - 9);
    return gem < 10 ? 10 : gem;
}

}  // namespace Game
