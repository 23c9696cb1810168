#pragma once
// Cross-checks the content files against the level lists, for a developer before a release:
// pictures and board templates no level uses, what the first levels need and the shipped picture
// folder lacks, templates without a model, and main levels that repeat a picture. Read only.
#include <string>
#include <vector>

namespace Game::DevTools {

// Where the checks look. Our board templates are data files that are their own models, so the
// model folder is the template folder unless a test gives another.
struct CheckerFolders {
    std::string ShippedPictures;  // the build's StreamingAssets/picture ("*.jpg")
    std::string PagesPictures;    // the picture server's folder ("<delivery prefix>_<name>.jpg")
    std::string Templates;        // content/BoardTemplates ("<stem>_FLAT.json", "<stem>_LINED.json")
    std::string Models;
    std::string TemplateExtension = ".json";
    std::string ModelExtension = ".json";

    // The folders of this run: the streaming assets, the picture server's folder beside them, and
    // the content's board templates.
    static CheckerFolders FromApplication();
};

// Each check lists its findings in the order it meets them; the level lists are read through the
// level loader (so from the content folder), a fresh one per check. A missing folder throws
// engine::IOException naming it; a missing list throws the level loader's error.
class ContentChecker {
public:
    explicit ContentChecker(CheckerFolders folders) : _folders(std::move(folders)) {}

    // Shipped pictures that no main level uses.
    std::vector<std::string> BundlePicturesNotUsed() const;
    // Picture server pictures that no main, daily or pack level uses.
    std::vector<std::string> PagesPicturesNotUsed() const;
    // Template files no list uses (main lists 0 and 1 and the packs with all three difficulties,
    // the daily list with its one).
    std::vector<std::string> TemplatesNotUsed() const;
    // What the levels up to the bundle border need and the shipped folders lack: "<picture>.jpg",
    // "<template>_FLAT", "<template>_LINED".
    std::vector<std::string> MissingForBundleLevels() const;
    // Template base names without a model of that base name.
    std::vector<std::string> TemplatesWithoutModel() const;
    // "Duplicate <picture>" for each main level whose picture an earlier one has.
    std::vector<std::string> DuplicateLevels() const;

    // The picture's name in a picture server file name: the delivery prefix (eight hex digits and
    // '_') dropped; other names stay as they are.
    static std::string PagesPictureName(const std::string& fileName);
    // The file names directly inside `folder` ending in `extension`; throws when it is missing.
    static std::vector<std::string> FilesOf(const std::string& folder, const std::string& extension);

private:
    CheckerFolders _folders;
};

}  // namespace Game::DevTools
