/*
 * Checks that the catalogue enums and the thumbnail pictures stay in step, and in which order the
 * picture folders are searched. Sprite names are built from a folder, sometimes a prefix, and the
 * enum value's own name, so a new or renamed value needs a picture to match. Folder settings and
 * loaded resources are shared by the whole process, so set-up resets them.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/catalogue/Enums.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class CatalogueSpritesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        engine::Texture2D::Install();
        // Drops what earlier tests loaded, so sprites are looked up again under the paths set
        // here.
        engine::Resources::UnloadAll();
    }

    // A failed ASSERT leaves only this function, so the caller's loop goes on and one run reports
    // every missing picture.
    static void ExpectSprite(const std::string& name) {
        SCOPED_TRACE(name);
        auto sprite = engine::Resources::Load<engine::Sprite>(name);
        ASSERT_TRUE(sprite);
        ASSERT_TRUE(sprite->Texture());
        EXPECT_GT(sprite->Texture()->Width(), 0);
    }
};

// The markers that open and close each skin range, and None, name no skin and have no picture.
bool IsSkinMarker(SkinKey key) {
    // Markers are told by how their names end, so a real skin whose name ended in "First" or
    // "Last" would be skipped unnoticed.
    const std::string name = engine::EnumName(key);
    return key == SkinKey::None || name.ends_with("First") || name.ends_with("Last");
}

TEST_F(CatalogueSpritesTest, EveryCatalogueKeyResolvesItsSprite) {
    int skins = 0;
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        if (IsSkinMarker(key)) continue;
        ExpectSprite("SkinThumbnails/" + engine::EnumName(key));
        ++skins;
    }
    // Keeps the loop from passing on an empty or nearly empty enum listing.
    EXPECT_GT(skins, 50);
    for (PuzzlePackKey key : engine::EnumValues<PuzzlePackKey>())
        if (key != PuzzlePackKey::None) ExpectSprite("PuzzlePackThumbnails/PuzzlePack_" + engine::EnumName(key));
    for (EventKey key : engine::EnumValues<EventKey>()) {
        if (key == EventKey::None) continue;
        ExpectSprite("EventThumbnails/Banner_" + engine::EnumName(key));
        ExpectSprite("EventThumbnails/Thumbnail_" + engine::EnumName(key));
    }
    for (PieceShapeType shape : engine::EnumValues<PieceShapeType>())
        ExpectSprite("PieceShapeThumbnails/PieceShape_" + engine::EnumName(shape));
    // Markers have none.
    EXPECT_FALSE(engine::Resources::Load<engine::Sprite>("SkinThumbnails/BgFirst"));
}

TEST_F(CatalogueSpritesTest, TheContentFolderIsSearchedBeforeTheGeneratedOne) {
    const std::filesystem::path folder = std::string(PUZZLE_DATA_DIR) + "/catalogue-sprites-test";
    // Clears what an interrupted run may have left. The content folder then does not exist, so the
    // first load has to come from the generated one.
    std::filesystem::remove_all(folder);
    engine::Application::SetContentPath(folder.string());
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("SkinThumbnails/Bg00")->Texture()->Width(), 256);

    std::filesystem::create_directories(folder / "SkinThumbnails");
    engine::SaveImageFile((folder / "SkinThumbnails" / "Bg00.png").string(), engine::PixelImage(3, 3),
                          engine::ImageFormat::Png);
    // Without this the 256-pixel sprite already loaded could be returned again.
    engine::Resources::UnloadAll();
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("SkinThumbnails/Bg00")->Texture()->Width(), 3);

    engine::Application::SetGeneratedContentPath((folder / "none").string());
    // Bg01 has not been loaded in this test, so no earlier copy can answer for it.
    EXPECT_FALSE(engine::Resources::Load<engine::Sprite>("SkinThumbnails/Bg01"));
    engine::Application::SetGeneratedContentPath({});
    std::filesystem::remove_all(folder);
}

}  // namespace
