#pragma once
// The ways a save store file is found damaged on a device: cut short by a failing disk or an
// interrupted copy, overwritten with noise, or a folder created where the file should be.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace enginetest {

enum class StoreDamage { CutToZero, CutTo1000Bytes, CutToHalf, RandomBytes, FolderInPlace };

struct StoreDamageCase {
    const char* Name;
    StoreDamage Damage;
};

inline const std::vector<StoreDamageCase>& StoreDamageCases() {
    static const std::vector<StoreDamageCase> cases = {
        {"cut to 0 bytes", StoreDamage::CutToZero},
        {"cut to 1000 bytes", StoreDamage::CutTo1000Bytes},
        {"cut to half", StoreDamage::CutToHalf},
        {"random bytes", StoreDamage::RandomBytes},
        {"a folder in its place", StoreDamage::FolderInPlace},
    };
    return cases;
}

// Damages the closed store file at `path`.
inline void DamageStore(const std::string& path, StoreDamage damage) {
    namespace fs = std::filesystem;
    const auto size = fs::file_size(path);
    switch (damage) {
        case StoreDamage::CutToZero: fs::resize_file(path, 0); break;
        case StoreDamage::CutTo1000Bytes: fs::resize_file(path, 1000); break;
        case StoreDamage::CutToHalf: fs::resize_file(path, size / 2); break;
        case StoreDamage::RandomBytes: {
            std::mt19937 random(7);
            std::string noise(size, '\0');
            for (auto& c : noise) c = static_cast<char>(random());
            std::ofstream(path, std::ios::binary | std::ios::trunc) << noise;
            break;
        }
        case StoreDamage::FolderInPlace:
            fs::remove(path);
            fs::create_directories(fs::path(path) / "inside");
            break;
    }
}

}  // namespace enginetest
