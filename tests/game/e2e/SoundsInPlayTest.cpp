// The game's sounds from launch: the scenes carry the build's clips, and a player's drag in
// level 1 starts the swap's and the match's clips on the recording audio backend.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneSounds.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"

using namespace Game;

namespace {

// Puts a recording backend under a launched game, so the tests read what was asked of the audio
// device instead of listening for it.
class SoundsInPlayTest : public e2etest::LaunchTest {
protected:
    SoundsInPlayTest() : LaunchTest("sound", "e2e_sound_") {}
    void SetUp() override {
        LaunchTest::SetUp();
        // The backend goes in after the base set-up and before the tests load a scene, so sounds
        // started during the launch itself, such as "Appear", are recorded too.
        _audio = std::make_shared<engine::NullAudioBackend>();
        engine::Audio::SetBackend(_audio);
    }
    // The e2etest:: prefix is needed: inside the class the bare name finds this member first, and
    // the call would recurse into itself.
    static engine::Vector2 ScreenOf(Piece* piece) { return e2etest::ScreenOf(piece); }
    void Drag(engine::Vector2 from, engine::Vector2 to) { e2etest::Drag(_frames, *_input, from, to); }
    // The names of the clips started since the last Clear, muted ones apart.
    std::multiset<std::string> Played(bool muted = false) const {
        // A multiset keeps repeats, so count() tells how often a clip started: two plays of "Put"
        // give 2, where a plain set would give 1.
        std::multiset<std::string> names;
        for (const auto& call : _audio->Plays())
            if (call.Muted == muted) names.insert(call.Clip->Name());
        return names;
    }

    std::shared_ptr<engine::NullAudioBackend> _audio;
};

}  // namespace

TEST_F(SoundsInPlayTest, EveryClipOfTheAudioMapIsBuiltAndGivenToTheScene) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    auto* map = AudioMap::Instance();
    ASSERT_NE(map, nullptr) << "the start scene has no audio map";
    EXPECT_NE(map->Select(), nullptr);
    ASSERT_TRUE(StepUntil([] { return engine::FindFirstObjectByType<GameController>() != nullptr; }));
    // Looked up again because the game scene has taken over; the pointer from the start scene must
    // not be relied on past the scene change.
    map = AudioMap::Instance();
    ASSERT_NE(map, nullptr) << "the game scene has no audio map";
    // The order has to follow AudioMap::ClipNames(), since the loop below pairs entry i here with
    // name i there. Two swapped lines would fail the name check for both clips.
    const std::shared_ptr<engine::AudioClip>* clips[] = {&map->Select(),
                                                         &map->Tap(),
                                                         &map->Swipe(),
                                                         &map->Moving(),
                                                         &map->Put(),
                                                         &map->Fix(),
                                                         &map->FixAll(),
                                                         &map->Cancel(),
                                                         &map->Complete(),
                                                         &map->Coin(),
                                                         &map->CoinLoop(),
                                                         &map->Appear(),
                                                         &map->RoomDeco(),
                                                         &map->Glitter(),
                                                         &map->RoomComplete(),
                                                         &map->Chest(),
                                                         &map->NewRoom(),
                                                         &map->HomePuzzleFix(),
                                                         &map->HomePuzzleComplete(),
                                                         &map->SwipeToScroll(),
                                                         &map->HomePuzzleFirework()};
    // Guards the loop's indexing into ClipNames(), and makes a clip name added to the map without
    // a line in this table fail instead of going unchecked.
    ASSERT_EQ(std::size(clips), AudioMap::ClipNames().size());
    for (std::size_t i = 0; i < std::size(clips); ++i) {
        const auto name = std::string(AudioMap::ClipNames()[i]);
        SCOPED_TRACE(name);
        const auto& clip = *clips[i];
        // Must stop the test on null, as the checks below dereference the clip; the message gives
        // the path belonging to the name.
        ASSERT_NE(clip, nullptr) << SceneSounds::ClipPath(name);
        EXPECT_EQ(clip->Name(), name);
        // Heard, not a click of silence; the one-shots are short, the loop under two seconds.
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 2.0f);
        EXPECT_FALSE(clip->Bytes().empty());
    }
    EXPECT_FALSE(_log->Contains(engine::LogLevel::Error, "Sound clips"));
}

TEST_F(SoundsInPlayTest, ADragThatPutsAPieceHomeStartsTheSwapAndMatchClips) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    GameController* play = nullptr;
    // The search runs again on each step and gives null until the controller exists, hence the
    // null test before the state. The capture by reference leaves the found controller in play for
    // the rest of the test.
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "start-up did not reach level 1";
    EXPECT_EQ(Played().count("Appear"), 1u) << "the board's appear animation is heard";
    // Thirty more frames run before the record is emptied, so late sounds of the start-up stay out
    // of the counts taken after the drag.
    _frames.Step(30);
    _audio->Clear();

    // The first loose piece onto whatever lies in its home slot, as a player would drag it.
    auto* board = play->CurrentBoard();
    ASSERT_NE(board, nullptr);
    Piece* piece = nullptr;
    Piece* holder = nullptr;
    // Looks for a movable, unmatched piece whose home slot is occupied by another piece. If A
    // belongs in slot 3 and B lies there now, piece becomes A and holder B; a piece with nobody in
    // its home slot is passed over.
    for (Piece* p : board->Pieces()) {
        if (!p->IsMovable() || p->IsMatch()) continue;
        for (Piece* other : board->Pieces())
            if (other != p && other->CurrentTemplateInfo() == p->InitialTemplateInfo()) holder = other;
        if (holder) {
            piece = p;
            break;
        }
    }
    ASSERT_TRUE(piece && holder);
    Drag(ScreenOf(piece), ScreenOf(holder));
    // Checked ahead of the sounds, so a drag that missed is reported as such and not as a missing
    // "Fix" clip.
    ASSERT_TRUE(piece->IsMatch()) << "the drag did not put the piece home";

    const auto played = Played();
    // One press and one drag give exactly one "Tap" and one "Swipe". The swap and match clips are
    // checked with "at least one", which leaves room for more than one start.
    EXPECT_EQ(played.count("Tap"), 1u) << "the press";
    EXPECT_EQ(played.count("Swipe"), 1u) << "the press turning into a drag";
    EXPECT_GE(played.count("Moving"), 1u) << "the swap starting";
    EXPECT_GE(played.count("Put"), 1u) << "the swap ending";
    EXPECT_GE(played.count("Fix"), 1u) << "the match";
    EXPECT_EQ(played.count("Cancel"), 0u);
    // Muted plays are recorded as well and Played() leaves them out by default, so they have to be
    // asked for separately.
    EXPECT_TRUE(Played(true).empty()) << "sound is on for a new player";
}
