/*
 * Turns a file the player hands over into a decoded photo, and finds the pictures folder for the
 * in-game list. PickAsync and DeliverFile meet in two slots: _waiting holds the pick that is still
 * open, _offered holds a photo that came while none was. Whichever side comes first fills its slot
 * and the other side empties it.
 */
#include "engine/clients/photo/DesktopPhotoPicker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    // HOME unset and HOME set to nothing both give "", so callers have one case to test.
    return home && *home ? home : "";
}

bool IsPictureName(const std::string& name) {
    std::string lower = name;
    // tolower is undefined for negative values, hence the unsigned char for bytes of non-ASCII
    // names.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.ends_with(".jpg") || lower.ends_with(".jpeg") || lower.ends_with(".png");
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures". Only "$HOME/" and absolute
// paths are allowed there, so that is all that is read.
std::string PicturesDirFromLine(const std::string& line, const std::string& home) {
    static const std::string Key = "XDG_PICTURES_DIR=";
    if (!line.starts_with(Key)) return {};
    std::string value = line.substr(Key.size());
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
    value = value.substr(1, value.size() - 2);
    // With home /home/me, "$HOME/Pictures" loses its first five characters and gives
    // /home/me/Pictures.
    if (value.starts_with("$HOME")) return home.empty() ? std::string() : home + value.substr(5);
    return value.starts_with("/") ? value : std::string();
}

}  // namespace

std::string DesktopPhotoPicker::PicturesFolder() {
    const std::string home = Home();
    std::string config;
    // An empty XDG_CONFIG_HOME counts as unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (!home.empty())
        config = home + "/.config";
    if (!config.empty()) {
        std::ifstream dirs(config + "/user-dirs.dirs");
        // The first line that yields a folder wins. If the file can't be opened the loop doesn't
        // run and the fallback below applies.
        for (std::string line; std::getline(dirs, line);) {
            // A carriage return left at the end would hide the closing quote and get the line
            // rejected.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string folder = PicturesDirFromLine(line, home);
            if (!folder.empty()) return folder;
        }
    }
    return home.empty() ? std::string() : home + "/Pictures";
}

std::vector<std::string> DesktopPhotoPicker::ListPictureFiles() const {
    std::vector<std::string> pictures;
    const std::string folder = PicturesFolder();
    if (folder.empty()) return pictures;
    try {
        for (const std::string& name : FileSystem::ListFiles(folder))
            if (IsPictureName(name)) pictures.push_back(folder + "/" + name);
    } catch (const IOException& e) {
        Log::Warning(std::string("The pictures folder cannot be listed: ") + e.what());
    }
    return pictures;
}

Task<PhotoPickResult> DesktopPhotoPicker::PickAsync(PhotoSource source, CancellationToken ct) {
    if (!IsSourceAvailable(source)) co_return PhotoPickResult{nullptr, NotAvailable};
    if (HasOfferedPhoto()) {
        PhotoPickResult offered = std::move(_offered);
        // Clears the whole slot, so the same photo isn't handed out twice.
        _offered = {};
        co_return offered;
    }
    auto waiting = std::make_shared<TaskCompletionSource<PhotoPickResult>>();
    // A newer pick replaces the open one, which ends as cancelled so that its caller isn't left
    // waiting.
    if (_waiting) _waiting->TrySetResult(PhotoPickResult::Cancelled());
    _waiting = waiting;
    // The callback holds this pick's own source, not _waiting, so its token can't end a later
    // pick.
    auto registration = ct.Register([waiting] { waiting->TrySetCanceled(); });
    auto task = waiting->GetTask();
    PhotoPickResult result = co_await task;
    co_return result;
}

std::string DesktopPhotoPicker::DeliverFile(const std::string& path) {
    PhotoPickResult result;
    try {
        const std::string bytes = FileSystem::ReadAllBytes(path);
        // The photo is named after the file without folder or extension: /tmp/cat.png gives "cat".
        result.Photo = DecodePhoto({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                   std::filesystem::path(path).stem().string());
    } catch (const ImageFormatException& e) {
        result.Error = std::string("not a picture: ") + e.what();
    } catch (const IOException& e) {
        result.Error = std::string("cannot be read: ") + e.what();
    }
    if (!result.Error.empty()) Log::Warning("The photo " + path + " " + result.Error);
    // Copied first, because result may be moved away before the return.
    std::string error = result.Error;
    if (IsPicking()) {
        // The slot is emptied before the pick completes, so code resumed by it can start a new
        // pick without that one being lost.
        auto waiting = std::move(_waiting);
        waiting->TrySetResult(std::move(result));
        return error;
    }
    // Only a photo is kept for later; a file that failed is reported now and forgotten.
    if (result.Photo) {
        // Replaces any photo offered earlier. It is stored before the listener runs, so a pick
        // started from there finds it.
        _offered = std::move(result);
        if (_onPhotoOffered) _onPhotoOffered();
    }
    return error;
}

void DesktopPhotoPicker::CancelPick() {
    if (!IsPicking()) return;
    auto waiting = std::move(_waiting);
    waiting->TrySetResult(PhotoPickResult::Cancelled());
}

}  // namespace engine
