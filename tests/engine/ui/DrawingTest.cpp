/*
 * Builds small UI scenes, records them as draw commands and compares the commands with what should
 * be drawn. A scene is recorded either for one canvas through Emit or for the canvases together
 * through Renderer::BuildDrawList. Kinds then reduces the list to short strings, so order and
 * missing items show in one comparison, and exact areas, colours and UVs are read from the typed
 * commands. Those reads go by position in the list, so a change in what a canvas emits shifts the
 * indices the tests use.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class DrawingTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set after the base SetUp, so nothing done there can replace it. The Text in these tests
        // gets no font of its own and relies on this default.
        Font::SetDefault(std::make_shared<FallbackFont>());
    }
    // Turns the commands into strings in list order. Text commands carry their content and markers
    // their label, which is how a canvas shows up as "Canvas Main". An unlisted command type
    // becomes "other", so it still takes a place and breaks the comparison instead of going
    // unnoticed.
    static std::vector<std::string> Kinds(const DrawList& list) {
        std::vector<std::string> kinds;
        for (const auto& command : list.Commands()) {
            std::visit(
                [&](const auto& c) {
                    using T = std::decay_t<decltype(c)>;
                    // The choice must be made at compile time. The lambda is instantiated for each
                    // command type, and with a plain if, c.Text and c.Label would have to exist on
                    // all of them.
                    if constexpr (std::is_same_v<T, DrawRect>)
                        kinds.push_back("rect");
                    else if constexpr (std::is_same_v<T, DrawQuad>)
                        kinds.push_back("quad");
                    else if constexpr (std::is_same_v<T, DrawText>)
                        kinds.push_back("text " + c.Text);
                    else if constexpr (std::is_same_v<T, DrawPushClip>)
                        kinds.push_back("push");
                    else if constexpr (std::is_same_v<T, DrawPopClip>)
                        kinds.push_back("pop");
                    else if constexpr (std::is_same_v<T, DrawMarker>)
                        kinds.push_back(c.Label);
                    else
                        kinds.push_back("other");
                },
                command);
        }
        return kinds;
    }
    // Records one canvas into a fresh list, so calling it again after a change shows the new state
    // with nothing left over.
    static DrawList Emit(Canvas* canvas) {
        DrawList list;
        canvas->EmitDraws(list);
        return list;
    }
};

TEST_F(DrawingTest, GraphicsEmitInHierarchyOrderWithGroupAlpha) {
    auto* canvas = MakeCanvas("Main");
    auto* back = MakeImage("Back", canvas->GetTransform(), {0, 0, 540, 960}, {0, 0, 0, 0.5f});
    auto* group = back->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* label = MakeRect("Label", back->GetTransform(), {10, 10, 200, 40})->GetGameObject()->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("Hello");
    label->SetColor({1, 0, 0, 1});
    // Two images that must leave no command: this one has a colour alpha of 0, the next one sits
    // on an inactive object.
    auto* hidden = MakeImage("Hidden", canvas->GetTransform(), {0, 0, 10, 10}, {1, 1, 1, 0});
    auto* off = MakeImage("Off", canvas->GetTransform(), {0, 0, 10, 10});
    off->GetGameObject()->SetActive(false);
    auto texture = std::make_shared<Texture2D>(4, 4);
    auto* raw =
        MakeRect("Picture", canvas->GetTransform(), {100, 100, 50, 50})->GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetUVRect({0, 0, 0.5f, 0.5f});
    (void)hidden;

    DrawList list = Emit(canvas);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"Canvas Main", "rect", "text Hello", "quad"}));
    const auto& rect = std::get<DrawRect>(list.Commands()[1]);
    // The image's own alpha of 0.5 times the 0.5 of the group on the same object.
    EXPECT_FLOAT_EQ(rect.Colour.a, 0.25f);
    EXPECT_EQ(rect.Area, (Rect{0, 0, 540, 960}));
    const auto& text = std::get<DrawText>(list.Commands()[2]);
    // The label has an alpha of 1 and no group of its own, so the 0.5 comes down from its parent's
    // group.
    EXPECT_FLOAT_EQ(text.Colour.a, 0.5f);
    EXPECT_FLOAT_EQ(text.FontSize, 20);
    // The label starts at y 10 inside Back, whose corner is at the origin, and is 40 tall: 10 + 40
    // = 50.
    EXPECT_FLOAT_EQ(text.Area.YMax(), 50);
    const auto& quad = std::get<DrawQuad>(list.Commands()[3]);
    EXPECT_EQ(quad.Texture.get(), texture.get());
    // Corner 2 lies diagonally opposite corner 0, so it is the picture's origin plus its size, 100
    // + 50, and it takes the far corner of the UV rect.
    EXPECT_EQ(quad.Corners[2], (Vector2{150, 150}));
    EXPECT_EQ(quad.UVs[2], (Vector2{0.5f, 0.5f}));

    // A group alpha of 0 removes the image and the label below it. The picture is outside the
    // group and stays, and the canvas marker is still written.
    group->SetAlpha(0);
    EXPECT_EQ(Kinds(Emit(canvas)), (std::vector<std::string>{"Canvas Main", "quad"}));
}

TEST_F(DrawingTest, MasksClipTheirChildrenAndCanvasesDrawInSortOrder) {
    // Top is created first although it sorts last, so plain creation order would fail this test.
    auto* top = MakeCanvas("Top", 3);
    auto* bottom = MakeCanvas("Bottom", -1);
    auto* viewport = MakeImage("Viewport", bottom->GetTransform(), {100, 100, 200, 200});
    // The viewport's own image is switched off, so no "rect" may appear for it; the one expected
    // in this canvas is Item.
    viewport->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* inner = MakeRect("Inner", viewport->GetTransform(), {50, 50, 100, 100});
    inner->GetGameObject()->AddComponent<RectMask2D>();
    MakeImage("Item", inner, {0, 0, 500, 20});
    MakeImage("Cover", top->GetTransform(), {0, 0, 10, 10});

    DrawList list;
    Renderer::BuildDrawList(list);
    auto kinds = Kinds(list);
    // Gives the position of the first match, or the size of the list when there is none. The
    // assertion below rules out the second case for "Canvas Bottom" before its position is used as
    // the start of a range.
    auto at = [&](const std::string& k) { return std::find(kinds.begin(), kinds.end(), k) - kinds.begin(); };
    ASSERT_LT(at("Canvas Bottom"), static_cast<long>(kinds.size()));
    EXPECT_LT(at("Canvas Bottom"), at("Canvas Top"));
    std::vector<std::string> bottomPart(kinds.begin() + at("Canvas Bottom"), kinds.begin() + at("Canvas Top"));
    // The two clips nest: viewport, then Inner, then the item, and both are closed before the next
    // canvas begins.
    EXPECT_EQ(bottomPart, (std::vector<std::string>{"Canvas Bottom", "push", "push", "rect", "pop", "pop"}));
    for (const auto& command : list.Commands()) {
        if (auto* push = std::get_if<DrawPushClip>(&command)) {
            // Item is 500 wide, but clips come from the masks, and the widest of them is the
            // viewport with 200.
            EXPECT_LE(push->Area.width, 200);
        }
    }
    // Pushes and pops must balance, or a leftover clip would cut whatever is drawn next.
    EXPECT_EQ(list.ClipDepth(), 0);
}

TEST_F(DrawingTest, SlicedImageDrawsNineQuadsWithFixedCornersAndStretchedMiddle) {
    auto* canvas = MakeCanvas("Main");
    // 64 x 48 pixels; borders left 10, bottom 6, right 14, top 8.
    auto texture = std::make_shared<Texture2D>(64, 48);
    auto sprite = Sprite::Create(texture, {0, 0, 64, 48}, {0.5f, 0.5f}, 100, {10, 6, 14, 8});
    // The image covers x 100 to 400 and y 200 to 320, which gives the outer cut lines below.
    auto* image = MakeImage("Panel", canvas->GetTransform(), {100, 200, 300, 120}, {1, 0, 0, 0.5f});
    image->SetSprite(sprite);
    image->SetImageType(Image::Type::Sliced);

    // Draws the canvas anew on each call and copies out the quads, leaving the canvas marker
    // behind. The list has a name so that it outlives the loop over its commands.
    auto quads = [&] {
        std::vector<DrawQuad> out;
        const DrawList drawn = Emit(canvas);
        for (const auto& command : drawn.Commands())
            if (auto* quad = std::get_if<DrawQuad>(&command)) out.push_back(*quad);
        return out;
    };
    auto list = quads();
    ASSERT_EQ(list.size(), 9u);
    // Row by row from the bottom, left to right: corners keep their pixels, edges and middle stretch.
    const float xs[] = {100, 110, 386, 400}, ys[] = {200, 206, 312, 320};
    // The inner cuts lie one border in from each edge. In the texture that is 64 - 14 = 50 and 48
    // - 8 = 40; on screen the same borders give 400 - 14 = 386 and 320 - 8 = 312.
    const float us[] = {0, 10 / 64.0f, 50 / 64.0f, 1}, vs[] = {0, 6 / 48.0f, 40 / 48.0f, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto& quad = list[static_cast<std::size_t>(row * 3 + column)];
            SCOPED_TRACE("piece " + std::to_string(row) + "," + std::to_string(column));
            EXPECT_EQ(quad.Texture.get(), texture.get());
            EXPECT_FLOAT_EQ(quad.Colour.a, 0.5f);
            EXPECT_FLOAT_EQ(quad.Corners[0].x, xs[column]);
            EXPECT_FLOAT_EQ(quad.Corners[0].y, ys[row]);
            // The far corner uses the next cut line, so neighbouring pieces share an edge: column
            // 0 ends at 110, where column 1 starts.
            EXPECT_FLOAT_EQ(quad.Corners[2].x, xs[column + 1]);
            EXPECT_FLOAT_EQ(quad.Corners[2].y, ys[row + 1]);
            EXPECT_FLOAT_EQ(quad.UVs[0].x, us[column]);
            EXPECT_FLOAT_EQ(quad.UVs[0].y, vs[row]);
            EXPECT_FLOAT_EQ(quad.UVs[2].x, us[column + 1]);
            EXPECT_FLOAT_EQ(quad.UVs[2].y, vs[row + 1]);
        }

    // Narrower than its borders: the corners shrink together (keeping their shape) and meet, the
    // empty middle column is left out and nothing turns inside out.
    Rt(image)->SetSizeDelta({12, 120});
    // The side borders need 10 + 14 = 24 but only 12 is there, so the factor is 0.5. It applies to
    // the top and bottom borders too. Three rows of two columns remain, hence six quads.
    list = quads();
    ASSERT_EQ(list.size(), 6u);
    const float scale = 12 / 24.0f;
    EXPECT_FLOAT_EQ(list[0].Corners[0].x, 100);
    EXPECT_FLOAT_EQ(list[0].Corners[2].x, 100 + 10 * scale);
    EXPECT_FLOAT_EQ(list[1].Corners[0].x, 100 + 10 * scale);
    EXPECT_FLOAT_EQ(list[1].Corners[2].x, 112);
    EXPECT_FLOAT_EQ(list[0].Corners[2].y, 200 + 6 * scale);
    // Index 5 is the right piece of the top row. Its top border shrinks from 8 to 4, so it starts
    // at 316.
    EXPECT_FLOAT_EQ(list[5].Corners[0].y, 320 - 8 * scale);
    for (const auto& quad : list) EXPECT_LT(quad.Corners[0].x, quad.Corners[2].x);

    // A sprite without borders is drawn whole, once.
    image->SetSprite(Sprite::Create(texture));
    // The image type is still Sliced here; it is the sprite's lack of borders that leads to a
    // single quad.
    EXPECT_EQ(quads().size(), 1u);
}

}  // namespace
