#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace Game {

// Names and files of custom puzzle pictures: "<persistent data>/CustomPuzzle/<id>.jpg" with its
// thumbnail "<id>_thumb.jpg". This holds the reading side; writing, renaming and deleting belong
// with the custom puzzle screens.
class CustomPuzzleTextureFileUtility {
public:
    static constexpr int ThumbnailWidth = 171;
    static constexpr int ThumbnailHeight = 256;

    // Ends with the separator.
    static std::string GetSaveDirectoryPath();
    // The shuffle seed of a picture id: the same on every device and run (a two-lane djb2 over
    // the UTF-16 code units), so a puzzle is always cut and shuffled alike.
    static std::int32_t GetSeedFromTextureName(const std::string& textureName);
    // True when the file name without extension is not 22 characters long (an older naming).
    static bool CheckOldFileName(const std::string& fileName);
    // "^[a-zA-Z0-9_-]{22}$"; otherwise a warning and false.
    static bool CheckValidTextureName(const std::string& textureName);
    // The picture file's bytes decoded (JPEG or PNG). IOException for a missing or unreadable
    // file, engine::ImageFormatException for bytes that are not a picture.
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path);

    // "dir/abc.jpg" -> "abc".
    static std::string StemOf(const std::string& fileName);
};

}  // namespace Game
