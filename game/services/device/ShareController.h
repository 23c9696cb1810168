#pragma once

// Hands text, a link and optionally a capture of a camera to the system share sheet. One per
// play scene. The capture renders the camera off screen into "capture.jpg" in the temporary
// cache folder; whatever the caller hid for it is shown again even when the capture fails.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/clients/device/ShareSheet.h"
#include "engine/render/Camera.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class ShareController : public SceneSingleton<ShareController> {
public:
    static constexpr const char* CaptureFileName = "capture.jpg";
    // Unscaled seconds the routine waits for the capture file before it gives up.
    static constexpr double CaptureFileTimeoutSeconds = 5.0;

    // Starts the capture and share on this object's lifetime and returns at once.
    void Share(engine::Camera* targetCamera, std::function<void()> onStartCapture, std::function<void()> onEndCapture,
               std::string shareText, std::string url);
    // No picture. Share-sheet failures are logged as errors.
    void Share(const std::string& shareText, const std::string& url);
    // Renders the camera and writes it as a JPEG at `filePath` (replaced atomically); no sheet.
    // Throws when the camera is gone, the backend cannot render off screen, or the write fails.
    void CaptureScreenShotAndShare(const std::string& filePath, engine::Camera* targetCamera);

    // The share sheet every controller uses (the local one in the persistent data folder by
    // default); dropped when the application loads.
    static engine::IShareSheet& Sheet();
    static void SetShareSheet(std::shared_ptr<engine::IShareSheet> sheet);

    // The running routine, for callers and tests that follow it.
    const engine::Task<void>& Routine() const { return _routine; }

private:
    static engine::Task<void> ShareRoutine(engine::Ref<ShareController> self, engine::Ref<engine::Camera> camera,
                                           std::function<void()> onStartCapture, std::function<void()> onEndCapture,
                                           std::string shareText, std::string url, engine::CancellationToken token);

    engine::Task<void> _routine;
};

}  // namespace Game
