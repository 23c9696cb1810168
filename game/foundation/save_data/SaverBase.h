#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SaveStoreReadException.h"

namespace Game::SaveData {

// What the shell may ask about the save store as a whole.
class SaveHealth {
public:
    // Some record's latest save failed and none of its later saves has succeeded, so progress
    // in memory is not on the disk.
    static bool HasUnsavedRecord();
    // False when the store cannot keep anything past this session: its folder cannot be written,
    // so it was opened read-only (every save fails and warns) or in memory.
    static bool IsProgressKept();
    // True when the store found at start-up could not be read and the game started afresh.
    static bool WasSavedProgressUnreadable();

    // Called by the savers.
    static void ReportSaveResult(const std::string& key, bool failed);
};

// The store the savers use: SaveStore::Default(), unless a test puts another in its place (a
// store opened read-only, for the failure paths). The override ends with the next reload.
class SaverStore {
public:
    static engine::SaveStore& Current();
    static void SetOverrideForTests(engine::SaveStore* store);
};

// Commits several records in one transaction, so the store holds all of them or none (a clear's
// reward with its progress, a purchase with what it paid for). Each write comes from a saver's
// BatchWrite(); `deletes` are removed in the same transaction. A failure with an input/output
// error logs a warning and reports every written record as unsaved (as a failed Save() does);
// the records in memory stay as they are. True when the batch reached the disk.
bool SaveRecordsTogether(const std::vector<engine::SaveStore::BatchWrite>& writes,
                         const std::vector<std::string>& deletes = {});

namespace detail {

// "PlayerData" for Game::SaveData::PlayerData: the record's type name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);
void RegisterSaverReset(const std::string& key, void (*reset)());
void LogSaveFailed();
void LogDeleteFailed();
// Copies the unreadable text under "<key>.corrupt.<ticks>" (a copy is never overwritten), then
// removes it from the key, so the record starts afresh and the bad text stays on the device.
void QuarantineUnreadableRecord(engine::SaveStore& store, const std::string& key, const std::string& reason);

}  // namespace detail

// The one saver of a record type: loads the record on first access, keeps it for the process,
// saves it on request. Each record is stored under its type's simple name.
//
// Failures: a save or delete that fails with an input/output error logs a warning and keeps the
// record in memory (LastSaveFailed() and SaveHealth tell the shell). A stored record that cannot
// be read is set aside in the store, an error is logged, and Data() yields a new record.
template <class TSaver, class TSaveData>
class SaverBase {
public:
    virtual ~SaverBase() = default;

    static TSaver& Instance() {
        if (!s_instance) {
            detail::RegisterSaverReset(Key(), &SubsystemRegistration);
            s_instance = std::make_unique<TSaver>();
        }
        return *s_instance;
    }

    // Clears the instance, so nothing cached by an earlier run survives a reload.
    static void SubsystemRegistration() { s_instance.reset(); }

    static const std::string& Key() {
        static const std::string key = detail::SimpleTypeName(typeid(TSaveData));
        return key;
    }

    // The cached record, loaded on first use. References stay valid until Delete() succeeds.
    virtual TSaveData& Data() {
        if (!_data) {
            auto& store = SaverStore::Current();
            try {
                _data = std::make_unique<TSaveData>(store.LoadOrDefault<TSaveData>(Key(), TSaveData{}));
            } catch (const engine::SaveStoreReadException& e) {
                detail::QuarantineUnreadableRecord(store, Key(), e.what());
                _data = std::make_unique<TSaveData>();
            }
        }
        return *_data;
    }

    void Save() {
        TSaveData& data = Data();
        try {
            SaverStore::Current().Save(Key(), data);
            _lastSaveFailed = false;
        } catch (const engine::IOException&) {
            detail::LogSaveFailed();
            _lastSaveFailed = true;
        }
        SaveHealth::ReportSaveResult(Key(), _lastSaveFailed);
    }

    // The write that stores `data` under this record's key, for SaveRecordsTogether. Callers that
    // must not change the cached record before the commit succeeds pass a changed copy.
    static engine::SaveStore::BatchWrite BatchWriteOf(const TSaveData& data) {
        return {Key(), engine::JsonWrite(data).dump()};
    }
    // The write that stores the cached record as it stands.
    engine::SaveStore::BatchWrite BatchWrite() { return BatchWriteOf(Data()); }

    bool Exists() { return SaverStore::Current().Exists(Key()); }

    void Delete() {
        try {
            SaverStore::Current().Delete(Key());
        } catch (const engine::IOException&) {
            detail::LogDeleteFailed();
            return;
        }
        _data.reset();
        // Nothing of this record is left unsaved once it is gone.
        _lastSaveFailed = false;
        SaveHealth::ReportSaveResult(Key(), false);
    }

    bool LastSaveFailed() const { return _lastSaveFailed; }

protected:
    SaverBase() = default;

private:
    std::unique_ptr<TSaveData> _data;
    bool _lastSaveFailed = false;
    static inline std::unique_ptr<TSaver> s_instance;
};

}  // namespace Game::SaveData
