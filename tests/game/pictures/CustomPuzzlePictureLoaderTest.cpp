/*
 * Exercises the loader that turns a custom puzzle's id or file name into a texture and a template
 * name. SetUp points the loader at a bucket on the test server, so a picture can come either from
 * a file in the save folder or from a download. Load runs frames until the task ends and hands
 * back its result. The loader is reached through Instance(), so what one load caches is seen by
 * the next one in the same test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Game::CustomPuzzlePictureLoader;
using Game::CustomPuzzleTextureFileUtility;

// Both ids have the accepted form: 22 characters out of letters, digits, '-' and '_'.
constexpr const char* LocalId = "AbCdEfGhIjKlMnOpQrSt-_";
constexpr const char* FriendId = "ZyXwVuTsRqPoNmLkJiHg01";

class CustomPuzzlePictureLoaderTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        CustomPuzzlePictureLoader::SetPublicBaseAddressOverride(Server().BaseAddress() + "bucket");
    }

    CustomPuzzlePictureLoader::TextureDataPtr Load(const std::string& fileName) {
        auto task = CustomPuzzlePictureLoader::Instance().LoadForCustomPuzzle(fileName);
        RunUntilDone(task);
        return task.GetResult();
    }
    void WriteLocal(const std::string& id) {
        fs::create_directories(CustomPuzzleTextureFileUtility::GetSaveDirectoryPath());
        std::ofstream(CustomPuzzleTextureFileUtility::GetSaveDirectoryPath() + id + ".jpg", std::ios::binary)
            << Jpeg(id);
    }
};

TEST_F(CustomPuzzlePictureLoaderTest, SeedIsTheFixedTwoLaneHash) {
    EXPECT_EQ(CustomPuzzleTextureFileUtility::GetSeedFromTextureName("abc"), 1099313834);
    EXPECT_EQ(CustomPuzzleTextureFileUtility::GetSeedFromTextureName(""), 371857150);
    // The explicit length 5 keeps the NUL inside the string. Hashing stops there, so "ab\0cd"
    // gives the seed of "ab".
    EXPECT_EQ(CustomPuzzleTextureFileUtility::GetSeedFromTextureName(std::string("ab\0cd", 5)),
              CustomPuzzleTextureFileUtility::GetSeedFromTextureName("ab"));
}

TEST_F(CustomPuzzlePictureLoaderTest, IdCheckAndOldNames) {
    EXPECT_TRUE(CustomPuzzleTextureFileUtility::CheckValidTextureName(LocalId));
    // In order: 21 characters, 23 characters, 22 with '+' and '/' in them, and 22 with a path in
    // front. The last two show that the right length alone is not enough.
    for (const char* bad :
         {"AbCdEfGhIjKlMnOpQrSt-", "AbCdEfGhIjKlMnOpQrSt-_x", "AbCdEfGhIjKlMnOpQrSt+/", "../dEfGhIjKlMnOpQrSt-_"})
        EXPECT_FALSE(CustomPuzzleTextureFileUtility::CheckValidTextureName(bad)) << bad;
    EXPECT_FALSE(CustomPuzzleTextureFileUtility::CheckOldFileName(std::string(LocalId) + ".jpg"));
    EXPECT_TRUE(CustomPuzzleTextureFileUtility::CheckOldFileName("photo01.jpg"));
}

TEST_F(CustomPuzzlePictureLoaderTest, LocalPictureComesWithItsRecordsTemplateAndIsCachedByItsId) {
    WriteLocal(LocalId);
    auto& saver = Game::SaveData::CustomPuzzleDataSaver::Instance();
    saver.Data().AddData(Game::SaveData::CustomPuzzleData(std::string(LocalId) + ".jpg", "Pieces_24_K", false));
    auto data = Load(std::string(LocalId) + ".jpg");
    ASSERT_TRUE(data && data->Texture);
    EXPECT_EQ(data->Texture->Name(), LocalId);
    EXPECT_EQ(data->TemplateName, "Pieces_24_K");
    // The same pointer comes back for the bare id as for the file name, so both forms lead to one
    // cache entry. DestroyCache below takes the form with the extension and clears that entry too.
    EXPECT_EQ(Load(LocalId), data);
    EXPECT_EQ(Server().RequestCount(), 0);
    CustomPuzzlePictureLoader::Instance().DestroyCache(std::string(LocalId) + ".jpg");
    EXPECT_FALSE(CustomPuzzlePictureLoader::Instance().IsCached(LocalId));
}

TEST_F(CustomPuzzlePictureLoaderTest, FriendsPictureTakesItsTemplateFromTheDownloadOnlyWhenItIsOneOfOurs) {
    struct Case {
        const char* Header;
        std::optional<std::string> Expected;
    };
    for (const Case& c :
         {Case{"Pieces_40_C", "Pieces_40_C"}, Case{nullptr, std::nullopt}, Case{"../../Secrets", std::nullopt}}) {
        SCOPED_TRACE(c.Header ? c.Header : "no header");
        // The cases share one id, so without this the second case would get the first one's cached
        // result.
        CustomPuzzlePictureLoader::Instance().DestroyAllCache();
        std::vector<std::pair<std::string, std::string>> headers;
        if (c.Header) headers.emplace_back(CustomPuzzlePictureLoader::TemplateHeader, c.Header);
        Server().AddFile(std::string("/bucket/CustomPuzzle/") + FriendId + ".jpg", Jpeg(FriendId), headers);
        const int reports = CountEvents("download_error");
        auto data = Load(FriendId);
        ASSERT_TRUE(data && data->Texture);
        EXPECT_EQ(data->TemplateName, c.Expected);
        // A missing or unknown template name is reported once, yet the picture itself is still
        // delivered.
        EXPECT_EQ(CountEvents("download_error"), reports + (c.Expected ? 0 : 1));
    }
}

TEST_F(CustomPuzzlePictureLoaderTest, NothingToLoadYieldsNoneAndMalformedIdsAreNotRequested) {
    EXPECT_FALSE(Load(FriendId));
    // A well-formed id without a local file costs one request. The malformed one below must leave
    // the count at 1.
    EXPECT_EQ(Server().RequestCount(), 1);
    EXPECT_FALSE(Load("../../etc/passwd"));
    EXPECT_EQ(Server().RequestCount(), 1);
}

}  // namespace
