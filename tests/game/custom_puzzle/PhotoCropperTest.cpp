/*
 * Checks the photo cropper from its frame geometry to the picture it hands back. Most tests build
 * a bare cropper whose viewport starts at the screen's origin, show a four-coloured photo and read
 * the frame, the photo's scale and position, or the crop's pixels. The colours reveal which part
 * of the photo lies under the frame and which way it is turned. The gesture tests feed simulated
 * input and step frames of fixed length, so expected positions can be worked out exactly. The last
 * test uses the complete cropper and its result callback.
 */
#include <gtest/gtest.h>

#include "engine/image/ImageOps.h"
#include "engine/ui/RawImage.h"
#include "game/custom_puzzle/cropper/CustomPuzzleCropPolicy.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"
#include "game/custom_puzzle/cropper/PhotoCropperBuilder.h"
#include "game/custom_puzzle/cropper/PhotoCropperImageHolderMovement.h"
#include "tests/support/game/ShellFixture.h"

namespace {

using engine::Color32;
using engine::Vector2;
using Game::PhotoCropper;
using O = PhotoCropper::Orientation;

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Yellow{255, 255, 0, 255};

// Quarters: red top-left, green top-right, blue bottom-left, yellow bottom-right.
std::shared_ptr<engine::Texture2D> FourColourPhoto(int width, int height) {
    engine::PixelImage image(width, height);
    engine::Fill(image, {0, 0, width / 2, height / 2}, Red);
    // The right and lower quarters take the remainder, so an odd side leaves no unpainted line: a
    // width of 45 splits into 22 and 23.
    engine::Fill(image, {width / 2, 0, width - width / 2, height / 2}, Green);
    engine::Fill(image, {0, height / 2, width / 2, height - height / 2}, Blue);
    engine::Fill(image, {width / 2, height / 2, width - width / 2, height - height / 2}, Yellow);
    return std::make_shared<engine::Texture2D>(std::move(image), "photo");
}

PhotoCropper::Settings TwoByThree() {
    PhotoCropper::Settings settings;
    // Equal limits fix the frame to a single ratio.
    settings.selectionMinAspectRatio = settings.selectionMaxAspectRatio = Game::CustomPuzzleCropPolicy::AspectRatio;
    // The crop must stay readable, because the tests look at its pixels with GetPixel.
    settings.markTextureNonReadable = false;
    return settings;
}

class PhotoCropperTest : public shelltest::ShellTest {
protected:
    // A bare cropper over a viewport of the given size (the overlay's parts only where needed).
    PhotoCropper* MakeCropper(Vector2 viewportSize) {
        auto* root = MakeRect("Cropper", Root(), {270, 480}, {540, 960});
        // Centred at half its own size, the viewport has its lower-left corner at the origin,
        // whatever size a test asks for.
        auto* viewport = MakeRect("Viewport", root->GetTransform(), viewportSize * 0.5f, viewportSize);
        auto* holder = MakeRect("Holder", viewport->GetTransform(), {0, 0}, {1, 1});
        PhotoCropper::Parts parts;
        parts.Viewport = static_cast<engine::RectTransform*>(viewport->GetTransform());
        parts.ImageHolder = holder->AddComponent<engine::RawImage>();
        auto* cropper = root->AddComponent<PhotoCropper>();
        root->AddComponent<Game::PhotoCropperImageHolderMovement>()->SetCropper(cropper);
        cropper->Bind(parts);
        return cropper;
    }
    // Takes fractions measured from the top-left corner. Scaling by size minus one keeps 1.0
    // inside the picture: on a 100-pixel side 0.9 gives 89.1, so pixel 89.
    static Color32 At(const std::shared_ptr<engine::Texture2D>& texture, float u, float v) {
        return texture->GetPixel(static_cast<int>(u * (texture->Width() - 1)),
                                 static_cast<int>(v * (texture->Height() - 1)));
    }
};

TEST_F(PhotoCropperTest, TwoByThreeFrameIsTheLargestInNinetyPercentOfTheViewportCentred) {
    auto* cropper = MakeCropper({1080, 1920});
    cropper->Show(FourColourPhoto(2000, 3000), nullptr, TwoByThree());
    // 90 % of the viewport: 1080 × 0.9 = 972 and 1920 × 0.9 = 1728.
    EXPECT_EQ(cropper->SelectionBaseSize(), Vector2(972, 1728));
    EXPECT_NEAR(cropper->SelectionSize().x, 972, 0.01);
    // At 2:3 the full width of 972 needs a height of 1458, which fits into 1728, so the width is
    // the limit.
    EXPECT_NEAR(cropper->SelectionSize().y, 1458, 0.01);
    // Centring leaves (1080 − 972) / 2 = 54 at the side and (1920 − 1458) / 2 = 231 below.
    EXPECT_NEAR(cropper->SelectionPosition().x, 54, 0.01);
    EXPECT_NEAR(cropper->SelectionPosition().y, 231, 0.01);
    // Limits chosen from the photo: 10 % of the shorter side, twice the longer.
    EXPECT_EQ(cropper->CurrentMinSize(), Vector2(200, 200));
    // Twice the longer side would be 6000, so the base size is what caps the frame here.
    EXPECT_EQ(cropper->CurrentMaxSize(), Vector2(972, 1728));
    // Swapped aspect limits are put right.
    PhotoCropper::Settings swapped;
    swapped.selectionMinAspectRatio = 2;
    swapped.selectionMaxAspectRatio = 0.5f;
    cropper->Show(FourColourPhoto(2000, 3000), nullptr, swapped);
    EXPECT_FLOAT_EQ(cropper->MinAspectRatio(), 0.5f);
    EXPECT_FLOAT_EQ(cropper->MaxAspectRatio(), 2);
}

TEST_F(PhotoCropperTest, SelectionRuleKeepsTheRatioAndThePivotSide) {
    auto* cropper = MakeCropper({1080, 1920});
    cropper->Show(FourColourPhoto(2000, 3000), nullptr, TwoByThree());
    struct Case {
        Vector2 Size;
        PhotoCropper::Direction Pivot;
        Vector2 ExpectedSize;
        Vector2 ExpectedPosition;  // from (100, 100)
    };
    const auto R = PhotoCropper::Direction::Right, L = PhotoCropper::Direction::Left;
    // Positions are lower-left corners. Row one: 600 wide needs 900 high, 300 more than asked, so
    // y drops by 150. Row two: 1200 high needs 800 wide, and the right edge stays at 100 + 600 =
    // 700, so x becomes −100. Row three: the height falls from 3000 to 1458, and half the loss,
    // 771, is added to y. Row four: 200 wide needs 300 high, 225 more than 75, so y drops by
    // 112.5.
    const Case cases[] = {
        {{600, 600}, L, {600, 900}, {100, 100 - 150}},     // too wide: height grows about the centre
        {{600, 1200}, R, {800, 1200}, {100 - 200, 100}},   // too narrow: width grows, right edge stays
        {{2000, 3000}, L, {972, 1458}, {100, 100 + 771}},  // capped by the base size
        {{50, 75}, L, {200, 300}, {100, 100 - 112.5f}},    // held at the photo's minimum
    };
    for (const Case& c : cases) {
        // Each call passes the start position and size in full, so no case depends on the one
        // before.
        cropper->UpdateSelection({100, 100}, c.Size, c.Pivot);
        EXPECT_NEAR(cropper->SelectionSize().x, c.ExpectedSize.x, 0.05) << c.Size.x;
        EXPECT_NEAR(cropper->SelectionSize().y, c.ExpectedSize.y, 0.05) << c.Size.x;
        EXPECT_NEAR(cropper->SelectionPosition().x, c.ExpectedPosition.x, 0.05) << c.Size.x;
        EXPECT_NEAR(cropper->SelectionPosition().y, c.ExpectedPosition.y, 0.05) << c.Size.x;
    }
}

TEST_F(PhotoCropperTest, RotateAndFlipMaps) {
    // The three tables below are read by index against this one: entry i is the expected result
    // for all[i].
    const O all[] = {O::Normal,         O::Rotate90,  O::Rotate180,    O::Rotate270,
                     O::FlipHorizontal, O::Transpose, O::FlipVertical, O::Transverse};
    // One clockwise turn takes Normal to Rotate270, so the rotation names count anticlockwise.
    const O clockwise[] = {O::Rotate270,  O::Normal,         O::Rotate90,  O::Rotate180,
                           O::Transverse, O::FlipHorizontal, O::Transpose, O::FlipVertical};
    const O horizontal[] = {O::FlipHorizontal, O::Transverse, O::FlipVertical, O::Transpose,
                            O::Normal,         O::Rotate270,  O::Rotate180,    O::Rotate90};
    const O vertical[] = {O::FlipVertical, O::Transpose, O::FlipHorizontal, O::Transverse,
                          O::Rotate180,    O::Rotate90,  O::Normal,         O::Rotate270};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PhotoCropper::RotatedClockwise(all[i], 1), clockwise[i]) << i;
        // Four quarter turns must lead back to the start, for the mirrored orientations as well.
        EXPECT_EQ(PhotoCropper::RotatedClockwise(all[i], 4), all[i]) << i;
        EXPECT_EQ(PhotoCropper::FlippedHorizontally(all[i]), horizontal[i]) << i;
        EXPECT_EQ(PhotoCropper::FlippedVertically(all[i]), vertical[i]) << i;
    }
}

TEST_F(PhotoCropperTest, OrientationTurnsThePhotoAndTheCropShowsWhatLiesUnderTheFrame) {
    auto* cropper = MakeCropper({400, 600});
    PhotoCropper::Settings square;
    square.selectionMinAspectRatio = square.selectionMaxAspectRatio = 1;
    square.markTextureNonReadable = false;
    cropper->Show(FourColourPhoto(200, 100), nullptr, square);
    // A photo smaller than the frame is scaled up until it covers it.
    EXPECT_NEAR(cropper->SelectionSize().x, 360, 0.01);
    // The frame is 360 square (90 % of the 400 wide viewport) and the photo is 200 by 100, so the
    // shorter side decides: 360 / 100 = 3.6.
    EXPECT_NEAR(cropper->ImageHolderScale(), 3.6f, 0.001);
    auto crop = cropper->CropSelection(100, 100);
    ASSERT_TRUE(crop);
    // The square frame sees the photo's middle: red and green above, blue and yellow below.
    EXPECT_EQ(At(crop, 0.1f, 0.1f), Red);
    EXPECT_EQ(At(crop, 0.9f, 0.1f), Green);
    EXPECT_EQ(At(crop, 0.1f, 0.9f), Blue);
    EXPECT_EQ(At(crop, 0.9f, 0.9f), Yellow);

    struct Case {
        void (PhotoCropper::*Turn)();
        O Expected;
        Vector2 OrientedSize;
        Color32 TopLeft, TopRight;
    };
    // The cases run in sequence on one cropper, so each turn starts from the orientation the
    // previous one left, and reordering them would change the expected values. For example, the
    // first turn brings blue from the lower left to the upper left, and the flip after it swaps
    // blue and red.
    const Case cases[] = {
        {&PhotoCropper::Rotate90Clockwise, O::Rotate270, {100, 200}, Blue, Red},
        {&PhotoCropper::FlipHorizontal, O::Transpose, {100, 200}, Red, Blue},
        {&PhotoCropper::Rotate90Clockwise, O::FlipHorizontal, {200, 100}, Green, Red},
        {&PhotoCropper::FlipVertical, O::Rotate180, {200, 100}, Yellow, Blue},
    };
    for (const Case& c : cases) {
        (cropper->*c.Turn)();
        // A quarter turn exchanges the sides of the 200 by 100 photo; a flip leaves them as they
        // are.
        EXPECT_EQ(cropper->CurrentOrientation(), c.Expected);
        EXPECT_EQ(cropper->OrientedImageSize(), c.OrientedSize);
        auto turned = cropper->CropSelection(100, 100);
        EXPECT_EQ(At(turned, 0.1f, 0.1f), c.TopLeft) << static_cast<int>(c.Expected);
        EXPECT_EQ(At(turned, 0.9f, 0.1f), c.TopRight) << static_cast<int>(c.Expected);
    }
}

TEST_F(PhotoCropperTest, OutputSizeFollowsTheFrameThePolicyAndTheTextureLimit) {
    struct PolicyCase {
        int Width, Height, ExpectedWidth, ExpectedHeight;
    };
    // The policy scales to a width of about 800, up or down, and fractions may round up: 1351 ×
    // 800 / 900 = 1200.9 becomes 1201. The first case even gives 801, so callers must not count on
    // exactly 800 by 1200.
    for (const PolicyCase& c : std::initializer_list<PolicyCase>{
             {45, 68, 801, 1209}, {100, 150, 800, 1200}, {900, 1351, 800, 1201}, {972, 1458, 800, 1200}}) {
        int w = c.Width, h = c.Height;
        // The size is changed in place, so the inputs are copied first.
        Game::CustomPuzzleCropPolicy::Resize(w, h);
        EXPECT_EQ(w, c.ExpectedWidth) << c.Width;
        EXPECT_EQ(h, c.ExpectedHeight) << c.Width;
    }

    auto* cropper = MakeCropper({1080, 1920});
    cropper->Show(FourColourPhoto(2000, 3000), nullptr, TwoByThree(), Game::CustomPuzzleCropPolicy::Resize);
    int w = 0, h = 0;
    cropper->GetCropSize(w, h);
    // GetCropSize reports the frame's own size; the policy passed to Show takes effect only when
    // CropSelection is called without a size.
    EXPECT_EQ(w, 972);
    EXPECT_EQ(h, 1458);
    auto picture = cropper->CropSelection();
    EXPECT_EQ(picture->Width(), 800);
    EXPECT_EQ(picture->Height(), 1200);

    PhotoCropper::SetMaxTextureSizeForTests(512);
    auto capped = cropper->CropSelection(800, 1200);
    // The height limits the result, and the ratio is kept: 800 × 512 / 1200 = 341.3, cut to 341.
    EXPECT_EQ(capped->Width(), 341);
    EXPECT_EQ(capped->Height(), 512);
    // The limit is static and would otherwise carry over into later tests.
    PhotoCropper::SetMaxTextureSizeForTests(std::nullopt);

    cropper->Hide();
    // Once hidden, the cropper has no photo to cut from, so even an explicit size gives null.
    EXPECT_EQ(cropper->CropSelection(10, 10), nullptr);
}

TEST_F(PhotoCropperTest, DraggedAwayThePhotoSlidesBackAndAPinchCannotLeaveItTooSmall) {
    auto* cropper = MakeCropper({400, 600});
    cropper->Show(FourColourPhoto(400, 600), nullptr, TwoByThree());
    const float coverScale = cropper->ImageHolderScale();
    const Vector2 coverPosition = cropper->ImageHolderPosition();
    // The viewport sits at the lower-left corner of the screen: screen points are viewport points.
    input->DragOverFrames({200, 300}, {390, 300}, 4);
    _frames.Step(4, 0.05);
    // The drag covers 190 in x over four frames. After four steps it has come three quarters of
    // the way, and the photo has moved with the finger by 142.5.
    EXPECT_NEAR(cropper->ImageHolderPosition().x, coverPosition.x + 190 * 0.75f, 0.01);
    _frames.Step(1, 0.05);  // released
    // The return starts only after release; while the finger is down the photo may leave part of
    // the frame uncovered.
    EXPECT_TRUE(cropper->IsAnimating());
    _frames.Step(8, 0.05);
    EXPECT_FALSE(cropper->IsAnimating());
    EXPECT_NEAR(cropper->ImageHolderPosition().x, coverPosition.x, 0.01);
    EXPECT_FALSE(cropper->IsImageHolderBusy());

    // Two fingers pinch to a tenth; the photo grows back to cover the frame once they lift.
    input->Press({150, 300});
    // The fingers start 100 apart and end 10 apart, which gives the factor 0.1. Both move evenly
    // about x = 200, so the middle of the pinch stays put.
    input->FingerDown(1, {250, 300});
    _frames.Step(1, 0.05);
    input->Move({195, 300});
    input->FingerMove(1, {205, 300});
    _frames.Step(1, 0.05);
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale * 0.1f, 0.001);
    input->Release();
    input->FingerUp(1, {205, 300});
    _frames.Step(12, 0.05);
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale, 0.001);

    cropper->ZoomImageHolder(-5, {0, 0});
    // A step of −5 would push the scale below zero; it is held at 0.01, so the photo can neither
    // vanish nor turn inside out.
    EXPECT_FLOAT_EQ(cropper->ImageHolderScale(), 0.01f);
}

TEST_F(PhotoCropperTest, WheelAndKeysZoomAndACornerDragZoomsOnTheChosenArea) {
    auto* cropper = MakeCropper({400, 600});
    cropper->Show(FourColourPhoto(400, 600), nullptr, TwoByThree());
    const float coverScale = cropper->ImageHolderScale();
    input->Move({200, 300});
    input->Wheel(2);
    _frames.Step(1, 0.05);
    // Each wheel notch multiplies the scale by 1.1, so two give 1.21.
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale * 1.21f, 0.001);
    input->KeyPress(engine::KeyCode::Minus);
    _frames.Step(2, 0.05);
    // One press of Minus divides by 1.1 again, although two frames are stepped: 1.21 / 1.1 = 1.1.
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale * 1.1f, 0.001);
    _frames.Step(40, 0.05);  // a second without zooming ends it; the photo is large enough as it is
    EXPECT_FALSE(cropper->IsImageHolderBusy());
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale * 1.1f, 0.001);

    // The upper-right corner dragged halfway in: the frame shrinks about its lower-left corner,
    // then returns to its size while the photo zooms in by the same factor.
    const Vector2 corner = cropper->SelectionPosition() + cropper->SelectionSize();
    const Vector2 size = cropper->SelectionSize();
    input->DragOverFrames(corner, corner - size * 0.5f, 4);
    _frames.Step(4, 0.05);  // three quarters of the way, still held
    // Three quarters of a drag by half the size takes away 0.375 of the width and leaves 0.625.
    EXPECT_NEAR(cropper->SelectionSize().x, size.x * 0.625f, 0.5);
    EXPECT_NEAR(cropper->SelectionPosition().x, corner.x - size.x, 0.01);
    _frames.Step(10, 0.05);
    EXPECT_NEAR(cropper->SelectionSize().x, size.x, 0.01);
    // The frame was halved, so the photo is enlarged by 1 / 0.5 = 2 on top of the 1.1 it already
    // had.
    EXPECT_NEAR(cropper->ImageHolderScale(), coverScale * 1.1f * 2, 0.01);
}

TEST_F(PhotoCropperTest, BackKeyAndCancelReportNoPictureConfirmReportsOne) {
    auto* cropper = Game::PhotoCropperBuilder::Create(Root());
    ASSERT_EQ(PhotoCropper::Instance(), cropper);
    EXPECT_FALSE(cropper->IsOpen());
    std::vector<std::string> results;
    // Each call is noted as text, so the final comparison covers the flag, which pictures were
    // passed, and the number and order of the calls.
    auto record = [&](bool made, std::shared_ptr<engine::Texture2D> original,
                      std::shared_ptr<engine::Texture2D> cropped) {
        results.push_back(std::string(made ? "made" : "none") + (original ? "+photo" : "") + (cropped ? "+crop" : ""));
    };
    cropper->Show(FourColourPhoto(300, 450), record, TwoByThree(), Game::CustomPuzzleCropPolicy::Resize);
    _frames.Step(1);
    Back();
    EXPECT_FALSE(cropper->IsOpen());
    EXPECT_EQ(cropper->Photo(), nullptr);
    cropper->Show(FourColourPhoto(300, 450), record, TwoByThree(), Game::CustomPuzzleCropPolicy::Resize);
    // No frame is stepped between Crop and the comparison: the callback has to run within the
    // call. The earlier "none+photo" shows that backing out still hands over the original photo.
    cropper->Crop();
    EXPECT_EQ(results, (std::vector<std::string>{"none+photo", "made+photo+crop"}));
    // Showing no photo must leave the cropper closed instead of opening an empty one.
    cropper->Show(nullptr, record);
    EXPECT_FALSE(cropper->IsOpen());
}

}  // namespace
