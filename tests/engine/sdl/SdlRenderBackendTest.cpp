#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using engine::sdl::SdlRenderBackend;

namespace {

// Off-screen pixel tests through SDL's software renderer. Lists are 100 x 100, y up; Pixel()
// reads at list coordinates (the backend flips rows).
class SdlRenderBackendTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _backend = std::make_shared<SdlRenderBackend>(nullptr);
        _list.SetSize(100, 100);
        _list.AddClear(Color::White());
    }

    void Render() {
        auto image = _backend->RenderToImage(_list);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->Width, 100);
        ASSERT_EQ(image->Height, 100);
        _image = std::move(*image);
    }
    Color32 Pixel(int x, int y) const {
        const std::uint8_t* p = _image.At(x, 99 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    static std::shared_ptr<Texture2D> Solid(Color32 colour, int w = 4, int h = 4) {
        auto texture = std::make_shared<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture->SetPixel(x, y, colour);
        texture->Apply();
        return texture;
    }
    // Pixels of `area` (list coordinates) that are not white.
    int InkInside(const Rect& area) const {
        int ink = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (area.Contains({x + 0.5f, y + 0.5f}) && Pixel(x, y) != Color32(255, 255, 255, 255)) ++ink;
        return ink;
    }
    int InkOutside(const Rect& area) const {
        int ink = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (!area.Contains({x + 0.5f, y + 0.5f}) && Pixel(x, y) != Color32(255, 255, 255, 255)) ++ink;
        return ink;
    }

    std::shared_ptr<SdlRenderBackend> _backend;
    DrawList _list;
    PixelImage _image;
};

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};

TEST_F(SdlRenderBackendTest, ASpriteLandsOnItsRectangle) {
    Rect area(10, 20, 30, 40);
    _list.AddQuad(area, Solid(Red));
    Render();
    EXPECT_EQ(Pixel(10, 20), Red);
    EXPECT_EQ(Pixel(39, 59), Red);
    EXPECT_EQ(Pixel(25, 40), Red);
    EXPECT_EQ(Pixel(9, 40), White);
    EXPECT_EQ(Pixel(40, 40), White);
    EXPECT_EQ(Pixel(25, 19), White);
    EXPECT_EQ(Pixel(25, 60), White);
}

TEST_F(SdlRenderBackendTest, UVsCountUpFromTheBottomOfThePicture) {
    // Top row red, bottom row blue (rows run top first in the picture).
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, y < 2 ? Red : Blue);
    texture->Apply();
    _list.AddQuad({0, 0, 50, 100}, texture, {0, 0.5f, 1, 0.5f});  // the upper half of the picture
    _list.AddQuad({50, 0, 50, 100}, texture);                     // the whole picture
    Render();
    EXPECT_EQ(Pixel(25, 10), Red);
    EXPECT_EQ(Pixel(25, 90), Red);
    EXPECT_EQ(Pixel(75, 90), Red);
    EXPECT_EQ(Pixel(75, 10), Blue);
}

TEST_F(SdlRenderBackendTest, AClipRectCutsAChildScrolledOutsideIt) {
    _list.PushClipRect({20, 20, 40, 40});
    _list.AddRect({30, 40, 20, 50}, Color::Blue());  // scrolled half out of the top
    _list.PopClipRect();
    _list.AddRect({0, 0, 10, 10}, Color::Red());  // after the pop, unclipped
    Render();
    EXPECT_EQ(Pixel(40, 50), Blue);
    EXPECT_EQ(Pixel(40, 59), Blue);
    EXPECT_EQ(Pixel(40, 60), White);
    EXPECT_EQ(Pixel(40, 80), White);
    EXPECT_EQ(Pixel(5, 5), Red);
    EXPECT_EQ(InkOutside({20, 20, 40, 40}), 100);  // only the red square
}

TEST_F(SdlRenderBackendTest, AnEmptyClipHidesEverythingUntilItIsPopped) {
    _list.PushClipRect({10, 10, 20, 20});
    _list.PushClipRect({50, 50, 10, 10});
    _list.AddRect({0, 0, 100, 100}, Color::Red());
    _list.PopClipRect();
    _list.AddRect({0, 0, 100, 100}, Color::Blue());
    _list.PopClipRect();
    Render();
    EXPECT_EQ(Pixel(15, 15), Blue);
    EXPECT_EQ(InkOutside({10, 10, 20, 20}), 0);
}

TEST_F(SdlRenderBackendTest, AnAlphaTintedQuadBlendsOverWhatIsBelow) {
    _list.AddQuad({0, 0, 50, 50}, Solid(Red), {0, 0, 1, 1}, Color(1, 1, 1, 0.5f));
    _list.AddRect({50, 0, 50, 50}, Color(0, 0, 1, 0.25f));
    Render();
    Color32 half = Pixel(25, 25);
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_NEAR(half.b, 128, 2);
    Color32 quarter = Pixel(75, 25);
    EXPECT_NEAR(quarter.r, 191, 2);
    EXPECT_EQ(quarter.b, 255);
}

TEST_F(SdlRenderBackendTest, ATextRunDrawsInkInsideItsRect) {
    Rect area(5, 40, 90, 30);
    DrawText text;
    text.Text = "Hi, wörld";
    text.FontSize = 18;
    text.Colour = Color::Black();
    text.Area = area;
    text.Alignment = TextAnchor::MiddleCenter;
    _list.AddText(text);
    Render();
    EXPECT_GT(InkInside(area), 50);
    EXPECT_EQ(InkOutside(area), 0);
}

TEST_F(SdlRenderBackendTest, ALongLineIsDrawnWhole) {
    // A line is drawn exactly as wide as its measured advances: ending in a glyph with room on its
    // right, the column at its measured end stays clear and the glyph's ink comes close to it.
    // Drawn at SDL_ttf's fractional positions the glyphs drifted right and the line's end was cut.
    const std::string line = "The daily challenge unlocks at level fifteen, go";
    for (float size : {18.0f, 26.0f, 34.0f}) {
        float measured = 0;
        for (float advance : _backend->TextFont()->Advances(line, size)) measured += advance;
        const int width = static_cast<int>(std::ceil(measured));
        DrawList list;
        list.SetSize(width + 40, 60);
        list.AddClear(Color::White());
        DrawText text;
        text.Text = line;
        text.FontSize = size;
        text.Colour = Color::Black();
        text.Area = Rect(0, 0, static_cast<float>(width + 40), 60);
        text.Alignment = TextAnchor::MiddleLeft;
        list.AddText(text);
        auto image = _backend->RenderToImage(list);
        ASSERT_TRUE(image);
        auto inkInColumn = [&](int x) {
            int ink = 0;
            for (int y = 0; y < image->Height; ++y) ink += image->At(x, y)[0] < 250 ? 1 : 0;
            return ink;
        };
        int lastInk = image->Width - 1;
        while (lastInk > 0 && inkInColumn(lastInk) == 0) --lastInk;
        EXPECT_LT(lastInk, width - 1) << size;
        EXPECT_GE(lastInk, width - 1 - static_cast<int>(size / 4)) << size;
    }
}

// One face per font file serves every size: a line laid out and drawn between other sizes (and
// asked for its metrics at them) comes out as on a font that has only ever seen its own size.
TEST_F(SdlRenderBackendTest, TextDrawsTheSameWhateverSizesWereDrawnBefore) {
    const std::string line = "Level 12 \u00e9t\u00e9 Wg";
    auto draw = [&](const std::shared_ptr<SdlRenderBackend>& backend, float size) {
        DrawList list;
        list.SetSize(100, 100);
        list.AddClear(Color::White());
        DrawText text;
        text.Text = line;
        text.FontSize = size;
        text.Colour = Color::Black();
        text.Area = Rect(0, 0, 100, 100);
        text.Alignment = TextAnchor::MiddleCenter;
        list.AddText(text);
        auto image = backend->RenderToImage(list);
        return image ? image->Pixels : std::vector<std::uint8_t>{};
    };
    for (float size : {14.0f, 22.0f}) {
        SCOPED_TRACE(size);
        auto fresh = std::make_shared<SdlRenderBackend>(nullptr);
        const auto alone = draw(fresh, size);
        ASSERT_FALSE(alone.empty());
        for (float other : {9.0f, 31.0f, 18.0f}) {
            (void)_backend->TextFont()->LineHeight(other);
            (void)draw(_backend, other);
            EXPECT_EQ(draw(_backend, size), alone) << "after " << other;
        }
    }
}

TEST_F(SdlRenderBackendTest, TextAsHighAsItsPreferredHeightShowsEveryLineOnAScaledCanvas) {
    // The TrueType face rounds to whole pixels, so a text measured at its unscaled size came out
    // shorter than its lines drawn on a canvas scaled to a window a little smaller than the
    // reference: a two-line message showed only its first line.
    const auto before = Font::Default();
    Font::SetDefault(_backend->TextFont());
    const std::string message = "Leave this puzzle? Your progress on it will be lost.";
    for (float scale : {0.95f, 0.9f, 1.0f, 1.2f}) {
        SCOPED_TRACE(scale);
        auto* root = GameObject::CreateWith<RectTransform>("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        canvas->SetScaleFactor(scale);
        canvas->UpdateRootRect();
        auto* object = GameObject::CreateWith<RectTransform>("Message", root->GetTransform());
        auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
        auto* text = object->AddComponent<Text>();
        text->SetFontSize(26);
        text->SetText(message);
        rect->SetSizeDelta({400, 10});
        rect->SetSizeDelta({400, text->PreferredSize()->y});
        const auto wrapped = _backend->TextFont()->WrapLines(message, 26 * scale, rect->WorldRect().width);
        EXPECT_GE(wrapped.size(), 2u);
        EXPECT_EQ(text->LayoutScreenLines().size(), wrapped.size());
        Object::DestroyImmediate(root);
    }
    Font::SetDefault(before);
}

TEST_F(SdlRenderBackendTest, MeshesDrawWithoutWedgesOrSeams) {
    // A frame's triangles beside a disc, as a board template has them: two in a row share an edge
    // and three corners line up, which SDL's software renderer took for a rectangle, and the
    // right-hand triangle was never drawn (a wedge of the background showed through).
    const auto red = Solid(Red);
    DrawTriangles wedge;
    wedge.Texture = red;
    // Screen (y down): top (50, 10), its neighbour (40, 10), below it (50, 40), right (58, 42).
    wedge.Vertices = {{{50, 90}, {0.5f, 0.9f}, Color::White()},
                      {{50, 60}, {0.5f, 0.6f}, Color::White()},
                      {{58, 58}, {0.58f, 0.58f}, Color::White()},
                      {{40, 90}, {0.4f, 0.9f}, Color::White()}};
    wedge.Indices = {0, 1, 2, 0, 3, 1};
    _list.AddTriangles(wedge);
    // A real rectangle of two triangles beside it still draws whole.
    DrawTriangles square;
    square.Texture = red;
    square.Vertices = {{{10, 10}, {0, 0}, Color::White()},
                       {{10, 40}, {0, 1}, Color::White()},
                       {{40, 40}, {1, 1}, Color::White()},
                       {{40, 10}, {1, 0}, Color::White()}};
    square.Indices = {1, 2, 0, 2, 3, 0};
    _list.AddTriangles(square);
    // Squares of two triangles each side by side, each placed from its own left edge as pieces
    // are from their own positions: a shared edge's two copies differ by a rounding error, fell
    // either side of a pixel and left a column unpainted between them.
    for (int i = 0; i < 5; ++i) {
        const float left = 10 + static_cast<float>(i) * 40.0f / 3, right = left + 40.0f / 3;
        DrawTriangles piece;
        piece.Texture = red;
        piece.Vertices = {{{left, 44}, {0, 0}, Color::White()},
                          {{right, 44}, {1, 0}, Color::White()},
                          {{right, 56}, {1, 1}, Color::White()},
                          {{left, 56}, {0, 1}, Color::White()}};
        piece.Indices = {3, 0, 1, 1, 2, 3};
        _list.AddTriangles(piece);
    }
    Render();
    EXPECT_EQ(Pixel(52, 70), Red) << "inside the right-hand triangle";
    EXPECT_EQ(Pixel(47, 85), Red) << "inside the left-hand one";
    EXPECT_EQ(Pixel(42, 65), White) << "below the left-hand one, outside both";
    EXPECT_EQ(InkInside({10, 10, 30, 30}), 30 * 30);
    EXPECT_EQ(Pixel(45, 20), White);
    for (int x = 11; x < 76; ++x) EXPECT_EQ(Pixel(x, 50), Red) << x;
}

TEST_F(SdlRenderBackendTest, AChangedTextureIsUploadedAgainAndGreyDrawsGrey) {
    auto texture = Solid(Red);
    _list.AddQuad({0, 0, 50, 50}, texture);
    _list.AddQuad({50, 0, 50, 50}, texture, {0, 0, 1, 1}, Color::White(), /*grayscale*/ true);
    Render();
    EXPECT_EQ(Pixel(25, 25), Red);
    Color32 grey = Pixel(75, 25);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);

    texture->SetPixel(0, 0, Blue);
    texture->SetImage(Solid(Blue)->Image());
    Render();
    EXPECT_EQ(Pixel(25, 25), Blue);
}

// A window's target has no alpha: opaque pictures are kept in its format, converted as they are
// uploaded, and must show the colours drawing off screen gives, scaled or not. (What is blended
// over them may round a step apart: SDL mixes each target format its own way.)
TEST_F(SdlRenderBackendTest, OpaquePicturesShowOnAWindowInTheirOwnColours) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        SdlRenderBackend onWindow(renderer);
        auto picture = std::make_shared<Texture2D>(37, 23);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x)
                picture->SetPixel(x, y,
                                  Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                          static_cast<std::uint8_t>(255 - x * 3), 255));
        picture->Apply();
        _list.AddQuad({10, 10, 74, 46}, picture);
        _list.AddQuad({30, 60, 37, 23}, picture);
        Render();
        onWindow.Present(_list);
        const SDL_Surface* shown = SDL_GetWindowSurface(window);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(SDL_ISPIXELFORMAT_ALPHA(shown->format->format), SDL_FALSE);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                Uint32 pixel;
                std::memcpy(&pixel, static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch + x * 4, 4);
                Uint8 r, g, b;
                SDL_GetRGB(pixel, shown->format, &r, &g, &b);
                const std::uint8_t* drawn = _image.At(x, y);
                differing += r != drawn[0] || g != drawn[1] || b != drawn[2];
            }
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The middles of nine-sliced shapes are one colour and are filled instead of copied: tinted
// opaque, translucent or fully clear, stretched to fractional sizes, clipped, off the edge and
// under a pixel wide, over a busy background, the pixels are those of copying them.
TEST_F(SdlRenderBackendTest, UniformSpriteMiddlesFillAsTheyWouldCopy) {
    auto sliced = [](std::uint8_t middleAlpha, bool opaque = false) {
        auto texture = std::make_shared<Texture2D>(12, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool middle = x >= 4 && x < 8 && y >= 4 && y < 8;
                texture->SetPixel(
                    x, y,
                    middle ? Color32(255, 255, 255, middleAlpha)
                           : Color32(static_cast<std::uint8_t>(x * 20), 90, static_cast<std::uint8_t>(y * 20),
                                     opaque ? 255 : static_cast<std::uint8_t>(x * 21)));
            }
        texture->Apply();
        return texture;
    };
    auto opaqueMiddle = sliced(255), clearerMiddle = sliced(140), opaqueSprite = sliced(255, true);
    auto background = std::make_shared<Texture2D>(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            background->SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(x * 25), static_cast<std::uint8_t>(y * 25), 128, 255));
    background->Apply();
    const Rect middle{4.0f / 12, 4.0f / 12, 4.0f / 12, 4.0f / 12};
    _list.AddQuad({0, 0, 100, 100}, background);
    struct Case {
        Rect Area;
        Color Tint;
        bool Clearer;
        bool Opaque = false;
    };
    for (const Case& c :
         {Case{{3.3f, 5.7f, 41.6f, 37.2f}, Color::White(), false},
          Case{{50.5f, 10.25f, 33.3f, 20.1f}, Color{0.24f, 0.69f, 0.42f, 1}, false},
          Case{{10, 50, 30, 30}, Color{0.9f, 0.3f, 0.3f, 0.45f}, false},
          Case{{40, 40, 25.5f, 25.5f}, Color{0.2f, 0.4f, 0.9f, 1}, true},
          Case{{60, 60, 20, 20}, Color{1, 1, 1, 0}, false}, Case{{-10.5f, 80, 30, 12}, Color::White(), false},
          Case{{90, 5, 0.6f, 30}, Color{0, 0, 0, 1}, false}, Case{{70, 90, 4, 4}, Color::White(), true},
          Case{{75, 30, 22.2f, 17.7f}, Color::White(), false, true},
          Case{{75, 50, 22.2f, 17.7f}, Color{0.5f, 0.6f, 0.7f, 0.8f}, false, true}})
        _list.AddQuad(c.Area, c.Opaque ? opaqueSprite : c.Clearer ? clearerMiddle : opaqueMiddle, middle, c.Tint);
    _list.PushClipRect({20, 20, 30, 30});
    _list.AddQuad({0, 0, 100, 100}, opaqueMiddle, middle, Color{0.96f, 0.6f, 0.18f, 1});
    _list.PopClipRect();
    _list.AddQuad({30, 70, 40, 20}, opaqueMiddle, {0, 0, 1, 1}, Color::White());  // not one colour: copied

    auto copied = std::make_shared<SdlRenderBackend>(nullptr);
    copied->SetUniformFills(false);
    Render();
    auto whole = copied->RenderToImage(_list);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(_image.Pixels == whole->Pixels);
}

// A clear that an opaque picture over the whole target paints over at once is not drawn: the
// pixels are the picture's, and where the picture leaves a strip the clear still shows there.
TEST_F(SdlRenderBackendTest, AClearUnderAWholeTargetPictureIsLeftOutOnlyWhereItIsCovered) {
    auto picture = std::make_shared<Texture2D>(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 25), 40, 90, 255));
    picture->Apply();
    struct Case {
        const char* What;
        bool Cleared;
        Rect Area;
        Color32 LeftEdge;  // what the first column shows
    };
    const Color32 cleared = Red, none{0, 0, 0, 0};
    for (const Case& c : {Case{"whole, over a clear", true, {0, 0, 100, 100}, Color32(0, 40, 90, 255)},
                          Case{"whole from a fraction in", false, {0.5f, 0, 100, 100}, Color32(0, 40, 90, 255)},
                          Case{"a column short, over a clear", true, {1, 0, 99, 100}, cleared},
                          Case{"a column short", false, {1, 0, 99, 100}, none}}) {
        SCOPED_TRACE(c.What);
        DrawList list;
        list.SetSize(100, 100);
        if (c.Cleared) list.AddClear(Color::Red());
        list.AddQuad(c.Area, picture);
        auto image = _backend->RenderToImage(list);
        ASSERT_TRUE(image);
        const std::uint8_t* edge = image->At(0, 50);
        Color32 shown(edge[0], edge[1], edge[2], edge[3]);
        EXPECT_EQ(shown, c.LeftEdge);
    }
}

class OrderedCanvas : public CanvasEmitter {
public:
    OrderedCanvas(int order, Color colour) : _order(order), _colour(colour) {}
    int SortOrder() const override { return _order; }
    void EmitDraws(DrawList& list) override { list.AddRect({0, 0, 60, 60}, _colour); }

private:
    int _order;
    Color _colour;
};

TEST_F(SdlRenderBackendTest, CanvasesDrawInSortOrder) {
    Screen::SetSize(100, 100);
    OrderedCanvas top(5, Color::Red()), bottom(-1, Color::Blue()), middle(0, Color::Green());
    Renderer::RegisterCanvasEmitter(&top);
    Renderer::RegisterCanvasEmitter(&bottom);
    Renderer::RegisterCanvasEmitter(&middle);
    Renderer::SetBackend(_backend);
    _frames.Step(1);
    auto capture = Renderer::CaptureToTexture();
    Renderer::UnregisterCanvasEmitter(&top);
    Renderer::UnregisterCanvasEmitter(&bottom);
    Renderer::UnregisterCanvasEmitter(&middle);
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->GetPixel(30, 70), Red);                    // GetPixel counts rows from the top
    EXPECT_EQ(capture->GetPixel(80, 10), Color32(0, 0, 0, 255));  // no camera: black, as on screen
    EXPECT_EQ(_backend->LastList().Commands().size(), 3u);
}

// A list whose head repeats is drawn from the kept layer; every frame must come out as drawing
// the whole list does: while the head holds, when a mesh after it moves inside a clip the head
// left open, when a picture in the head changes, and when the head itself changes.
TEST_F(SdlRenderBackendTest, KeptLayerDrawsWhatTheWholeListDraws) {
    auto uncached = std::make_shared<SdlRenderBackend>(nullptr);
    uncached->SetLayerCaching(false);
    auto picture = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture->SetPixel(x, y,
                              Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255));
    picture->Apply();
    const auto mesh = [&](float x, float y, float size, Color tint) {
        DrawTriangles t;
        t.Texture = picture;
        t.Vertices = {{{x, y}, {0, 0}, tint},
                      {{x + size, y + size * 0.2f}, {1, 0}, tint},
                      {{x + size * 0.8f, y + size}, {1, 1}, tint},
                      {{x - size * 0.1f, y + size * 0.9f}, {0, 1}, tint}};
        t.Indices = {0, 1, 2, 0, 2, 3};
        return t;
    };
    struct Frame {
        const char* what;
        float moving;  // where the last mesh sits
        bool retint;   // a head mesh is drawn darker
        bool repaint;  // the picture's pixels change
    };
    for (const Frame& frame :
         {Frame{"first", 10, false, false}, Frame{"held", 10, false, false}, Frame{"from the layer", 10, false, false},
          Frame{"tail moves", 30, false, false}, Frame{"tail moves on", 50, false, false},
          Frame{"picture changes", 50, false, true}, Frame{"after the change", 50, false, false},
          Frame{"head changes", 50, true, false}, Frame{"head held", 50, true, false}}) {
        SCOPED_TRACE(frame.what);
        if (frame.repaint) {
            picture->SetPixel(3, 3, Blue);
            picture->Apply();
        }
        DrawList list;
        list.SetSize(100, 100);
        list.AddClear(Color::White());
        list.PushClipRect({5, 5, 70, 80});
        for (int i = 0; i < 12; ++i)
            list.AddTriangles(mesh(static_cast<float>(i % 4) * 22.0f, static_cast<float>(i / 4) * 30.0f, 25.0f,
                                   i == 5 && frame.retint ? Color{0.5f, 0.5f, 0.5f, 1.0f} : Color::White()));
        list.AddTriangles(mesh(frame.moving, 40, 40, Color::White()));
        list.PopClipRect();
        list.AddRect({60, 60, 30, 30}, Color{0, 0, 1, 0.5f});
        auto kept = _backend->RenderToImage(list);
        auto whole = uncached->RenderToImage(list);
        ASSERT_TRUE(kept && whole);
        EXPECT_TRUE(kept->Pixels == whole->Pixels);
    }
}

}  // namespace
