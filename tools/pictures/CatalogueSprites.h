#pragma once

// The catalogue's sprites, drawn at build time so every skin, pack, event and piece shape has a
// legible picture before its artwork exists. A skin's thumbnail shows what the skin does, drawn
// from its own resources (the frame round a picture, the background, the trail behind a piece,
// the effect's burst); a pack's shows a picture of the pack; events get a tile in a theme colour
// with a motif and the event's name, and a piece shape its outline.

#include <filesystem>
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
// Draws one of them; `content` is the shipped content folder (skins, level lists).
engine::PixelImage GenerateCatalogueSprite(const std::string& resourceName, const std::filesystem::path& content);
// A skin's thumbnail, from the skin's own resources under `content`.
engine::PixelImage GenerateSkinThumbnail(const std::string& skinKey, const std::filesystem::path& content, int size);
// A picture of the pack: the first picture of its level list.
engine::PixelImage GeneratePackThumbnail(const std::string& packKey, const std::filesystem::path& content, int size);

}  // namespace picturegen
