#pragma once

// Procedural puzzle pictures: every name gives its own picture, the same on every run. They are
// busy and colourful all over (skies, hills, towns, stained glass, gardens) so that a shuffled
// board can be put back together by eye.

#include <cstdint>
#include <string>

#include "engine/image/PixelImage.h"

namespace picturegen {

constexpr int PictureWidth = 512;
constexpr int PictureHeight = 768;

std::uint32_t SeedOf(const std::string& name);

// A 2:3 portrait puzzle picture.
engine::PixelImage GeneratePicture(const std::string& name, int width = PictureWidth, int height = PictureHeight);
// A calm patterned backdrop for the play scene (the board sits on it, so nothing busy).
engine::PixelImage GenerateBackground(const std::string& name, int width = 360, int height = 640);

}  // namespace picturegen
