/*
 * Keeps the process-wide settings in one state object and the list of reset callbacks in another.
 * The accessors store and return values without checking or applying them, so other code has to
 * read a setting for it to take effect. RunOnLoadResets calls the registered callbacks but doesn't
 * itself restore the settings.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct ApplicationState {
    std::string Version = "0.0.0";
    std::string PersistentData = "data/persistent";
    std::string TemporaryCache = "data/cache";
    std::string StreamingAssets = "data/streaming";
    std::string Content = "content";
    std::string GeneratedContent;  // empty: under the streaming assets
    int TargetFrameRate = -1;
    int VSync = 1;
    bool FramePacing = true;
    bool MultiTouch = true;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool QuitRequested = false;
};

// Built on first use, so code that runs while the program's statics are being set up can already
// call it.
ApplicationState& S() {
    static ApplicationState state;
    return state;
}

// ENGINE_ON_APPLICATION_LOAD registers during static initialisation, in no fixed order across
// source files. A plain global here might not be constructed yet when the first registration
// arrives.
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}

}  // namespace

const std::string& Application::Version() { return S().Version; }
void Application::SetVersion(std::string version) { S().Version = std::move(version); }

// The path getters that return references point into the live state, so a held reference shows
// later changes; copy the string to keep the old value.
const std::string& Application::PersistentDataPath() { return S().PersistentData; }
const std::string& Application::TemporaryCachePath() { return S().TemporaryCache; }
const std::string& Application::StreamingAssetsPath() { return S().StreamingAssets; }
const std::string& Application::ContentPath() { return S().Content; }
void Application::SetPersistentDataPath(std::string path) { S().PersistentData = std::move(path); }
void Application::SetTemporaryCachePath(std::string path) { S().TemporaryCache = std::move(path); }
void Application::SetStreamingAssetsPath(std::string path) { S().StreamingAssets = std::move(path); }
void Application::SetContentPath(std::string path) { S().Content = std::move(path); }
std::string Application::GeneratedContentPath() {
    // Worked out on each call, so the default follows the streaming folder: "data/streaming" gives
    // "data/streaming/Generated". Setting an empty path brings this default back.
    return S().GeneratedContent.empty() ? S().StreamingAssets + "/Generated" : S().GeneratedContent;
}
void Application::SetGeneratedContentPath(std::string path) { S().GeneratedContent = std::move(path); }

int Application::TargetFrameRate() { return S().TargetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().TargetFrameRate = fps; }
bool Application::FramePacing() { return S().FramePacing; }
void Application::SetFramePacing(bool paced) { S().FramePacing = paced; }
int Application::VSyncCount() { return S().VSync; }
void Application::SetVSyncCount(int count) { S().VSync = count; }
bool Application::MultiTouchEnabled() { return S().MultiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { S().MultiTouch = enabled; }

RuntimePlatform Application::Platform() { return RuntimePlatform::LinuxPlayer; }
NetworkReachability Application::InternetReachability() { return S().Reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().Reachability = reachability; }

// Only raises a flag, which nothing in the state's accessors lowers again; the main loop has to
// look at it.
void Application::Quit() { S().QuitRequested = true; }
bool Application::IsQuitRequested() { return S().QuitRequested; }

void Application::RegisterOnLoadReset(std::string name, std::function<void()> reset) {
    auto& resets = Resets();
    // A name already registered keeps its place in the order and only its callback changes, so
    // registering twice doesn't run a reset twice.
    auto it = std::find_if(resets.begin(), resets.end(), [&](const auto& r) { return r.first == name; });
    if (it != resets.end())
        it->second = std::move(reset);
    else
        resets.emplace_back(std::move(name), std::move(reset));
}

void Application::RunOnLoadResets() {
    // Works on a copy, because a reset that registers another could reallocate the list under the
    // loop. Such a newcomer first runs on the next call.
    auto resets = Resets();
    for (auto& [name, reset] : resets)
        if (reset) reset();
}

}  // namespace engine
