/*
 * Runs puzzles through PlayGameAsync with damaged templates, damaged or missing pictures and an
 * interstitial whose close event is held back, then checks which screen the player lands on and
 * that the play still ends. A test plants its bad resource, file or server reply first, starts the
 * controller, and steps frames until a flag on _screens or the task changes. The game raises such
 * a flag to show a screen, and the test lowers it to close that screen. The content tests loop
 * over a table in one fixture, so a round must end its play before the next starts.
 */
#include "tests/game/playflow/PlayFlowFixture.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/pictures/PictureLoader.h"
#include "game/play/pictures/PictureSource.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/SDKProvider.h"

// Puzzles whose content is bad, and an ad that never closes, played through the real controller.
namespace playflowtest {
namespace {

namespace fs = std::filesystem;
using Game::Difficulty;
using Game::LevelInfo;
using State = Game::GameController::State;

class BrokenContentFlowTest : public PlayFlowTest {
protected:
    static void AddText(const std::string& name, const std::string& text) {
        engine::Resources::Add(name, std::make_shared<engine::TextAsset>(name, text));
    }
    // The folders are made first because an ofstream does not create them. The temporary stream
    // closes at the end of its statement, so the bytes are written out before the controller looks
    // for them.
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A JPEG whose header declares another size, pixels unchanged.
    static std::string WithDeclaredSize(std::string jpeg, int width, int height) {
        // The scan starts behind the two-byte start marker and stops while i + 8 is still inside
        // the data, so the four writes below stay in range. FF C0 opens the baseline frame header:
        // marker, two bytes of length, one of precision, then height and width, high byte first.
        for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
            if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xC0) {
                jpeg[i + 5] = static_cast<char>(height >> 8);
                jpeg[i + 6] = static_cast<char>(height & 0xFF);
                jpeg[i + 7] = static_cast<char>(width >> 8);
                jpeg[i + 8] = static_cast<char>(width & 0xFF);
                return jpeg;
            }
        }
        ADD_FAILURE() << "no SOF0 marker";
        return jpeg;
    }

    // Ends a puzzle left on the load error or the network error, and waits for PlayGameAsync.
    void LeaveError(engine::Task<Game::GameController::LevelInfoPtr>& task) {
        // The two errors are left differently: lowering NetworkErrorShown would make the
        // controller try the same puzzle again, so its home button is pressed, while lowering
        // LoadErrorShown is enough to end the play.
        if (_screens->NetworkErrorShown) _screens->PressNetworkErrorHome();
        _screens->LoadErrorShown = false;
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(_controller->IsPlaying());
    }
};

TEST_F(BrokenContentFlowTest, ATemplateWithoutAMovablePieceIsALoadErrorAndPaysNothing) {
    struct Case {
        const char* Label;
        int Level;
        const char* Template;  // the one level's Normal board is cut by
        std::function<void(nlohmann::json&)> Damage;
    };
    // Both edits leave a template that still parses, one with an empty list and one with pieces
    // that cannot move. The cases damage different templates, so neither round sees the other's
    // edit.
    const std::vector<Case> cases = {
        {"no pieces at all", 2, "Pieces_8_A", [](nlohmann::json& doc) { doc["pieces"] = nlohmann::json::array(); }},
        {"every piece fixed", 3, "Pieces_8_B",
         [](nlohmann::json& doc) {
             for (auto& piece : doc["pieces"]) piece["type"] = "Fixed";
         }},
    };
    Player().Level = 3;
    const int gems = Player().GemNum;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string resource = std::string("BoardTemplates/") + c.Template + "_LINED";
        auto shipped = engine::Resources::Load<engine::TextAsset>(resource);
        ASSERT_TRUE(shipped);
        auto doc = nlohmann::json::parse(shipped->Text());
        c.Damage(doc);
        AddText(resource, doc.dump());
        _screens->LoadErrorShown = false;
        auto task = _controller->PlayGameAsync(
            LevelInfo::LevelMode(c.Level, Difficulty::Normal, false, false, std::nullopt), {});
        // The result screen and the end of the task also stop the wait, so a board wrongly taken
        // as solved fails the checks below at once.
        ASSERT_TRUE(StepUntil([&] { return _screens->LoadErrorShown || _screens->ResultShown || task.IsCompleted(); }));
        EXPECT_TRUE(_screens->LoadErrorShown);
        EXPECT_EQ(_screens->ResultShows, 0);
        EXPECT_EQ(Board(), nullptr);
        // The message carries the bare template name, without the folder or the _LINED suffix; as
        // the names differ, the second round cannot pass on the first round's log line.
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Error,
                                   std::string("LinedBoardTemplate ") + c.Template + " has no movable piece"));
        LeaveError(task);
        EXPECT_EQ(Player().GemNum, gems);
        EXPECT_EQ(Player().Level, 3);
        EXPECT_EQ(Player().CompleteNum, 0);
        EXPECT_FALSE(Game::SaveData::BoardDataSaver::Instance().Exists());
        EXPECT_EQ(engine::FindFirstObjectByType<Game::BoardTemplate>(), nullptr);
    }
}

// Each case is one row of a puzzle pack list whose picture is broken in its own way: a picture
// that is itself bad gets the load error, only a connection that fails gets the network error.
TEST_F(BrokenContentFlowTest, ABadPictureIsALoadErrorAndOnlyAFailedConnectionANetworkError) {
    enum class Outcome { LoadError, NetworkError, Plays };
    struct Case {
        const char* Label;
        std::string Picture;
        std::function<void(picturedelivery::PictureDeliveryServer&, const std::string&)> Arrange;
        Outcome Expected;
    };
    const std::string whole = Jpeg("broken", 200, 300);
    const std::string shippedAssets = (_folder / "shipped").string();
    auto ship = [shippedAssets](const std::string& bytes) {
        // The inner lambda holds its own copies because it runs long after the temporary strings
        // handed to ship are gone.
        return [shippedAssets, bytes](picturedelivery::PictureDeliveryServer&, const std::string& name) {
            WriteFile(fs::path(shippedAssets) / "picture" / (name + ".jpg"), bytes);
        };
    };
    auto serve = [](const std::string& bytes) {
        return [bytes](picturedelivery::PictureDeliveryServer& server, const std::string& name) {
            server.AddFile("/pictures/" + Game::PictureSource::RemoteFileName(name), bytes);
        };
    };
    auto nothing = [](picturedelivery::PictureDeliveryServer&, const std::string&) {};
    // What decides the outcome is where the fault lies. A bad shipped file, or a download that
    // arrives as a broken JPEG, is a load error. A refused connection, a file the server lacks and
    // a web page in place of a picture count as network trouble.
    const std::vector<Case> cases = {
        {"shipped, cut short", "shipped_cut", ship(whole.substr(0, whole.size() / 2)), Outcome::LoadError},
        {"shipped, empty", "shipped_empty", ship(""), Outcome::LoadError},
        {"shipped, declaring 65535 x 65535", "shipped_huge", ship(WithDeclaredSize(whole, 65535, 65535)),
         Outcome::LoadError},
        {"shipped, listed but missing", "shipped_missing", nothing, Outcome::LoadError},
        {"download, damaged", "remote_cut", serve(whole.substr(0, whole.size() * 2 / 3)), Outcome::LoadError},
        {"download, declaring 65535 x 65535", "remote_huge", serve(WithDeclaredSize(whole, 65535, 65535)),
         Outcome::LoadError},
        {"picture name, not a file name", "../escape", nothing, Outcome::LoadError},
        {"download, not on the server", "remote_absent", nothing, Outcome::NetworkError},
        {"download, no connection", "remote_offline",
         [](picturedelivery::PictureDeliveryServer&, const std::string&) {
             // Nothing is expected to listen on port 1 of the local machine, so the download fails
             // to connect; the salt is kept so that the address is the one thing changed.
             Game::PictureDeliverySettings::SetOverride("http://127.0.0.1:1/", Game::PictureDeliverySettings::Salt());
         },
         Outcome::NetworkError},
        {"download, an answer that is no picture", "remote_portal", serve("<html>sign in</html>"),
         Outcome::NetworkError},
        {"local copy, cut short, is fetched again", "remote_copy",
         [whole](picturedelivery::PictureDeliveryServer& server, const std::string& name) {
             // The server has the whole picture and the local folder the first half, so the loader
             // has to notice the cut copy and download again.
             server.AddFile("/pictures/" + Game::PictureSource::RemoteFileName(name), whole);
             WriteFile(fs::path(Game::PictureLoader::LocalFolder()) / (name + ".jpg"),
                       whole.substr(0, whole.size() / 2));
         },
         Outcome::Plays},
    };
    std::string list, bundle;
    for (const auto& c : cases) {
        // Rows follow the order of the cases, which is what ties a level number to a picture.
        // Names starting with shipped_ also go into the bundle list; the others do not.
        list += "Pieces_8_A," + c.Picture + "\n";
        if (c.Picture.rfind("shipped_", 0) == 0) bundle += c.Picture + "\n";
    }
    AddText("PuzzlePack_Cats_0", list);
    AddText("BundleList", bundle);
    engine::Application::SetStreamingAssetsPath(shippedAssets);
    const std::string base = Game::PictureDeliverySettings::BaseAddress();
    const int gems = Player().GemNum;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Label);
        // Undoes the offline case, so that the rows after it reach the test server again. It must
        // come before Arrange, which may set its own address.
        Game::PictureDeliverySettings::SetOverride(base, Game::PictureDeliverySettings::Salt());
        c.Arrange(Server(), c.Picture);
        _screens->LoadErrorShown = _screens->NetworkErrorShown = false;
        // Levels are counted from 1 and cases from 0: case 0, shipped_cut, is played as level 1.
        auto task = _controller->PlayGameAsync(
            LevelInfo::PuzzlePack(static_cast<int>(i) + 1, Difficulty::Normal, Game::PuzzlePackKey::Cats, false, false),
            {});
        ASSERT_TRUE(StepUntil([&] {
            return _screens->LoadErrorShown || _screens->NetworkErrorShown || State() == State::InGame ||
                   task.IsCompleted();
        }));
        EXPECT_EQ(_screens->LoadErrorShown, c.Expected == Outcome::LoadError);
        EXPECT_EQ(_screens->NetworkErrorShown, c.Expected == Outcome::NetworkError);
        if (c.Expected == Outcome::Plays) {
            ASSERT_EQ(State(), State::InGame);
            // The torn copy went and a whole one took its place.
            EXPECT_NO_THROW(engine::LoadImageFile(Game::PictureLoader::LocalFolder() + "/" + c.Picture + ".jpg"));
            // During play this callback acts as a request to leave. The wait takes either the
            // confirmation or the end of the task.
            _screens->Callbacks().OnNetworkErrorHome();
            ASSERT_TRUE(StepUntil([&] { return _screens->MessageShown || task.IsCompleted(); }));
            if (_screens->MessageShown) _screens->PressRed();
            ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        } else {
            EXPECT_EQ(Board(), nullptr);
            LeaveError(task);
        }
    }
    EXPECT_EQ(Player().GemNum, gems);
}

TEST_F(BrokenContentFlowTest, AnAdThatNeverReportsItsCloseStillLetsThePlayerGoHome) {
    // The real ads facade on the fake mediation client, ready to show at once.
    auto mediation =
        std::dynamic_pointer_cast<engine::FakeAdMediationClient>(Game::SDKProvider::Instance().Clients().Mediation);
    ASSERT_TRUE(mediation);
    for (const char* key : {"iStartTimer", "iTimer", "iRvTimer"}) _events->SetRemoteValue(key, "0");
    Game::SDKParameter::MAXParameter parameter;
    parameter.interstitialAdUnitIdAndroid = "inter-unit";
    Game::SDKProvider::Instance().Max().InitializeSDK(parameter, {}).Forget();
    mediation->EmitInitialized(true);
    _frames.Step(1);
    mediation->SetReady("inter-unit", true);
    Game::PlayPorts services = Game::PlayPorts::Current();
    // Two ports go back to the real implementation so that its time limit is tested; the others
    // stay as the fixture set them.
    services.IsInterstitialReady = Game::PlayPorts::Real().IsInterstitialReady;
    services.ShowInterstitialAsync = Game::PlayPorts::Real().ShowInterstitialAsync;
    Game::PlayPorts::Set(std::move(services));

    Player().Level = 10;
    auto task = Play(LevelInfo::LevelMode(10, Difficulty::Normal, false, false, std::nullopt));
    SolveByDragging();
    ASSERT_TRUE(StepUntil([&] { return _screens->ResultShown; }));
    _screens->ResultShown = false;
    ASSERT_TRUE(StepUntil([&] { return mediation->CountCalls("ShowInterstitial inter-unit") == 1; }));
    mediation->EmitDisplayed("inter-unit");
    // Game time stands still, as it may under an ad: the limit counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    // At 0.05 s a frame, 120 s is 2400 frames; ten fewer is 2390, or 119.5 s, so the play must
    // still be waiting here and finish soon after.
    _frames.Step(static_cast<int>(120.0 / 0.05) - 10);
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(State(), State::None);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "did not report its close within 120 s"));
    // The ad closing late after all changes nothing.
    mediation->EmitHidden("inter-unit");
    _frames.Step(2);
    EXPECT_FALSE(_controller->IsPlaying());
}

}  // namespace
}  // namespace playflowtest
