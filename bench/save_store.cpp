// Saving a large record (about 200 KB of JSON) through SaveStore, beside the bare SQLite upsert of
// the same text on the same settings (WAL, synchronous=FULL), so the store's overhead reads as a
// ratio. SaveRecord includes mapping the record to JSON and writing the text; SaveRawText is the
// store's own cost over the bare statement. Each run alternates two records that differ throughout:
// SQLite skips writing pages whose bytes did not change, so saving the same text again would time
// nothing but a lookup.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/SaveStore.h"

namespace {

// Mixes integers, a bool, a fixed array and an optional string, so SaveRecord times the JSON
// mapping of each of these kinds of value.
struct Tile {
    std::int32_t Id = 0;
    std::int32_t Rotation = 0;
    bool Locked = false;
    float Position[3] = {0, 0, 0};
    std::optional<std::string> Sticker;
};

// The keys here and in FromJson must stay the same, or a written tile would not read back.
void ToJson(nlohmann::json& out, const Tile& t) {
    engine::JsonWrite(out, "Id", t.Id);
    engine::JsonWrite(out, "Rotation", t.Rotation);
    engine::JsonWrite(out, "Locked", t.Locked);
    engine::JsonWrite(out, "Position", t.Position);
    engine::JsonWrite(out, "Sticker", t.Sticker);
}

void FromJson(const nlohmann::json& in, Tile& t) {
    engine::JsonRead(in, "Id", t.Id);
    engine::JsonRead(in, "Rotation", t.Rotation);
    engine::JsonRead(in, "Locked", t.Locked);
    engine::JsonRead(in, "Position", t.Position);
    engine::JsonRead(in, "Sticker", t.Sticker);
}

struct BoardRecord {
    std::int64_t SavedTicks = 0;
    std::vector<Tile> Tiles;
    std::map<std::int32_t, std::int32_t> BestTimes;
};

void ToJson(nlohmann::json& out, const BoardRecord& r) {
    engine::JsonWrite(out, "SavedTicks", r.SavedTicks);
    engine::JsonWrite(out, "Tiles", r.Tiles);
    engine::JsonWrite(out, "BestTimes", r.BestTimes);
}

void FromJson(const nlohmann::json& in, BoardRecord& r) {
    engine::JsonRead(in, "SavedTicks", r.SavedTicks);
    engine::JsonRead(in, "Tiles", r.Tiles);
    engine::JsonRead(in, "BestTimes", r.BestTimes);
}

// Builds the same record for the same variant on each call, so the three benchmarks work on equal
// data. The variant changes the ticks, each tile's Id and the best times: tile 5 has Id 10 in
// variant 0 and 11 in variant 1.
BoardRecord LargeRecord(int variant) {
    BoardRecord record;
    // A value this large is beyond the 2^53 up to which a double holds every integer, so the two
    // variants stay distinct only while it is kept as a 64-bit integer.
    record.SavedTicks = 638400000000000001 + variant;
    for (int i = 0; i < 2100; ++i) {
        Tile tile;
        tile.Id = i * 2 + variant;
        tile.Rotation = (i * 90) % 360;
        tile.Locked = i % 3 == 0;
        tile.Position[0] = static_cast<float>(i % 40) * 0.37f;
        // Integer division gives the row and the remainder above gives the column, 40 tiles to a
        // row: tile 85 is in column 5 of row 2, at (1.85, -1.82).
        tile.Position[1] = static_cast<float>(i / 40) * -0.91f;
        tile.Position[2] = 0.001f * static_cast<float>(i);
        // Odd tiles keep an empty Sticker, so both states of the optional are written. Even ones
        // share 60 names, sticker_0 to sticker_118.
        if (i % 2 == 0) tile.Sticker = "sticker_" + std::to_string(i % 120);
        record.Tiles.push_back(tile);
    }
    // Multiplies before taking the remainder: level 1 gives 1733 in variant 0 and 3466 in variant
    // 1, and level 58 wraps from 100514 to 514.
    for (int level = 1; level <= 500; ++level) record.BestTimes[level] = (level + variant) * 1733 % 100000;
    return record;
}

// Owns a fresh temporary directory for one benchmark run. Declare it before whatever opens files
// inside it: locals are destroyed in reverse order, so the store goes first and the directory is
// removed after it.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-store-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real path afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~Folder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

void SaveRecord(benchmark::State& state) {
    Folder folder;
    engine::SaveStore store(folder.Path());
    const BoardRecord records[2] = {LargeRecord(0), LargeRecord(1)};
    // Measured outside the timed loop. The first record's size stands for both in the throughput
    // figure.
    const auto size = engine::JsonWrite(records[0]).dump().size();
    std::size_t next = 0;
    for (auto _ : state) store.Save("BoardData", records[next++ % 2]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.SetLabel(std::to_string(size / 1024) + " KB");
}

// Both texts are dumped before the loop, so neither the mapping nor the JSON writing is timed.
void SaveRawText(benchmark::State& state) {
    Folder folder;
    engine::SaveStore store(folder.Path());
    const std::string texts[2] = {engine::JsonWrite(LargeRecord(0)).dump(), engine::JsonWrite(LargeRecord(1)).dump()};
    std::size_t next = 0;
    for (auto _ : state) store.SaveRawText("BoardData", texts[next++ % 2]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts[0].size()));
    state.SetLabel(std::to_string(texts[0].size() / 1024) + " KB");
}

// Accepts SQLITE_DONE because a step that finishes without a row returns it. A failure marks the
// run as skipped but does not leave the calling function.
void Check(int code, sqlite3* db, benchmark::State& state) {
    if (code != SQLITE_OK && code != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
}

void BareSqliteUpsert(benchmark::State& state) {
    Folder folder;
    const std::string texts[2] = {engine::JsonWrite(LargeRecord(0)).dump(), engine::JsonWrite(LargeRecord(1)).dump()};
    const std::string path = folder.Path() + "/SaveData.db";
    sqlite3* db = nullptr;
    Check(sqlite3_open(path.c_str(), &db), db, state);
    Check(sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                       "CREATE TABLE SaveData (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                       nullptr, nullptr, nullptr),
          db, state);
    // Prepared once and reused, so parsing the SQL is not part of the measured time. The first
    // iteration inserts the row and the later ones update it.
    sqlite3_stmt* upsert = nullptr;
    Check(sqlite3_prepare_v2(db,
                             "INSERT INTO SaveData (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                             -1, &upsert, nullptr),
          db, state);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& text = texts[next++ % 2];
        // SQLITE_STATIC makes SQLite read the caller's memory without copying it, so the texts
        // must outlive the step. They live until the function ends.
        sqlite3_bind_text(upsert, 1, "BoardData", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        // No transaction is open, so each step commits on its own and includes the sync that
        // synchronous=FULL asks for.
        Check(sqlite3_step(upsert), db, state);
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(upsert);
    }
    // The statement goes before the connection, since sqlite3_close refuses to close while one is
    // still open.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts[0].size()));
    state.SetLabel(std::to_string(texts[0].size() / 1024) + " KB");
}

}  // namespace

BENCHMARK(SaveRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRawText)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqliteUpsert)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
