#pragma once
// Store pictures: when its scene starts, builds board after board (main levels, daily challenges,
// puzzle packs, anniversary levels, one event) and saves a screenshot of each with the in-play
// header showing, under the capture folder's "Screenshot/".
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/services/hub/ByteBrewSDKProvider.h"

namespace Game {
class Board;
}

namespace Game::DevTools {

struct ScreenshotSettings {
    bool LevelEnabled = false;
    bool DailyEnabled = false;
    bool PackEnabled = false;
    bool AnniversaryEnabled = false;
    bool EventEnabled = false;
    EventKey TargetEvent = static_cast<EventKey>(0);
    bool NormalEnabled = true;
    bool HardEnabled = false;
    bool ExpertEnabled = false;
    int LevelBegin = 1;
    int LevelEnd = 690;
    AbKeys ABKey = AbKeys::none;

    // One field by its name ("levelEnabled", "levelEnd", "targetEvent", "abKey", ...);
    // ArgumentException for an unknown name or a value that does not fit.
    void Set(const std::string& name, const std::string& value);
    void SetFromJsonText(const std::string& text);
    static ScreenshotSettings& Scene();
};

class Screenshot : public engine::Component {
public:
    using Self = engine::Ref<Screenshot>;
    static constexpr const char* SceneName = "Screenshot";

    ScreenshotSettings Settings = ScreenshotSettings::Scene();

    bool IsDone() const { return _done; }
    // The files written, in order (full paths).
    const std::vector<std::string>& Written() const { return _written; }

    static engine::Task<void> Capture(Self self, std::string savePath, engine::CancellationToken ct);
    static engine::Task<void> RecordScreen(Self self, engine::CancellationToken ct);
    static engine::Task<void> RecordDailyChallenge(Self self, engine::CancellationToken ct);
    static engine::Task<void> RecordPack(Self self, engine::CancellationToken ct);
    static engine::Task<void> RecordAnniversary(Self self, engine::CancellationToken ct);
    static engine::Task<void> RecordEvent(Self self, engine::CancellationToken ct);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task<void> RunAsync(Self self, engine::CancellationToken ct);
    // Builds, shows the header and captures one board.
    static engine::Task<void> ShootAsync(Self self, engine::Task<engine::Ref<Board>> building, GameMode mode,
                                         Difficulty difficulty, int level, std::string errorText, std::string path,
                                         engine::CancellationToken ct);
    std::vector<Difficulty> EnabledDifficulties() const;

    engine::Ref<Board> _board;
    std::vector<std::string> _written;
    bool _done = false;
};

Screenshot* BuildScreenshotScene();

}  // namespace Game::DevTools
