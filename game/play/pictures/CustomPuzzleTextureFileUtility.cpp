#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"

#include <filesystem>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"

namespace Game {

std::string CustomPuzzleTextureFileUtility::GetSaveDirectoryPath() {
    return engine::Application::PersistentDataPath() + "/CustomPuzzle/";
}

std::int32_t CustomPuzzleTextureFileUtility::GetSeedFromTextureName(const std::string& textureName) {
    const std::u16string units = engine::Utf8ToUtf16(textureName);
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string CustomPuzzleTextureFileUtility::StemOf(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

bool CustomPuzzleTextureFileUtility::CheckOldFileName(const std::string& fileName) {
    return engine::Utf16Length(StemOf(fileName)) != 22;
}

bool CustomPuzzleTextureFileUtility::CheckValidTextureName(const std::string& textureName) {
    bool valid = textureName.size() == 22;
    for (char c : textureName)
        valid = valid &&
                ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-');
    if (!valid) engine::Log::Warning("textureName[" + textureName + "] is invalid.");
    return valid;
}

std::shared_ptr<engine::Texture2D> CustomPuzzleTextureFileUtility::LoadTexture(const std::string& path) {
    const std::string bytes = engine::FileSystem::ReadAllBytes(path);
    return engine::Texture2D::FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                        StemOf(path));
}

}  // namespace Game
