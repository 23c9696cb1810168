#include <gtest/gtest.h>

#include <string>

#include "engine/image/BackgroundDecode.h"
#include "engine/image/ImageCodec.h"
#include "tests/engine/image/TestPictures.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class BackgroundDecodeTest : public enginetest::EngineTest {};

// The worker decodes; the task ends on the main thread in a later frame, never inside the call,
// with the picture or the decoder's refusal.
TEST_F(BackgroundDecodeTest, ThePictureOrTheRefusalArrivesInALaterFrame) {
    const PixelImage original = imagetest::MakeGradient(64, 48);
    const auto png = EncodePng(original);
    auto decoding = DecodeImageInBackground(std::string(png.begin(), png.end()));
    auto refused = DecodeImageInBackground("not a picture");
    EXPECT_FALSE(decoding.IsCompleted());
    EXPECT_FALSE(refused.IsCompleted());
    ASSERT_GE(_frames.StepUntilReal([&] { return decoding.IsCompleted() && refused.IsCompleted(); }), 1);
    ASSERT_TRUE(decoding.IsCompletedSuccessfully());
    EXPECT_EQ(decoding.GetResult().Pixels, original.Pixels);
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THROW(refused.GetResult(), ImageFormatException);
}

}  // namespace
