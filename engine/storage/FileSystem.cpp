/*
 * Wraps POSIX file calls so that system failures surface as IOException, while an absent file can
 * be an ordinary answer. Writing fills a temporary sibling, flushes it, renames it over the target
 * and flushes the folder; a move across file systems reuses that path. Reads share one loop, with
 * the throwing variant built on the optional one. No state is kept between calls, so what a check
 * reported may have changed by the next call.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

// Takes the code as an argument, so callers can pass errno or a fixed reason such as EISDIR.
[[noreturn]] void ThrowIO(const std::string& what, const std::string& path, int error) {
    throw IOException(what + " '" + path + "': " + std::strerror(error));
}

// The result can be opened as it stands: "saves/a.json" gives "saves", "/a.json" gives "/", and a
// bare "a.json" gives ".".
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Owns the descriptor and closes it when an exception unwinds too. A negative value, from a failed
// open, is held but not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing reports write-back errors on some file systems, so it is checked where it matters.
    int Close() {
        int result = ::close(_fd);
        // Cleared even when close failed, so the destructor can't close a number that another open
        // has since reused.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIO("Could not write", path, errno);
        }
        // A write may take fewer bytes than offered: if 4 of 10 go through, the next round starts
        // at the fifth.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) ThrowIO("Could not open folder", folder, errno);
    // EINVAL says the descriptor doesn't support syncing, as with folders on some file systems, so
    // it is tolerated.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL) ThrowIO("Could not flush folder", folder, errno);
}

}  // namespace

void FileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    // Kept beside the target because rename can't cross file systems. mkostemp replaces the X's in
    // place, so `temp` then holds the real name for the rename or the unlink.
    std::string temp = folder + "/." + NameOf(path) + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.Get() < 0) ThrowIO("Could not create a temporary file for", path, errno);
    try {
        // mkostemp creates the file readable by its owner only.
        if (::fchmod(file.Get(), 0644) != 0) ThrowIO("Could not set the mode of", temp, errno);
        WriteAll(file.Get(), bytes, temp);
        // Flushed before the rename, or a power cut could leave the new name on incomplete
        // contents.
        if (::fsync(file.Get()) != 0) ThrowIO("Could not flush", temp, errno);
        if (file.Close() != 0) ThrowIO("Could not close", temp, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) ThrowIO("Could not replace", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The new name is in place; flushing the folder makes the rename itself survive a power cut.
    SyncFolder(folder);
}

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowIO("Could not open", path, errno);
    }
    struct stat info{};
    if (::fstat(file.Get(), &info) != 0) ThrowIO("Could not read", path, errno);
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) ThrowIO("Could not read", path, EISDIR);
    std::string bytes;
    // The size only saves reallocations; the loop reads to the end, even if the file grew or
    // reports size 0.
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowIO("Could not read", path, errno);
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::string FileSystem::ReadAllBytes(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw IOException("Could not find file '" + path + "'.");
    return std::move(*bytes);
}

bool FileSystem::DeleteFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowIO("Could not delete", path, errno);
}

void FileSystem::MoveFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolder(FolderOf(to));
        return;
    }
    if (errno != EXDEV) ThrowIO("Could not move '" + from + "' to", to, errno);
    // The source goes only after the copy is on disk, so an interruption can leave both files but
    // not neither.
    WriteFileAtomic(to, ReadAllBytes(from));
    DeleteFile(from);
}

// stat follows links, so a dangling link gives false, as does a path that can't be examined.
bool FileSystem::FileExists(const std::string& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void FileSystem::EnsureDirectory(const std::string& path) {
    if (DirectoryExists(path)) return;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IOException("Could not create folder '" + path + "': " + error.message());
    if (!DirectoryExists(path)) ThrowIO("Could not create folder", path, ENOTDIR);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!DirectoryExists(folder)) return names;
    std::error_code error;
    // A failed step ends the loop and leaves its reason in `error`, checked below. Errors in
    // `kind` only skip that entry.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        // A link is listed as itself: deleting it never reaches what it points at.
        if (it->is_symlink(kind) || it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    if (error) throw IOException("Could not list folder '" + folder + "': " + error.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Read as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and fail
    // the control character test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string FileSystem::JoinBareFileName(std::string_view folder, std::string_view name) {
    if (!IsBareFileName(name)) throw ArgumentException("Not a bare file name.", "name");
    std::string path(folder);
    // An empty folder gets no slash, which would otherwise turn a relative name into one under the
    // root.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace engine
