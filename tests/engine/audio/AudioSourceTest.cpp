/*
 * Checks what an AudioSource asks of its audio backend and when its sounds end. NullAudioBackend
 * plays nothing and records the calls, so tests compare recorded voices, volumes and mutes with
 * the state of the source. Time passes only when a test steps frames, which count as 0.05 s here,
 * so sound lengths turn into exact frame counts. The source's own clip and its one-shots have
 * separate voices, and many tests check that one does not disturb the other. The last tests swap,
 * break or reset the backend, which all sources share.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _backend = std::make_shared<NullAudioBackend>();
        Audio::SetBackend(_backend);
        // Setting a backend already sends it calls, such as the listener's volume. Clearing them
        // lets the tests count from zero.
        _backend->Clear();
        _object = GameObject::Create("~AudioManager");
        _source = _object->AddComponent<AudioSource>();
    }

    // A clip with just a name and a length is enough, as no samples are read here.
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        return std::make_shared<AudioClip>(name, seconds);
    }

    std::shared_ptr<NullAudioBackend> _backend;
    GameObject* _object = nullptr;
    AudioSource* _source = nullptr;
};

TEST_F(AudioSourceTest, PlayHandsTheBackendTheClipAndSettings) {
    auto tap = Clip("Tap", 0.5f);
    _source->SetClip(tap);
    _source->SetVolume(0.6f);
    _source->SetPitch(1.5f);
    // Moves to frame 2, so that the frame number recorded with the play differs from the starting
    // 0.
    _frames.Step(2);
    _source->Play();

    ASSERT_EQ(_backend->Plays().size(), 1u);
    auto play = _backend->Plays()[0];
    EXPECT_EQ(play.Clip, tap);
    EXPECT_EQ(play.VoiceKind, AudioVoiceKind::Source);
    EXPECT_FALSE(play.Loop);
    EXPECT_FLOAT_EQ(play.Volume, 0.6f);
    EXPECT_FALSE(play.Muted);
    EXPECT_FLOAT_EQ(play.Pitch, 1.5f);
    EXPECT_EQ(play.Frame, 2);
    EXPECT_TRUE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, DefaultsAreThoseOfAPlayerThatWaitsToBeTold) {
    EXPECT_FALSE(_source->PlayOnAwake());
    EXPECT_FALSE(_source->Loop());
    EXPECT_FALSE(_source->Mute());
    EXPECT_FLOAT_EQ(_source->Volume(), 1.0f);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();  // no clip
    // Looks at all calls, not just plays: reading the settings and playing without a clip must
    // leave the backend alone.
    EXPECT_TRUE(_backend->Calls().empty());
}

TEST_F(AudioSourceTest, MuteKeepsTheVolumeAndUnmuteRestoresIt) {
    _source->SetClip(Clip("CoinLoop", 1.0f));
    _source->SetLoop(true);
    _source->SetVolume(0.4f);
    _source->SetMute(true);
    EXPECT_FLOAT_EQ(_source->Volume(), 0.4f);

    _source->Play();
    auto play = _backend->Plays().at(0);
    // Volume and mute travel as two separate values, so a muted play still carries its 0.4.
    EXPECT_FLOAT_EQ(play.Volume, 0.4f);
    EXPECT_TRUE(play.Muted);
    EXPECT_TRUE(_source->IsPlaying());  // muted still plays: its time runs on

    _source->SetVolume(0.2f);  // a fade while muted stays silent
    // Takes a copy of the last call, so these checks don't depend on what is recorded later.
    auto faded = *_backend->LastCallFor(play.Voice);
    EXPECT_EQ(faded.Kind, AudioCallKind::SetVolume);
    EXPECT_FLOAT_EQ(faded.Volume, 0.2f);
    EXPECT_TRUE(faded.Muted);

    _source->SetMute(false);
    auto unmuted = *_backend->LastCallFor(play.Voice);
    EXPECT_FLOAT_EQ(unmuted.Volume, 0.2f);
    EXPECT_FALSE(unmuted.Muted);
    EXPECT_FLOAT_EQ(_source->Volume(), 0.2f);
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    // Values outside 0 to 1 are pulled to the nearer end, not refused: 1.7 becomes 1 and -0.3
    // becomes 0.
    _source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(_source->Volume(), 1.0f);
    _source->SetVolume(-0.3f);
    EXPECT_FLOAT_EQ(_source->Volume(), 0.0f);
}

// One clip setup and the number of frames it should last.
struct EndingCase {
    const char* Name;
    float Length;
    bool Loop;
    float Pitch;
    int FramesPlaying;  // frames of 0.05 s after Play that still report playing; -1: never ends
};

// gtest prints a case by its name, not its bytes (which differ between builds).
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.Name; }

// Takes its backend and source from AudioSourceTest and adds the case parameter.
class AudioSourceEndingTest : public AudioSourceTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AudioSourceEndingTest, ANonLoopingClipEndsAfterItsLengthInRealTime) {
    const auto& c = GetParam();
    _source->SetClip(Clip("Sound", c.Length));
    _source->SetLoop(c.Loop);
    _source->SetPitch(c.Pitch);
    // On game time the half-second clip would need forty frames at this scale; on real time it
    // needs ten.
    Time::SetTimeScale(0.25f);  // the sound runs on real time, not game time
    _frames.Step(1);
    _source->Play();
    auto voice = _backend->Plays().at(0).Voice;

    // For a sound that must not end, 200 frames are 10 s, a hundred times the length of the 0.1 s
    // clips used for it.
    int limit = c.FramesPlaying < 0 ? 200 : c.FramesPlaying;
    for (int i = 0; i < limit; ++i) {
        _frames.Step(1);
        // Stops at the first silent frame, so the message names the exact one.
        ASSERT_TRUE(_source->IsPlaying()) << "frame " << i + 1;
    }
    // The one step more on which a finite sound has to end.
    _frames.Step(1);
    if (c.FramesPlaying < 0) {
        EXPECT_TRUE(_source->IsPlaying());
        EXPECT_EQ(_backend->CallsOf(AudioCallKind::Release).size(), 0u);
    } else {
        EXPECT_FALSE(_source->IsPlaying());
        // Released, not cut: the backend may let the last buffer ring out.
        ASSERT_EQ(_backend->CallsOf(AudioCallKind::Release).size(), 1u);
        EXPECT_EQ(_backend->CallsOf(AudioCallKind::Release)[0].Voice, voice);
        EXPECT_TRUE(_backend->CallsOf(AudioCallKind::Stop).empty());
    }
}

// Playing time is length divided by pitch, in steps of 0.05 s, and the sound ends on the last of
// them. Half a second is ten frames, so nine still play. At double pitch it is 0.25 s, five
// frames, so four. A quarter second at half pitch is ten frames again. Pitch 0 makes no progress,
// so that clip holds like a looping one.
INSTANTIATE_TEST_SUITE_P(
    Clips, AudioSourceEndingTest,
    ::testing::Values(EndingCase{"halfSecond", 0.5f, false, 1.0f, 9}, EndingCase{"oneFrame", 0.05f, false, 1.0f, 0},
                      EndingCase{"doublePitch", 0.5f, false, 2.0f, 4}, EndingCase{"halfPitch", 0.25f, false, 0.5f, 9},
                      EndingCase{"looping", 0.1f, true, 1.0f, -1}, EndingCase{"pitchZeroHolds", 0.1f, false, 0.0f, -1}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsByItself) {
    auto put = Clip("Put", 0.2f);
    auto fix = Clip("Fix", 0.4f);
    _source->SetVolume(0.5f);
    _source->PlayOneShot(put);
    _source->PlayOneShot(put, 0.5f);  // the same clip twice overlaps too
    _frames.Step(1);
    // Starts one frame after the other two, so its 0.4 s, eight frames, run from here.
    _source->PlayOneShot(fix);

    auto plays = _backend->Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NE(plays[0].Voice, plays[1].Voice);
    for (const auto& p : plays) EXPECT_EQ(p.VoiceKind, AudioVoiceKind::OneShot);
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.5f);
    // The source's volume times the shot's own scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(plays[1].Volume, 0.25f);
    EXPECT_EQ(plays[2].Clip, fix);
    EXPECT_EQ(_source->PlayingOneShotCount(), 3);
    EXPECT_FALSE(_source->IsPlaying());  // one-shots are not the source's own clip

    _frames.Step(2);
    EXPECT_EQ(_source->PlayingOneShotCount(), 3);
    // The fourth frame since the first two began.
    _frames.Step(1);  // 0.2 s since the first two
    EXPECT_EQ(_source->PlayingOneShotCount(), 1);
    _frames.Step(4);
    EXPECT_EQ(_source->PlayingOneShotCount(), 1);
    _frames.Step(1);  // 0.4 s since the third
    EXPECT_EQ(_source->PlayingOneShotCount(), 0);
    // The backend agrees with the source's own count: no voice is left sounding.
    EXPECT_TRUE(_backend->SoundingVoices().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachRunningOneShotsWithTheirScale) {
    _source->PlayOneShot(Clip("Coin", 1.0f), 0.5f);
    auto voice = _backend->Plays().at(0).Voice;
    _source->SetVolume(0.8f);
    // The scale given at the start still applies when the source's volume changes: 0.8 * 0.5 is
    // 0.4.
    EXPECT_FLOAT_EQ(_backend->LastCallFor(voice)->Volume, 0.4f);
    _source->SetMute(true);
    EXPECT_TRUE(_backend->LastCallFor(voice)->Muted);
    _source->PlayOneShot(Clip("Tap", 1.0f));
    EXPECT_TRUE(_backend->Plays().at(1).Muted);  // muted sources still start (and time) their sounds
}

TEST_F(AudioSourceTest, StopCutsTheClipAndEveryOneShot) {
    _source->SetClip(Clip("CoinLoop", 1.0f));
    _source->SetLoop(true);
    _source->Play();
    _source->PlayOneShot(Clip("Coin", 1.0f));
    _source->PlayOneShot(Clip("Tap", 1.0f));
    _source->Stop();

    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(_source->PlayingOneShotCount(), 0);
    // One stop for the looping clip and one for each of the two one-shots.
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Stop).size(), 3u);
    EXPECT_TRUE(_backend->SoundingVoices().empty());
    // The shared count of voices has to drop as well, not just the source's own.
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
    _source->Stop();  // nothing left to stop
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Stop).size(), 3u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginningAndOneShotsGoOn) {
    _source->SetClip(Clip("CoinLoop", 0.3f));
    _source->Play();
    _source->PlayOneShot(Clip("Coin", 1.0f));
    // Four of the clip's six frames pass before the restart.
    _frames.Step(4);
    _source->Play();

    auto plays = _backend->Plays();
    ASSERT_EQ(plays.size(), 3u);
    // The restart stops the old voice and takes a new one. Nothing else is stopped, so the
    // one-shot keeps its voice.
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Stop).size(), 1u);
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Stop)[0].Voice, plays[0].Voice);
    EXPECT_EQ(_source->PlayingOneShotCount(), 1);
    // Nine frames since the first Play, past the six the clip would have lasted without the
    // restart.
    _frames.Step(5);
    EXPECT_TRUE(_source->IsPlaying());  // a fresh 0.3 s from the restart
    _frames.Step(1);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsWhatPlaysTheSameClipDoesNot) {
    auto a = Clip("A", 1.0f);
    _source->SetClip(a);
    _source->Play();
    // Setting the clip that is already set must not interrupt it; the stop counted below comes
    // from the change to another clip.
    _source->SetClip(a);
    EXPECT_TRUE(_source->IsPlaying());
    _source->SetClip(Clip("B", 1.0f));
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Stop).size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipsTimeUntilUnpaused) {
    _source->SetClip(Clip("Sound", 0.2f));
    _source->Play();
    _source->PlayOneShot(Clip("Shot", 0.2f));
    // Half of the four frames that both sounds last.
    _frames.Step(2);
    _source->Pause();
    // A paused source does not report playing, yet its one-shot is still counted below, since it
    // has not ended.
    EXPECT_FALSE(_source->IsPlaying());
    // Five times the length of the sounds: if time ran on during the pause, both would be over by
    // now.
    _frames.Step(20);
    EXPECT_EQ(_source->PlayingOneShotCount(), 1);
    _source->UnPause();
    EXPECT_TRUE(_source->IsPlaying());
    _frames.Step(1);
    EXPECT_TRUE(_source->IsPlaying());
    _frames.Step(1);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(_source->PlayingOneShotCount(), 0);
    // Two calls each, because the clip and the one-shot have their own voices.
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Pause).size(), 2u);
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::Resume).size(), 2u);
}

TEST_F(AudioSourceTest, TheListenerPausesEverythingAndSetsTheGlobalVolume) {
    _object->AddComponent<AudioListener>();
    _source->SetClip(Clip("Sound", 0.1f));
    _source->Play();
    AudioListener::SetPause(true);
    // Ten frames are 0.5 s, far beyond the 0.1 s clip, so the listener's pause must be holding its
    // time.
    _frames.Step(10);
    // Unlike a pause on the source itself, the listener's pause leaves the source reporting that
    // it plays.
    EXPECT_TRUE(_source->IsPlaying());
    AudioListener::SetPause(false);
    // The full 0.1 s was still left, which is two frames.
    _frames.Step(2);
    EXPECT_FALSE(_source->IsPlaying());

    AudioListener::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
    auto volumes = _backend->CallsOf(AudioCallKind::SetListenerVolume);
    // Exactly one, which relies on SetUp having cleared the calls made when the backend was set.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0].Volume, 0.3f);
    auto pauses = _backend->CallsOf(AudioCallKind::SetListenerPaused);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_TRUE(pauses[0].Paused);
    EXPECT_FALSE(pauses[1].Paused);
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceStopsItsSounds) {
    _source->SetClip(Clip("Loop", 1.0f));
    _source->SetLoop(true);
    _source->Play();
    // Switching the object off ends even a looping clip.
    _object->SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
    _source->Play();  // refused while inactive
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "disabled audio source"));
    // Still the one play from before: the refused call did not reach the backend.
    EXPECT_EQ(_backend->Plays().size(), 1u);

    _object->SetActive(true);
    _source->Play();
    _source->PlayOneShot(Clip("Shot", 1.0f));
    Object::Destroy(_object);
    // Lets a frame pass so that the destroy has taken effect before the voices are checked.
    _frames.Step(1);
    EXPECT_TRUE(_backend->SoundingVoices().empty());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    auto object = GameObject::Create("Ambience");
    // Switched off before the source is added, so the clip and the flag can be set before it is
    // first enabled.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("Wind", 1.0f));
    source->SetPlayOnAwake(true);
    EXPECT_TRUE(_backend->Plays().empty());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, InstantiatedSourcesCopyTheSettingsNotThePlayback) {
    _source->SetClip(Clip("Loop", 1.0f));
    _source->SetLoop(true);
    _source->SetVolume(0.3f);
    _source->SetMute(true);
    _source->Play();
    // Copied while the original is playing, to show that settings go over but the running voice
    // does not.
    auto* copy = GameObject::Instantiate(_object)->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Clip(), _source->Clip());
    EXPECT_TRUE(copy->Loop());
    EXPECT_TRUE(copy->Mute());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.3f);
    EXPECT_FALSE(copy->IsPlaying());
    // Stopping the copy must not reach the original's voice.
    copy->Stop();
    EXPECT_TRUE(_source->IsPlaying());
}

// Fails on starting and stopping a voice; the other calls still work as in the null backend.
class ThrowingAudioBackend : public NullAudioBackend {
public:
    void Play(AudioVoiceId, const AudioVoiceRequest&) override { throw std::runtime_error("device lost"); }
    void Stop(AudioVoiceId) override { throw std::runtime_error("device lost"); }
};

TEST_F(AudioSourceTest, AFailingBackendIsLoggedAndTheCallerGoesOn) {
    // Replaces the fixture's backend on the shared audio system; _backend still points to the old
    // one, so this test reads the log instead.
    Audio::SetBackend(std::make_shared<ThrowingAudioBackend>());
    _source->SetClip(Clip("Tap", 0.1f));
    EXPECT_NO_THROW(_source->Play());
    EXPECT_NO_THROW(_source->PlayOneShot(Clip("Put", 0.1f)));
    EXPECT_NO_THROW(_source->Stop());
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "device lost"));
    // Runs past the 0.1 s of both clips, so the per-frame update also has to cope with voices that
    // failed to start.
    _frames.Step(3);
}

TEST_F(AudioSourceTest, SwappingOrResettingTheBackendCutsEveryVoice) {
    _source->SetClip(Clip("Loop", 1.0f));
    _source->SetLoop(true);
    _source->Play();
    AudioListener::SetVolume(0.5f);
    auto next = std::make_shared<NullAudioBackend>();
    Audio::SetBackend(next);
    // The old backend is told once to stop everything, which covers the looping voice.
    EXPECT_EQ(_backend->CallsOf(AudioCallKind::StopAll).size(), 1u);
    EXPECT_FALSE(_source->IsPlaying());
    // The new device starts with the listener's volume.
    ASSERT_EQ(next->CallsOf(AudioCallKind::SetListenerVolume).size(), 1u);
    EXPECT_FLOAT_EQ(next->CallsOf(AudioCallKind::SetListenerVolume)[0].Volume, 0.5f);

    // The source itself survives the swap: it can play again on the new backend, which gives the
    // reset a voice to cut.
    _source->Play();
    ResetEngineState();
    EXPECT_EQ(next->CallsOf(AudioCallKind::StopAll).size(), 1u);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
    // The reset puts in a fresh null backend rather than keeping the one set here, and the
    // listener's volume goes back from 0.5 to 1.
    EXPECT_NE(Audio::GetBackend(), next);
    EXPECT_NE(std::dynamic_pointer_cast<NullAudioBackend>(Audio::GetBackend()), nullptr);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

}  // namespace
