/*
 * Holds what the savers share outside their own instances: the keys whose latest save failed and
 * an optional replacement store. Single and batch saves report their result per key, and
 * SaveHealth answers from that set and from the current store. Both shared values are cleared by
 * load resets registered on first use.
 */
#include "game/foundation/save_data/SaverBase.h"

#include <set>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "game/foundation/core/Logging.h"

namespace Game::SaveData {

namespace {

// The static initialiser registers the reset once, on the first call. The reset must not run
// during registration, because it calls FailingKeys() again and re-entering a static's
// initialisation is undefined behaviour.
std::set<std::string>& FailingKeys() {
    static std::set<std::string> keys;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::SaveData::SaveHealth", [] { FailingKeys().clear(); });
        return true;
    }();
    (void)registered;
    return keys;
}

engine::SaveStore*& StoreOverride() {
    static engine::SaveStore* store = nullptr;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::SaveData::SaverStore", [] { StoreOverride() = nullptr; });
        return true;
    }();
    (void)registered;
    return store;
}

}  // namespace

engine::SaveStore& SaverStore::Current() {
    engine::SaveStore* store = StoreOverride();
    return store ? *store : engine::SaveStore::Default();
}

void SaverStore::SetOverrideForTests(engine::SaveStore* store) { StoreOverride() = store; }

bool SaveHealth::HasUnsavedRecord() { return !FailingKeys().empty(); }

bool SaveHealth::IsProgressKept() { return SaverStore::Current().Mode() == engine::SaveStoreMode::ReadWrite; }

bool SaveHealth::WasSavedProgressUnreadable() { return SaverStore::Current().ReplacedDamagedFile(); }

// A set keeps one entry per record however often it fails, so a single later success clears it.
void SaveHealth::ReportSaveResult(const std::string& key, bool failed) {
    if (failed)
        FailingKeys().insert(key);
    else
        FailingKeys().erase(key);
}

bool SaveRecordsTogether(const std::vector<engine::SaveStore::BatchWrite>& writes,
                         const std::vector<std::string>& deletes) {
    bool saved = true;
    try {
        // Only IOException is handled here; another exception reaches the caller before any result
        // is reported.
        SaverStore::Current().SaveMany(writes, deletes);
    } catch (const engine::IOException& e) {
        Logging::Warning(std::string("Save failed.IOException ") + e.what());
        saved = false;
    }
    for (const auto& write : writes) SaveHealth::ReportSaveResult(write.Key, !saved);
    return saved;
}

namespace detail {

// For Game::SaveData::PlayerData the last "::" is at index 14, so the name starts at 16. The
// result is the storage key, so renaming a record type cuts it off from its stored data.
std::string SimpleTypeName(const std::type_info& type) {
    std::string name = engine::DemangledTypeName(type);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The key is part of the reset's name, which keeps the resets of different record types apart.
void RegisterSaverReset(const std::string& key, void (*reset)()) {
    engine::Application::RegisterOnLoadReset("Game::SaveData::Saver<" + key + ">", reset);
}

void LogSaveFailed() { Logging::Warning("Save failed.IOException"); }

void LogDeleteFailed() { Logging::Warning("Delete failed.IOException"); }

void QuarantineUnreadableRecord(engine::SaveStore& store, const std::string& key, const std::string& reason) {
    try {
        auto text = store.LoadRawText(key);
        if (!text) return;
        std::string base = key + ".corrupt." + std::to_string(engine::DateTime::UtcNow().Ticks());
        std::string quarantineKey = base;
        // If the base name and its ".1" are both taken, the loop ends at ".2".
        for (int n = 1; store.Exists(quarantineKey); ++n) quarantineKey = base + "." + std::to_string(n);
        // The copy must be written before the original is deleted: if writing fails, the text is
        // still under its own key, and if only the delete fails, both remain.
        store.SaveRawText(quarantineKey, *text);
        store.Delete(key);
        Logging::Error("Save data could not be read and was set aside as " + quarantineKey +
                       "; starting a new record. (" + reason + ")");
    } catch (const engine::IOException& e) {
        // The bad text stays under its key: nothing is lost, and the next start tries again.
        Logging::Error("Save data could not be read and could not be set aside (key = " + key +
                       "); starting a new record. (" + reason + "; " + e.what() + ")");
    }
}

}  // namespace detail

}  // namespace Game::SaveData
