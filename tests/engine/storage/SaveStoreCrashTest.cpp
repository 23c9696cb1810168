/*
 * Forks a child that saves self-checking records without pause, kills it with SIGKILL at a random
 * moment, then reopens the same folder in the parent and checks the slots that exist. A pipe
 * orders the two processes: the child sends one byte once its first save has returned, and the
 * parent waits for that byte before its delay starts. The folder is kept from round to round, so a
 * later round also opens what the earlier kill left behind.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace engine;
using nlohmann::json;

namespace {

// A record that carries its own consistency check, so a torn or mixed write shows on load.
struct Payload {
    std::int64_t Sequence = 0;
    std::string Text;
    std::int32_t Length = 0;
    std::uint32_t Hash = 0;
};

void ToJson(json& out, const Payload& p) {
    JsonWrite(out, "Sequence", p.Sequence);
    JsonWrite(out, "Text", p.Text);
    JsonWrite(out, "Length", p.Length);
    JsonWrite(out, "Hash", p.Hash);
}

void FromJson(const json& in, Payload& p) {
    JsonRead(in, "Sequence", p.Sequence);
    JsonRead(in, "Text", p.Text);
    JsonRead(in, "Length", p.Length);
    JsonRead(in, "Hash", p.Hash);
}

std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

constexpr int Slots = 6;

std::string SlotKey(int slot) { return "Slot" + std::to_string(slot); }

// Runs in the forked child until it is killed. It never returns into the test runner.
[[noreturn]] void SaveForever(const std::string& folder, std::int64_t firstSequence, int readyFd) {
    // Leaving through _exit keeps the child from unwinding into the inherited fixture, which would
    // remove the folder the parent still checks. Codes 2 and 3 show in the status the parent
    // prints.
    try {
        SaveStore store(folder);
        std::mt19937 random(static_cast<std::uint32_t>(firstSequence));
        for (std::int64_t sequence = firstSequence;; ++sequence) {
            Payload p;
            p.Sequence = sequence;
            // Sequence 1000000 goes to slot 4 (1000000 % 6) filled with 'o' (1000000 % 26 is 14).
            // The next save to that slot is six sequences later, with another letter and usually
            // another length, so a blend of the two fails the hash.
            p.Text.assign(1000 + random() % 60000, static_cast<char>('a' + sequence % 26));
            p.Text[random() % p.Text.size()] = 'Z';
            p.Length = static_cast<std::int32_t>(p.Text.size());
            p.Hash = Fnv1a(p.Text);
            store.Save(SlotKey(static_cast<int>(sequence % Slots)), p);
            if (sequence == firstSequence) {
                char ready = 'r';
                if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
            }
        }
    } catch (...) {
        ::_exit(2);
    }
}

}  // namespace

class SaveStoreCrashTest : public storagetest::StorageTest {};

TEST_F(SaveStoreCrashTest, KilledMidSaveLeavesEveryKeyReadableAndComplete) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Rounds start a million apart, so records left by an earlier round cannot satisfy the
        // newest check at the end.
        const std::int64_t firstSequence = (round + 1) * 1000000;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(_temp.Path(), firstSequence, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char ready = 0;
        // If the child dies early this returns 0 instead of blocking, because the parent has
        // closed its own write end.
        ssize_t got = ::read(pipeFds[0], &ready, 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child failed before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        SaveStore store(_temp.Path());
        std::int64_t newest = 0;
        for (int slot = 0; slot < Slots; ++slot) {
            // A kill soon after the first save of round 0 can leave slots that were never written.
            if (!store.Exists(SlotKey(slot))) continue;
            Payload p = store.LoadOrDefault(SlotKey(slot), Payload{});
            EXPECT_EQ(p.Length, static_cast<std::int32_t>(p.Text.size())) << SlotKey(slot);
            EXPECT_EQ(p.Hash, Fnv1a(p.Text)) << SlotKey(slot);
            EXPECT_EQ(p.Sequence % Slots, slot);
            newest = std::max(newest, p.Sequence);
        }
        // The save that finished before the child said so survived the kill.
        EXPECT_GE(newest, firstSequence);
    }
}
