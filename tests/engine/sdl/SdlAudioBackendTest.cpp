#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudioBackend.h"

using namespace engine;
using engine::sdl::SdlAudioBackend;
using engine::sdl::SdlAudioOpening;

namespace {

// 16-bit mono .wav bytes: one second of silence, or `seconds` of a 440 Hz tone.
std::string Wave(float seconds, bool tone) {
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds);
    std::string b;
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&b](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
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
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(tone ? static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate)))
                 : 0);
    return b;
}

std::string SilentWave() { return Wave(1.0f, false); }

// What SDL's disk driver wrote while `play` ran on a fresh backend: the mixer's real output.
std::string DiskOutput(const std::function<void(SdlAudioBackend&)>& play) {
    const auto file =
        std::filesystem::temp_directory_path() / ("puzzle-disk-audio-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlAudioBackend backend("disk");
        play(backend);
        // The disk driver mixes and writes on its own thread, in real time: wait for the voice to
        // end, then for the file to grow past what was mixed by then (the writes are buffered).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const auto size = [&] {
            std::error_code ec;
            const auto bytes = std::filesystem::file_size(file, ec);
            return ec ? std::uintmax_t{0} : bytes;
        };
        while (backend.IsVoicePlaying(1) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto mixed = size();
        while (size() < mixed + 16384 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

int Peak(const std::string& pcm16) {
    int peak = 0;
    for (std::size_t i = 0; i + 1 < pcm16.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(pcm16[i]) |
                                                      (static_cast<std::uint8_t>(pcm16[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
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

TEST(SdlAudioBackendTest, APlayedClipIsHeardOnTheDeviceAndAMutedOneIsNot) {
    auto clip = AudioClip::FromWav("tone", Wave(0.2f, true));
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "heard");
        const std::string output = DiskOutput([&](SdlAudioBackend& backend) {
            AudioVoiceRequest request;
            request.Clip = clip;
            request.Muted = muted;
            backend.Play(1, request);
        });
        ASSERT_GT(output.size(), 4000u) << "the disk driver wrote nothing";
        if (muted)
            EXPECT_EQ(Peak(output), 0);
        else
            EXPECT_GT(Peak(output), 3000);
    }
}

TEST(SdlAudioBackendTest, AClipWithoutFileBytesPlaysNothing) {
    SdlAudioBackend backend("dummy");
    AudioVoiceRequest request;
    request.Clip = std::make_shared<AudioClip>("generated", 1.0f);
    backend.Play(1, request);
    EXPECT_FALSE(backend.IsVoicePlaying(1));
}

// The device opens beside the game's frames and reaches the engine once, on the main thread; a
// driver that fails leaves the game silent with the reason in the log.
TEST(SdlAudioBackendTest, TheDeviceOpenedOnItsOwnThreadReachesTheEngineOnce) {
    struct Case {
        const char* Driver;
        bool Opens;
    };
    for (const Case& c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.Driver);
        auto log = std::make_shared<CaptureLogSink>();
        Log::AddSink(log);
        Audio::SetBackend(nullptr);
        const auto silent = Audio::GetBackend();
        {
            SdlAudioOpening opening(c.Driver);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!opening.HandOver() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(opening.HandOver()) << "the opening never ended";
            const auto handed = Audio::GetBackend();
            EXPECT_EQ(handed != silent, c.Opens);
            EXPECT_EQ(std::dynamic_pointer_cast<SdlAudioBackend>(handed) != nullptr, c.Opens);
            EXPECT_TRUE(opening.HandOver());
            EXPECT_EQ(Audio::GetBackend(), handed) << "handed over once";
        }
        bool warned = false;
        for (const auto& entry : log->Entries())
            warned |= entry.Level == LogLevel::Warning && entry.Text.starts_with("Playing without sound: ");
        EXPECT_EQ(warned, !c.Opens);
        Audio::SetBackend(nullptr);
        Log::RemoveSink(log);
    }
}

// A game that ends while the device is still opening waits for it and closes it.
TEST(SdlAudioBackendTest, AnOpeningNeverHandedOverClosesItsDevice) {
    {
        SdlAudioOpening opening("dummy");
    }
    SdlAudioBackend again("dummy");  // the device was closed: it opens again
}

}  // namespace
