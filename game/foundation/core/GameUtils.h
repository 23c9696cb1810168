#pragma once

#include <string>
#include <string_view>

#include "engine/base/Guid.h"
#include "engine/core/Transform.h"

namespace Game {

class GameUtils {
public:
    // 22 characters of A-Z, a-z, 0-9, '-' and '_': the GUID's bytes (first three fields
    // little-endian) in URL-safe Base64 without padding. Names custom puzzle pictures.
    static std::string EncodeGuidToBase64URL(const engine::Guid& guid);

    // Puts `parent`'s object and every descendant, depth first in child order, on the render
    // layer of that name. An unknown name throws ArgumentException("layerName").
    static void ChangeLayersRecursively(engine::Transform* parent, std::string_view layerName);
    // The render layer of that name (the engine's, such as "Default" 0 and "UI" 5, and the
    // game's "Piece" 8); -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);

    // Legacy gem reward of a block number: 5 for 512, else 10 x (floor(log2 n) - 9), at least 10.
    static int CalcAchievedGem(std::int64_t number);
};

}  // namespace Game
