/*
 * Compares sets of file names with sets of names taken from the level lists and returns the
 * differences as text. Each check follows the same path: FilesOf lists a folder, LoadList reads
 * the level rows, the rows are turned into the file names they need, and a set lookup picks out
 * the findings. The checks share no state but the folders given at construction, so they can run
 * in any order. The names must be built with exactly the suffix and extension the files carry,
 * since the comparison is by whole string.
 */
#include "game/devtools/checker/ContentChecker.h"

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/catalogue/Global.h"
#include "game/play/level/LevelBuilder.h"

namespace Game::DevTools {

namespace {

using Rows = std::vector<LevelBuilder::LevelData>;

const char* const MainList = "Levels_{0}";
const char* const DailyList = "DailyChallenge_{0}";

// The same pattern goes in twice, and a new loader is made for each call, so no list read earlier
// can affect this one.
Rows LoadList(std::int64_t pattern, const std::string& format) {
    LevelBuilder::LevelLoader loader;
    return loader.Load(pattern, pattern, format);
}

// The second "{0}" is added after formatting so that it survives as the loader's placeholder;
// inside the Format call it would be replaced by the key too. A key K gives "PuzzlePack_K_{0}".
std::string PackList(PuzzlePackKey key) { return engine::Format("PuzzlePack_{0}_", key) + "{0}"; }

std::vector<PuzzlePackKey> PackKeys() {
    std::vector<PuzzlePackKey> keys;
    for (auto key : engine::EnumValues<PuzzlePackKey>())
        if (key != PuzzlePackKey::None) keys.push_back(key);
    return keys;
}

// The folder's names minus the used ones, in the folder's order, each once.
std::vector<std::string> NotUsed(const std::vector<std::string>& names, const std::set<std::string>& used) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    // The insert result drops repeats: names a, b, a with b used give just a.
    for (const auto& name : names)
        if (!used.contains(name) && seen.insert(name).second) out.push_back(name);
    return out;
}

// Every match of ".<ext>" (any one character, then the extension's letters) removed, as the
// editor's tool did with its regular expression.
std::string BaseName(const std::string& fileName, const std::string& extension) {
    // The leading dot is taken off because the pattern below supplies its own: ".json" becomes
    // "json", and "Cat_FLAT.json" is cut to "Cat_FLAT".
    const std::string letters = extension.starts_with('.') ? extension.substr(1) : extension;
    return std::regex_replace(fileName, std::regex("." + letters), "");
}

// One template name in a row stands for two files: "T" marks "T_FLAT.json" and "T_LINED.json" as
// used.
void AddTemplateNames(std::set<std::string>& used, const std::string& name, const std::string& extension) {
    used.insert(name + "_FLAT" + extension);
    used.insert(name + "_LINED" + extension);
}

}  // namespace

CheckerFolders CheckerFolders::FromApplication() {
    namespace fs = std::filesystem;
    const fs::path streaming = engine::Application::StreamingAssetsPath();
    CheckerFolders folders;
    folders.ShippedPictures = (streaming / "picture").string();
    // A sibling of the streaming folder, hence the parent path: "/a/StreamingAssets" leads to
    // "/a/PictureDelivery/pictures".
    folders.PagesPictures = (streaming.parent_path() / "PictureDelivery" / "pictures").string();
    folders.Templates = (fs::path(engine::Application::ContentPath()) / "BoardTemplates").string();
    folders.Models = folders.Templates;
    return folders;
}

std::vector<std::string> ContentChecker::FilesOf(const std::string& folder, const std::string& extension) {
    if (!engine::FileSystem::DirectoryExists(folder)) throw engine::IOException("Folder not found: " + folder);
    std::vector<std::string> out;
    // The match is case-sensitive, and the size test leaves out a file whose whole name is the
    // extension, such as ".jpg".
    for (auto& name : engine::FileSystem::ListFiles(folder))
        if (name.size() > extension.size() && name.ends_with(extension)) out.push_back(std::move(name));
    return out;
}

std::string ContentChecker::PagesPictureName(const std::string& fileName) {
    // The length is tested first so that index 8 exists, and a name of ten or more characters
    // leaves something after the cut. "0a1b2c3d_cat.jpg" becomes "cat.jpg", while "0a1b2c3d_"
    // stays whole.
    if (fileName.size() <= 9 || fileName[8] != '_') return fileName;
    for (int i = 0; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(fileName[i]))) return fileName;
    return fileName.substr(9);
}

std::vector<std::string> ContentChecker::BundlePicturesNotUsed() const {
    const auto names = FilesOf(_folders.ShippedPictures, ".jpg");
    std::set<std::string> used;
    for (const auto& row : LoadList(0, MainList)) used.insert(row.TextureName + ".jpg");
    return NotUsed(names, used);
}

std::vector<std::string> ContentChecker::PagesPicturesNotUsed() const {
    std::vector<std::string> names;
    // Findings carry the stripped name, so two deliveries of one picture under different prefixes
    // are reported once.
    for (const auto& file : FilesOf(_folders.PagesPictures, ".jpg")) names.push_back(PagesPictureName(file));
    std::set<std::string> used;
    auto use = [&used](const Rows& rows) {
        for (const auto& row : rows) used.insert(row.TextureName + ".jpg");
    };
    use(LoadList(0, MainList));
    use(LoadList(0, DailyList));
    for (auto key : PackKeys()) use(LoadList(0, PackList(key)));
    return NotUsed(names, used);
}

std::vector<std::string> ContentChecker::TemplatesNotUsed() const {
    const auto& ext = _folders.TemplateExtension;
    const auto names = FilesOf(_folders.Templates, ext);
    std::set<std::string> used;
    auto useAll = [&](const Rows& rows) {
        for (const auto& row : rows) {
            AddTemplateNames(used, row.BoardTemplateName, ext);
            AddTemplateNames(used, row.HardTemplateName, ext);
            AddTemplateNames(used, row.ExpertTemplateName, ext);
        }
    };
    useAll(LoadList(0, MainList));
    useAll(LoadList(1, MainList));
    for (auto key : PackKeys()) useAll(LoadList(0, PackList(key)));
    for (const auto& row : LoadList(0, DailyList)) AddTemplateNames(used, row.BoardTemplateName, ext);
    return NotUsed(names, used);
}

std::vector<std::string> ContentChecker::MissingForBundleLevels() const {
    const auto rows = LoadList(0, MainList);
    const auto& ext = _folders.TemplateExtension;
    const auto templateFiles = FilesOf(_folders.Templates, ext);
    const auto pictureFiles = FilesOf(_folders.ShippedPictures, ".jpg");
    const std::set<std::string> templates(templateFiles.begin(), templateFiles.end());
    const std::set<std::string> pictures(pictureFiles.begin(), pictureFiles.end());
    std::vector<std::string> out;
    // Row i is level i + 1 and the border level itself is included: a border of 20 would check
    // rows 0 to 19. A shorter list ends the loop earlier.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 <= Global::PictureBundleBorderLevel; ++i) {
        const auto& row = rows[i];
        // Nothing is merged here: a picture or template missing for two levels is listed twice.
        if (!pictures.contains(row.TextureName + ".jpg")) out.push_back(row.TextureName + ".jpg");
        for (const char* look : {"_FLAT", "_LINED"})
            if (!templates.contains(row.BoardTemplateName + look + ext)) out.push_back(row.BoardTemplateName + look);
    }
    return out;
}

std::vector<std::string> ContentChecker::TemplatesWithoutModel() const {
    std::set<std::string> models;
    // The look suffix stays in the base name, so "T_FLAT" needs a model "T_FLAT", not "T". When
    // models and templates share folder and extension, each template finds itself and the result
    // is empty.
    for (const auto& file : FilesOf(_folders.Models, _folders.ModelExtension))
        models.insert(BaseName(file, _folders.ModelExtension));
    std::vector<std::string> out;
    for (const auto& file : FilesOf(_folders.Templates, _folders.TemplateExtension)) {
        auto base = BaseName(file, _folders.TemplateExtension);
        if (!models.contains(base)) out.push_back(std::move(base));
    }
    return out;
}

std::vector<std::string> ContentChecker::DuplicateLevels() const {
    std::set<std::string> seen;
    std::vector<std::string> out;
    // The first level with a picture only enters the set; three levels sharing one picture give
    // two lines.
    for (const auto& row : LoadList(0, MainList))
        if (!seen.insert(row.TextureName).second) out.push_back("Duplicate " + row.TextureName);
    return out;
}

}  // namespace Game::DevTools
