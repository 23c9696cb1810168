/*
 * Finds a custom puzzle's picture by id in memory, then in the local folder, then in the cloud
 * store. LoadForCustomPuzzle consults the cache, and on a miss LoadCustomPuzzleTexture picks
 * LoadFromLocal or LoadFromWeb. Failures those two handle are reported to analytics and come back
 * as nullptr, which is not cached, so a later call tries again. The instance, the base address and
 * the override sit in one global block that an application load clears.
 */
#include "game/play/pictures/CustomPuzzlePictureLoader.h"

#include <nlohmann/json.hpp>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageFormatException.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

namespace {

struct Globals {
    std::unique_ptr<CustomPuzzlePictureLoader> Instance;
    std::optional<std::string> BaseAddress;
    std::optional<std::string> Override;
};

Globals& G() {
    static Globals globals;
    // The static initializer registers the reset hook once, on the first use of the globals,
    // however often G() is called.
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::CustomPuzzlePictureLoader", [] {
            G().Instance.reset();
            G().BaseAddress.reset();
            G().Override.reset();
        });
        return true;
    }();
    (void)registered;
    return globals;
}

// Counts UTF-16 code units, not bytes, so a multi-byte UTF-8 character is not measured by its
// encoded length. "Connection refused" becomes "Connection".
std::string First10(const std::string& text) {
    return engine::Utf16Length(text) > 10 ? engine::Utf16Substring(text, 0, 10) : text;
}

// A template name that came with a download picks a resource: only names of our own table.
bool IsKnownTemplate(const std::string& name) {
    for (const auto& row : BoardTemplateDefinition::Rows())
        if (row.TemplateName == name) return true;
    return false;
}

}  // namespace

// Created on first use. Do not keep the reference across an application load, which destroys the
// object.
CustomPuzzlePictureLoader& CustomPuzzlePictureLoader::Instance() {
    auto& g = G();
    if (!g.Instance) g.Instance = std::make_unique<CustomPuzzlePictureLoader>();
    return *g.Instance;
}

std::string CustomPuzzlePictureLoader::PublicBaseAddress() {
    auto& g = G();
    if (g.Override) return *g.Override;
    // The address is stored only once the settings prove valid, so after an exception the next
    // call reads the resource again.
    if (!g.BaseAddress) {
        auto asset = engine::Resources::Load<engine::TextAsset>(SettingsResourceName);
        if (!asset) throw engine::Exception(std::string("Settings resource not found: ") + SettingsResourceName);
        // With exceptions turned off, broken JSON yields a discarded value that is not an object,
        // so it ends in the same FormatException as a wrong shape.
        auto json = nlohmann::json::parse(asset->Text(), nullptr, false);
        if (!json.is_object() || !json.contains("publicHost") || !json["publicHost"].is_string() ||
            !json.contains("bucket") || !json["bucket"].is_string())
            throw engine::FormatException("CustomPuzzleStorage: expected an object with publicHost and bucket texts.");
        // Slashes are trimmed on both sides of the join: host "h/" and bucket "/b/" give "h/b",
        // ready for "/" and a path to be appended.
        g.BaseAddress = engine::TrimEnd(json["publicHost"].get<std::string>(), '/') + "/" +
                        engine::Trim(json["bucket"].get<std::string>(), '/');
    }
    return *g.BaseAddress;
}

std::string CustomPuzzlePictureLoader::PublicDownloadUrl(const std::string& textureName) {
    const std::string path = "CustomPuzzle/" + textureName + ".jpg";
    // An override must win over the provider too, so the provider is not even asked while one is
    // set.
    if (!G().Override) {
        // The cloud provider knows the host its store answers on (the running loopback server
        // here); the settings resource names a fixed one for when it knows none.
        if (auto url = SDKProvider::Instance().FirebaseCloud().GetPublicDownloadUrl(path)) return *url;
    }
    return PublicBaseAddress() + "/" + path;
}

void CustomPuzzlePictureLoader::SetPublicBaseAddressOverride(std::string address) {
    // The trailing slash goes because the download path is appended with its own. An empty address
    // still counts as set; only the application-load reset removes an override.
    G().Override = engine::TrimEnd(address, '/');
}

std::string CustomPuzzlePictureLoader::GetLocalFilePath(const std::string& textureName) {
    return engine::FileSystem::JoinBareFileName(
        engine::TrimEnd(CustomPuzzleTextureFileUtility::GetSaveDirectoryPath(), '/'), textureName + ".jpg");
}

bool CustomPuzzlePictureLoader::ExistsLocalFile(const std::string& textureName) {
    return engine::FileSystem::FileExists(GetLocalFilePath(textureName));
}

bool CustomPuzzlePictureLoader::IsCached(const std::string& fileName) const {
    // Lookups go through the stem, as loads do, so "abc" and "abc.jpg" meet the same entry.
    return _state->TextureDataDic.contains(CustomPuzzleTextureFileUtility::StemOf(fileName));
}

engine::Task<CustomPuzzlePictureLoader::TextureDataPtr> CustomPuzzlePictureLoader::LoadForCustomPuzzle(
    std::string fileName) {
    return LoadForCustomPuzzleCore(_state, CustomPuzzleTextureFileUtility::StemOf(fileName));
}

// Static, with the state held by value: the coroutine keeps the map alive even if the loader is
// destroyed while a download is pending.
engine::Task<CustomPuzzlePictureLoader::TextureDataPtr> CustomPuzzlePictureLoader::LoadForCustomPuzzleCore(
    std::shared_ptr<State> state, std::string key) {
    if (auto it = state->TextureDataDic.find(key); it != state->TextureDataDic.end()) co_return it->second;
    auto data = co_await Instance().LoadCustomPuzzleTexture(key);
    if (!data) co_return nullptr;
    // emplace does not replace an entry. When two loads of one key overlap, the first to finish is
    // kept and both callers get that same picture.
    auto [it, inserted] = state->TextureDataDic.emplace(key, data);
    co_return it->second;
}

engine::Task<CustomPuzzlePictureLoader::TextureDataPtr> CustomPuzzlePictureLoader::LoadCustomPuzzleTexture(
    std::string textureName) {
    // The id reaches paths and addresses; old local names are any bare name, cloud ids are strict.
    TextureDataPtr data;
    // The name is checked to be bare before it is joined to a path. An existing local file settles
    // the source: if it cannot be decoded the result is nullptr, and the cloud is not asked.
    if (engine::FileSystem::IsBareFileName(textureName + ".jpg") && ExistsLocalFile(textureName)) {
        auto local = co_await LoadFromLocal(textureName);
        data = std::move(local);
    } else if (CustomPuzzleTextureFileUtility::CheckValidTextureName(textureName)) {
        auto web = co_await LoadFromWeb(textureName);
        data = std::move(web);
    }
    if (!data) engine::Log::Warning("webResultData is not found From Web.");
    co_return data;
}

engine::Task<CustomPuzzlePictureLoader::TextureDataPtr> CustomPuzzlePictureLoader::LoadFromLocal(
    std::string textureName) {
    // The read and decode below are synchronous; waiting a frame first keeps them out of the
    // caller's current one.
    co_await engine::NextFrame();
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = CustomPuzzleTextureFileUtility::LoadTexture(GetLocalFilePath(textureName));
    } catch (const engine::ImageFormatException&) {
        Analytics::LoadBundleError("result", "DataProcessingError");
        co_return nullptr;
    } catch (const std::exception& e) {
        Analytics::LoadBundleError("exception", First10(e.what()));
        co_return nullptr;
    }
    texture->SetName(textureName);
    auto data = std::make_shared<TextureData>();
    data->Texture = texture;
    if (auto* entry = SaveData::CustomPuzzleDataSaver::Instance().Data().GetData(textureName + ".jpg")) {
        data->TemplateName = entry->TemplateName();
    } else {
        // A missing record entry is reported but does not fail the load; the picture is returned
        // with no template name.
        Analytics::DownloadError("result", "No templateName");
    }
    co_return data;
}

engine::Task<CustomPuzzlePictureLoader::TextureDataPtr> CustomPuzzlePictureLoader::LoadFromWeb(
    std::string textureName) {
    engine::HttpRequest request;
    request.Url = PublicDownloadUrl(textureName);
    request.TimeoutSeconds = DownloadTimeoutSeconds;
    request.MaxResponseBytes = MaxDownloadBytes;
    auto response = co_await engine::HttpClient::SendAsync(std::move(request));
    // Cancellation is handled before the other errors so that it is reported as a "result" with
    // its fixed name, not as an "exception" with a shortened message.
    if (response.Error == engine::HttpError::Canceled) {
        Analytics::DownloadError("result", engine::HttpErrorName(response.Error));
        co_return nullptr;
    }
    if (response.Error != engine::HttpError::None) {
        const std::string text =
            response.ErrorMessage.empty() ? std::string(engine::HttpErrorName(response.Error)) : response.ErrorMessage;
        Analytics::DownloadError("exception", First10(text));
        co_return nullptr;
    }
    // The transfer itself worked here, but an error status such as 404 carries no picture, so its
    // body must not reach the decoder.
    if (!response.IsSuccess()) {
        Analytics::DownloadError("result", "ProtocolError");
        co_return nullptr;
    }
    std::shared_ptr<engine::Texture2D> texture;
    try {
        // Shared pictures are uploaded as JPEG; anything else from the cloud is not one of ours.
        const auto& body = response.Body;
        // The size test comes first so that the three signature bytes can be read. The signature
        // matters because DecodePicture would also accept a PNG.
        if (body.size() < 3 || body[0] != 0xFF || body[1] != 0xD8 || body[2] != 0xFF)
            throw engine::ImageFormatException("A shared picture must be a JPEG.");
        texture = CustomPuzzleTextureFileUtility::DecodePicture(response.Body, textureName);
    } catch (const engine::ImageFormatException&) {
        Analytics::DownloadError("result", "DataProcessingError");
        co_return nullptr;
    }
    auto data = std::make_shared<TextureData>();
    data->Texture = texture;
    auto templateName = response.Headers.Get(TemplateHeader);
    // The header value is kept only if it matches a row of the board template table; otherwise
    // TemplateName stays empty and the picture is still returned.
    if (templateName && IsKnownTemplate(*templateName)) {
        data->TemplateName = *templateName;
    } else {
        Analytics::DownloadError("result", "No templateName");
    }
    co_return data;
}

void CustomPuzzlePictureLoader::DestroyCache(const std::string& fileName) {
    // Affects finished loads only: one still pending for this key adds its entry when it
    // completes.
    _state->TextureDataDic.erase(CustomPuzzleTextureFileUtility::StemOf(fileName));
}

void CustomPuzzlePictureLoader::DestroyAllCache() { _state->TextureDataDic.clear(); }

}  // namespace Game
