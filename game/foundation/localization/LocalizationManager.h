#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/async/Task.h"
#include "game/foundation/localization/SystemLanguage.h"

namespace Game {

// Texts by key from the table "Localization/LocalizationText", in the device's language. A
// lookup before the background load has finished loads the table on the spot.
class LocalizationManager {
public:
    static inline const std::string FilePath = "Localization/LocalizationText";

    static LocalizationManager& Instance();

    // "" for an empty or null key; "" and a warning for a key the table lacks.
    std::string Get(std::string_view key);
    std::string Get(const char* key);

    // Starts the background load and returns at once.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // Stored for the developer options and drops the table; lookups still use the device's
    // language.
    void SetDebugLanguage(SystemLanguage language);
    SystemLanguage GetDebugLanguage() const;

    // Clears the instance when the application loads.
    static void RuntimeInitializeOnLoad();

    LocalizationManager();

private:
    static engine::Task<void> LoadAsync(std::shared_ptr<LocalizationManager> self);
    void LoadIfNeed();
    std::unordered_map<std::string, std::string> parse(const std::string& text, const std::string& language) const;
    std::string Language() const;

    static std::shared_ptr<LocalizationManager> s_instance;

    std::map<SystemLanguage, std::string> _nameMap;
    std::optional<std::unordered_map<std::string, std::string>> _dictionary;
    std::optional<SystemLanguage> _debugLanguage = SystemLanguage::English;
    bool _isInitialized = false;
};

}  // namespace Game
