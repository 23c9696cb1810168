/*
 * Checks how custom puzzle pictures are named, scaled, saved, renamed and deleted in the save
 * folder. A save writes a picture and a 171 x 256 thumbnail and adds a record entry that carries
 * the template name and the web flag. Tests place raw files with Touch, compare the folder's
 * contents through FilesIn and read the entries through Record. Several of them check that a
 * failed operation leaves files and record as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/pictures/TextureScaler.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Game::CustomPuzzleTextureFileUtility;
using Game::TextureScaler;
using Utility = Game::CustomPuzzleTextureFileUtility;

// A grey ramp: value = 20 x + 60 y, with y counted from the bottom row.
engine::PixelImage Ramp(int width, int height) {
    // Image rows count from the top, so y is turned round to make the ramp start at the bottom: in
    // a 4 x 3 ramp the top left pixel is 120 and the bottom left one 0. Large ramps wrap past 255,
    // which does no harm where a test looks at sizes alone.
    engine::PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto v = static_cast<std::uint8_t>(20 * x + 60 * (height - 1 - y));
            std::uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return image;
}

// A set makes the comparison independent of listing order. Sub-folders are not listed, which the
// delete and failed-save tests rely on.
std::set<std::string> FilesIn(const std::string& folder) {
    const auto names = engine::FileSystem::ListFiles(folder);
    return {names.begin(), names.end()};
}

class CustomPuzzleStoreTest : public playtest::PlayTest {
protected:
    // The path ends with a separator, so file names are appended to it directly.
    std::string Folder() const { return Utility::GetSaveDirectoryPath(); }
    Game::SaveData::CustomPuzzlePlayerData& Record() {
        return Game::SaveData::CustomPuzzleDataSaver::Instance().Data();
    }
    void Touch(const std::string& name, const std::string& bytes = "x") {
        fs::create_directories(Folder());
        std::ofstream(Folder() + name, std::ios::binary) << bytes;
    }
};

TEST_F(CustomPuzzleStoreTest, NewNamesAreDistinctValidIdsFromTheSecureSource) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = Utility::GetUniqueFileName();
        ASSERT_TRUE(name.ends_with(".jpg")) << name;
        // The id check takes a bare id, so the extension has to come off first.
        EXPECT_TRUE(Utility::CheckValidTextureName(Utility::StemOf(name))) << name;
        EXPECT_FALSE(Utility::CheckOldFileName(name));
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST_F(CustomPuzzleStoreTest, IdAndStoredNameChecks) {
    struct Case {
        std::string Text;
        bool ValidId;
        bool ValidStoredName;
    };
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    // An id and a stored name exclude each other: the id needs its extension to become a file
    // name, and loses its validity as an id with it. Old names such as photo01.jpg are still good
    // stored names. The newline case has 22 characters again, so it is the character and not the
    // length that fails it. The NUL case gives its length of 9, or the string would end after
    // "ph".
    const Case cases[] = {
        {id, true, false},
        {id + ".jpg", false, true},
        {id.substr(1), false, false},
        {id + "x", false, false},
        {"AbCdEfGhIjKlMnOpQrSt+/", false, false},
        {"AbCdEfGhIjKlMnOpQrS==", false, false},
        {id.substr(1) + "\n", false, false},
        {"photo01.jpg", false, true},
        {"../photo.jpg", false, false},
        {"a..b.jpg", false, false},
        {"sub/photo.jpg", false, false},
        {"/etc/photo.jpg", false, false},
        {std::string("ph\0to.jpg", 9), false, false},
        {"photo.png", false, false},
        {".jpg", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::CheckValidTextureName(c.Text), c.ValidId) << c.Text;
        EXPECT_EQ(Utility::IsValidStoredFileName(c.Text), c.ValidStoredName) << c.Text;
    }
}

TEST_F(CustomPuzzleStoreTest, AnUnsetDataFolderIsAnErrorNotTheRoot) {
    engine::Application::SetPersistentDataPath("");
    EXPECT_THROW(Utility::GetSaveDirectoryPath(), engine::InvalidOperationException);
}

TEST_F(CustomPuzzleStoreTest, ResamplerMatchesAHandComputedCase) {
    // 4 x 3 -> 2 x 2: ratioX = 1.5, ratioY = 1. Target column 1 sits halfway between source
    // columns 1 and 2; target rows are source rows 0 and 1 (from the bottom).
    const engine::PixelImage out = TextureScaler::Resize(Ramp(4, 3), 2, 2);
    ASSERT_EQ(out.Width, 2);
    ASSERT_EQ(out.Height, 2);
    // Source rows from the bottom are 0 20 40 60 and 60 80 100 120. Column 1 reads position 1.5,
    // so it gives (20 + 40) / 2 = 30 and (80 + 100) / 2 = 90. The source's top row, 120 and up, is
    // not sampled.
    const int expected[2][2] = {{60, 90}, {0, 30}};  // top row first
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(out.At(x, y)[0], expected[y][x]) << x << "," << y;
    EXPECT_EQ(out.At(1, 1)[3], 255);
    // A factor above 1 goes on past the second colour: 0 + (1 - 0) * 1.5 = 1.5.
    const auto lerp = TextureScaler::ColorLerpUnclamped({0, 0, 0, 0}, {1, 1, 1, 1}, 1.5f);
    EXPECT_FLOAT_EQ(lerp.R, 1.5f);
}

TEST_F(CustomPuzzleStoreTest, ResamplerRefusesSourcesUnderTwoByTwo) {
    // One side of 1 is enough to be refused, however long the other is.
    for (auto [w, h] : {std::pair{1, 50}, std::pair{50, 1}, std::pair{1, 1}})
        EXPECT_THROW(TextureScaler::Resize(Ramp(w, h), 171, 256), engine::ArgumentOutOfRangeException) << w << "x" << h;
    EXPECT_NO_THROW(TextureScaler::Resize(Ramp(2, 2), 171, 256));
}

TEST_F(CustomPuzzleStoreTest, PicturesUnderTwoByTwoAreRefusedAtLoad) {
    const auto tiny = engine::EncodeJpeg(Ramp(1, 1));
    EXPECT_THROW(Utility::DecodePicture(tiny, "tiny"), engine::ImageFormatException);
    const auto thin = engine::EncodePng(Ramp(1, 40));
    EXPECT_THROW(Utility::DecodePicture(thin, "thin"), engine::ImageFormatException);
    // The size check must hold for files on disk as well as for bytes in memory.
    Touch("tiny.jpg", std::string(tiny.begin(), tiny.end()));
    EXPECT_THROW(Utility::LoadTexture(Folder() + "tiny.jpg"), engine::ImageFormatException);
    EXPECT_EQ(Utility::DecodePicture(engine::EncodePng(Ramp(2, 2)), "ok")->Width(), 2);
}

TEST_F(CustomPuzzleStoreTest, SavingWritesPictureThumbnailAndRecord) {
    struct Case {
        int Width, Height;
        bool Convert;
        bool FromWeb;
    };
    // The last case has to shrink in width and grow in height to reach 171 x 256, so the picture's
    // proportions are not kept.
    const Case cases[] = {{800, 1200, false, true}, {800, 1200, true, false}, {300, 120, true, false}};
    for (const Case& c : cases) {
        const std::string name = Utility::GetUniqueFileName();
        engine::Texture2D texture(Ramp(c.Width, c.Height));
        Utility::SaveDataAndTextureToLocal(name, texture, "Pieces_15_A", c.Convert, c.FromWeb);
        // The stored picture keeps the full size even when Convert is set.
        const auto picture = Utility::LoadTexture(Folder() + name);
        EXPECT_EQ(picture->Width(), c.Width);
        EXPECT_EQ(picture->Height(), c.Height);
        const auto thumbnail = Utility::LoadTexture(Folder() + Utility::ThumbnailFileNameOf(name));
        EXPECT_EQ(thumbnail->Width(), 171);
        EXPECT_EQ(thumbnail->Height(), 256);
        // With Convert the caller's own texture is resized in place to the thumbnail's size;
        // without it the texture stays as it was.
        EXPECT_EQ(texture.Width(), c.Convert ? 171 : c.Width);
        EXPECT_EQ(texture.Height(), c.Convert ? 256 : c.Height);
        const auto* entry = Record().GetData(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->TemplateName(), "Pieces_15_A");
        EXPECT_EQ(entry->IsFromWeb(), c.FromWeb);
    }
    EXPECT_EQ(Record().GetDataList().size(), 3u);
    // Three saves with two files each.
    EXPECT_EQ(FilesIn(Folder()).size(), 6u);
}

TEST_F(CustomPuzzleStoreTest, AFailedThumbnailWriteLeavesNoPictureAndNoEntry) {
    const std::string name = Utility::GetUniqueFileName();
    // A folder where the thumbnail goes makes its write fail.
    fs::create_directories(Folder() + Utility::ThumbnailFileNameOf(name) + "/blocker");
    engine::Texture2D texture(Ramp(40, 60));
    EXPECT_THROW(Utility::SaveDataAndTextureToLocal(name, texture, "Pieces_15_A", true, false), engine::IOException);
    // The blocking folder is not listed as a file, so an empty set means that no picture was left
    // behind.
    EXPECT_TRUE(FilesIn(Folder()).empty());
    EXPECT_TRUE(Record().GetDataList().empty());
    // Convert was requested, but a save that fails must not have resized the caller's texture.
    EXPECT_EQ(texture.Width(), 40);

    EXPECT_THROW(Utility::SaveDataAndTextureToLocal("../escape.jpg", texture, "Pieces_15_A", false, false),
                 engine::ArgumentException);
    // The folder path ends with a separator, so the first parent_path only strips that and the
    // second one goes up a level, to where "../escape.jpg" would have landed.
    EXPECT_FALSE(fs::exists(fs::path(Folder()).parent_path().parent_path() / "escape.jpg"));
}

TEST_F(CustomPuzzleStoreTest, RenamingMovesBothFilesOrNothing) {
    Touch("photo01.jpg", "picture");
    Touch("photo01_thumb.jpg", "thumb");
    Touch("lonely.jpg", "picture");
    const auto renamed = Utility::RenameToNewUniqueFileName("photo01.jpg");
    ASSERT_TRUE(renamed.has_value());
    EXPECT_TRUE(Utility::CheckValidTextureName(Utility::StemOf(*renamed)));
    EXPECT_EQ(FilesIn(Folder()),
              (std::set<std::string>{*renamed, Utility::ThumbnailFileNameOf(*renamed), "lonely.jpg"}));
    // The bytes are no image, so finding them unchanged shows that the thumbnail was moved and not
    // made anew from the picture.
    EXPECT_EQ(engine::FileSystem::ReadAllBytes(Folder() + Utility::ThumbnailFileNameOf(*renamed)), "thumb");

    // Missing thumbnail, missing picture, a name from a tampered record: nothing moves.
    for (const char* name : {"lonely.jpg", "gone.jpg", "../lonely.jpg"})
        EXPECT_FALSE(Utility::RenameToNewUniqueFileName(name).has_value()) << name;
    EXPECT_TRUE(FilesIn(Folder()).contains("lonely.jpg"));
    // The renamed pair and lonely.jpg; the refused names have added and removed nothing.
    EXPECT_EQ(FilesIn(Folder()).size(), 3u);
}

TEST_F(CustomPuzzleStoreTest, RenamingWithoutTheFolderIsAnError) {
    // The failure comes back as an empty optional, not as an exception.
    EXPECT_FALSE(Utility::RenameToNewUniqueFileName("photo01.jpg").has_value());
}

TEST_F(CustomPuzzleStoreTest, DeletesTakeFilesButLeaveSubFolders) {
    Touch("a.jpg");
    Touch("a_thumb.jpg");
    fs::create_directories(Folder() + "keep");
    std::ofstream(Folder() + "keep/inner.jpg") << "x";
    Utility::DeleteFile(Folder() + "a.jpg");
    Utility::DeleteFile(Folder() + "a.jpg");  // already gone: nothing happens
    // Deleting a picture by path leaves its thumbnail alone; a caller who wants both gone has to
    // delete both.
    EXPECT_EQ(FilesIn(Folder()), std::set<std::string>{"a_thumb.jpg"});
    Utility::DeleteAllFile(Folder());
    EXPECT_TRUE(FilesIn(Folder()).empty());
    EXPECT_TRUE(fs::exists(Folder() + "keep/inner.jpg"));
    EXPECT_NO_THROW(Utility::DeleteAllFile(Folder() + "missing"));
}

}  // namespace
