/*
 * Looks up texts by key in a table parsed for the current language. The table is filled either
 * ahead of time by Initialize, which loads in the background, or on demand by the first Get, which
 * loads synchronously. Both paths set the same optional dictionary: no value means not loaded yet,
 * while an empty map means the file was missing. Dropping the value makes the next Get load again.
 */
#include "game/foundation/localization/LocalizationManager.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/foundation/localization/LocalizationTableParser.h"

namespace Game {

std::shared_ptr<LocalizationManager> LocalizationManager::s_instance;

ENGINE_ON_APPLICATION_LOAD("Game::LocalizationManager", [] { LocalizationManager::RuntimeInitializeOnLoad(); });

// Maps device languages to the codes handed to the parser. Chinese and ChineseSimplified share
// "zh-Hans"; a language without a row falls back to "en" in Language().
LocalizationManager::LocalizationManager()
    : _nameMap{
          {SystemLanguage::English, "en"},
          {SystemLanguage::Japanese, "ja"},
          {SystemLanguage::Chinese, "zh-Hans"},
          {SystemLanguage::ChineseSimplified, "zh-Hans"},
          {SystemLanguage::ChineseTraditional, "zh-TW"},
          {SystemLanguage::German, "de"},
          {SystemLanguage::French, "fr"},
          {SystemLanguage::Korean, "ko"},
          {SystemLanguage::Russian, "ru"},
          {SystemLanguage::Portuguese, "pt"},
          {SystemLanguage::Italian, "it"},
          {SystemLanguage::Spanish, "es"},
      } {}

LocalizationManager& LocalizationManager::Instance() {
    if (!s_instance) s_instance = std::make_shared<LocalizationManager>();
    return *s_instance;
}

// The next Instance() call creates a new, unloaded manager. References from earlier Instance()
// calls must not be used after this, since the object may be gone.
void LocalizationManager::RuntimeInitializeOnLoad() { s_instance.reset(); }

// A null key becomes an empty view and so returns ""; building a string_view from a null pointer
// directly is undefined behaviour.
std::string LocalizationManager::Get(const char* key) { return Get(key ? std::string_view(key) : std::string_view()); }

std::string LocalizationManager::Get(std::string_view key) {
    // Has to come first, because the lookup below dereferences the optional. A Get during a
    // background load therefore loads the table itself instead of waiting.
    LoadIfNeed();
    if (key.empty()) return "";
    auto it = _dictionary->find(std::string(key));
    if (it != _dictionary->end()) return it->second;
    engine::Log::Warning("Localize Text not found. key=" + std::string(key));
    return "";
}

void LocalizationManager::Initialize() {
    // Turns this into an owning pointer by matching it against the shared instance. LoadAsync
    // holds that pointer while suspended, so a reset of s_instance in the meantime does not
    // destroy the object it writes to.
    auto self = s_instance && s_instance.get() == this ? s_instance : nullptr;
    // The load keeps the instance alive; only the process-wide instance is ever loaded this way.
    if (!self) return;
    LoadAsync(self).Forget();
}

engine::Task<void> LocalizationManager::LoadAsync(std::shared_ptr<LocalizationManager> self) {
    auto asset = co_await engine::Resources::LoadAsync<engine::TextAsset>(FilePath);
    if (!asset) {
        engine::Log::Warning("Localization file not found. path=" + FilePath);
        // An empty map counts as loaded, so lookups log a warning and return "" without trying the
        // missing file again.
        self->_dictionary.emplace();
    } else {
        self->_dictionary = self->parse(asset->Text(), self->Language());
    }
    // Set whether or not the file was found, so it says the load has finished, not that texts
    // exist.
    self->_isInitialized = true;
    engine::Log::Info("LocalizationManager is initialized;" + self->Language());
}

void LocalizationManager::LoadIfNeed() {
    if (_dictionary) return;
    auto asset = engine::Resources::Load<engine::TextAsset>(FilePath);
    if (!asset) {
        engine::Log::Warning("Localization file not found. path=" + FilePath);
        _dictionary.emplace();
        return;
    }
    _dictionary = parse(asset->Text(), Language());
    engine::Log::Info("LocalizationManager is initialized");
}

std::unordered_map<std::string, std::string> LocalizationManager::parse(const std::string& text,
                                                                        const std::string& language) const {
    return LocalizationTableParser::Parse(text, language);
}

std::string LocalizationManager::Language() const {
    auto it = _nameMap.find(DeviceLocale::Language());
    return it == _nameMap.end() ? "en" : it->second;
}

// Drops the parsed table, since it holds the texts of one language only; the next Get parses the
// file again with the code Language() returns then.
void LocalizationManager::SetDebugLanguage(SystemLanguage language) {
    _debugLanguage = language;
    _dictionary.reset();
}

// Gives English when nothing was set, so the result alone does not tell an unset language from
// English.
SystemLanguage LocalizationManager::GetDebugLanguage() const {
    return _debugLanguage.value_or(SystemLanguage::English);
}

}  // namespace Game
