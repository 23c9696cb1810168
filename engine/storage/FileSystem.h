#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files under the game's folders (Application::PersistentDataPath(), TemporaryCachePath(),
// StreamingAssetsPath()). Failures raise IOException with the path and the system's reason.
class FileSystem {
public:
    // Writes to a temporary name in the same folder, flushes it to disk, renames it over `path` and
    // flushes the folder, so a crash leaves either the old file or the new one, never a torn one.
    // The folder must exist. On failure the temporary file is removed and `path` is untouched.
    static void WriteFileAtomic(const std::string& path, std::string_view bytes);

    // The whole file, or nullopt when nothing is there; other failures (a folder, no access) throw.
    static std::optional<std::string> ReadFile(const std::string& path);
    // The whole file; a missing file throws too.
    static std::string ReadAllBytes(const std::string& path);

    // True when a file was removed, false when there was none.
    static bool DeleteFile(const std::string& path);
    // Renames `from` to `to`, replacing `to`. Across file systems it copies atomically, then deletes.
    static void MoveFile(const std::string& from, const std::string& to);
    // True for a regular file (or a link to one).
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and its parents when missing; throws if something else is in the way.
    static void EnsureDirectory(const std::string& path);
    // The names of the files directly inside `folder` (links too, sub-folders not), sorted; empty
    // when the folder does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);

    // A name from outside (a link, a download, a record) may join a path only when it names one
    // entry of the folder: non-empty, no '/', '\\' or control characters (NUL included), and not
    // "." or "..".
    static bool IsBareFileName(std::string_view name);
    // `folder` + "/" + `name`; throws ArgumentException (parameter "name") for a name that is not bare.
    static std::string JoinBareFileName(std::string_view folder, std::string_view name);
};

}  // namespace engine
