#pragma once

// The catalogue's sprites, drawn at build time so every skin, pack, event and piece shape has a
// legible picture before its artwork exists: a tile in a theme colour with a motif and the item's
// name, or for a piece shape the outline of the shape.

#include <string>
#include <vector>

#include "engine/image/PixelImage.h"

namespace picturegen {

struct CatalogueSprite {
    std::string ResourceName;  // "SkinThumbnails/Bg00": the path the game loads it by
    engine::PixelImage Image;
};

// A tile with the motif of `seed` and `label` written across it.
engine::PixelImage GenerateLabelledTile(const std::string& label, const std::string& seed, int width, int height);
// The outline of a piece shape ("Square", "Hexagon", ...) on a light tile.
engine::PixelImage GeneratePieceShapeThumbnail(const std::string& shape, int size);

// Every catalogue sprite the game loads by name.
std::vector<std::string> CatalogueSpriteNames();
// Draws one of them.
engine::PixelImage GenerateCatalogueSprite(const std::string& resourceName);

}  // namespace picturegen
