#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/devtools/checker/Checker.h"
#include "game/devtools/checker/ContentChecker.h"
#include "game/foundation/catalogue/Enums.h"

namespace {

namespace fs = std::filesystem;
using Game::DevTools::CheckerFolders;
using Game::DevTools::ContentChecker;
using Strings = std::vector<std::string>;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Level lists are read from the content folder the test points the game at.
class ContentCheckerTest : public ::testing::Test {
public:
    void SetUp() override {
        _savedContent = engine::Application::ContentPath();
        _savedStreaming = engine::Application::StreamingAssetsPath();
        root = fs::temp_directory_path() /
               ("content-checker-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        engine::Application::SetContentPath(_savedContent);
        engine::Application::SetStreamingAssetsPath(_savedStreaming);
        engine::Resources::UnloadAll();
        fs::remove_all(root);
    }
    void UseContent(const fs::path& content) {
        engine::Application::SetContentPath(content.string());
        engine::Resources::UnloadAll();
    }
    // A content folder whose every list has the given rows (main list 1 too); packs, when not
    // given, have one row of their own.
    fs::path SmallContent(const std::string& main, const std::string& daily, const std::string& pack = "") {
        const fs::path content = root / "content";
        WriteText(content / "Levels_0.txt", main);
        WriteText(content / "Levels_1.txt", main);
        WriteText(content / "DailyChallenge_0.txt", daily);
        for (auto key : engine::EnumValues<Game::PuzzlePackKey>()) {
            if (key == Game::PuzzlePackKey::None) continue;
            const std::string name = engine::EnumName(key);
            WriteText(content / ("PuzzlePack_" + name + "_0.txt"), pack.empty() ? "P,pack_" + name + "\n" : pack);
        }
        UseContent(content);
        return content;
    }
    CheckerFolders Folders(const Strings& shipped, const Strings& pages, const Strings& templates,
                           const Strings& models) {
        CheckerFolders folders;
        folders.ShippedPictures = (root / "shipped").string();
        folders.PagesPictures = (root / "pages").string();
        folders.Templates = (root / "templates").string();
        folders.Models = (root / "models").string();
        for (auto [folder, names] :
             {std::pair{folders.ShippedPictures, &shipped}, std::pair{folders.PagesPictures, &pages},
              std::pair{folders.Templates, &templates}, std::pair{folders.Models, &models}}) {
            fs::create_directories(folder);
            for (const auto& name : *names) WriteText(fs::path(folder) / name, "x");
        }
        return folders;
    }

    fs::path root;

private:
    std::string _savedContent;
    std::string _savedStreaming;
};

TEST_F(ContentCheckerTest, PicturesAreCheckedAgainstTheListsThatUseThem) {
    SmallContent("A,main1,H,E\nA,main2,H,E\n", "D,daily1\n");
    // Files of other kinds in the folders do not count.
    const ContentChecker checker(Folders({"main1.jpg", "pack_Cats.jpg", "spare.jpg", "notes.txt"},
                                         {"0123ABCD_main2.jpg", "89ABCDEF_spare.jpg", "FEDCBA98_spare.jpg",
                                          "0000AAAA_pack_Dogs.jpg", "0000BBBB_daily1.jpg", "orphan.jpg"},
                                         {}, {}));
    // A pack's picture counts only for the picture server's check, which looks at every list.
    EXPECT_EQ(checker.BundlePicturesNotUsed(), (Strings{"pack_Cats.jpg", "spare.jpg"}));
    // Two delivered files of one picture are one finding.
    EXPECT_EQ(checker.PagesPicturesNotUsed(), (Strings{"spare.jpg", "orphan.jpg"}));
}

TEST_F(ContentCheckerTest, TemplatesAreCheckedForUseForTheBundleLevelsAndForTheirModels) {
    // Main levels name all three difficulties, the daily list only its own template.
    SmallContent("A,pic1,H,E\nB,pic2,H,E\n", "D,daily1,DH,DE\n", "P,packpic\n");
    const auto folders = Folders({"pic1.jpg"}, {},
                                 {"A_FLAT.json", "A_LINED.json", "B_LINED.json", "H_FLAT.json", "E_LINED.json",
                                  "D_FLAT.json", "DH_FLAT.json", "P_LINED.json", "Z_FLAT.json"},
                                 {"A.json", "B_LINED.json", "H_FLAT.json"});
    const ContentChecker checker(folders);
    EXPECT_EQ(checker.TemplatesNotUsed(), (Strings{"DH_FLAT.json", "Z_FLAT.json"}));
    // The missing Hard and Expert looks are not the bundle's concern.
    EXPECT_EQ(checker.MissingForBundleLevels(), (Strings{"pic2.jpg", "B_FLAT"}));
    // A model named after the stem covers neither look.
    EXPECT_EQ(checker.TemplatesWithoutModel(),
              (Strings{"A_FLAT", "A_LINED", "DH_FLAT", "D_FLAT", "E_LINED", "P_LINED", "Z_FLAT"}));
}

TEST_F(ContentCheckerTest, APictureRepeatedInTheMainListIsReportedOncePerRepeat) {
    SmallContent("A,p1\nA,p2\nA,p1\nA,p3\nA,p1\nA,p2\n", "D,d\n");
    EXPECT_EQ(ContentChecker(Folders({}, {}, {}, {})).DuplicateLevels(),
              (Strings{"Duplicate p1", "Duplicate p1", "Duplicate p2"}));
}

TEST_F(ContentCheckerTest, AMissingFolderOrListFailsTheCheckWithItsName) {
    SmallContent("A,p1\n", "D,d\n");
    auto folders = Folders({}, {}, {}, {});
    folders.ShippedPictures = (root / "absent").string();
    try {
        (void)ContentChecker(folders).BundlePicturesNotUsed();
        FAIL() << "no error";
    } catch (const engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("absent"), std::string::npos) << e.what();
    }
    fs::remove(root / "content" / "DailyChallenge_0.txt");
    UseContent(root / "content");
    EXPECT_THROW((void)ContentChecker(folders).PagesPicturesNotUsed(), engine::Exception);
}

// ---- the shipped content ----

class ShippedContentCheckTest : public ContentCheckerTest {
public:
    static fs::path ShippedContent() { return PUZZLE_CONTENT_DIR; }
    static fs::path ShippedData() { return PUZZLE_DATA_DIR; }
    static CheckerFolders ShippedFolders(const fs::path& content, const fs::path& data) {
        engine::Application::SetStreamingAssetsPath((data / "StreamingAssets").string());
        engine::Application::SetContentPath(content.string());
        engine::Resources::UnloadAll();
        return CheckerFolders::FromApplication();
    }
    static Strings Lines(const std::string& text) {
        Strings out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(line);
        return out;
    }
};

TEST_F(ShippedContentCheckTest, TheShippedContentHoldsTogether) {
    const ContentChecker checker(ShippedFolders(ShippedContent(), ShippedData()));
    // Every level up to the bundle border has its picture and both looks of its template, every
    // template is used, each is its own model, and no main level repeats a picture.
    EXPECT_EQ(checker.MissingForBundleLevels(), Strings{});
    EXPECT_EQ(checker.TemplatesNotUsed(), Strings{});
    EXPECT_EQ(checker.TemplatesWithoutModel(), Strings{});
    EXPECT_EQ(checker.DuplicateLevels(), Strings{});
    // What the two picture checks find beyond the lists they read (daily and anniversary pictures
    // in the bundle, event pictures on the server) is still some list's picture, or one the daily
    // challenge's calendar shows by its own name ("DailyChallenge01"): no orphans.
    std::string lists;
    for (const auto& entry : fs::directory_iterator(ShippedContent()))
        if (entry.path().extension() == ".txt") lists += ReadText(entry.path());
    const auto bundleOnly = checker.BundlePicturesNotUsed();
    const auto serverOnly = checker.PagesPicturesNotUsed();
    EXPECT_FALSE(bundleOnly.empty());
    for (const auto* found : {&bundleOnly, &serverOnly})
        for (const auto& name : *found)
            if (!name.starts_with("DailyChallenge")) {
                EXPECT_NE(lists.find("," + name.substr(0, name.size() - 4)), std::string::npos) << name;
            }

    std::ostringstream printed;
    EXPECT_EQ(Game::DevTools::RunCheckerHeadless(printed, CheckerFolders::FromApplication()), 0);
    EXPECT_NE(printed.str().find("Missing for the shipped levels: 0\n"), std::string::npos) << printed.str();
}

TEST_F(ShippedContentCheckTest, ABrokenCopyNamesEachFault) {
    // The lists and templates copied, then broken: level 1's picture gone from the bundle, a
    // template nothing uses, level 3 repeating level 2's picture, and level 2's plain look gone.
    const fs::path content = root / "content";
    const fs::path data = root / "data";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(ShippedContent()))
        if (entry.path().extension() == ".txt") fs::copy_file(entry.path(), content / entry.path().filename());
    fs::copy(ShippedContent() / "BoardTemplates", content / "BoardTemplates");
    fs::create_directories(data / "StreamingAssets");
    fs::copy(ShippedData() / "StreamingAssets" / "picture", data / "StreamingAssets" / "picture");
    fs::create_directories(data / "PictureDelivery" / "pictures");

    auto rows = Lines(ReadText(content / "Levels_0.txt"));
    auto field = [](const std::string& row, int n) {
        std::istringstream in(row);
        std::string f;
        for (int i = 0; i <= n; ++i) std::getline(in, f, ',');
        return f;
    };
    const std::string picture1 = field(rows[0], 1);
    const std::string picture2 = field(rows[1], 1);
    const std::string template2 = field(rows[1], 0);
    rows[2] = field(rows[2], 0) + "," + picture2 + "," + field(rows[2], 2) + "," + field(rows[2], 3);
    std::string text;
    for (const auto& row : rows) text += row + "\n";
    WriteText(content / "Levels_0.txt", text);
    fs::remove(data / "StreamingAssets" / "picture" / (picture1 + ".jpg"));
    fs::copy_file(content / "BoardTemplates" / "Pieces_6_A_LINED.json",
                  content / "BoardTemplates" / "Unused_LINED.json");
    fs::remove(content / "BoardTemplates" / (template2 + "_FLAT.json"));

    const ContentChecker checker(ShippedFolders(content, data));
    const auto missing = checker.MissingForBundleLevels();
    EXPECT_NE(std::find(missing.begin(), missing.end(), picture1 + ".jpg"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), template2 + "_FLAT"), missing.end());
    EXPECT_EQ(checker.TemplatesNotUsed(), Strings{"Unused_LINED.json"});
    EXPECT_EQ(checker.DuplicateLevels(), Strings{"Duplicate " + picture2});

    std::ostringstream printed;
    Game::DevTools::RunCheckerHeadless(printed, CheckerFolders::FromApplication());
    for (const auto& fault :
         {picture1 + ".jpg", template2 + "_FLAT", std::string("Unused_LINED.json"), "Duplicate " + picture2})
        EXPECT_NE(printed.str().find("  " + fault + "\n"), std::string::npos) << fault << "\n" << printed.str();
}

}  // namespace
