#include "tests/game/playflow/PlayFlowFixture.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/FakeAdMediationClient.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/play/LevelInfo.h"
#include "game/play/PictureLoader.h"
#include "game/play/PictureSource.h"
#include "game/play/board/BoardTemplate.h"
#include "game/services/AdManager.h"
#include "game/services/SDKProvider.h"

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
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A JPEG whose header declares another size, pixels unchanged.
    static std::string WithDeclaredSize(std::string jpeg, int width, int height) {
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
        auto task = _controller->PlayGameAsync(LevelInfo::LevelMode(c.Level, Difficulty::Normal, false, false, std::nullopt), {});
        ASSERT_TRUE(StepUntil([&] { return _screens->LoadErrorShown || _screens->ResultShown || task.IsCompleted(); }));
        EXPECT_TRUE(_screens->LoadErrorShown);
        EXPECT_EQ(_screens->ResultShows, 0);
        EXPECT_EQ(Board(), nullptr);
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

}  // namespace
}  // namespace playflowtest
