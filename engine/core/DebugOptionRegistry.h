#pragma once
// The developer options of a running game: rows of one container, registered one by one (C++ has
// no reflection to find them), in the container's order, grouped by category. The overlay panel
// and the command line (`--debug-option NAME=VALUE`, `--debug-action NAME`) both go through here.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DebugOptionKind { Bool, Int, Enum, Text, Action };

struct DebugOption {
    std::string Category;
    std::string Name;
    // What the panel shows; the name when empty.
    std::string Label;
    DebugOptionKind Kind = DebugOptionKind::Action;
    // Values travel as text: "true"/"false", decimal integers, member names.
    std::function<std::string()> Get;
    // Empty: a read-only row.
    std::function<void(const std::string&)> Set;
    // The members of an enumeration row, in declared order.
    std::vector<std::string> Choices;
    std::function<void()> Run;

    bool IsReadOnly() const { return Kind != DebugOptionKind::Action && !Set; }
    const std::string& ShownLabel() const { return Label.empty() ? Name : Label; }
};

class DebugOptionRegistry {
public:
    static DebugOptionRegistry& Instance();

    // A second row of the same name replaces the first in its place.
    void Add(DebugOption option);
    void Clear() { _options.clear(); }

    const std::vector<DebugOption>& Options() const { return _options; }
    const DebugOption* Find(std::string_view name) const;
    // Categories in the order their first row came.
    std::vector<std::string> Categories() const;

    // The row's value as text; nullopt for an unknown name or an action. A getter that throws is
    // logged and reads as nullopt.
    std::optional<std::string> GetValue(std::string_view name) const;
    // Checks `text` against the row's kind (a bool, a 32-bit integer, one of the choices or a
    // number) and hands the row's canonical text to its setter. False, with the reason in
    // `error`, for an unknown or read-only row, a bad value or a setter that threw (logged).
    bool SetValue(std::string_view name, std::string_view text, std::string* error = nullptr);
    // Runs an action inside a guard: what it throws is logged, never passed on. False when the
    // name is not an action or the action threw.
    bool Invoke(std::string_view name, std::string* error = nullptr);

    // "NAME=VALUE" for SetValue.
    bool ApplyAssignment(std::string_view assignment, std::string* error = nullptr);

    // Runs `action` inside the same guard; false when it threw.
    static bool Guard(const std::string& what, const std::function<void()>& action, std::string* error = nullptr);

private:
    std::vector<DebugOption> _options;
};

}  // namespace engine
