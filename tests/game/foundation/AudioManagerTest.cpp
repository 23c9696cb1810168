/*
 * Drives the game's sound manager frame by frame on a recording backend and reads back which clips
 * started, in which frame, how loud and whether muted. One-shot requests wait for the frame's
 * drain, which starts each clip once, while the loop starts at once on its own source and can
 * fade, stop and restart. The tests step time through the fixture's _frames, then check the
 * backend's record or the loop's source. The last test covers the clip map alone and needs no
 * engine.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioCallKind;
using engine::AudioClip;
using Game::AudioManager;

class AudioManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _backend = std::make_shared<engine::NullAudioBackend>();
        engine::Audio::SetBackend(_backend);
    }

    // Keeps start order and repeats, so one comparison proves both the order and that nothing
    // started twice.
    std::vector<std::shared_ptr<const AudioClip>> PlayedClips() const {
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (const auto& call : _backend->Plays()) clips.push_back(call.Clip);
        return clips;
    }
    // Matches by pointer, not by name: another clip object also called "Tap" would not count.
    std::vector<engine::AudioBackendCall> PlaysOf(const std::shared_ptr<AudioClip>& clip) const {
        std::vector<engine::AudioBackendCall> plays;
        for (const auto& call : _backend->Plays())
            if (call.Clip == clip) plays.push_back(call);
        return plays;
    }
    // Finds the manager's object through its AudioListener and takes the first AudioSource on it
    // as the loop's, so it depends on the order in which the sources were added. Gives null
    // without a listener, and at(0) throws if the object has no source.
    engine::AudioSource* LoopSource() const {
        auto* object = engine::FindFirstObjectByType<engine::AudioListener>();
        return object ? object->GetGameObject()->GetComponents<engine::AudioSource>().at(0) : nullptr;
    }

    std::shared_ptr<engine::NullAudioBackend> _backend;
    std::shared_ptr<AudioClip> _tap = std::make_shared<AudioClip>("Tap", 0.2f);
    std::shared_ptr<AudioClip> _put = std::make_shared<AudioClip>("Put", 0.2f);
    std::shared_ptr<AudioClip> _coinLoop = std::make_shared<AudioClip>("CoinLoop", 1.0f);
};

TEST_F(AudioManagerTest, RequestsOfOneFrameStartTogetherOncePerClip) {
    auto& audio = AudioManager::Instance();
    audio.PlayOneShot(_tap);
    audio.PlayOneShot(_put);
    audio.PlayOneShot(_tap);
    audio.PlayOneShot(_tap);
    EXPECT_TRUE(_backend->Plays().empty()) << "nothing before the drain";
    _frames.Step(1);
    // Four requests (Tap, Put, Tap, Tap) become two starts, in the order in which each clip was
    // first asked for.
    EXPECT_EQ(PlayedClips(), (std::vector<std::shared_ptr<const AudioClip>>{_tap, _put}));
    EXPECT_EQ(_backend->Plays()[0].Frame, _backend->Plays()[1].Frame);

    // Repeats are dropped only within one frame: two more frames with one request each bring the
    // count from 1 to 3.
    audio.PlayOneShot(_tap);
    _frames.Step(1);
    audio.PlayOneShot(_tap);
    _frames.Step(1);
    EXPECT_EQ(PlaysOf(_tap).size(), 3u) << "again in each later frame";
    // Frames without a request add nothing, so the drain empties the queue and does not replay it.
    _frames.Step(2);
    EXPECT_EQ(PlaysOf(_tap).size(), 3u);
}

// Asks for a sound from inside a frame, before the manager exists.
class EarlyCaller : public engine::Component {
public:
    std::shared_ptr<AudioClip> Clip;
    bool Done = false;

protected:
    void Update() override {
        // Limits the component to a single request, so the play counted in the second frame can
        // only stem from the first.
        if (Done) return;
        Done = true;
        AudioManager::Instance().PlayOneShot(Clip);
    }
};

TEST_F(AudioManagerTest, ARequestInTheFrameThatMakesTheManagerPlaysAtTheNextFramesDrain) {
    auto* caller = engine::GameObject::Create("Caller")->AddComponent<EarlyCaller>();
    caller->Clip = _tap;
    _frames.Step(1);
    // Shows that Update did run, so the empty list below means the request is waiting and not that
    // it was never made.
    EXPECT_TRUE(caller->Done);
    EXPECT_TRUE(PlaysOf(_tap).empty());
    _frames.Step(1);
    EXPECT_EQ(PlaysOf(_tap).size(), 1u);
}

TEST_F(AudioManagerTest, TheLoopFadesOutOnceAndRestartsAtFullVolume) {
    auto& audio = AudioManager::Instance();
    audio.PlayLoop(_coinLoop);
    ASSERT_EQ(PlaysOf(_coinLoop).size(), 1u);
    EXPECT_TRUE(PlaysOf(_coinLoop)[0].Loop);
    EXPECT_FLOAT_EQ(PlaysOf(_coinLoop)[0].Volume, 1.0f);

    audio.PlayLoop(_coinLoop);
    EXPECT_EQ(PlaysOf(_coinLoop).size(), 1u) << "already looping: runs on";

    audio.StopLoop(0.3f);
    _frames.Step(2);  // 0.1 s
    // Two frames make 0.1 s, so the first fade ends after six. Had this call begun a new 0.3 s
    // fade, it would run until 0.4 s and the source would still be playing at the check after six
    // frames.
    audio.StopLoop(0.3f);
    _frames.Step(2);  // 0.2 s
    EXPECT_TRUE(LoopSource()->IsPlaying());
    EXPECT_GT(LoopSource()->Volume(), 0.0f);
    EXPECT_LT(LoopSource()->Volume(), 0.5f);
    _frames.Step(2);  // 0.3 s: the first fade's end, not restarted by the second call
    EXPECT_FALSE(LoopSource()->IsPlaying());
    // A finished fade leaves the source at zero volume, so the next PlayLoop has to put it back to
    // 1 or the loop would run unheard.
    EXPECT_FLOAT_EQ(LoopSource()->Volume(), 0.0f);

    audio.PlayLoop(_coinLoop);
    ASSERT_EQ(PlaysOf(_coinLoop).size(), 2u);
    EXPECT_FLOAT_EQ(PlaysOf(_coinLoop)[1].Volume, 1.0f);
}

TEST_F(AudioManagerTest, PlayLoopDuringAFadeRestartsTheClipFromTheStart) {
    auto& audio = AudioManager::Instance();
    audio.PlayLoop(_coinLoop);
    audio.StopLoop(0.3f);
    _frames.Step(2);
    // Unlike a repeated PlayLoop on a loop at full volume, which runs on, this one makes a second
    // start and has to cancel the fade.
    audio.PlayLoop(_coinLoop);
    ASSERT_EQ(PlaysOf(_coinLoop).size(), 2u);
    EXPECT_FLOAT_EQ(PlaysOf(_coinLoop)[1].Volume, 1.0f);
    // Ten frames are 0.5 s, well past the end of the 0.3 s fade, so a fade still alive would have
    // stopped the source by now.
    _frames.Step(10);
    EXPECT_TRUE(LoopSource()->IsPlaying()) << "the completed fade no longer stops it";
    EXPECT_FLOAT_EQ(LoopSource()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, StopLoopAtOnceOrWithNothingPlaying) {
    auto& audio = AudioManager::Instance();
    // Drops whatever creating the manager may have recorded. Calls() covers more than plays, so
    // the check below also rules out stops and volume changes.
    _backend->Clear();
    audio.StopLoop(0.3f);
    _frames.Step(10);
    EXPECT_TRUE(_backend->Calls().empty());

    audio.PlayLoop(_coinLoop);
    // A zero duration stops the loop inside the call, with no frame stepped, and leaves the volume
    // at 1 because no fade has lowered it.
    audio.StopLoop(0);
    EXPECT_FALSE(LoopSource()->IsPlaying());
    EXPECT_FLOAT_EQ(LoopSource()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, MuteSilencesBothPlayersWhileOneShotsStillDrain) {
    auto& audio = AudioManager::Instance();
    audio.PlayLoop(_coinLoop);
    audio.SetMute(true);
    audio.PlayOneShot(_tap);
    _frames.Step(1);
    ASSERT_EQ(PlaysOf(_tap).size(), 1u);
    EXPECT_TRUE(PlaysOf(_tap)[0].Muted);
    EXPECT_TRUE(LoopSource()->Mute());

    audio.SetMute(false);
    // Voice names one running play. Its last call being SetVolume shows that the loop was unmuted
    // in place and not started again.
    const auto* loopCall = _backend->LastCallFor(PlaysOf(_coinLoop)[0].Voice);
    ASSERT_NE(loopCall, nullptr);
    EXPECT_EQ(loopCall->Kind, AudioCallKind::SetVolume);
    EXPECT_FALSE(loopCall->Muted);
    audio.PlayOneShot(_put);
    _frames.Step(1);
    EXPECT_FALSE(PlaysOf(_put).at(0).Muted);
}

TEST_F(AudioManagerTest, ASecondInitializeWarnsAndKeepsTheManager) {
    auto& first = AudioManager::Instance();
    // The first creation through Instance() must be silent, otherwise the warning found below
    // could have come from it.
    EXPECT_FALSE(_log->Contains(engine::LogLevel::Warning, "Audio Manager is already initialized"));
    AudioManager::Initialize();
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Audio Manager is already initialized"));
    EXPECT_EQ(&first, &AudioManager::Instance());

    auto* object = LoopSource()->GetGameObject();
    EXPECT_EQ(object->Name(), "~AudioManager");
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    EXPECT_FALSE(object->IsDestroyed()) << "survives scene loads";
}

TEST_F(AudioManagerTest, AfterDestroyEveryCallIsHarmless) {
    auto& audio = AudioManager::Instance();
    audio.PlayLoop(_coinLoop);
    audio.StopLoop(0.3f);
    audio.PlayOneShot(_tap);
    // Destroyed with a loop fading and a clip still queued; neither may sound or raise an error in
    // the frames that follow.
    audio.Destroy();
    _backend->Clear();
    audio.PlayOneShot(_put);
    audio.PlayOneShotInternal(_put);
    audio.PlayLoop(_coinLoop);
    audio.StopLoop(0.3f);
    audio.SetMute(true);
    audio.StopAll();
    _frames.Step(10);
    EXPECT_TRUE(_backend->Plays().empty()) << "queued clips die with the object";
    // The message part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(_unobserved.empty()) << UnobservedMessages().front();
}

TEST(AudioMapTest, ClipsAreAssignedByTheirPropertyNames) {
    Game::AudioMap map;
    auto fix = std::make_shared<AudioClip>("Fix", 0.1f);
    map.AssignClip("Fix", fix);
    EXPECT_EQ(map.Fix(), fix);
    EXPECT_EQ(map.Tap(), nullptr);
    EXPECT_EQ(Game::AudioMap::ClipNames().size(), 21u);
    // Each listed name must be accepted; the loop also overwrites all clips with the same one,
    // which is why HomePuzzleFirework() can be compared with fix afterwards.
    for (auto name : Game::AudioMap::ClipNames()) EXPECT_NO_THROW(map.AssignClip(name, fix)) << name;
    EXPECT_EQ(map.HomePuzzleFirework(), fix);
    // A name outside the list throws, so a misspelt clip name cannot pass unnoticed.
    EXPECT_THROW(map.AssignClip("Music", fix), engine::ArgumentException);
}

}  // namespace
