/*
 * Both Share overloads end in OpenSheet, which passes the content to one process-wide sheet and
 * logs its failures. The camera overload first runs ShareRoutine: it deletes the old capture, lets
 * the caller hide things, renders and writes the JPEG, lets the caller restore them, then waits
 * for the file. The sheet opens only once that file exists.
 */
#include "game/services/device/ShareController.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/clients/device/LocalShareSheet.h"
#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileSystem.h"
#include "game/services/hub/ClientWait.h"

namespace Game {

namespace {

std::shared_ptr<engine::IShareSheet>& s_sheet() {
    static std::shared_ptr<engine::IShareSheet> sheet;
    return sheet;
}

ENGINE_ON_APPLICATION_LOAD("Game::ShareController sheet", [] { s_sheet().reset(); });

void OpenSheet(const std::string& text, const std::string& url, const std::optional<std::string>& filePath) {
    try {
        ShareController::Sheet().Share(text, url, filePath);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace

engine::IShareSheet& ShareController::Sheet() {
    // Created on first use, so after a reset, or after SetShareSheet with null, the next call
    // builds the local sheet again.
    if (!s_sheet()) s_sheet() = std::make_shared<engine::LocalShareSheet>(engine::Application::PersistentDataPath());
    return *s_sheet();
}

void ShareController::SetShareSheet(std::shared_ptr<engine::IShareSheet> sheet) { s_sheet() = std::move(sheet); }

void ShareController::Share(const std::string& shareText, const std::string& url) {
    OpenSheet(shareText, url, std::nullopt);
}

void ShareController::Share(engine::Camera* targetCamera, std::function<void()> onStartCapture,
                            std::function<void()> onEndCapture, std::string shareText, std::string url) {
    // The refs and the destroy token let the routine notice that this object or the camera has
    // gone while it runs.
    _routine = ShareRoutine(engine::Ref<ShareController>(this), engine::Ref<engine::Camera>(targetCamera),
                            std::move(onStartCapture), std::move(onEndCapture), std::move(shareText), std::move(url),
                            GetCancellationTokenOnDestroy());
    _routine.Forget();
}

void ShareController::CaptureScreenShotAndShare(const std::string& filePath, engine::Camera* targetCamera) {
    if (!targetCamera) throw engine::InvalidOperationException("Share capture: the camera is gone");
    auto image = engine::Renderer::RenderCamera(*targetCamera);
    // An empty result means nothing was rendered, so this throws before any file is written.
    if (!image) throw engine::NotSupportedException("Share capture: this backend cannot render off screen");
    const auto jpeg = engine::EncodeJpeg(*image);
    engine::FileSystem::WriteFileAtomic(filePath,
                                        std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

// Strings and callbacks are taken by value so the coroutine owns them across its suspension, after
// the caller has returned.
engine::Task<void> ShareController::ShareRoutine(engine::Ref<ShareController> self, engine::Ref<engine::Camera> camera,
                                                 std::function<void()> onStartCapture,
                                                 std::function<void()> onEndCapture, std::string shareText,
                                                 std::string url, engine::CancellationToken token) {
    const std::string path =
        engine::FileSystem::JoinBareFileName(engine::Application::TemporaryCachePath(), CaptureFileName);
    // The wait below takes the file's existence as proof of a capture, so a picture left from an
    // earlier share has to go first.
    engine::FileSystem::DeleteFile(path);
    if (onStartCapture) onStartCapture();
    // Whatever was hidden comes back, capture or not.
    try {
        // The callback above runs caller code, so the controller and camera are looked up only
        // after it.
        if (!self.Get()) throw engine::InvalidOperationException("Share capture: the controller is gone");
        self.Get()->CaptureScreenShotAndShare(path, camera.Get());
    } catch (...) {
        if (onEndCapture) onEndCapture();
        throw;
    }
    if (onEndCapture) onEndCapture();

    std::function<bool()> written = [path] { return engine::FileSystem::FileExists(path); };
    auto waiting = WaitForClientAsync(std::move(written), CaptureFileTimeoutSeconds, token);
    const bool ready = co_await waiting;
    if (!ready) {
        engine::Log::Warning("Share capture file did not appear; nothing shared");
        co_return;
    }
    OpenSheet(shareText, url, path);
}

}  // namespace Game
