/*
 * Turns option names and typed text into calls on the getters, setters and actions registered in
 * one process-wide list. Reads, writes and actions look their row up with Find, which compares
 * names exactly and returns a pointer into the list, good only until the rows change. SetValue
 * first brings the text into the form its kind expects. The callbacks then run through Guard,
 * which turns an exception into a log entry and a failed result.
 */
#include "engine/core/DebugOptionRegistry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

// The message is dropped when the caller passed no string, so such callers learn only that the
// call failed.
void Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Only ASCII letters change, whatever the locale; bytes of multi-byte characters pass through
// untouched.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The whole text must be the number: "12" gives 12, while "12x" stops at the x and gives nullopt.
// So do "+5", " 5" and 2147483648, which is one past the range.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Rows point into the game's objects: a reload of the application forgets them.
ENGINE_ON_APPLICATION_LOAD("engine.DebugOptionRegistry", [] { DebugOptionRegistry::Instance().Clear(); });

DebugOptionRegistry& DebugOptionRegistry::Instance() {
    static DebugOptionRegistry registry;
    return registry;
}

void DebugOptionRegistry::Add(DebugOption option) {
    for (auto& existing : _options) {
        if (existing.Name == option.Name) {
            existing = std::move(option);
            return;
        }
    }
    // Growing the vector can move its rows, which invalidates pointers returned earlier by Find.
    _options.push_back(std::move(option));
}

const DebugOption* DebugOptionRegistry::Find(std::string_view name) const {
    for (const auto& option : _options)
        if (option.Name == name) return &option;
    return nullptr;
}

std::vector<std::string> DebugOptionRegistry::Categories() const {
    std::vector<std::string> categories;
    for (const auto& option : _options)
        if (std::find(categories.begin(), categories.end(), option.Category) == categories.end())
            categories.push_back(option.Category);
    return categories;
}

std::optional<std::string> DebugOptionRegistry::GetValue(std::string_view name) const {
    const DebugOption* option = Find(name);
    if (!option || option->Kind == DebugOptionKind::Action || !option->Get) return std::nullopt;
    // Filled from inside the guarded lambda, so a getter that throws leaves it empty.
    std::optional<std::string> value;
    if (!Guard("Reading the debug option " + option->Name, [&] { value = option->Get(); })) return std::nullopt;
    return value;
}

bool DebugOptionRegistry::SetValue(std::string_view name, std::string_view text, std::string* error) {
    const DebugOption* option = Find(name);
    if (!option) {
        Fail(error, "Unknown debug option '" + std::string(name) + "'");
        return false;
    }
    if (option->Kind == DebugOptionKind::Action) {
        Fail(error, "'" + option->Name + "' is an action; run it with --debug-action");
        return false;
    }
    if (!option->Set) {
        Fail(error, "'" + option->Name + "' is read-only");
        return false;
    }
    // Text rows keep this unchanged; the cases below replace it for the other kinds, so "ON"
    // reaches a Bool setter as "true".
    std::string canonical(text);
    switch (option->Kind) {
        case DebugOptionKind::Bool: {
            const std::string lower = Lower(text);
            if (lower == "true" || lower == "1" || lower == "on") {
                canonical = "true";
            } else if (lower == "false" || lower == "0" || lower == "off") {
                canonical = "false";
            } else {
                Fail(error, "'" + option->Name + "' takes true or false, not '" + std::string(text) + "'");
                return false;
            }
            break;
        }
        case DebugOptionKind::Int: {
            const auto value = ParseInt(text);
            if (!value) {
                Fail(error, "'" + option->Name + "' takes a 32-bit integer, not '" + std::string(text) + "'");
                return false;
            }
            // Printing the parsed number drops spelling differences: "007" becomes "7".
            canonical = std::to_string(*value);
            break;
        }
        case DebugOptionKind::Enum: {
            const std::string lower = Lower(text);
            // Case is ignored in the match, but the setter gets the declared spelling. With the
            // choices Low and High, "high" becomes "High", while "1" matches neither and goes on
            // as typed because it parses as a number.
            auto found = std::find_if(option->Choices.begin(), option->Choices.end(),
                                      [&](const std::string& choice) { return Lower(choice) == lower; });
            if (found != option->Choices.end()) {
                canonical = *found;
            } else if (!ParseInt(text)) {
                Fail(error, "'" + option->Name + "' has no choice '" + std::string(text) + "'");
                return false;
            }
            break;
        }
        case DebugOptionKind::Text:
        case DebugOptionKind::Action: break;
    }
    // The setter may replace the row list (a reset re-registering): keep our own copy.
    const auto setter = option->Set;
    // Built before the call for the same reason as the setter copy: Guard needs this text after a
    // throw, when the row may be gone.
    const std::string what = "Setting the debug option " + option->Name;
    return Guard(what, [&] { setter(canonical); }, error);
}

bool DebugOptionRegistry::Invoke(std::string_view name, std::string* error) {
    const DebugOption* option = Find(name);
    // A missing row, a row of another kind and an action without a callback all give the same
    // message.
    if (!option || option->Kind != DebugOptionKind::Action || !option->Run) {
        Fail(error, "Unknown debug action '" + std::string(name) + "'");
        return false;
    }
    // Copied because an action may clear or refill the registry, which would destroy the function
    // while it is still running.
    const auto run = option->Run;
    const std::string what = "The debug action " + option->Name;
    return Guard(what, run, error);
}

bool DebugOptionRegistry::ApplyAssignment(std::string_view assignment, std::string* error) {
    // The first equals sign splits the text, so "name=a=b" sets "a=b". "name=" passes an empty
    // value, which Bool and Int rows reject, and "=x" is refused for lack of a name.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        Fail(error, "A debug option is given as NAME=VALUE, not '" + std::string(assignment) + "'");
        return false;
    }
    return SetValue(assignment.substr(0, equals), assignment.substr(equals + 1), error);
}

// The action runs before this returns, so lambdas may capture the caller's locals by reference. On
// success the error string is left as it was.
bool DebugOptionRegistry::Guard(const std::string& what, const std::function<void()>& action, std::string* error) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        Log::Error(what + " failed: " + e.what());
        Fail(error, what + " failed: " + e.what());
    } catch (...) {
        Log::Error(what + " failed with an unknown exception");
        Fail(error, what + " failed with an unknown exception");
    }
    return false;
}

}  // namespace engine
