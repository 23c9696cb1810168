/*
 * Sends log lines to a shared list of sinks and implements the stderr, file and capturing sinks.
 * Each line passes the minimum level check first, then goes to a snapshot of the list taken under
 * the mutex. The exception overloads only build a text and join the same path.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {
// Atomic, so the level test in Write needs no lock.
std::atomic<LogLevel> s_minimumLevel{LogLevel::Info};
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "?";
}

// A function-local static is built on first use, so logging also works while other globals are
// still being initialized.
std::mutex& Log::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::shared_ptr<LogSink>>& Log::Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}

void Log::Write(LogLevel level, const std::string& message) {
    if (level < s_minimumLevel.load()) return;
    // The sinks run on a copy, outside the lock, so one may log or change the list without
    // deadlocking. The shared pointers keep a sink alive if it is removed meanwhile, and it may
    // still get this line. Several threads can be inside one sink at once.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(Mutex());
        sinks = Sinks();
    }
    for (auto& sink : sinks) sink->Write(level, message);
}

void Log::Exception(const std::exception& e) { Write(LogLevel::Exception, ExceptionTypeName(e) + ": " + e.what()); }

void Log::Exception(const std::exception_ptr& e) { Write(LogLevel::Exception, DescribeException(e)); }

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(Mutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    // Drops every entry for this sink, since AddSink accepts the same one twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(Mutex());
    Sinks().clear();
}

void Log::SetMinimumLevel(LogLevel level) { s_minimumLevel = level; }
LogLevel Log::MinimumLevel() { return s_minimumLevel.load(); }

void StderrLogSink::Write(LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
}

FileLogSink::FileLogSink(std::string path) : _path(std::move(path)) {}

void FileLogSink::Write(LogLevel level, const std::string& line) {
    // Opened in append mode for each line and closed on return, so no handle stays open between
    // calls. If opening fails, the line is dropped silently.
    std::ofstream out(_path, std::ios::app);
    if (out) out << '[' << LogLevelName(level) << "] " << line << '\n';
}

void CaptureLogSink::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, line});
}

// Returns a copy, which stays valid while other threads keep writing.
std::vector<CaptureLogSink::Entry> CaptureLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> CaptureLogSink::Lines(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (auto& e : _entries)
        if (e.Level == level) lines.push_back(e.Text);
    return lines;
}

// An empty text matches as soon as there is one entry.
bool CaptureLogSink::Contains(const std::string& text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Text.find(text) != std::string::npos; });
}

bool CaptureLogSink::Contains(LogLevel level, const std::string& text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Level == level && e.Text.find(text) != std::string::npos; });
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine
