// The board in play survives the game being closed or killed after any finished move, also one
// that matched nothing.
#include "tests/game/playflow/PlayFlowFixture.h"

#include <map>

#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/play/level/LevelBuilder.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::LevelInfo;
namespace SaveData = Game::SaveData;

// Adds two helpers to the play fixture: one finds a move that scores nothing, the other records
// where each piece stands so that two boards can be compared.
class BoardInPlaySaveTest : public PlayFlowTest {
protected:
    // Two unmatched pieces of one swap group whose swap puts neither of them home.
    std::pair<Game::Piece*, Game::Piece*> SwapMatchingNothing() {
        // Takes the first pair that fits. A piece is home when its initial template info equals
        // that of the place it stands in, so both directions have to be ruled out.
        for (Game::Piece* a : Board()->Pieces()) {
            if (!a->IsMovable() || a->IsMatch()) continue;
            for (Game::Piece* b : Board()->Pieces())
                if (b != a && b->IsMovable() && !b->IsMatch() && b->PieceType() == a->PieceType() &&
                    a->InitialTemplateInfo() != b->CurrentTemplateInfo() &&
                    b->InitialTemplateInfo() != a->CurrentTemplateInfo())
                    return {a, b};
        }
        // Callers must check for null, since a board may offer no such pair.
        return {nullptr, nullptr};
    }

    // Keyed by object name because piece pointers do not outlive the board; this relies on names
    // being unique and the same after a rebuild.
    std::map<std::string, engine::Vector3> Arrangement() const {
        std::map<std::string, engine::Vector3> places;
        for (Game::Piece* piece : Board()->Pieces()) places[piece->GetGameObject()->Name()] = piece->Position();
        return places;
    }
};

// Makes one move without a match, throws the running game away, and rebuilds it from the stored
// record alone.
TEST_F(BoardInPlaySaveTest, AMoveThatMatchesNothingIsResumedAfterTheGameIsKilled) {
    Player().Level = 3;
    auto task = Play(LevelInfo::LevelMode(3, Difficulty::Normal, false, false, std::nullopt));
    ASSERT_EQ(State(), Game::GameController::State::InGame);
    const int matched = Board()->MatchPieceNum();
    auto [a, b] = SwapMatchingNothing();
    ASSERT_NE(a, nullptr) << "the board offers no swap that matches nothing";
    // Copied now because a and b are no longer usable once the board is destroyed.
    const std::string aName = a->GetGameObject()->Name();
    const engine::Vector3 aWas = a->Position(), bWas = b->Position();
    Drag(a, b);
    _frames.Step(20);
    ASSERT_EQ(Board()->Moves(), 1);
    // Confirms that the move really matched nothing; otherwise the test would cover the ordinary
    // case of a save after a match.
    ASSERT_EQ(Board()->MatchPieceNum(), matched);
    ASSERT_NEAR(a->Position().x, bWas.x, 1e-4f);
    ASSERT_NEAR(a->Position().z, bWas.z, 1e-4f);
    // The two places must differ in x or z, or the position checks would pass without any move.
    ASSERT_FALSE(std::fabs(aWas.x - bWas.x) < 1e-4f && std::fabs(aWas.z - bWas.z) < 1e-4f);
    const auto moved = Arrangement();

    // Killed: nothing more of this run happens; the next process reads only the store.
    engine::Object::Destroy(Board()->GetGameObject());
    engine::Object::Destroy(_controller->GetGameObject());
    _frames.Step(1);
    // Must come before the saver is read again, or the checks could be answered from data still in
    // memory.
    SaveData::BoardDataSaver::SubsystemRegistration();
    ASSERT_TRUE(Game::LevelBuilder::HasPlayingBoardData());
    auto& saved = SaveData::BoardDataSaver::Instance().Data();
    EXPECT_EQ(saved.Level, 3);
    EXPECT_EQ(saved.Moves, 1);

    _controller = engine::GameObject::Create("GameController")->AddComponent<Game::GameController>();
    _controller->SetScreens(_screens);
    _controller->SetCameraController(_camera);
    // The test hands over only the saved record; places and move count have to be restored while
    // the level starts.
    auto resumed = Play(LevelInfo::BoardData(saved));
    ASSERT_EQ(State(), Game::GameController::State::InGame);
    EXPECT_EQ(Board()->Moves(), 1);
    const auto now = Arrangement();
    // Equal sizes catch missing or extra pieces before at() looks names up, which would throw on
    // an absent one.
    ASSERT_EQ(now.size(), moved.size());
    for (const auto& [name, place] : moved) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(now.at(name).x, place.x, 1e-4f);
        EXPECT_NEAR(now.at(name).z, place.z, 1e-4f);
    }
    // Compares with the place noted before the drag, so the swap itself is shown to have survived.
    EXPECT_NEAR(now.at(aName).x, bWas.x, 1e-4f);
    EXPECT_NEAR(now.at(aName).z, bWas.z, 1e-4f);
}

}  // namespace
}  // namespace playflowtest
