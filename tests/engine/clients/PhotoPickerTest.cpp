/*
 * Picking a photo is tested with the fake picker, which is handed images directly, and with the
 * desktop picker, which is handed file paths and can list the user's pictures folder. In both,
 * PickAsync returns a task that stays open until a photo, an error or a cancellation completes it,
 * and a photo that came earlier is used up by the next pick. Because the pictures folder depends
 * on the environment, the fixture points HOME at a temporary folder and restores the old variables
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Exceptions.h"
#include "engine/clients/photo/DesktopPhotoPicker.h"
#include "engine/clients/photo/FakePhotoPicker.h"
#include "engine/image/ImageCodec.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class PhotoPickerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side apart; a folder left behind
        // under the same id is cleared first.
        _folder = fs::temp_directory_path() / ("photo-picker-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "home");
        // The old values must be saved before the calls below change them. XDG_CONFIG_HOME is then
        // unset so that the configuration is looked for in .config under the temporary home.
        SaveOld("HOME");
        SaveOld("XDG_CONFIG_HOME");
        ::setenv("HOME", (_folder / "home").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        for (auto& [name, value] : _old) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        fs::remove_all(_folder);
        EngineTest::TearDown();
    }
    // An empty optional records that the variable was not set, so that TearDown unsets it again
    // instead of leaving it as an empty string. The value is copied because the pointer from
    // getenv may not survive a later setenv.
    void SaveOld(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        _old.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // The bytes are PNG whatever the extension says, so a path ending in .jpg gets PNG content as
    // well.
    std::string WritePng(const fs::path& path, int width, int height) {
        fs::create_directories(path.parent_path());
        auto bytes = EncodePng(PixelImage(width, height));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path _folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> _old;
};

TEST_F(PhotoPickerTest, FakeHandsOverQueuedOrLaterPhotosAndHasNoCameraByDefault) {
    FakePhotoPicker picker;
    auto camera = picker.PickAsync(PhotoSource::Camera, {});
    ASSERT_TRUE(camera.IsCompleted());
    EXPECT_EQ(camera.GetResult().Error, PhotoPicker::NotAvailable);

    auto waiting = picker.PickAsync(PhotoSource::Library, {});
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(picker.IsPicking());
    picker.GivePhoto(PixelImage(5000, 100));
    ASSERT_TRUE(waiting.IsCompleted());
    auto photo = waiting.GetResult().Photo;
    ASSERT_TRUE(photo);
    // Capped to the longest side, aspect kept.
    EXPECT_EQ(photo->Width(), PhotoPicker::MaxPhotoSide);
    // The height shrinks by the same factor as the width, MaxPhotoSide / 5000, which leaves 81 of
    // the 100 rows.
    EXPECT_EQ(photo->Height(), 81);

    CancellationTokenSource cancel;
    auto cancelled = picker.PickAsync(PhotoSource::Library, cancel.Token());
    // Cancelling through the token cancels the task itself, unlike CancelPick on the desktop
    // picker, which completes it with the error "cancelled".
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(PhotoPickerTest, DesktopTakesDeliveredFilesAndOffersThoseThatArriveUnasked) {
    DesktopPhotoPicker picker;
    const std::string png = WritePng(_folder / "a.png", 30, 20);
    std::ofstream(_folder / "bad.jpg") << "not a picture";

    auto pick = picker.PickAsync(PhotoSource::Library, {});
    EXPECT_TRUE(picker.IsPicking());
    // DeliverFile returns the error text, or "" on success. An unreadable file also ends the open
    // pick, with a failed result, rather than leaving it waiting.
    EXPECT_NE(picker.DeliverFile((_folder / "bad.jpg").string()), "");
    ASSERT_TRUE(pick.IsCompleted());
    EXPECT_FALSE(pick.GetResult().Succeeded());

    int offered = 0;
    picker.SetOnPhotoOffered([&] { ++offered; });
    EXPECT_EQ(picker.DeliverFile(png), "");
    EXPECT_NE(picker.DeliverFile((_folder / "missing.png").string()), "");
    // The missing file is refused without an offer, so only the good picture counts.
    EXPECT_EQ(offered, 1);
    auto later = picker.PickAsync(PhotoSource::Library, {});
    ASSERT_TRUE(later.IsCompleted());
    ASSERT_TRUE(later.GetResult().Succeeded());
    EXPECT_EQ(later.GetResult().Photo->Width(), 30);
    EXPECT_FALSE(picker.HasOfferedPhoto());

    auto camera = picker.PickAsync(PhotoSource::Camera, {});
    EXPECT_EQ(camera.GetResult().Error, PhotoPicker::NotAvailable);
    auto closed = picker.PickAsync(PhotoSource::Library, {});
    picker.CancelPick();
    EXPECT_EQ(closed.GetResult().Error, "cancelled");
}

TEST_F(PhotoPickerTest, PicturesFolderFollowsUserDirsElseHomePictures) {
    const fs::path home = _folder / "home";
    EXPECT_EQ(DesktopPhotoPicker::PicturesFolder(), (home / "Pictures").string());
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config/user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(DesktopPhotoPicker::PicturesFolder(), (home / "Bilder").string());

    WritePng(home / "Bilder/b.PNG", 4, 4);
    WritePng(home / "Bilder/a.jpg", 4, 4);
    std::ofstream(home / "Bilder/notes.txt") << "x";
    fs::create_directories(home / "Bilder/sub.png");
    DesktopPhotoPicker picker;
    // The list is sorted, as a.jpg was written second, and extensions match in either case. The
    // text file and the folder named sub.png are left out.
    EXPECT_EQ(picker.ListPictureFiles(),
              (std::vector<std::string>{(home / "Bilder/a.jpg").string(), (home / "Bilder/b.PNG").string()}));
}

}  // namespace
