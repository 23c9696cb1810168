/*
 * Checks that a clip's length, channels and frequency are read from WAV and Ogg headers, and that
 * broken headers are refused. MakeWav and MakeOgg build whole files in memory from a few numbers,
 * so a test can bend one field and leave the rest correct. The parser tests hand these bytes
 * straight to AudioClip. The resource tests write them to a temporary content folder and load them
 * by name, where a bad file gives null and a warning instead of an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Writes the lowest byte first, as both formats need on any machine: 8000 is 0x1F40 and becomes 40
// 1F 00 00.
void PutU32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}
void PutU64(std::string& b, std::uint64_t v) {
    // The cast keeps the low 32 bits, which go first; the high half follows.
    PutU32(b, static_cast<std::uint32_t>(v));
    PutU32(b, static_cast<std::uint32_t>(v >> 32));
}

// Describes one test file. The cases fill it by position, so the order of the fields matters.
struct WavShape {
    int Channels = 1;
    int Frequency = 8000;
    int Bits = 16;
    std::uint32_t Frames = 8000;
    std::string ChunkBeforeData;          // an extra chunk (odd sizes get their pad byte)
    std::uint32_t DeclaredDataBytes = 0;  // 0: the true size
    std::size_t CutBytes = 0;             // bytes dropped from the end of the file
};

// Builds everything after the outer size first, because the RIFF header has to state the length of
// that part.
std::string MakeWav(const WavShape& shape) {
    // Bytes for one sample across all channels: 2 channels of 16 bits give 4. Times the frequency
    // this is also the byte rate, 176400 at 44100 Hz.
    std::uint16_t blockAlign = static_cast<std::uint16_t>(shape.Channels * shape.Bits / 8);
    std::uint32_t dataBytes = shape.Frames * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    // A plain PCM format chunk is 16 bytes long, and the 1 after it is the format tag for PCM.
    PutU32(body, 16);
    PutU16(body, 1);
    PutU16(body, static_cast<std::uint16_t>(shape.Channels));
    PutU32(body, static_cast<std::uint32_t>(shape.Frequency));
    PutU32(body, static_cast<std::uint32_t>(shape.Frequency) * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, static_cast<std::uint16_t>(shape.Bits));
    if (!shape.ChunkBeforeData.empty()) {
        body += "LIST";
        // The stated size leaves out the pad byte: "abc" says 3 but takes up 4, and a reader that
        // forgets this looks for the next chunk one byte too early.
        PutU32(body, static_cast<std::uint32_t>(shape.ChunkBeforeData.size()));
        body += shape.ChunkBeforeData;
        if (shape.ChunkBeforeData.size() % 2) body.push_back('\0');
    }
    body += "data";
    // The stated size may differ from the real one, while the samples appended below always have
    // the true length.
    PutU32(body, shape.DeclaredDataBytes ? shape.DeclaredDataBytes : dataBytes);
    body.append(dataBytes, '\x10');
    std::string file = "RIFF";
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    file += body;
    // Cut after the sizes are written, so the headers still promise the full length.
    file.resize(file.size() - shape.CutBytes);
    return file;
}

// Two pages: the Vorbis identification header, then a last page whose granule is the sample count.
std::string MakeOgg(int channels, std::uint32_t frequency, std::uint64_t samples) {
    auto page = [](std::uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p.push_back('\0');  // version
        p.push_back('\2');  // flags
        PutU64(p, granule);
        PutU32(p, 1);  // serial
        PutU32(p, 0);  // sequence
        PutU32(p, 0);  // checksum (not checked)
        // One segment, with its length in the single byte that follows, so a packet has to stay
        // below 255 bytes. The two used here are 30 and 40 bytes.
        p.push_back('\1');
        p.push_back(static_cast<char>(packet.size()));
        return p + packet;
    };
    // The hex escape ends at the v, which is not a hex digit, so this is one byte of value 1
    // followed by the word.
    std::string ident = "\x01vorbis";
    PutU32(ident, 0);
    ident.push_back(static_cast<char>(channels));
    PutU32(ident, frequency);
    PutU32(ident, 0);
    PutU32(ident, 128000);
    PutU32(ident, 0);
    ident.push_back('\xB8');
    ident.push_back('\x01');
    return page(0, ident) + page(samples, std::string(40, '\x55'));
}

// Shape says how to build the file; the three numbers after it are what the clip should report.
struct WavCase {
    const char* Name;
    WavShape Shape;
    float Length;
    int Channels;
    int Frequency;
};

// gtest prints a case by its name, not its bytes (which differ between builds).
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.Name; }

class WavHeaderTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavHeaderTest, LengthChannelsAndFrequencyComeFromTheHeader) {
    const auto& c = GetParam();
    std::string bytes = MakeWav(c.Shape);
    auto clip = AudioClip::FromWav("tap", bytes, "/content/tap.wav");
    EXPECT_FLOAT_EQ(clip->Length(), c.Length);
    EXPECT_EQ(clip->Channels(), c.Channels);
    EXPECT_EQ(clip->Frequency(), c.Frequency);
    EXPECT_EQ(clip->Name(), "tap");
    EXPECT_EQ(clip->FilePath(), "/content/tap.wav");
    // The clip keeps the whole file as it was given, header included.
    EXPECT_EQ(clip->Bytes(), bytes);
}

// Length is frames divided by frequency: 11025 / 22050 gives 0.5 for stereo8. In the truncated
// case 8000 frames of 2 bytes make 16000 bytes; cutting 8000 leaves 4000 frames, or 0.5 s. With
// the size at its maximum the 4000 frames really present decide.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WavHeaderTest,
    ::testing::Values(WavCase{"mono16", {1, 8000, 16, 8000, "", 0, 0}, 1.0f, 1, 8000},
                      WavCase{"stereo8", {2, 22050, 8, 11025, "", 0, 0}, 0.5f, 2, 22050},
                      WavCase{"stereo16", {2, 44100, 16, 4410, "", 0, 0}, 0.1f, 2, 44100},
                      // A metadata chunk with an odd size, then its pad byte, before the samples.
                      WavCase{"oddChunkFirst", {1, 8000, 16, 2000, "abc", 0, 0}, 0.25f, 1, 8000},
                      // A cut-off file counts only the samples it holds.
                      WavCase{"truncated", {1, 8000, 16, 8000, "", 0, 8000}, 0.5f, 1, 8000},
                      // Streaming writers leave the size at its maximum.
                      WavCase{"unknownSize", {1, 8000, 16, 4000, "", 0xFFFFFFFFu, 0}, 0.5f, 1, 8000}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(WavHeaderErrors, BrokenHeadersAreRefused) {
    std::string good = MakeWav({});
    // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36.
    std::string noData = good.substr(0, 36);  // RIFF, WAVE and the format chunk only
    std::string zeroChannels = good;
    // The channel count sits 2 bytes into the format data, which starts at 20, so it takes bytes
    // 22 and 23.
    zeroChannels[22] = 0;
    zeroChannels[23] = 0;
    // The AVI string is given its length of 12, as it would otherwise end at its first zero byte.
    // The 30-byte piece stops in the middle of the format chunk.
    for (const std::string& bytes : {std::string(), std::string("RIFF\0\0\0\0AVI ", 12), good.substr(0, 30), noData,
                                     zeroChannels, MakeOgg(1, 8000, 8000)}) {
        EXPECT_THROW(AudioClip::FromWav("x", bytes), FormatException) << bytes.size();
    }
}

TEST(OggHeader, LengthFromTheLastGranule) {
    // 66150 samples at 44100 Hz are 1.5 s; the granule counts samples per channel, so stereo does
    // not halve it.
    auto clip = AudioClip::FromOgg("loop", MakeOgg(2, 44100, 66150));
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 44100);
    // Only the identification page: the length is not known cheaply.
    EXPECT_EQ(AudioClip::FromOgg("short", MakeOgg(1, 8000, 0))->Length(), 0.0f);
    EXPECT_THROW(AudioClip::FromOgg("x", MakeWav({})), FormatException);
}

// Gives a test its own content folder on disk and puts the old content path back afterwards.
class AudioClipResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The seed and the fixture's address in the name make it unlikely that two runs share a
        // folder.
        _dir = std::filesystem::temp_directory_path() /
               ("audio-clips-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_dir / "Sounds");
        _oldContent = Application::ContentPath();
        Application::SetContentPath(_dir.string());
    }
    void TearDown() override {
        Application::SetContentPath(_oldContent);
        std::filesystem::remove_all(_dir);
        EngineTest::TearDown();
    }
    // The stream is a temporary, so the file is closed, and complete, when the statement ends.
    // Binary mode keeps bytes that look like line ends unchanged.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(_dir / "Sounds" / name, std::ios::binary) << bytes;
    }
    std::filesystem::path _dir;
    std::string _oldContent;
};

TEST_F(AudioClipResourcesTest, WavAndOggLoadByNameAsTheSameClipEachTime) {
    Write("Tap.wav", MakeWav({1, 8000, 16, 2000, "", 0, 0}));
    Write("CoinLoop.ogg", MakeOgg(1, 8000, 16000));
    auto tap = Resources::Load<AudioClip>("Sounds/Tap");
    auto loop = Resources::Load<AudioClip>("Sounds/CoinLoop");
    ASSERT_TRUE(tap);
    ASSERT_TRUE(loop);
    EXPECT_EQ(tap->Name(), "Tap");
    EXPECT_FLOAT_EQ(tap->Length(), 0.25f);
    EXPECT_EQ(tap->FilePath(), (_dir / "Sounds" / "Tap.wav").string());
    EXPECT_FLOAT_EQ(loop->Length(), 2.0f);
    // Compares pointers: a second load has to give back the same clip, not an equal one.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Tap"), tap);
}

TEST_F(AudioClipResourcesTest, AnUnreadableFileLoadsAsNothingWithAWarning) {
    // Begins like a WAV file but has no usable chunks, so parsing fails.
    Write("Broken.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken"), nullptr);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Sounds/Broken"));
}

}  // namespace
