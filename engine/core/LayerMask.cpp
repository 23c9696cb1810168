/*
 * Translates between layer numbers, names and mask bits through one name table shared by the whole
 * process. SetLayerName edits that table and ResetNames restores the built-in names.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

// Slot 3 and those from 6 up stay empty, which marks them unnamed.
std::array<std::string, LayerMask::MaxLayers> BuiltIn() {
    std::array<std::string, LayerMask::MaxLayers> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::MaxLayers>& Names() {
    static auto names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < MaxLayers; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= MaxLayers) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

unsigned LayerMask::GetMask(std::initializer_list<std::string> names) {
    unsigned mask = 0;
    // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
    for (auto& name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= MaxLayers) throw ArgumentOutOfRangeException("layer");
    Names()[static_cast<std::size_t>(layer)] = name;
}

void LayerMask::ResetNames() { Names() = BuiltIn(); }

}  // namespace engine
