#pragma once

// The lookup both picture loaders share. A picture named N is read from the shipped assets when
// "BundleList" names it, else from the loader's local copy, else downloaded from the delivery
// network and written back as a local copy. Textures are shared handles: whoever still shows one
// keeps it alive, whatever the loaders drop.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"
#include "engine/render/Texture2D.h"

namespace Game {

// A picture that no connection can mend: its name cannot be a file name, the shipped file is
// missing or does not decode, or the delivery network served a picture that does not decode.
// A puzzle that meets one is broken, not offline.
class PictureContentException : public engine::Exception {
public:
    explicit PictureContentException(const std::string& message) : engine::Exception(message) {}
};

class PictureSource {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    static constexpr double BundleTimeoutSeconds = 5.0;
    static constexpr double DownloadTimeoutSeconds = 15.0;
    // Tests shorten the download time-out; until the next reload.
    static void SetDownloadTimeoutForTests(double seconds);
    static constexpr int LocalCopyJpegQuality = 75;
    // A picture is a few hundred kilobytes; anything far past that is not one of ours.
    static constexpr std::size_t MaxDownloadBytes = 32u * 1024u * 1024u;

    // `localFolder` gives the folder of the local copies when asked (the app's folders can be
    // moved by tests between loads).
    explicit PictureSource(std::function<std::string()> localFolder);

    // The texture, named N, or nullptr when the network could not deliver it (no answer, an
    // error status, an answer that is not a picture at all). Fails with PictureContentException
    // when the picture itself is bad (see there), with "BundleList not found" when the shipped
    // list is missing (and reads it again next time), and with the read error when a local copy
    // exists but cannot be read. A local copy that does not decode whole is deleted and fetched
    // again. Overlapping loads of one name share the first one's work and result.
    static engine::Task<TexturePtr> LoadTexture(std::shared_ptr<PictureSource> self, std::string textureName);
    // Starts reading and decoding the shipped picture N, if there is one, for its load to take
    // when it comes to the bundle: the load still waits its frames, not the decode. A picture
    // that does not decode is read again by the load, which reports it as ever.
    static void DecodeBundledAhead(const std::string& textureName);

    // First 8 upper-case hex digits of MD5(salt + name), the name taken as ASCII bytes.
    static std::string CalcHash(const std::string& textureName);
    static std::string CalcHash(const std::string& textureName, const std::string& salt);
    // H + "_" + N + ".jpg".
    static std::string RemoteFileName(const std::string& textureName);
    static std::string RemoteUrl(const std::string& textureName);
    static std::string BundleFilePath(const std::string& textureName);
    std::string LocalFilePath(const std::string& textureName) const;
    bool ExistsLocalFile(const std::string& textureName) const;

    // A picture name becomes a file name and a cache key: it must be a bare file name.
    static bool IsUsableName(const std::string& textureName);

    // The parsed "BundleList" once a load has read it.
    const std::optional<std::set<std::string>>& BundleList() const { return _bundleList; }
    static std::set<std::string> ParseBundleListText(const std::string& text);

private:
    struct InFlight {
        std::vector<engine::TaskCompletionSource<TexturePtr>> Waiters;
    };

    static engine::Task<TexturePtr> LookUp(std::shared_ptr<PictureSource> self, std::string textureName);
    static engine::Task<std::set<std::string>> ParseBundleList();
    static engine::Task<TexturePtr> LoadFromBundle(std::string textureName);
    static engine::Task<TexturePtr> LoadFromWeb(std::string textureName);
    static engine::Task<TexturePtr> LoadFromLocal(std::string path, std::string textureName);
    void SaveToLocal(const std::string& textureName, const engine::Texture2D& texture) const;

    std::function<std::string()> _localFolder;
    std::optional<std::set<std::string>> _bundleList;
    std::map<std::string, std::shared_ptr<InFlight>> _inFlight;
};

}  // namespace Game
