/*
 * Follows a picture by name through its possible sources: shipped assets, a local copy and the
 * download. Names in the BundleList come from the shipped files alone; other names are looked up
 * in the local copy first and then downloaded and written back. PictureLoader keeps its copies in
 * the cache folder and decodes again on a repeated load, while LocalSavingPictureLoader holds
 * textures until they are dropped and copies to the persistent folder. Tests tell the sources
 * apart by the server's request count, the analytics events and the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/FileSystem.h"
#include "game/play/pictures/LocalSavingPictureLoader.h"
#include "game/play/pictures/PictureLoader.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Game::LocalSavingPictureLoader;
using Game::PictureLoader;
using Game::PictureSource;

class PictureLoaderTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The list is untidy on purpose, with a carriage return, padding, blank lines and a
        // duplicate. No test ships a file for shipped_missing, which makes it the listed but
        // absent picture.
        SetBundleList("shipped_a\r\n  shipped_b  \n\n\nshipped_missing\nshipped_a\n");
        Server();
    }

    // Adding under the same name again changes the list that later loads see, which the
    // missing-list test uses to recover.
    void SetBundleList(const std::string& text) {
        engine::Resources::Add("BundleList", std::make_shared<engine::TextAsset>("BundleList", text));
    }
    void Ship(const std::string& name) { WriteFile(_folder / "streaming" / "picture" / (name + ".jpg"), Jpeg(name)); }
    // The path is built with the same RemoteFileName that the loader's requests are checked
    // against, so hash and extension match.
    void Serve(const std::string& name) {
        Server().AddFile("/pictures/" + PictureSource::RemoteFileName(name), Jpeg(name));
    }
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::shared_ptr<engine::Texture2D> Load(PictureLoader& loader, const std::string& name) {
        auto task = loader.Load(name);
        RunUntilDone(task);
        return task.GetResult();
    }
    std::shared_ptr<engine::Texture2D> Load(LocalSavingPictureLoader& loader, const std::string& name) {
        auto task = loader.LoadTexture2D(name);
        RunUntilDone(task);
        return task.GetResult();
    }
    // The content error a load fails with ("" when it does not fail so).
    std::string ContentError(PictureLoader& loader, const std::string& name) {
        auto task = loader.Load(name);
        RunUntilDone(task);
        // GetResult throws what the load failed with. Only content errors are caught here; another
        // exception goes on and fails the test.
        try {
            task.GetResult();
        } catch (const Game::PictureContentException& e) {
            return e.what();
        }
        return "";
    }
    fs::path CacheCopy(const std::string& name) const { return _folder / "cache" / "pictures" / (name + ".jpg"); }
};

TEST_F(PictureLoaderTest, RemoteNameIsSaltedHashPrefixThenName) {
    EXPECT_EQ(PictureSource::CalcHash("pic_0001"), "CAA0B8BB");
    EXPECT_EQ(PictureSource::RemoteFileName("pic_0001"), "CAA0B8BB_pic_0001.jpg");
    // Characters outside ASCII hash as '?', as the delivery network's names were made.
    EXPECT_EQ(PictureSource::CalcHash("\xC3\xA9x"), "FDCBE7FB");
    EXPECT_EQ(PictureSource::CalcHash("?x"), "FDCBE7FB");
    // The hash is taken from the raw name; the space is escaped only in the address.
    EXPECT_EQ(PictureSource::RemoteUrl("a b"),
              Server().BaseAddress() + "pictures/" + PictureSource::CalcHash("a b") + "_a%20b.jpg");
}

TEST_F(PictureLoaderTest, BundleListLinesAreTrimmedAndBlankLinesSkipped) {
    EXPECT_EQ(PictureSource::ParseBundleListText("shipped_a\r\n  shipped_b  \n\n \nshipped_a\n"),
              (std::set<std::string>{"shipped_a", "shipped_b"}));
}

TEST_F(PictureLoaderTest, ShippedPictureIsReadFromAssetsOnlyEvenWithLocalCopy) {
    Ship("shipped_b");
    Serve("shipped_b");
    // Each wrong source would show: this copy cannot be decoded, and a download would raise the
    // request count.
    WriteFile(CacheCopy("shipped_b"), "not a picture");
    PictureLoader loader;
    auto texture = Load(loader, "shipped_b");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "shipped_b");
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(Server().RequestCount(), 0);
    EXPECT_EQ(CountEvents("bundle_error"), 0);
}

// Start-up decodes the home picture before its load comes to the bundle: the load gives that
// picture, and a shipped file that is damaged or missing is reported once, as without.
TEST_F(PictureLoaderTest, AShippedPictureDecodedAheadIsTheOneLoadedAndFaultsAreReportedAsEver) {
    Ship("shipped_a");
    WriteFile(_folder / "streaming" / "picture" / "shipped_b.jpg", "not a picture");
    // Decoding ahead must not throw for the damaged and the missing file. Their faults come out
    // when the picture is really loaded.
    for (const char* name : {"shipped_a", "shipped_b", "shipped_missing"}) PictureSource::DecodeBundledAhead(name);
    PictureLoader loader;
    auto ahead = Load(loader, "shipped_a");
    auto again = Load(loader, "shipped_a");
    ASSERT_TRUE(ahead && again);
    EXPECT_EQ(ahead->Name(), "shipped_a");
    // Pixels are compared because a second load by this loader makes a new texture.
    EXPECT_EQ(ahead->Image().Pixels, again->Image().Pixels);

    EXPECT_NE(ContentError(loader, "shipped_b").find("Shipped picture shipped_b cannot be used"), std::string::npos);
    EXPECT_NE(ContentError(loader, "shipped_missing").find("Shipped picture shipped_missing cannot be used"),
              std::string::npos);
    // One for each faulty picture, although each was tried ahead and then loaded.
    EXPECT_EQ(CountEvents("bundle_error"), 2);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "picture/shipped_b.jpg could not be loaded"));
}

TEST_F(PictureLoaderTest, ListedButMissingShippedPictureIsAContentErrorWithoutDownloading) {
    // A good download and a good local copy are both on offer, so the error shows that a listed
    // picture does not fall back on either.
    Serve("shipped_missing");
    WriteFile(CacheCopy("shipped_missing"), Jpeg("shipped_missing"));
    PictureLoader loader;
    EXPECT_NE(ContentError(loader, "shipped_missing").find("Shipped picture shipped_missing cannot be used"),
              std::string::npos);
    EXPECT_EQ(CountEvents("bundle_error"), 1);
    EXPECT_EQ(EventParameter("bundle_error", "type"), "exception");
    EXPECT_EQ(Server().RequestCount(), 0);
    // The player's log names the file, not only the analytics.
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "picture/shipped_missing.jpg is missing"));
    // The home screens' loader goes on without the picture and says why in the log.
    LocalSavingPictureLoader home;
    // This loader turns the content error into an empty result instead of throwing it.
    EXPECT_FALSE(Load(home, "shipped_missing"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Shipped picture shipped_missing cannot be used"));
}

TEST_F(PictureLoaderTest, DownloadIsReportedWrittenBackAndReadFromTheCopyNextTime) {
    Serve("remote_1");
    PictureLoader loader;
    auto first = Load(loader, "remote_1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "remote_1");
    EXPECT_EQ(Server().RequestedPaths(),
              std::vector<std::string>{"/pictures/" + PictureSource::RemoteFileName("remote_1")});
    EXPECT_EQ(CountEvents("download_picture"), 1);
    // The copy is a whole JPEG under the plain name, with no temporary file left beside it.
    ASSERT_TRUE(fs::exists(CacheCopy("remote_1")));
    EXPECT_NO_THROW(engine::LoadImageFile(CacheCopy("remote_1").string()));
    // Counts the folder's entries, so a leftover temporary file would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(CacheCopy("remote_1").parent_path()), fs::directory_iterator{}), 1);

    auto second = Load(loader, "remote_1");
    ASSERT_TRUE(second);
    // The second load decodes the local copy into a new texture, which takes the first one's place
    // in the cache. The request count therefore stays at 1 and the cached count at 1.
    EXPECT_NE(first, second);
    EXPECT_EQ(Server().RequestCount(), 1);
    // The first texture went out of the cache but stays whole for whoever still shows it.
    EXPECT_EQ(first->Width(), 64);
    EXPECT_EQ(loader.CachedCount(), 1u);
}

TEST_F(PictureLoaderTest, DamagedLocalCopyIsReplacedByAFreshDownload) {
    Serve("remote_2");
    // The bytes begin like a JPEG and then break off, so a look at the first bytes would not
    // expose the damage; decoding does.
    WriteFile(CacheCopy("remote_2"), "\xFF\xD8\xFF truncated");
    PictureLoader loader;
    auto texture = Load(loader, "remote_2");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Height(), 96);
    EXPECT_EQ(Server().RequestCount(), 1);
    // The fresh download has also overwritten the damaged copy, so the next load can use it.
    EXPECT_NO_THROW(engine::LoadImageFile(CacheCopy("remote_2").string()));
}

TEST_F(PictureLoaderTest, FailedDownloadsYieldNoneReportAndWriteNothing) {
    struct Case {
        const char* Label;
        int Status;
        bool Stall;
        std::string Body;
    };
    // Status and stall are set anew in each round because the server keeps them; the zero and
    // false values undo the round before.
    for (const Case& c : {Case{"error status", 404, false, ""}, Case{"time-out", 0, true, ""},
                          Case{"not a picture", 0, false, "<html>oops</html>"}}) {
        SCOPED_TRACE(c.Label);
        const auto before = CountEvents("download_error");
        Server().SetFailureStatus(c.Status);
        Server().SetStalled(c.Stall);
        if (!c.Body.empty()) Server().AddFile("/pictures/" + PictureSource::RemoteFileName("remote_3"), c.Body);
        // Shortened so that the stalled case gives up quickly.
        PictureSource::SetDownloadTimeoutForTests(0.2);
        PictureLoader loader;
        EXPECT_FALSE(Load(loader, "remote_3"));
        // Lets the held request go before the next case uses the server.
        Server().Release();
        // Events add up over the rounds, hence the comparison with the count taken before.
        EXPECT_EQ(CountEvents("download_error"), before + 1);
        EXPECT_EQ(EventParameter("download_error", "type"), "exception");
        EXPECT_FALSE(fs::exists(CacheCopy("remote_3")));
        EXPECT_EQ(loader.CachedCount(), 0u);
    }
}

TEST_F(PictureLoaderTest, UnwritableCopyFolderStillYieldsTheDownload) {
    Serve("remote_4");
    // A plain file holds the folder's name, so the folder cannot be created and the write-back
    // fails. That costs the copy but not the picture, and it does not count as a download error.
    WriteFile(_folder / "cache" / "pictures", "a file where the folder should be");
    PictureLoader loader;
    EXPECT_TRUE(Load(loader, "remote_4"));
    EXPECT_EQ(CountEvents("download_error"), 0);
}

TEST_F(PictureLoaderTest, MissingBundleListFailsEveryLoadUntilItAppears) {
    // Both steps are needed: the first drops the list added in SetUp, the second keeps it from
    // being found in the content folder.
    engine::Resources::UnloadAll();
    engine::Application::SetContentPath((_folder / "no-content").string());
    Serve("remote_5");
    PictureLoader loader;
    auto failed = loader.Load("remote_5");
    RunUntilDone(failed);
    EXPECT_THROW(
        {
            try {
                failed.GetResult();
            } catch (const engine::Exception& e) {
                // The message is checked inside and the exception thrown on, so that EXPECT_THROW
                // still sees it.
                EXPECT_STREQ(e.what(), "BundleList not found");
                throw;
            }
        },
        engine::Exception);
    // An empty list is valid and simply names no shipped pictures. The same loader now succeeds,
    // so the earlier failure was not remembered.
    SetBundleList("");
    EXPECT_TRUE(Load(loader, "remote_5"));
}

TEST_F(PictureLoaderTest, NamesThatAreNotBareFileNamesAreContentErrorsThatNeverReachDiskOrNetwork) {
    PictureLoader loader;
    // A parent path, a slash, an empty name and a backslash, which counts as a separator on every
    // platform here.
    for (const char* name : {"../escape", "a/b", "", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ContentError(loader, name).find("not usable as a file name"), std::string::npos);
    }
    EXPECT_EQ(Server().RequestCount(), 0);
}

TEST_F(PictureLoaderTest, OverlappingLoadsOfOneNameShareOneDownloadAndOneEntry) {
    Serve("remote_6");
    // Holding the download open makes the second load arrive while the first is still running. The
    // frames stepped below let both get under way before the release.
    Server().SetStalled(true);
    LocalSavingPictureLoader loader;
    auto a = loader.LoadTexture2D("remote_6");
    auto b = loader.LoadTexture2D("remote_6");
    _frames.Step(3);
    Server().Release();
    RunUntilDone(a);
    RunUntilDone(b);
    ASSERT_TRUE(a.GetResult());
    EXPECT_EQ(a.GetResult(), b.GetResult());
    EXPECT_EQ(Server().RequestCount(), 1);
    EXPECT_EQ(loader.CachedCount(), 1u);
}

TEST_F(PictureLoaderTest, LocalSavingLoaderKeepsTexturesUntilDroppedAndCopiesToPersistentFolder) {
    Serve("home_1");
    Serve("home_2");
    LocalSavingPictureLoader loader;
    auto first = Load(loader, "home_1");
    auto again = Load(loader, "home_1");
    // The very same texture comes back, unlike with PictureLoader, where a repeated load gives a
    // new one.
    EXPECT_EQ(first, again);
    EXPECT_EQ(Server().RequestCount(), 1);
    EXPECT_TRUE(fs::exists(_folder / "persistent" / "pictures" / "home_1.jpg"));
    Load(loader, "home_2");
    // Dropping an unknown name does nothing, so both textures are still counted.
    loader.DestroyTexture("not cached");
    EXPECT_EQ(loader.CachedCount(), 2u);
    loader.DestroyTexture("home_1");
    EXPECT_EQ(loader.CachedCount(), 1u);
    loader.DestroyAllTexture("");
    EXPECT_EQ(loader.CachedCount(), 0u);
    // Reloading after the drop reads the persistent copy, not the network.
    EXPECT_TRUE(Load(loader, "home_1"));
    // One request each for home_1 and home_2; the reload has added none.
    EXPECT_EQ(Server().RequestCount(), 2);
}

}  // namespace
