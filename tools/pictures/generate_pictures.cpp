// Writes the generated pictures of a build: the shipped ones (named in "BundleList") into
// <data>/StreamingAssets/picture/, the others under their remote names into
// <data>/PictureDelivery/pictures/ for the loopback delivery server, and the play-scene
// backgrounds into <data>/StreamingAssets/background/, and the catalogue's sprites (skin, pack,
// event and piece-shape thumbnails) under their resource names into
// <data>/StreamingAssets/Generated/, the game's second resource folder.
//
// Usage: generate_pictures <content dir> <data dir>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Hash.h"
#include "engine/base/Utf.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileSystem.h"
#include "tools/pictures/CatalogueSprites.h"
#include "tools/pictures/PictureGenerator.h"
#include "tools/pictures/PictureNames.h"

namespace fs = std::filesystem;

namespace {

// Throws when the file can't be opened, so a missing input ends the run through main's catch
// instead of passing as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The delivery network's name prefix, as the game computes it (the content test holds the two
// together): first 8 upper-case hex digits of MD5(salt + name); names here are ASCII.
std::string RemotePrefix(const std::string& name, const std::string& salt) {
    return engine::ToUpperAscii(engine::Md5Hex(salt + name)).substr(0, 8);
}

std::set<std::string> ParseBundleList(const std::string& text) {
    std::set<std::string> names;
    for (const auto& line : engine::Split(text, '\n'))
        if (auto name = engine::Trim(line); !name.empty()) names.insert(name);
    return names;
}

// One output file to draw. `What` defaults to Picture, so an initialiser with just a path and a
// name makes a picture job.
struct Job {
    fs::path Path;
    std::string Name;
    enum class Kind { Picture, Background, Sprite } What = Kind::Picture;
};

}  // namespace

// Builds the whole job list on one thread, then lets workers draw it. Returns 0 on success, 2 for
// wrong arguments and 1 if the setup or a drawing failed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_pictures <content dir> <data dir>\n");
        return 2;
    }
    try {
        const fs::path content = argv[1];
        const fs::path data = argv[2];
        // The inputs are read before a folder is created, so a missing file or a missing "salt"
        // entry stops the run with no output.
        const auto settings = nlohmann::json::parse(ReadText(content / "PictureDelivery.json"));
        const std::string salt = settings.at("salt").get<std::string>();
        const auto bundle = ParseBundleList(ReadText(content / "BundleList.txt"));
        const auto used = picturegen::PictureNamesInLists(content);

        std::vector<Job> jobs;
        const fs::path shipped = data / "StreamingAssets" / "picture";
        const fs::path delivered = data / "PictureDelivery" / "pictures";
        const fs::path backgrounds = data / "StreamingAssets" / "background";
        for (const auto& folder : {shipped, delivered, backgrounds}) fs::create_directories(folder);
        // The union means a bundled name gets its picture even if no level list uses it.
        std::set<std::string> all = used;
        all.insert(bundle.begin(), bundle.end());
        for (const auto& name : all) {
            // Names come from text files and become part of a path. A rejected name stops the run
            // here, before the workers have written an image.
            if (!engine::FileSystem::IsBareFileName(name + ".jpg"))
                throw std::runtime_error("unusable picture name: " + name);
            if (bundle.contains(name))
                jobs.push_back({shipped / (name + ".jpg"), name});
            else
                jobs.push_back({delivered / (RemotePrefix(name, salt) + "_" + name + ".jpg"), name});
        }
        for (const auto& key : picturegen::BackgroundKeys())
            jobs.push_back({backgrounds / (key + ".png"), key, Job::Kind::Background});
        const fs::path generated = data / "StreamingAssets" / "Generated";
        const auto sprites = picturegen::CatalogueSpriteNames();
        for (const auto& name : sprites) {
            // A sprite name can contain a folder, as in "SkinThumbnails/Bg00", so its parent
            // folder must exist before the save.
            fs::create_directories((generated / name).parent_path());
            jobs.push_back({generated / (name + ".png"), name, Job::Kind::Sprite});
        }

        // Workers share this counter. Each `next++` is atomic and hands an index to just one of
        // them, so fast workers take more jobs. `jobs` no longer changes at this point, so it is
        // read without a lock.
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        auto work = [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                const Job& job = jobs[i];
                // Caught inside the worker because an exception that leaves a thread's function
                // ends the program. The failure is recorded, and the remaining jobs still run.
                try {
                    if (job.What == Job::Kind::Background)
                        engine::SaveImageFile(job.Path.string(), picturegen::GenerateBackground(job.Name),
                                              engine::ImageFormat::Png);
                    else if (job.What == Job::Kind::Sprite)
                        engine::SaveImageFile(job.Path.string(), picturegen::GenerateCatalogueSprite(job.Name, content),
                                              engine::ImageFormat::Png);
                    else
                        engine::SaveImageFile(job.Path.string(), picturegen::GeneratePicture(job.Name),
                                              engine::ImageFormat::Jpeg, 90);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "generate_pictures: %s: %s\n", job.Path.c_str(), e.what());
                    failed = true;
                }
            }
        };
        std::vector<std::thread> threads;
        // hardware_concurrency may return 0 when the count is unknown; the outer max then still
        // gives one worker. A 16-thread machine gets 8.
        const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
        // The workers use `jobs`, `next` and `failed` by reference, so they must finish before
        // `failed` is read and before these go out of scope.
        for (auto& t : threads) t.join();
        if (failed) return 1;
        // Reached only when no job failed. The first number includes the shipped pictures counted
        // in the second.
        std::printf("generate_pictures: %zu pictures (%zu shipped), %zu backgrounds, %zu catalogue sprites\n",
                    all.size(), bundle.size(), picturegen::BackgroundKeys().size(), sprites.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate_pictures: %s\n", e.what());
        return 1;
    }
}
