/*
 * Walks the enabled kinds of level one after another and takes one picture per board. Start
 * launches RunAsync, which awaits a recorder for each enabled kind; a recorder loops over levels
 * and passes a building task to ShootAsync, which stores the board, sets the header and awaits
 * Capture. One board slot, _board, is shared by them all, so the recorders must stay sequential.
 * The coroutines are static and hold a Ref instead of this, because the component can be destroyed
 * during any wait; each looks it up again before touching it.
 */
#include "game/devtools/capture/Screenshot.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/capture/CaptureNames.h"
#include "game/devtools/capture/SceneSettingValues.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/play/board/Board.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/ObjectTemplateMap.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/UIBackground.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/headers/UIHeader.h"

namespace Game::DevTools {

namespace {}  // namespace

// ---- settings ----

ScreenshotSettings& ScreenshotSettings::Scene() {
    // One instance serves the whole process. A Screenshot copies it into its Settings member when
    // constructed, so a change made here afterwards does not reach a component that already
    // exists.
    static ScreenshotSettings settings;
    return settings;
}

// Parses before assigning, so a value that is refused leaves its field as it was. Names are
// matched exactly, including case. Level bounds are not compared with each other here; a begin
// above the end simply gives the recorders an empty loop.
void ScreenshotSettings::Set(const std::string& name, const std::string& value) {
    if (name == "levelEnabled") {
        LevelEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "dailyEnabled") {
        DailyEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "packEnabled") {
        PackEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "anniversaryEnabled") {
        AnniversaryEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "eventEnabled") {
        EventEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "targetEvent") {
        TargetEvent = SceneSettingValues::ParseEnum<EventKey>(name, value);
    } else if (name == "normalEnabled") {
        NormalEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "hardEnabled") {
        HardEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "expertEnabled") {
        ExpertEnabled = SceneSettingValues::ParseBool(name, value);
    } else if (name == "levelBegin") {
        LevelBegin = SceneSettingValues::ParseInt(name, value);
    } else if (name == "levelEnd") {
        LevelEnd = SceneSettingValues::ParseInt(name, value);
    } else if (name == "abKey") {
        ABKey = SceneSettingValues::ParseEnum<AbKeys>(name, value);
    } else {
        throw engine::ArgumentException("Unknown scene setting '" + name + "'");
    }
}

// Goes through Set, so JSON members obey the same names and value rules as single settings. If one
// is refused, the fields set before it keep their new values.
void ScreenshotSettings::SetFromJsonText(const std::string& text) {
    SceneSettingValues::ApplyJson(text,
                                  [this](const std::string& name, const std::string& value) { Set(name, value); });
}

// ---- the recorder ----

void Screenshot::Start() {
    UIDebugOptionsPanel::ShowCorner(false);
    // The task runs detached from Start. The token ties its waits to this component's lifetime.
    RunAsync(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

// Covers a scene closed in the middle of a picture: the board in _board would otherwise miss the
// Terminate call that Capture makes after the shot.
void Screenshot::OnDestroy() {
    if (auto* board = _board.Get()) LevelBuilder::Terminate(board);
    _board = {};
}

// The order of the list is the order of the pictures within a level. With all three flags off it
// is empty, and the main, pack and event recorders then take no pictures; the daily and
// anniversary recorders do not use it.
std::vector<Difficulty> Screenshot::EnabledDifficulties() const {
    std::vector<Difficulty> difficulties;
    if (Settings.NormalEnabled) difficulties.push_back(Difficulty::Normal);
    if (Settings.HardEnabled) difficulties.push_back(Difficulty::Hard);
    if (Settings.ExpertEnabled) difficulties.push_back(Difficulty::Expert);
    return difficulties;
}

engine::Task<void> Screenshot::RunAsync(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    // Boards come in without their pieces' animation, in the chosen A/B group.
    auto& remote = SDKProvider::Instance().ByteBrew();
    // Both overrides have to be in place before the first recorder asks LevelBuilder for a board.
    remote.SetRemoteDebugValue(RemoteConfigKey::appear_animation, "0");
    remote.SetRemoteDebugValue(RemoteConfigKey::abkey, engine::EnumName(shot->Settings.ABKey));
    // A copy, since the flags below are read after waits during which the component may have gone.
    const ScreenshotSettings settings = shot->Settings;
    if (settings.LevelEnabled) {
        auto recording = RecordScreen(self, ct);
        co_await recording;
    }
    if (settings.DailyEnabled) {
        auto recording = RecordDailyChallenge(self, ct);
        co_await recording;
    }
    if (settings.PackEnabled) {
        auto recording = RecordPack(self, ct);
        co_await recording;
    }
    if (settings.AnniversaryEnabled) {
        auto recording = RecordAnniversary(self, ct);
        co_await recording;
    }
    if (settings.EventEnabled) {
        auto recording = RecordEvent(self, ct);
        co_await recording;
    }
    // Set only after the last enabled recorder has returned, so IsDone stays false while pictures
    // are still being taken. With no kind enabled it becomes true without any picture.
    if (auto* done = self.Get()) done->_done = true;
    engine::Log::Info("Screenshot: every recorder has finished.");
}

// Spends three frames on a picture: one before the shot, so the new board and header get a frame
// on screen, one after it before the board is terminated, and one more before control returns and
// the next board can be started.
engine::Task<void> Screenshot::Capture(Self self, std::string savePath, engine::CancellationToken ct) {
    auto before = engine::NextFrame(ct);
    co_await before;
    const std::string written = engine::ScreenCapture::CaptureScreenshot(savePath);
    // Keeps the path the engine returned, not the one that was asked for.
    if (auto* shot = self.Get()) shot->_written.push_back(written);
    auto after = engine::NextFrame(ct);
    co_await after;
    if (auto* shot = self.Get()) {
        // The component is looked up again because it may have been destroyed in the frame just
        // waited for; in that case OnDestroy has already terminated the board. Clearing the slot
        // keeps OnDestroy from ending the same board twice.
        if (auto* board = shot->_board.Get()) LevelBuilder::Terminate(board);
        shot->_board = {};
    }
    auto settle = engine::NextFrame(ct);
    co_await settle;
}

// The shared step of all recorders. The caller supplies the building task and the words for its
// failure, so this needs to know nothing of the kind of level. The strings are taken by value
// because the coroutine uses them after its first wait.
engine::Task<void> Screenshot::ShootAsync(Self self, engine::Task<engine::Ref<Board>> building, GameMode mode,
                                          Difficulty difficulty, int level, std::string errorText, std::string path,
                                          engine::CancellationToken ct) {
    engine::Ref<Board> board = co_await building;
    auto* shot = self.Get();
    if (!shot || ct.IsCancellationRequested()) {
        // This board was never put in _board, so OnDestroy could not find it; it has to be ended
        // here.
        if (auto* orphan = board.Get()) LevelBuilder::Terminate(orphan);
        co_return;
    }
    // Stored before the next wait, so that from here on Capture or OnDestroy can end it.
    shot->_board = board;
    // Without a board the capture is still taken.
    if (!board.Get()) engine::Log::Error(errorText);
    // The header is optional: without one the picture is taken with the board alone.
    if (auto* header = UIHeader::Instance()) {
        header->Setup(mode, difficulty, level, 3, 100, true);
        header->Show();
    }
    auto capturing = Capture(self, std::move(path), ct);
    co_await capturing;
}

// Goes level by level and, within a level, difficulty by difficulty: with Normal and Hard on,
// level 12 Normal is followed by level 12 Hard, then level 13 Normal.
engine::Task<void> Screenshot::RecordScreen(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    const auto settings = shot->Settings;
    const auto difficulties = shot->EnabledDifficulties();
    // Both ends are included: the defaults 1 and 690 with Normal alone ask for 690 pictures, and
    // adding Hard makes it 1380.
    for (int level = settings.LevelBegin; level <= settings.LevelEnd; ++level) {
        for (Difficulty difficulty : difficulties) {
            auto frame = engine::NextFrame(ct);
            co_await frame;
            auto shooting = ShootAsync(
                self, LevelBuilder::CreateLevel(level, difficulty, false, false, nullptr, std::nullopt),
                GameMode::Level, difficulty, level,
                engine::Format("CreateLevel Failed. Lv={0},Difficulty={1}", level, engine::EnumName(difficulty)),
                CaptureNames::Level(level, difficulty), ct);
            co_await shooting;
        }
    }
}

// Takes one picture per level number whatever difficulties are enabled; Normal is passed only
// because the header setup needs a difficulty.
engine::Task<void> Screenshot::RecordDailyChallenge(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    const auto settings = shot->Settings;
    for (int level = settings.LevelBegin; level <= settings.LevelEnd; ++level) {
        auto shooting =
            ShootAsync(self, LevelBuilder::CreateDailyChallenge(level, false, false, nullptr, std::nullopt),
                       GameMode::Level, Difficulty::Normal, level,
                       engine::Format("CreateDailyChallenge Failed. Lv={0}", level), CaptureNames::Daily(level), ct);
        co_await shooting;
    }
}

engine::Task<void> Screenshot::RecordPack(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    const auto settings = shot->Settings;
    const auto difficulties = shot->EnabledDifficulties();
    // Pack is the outermost loop, so the whole level range is repeated for every pack. Levels 1 to
    // 10 in two difficulties make 20 pictures per pack.
    for (const auto& info : PuzzlePackDefinition::PuzzlePackInfoList()) {
        const PuzzlePackKey pack = info.PuzzlePackKey();
        for (int level = settings.LevelBegin; level <= settings.LevelEnd; ++level) {
            for (Difficulty difficulty : difficulties) {
                auto shooting = ShootAsync(
                    self,
                    LevelBuilder::CreatePuzzlePackLevel(level, difficulty, pack, false, false, nullptr, std::nullopt),
                    GameMode::Level, difficulty, level,
                    engine::Format("CreatePuzzlePackLevel Failed. Lv={0},Difficulty={1},Pack={2}", level,
                                   engine::EnumName(difficulty), engine::EnumName(pack)),
                    CaptureNames::Pack(pack, level, difficulty), ct);
                co_await shooting;
            }
        }
    }
}

// Like the daily recorder it ignores the difficulty flags, but the header is set up in the
// AnniversaryLimited mode.
engine::Task<void> Screenshot::RecordAnniversary(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    const auto settings = shot->Settings;
    for (int level = settings.LevelBegin; level <= settings.LevelEnd; ++level) {
        auto shooting = ShootAsync(
            self, LevelBuilder::CreateAnniversaryLimited(level, false, false, nullptr, std::nullopt),
            GameMode::AnniversaryLimited, Difficulty::Normal, level,
            engine::Format("CreateAnniversaryLimited Failed. Lv={0}", level), CaptureNames::Anniversary(level), ct);
        co_await shooting;
    }
}

engine::Task<void> Screenshot::RecordEvent(Self self, engine::CancellationToken ct) {
    auto* shot = self.Get();
    if (!shot) co_return;
    const auto settings = shot->Settings;
    const auto difficulties = shot->EnabledDifficulties();
    for (const auto& [event, dates] : Global::EventScheduleMap()) {
        // Only the target event is recorded. If the schedule does not hold it, the loop ends with
        // no picture and no error, and the run still counts as done.
        if (event != settings.TargetEvent) continue;
        for (int level = settings.LevelBegin; level <= settings.LevelEnd; ++level) {
            for (Difficulty difficulty : difficulties) {
                auto shooting = ShootAsync(
                    self, LevelBuilder::CreateEventLevel(level, difficulty, event, false, false, nullptr, std::nullopt),
                    GameMode::Event, difficulty, level,
                    engine::Format("CreateEventLevel Failed. Lv={0},Difficulty={1},Event={2}", level,
                                   engine::EnumName(difficulty), engine::EnumName(event)),
                    CaptureNames::Event(event, level, difficulty), ct);
                co_await shooting;
            }
        }
    }
}

// ---- the scene ----

Screenshot* BuildScreenshotScene() {
    PlayPresentation::Install();
    // Reuses a template map that is already there, so a second one is not added.
    if (!ObjectTemplateMap::Instance()) engine::GameObject::Create("Templates")->AddComponent<ObjectTemplateMap>();
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    // Ten units above the origin and pitched by 90 degrees, the camera looks straight down on the
    // board plane.
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color(0.88f, 0.9f, 0.93f, 1));
    auto* cameraController = cameraObject->AddComponent<CameraController>();
    UIBackground::Create();

    // One above the play screen's order, so the header canvas sorts over anything drawn at that
    // order.
    auto* canvasObject = HomeUiKit::ScreenCanvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder + 1)->GetGameObject();
    // ShootAsync reaches the header through UIHeader::Instance(), so the pointer is not handed to
    // the recorder.
    auto* header = PlayScreenBuilder::CreateHeader(canvasObject->GetTransform());
    // The board goes below the header, as in play.
    (void)header;
    cameraController->Setup();
    // The recorder copies ScreenshotSettings::Scene() as it is created here, so settings must be
    // applied before this function is called.
    return engine::GameObject::Create("Screenshot")->AddComponent<Screenshot>();
}

}  // namespace Game::DevTools
