#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/levels/LevelInfo.h"

namespace Game {

class HomeController;

// A photo becomes a custom puzzle: cropped to the 2:3 frame at 800 pixels wide, cut by the
// template the player chooses, kept in the custom puzzle folder with its record, previewed and
// played. A photo the device offers (a file dropped on the window, `--photo`) starts it while the
// home screens show; Run starts it from a pick.
class CustomPuzzlePhotoFlow : public engine::Component {
public:
    ENGINE_CLONEABLE(CustomPuzzlePhotoFlow)

    enum class Outcome { Cancelled, NoPhoto, Failed, Kept, Played };
    using LevelInfoPtr = std::shared_ptr<const LevelInfo>;

    void SetHomeController(HomeController* controller);
    // Starts the puzzle that was made; unset, the home controller plays it.
    std::function<void(LevelInfoPtr)> StartGame;

    bool IsRunning() const { return _running; }
    Outcome LastOutcome() const { return _lastOutcome; }
    const std::string& LastFileName() const { return _lastFileName; }

    using Self = engine::Ref<CustomPuzzlePhotoFlow>;
    // Pick, crop, choose, keep, preview, then play when the player says so.
    static engine::Task<Outcome> RunAsync(Self self, engine::CancellationToken ct);

protected:
    void Update() override;

private:
    static engine::Task<Outcome> RunWithPhotoAsync(Self self, std::shared_ptr<engine::Texture2D> photo,
                                                   engine::CancellationToken ct);
    static engine::Task<void> RunOfferedAsync(Self self, engine::CancellationToken ct);
    bool HomeIsIdle() const;

    engine::Ref<HomeController> _home;
    bool _running = false;
    Outcome _lastOutcome = Outcome::NoPhoto;
    std::string _lastFileName;
};

}  // namespace Game
