/*
 * Passes the game's log calls on to the engine's log, adding the filter tag where one is given.
 */
#include "game/foundation/core/Logging.h"

#include "engine/base/Log.h"

namespace Game {

// Writes at the engine's Info level, just as Info does, so only the tag tells the two apart.
void Logging::Debug(const std::string& message, const std::string& filter) {
    engine::Log::Info(filter + " " + message);
}

void Logging::Info(const std::string& message, const std::string& filter) { engine::Log::Info(filter + " " + message); }

void Logging::Warning(const std::string& message) { engine::Log::Warning(message); }

void Logging::Error(const std::string& message) { engine::Log::Error(message); }

void Logging::Exception(const std::exception& e) { engine::Log::Exception(e); }

void Logging::Exception(const std::exception_ptr& e) { engine::Log::Exception(e); }

void Logging::Assertion(const std::string&) {}

}  // namespace Game
