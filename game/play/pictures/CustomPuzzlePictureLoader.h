#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"

namespace Game {

// The custom puzzle pictures of the process, cached by picture id: read from the local custom
// puzzle folder, or, for a friend's puzzle not on this device, downloaded from the cloud file
// store's public address together with the board template it was made with.
class CustomPuzzlePictureLoader {
public:
    struct TextureData {
        std::shared_ptr<engine::Texture2D> Texture;
        // None when the puzzle's template could not be learned (or was not one of ours).
        std::optional<std::string> TemplateName;
    };
    using TextureDataPtr = std::shared_ptr<TextureData>;

    static constexpr double LocalTimeoutSeconds = 5.0;
    static constexpr double DownloadTimeoutSeconds = 15.0;
    // A shared picture is an 800-pixel-wide JPEG; a larger answer is refused unread.
    static constexpr std::size_t MaxDownloadBytes = 4u * 1024u * 1024u;
    static constexpr const char* TemplateHeader = "x-goog-meta-template";
    static constexpr const char* SettingsResourceName = "CustomPuzzleStorage";

    static CustomPuzzlePictureLoader& Instance();

    // `fileName` with or without ".jpg"; the id is the cache key. nullptr when nothing loads.
    engine::Task<TextureDataPtr> LoadForCustomPuzzle(std::string fileName);
    // Uncached: the local file when there is one, else the cloud.
    engine::Task<TextureDataPtr> LoadCustomPuzzleTexture(std::string textureName);
    static engine::Task<TextureDataPtr> LoadFromLocal(std::string textureName);
    static engine::Task<TextureDataPtr> LoadFromWeb(std::string textureName);
    static std::string GetLocalFilePath(const std::string& textureName);
    static bool ExistsLocalFile(const std::string& textureName);
    // Lets go of the loader's share of one or all pictures.
    void DestroyCache(const std::string& fileName);
    void DestroyAllCache();
    bool IsCached(const std::string& fileName) const;

    // The cloud store's public host joined with the bucket, from the settings resource.
    static std::string PublicBaseAddress();
    // Where a shared picture is downloaded: an override when set, else the cloud provider's public
    // address (its running server's), else the settings resource's.
    static std::string PublicDownloadUrl(const std::string& textureName);
    static void SetPublicBaseAddressOverride(std::string address);

private:
    struct State {
        std::map<std::string, TextureDataPtr> TextureDataDic;
    };
    static engine::Task<TextureDataPtr> LoadForCustomPuzzleCore(std::shared_ptr<State> state, std::string key);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game
