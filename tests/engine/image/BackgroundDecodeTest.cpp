#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/image/BackgroundDecode.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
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
    ASSERT_TRUE(decoding.GetResult());
    EXPECT_EQ(decoding.GetResult()->Pixels, original.Pixels);
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_THROW(refused.GetResult(), ImageFormatException);
}

// An engine reset drops the worker's posts; a decode still owed ends cancelled then, and a
// coroutine waiting for it unwinds instead of waiting for ever. The late post changes nothing.
TEST_F(BackgroundDecodeTest, AResetEndsADecodeStillOwedAsCancelled) {
    const auto png = EncodePng(imagetest::MakeGradient(64, 48));
    auto decoding = DecodeImageInBackground(std::string(png.begin(), png.end()));
    bool unwound = false;
    auto waiter = [](Task<std::shared_ptr<PixelImage>> task, bool& flag) -> Task<void> {
        try {
            co_await task;
        } catch (const OperationCanceledException&) {
            flag = true;
        }
    }(decoding, unwound);
    ResetEngineState();
    EXPECT_TRUE(decoding.IsCanceled());
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(waiter.IsCompleted());
    _frames.Step(3);
    EXPECT_TRUE(decoding.IsCanceled());
}

// A picture asked for with LoadAsync decodes on the worker: the load ends frames later with the
// pixels Load would give, cached so both ways then share it; a broken file comes back empty and
// the loader's own warning says why.
TEST_F(BackgroundDecodeTest, PicturesLoadedAsyncDecodeOnTheWorkerAndShareTheCache) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("background-resources-" + std::to_string(::getpid()));
    fs::create_directories(root / "Pictures");
    const PixelImage original = imagetest::MakeGradient(64, 48);
    SaveImageFile((root / "Pictures" / "card.png").string(), original, ImageFormat::Png);
    std::ofstream(root / "Pictures" / "broken.png", std::ios::binary) << "not a picture";
    Application::SetContentPath(root.string());
    Texture2D::Install();

    auto texture = Resources::LoadAsync<Texture2D>("Pictures/card");
    auto sprite = Resources::LoadAsync<Sprite>("Pictures/card");
    auto broken = Resources::LoadAsync<Sprite>("Pictures/broken");
    EXPECT_FALSE(texture.IsCompleted());
    ASSERT_GE(
        _frames.StepUntilReal([&] { return texture.IsCompleted() && sprite.IsCompleted() && broken.IsCompleted(); }),
        1);
    ASSERT_TRUE(texture.GetResult());
    EXPECT_EQ(texture.GetResult()->Name(), "card");
    EXPECT_EQ(texture.GetResult()->Image().Pixels, original.Pixels);
    EXPECT_EQ(Resources::Load<Texture2D>("Pictures/card"), texture.GetResult());
    ASSERT_TRUE(sprite.GetResult());
    EXPECT_EQ(sprite.GetResult()->TextureRect(), Rect(0, 0, 64, 48));
    EXPECT_EQ(Resources::Load<Sprite>("Pictures/card"), sprite.GetResult());
    EXPECT_EQ(broken.GetResult(), nullptr);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "broken.png could not be loaded"));

    auto again = Resources::LoadAsync<Texture2D>("Pictures/card");
    ASSERT_GE(_frames.StepUntilReal([&] { return again.IsCompleted(); }), 1);
    EXPECT_EQ(again.GetResult(), texture.GetResult());
    Resources::UnloadAll();
    fs::remove_all(root);
}

}  // namespace
