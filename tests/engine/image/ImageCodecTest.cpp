/*
 * Exercises the PNG and JPEG codec from three sides: round trips of generated pictures, hand-built
 * or damaged bytes, and files on disk. Valid input must come back as RGBA pixels, exactly for PNG
 * and within a tolerance for JPEG. Broken input must end in ImageFormatException, while bad
 * arguments and file system failures have their own exception types. The damaged cases patch bytes
 * at offsets worked out from the two file formats, so they depend on the layout the encoders
 * write. The file tests each run in a fresh temporary folder, which lets them check for leftovers
 * by listing it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/image/ImageCodec.h"
#include "tests/engine/image/TestPictures.h"

using namespace engine;
using namespace imagetest;

namespace {

// Where the JPEG's frame header keeps height and width (two bytes each, after marker, length, precision).
std::size_t JpegFrameSizeOffset(const Bytes& jpeg) {
    // The search starts after the two-byte start marker and stops while the four size bytes, i + 5
    // to i + 8, are still inside the file. 0xC0 marks a baseline frame and 0xC2 a progressive one.
    // It looks at plain bytes and does not walk segments, so no earlier segment may hold such a
    // pair.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 5;
    ADD_FAILURE() << "no frame header";
    // The test is already marked as failed here; 0 only gives the caller an index it can use to
    // carry on.
    return 0;
}

// A linear congruential generator: the same seed gives the same bytes on each run, and the
// unsigned arithmetic wraps at 2^32 by definition. The top byte is taken because the low bits of
// such a generator repeat after short periods.
Bytes PseudoRandomBytes(std::size_t count, std::uint32_t seed) {
    Bytes out(count);
    for (auto& b : out) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return out;
}

}  // namespace

TEST(ImageCodec, PngRoundTripIsExactWithAndWithoutAlpha) {
    for (bool opaque : {false, true}) {
        PixelImage original = MakeGradient(37, 23, opaque);
        Bytes png = EncodePng(original);
        // Byte 25, checked next, is the colour type: 8 signature bytes, 4 of length, 4 of chunk
        // type, 4 of width, 4 of height and 1 of bit depth come before it.
        EXPECT_EQ(SniffImageFormat(png), ImageFormat::Png);
        // An opaque picture is stored as RGB (colour type 2), one with alpha as RGBA (6).
        EXPECT_EQ(png[25], opaque ? 2 : 6);
        PixelImage decoded = DecodeImage(png);
        EXPECT_EQ(decoded.Width, 37);
        EXPECT_EQ(decoded.Height, 23);
        EXPECT_EQ(decoded.Pixels, original.Pixels) << "opaque " << opaque;
    }
}

TEST(ImageCodec, JpegRoundTripStaysWithinTolerance) {
    PixelImage original = MakeGradient(64, 48, false);
    Bytes jpeg = EncodeJpeg(original, 95);
    EXPECT_EQ(SniffImageFormat(jpeg), ImageFormat::Jpeg);
    PixelImage decoded = DecodeImage(jpeg);
    ASSERT_EQ(decoded.Width, 64);
    ASSERT_EQ(decoded.Height, 48);
    int worst = 0;
    double total = 0;
    for (std::size_t i = 0; i < decoded.Pixels.size(); ++i) {
        // Each fourth byte is alpha. It is checked exactly and kept out of the error sum, which is
        // why the mean below divides by three samples per pixel.
        if (i % 4 == 3) {
            EXPECT_EQ(decoded.Pixels[i], 255) << "JPEG has no alpha";
            continue;
        }
        int diff = std::abs(int{decoded.Pixels[i]} - int{original.Pixels[i]});
        worst = std::max(worst, diff);
        total += diff;
    }
    EXPECT_LE(worst, 12);
    EXPECT_LE(total / (64 * 48 * 3), 2.0);

    // The quality reaches the encoder: on a busy picture a low one is much smaller.
    PixelImage busy = MakeChecker(64, 64, 3, {250, 20, 20, 255}, {10, 10, 240, 255});
    // Doubling the left side asks for less than half the size, so a quality that was ignored would
    // fail here.
    EXPECT_LT(EncodeJpeg(busy, 20).size() * 2, EncodeJpeg(busy, 95).size());
    // Qualities just outside 1 to 100 are refused, not clamped.
    EXPECT_THROW(EncodeJpeg(original, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(EncodeJpeg(original, 101), ArgumentOutOfRangeException);
    EXPECT_THROW(EncodePng(PixelImage()), ArgumentException);
}

// Kinds of PNG our encoder never writes but players' files and downloads use.
TEST(ImageCodec, PngKindsDecodeToRgba) {
    struct Case {
        const char* name;
        Bytes png;
        std::vector<Color32> expected;
    };
    // The leading 0 of each row is the PNG filter type "none", so the bytes after it are the
    // samples themselves. In the palette case the row {0, 1, 0} picks entry 1 and then entry 0;
    // the transparency list has one value, so entry 0 gets alpha 0x80 and entry 1 stays opaque.
    std::vector<Case> cases = {
        {"grey 8", BuildPng(2, 1, 8, 0, 0, {0, 0, 200}), {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        // 1-bit grey: bits 1,0,1 padded to a byte.
        {"grey 1",
         BuildPng(3, 1, 1, 0, 0, {0, 0b1010'0000}),
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey alpha", BuildPng(1, 1, 8, 4, 0, {0, 90, 30}), {{90, 90, 90, 30}}},
        {"palette with transparency",
         BuildPng(2, 1, 8, 3, 0, {0, 1, 0}, {10, 20, 30, 40, 50, 60}, {0x80}),
         {{40, 50, 60, 255}, {10, 20, 30, 0x80}}},
        // 16-bit samples scale to 8 bits: 0xFFFF -> 255, 0x8080 -> 128, 0x0101 -> 1.
        {"rgb 16", BuildPng(1, 1, 16, 2, 0, {0, 0xFF, 0xFF, 0x80, 0x80, 0x01, 0x01}), {{255, 128, 1, 255}}},
        // Adam7 on 2 x 2: pass 1 holds (0,0), pass 6 holds (1,0), pass 7 holds the second row.
        {"interlaced rgb",
         BuildPng(2, 2, 8, 2, 1, {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}),
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}},
    };
    for (const Case& c : cases) {
        PixelImage decoded = DecodePng(c.png);
        // This must stop the test on a mismatch: MakeImage reads width * height entries from the
        // expected list without checking its length.
        ASSERT_EQ(decoded.Width * decoded.Height, static_cast<int>(c.expected.size())) << c.name;
        EXPECT_EQ(decoded.Pixels, MakeImage(decoded.Width, decoded.Height, c.expected).Pixels) << c.name;
    }
}

TEST(ImageCodec, ReadImageSizeNeedsOnlyTheHeader) {
    Bytes png = EncodePng(MakeGradient(300, 200));
    Bytes jpeg = EncodeJpeg(MakeGradient(300, 200), 80);
    EXPECT_EQ(ReadImageSize(png), (ImageSize{300, 200}));
    EXPECT_EQ(ReadImageSize(jpeg), (ImageSize{300, 200}));

    // Cut short after the header: the size still reads, the pixels do not.
    Bytes pngHead(png.begin(), png.begin() + 33);
    Bytes jpegHead(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    // The 33 bytes kept are the 8-byte signature and the complete IHDR chunk: 4 of length, 4 of
    // type, 13 of data and 4 of CRC.
    EXPECT_EQ(ReadImageSize(pngHead), (ImageSize{300, 200}));
    EXPECT_EQ(ReadImageSize(jpegHead), (ImageSize{300, 200}));
    EXPECT_THROW(DecodeImage(pngHead), ImageFormatException);
    EXPECT_THROW(DecodeImage(jpegHead), ImageFormatException);

    // Sizes past the limits are reported as they are, for the caller to judge.
    Bytes huge = BuildPng(100000, 100000, 8, 6, 0, {0});
    EXPECT_EQ(ReadImageSize(huge), (ImageSize{100000, 100000}));
    EXPECT_THROW(CheckImageSize(ReadImageSize(huge)), ImageFormatException);

    EXPECT_THROW(ReadImageSize(Bytes{}), ImageFormatException);
    // Twenty bytes end right after the width field, so the height is missing.
    EXPECT_THROW(ReadImageSize(Bytes(png.begin(), png.begin() + 20)), ImageFormatException);
    Bytes badHeaderCrc = png;
    // The header's CRC fills bytes 29 to 32; flipping its last byte leaves the size itself intact,
    // so only the checksum can give the fault away.
    badHeaderCrc[32] ^= 0xFF;
    EXPECT_THROW(ReadImageSize(badHeaderCrc), ImageFormatException);
}

TEST(ImageCodec, BrokenInputsAreRefused) {
    const Bytes png = EncodePng(MakeGradient(40, 30, false));
    // Busy enough that the scan, not the tables, makes up most of the file.
    const Bytes jpeg = EncodeJpeg(MakeChecker(96, 64, 3, {250, 20, 20, 255}, {10, 10, 240, 255}), 90);
    const std::size_t idat = FindChunk(png, "IDAT");
    // FindChunk returns the offset of a chunk's length field. The distance to IEND is therefore
    // the data plus 12 bytes of length, type and CRC, provided a single IDAT chunk stands right
    // before IEND.
    const std::size_t idatLength = FindChunk(png, "IEND") - idat - 12;

    // The bytes come in by value, so each case damages its own copy and the source picture stays
    // whole for the next one.
    auto withByte = [](Bytes bytes, std::size_t at, std::uint8_t xorMask) {
        bytes[at] ^= xorMask;
        return bytes;
    };
    auto prefix = [](const Bytes& bytes, std::size_t count) {
        return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    };
    // The frame header stores height before width, high byte first: 60000 is 0xEA60 and is written
    // as 0xEA, 0x60.
    auto withJpegSize = [&](std::uint16_t width, std::uint16_t height) {
        Bytes bytes = jpeg;
        std::size_t at = JpegFrameSizeOffset(bytes);
        bytes[at] = static_cast<std::uint8_t>(height >> 8), bytes[at + 1] = static_cast<std::uint8_t>(height);
        bytes[at + 2] = static_cast<std::uint8_t>(width >> 8), bytes[at + 3] = static_cast<std::uint8_t>(width);
        return bytes;
    };
    Bytes pngSignatureThenNoise = prefix(png, 8);
    Bytes noise = PseudoRandomBytes(4096, 7);
    pngSignatureThenNoise.insert(pngSignatureThenNoise.end(), noise.begin(), noise.end());
    Bytes jpegMarkerThenNoise = {0xFF, 0xD8, 0xFF};
    jpegMarkerThenNoise.insert(jpegMarkerThenNoise.end(), noise.begin(), noise.end());
    Bytes jpegScanNoise = jpeg;
    // The last two bytes, the end marker, are kept, so this case differs from the one without its
    // end marker: only the compressed data is wrong.
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) jpegScanNoise[i] = noise[i % noise.size()];

    struct Case {
        const char* name;
        Bytes bytes;
        const char* messagePart;  // expected somewhere in the message, when not empty
    };
    // PNG offsets count from the IDAT length field: data begins at + 8 and the CRC at + 8 +
    // length, so a further + 3 hits the CRC's last byte. Offset 29 is the first CRC byte of the
    // header chunk. The messages with "8192" rest on the default limits.
    std::vector<Case> cases = {
        {"empty", {}, "empty"},
        {"random bytes", PseudoRandomBytes(4096, 1), "neither"},
        {"png signature then noise", pngSignatureThenNoise, ""},
        {"jpeg marker then noise", jpegMarkerThenNoise, ""},
        {"jpeg truncated in the scan", prefix(jpeg, jpeg.size() * 2 / 3), "truncated"},
        {"jpeg without its end marker", prefix(jpeg, jpeg.size() - 2), ""},
        {"jpeg scan overwritten", jpegScanNoise, ""},
        {"jpeg huge size", withJpegSize(60000, 60000), "8192"},
        {"jpeg zero height", withJpegSize(40, 0), ""},
        {"png truncated in the pixels", prefix(png, idat + 8 + idatLength / 2), "truncated"},
        {"png without its end chunk", prefix(png, png.size() - 12), "truncated"},
        {"png bad pixel data crc", withByte(png, idat + 8 + idatLength + 3, 0x01), "CRC"},
        {"png pixel data changed", withByte(png, idat + 8 + idatLength / 2, 0x40), ""},
        {"png bad header crc", withByte(png, 29, 0x01), "CRC"},
        {"png huge size", BuildPng(100000, 100000, 8, 6, 0, {0}), "8192"},
        {"png huge beyond libpng", BuildPng(0x7FFFFFFF, 1, 8, 6, 0, {0}), ""},
        {"png zero width", BuildPng(0, 10, 8, 6, 0, {}), ""},
        {"png too few rows", BuildPng(2, 2, 8, 0, 0, {0, 1, 2}), ""},
        {"png bad bit depth", BuildPng(1, 1, 7, 0, 0, {0, 0}), ""},
    };
    for (const Case& c : cases) {
        try {
            PixelImage image = DecodeImage(c.bytes);
            ADD_FAILURE() << c.name << ": decoded a " << image.Width << " x " << image.Height << " picture";
        } catch (const ImageFormatException& e) {
            // An empty messagePart is found at position 0 of any message, so those cases check the
            // exception type alone.
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": wrong kind of error: " << e.what();
        }
    }
}

// The limits are the longest side and then the number of pixels. A 64 x 32 picture has 2048
// pixels, so {64, 2048} just passes, while a side of 63 or a count of 2047 each refuses it on its
// own.
TEST(ImageCodec, LimitsAreConfigurableAndInclusive) {
    Bytes png = EncodePng(MakeGradient(64, 32));
    Bytes jpeg = EncodeJpeg(MakeGradient(64, 32), 80);
    for (const Bytes& bytes : {png, jpeg}) {
        EXPECT_NO_THROW(DecodeImage(bytes, {64, 64 * 32}));
        EXPECT_THROW(DecodeImage(bytes, {63, 64 * 32}), ImageFormatException);
        EXPECT_THROW(DecodeImage(bytes, {64, 64 * 32 - 1}), ImageFormatException);
    }
    EXPECT_NO_THROW(CheckImageSize({8192, 8192}));
    // One pixel row keeps the count tiny, so the side limit alone must refuse this; the next line
    // shows that a zero side is refused too.
    EXPECT_THROW(CheckImageSize({8193, 1}), ImageFormatException);
    EXPECT_THROW(CheckImageSize({1, 0}), ImageFormatException);
}

// Gives each test a folder of its own and removes it with its contents afterwards, so a listing
// shows just what that test wrote.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "image-files-XXXXXX";
        // mkdtemp replaces the X's in the buffer it is given, so the string must be writable and
        // is copied to the member only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) names.push_back(entry.path().filename());
        // Directory iteration has no fixed order; sorting lets the tests compare against a plain
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string _folder;
};

TEST_F(ImageFiles, SaveReplacesAtomicallyAndLoadReadsBack) {
    std::string path = _folder + "/photo.png";
    SaveImageFile(path, MakeChecker(8, 8, 2, {255, 0, 0, 255}, {0, 0, 255, 128}), ImageFormat::Png);
    PixelImage replacement = MakeGradient(20, 10, false);
    // The second save goes to an existing file with a different picture, so reading back the
    // replacement proves the old content is gone.
    SaveImageFile(path, replacement, ImageFormat::Png);
    EXPECT_EQ(LoadImageFile(path).Pixels, replacement.Pixels);

    SaveImageFile(_folder + "/photo.jpg", replacement, ImageFormat::Jpeg, 90);
    // JPEG loses detail, so only the size is compared; encoding the loaded picture again lets
    // ReadImageSize report it.
    EXPECT_EQ(ReadImageSize(EncodeJpeg(LoadImageFile(_folder + "/photo.jpg"))), (ImageSize{20, 10}));
    // No temporary file is left behind.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"photo.jpg", "photo.png"}));
}

TEST_F(ImageFiles, FailuresRaiseIoErrorsAndLeaveNothingBehind) {
    PixelImage image = MakeGradient(4, 4);
    EXPECT_THROW(SaveImageFile(_folder + "/missing/photo.png", image, ImageFormat::Png), IOException);
    // The rename fails when the target is a folder: the temporary copy must go.
    std::filesystem::create_directory(_folder + "/taken.png");
    EXPECT_THROW(SaveImageFile(_folder + "/taken.png", image, ImageFormat::Png), IOException);
    EXPECT_THROW(SaveImageFile(_folder + "/x.bmp", image, ImageFormat::Unknown), ArgumentException);
    // The folder made by the test itself is the one entry allowed, so neither a partial x.bmp nor
    // a temporary copy may remain.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"taken.png"}));

    EXPECT_THROW(LoadImageFile(_folder + "/absent.png"), IOException);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(_folder + "/text.png") << "not a picture";
    try {
        LoadImageFile(_folder + "/text.png");
        ADD_FAILURE() << "loaded a text file";
    } catch (const ImageFormatException& e) {
        // The decoder sees only bytes, so the load has to add the file name to the message.
        EXPECT_NE(std::string(e.what()).find("text.png"), std::string::npos) << e.what();
    }
}
