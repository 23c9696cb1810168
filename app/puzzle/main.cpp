// The desktop game: a window for players, or --headless for tests and tools.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/clients/app_link/AppLinkSource.h"
#include "engine/clients/device/DesktopDeviceBridge.h"
#include "engine/clients/photo/DesktopPhotoPicker.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/storage/SaveStore.h"
#include "game/Game.h"
#include "game/foundation/theme/Theme.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/Milestones.h"
#if PUZZLE_DEVELOPMENT_BUILD
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/core/DebugOptionRegistry.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/FileSystem.h"
#include "game/devtools/SceneLauncher.h"
#include "game/devtools/capture/Creative.h"
#include "game/devtools/capture/Screenshot.h"
#include "game/devtools/capture/TrailScreenShot.h"
#include "game/devtools/checker/Checker.h"
#include "game/devtools/debug_options/DebugOptions.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/devtools/test_scenes/FPSDisplay.h"
#endif

namespace {

// Where a player's saves go: $XDG_DATA_HOME/picture-swap, else ~/.local/share/picture-swap.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/picture-swap";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/picture-swap";
    return "picture-swap-data";
}

void ConfigureApplication(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    engine::Application::SetVersion(PUZZLE_VERSION);
    engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
    engine::Application::SetPersistentDataPath(dataFolder);
    // A data folder that cannot be written still plays (the save store says what is not kept);
    // downloaded pictures then go to the system's temporary folder.
    std::error_code ec;
    std::string cache = dataFolder + "/cache";
    fs::create_directories(cache, ec);
    if (ec || ::access(cache.c_str(), W_OK) != 0) {
        const std::string reason = ec ? ec.message() : "it cannot be written";
        cache = (fs::temp_directory_path(ec) / ("picture-swap-cache-" + std::to_string(::getuid()))).string();
        engine::Log::Warning("The data folder " + dataFolder + " cannot hold the picture cache (" + reason +
                             "); using " + cache + ".");
        fs::create_directories(cache, ec);
    }
    engine::Application::SetTemporaryCachePath(cache);
}

// The desktop window stands for the device: a fixed portrait or landscape orientation that the
// window's shape doesn't show turns the window.
void FollowOrientation(engine::sdl::SdlWindow& window) {
    using engine::ScreenOrientation;
    const auto wanted = engine::Screen::Orientation();
    if (wanted == ScreenOrientation::AutoRotation || wanted == ScreenOrientation::Unknown) return;
    const bool wantPortrait = wanted == ScreenOrientation::Portrait || wanted == ScreenOrientation::PortraitUpsideDown;
    const bool isPortrait = engine::Screen::Height() >= engine::Screen::Width();
    if (wantPortrait != isPortrait) window.RotateScreen();
}

// The first tens of MiB the game allocates (its screens, pictures, the window's pixels) are
// touched once each at start-up, and on some machines every fresh 4 KiB page costs microseconds
// to fault in: a few milliseconds before the home page. The main heap is grown by a stretch up
// front and that stretch asked for huge pages (where the kernel gives them on request; nothing
// changes where it does not), and large blocks come from the heap instead of mappings of their
// own, so they land there too.
void BackTheHeapWithHugePages() {
    // Blocks under 32 MiB (the most glibc allows) come from the heap, the stretch among them.
    constexpr std::size_t Stretch = 30u << 20;
    constexpr std::size_t HugePage = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // A freed stretch at the heap's top stays mapped, and marked, instead of going back.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    void* block = std::malloc(Stretch);
    if (!block) return;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + Stretch) & ~(HugePage - 1);
    if (end > start) (void)::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace

int main(int argc, char** argv) {
    BackTheHeapWithHugePages();
    CLI::App cli{std::string(Game::GameName()) + ": a picture-swap puzzle game"};
    bool showVersion = false;
    bool headless = false;
    int frames = 0;
    std::string dataFolder = DefaultDataFolder();
    std::string screenshot;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    cli.add_flag("--headless", headless, "Run without a window (for tests and tools)");
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    std::string until;
    double timeoutSeconds = 60;
    cli.add_option("--until", until,
                   "Stop after the first frame drawn once the game reaches this state (" + Game::Milestones::Names() +
                       "); exit 3 when it is not reached");
    auto* timeoutOption = cli.add_option("--timeout", timeoutSeconds,
                                         "Stop after this many seconds of wall time (with --until: not reached)")
                              ->check(CLI::PositiveNumber);
    cli.add_option("--data", dataFolder, "Folder for saves and downloaded pictures");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    std::string photo;
    cli.add_option("--photo", photo, "Make a custom puzzle from this JPEG or PNG file");
    std::string link;
    cli.add_option("--link", link,
                   "Open this app link; a game already running on the same data folder receives it instead");
    std::string scene = Game::GameScenes::StartSceneName;
#if PUZZLE_DEVELOPMENT_BUILD
    cli.add_option("--scene", scene, "Open this registered scene in place of the start scene (development builds)");
    std::vector<std::string> debugOptions;
    std::vector<std::string> debugActions;
    std::string captureFolder;
    cli.add_option("--debug-option", debugOptions, "Set a developer option after start-up, as NAME=VALUE (repeatable)");
    cli.add_option("--debug-action", debugActions, "Run a developer action after start-up (repeatable)");
    cli.add_option("--capture-folder", captureFolder, "Folder for developer screenshots (default: the data folder)");
    std::vector<std::string> sceneSettings;
    std::string sceneConfig;
    cli.add_option("--scene-setting", sceneSettings, "A developer scene's setting, as NAME=VALUE (repeatable)");
    cli.add_option("--scene-config", sceneConfig, "A JSON file of developer scene settings")->check(CLI::ExistingFile);
    bool showFps = false;
    cli.add_flag("--fps", showFps, "Show the smoothed frame time and rate over every scene (development builds)");
#endif
    CLI11_PARSE(cli, argc, argv);

    if (showVersion) {
        std::cout << Game::GameName() << ' ' << PUZZLE_VERSION << '\n';
        return 0;
    }
    // Saves and custom pictures live under it; an empty name would put them at the root.
    if (dataFolder.empty()) {
        std::cerr << "--data needs a folder name\n";
        return 2;
    }
    dataFolder = std::filesystem::absolute(dataFolder).lexically_normal().string();
#if PUZZLE_DEVELOPMENT_BUILD
    // The content checker needs no window: headless without frames it prints its findings and ends.
    const bool checkContent = headless && frames == 0 && scene == Game::DevTools::CheckerSceneName;
#else
    const bool checkContent = false;
#endif
    std::optional<Game::Milestones::Milestone> milestone;
    if (!until.empty()) {
        milestone = Game::Milestones::Parse(until);
        if (!milestone) {
            std::cerr << "--until takes one of " << Game::Milestones::Names() << ", not '" << until << "'\n";
            return 2;
        }
    }
    const bool timed = milestone || timeoutOption->count() > 0;
    if (headless && frames == 0 && !timed && !checkContent) {
        std::cerr << "--headless needs --frames N, --until STATE or --timeout SECONDS\n";
        return 2;
    }

    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
    int exitCode = 0;
    try {
        ConfigureApplication(dataFolder);
        // A second launch with a link hands it to the game running on this data folder and ends.
        const std::string linkPipe = dataFolder + "/app-link.fifo";
        if (!link.empty() && engine::LocalAppLinkSource::SendToRunning(linkPipe, link)) {
            std::cout << "The link went to the running game.\n";
            return 0;
        }
        engine::ResetEngineState();
#if PUZZLE_DEVELOPMENT_BUILD
        if (checkContent)
            return Game::DevTools::RunCheckerHeadless(std::cout, Game::DevTools::CheckerFolders::FromApplication());
#endif
        auto links = std::make_shared<engine::LocalAppLinkSource>(link);
        links->Listen(linkPipe);
        engine::AppLinks::Set(links);
        engine::Renderer::Install();
        // Photos for custom puzzles come as files: dropped on the window or given with --photo.
        auto photoPicker = std::make_shared<engine::DesktopPhotoPicker>();
        engine::PhotoPicker::SetCurrent(photoPicker);
        Game::GameScenes::Register();
#if PUZZLE_DEVELOPMENT_BUILD
        // A wrong name ends here, before a window opens.
        if (!engine::SceneManager::HasScene(scene)) {
            std::cerr << Game::DevTools::UnknownSceneMessage(scene) << '\n';
            return 2;
        }
        if (!captureFolder.empty())
            engine::ScreenCapture::SetOutputFolder(
                std::filesystem::absolute(captureFolder).lexically_normal().string());
        Game::DevTools::DebugOptions::OnStartup();
        try {
            // The settings go to the scene being opened.
            const bool recorder = scene == Game::DevTools::Screenshot::SceneName;
            const bool creative = scene == Game::DevTools::Creative::SceneName;
            auto set = [&](const std::string& name, const std::string& value) {
                if (scene == Game::DevTools::TrailScreenShot::SceneName) {
                    if (name == "command" &&
                        (value == "TrailRotate" || value == "TrailMoving" || value == "SuccessEffect"))
                        Game::DevTools::TrailScreenShot::SceneStartCommand() = value;
                    else if (name == "lastKey" && engine::EnumParse<Game::SkinKey>(value))
                        Game::DevTools::TrailScreenShot::SceneLastKey() = *engine::EnumParse<Game::SkinKey>(value);
                    else
                        throw engine::ArgumentException(
                            "The scene takes command=TrailRotate|TrailMoving|"
                            "SuccessEffect and lastKey=<SkinKey>, not " +
                            name);
                } else if (recorder)
                    Game::DevTools::ScreenshotSettings::Scene().Set(name, value);
                else if (creative)
                    Game::DevTools::CreativeSettings::Scene().Set(name, value);
                else
                    throw engine::ArgumentException("The scene " + scene + " takes no settings");
            };
            if (!sceneConfig.empty()) {
                const std::string text = engine::FileSystem::ReadAllBytes(sceneConfig);
                if (recorder)
                    Game::DevTools::ScreenshotSettings::Scene().SetFromJsonText(text);
                else if (creative)
                    Game::DevTools::CreativeSettings::Scene().SetFromJsonText(text);
                else
                    throw engine::ArgumentException("The scene " + scene + " takes no scene config");
            }
            for (const auto& setting : sceneSettings) {
                const auto equals = setting.find('=');
                if (equals == std::string::npos) throw engine::ArgumentException("A scene setting is NAME=VALUE");
                set(setting.substr(0, equals), setting.substr(equals + 1));
            }
        } catch (const engine::ArgumentException& e) {
            std::cerr << e.what() << '\n';
            return 2;
        }
        for (const auto& name : debugActions) {
            const auto* option = engine::DebugOptionRegistry::Instance().Find(name);
            if (!option || option->Kind != engine::DebugOptionKind::Action) {
                std::cerr << "Unknown debug action '" << name << "'\n";
                return 2;
            }
        }
#endif

        // The save store opens and the theme's sprites decode beside the window's opening.
        engine::SaveStore::OpenDefaultAhead();
        Game::Theme::PreloadSprites();
        // SDL reads the driver when it starts; the hint in the window covers builds that ignore it.
        if (headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::sdl::SdlWindowOptions options;
        options.Title = Game::GameName();
        options.Headless = headless;
        options.OnFileDropped = [photoPicker](const std::string& path) { photoPicker->DeliverFile(path); };
        engine::sdl::SdlWindow window(options);
        // Links leave for the system browser only from a window; headless they are only logged.
        if (!headless)
            engine::DesktopDeviceBridge::SetLinkOpener(
                [](const std::string& url) { engine::DesktopDeviceBridge::OpenWithSystemOpener(url); });
        // Sound is optional: a machine without an audio device plays silently. The device opens
        // beside the start-up and joins the game when it is there.
        std::optional<engine::sdl::SdlAudioOpening> audio;
        if (!headless) audio.emplace();

#if PUZZLE_DEVELOPMENT_BUILD
        if (showFps) Game::DevTools::FPSDisplay::Place();
        Game::DevTools::OpenScene(scene);
        Game::DevTools::UIDebugOptionsPanel::Create();
#else
        engine::SceneManager::LoadScene(scene);
#endif

        if (!photo.empty()) photoPicker->DeliverFile(photo);

        // With --until the run ends with the first frame drawn in the state (it is looked at as
        // the frame is drawn, after every update of it); the frame count (when given) and the
        // wall-time cap both end it as not reached. --timeout alone runs until the window closes
        // or the time is up.
        const auto started = std::chrono::steady_clock::now();
        const auto deadline = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(timeoutSeconds));
        bool seen = false;
        const int milestoneSystem =
            milestone ? engine::PlayerLoop::AddSystem(engine::PlayerLoopPhase::Render, "Milestone",
                                                      [&] { seen = seen || Game::Milestones::IsReached(*milestone); })
                      : 0;
        bool reached = false;
        int frame = 0;
        for (; (frames == 0 || frame < frames) && window.PumpEvents(); ++frame) {
            const float delta = window.NextFrameDelta();
            if (audio && audio->HandOver()) audio.reset();
            engine::PlayerLoop::Tick(delta);
            FollowOrientation(window);
#if PUZZLE_DEVELOPMENT_BUILD
            // After the first frame, once the scene has started: options first, then actions.
            if (frame == 0) {
                auto& registry = engine::DebugOptionRegistry::Instance();
                for (const auto& assignment : debugOptions) {
                    std::string error;
                    if (!registry.ApplyAssignment(assignment, &error)) {
                        std::cerr << error << '\n';
                        engine::SceneManager::Reset();
                        return 2;
                    }
                }
                for (const auto& name : debugActions) registry.Invoke(name);
            }
#endif
            if (seen) {
                reached = true;
                ++frame;
                break;
            }
            if (timed && std::chrono::steady_clock::now() >= deadline) break;
        }
        if (milestoneSystem) engine::PlayerLoop::RemoveSystem(milestoneSystem);
        if (!screenshot.empty()) window.SaveScreenshot(screenshot);
        if (milestone) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (reached) {
                std::cout << "Reached " << until << " at frame " << frame << std::endl;
            } else {
                std::cerr << "The game did not reach " << until << " within " << frame << " frames and " << std::fixed
                          << std::setprecision(1) << seconds << " s\n";
                exitCode = 3;
            }
        }
        engine::SceneManager::Reset();
        engine::Audio::SetBackend(nullptr);
        engine::DesktopDeviceBridge::SetLinkOpener(nullptr);
        engine::AppLinks::Set(nullptr);
    } catch (const engine::sdl::NoDisplayException& e) {
        engine::Log::Error(std::string(e.what()) +
                           ". Start the game from a desktop session, or run it with --headless --frames N.");
        return 1;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
    return exitCode;
}
