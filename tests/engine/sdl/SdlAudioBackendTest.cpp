#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/sdl/SdlAudioBackend.h"

using namespace engine;
using engine::sdl::SdlAudioBackend;

namespace {

// One second of 16-bit mono silence as a .wav file.
std::string SilentWave() {
    const std::uint32_t rate = 22050, samples = rate;
    std::string b;
    auto u32 = [&b](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&b](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    b += "RIFF";
    u32(36 + samples * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    b += "data";
    u32(samples * 2);
    b.append(samples * 2, '\0');
    return b;
}

// The dummy driver mixes without a sound card, so this runs anywhere.
TEST(SdlAudioBackendTest, VoicesPlayPauseAndStopOnMixerChannels) {
    SdlAudioBackend backend("dummy");
    auto clip = AudioClip::FromWav("silence", SilentWave());
    AudioVoiceRequest request;
    request.Clip = clip;
    backend.Play(1, request);
    backend.Play(2, request);
    EXPECT_TRUE(backend.IsVoicePlaying(1));
    EXPECT_TRUE(backend.IsVoicePlaying(2));

    backend.Pause(1);
    EXPECT_FALSE(backend.IsVoicePlaying(1));
    backend.SetListenerPaused(true);
    EXPECT_FALSE(backend.IsVoicePlaying(2));
    backend.SetListenerPaused(false);
    EXPECT_TRUE(backend.IsVoicePlaying(2));
    EXPECT_FALSE(backend.IsVoicePlaying(1));  // its own pause outlasts the listener's
    backend.Resume(1);
    EXPECT_TRUE(backend.IsVoicePlaying(1));

    backend.Stop(1);
    EXPECT_FALSE(backend.IsVoicePlaying(1));
    backend.StopAll();
    EXPECT_FALSE(backend.IsVoicePlaying(2));
}

TEST(SdlAudioBackendTest, AClipWithoutFileBytesPlaysNothing) {
    SdlAudioBackend backend("dummy");
    AudioVoiceRequest request;
    request.Clip = std::make_shared<AudioClip>("generated", 1.0f);
    backend.Play(1, request);
    EXPECT_FALSE(backend.IsVoicePlaying(1));
}

}  // namespace
