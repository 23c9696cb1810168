#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, const std::string& line) = 0;
};

// The engine log: one line per call, handed to every sink whose level it reaches.
class Log {
public:
    static void Write(LogLevel level, const std::string& message);
    static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    // Logs the exception's type and message at the exception level.
    static void Exception(const std::exception& e);
    static void Exception(const std::exception_ptr& e);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    // Lines below this level are dropped before reaching any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

private:
    static std::mutex& Mutex();
    static std::vector<std::shared_ptr<LogSink>>& Sinks();
};

class StderrLogSink : public LogSink {
public:
    void Write(LogLevel level, const std::string& line) override;
};

class FileLogSink : public LogSink {
public:
    explicit FileLogSink(std::string path);
    void Write(LogLevel level, const std::string& line) override;

private:
    std::string _path;
};

// Keeps every line for tests to inspect.
class CaptureLogSink : public LogSink {
public:
    struct Entry {
        LogLevel Level;
        std::string Text;
    };
    void Write(LogLevel level, const std::string& line) override;
    std::vector<Entry> Entries() const;
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace engine
