#pragma once

// The receive flow of a shared puzzle's link: the id is read and checked, the picture and its
// board template are downloaded and checked, the player confirms in the receive dialog, and the
// puzzle is kept as a received one and played.

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/shell/home/HomeController.h"

namespace engine {
class Texture2D;
}

namespace Game {

class CustomPuzzleReceive {
public:
    enum class Outcome { Ignored, NotFound, Maintenance, Declined, Full, Played };

    // Hands the home controller's custom links to HandleCustomDeepLink.
    static void Wire(HomeController* home);

    // Ignored on the first two levels; a message on screen is closed; the receive runs on its own.
    static void HandleCustomDeepLink(HomeController::Self home, const std::string& url);
    // The receive itself, for callers that follow it.
    static engine::Task<Outcome> ReceiveAsync(HomeController::Self home, std::string url, engine::CancellationToken ct);
    // The receive dialog, then the limit of received puzzles and the warning that the puzzle in
    // play will be lost. True when the player goes ahead.
    static engine::Task<bool> ConfirmPlayCustomPuzzleAsync(HomeController::Self home, std::string textureName,
                                                           std::shared_ptr<engine::Texture2D> texture,
                                                           std::string templateName, engine::CancellationToken ct);
    // The puzzle of a received id, at the difficulty of its template.
    static std::shared_ptr<LevelInfo> LevelInfoFor(const std::string& textureName, const std::string& templateName);
};

}  // namespace Game
