/*
 * Checks that the theme's pictures exist at their sizes, and that the home controls go on working
 * when they do not. Sprites are looked up by file below the streaming assets path, so two tests
 * point that path at a temporary folder before asking for any sprite, then read the fixture's
 * error log to see what was reported and how often. The rest cover size selection and the faces of
 * a pressed button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Button.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "tests/support/game/ShellFixture.h"

using namespace Game;

namespace {

class ThemeTest : public shelltest::ShellTest {};

TEST_F(ThemeTest, EverySpriteTheThemeNamesIsBuiltAtItsSizes) {
    for (auto icon : Theme::Icons::All)
        for (int size : Theme::IconSizes) {
            auto sprite = Theme::IconSprite(icon, static_cast<float>(size));
            // Fatal, because the lines after it read through the pointer; the message names the
            // file to look for.
            ASSERT_NE(sprite, nullptr) << Theme::IconFile(icon, size);
            EXPECT_EQ(sprite->TextureRect().width, static_cast<float>(size)) << icon;
            EXPECT_EQ(sprite->TextureRect().height, static_cast<float>(size)) << icon;
        }
    for (const auto& shape : Theme::AllSliced) {
        auto sprite = Theme::Sliced(shape);
        ASSERT_NE(sprite, nullptr) << Theme::SpriteFile(shape.Name);
        EXPECT_EQ(sprite->Border(), shape.Border) << shape.Name;
        // Room left between the borders for the stretched middle.
        EXPECT_GT(sprite->TextureRect().width, shape.Border.x + shape.Border.z) << shape.Name;
        EXPECT_GT(sprite->TextureRect().height, shape.Border.y + shape.Border.w) << shape.Name;
    }
    EXPECT_NE(Theme::Picture(Theme::BackdropPicture), nullptr);
    // Loading failures go to the error log, so an empty log also covers problems that still
    // returned a sprite.
    EXPECT_TRUE(_log->Lines(engine::LogLevel::Error).empty());
}

TEST_F(ThemeTest, AnIconTakesTheNearestRenderedSizeAtOrAbove) {
    struct Case {
        float Asked;
        int Rendered;
    };
    // An exact match keeps its size, 21 goes up to 28 and 64 up to 80, so pictures are shrunk and
    // not enlarged. Above the largest size there is nothing to go up to, and 300 gets 80.
    for (auto c : {Case{1, 20}, Case{20, 20}, Case{21, 28}, Case{40, 40}, Case{64, 80}, Case{300, 80}})
        EXPECT_EQ(Theme::IconSizeFor(c.Asked), c.Rendered) << c.Asked;
}

TEST_F(ThemeTest, AMissingSpriteIsLoggedOnceByFileAndTheImageStillDraws) {
    const auto empty = std::filesystem::temp_directory_path() / "puzzle-theme-no-sprites";
    std::filesystem::create_directories(empty);
    // Must come before the first control is built, or the sprites would be found in the real
    // folder.
    engine::Application::SetStreamingAssetsPath(empty.string());

    auto* gem = HomeUiKit::Icon("Gem", Root(), {100, 100}, 40, Theme::Icons::Gem, Theme::Gem);
    // Asks for the same file as the first icon; the single error expected below shows that the
    // report is made per file and not per use.
    HomeUiKit::Icon("Gem2", Root(), {200, 100}, 40, Theme::Icons::Gem);
    auto* button = HomeUiKit::Button("Play", Root(), {270, 300}, {200, 80}, Theme::Orange, "Play");
    EXPECT_EQ(gem->GetSprite(), nullptr);

    const auto errors = _log->Lines(engine::LogLevel::Error);
    const auto file = Theme::IconFile(Theme::Icons::Gem, 40);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&](const std::string& line) { return line.find(file) != std::string::npos; }),
              1);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
        return line.find(Theme::SpriteFile(Theme::ButtonFace.Name)) != std::string::npos;
    }));

    // A flat fill of the colour where the icon would be, and the button still works.
    _frames.Step(1);
    engine::DrawList list;
    canvas->EmitDraws(list);
    int flat = 0;
    // A fill without a picture may arrive as a quad with no texture or as a plain rect, so both
    // are counted. Two icons and one button face make the minimum of 3; other fills may add to it.
    for (const auto& command : list.Commands())
        if (auto* rect = std::get_if<engine::DrawQuad>(&command); rect && !rect->Texture)
            ++flat;
        else if (std::holds_alternative<engine::DrawRect>(command))
            ++flat;
    EXPECT_GE(flat, 3);
    int taps = 0;
    auto subscription = button->OnTapObservable().Subscribe([&](const engine::Unit&) { ++taps; });
    Tap({270, 300});
    EXPECT_EQ(taps, 1);
    std::filesystem::remove_all(empty);
}

TEST_F(ThemeTest, SpritesDecodedAheadAreTheFilesPicturesAndAFaultyFileIsStillReportedOnce) {
    // Read before the path is switched: the real folder is still needed as the source of the copy
    // and for the pixel comparison.
    const auto real = engine::Application::StreamingAssetsPath();
    const auto folder = std::filesystem::temp_directory_path() / "puzzle-theme-preload";
    // Clears what an interrupted run may have left behind, since a stray file would change which
    // sprites are missing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Icons");
    std::filesystem::create_directories(folder / "Ui");
    engine::Application::SetStreamingAssetsPath(folder.string());
    // The theme's file names follow the path set just above, so the copy and the faulty file land
    // in the temporary folder.
    std::filesystem::copy_file(real + "/Icons/Gem_40.png", Theme::IconFile(Theme::Icons::Gem, 40));
    engine::FileSystem::WriteFileAtomic(Theme::SpriteFile(Theme::Panel.Name), "not a picture");

    Theme::PreloadSprites();
    auto gem = Theme::IconSprite(Theme::Icons::Gem, 40);
    ASSERT_NE(gem, nullptr);
    // Comparing pixels with a direct load shows that decoding ahead gives the same picture, not
    // just some sprite.
    EXPECT_EQ(gem->Texture()->Image().Pixels, engine::LoadImageFile(real + "/Icons/Gem_40.png").Pixels);
    EXPECT_EQ(Theme::Sliced(Theme::Panel), nullptr);
    // Asked twice on purpose: the failure has to be remembered, or the second request would log
    // the file again.
    EXPECT_EQ(Theme::Sliced(Theme::Panel), nullptr);
    EXPECT_EQ(Theme::IconSprite(Theme::Icons::Gear, 40), nullptr);
    const auto errors = _log->Lines(engine::LogLevel::Error);
    auto naming = [&](const std::string& file) {
        return std::count_if(errors.begin(), errors.end(),
                             [&](const std::string& line) { return line.find(file) != std::string::npos; });
    };
    EXPECT_EQ(naming(Theme::SpriteFile(Theme::Panel.Name)), 1);
    EXPECT_EQ(naming(Theme::IconFile(Theme::Icons::Gear, 40)), 1);
    // Most of the theme's files are absent from this folder, yet only the two that were asked for
    // are reported. Preloading itself stays quiet about files it does not find.
    EXPECT_EQ(errors.size(), 2u);

    // Starting again, and a reset while decoding, neither waits on nor leaks the last start.
    Theme::PreloadSprites();
    Theme::PreloadSprites();
    engine::Application::RunOnLoadResets();
    ASSERT_NE(Theme::IconSprite(Theme::Icons::Gem, 40), nullptr);
    // The reset drops the sprites held so far, so the same icon comes back as a new object, read
    // again from the folder that is still in place.
    EXPECT_NE(Theme::IconSprite(Theme::Icons::Gem, 40), gem);
    std::filesystem::remove_all(folder);
}

TEST_F(ThemeTest, AButtonSinksWhileHeldAndComesBackUp) {
    auto* button = HomeUiKit::Button("Play", Root(), {270, 300}, {200, 80}, Theme::Orange, "Play");
    auto* face = button->GetGameObject()->GetComponent<engine::Image>();
    // Compared by identity, which works because the theme hands out the same sprite for repeated
    // requests.
    ASSERT_EQ(face->GetSprite(), Theme::Sliced(Theme::ButtonFace));
    EXPECT_EQ(face->ImageType(), engine::Image::Type::Sliced);
    EXPECT_EQ(button->Button()->TargetGraphic(), face);

    // Press and release are sent apart, with a frame after each, because a Tap would be over
    // before the held look could be read.
    input->Press({270, 300});
    _frames.Step(1);
    EXPECT_EQ(face->GetSprite(), Theme::Sliced(Theme::ButtonPressedFace));
    // The held button is darkened as well as given another face, so both the sprite and the tint
    // are checked.
    EXPECT_LT(face->TintColor().r, 1.0f);
    input->ReleaseAt({270, 300});
    _frames.Step(1);
    EXPECT_EQ(face->GetSprite(), Theme::Sliced(Theme::ButtonFace));
}

}  // namespace
