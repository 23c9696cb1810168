#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Render and picking layers by name. Layers 0-5 come built in ("Default", "TransparentFX",
// "Ignore Raycast", "Water", "UI" at 5); the game names its own (from 8 up) with SetLayerName.
class LayerMask {
public:
    static constexpr int MaxLayers = 32;

    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The bit mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string> names);
    // Throws ArgumentOutOfRangeException("layer") outside 0-31.
    static void SetLayerName(int layer, const std::string& name);
    static void ResetNames();
};

}  // namespace engine
