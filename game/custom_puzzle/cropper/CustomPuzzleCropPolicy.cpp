/*
 * Scales both sides in place by one factor, so 400x300 becomes 800x600; if either side is zero or
 * negative, both stay unchanged.
 */
#include "game/custom_puzzle/cropper/CustomPuzzleCropPolicy.h"

#include <cmath>

namespace Game::CustomPuzzleCropPolicy {

void Resize(int& width, int& height) {
    if (width <= 0 || height <= 0) return;
    const float r = static_cast<float>(PictureWidth) / static_cast<float>(width);
    width = static_cast<int>(std::ceil(r * static_cast<float>(width)));
    height = static_cast<int>(std::ceil(r * static_cast<float>(height)));
}

}  // namespace Game::CustomPuzzleCropPolicy
