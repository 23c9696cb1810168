#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace Game {

// Names and files of custom puzzle pictures: "<persistent data>/CustomPuzzle/<id>.jpg" with its
// thumbnail "<id>_thumb.jpg", and the entry of each in the custom puzzle record.
class CustomPuzzleTextureFileUtility {
public:
    static constexpr int ThumbnailWidth = 171;
    static constexpr int ThumbnailHeight = 256;
    // Smaller pictures cannot be resampled into a thumbnail; larger ones are refused at load.
    static constexpr int MinPictureSide = 2;

    // Ends with the separator. InvalidOperationException when the persistent data folder is unset
    // (the folder would land at the file-system root).
    static std::string GetSaveDirectoryPath();
    // A new id from secure random bytes, + ".jpg".
    static std::string GetUniqueFileName();
    // A picture file name from a record may join a path only when it is a bare name ending in
    // ".jpg" with no ".." in it; any other entry is stale.
    static bool IsValidStoredFileName(const std::string& fileName);
    // "abc.jpg" -> "abc_thumb.jpg".
    static std::string ThumbnailFileNameOf(const std::string& fileName);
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
    // JPEG or PNG bytes within the engine's image limits and at least MinPictureSide on each side;
    // engine::ImageFormatException otherwise.
    static std::shared_ptr<engine::Texture2D> DecodePicture(std::span<const std::uint8_t> bytes, std::string name);

    // Moves an old-named picture and its thumbnail to a new id and returns the new file name; the
    // caller renames the record. None, with an error in the log and nothing moved, when the folder
    // or either file is missing or the name is not a valid stored name.
    static std::optional<std::string> RenameToNewUniqueFileName(const std::string& oldFileName);
    // Writes the picture, its 171 x 256 thumbnail and a new record entry. With
    // `bConvertToThumbnail` the caller's texture is the thumbnail afterwards; otherwise it is left
    // as it was. A failed write raises IOException and leaves neither a new file nor an entry
    // behind. ArgumentException for a save name that is not a valid stored name.
    static void SaveDataAndTextureToLocal(const std::string& saveFileName, engine::Texture2D& texture,
                                          const std::string& templateName, bool bConvertToThumbnail, bool isFromWeb);
    // Does nothing when no file is there.
    static void DeleteFile(const std::string& path);
    // Every file directly inside the folder; sub-folders stay. Nothing when the folder is missing.
    static void DeleteAllFile(const std::string& path);

    // Links of shared puzzles (the parsers are in CustomPuzzleLinks.cpp).
    static bool IsValidUrl(const std::string& url);
    static std::string GetTextureNameFromDeepLink(const std::string& url);

    // "dir/abc.jpg" -> "abc".
    static std::string StemOf(const std::string& fileName);
};

}  // namespace Game
