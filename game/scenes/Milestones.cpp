#include "game/scenes/Milestones.h"

#include "engine/core/SceneManager.h"
#include "game/play/GameController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/UITop.h"
#if PUZZLE_DEVELOPMENT_BUILD
#include "game/devtools/capture/Screenshot.h"
#endif

namespace Game::Milestones {

std::optional<Milestone> Parse(std::string_view name) {
    if (name == "home") return Milestone::Home;
    if (name == "level") return Milestone::Level;
#if PUZZLE_DEVELOPMENT_BUILD
    if (name == "recorded") return Milestone::Recorded;
#endif
    return std::nullopt;
}

std::string Names() {
#if PUZZLE_DEVELOPMENT_BUILD
    return "home, level, recorded";
#else
    return "home, level";
#endif
}

bool IsReached(Milestone milestone) {
    switch (milestone) {
        case Milestone::Home: {
            // The top page's own handle first: looking through the scene for the controller every
            // frame of the start-up would cost the launch it times.
            auto* top = UITop::Instance();
            if (!top || !top->IsShow()) return false;
            auto* home = engine::FindFirstObjectByType<HomeController>();
            return home && home->CurrentState() == HomeController::State::Top;
        }
        case Milestone::Level: {
            auto* play = engine::FindFirstObjectByType<GameController>();
            return play && play->CurrentState() == GameController::State::InGame && play->CurrentBoard();
        }
        case Milestone::Recorded: {
#if PUZZLE_DEVELOPMENT_BUILD
            auto* recorder = engine::FindFirstObjectByType<DevTools::Screenshot>();
            return recorder && recorder->IsDone();
#else
            return false;
#endif
        }
    }
    return false;
}

}  // namespace Game::Milestones
