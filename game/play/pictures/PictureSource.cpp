/*
 * Finds a picture by name and turns it into a texture, with one lookup at a time for a name within
 * a source. LoadTexture guards LookUp: the first caller does the work, and callers that overlap it
 * wait for its result or its exception. LookUp picks the reader; a null from the local reader
 * means go on to the download, a null from the download means not delivered, and a bad picture is
 * thrown. The bundle list and the loads under way belong to one source, while the time-out and the
 * pictures decoded ahead are shared by all sources.
 */
#include "game/play/pictures/PictureSource.h"

#include <map>
#include <string_view>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/image/BackgroundDecode.h"
#include "engine/image/ImageCodec.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/storage/FileSystem.h"
#include "game/play/pictures/PictureDeliverySettings.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

namespace {

// Shortens an error text for analytics, counting UTF-16 units and not bytes. "HTTP/1.1 404" has 12
// units and becomes "HTTP/1.1 4"; a text of 10 or fewer is passed on whole.
std::string First10(const std::string& text) {
    return engine::Utf16Length(text) > 10 ? engine::Utf16Substring(text, 0, 10) : text;
}

// Returns a reference to the one static value, which is how the test setter changes it and how the
// load reset puts the default back.
double& DownloadTimeout() {
    static double seconds = PictureSource::DownloadTimeoutSeconds;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::PictureSource",
                                                 [] { DownloadTimeout() = PictureSource::DownloadTimeoutSeconds; });
        return true;
    }();
    (void)registered;
    return seconds;
}

// Shipped pictures whose decode began before their load asked for them, by name.
std::map<std::string, engine::Task<std::shared_ptr<engine::PixelImage>>>& DecodedAhead() {
    static std::map<std::string, engine::Task<std::shared_ptr<engine::PixelImage>>> pictures;
    return pictures;
}
ENGINE_ON_APPLICATION_LOAD("Pictures decoded ahead", [] { DecodedAhead().clear(); });

}  // namespace

void PictureSource::DecodeBundledAhead(const std::string& textureName) {
    // An entry stays until a bundle load takes it out, so a second call for the same name before
    // then starts no second decode.
    if (!IsUsableName(textureName) || DecodedAhead().contains(textureName)) return;
    std::optional<std::string> bytes;
    try {
        bytes = engine::FileSystem::ReadFile(BundleFilePath(textureName));
    } catch (const std::exception&) {
        // The load reads it again and says what is wrong.
    }
    // A file that is missing or cannot be read adds no entry, and the load then takes its ordinary
    // path with its own error report.
    if (bytes) DecodedAhead().emplace(textureName, engine::DecodeImageInBackground(std::move(*bytes)));
}

void PictureSource::SetDownloadTimeoutForTests(double seconds) { DownloadTimeout() = seconds; }

PictureSource::PictureSource(std::function<std::string()> localFolder) : _localFolder(std::move(localFolder)) {}

std::string PictureSource::CalcHash(const std::string& textureName) {
    return CalcHash(textureName, PictureDeliverySettings::Salt());
}

std::string PictureSource::CalcHash(const std::string& textureName, const std::string& salt) {
    // ASCII encoding: every character outside ASCII becomes one '?', whatever its UTF-8 length.
    std::string ascii;
    // Names that differ only in characters outside ASCII get the same hash. The remote file name
    // carries the full name after the hash, which still tells them apart.
    for (char32_t c : engine::Utf8ToUtf32(salt + textureName)) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    const std::string hex = engine::ToUpperAscii(engine::Md5Hex(ascii));
    return hex.substr(0, 8);
}

std::string PictureSource::RemoteFileName(const std::string& textureName) {
    return CalcHash(textureName) + "_" + textureName + ".jpg";
}

std::string PictureSource::RemoteUrl(const std::string& textureName) {
    // Only the file name is escaped, since the slashes of the address and the folder must stay
    // separators. Validate makes the base address end with a slash, so none is added before the
    // folder.
    return PictureDeliverySettings::BaseAddress() + "pictures/" + engine::UrlEscape(RemoteFileName(textureName));
}

std::string PictureSource::BundleFilePath(const std::string& textureName) {
    return engine::Application::StreamingAssetsPath() + "/picture/" + textureName + ".jpg";
}

std::string PictureSource::LocalFilePath(const std::string& textureName) const {
    return _localFolder() + "/" + textureName + ".jpg";
}

bool PictureSource::ExistsLocalFile(const std::string& textureName) const {
    return engine::FileSystem::FileExists(LocalFilePath(textureName));
}

bool PictureSource::IsUsableName(const std::string& textureName) {
    // An empty name would turn into the file name ".jpg", so it is refused before the extension is
    // added.
    return !textureName.empty() && engine::FileSystem::IsBareFileName(textureName + ".jpg");
}

// One name to a line: surrounding blanks go, empty lines are skipped and repeats fall together in
// the set. The lines "a", "", " a " and "b" give the two names a and b.
std::set<std::string> PictureSource::ParseBundleListText(const std::string& text) {
    std::set<std::string> names;
    for (const auto& line : engine::Split(text, '\n')) {
        std::string name = engine::Trim(line);
        if (!name.empty()) names.insert(std::move(name));
    }
    return names;
}

engine::Task<PictureSource::TexturePtr> PictureSource::LoadTexture(std::shared_ptr<PictureSource> self,
                                                                   std::string textureName) {
    if (auto it = self->_inFlight.find(textureName); it != self->_inFlight.end()) {
        engine::TaskCompletionSource<TexturePtr> waiter;
        // Three overlapping loads of one name make one LookUp and two waiters; each waiter is
        // completed by the loop at the end of the first load.
        it->second->Waiters.push_back(waiter);
        auto shared = co_await waiter.GetTask();
        co_return shared;
    }
    auto inFlight = std::make_shared<InFlight>();
    // Entered before the first wait below, so that a load starting during that wait finds it and
    // joins.
    self->_inFlight[textureName] = inFlight;
    TexturePtr result;
    std::exception_ptr error;
    try {
        auto texture = co_await LookUp(self, textureName);
        result = std::move(texture);
    } catch (...) {
        // Held back and not thrown on at once: the entry must be removed and the waiters answered
        // first, or they would wait for ever and later loads would join them.
        error = std::current_exception();
    }
    // Removed before the waiters are answered, so one that resumes and asks for the name again
    // starts a new lookup and does not join a finished one. The pointer comparison makes sure that
    // a load removes its own entry only.
    if (auto it = self->_inFlight.find(textureName); it != self->_inFlight.end() && it->second == inFlight)
        self->_inFlight.erase(it);
    for (auto& waiter : inFlight->Waiters) {
        if (error)
            waiter.TrySetException(error);
        else
            waiter.TrySetResult(result);
    }
    if (error) std::rethrow_exception(error);
    co_return result;
}

engine::Task<PictureSource::TexturePtr> PictureSource::LookUp(std::shared_ptr<PictureSource> self,
                                                              std::string textureName) {
    // Comes first because the name goes into paths and a URL further down.
    if (!IsUsableName(textureName))
        throw PictureContentException("Picture name is not usable as a file name: [" + textureName + "]");
    if (!self->_bundleList) {
        auto list = co_await ParseBundleList();
        // Stored only after the list has been read whole; if reading throws, the list stays unset
        // and a later load tries again.
        self->_bundleList = std::move(list);
    }
    // For a listed name the search ends here: LoadFromBundle gives a texture or throws, so neither
    // a local copy nor a download takes its place.
    if (self->_bundleList->contains(textureName)) {
        auto shipped = co_await LoadFromBundle(textureName);
        co_return shipped;
    }
    if (self->ExistsLocalFile(textureName)) {
        auto local = co_await LoadFromLocal(self->LocalFilePath(textureName), textureName);
        if (local) co_return local;
        // A copy that does not decode was torn or damaged: it is gone now, fetch it afresh.
    }
    auto downloaded = co_await LoadFromWeb(textureName);
    // The caller gets the texture as downloaded, while later loads that find the copy decode the
    // re-encoded file.
    if (downloaded) self->SaveToLocal(textureName, *downloaded);
    co_return downloaded;
}

engine::Task<std::set<std::string>> PictureSource::ParseBundleList() {
    auto asset = co_await engine::Resources::LoadAsync<engine::TextAsset>("BundleList");
    if (!asset) throw engine::Exception("BundleList not found");
    co_return ParseBundleListText(asset->Text());
}

engine::Task<PictureSource::TexturePtr> PictureSource::LoadFromBundle(std::string textureName) {
    // The shipped asset is read as the platform's local request would: on a later frame.
    co_await engine::NextFrame();
    // Taking the entry out of the map means each early decode serves one load; a later load of the
    // same name reads the file itself.
    if (auto ahead = DecodedAhead().extract(textureName)) {
        std::shared_ptr<engine::PixelImage> image;
        try {
            auto decoded = co_await ahead.mapped();
            image = std::move(decoded);
        } catch (...) {
            // Read again below, which says what is wrong.
        }
        // A failed early decode leaves the image null, and control falls through to the ordinary
        // read.
        if (image) co_return std::make_shared<engine::Texture2D>(std::move(*image), textureName);
    }
    const std::string path = BundleFilePath(textureName);
    std::optional<std::string> bytes;
    std::string error;
    // Tells an absent file from one that could not be read or decoded. The two are logged in
    // different words, but both end in the exception below.
    bool missing = false;
    try {
        bytes = engine::FileSystem::ReadFile(path);
        missing = !bytes;
        if (missing) error = "Cannot connect to destination host: " + path;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (bytes) {
        // Decoded off the main thread: a large picture would take a frame's whole budget.
        auto decoding = engine::DecodeImageInBackground(std::move(*bytes));
        std::shared_ptr<engine::PixelImage> image;
        try {
            auto decoded = co_await decoding;
            image = std::move(decoded);
        } catch (const engine::ImageFormatException& e) {
            error = std::string("Failed to process data: ") + e.what();
        }
        if (image) co_return std::make_shared<engine::Texture2D>(std::move(*image), textureName);
    }
    // A shipped picture that is not there is a broken build or install, not a network matter.
    if (missing)
        engine::Log::Error("Shipped picture " + path + " is missing");
    else
        engine::Log::Error("Shipped picture " + path + " could not be loaded: " + error);
    // Ten units are sent: a missing file is reported as "Cannot con", a failed decode as "Failed
    // to ". The full text goes to the log and into the exception.
    Analytics::LoadBundleError("exception", First10(error));
    // A shipped picture is read from the device: no download can stand in for it.
    throw PictureContentException("Shipped picture " + textureName + " cannot be used: " + error);
}

// Sorts the outcome three ways: a decoded texture, null when the connection is to blame, or
// PictureContentException when the picture itself is damaged.
engine::Task<PictureSource::TexturePtr> PictureSource::LoadFromWeb(std::string textureName) {
    engine::HttpRequest request;
    request.Url = RemoteUrl(textureName);
    request.TimeoutSeconds = DownloadTimeout();
    request.MaxResponseBytes = MaxDownloadBytes;
    const double startedAt = engine::Time::RealtimeSinceStartup();
    auto response = co_await engine::HttpClient::SendAsync(std::move(request));
    // A canceled request leaves here with its own analytics entry, before the warning and the
    // "exception" report that other failures get.
    if (response.Error == engine::HttpError::Canceled) {
        Analytics::DownloadError("result", engine::HttpErrorName(response.Error));
        co_return nullptr;
    }
    std::string error;
    bool damaged = false;
    if (response.Error != engine::HttpError::None) {
        error =
            response.ErrorMessage.empty() ? std::string(engine::HttpErrorName(response.Error)) : response.ErrorMessage;
    } else if (!response.IsSuccess()) {
        // A 404 gives the text "HTTP/1.1 404" and leaves damaged false, so the load ends in null
        // and not in an exception.
        error = "HTTP/1.1 " + std::to_string(response.StatusCode);
    } else {
        // Taken before the decode, so the reported time covers the request alone.
        const float seconds = static_cast<float>(engine::Time::RealtimeSinceStartup() - startedAt);
        try {
            auto texture = engine::Texture2D::FromBytes(response.Body, textureName);
            Analytics::DownloadPicture(seconds);
            co_return texture;
        } catch (const engine::ImageFormatException& e) {
            error = std::string("Failed to process data: ") + e.what();
            // A whole answer that is a picture but does not decode is the file on the server.
            // An answer that is no picture at all came from something in between (a sign-in
            // page of a public network, a proxy): that one is the connection's.
            damaged = engine::SniffImageFormat(response.Body) != engine::ImageFormat::Unknown;
        }
    }
    engine::Log::Warning("Picture " + textureName + " could not be downloaded from " + RemoteUrl(textureName) + ": " +
                         error);
    Analytics::DownloadError("exception", First10(error));
    // Thrown only after the log and analytics calls, so both kinds of failure are recorded before
    // they part.
    if (damaged) throw PictureContentException("Downloaded picture " + textureName + " is damaged: " + error);
    co_return nullptr;
}

engine::Task<PictureSource::TexturePtr> PictureSource::LoadFromLocal(std::string path, std::string textureName) {
    co_await engine::NextFrame();
    // A read failure other than a vanished file is the load's failure.
    auto bytes = engine::FileSystem::ReadFile(path);
    // The file was there when LookUp checked but may have gone during the wait for the frame; null
    // sends LookUp on to the download.
    if (!bytes) co_return nullptr;
    auto decoding = engine::DecodeImageInBackground(std::move(*bytes));
    std::shared_ptr<engine::PixelImage> image;
    try {
        auto decoded = co_await decoding;
        image = std::move(decoded);
    } catch (const engine::ImageFormatException&) {
    }
    if (image) co_return std::make_shared<engine::Texture2D>(std::move(*image), textureName);
    try {
        // A failed delete is only logged. The result is null either way, and a successful download
        // then writes its copy to the same path.
        engine::FileSystem::DeleteFile(path);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Damaged picture copy could not be removed: ") + e.what());
    }
    co_return nullptr;
}

void PictureSource::SaveToLocal(const std::string& textureName, const engine::Texture2D& texture) const {
    // Best effort: without a copy the next load downloads again.
    try {
        // Encoding comes before the folder is touched, so a picture that fails to encode leaves
        // nothing on disk. The copy is a JPEG whatever format arrived, which means it holds no
        // alpha channel.
        const auto bytes = engine::EncodeJpeg(texture.Image(), LocalCopyJpegQuality);
        // The folder is asked for anew and created if need be, since the write below goes straight
        // into it.
        engine::FileSystem::EnsureDirectory(_localFolder());
        engine::FileSystem::WriteFileAtomic(
            LocalFilePath(textureName), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
    }
}

}  // namespace Game
