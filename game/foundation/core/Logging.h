#pragma once

#include <exception>
#include <string>

namespace Game {

// The game's log calls. Debug and Info put a filter tag in front: Info(m, "#Info#") writes "#Info# m".
class Logging {
public:
    static void Debug(const std::string& message, const std::string& filter);
    static void Info(const std::string& message, const std::string& filter);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Exception(const std::exception& e);
    static void Exception(const std::exception_ptr& e);
    // Kept for callers that assert in development builds; writes nothing.
    static void Assertion(const std::string& message);
};

}  // namespace Game
