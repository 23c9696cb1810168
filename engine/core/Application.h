#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Process-wide facts about the running game, settable so tests can point them elsewhere.
class Application {
public:
    static const std::string& Version();
    static void SetVersion(std::string version);

    // Folders: persistent data (save store, pictures), temporary cache, streaming assets (shipped
    // files read at run time), and content (resources loaded by name).
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    static const std::string& StreamingAssetsPath();
    static const std::string& ContentPath();
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);
    static void SetStreamingAssetsPath(std::string path);
    static void SetContentPath(std::string path);
    // Resources generated at build time (the catalogue's sprites), read-only and searched after
    // the content folder: the "Generated" folder of the streaming assets unless set.
    static std::string GeneratedContentPath();
    static void SetGeneratedContentPath(std::string path);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // On (the default): a window waits out each frame to the target rate. Off: the next frame
    // starts as soon as this one is drawn (work that waits a frame per step, as a start-up does).
    static bool FramePacing();
    static void SetFramePacing(bool paced);
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static RuntimePlatform Platform();
    static bool IsEditor() { return false; }
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static void Quit();
    static bool IsQuitRequested();

    // Process-wide statics (single instances, caches) register a reset here. Resets run before the
    // first scene and between tests, in registration order.
    static void RegisterOnLoadReset(std::string name, std::function<void()> reset);
    static void RunOnLoadResets();
};

// At namespace scope: registers `fn` as an on-load reset when the program starts.
#define ENGINE_ON_APPLICATION_LOAD_CAT2(a, b) a##b
#define ENGINE_ON_APPLICATION_LOAD_CAT(a, b) ENGINE_ON_APPLICATION_LOAD_CAT2(a, b)
#define ENGINE_ON_APPLICATION_LOAD(name, fn)                                          \
    static const bool ENGINE_ON_APPLICATION_LOAD_CAT(s_onLoadReset_, __LINE__) = [] { \
        ::engine::Application::RegisterOnLoadReset(name, fn);                         \
        return true;                                                                  \
    }()

}  // namespace engine
