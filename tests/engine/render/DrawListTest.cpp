/*
 * Tests the draw list's clip stack and triangle checks, then the textures and sprites that feed
 * it. The draw list cases look at recorded commands and need no backend. The texture cases follow
 * pixel edits through to the revision number and the grey copy, and load pictures from a temporary
 * content folder on disk. Refused input has to leave the list or texture as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageFormatException.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

using namespace engine;

// A pushed clip is cut down to the one around it. The second spans x 50 to 150 and y -20 to 20,
// which inside 0 to 100 leaves (50, 0, 50, 20).
TEST(DrawListTest, NestedClipsIntersectAndPopsRestoreTheOuterClip) {
    DrawList list;
    list.PushClipRect({0, 0, 100, 100});
    list.PushClipRect({50, -20, 100, 40});
    EXPECT_EQ(*list.CurrentClip(), Rect(50, 0, 50, 20));
    list.PushClipRect({200, 200, 10, 10});  // outside: empty, not inside out
    EXPECT_EQ(list.CurrentClip()->width, 0);
    EXPECT_EQ(list.CurrentClip()->height, 0);
    list.PopClipRect();
    list.PopClipRect();
    // Two pops have removed the empty clip and the intersected one, so the command carries the
    // first rectangle for a backend to go back to.
    EXPECT_EQ(std::get<DrawPopClip>(list.Commands().back()).Restored, Rect(0, 0, 100, 100));
    list.PopClipRect();
    // The outermost pop has no clip to return to, so it carries an empty optional rather than a
    // rectangle.
    EXPECT_FALSE(std::get<DrawPopClip>(list.Commands().back()).Restored.has_value());
    EXPECT_THROW(list.PopClipRect(), InvalidOperationException);
}

TEST(DrawListTest, TrianglesWithBadIndicesAreRefused) {
    DrawList list;
    DrawTriangles t;
    t.Vertices.resize(3);
    // Three vertices allow indices 0 to 2, so 3 is the first value out of range.
    t.Indices = {0, 1, 3};
    EXPECT_THROW(list.AddTriangles(t), ArgumentOutOfRangeException);
    // Both indices are valid, but two of them do not make a whole triangle.
    t.Indices = {0, 1};
    EXPECT_THROW(list.AddTriangles(t), ArgumentException);
    EXPECT_TRUE(list.Empty());
}

TEST(SpriteTest, RectMustLieInsideItsTextureAndGivesUVsFromTheBottomLeft) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto sprite = Sprite::Create(texture, {50, 0, 100, 50});
    // UVs are the pixel rectangle over the texture size: 50 / 200 = 0.25, 100 / 200 = 0.5 and 50 /
    // 100 = 0.5.
    EXPECT_EQ(sprite->UVRect(), Rect(0.25f, 0, 0.5f, 0.5f));
    // No pixels-per-unit value is passed, and 100 x 50 pixels giving 1 x 0.5 units pins the
    // default at 100.
    EXPECT_EQ(sprite->WorldSize(), Vector2(1, 0.5f));
    // The right edge would be at 150 + 100 = 250, past the width of 200.
    EXPECT_THROW(Sprite::Create(texture, {150, 0, 100, 50}), ArgumentException);
    EXPECT_THROW(Sprite::Create(nullptr), ArgumentNullException);
}

TEST(Texture2DTest, ChangesBumpTheRevisionAndRefreshTheGreyCopy) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->Apply();
    auto grey = texture->Grayscale();
    // With no change in between, the same grey copy comes back instead of a new one.
    EXPECT_EQ(texture->Grayscale(), grey);
    Color32 g = grey->GetPixel(0, 0);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_EQ(g.a, 255);
    auto before = texture->Revision();
    texture->SetPixel(0, 0, {0, 0, 255, 255});
    // Applying the edit must raise the revision and make the next grey request build a fresh copy.
    texture->Apply();
    EXPECT_GT(texture->Revision(), before);
    EXPECT_NE(texture->Grayscale(), grey);
    // The texture is two pixels wide, so column 2 is one past the end.
    EXPECT_THROW(texture->GetPixel(2, 0), IndexOutOfRangeException);
    EXPECT_NE(texture->TextureId(), Texture2D(1, 1).TextureId());
}

TEST(Texture2DTest, BadBytesLeaveThePixelsAlone) {
    Texture2D texture(3, 3);
    auto revision = texture.Revision();
    const std::uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THROW(texture.LoadImage(junk), ImageFormatException);
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Revision(), revision);
}

TEST(Texture2DTest, PicturesLoadFromTheContentFolderAsTexturesOrSprites) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "render-texture-resources";
    fs::create_directories(root / "Pictures");
    PixelImage image(3, 2);
    // Sets channels 0 and 3 of the last column in the second row, read back below as red 200 and
    // alpha 255 at the same coordinates.
    image.At(2, 1)[0] = 200;
    image.At(2, 1)[3] = 255;
    SaveImageFile((root / "Pictures" / "card.png").string(), image, ImageFormat::Png);
    {
        // The inner block closes the stream, so the bytes are on disk before anything tries to
        // load them.
        std::ofstream broken(root / "Pictures" / "broken.png", std::ios::binary);
        broken << "not a picture";
    }
    // The content path is global, so it is kept here and put back at the end for the tests that
    // follow.
    std::string previous = Application::ContentPath();
    Application::SetContentPath(root.string());
    Texture2D::Install();

    auto texture = Resources::Load<Texture2D>("Pictures/card");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixel(2, 1), Color32(200, 0, 0, 255));
    // A file that cannot be decoded gives null here, whereas LoadImage on bad bytes throws.
    EXPECT_EQ(Resources::Load<Texture2D>("Pictures/broken"), nullptr);
    // Unloads the texture first, so the sprite is loaded from the file on its own.
    Resources::UnloadAll();
    auto sprite = Resources::Load<Sprite>("Pictures/card");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->TextureRect(), Rect(0, 0, 3, 2));

    Resources::UnloadAll();
    Application::SetContentPath(previous);
    fs::remove_all(root);
}
