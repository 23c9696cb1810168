#pragma once

namespace Game::CustomPuzzleCropPolicy {

// Custom puzzle pictures are 800 wide: r = 800 / width in single precision, both sides scaled by
// r and rounded up. Single precision makes some widths 801 (45 does); stored pictures are so.
inline constexpr int PictureWidth = 800;
inline constexpr float AspectRatio = 0.6666667f;  // 2:3 portrait

void Resize(int& width, int& height);

}  // namespace Game::CustomPuzzleCropPolicy
