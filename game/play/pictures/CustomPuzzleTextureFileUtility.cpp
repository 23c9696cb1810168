/*
 * Names, saves, renames, decodes and deletes the picture files of custom puzzles, each with a
 * thumbnail beside it. Saving validates and encodes first, then writes the picture, the thumbnail
 * and the record entry in that order. Renaming moves the two files and leaves the record to its
 * caller. Both deal with a thumbnail step that fails after the picture step, so that no new
 * picture is left without its thumbnail.
 */
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"

#include <filesystem>

#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/core/GameUtils.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/TextureScaler.h"

namespace Game {

std::string CustomPuzzleTextureFileUtility::GetSaveDirectoryPath() {
    const std::string& base = engine::Application::PersistentDataPath();
    if (base.empty()) throw engine::InvalidOperationException("The persistent data folder is not set.");
    return base + "/CustomPuzzle/";
}

std::string CustomPuzzleTextureFileUtility::GetUniqueFileName() {
    return GameUtils::EncodeGuidToBase64URL(engine::Guid::NewGuid()) + ".jpg";
}

bool CustomPuzzleTextureFileUtility::IsValidStoredFileName(const std::string& fileName) {
    static constexpr std::string_view Extension = ".jpg";
    // The size must exceed the extension's, so ".jpg" alone, which has no id, is refused.
    return engine::FileSystem::IsBareFileName(fileName) && fileName.size() > Extension.size() &&
           fileName.ends_with(Extension) && fileName.find("..") == std::string::npos;
}

std::string CustomPuzzleTextureFileUtility::ThumbnailFileNameOf(const std::string& fileName) {
    return StemOf(fileName) + "_thumb.jpg";
}

std::shared_ptr<engine::Texture2D> CustomPuzzleTextureFileUtility::DecodePicture(std::span<const std::uint8_t> bytes,
                                                                                 std::string name) {
    engine::PixelImage image = engine::DecodeImage(bytes);
    // The size is known only after decoding. A 1 x 500 picture is refused here, before a texture
    // is made from it.
    if (image.Width < MinPictureSide || image.Height < MinPictureSide)
        throw engine::ImageFormatException("A picture of " + std::to_string(image.Width) + " x " +
                                           std::to_string(image.Height) + " pixels is too small for a puzzle.");
    return std::make_shared<engine::Texture2D>(std::move(image), std::move(name));
}

std::optional<std::string> CustomPuzzleTextureFileUtility::RenameToNewUniqueFileName(const std::string& oldFileName) {
    const std::string folder = GetSaveDirectoryPath();
    if (!engine::FileSystem::DirectoryExists(folder)) {
        engine::Log::Error("directory is not found.");
        return std::nullopt;
    }
    // Checked before the name is used in any path that is read or moved.
    if (!IsValidStoredFileName(oldFileName)) {
        engine::Log::Error("File is not found. " + folder + oldFileName);
        return std::nullopt;
    }
    const std::string oldStem = StemOf(oldFileName);
    const std::string oldPicture = folder + oldFileName;
    const std::string oldThumbnail = folder + ThumbnailFileNameOf(oldFileName);
    const std::string newFileName = GetUniqueFileName();
    const std::string newStem = StemOf(newFileName);
    // Both files are looked up before either is moved, so a missing thumbnail leaves the picture
    // under its old name.
    for (const std::string& path : {oldPicture, oldThumbnail}) {
        if (!engine::FileSystem::FileExists(path)) {
            engine::Log::Error("File is not found. " + path);
            return std::nullopt;
        }
    }
    // The picture moves first; if the thumbnail then fails, one move back restores the old pair.
    engine::FileSystem::MoveFile(oldPicture, folder + newFileName);
    engine::Log::Info("Rename custom puzzle file : " + oldFileName + " to " + newFileName);
    try {
        engine::FileSystem::MoveFile(oldThumbnail, folder + ThumbnailFileNameOf(newFileName));
    } catch (const engine::IOException&) {
        // The record still names the old file: put the picture back so the two stay together.
        engine::FileSystem::MoveFile(folder + newFileName, oldPicture);
        throw;
    }
    engine::Log::Info("Rename custom puzzle file : " + oldStem + "_thumb to " + newStem + "_thumb");
    return newFileName;
}

void CustomPuzzleTextureFileUtility::SaveDataAndTextureToLocal(const std::string& saveFileName,
                                                               engine::Texture2D& texture,
                                                               const std::string& templateName,
                                                               bool bConvertToThumbnail, bool isFromWeb) {
    if (!IsValidStoredFileName(saveFileName))
        throw engine::ArgumentException("Not a custom puzzle file name: " + saveFileName, "saveFileName");
    // Everything that can fail before the disk is touched comes first.
    const std::vector<std::uint8_t> picture = engine::EncodeJpeg(texture.Image());
    // Made from the full-size image, so it has to come before SetImage below can replace that
    // image.
    engine::PixelImage thumbnail = TextureScaler::Resize(texture.Image(), ThumbnailWidth, ThumbnailHeight);
    const std::vector<std::uint8_t> thumbnailBytes = engine::EncodeJpeg(thumbnail);

    const std::string folder = GetSaveDirectoryPath();
    engine::FileSystem::EnsureDirectory(folder);
    const std::string picturePath = folder + saveFileName;
    const std::string thumbnailPath = folder + ThumbnailFileNameOf(saveFileName);
    // Must be read before the write, after which the file would exist in either case. It decides
    // whether the cleanup may delete the picture.
    const bool pictureExisted = engine::FileSystem::FileExists(picturePath);
    // Views the bytes as text without copying them; the vectors outlive both writes.
    auto view = [](const std::vector<std::uint8_t>& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    engine::FileSystem::WriteFileAtomic(picturePath, view(picture));
    try {
        engine::FileSystem::WriteFileAtomic(thumbnailPath, view(thumbnailBytes));
    } catch (const engine::IOException&) {
        // A picture without its thumbnail is never listed; a new one is not kept at all.
        if (!pictureExisted) engine::FileSystem::DeleteFile(picturePath);
        throw;
    }
    // Waits until both files are written, so a failed save leaves the caller's texture untouched.
    // The thumbnail can be moved from because its JPEG bytes already exist.
    if (bConvertToThumbnail) texture.SetImage(std::move(thumbnail));
    auto& saver = SaveData::CustomPuzzleDataSaver::Instance();
    // The record comes last, so it gains no entry for files that failed to be written.
    saver.Data().AddData(SaveData::CustomPuzzleData(saveFileName, templateName, isFromWeb));
    saver.Save();
}

void CustomPuzzleTextureFileUtility::DeleteFile(const std::string& path) { engine::FileSystem::DeleteFile(path); }

void CustomPuzzleTextureFileUtility::DeleteAllFile(const std::string& path) {
    // Each listed name is joined to the folder on its own; the folder itself is not removed.
    for (const std::string& name : engine::FileSystem::ListFiles(path))
        engine::FileSystem::DeleteFile(engine::FileSystem::JoinBareFileName(path, name));
}

std::int32_t CustomPuzzleTextureFileUtility::GetSeedFromTextureName(const std::string& textureName) {
    const std::u16string units = engine::Utf8ToUtf16(textureName);
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // Units at even positions feed h1 and those at odd positions feed h2; a zero unit ends the
    // hash. Unsigned arithmetic is required, since the products are meant to wrap at 32 bits.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    // For "a", h1 is (5381 * 33) ^ 97 = 177604 and h2 stays 5381, which gives 372029373. Changing
    // a constant or the order changes the seed of existing puzzles.
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string CustomPuzzleTextureFileUtility::StemOf(const std::string& fileName) {
    // Drops the folder and only the last extension: "a.b.jpg" gives "a.b", and a name without an
    // extension stays whole.
    return std::filesystem::path(fileName).stem().string();
}

bool CustomPuzzleTextureFileUtility::CheckOldFileName(const std::string& fileName) {
    // Only the length is tested, so a 22-character stem with other characters in it does not count
    // as old here.
    return engine::Utf16Length(StemOf(fileName)) != 22;
}

bool CustomPuzzleTextureFileUtility::CheckValidTextureName(const std::string& textureName) {
    // The size is in bytes, which equals the character count for any name that passes, as the
    // permitted characters are all ASCII.
    bool valid = textureName.size() == 22;
    for (char c : textureName)
        valid = valid &&
                ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
    if (!valid) engine::Log::Warning("textureName[" + textureName + "] is invalid.");
    return valid;
}

std::shared_ptr<engine::Texture2D> CustomPuzzleTextureFileUtility::LoadTexture(const std::string& path) {
    const std::string bytes = engine::FileSystem::ReadAllBytes(path);
    // The span only borrows the bytes for the duration of the decode, and the texture is named
    // after the file's stem.
    return DecodePicture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, StemOf(path));
}

}  // namespace Game
