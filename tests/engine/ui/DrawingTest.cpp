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
        Font::SetDefault(std::make_shared<FallbackFont>());
    }
    static std::vector<std::string> Kinds(const DrawList& list) {
        std::vector<std::string> kinds;
        for (const auto& command : list.Commands()) {
            std::visit(
                [&](const auto& c) {
                    using T = std::decay_t<decltype(c)>;
                    if constexpr (std::is_same_v<T, DrawRect>) kinds.push_back("rect");
                    else if constexpr (std::is_same_v<T, DrawQuad>) kinds.push_back("quad");
                    else if constexpr (std::is_same_v<T, DrawText>) kinds.push_back("text " + c.Text);
                    else if constexpr (std::is_same_v<T, DrawPushClip>) kinds.push_back("push");
                    else if constexpr (std::is_same_v<T, DrawPopClip>) kinds.push_back("pop");
                    else if constexpr (std::is_same_v<T, DrawMarker>) kinds.push_back(c.Label);
                    else kinds.push_back("other");
                },
                command);
        }
        return kinds;
    }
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
    auto* hidden = MakeImage("Hidden", canvas->GetTransform(), {0, 0, 10, 10}, {1, 1, 1, 0});
    auto* off = MakeImage("Off", canvas->GetTransform(), {0, 0, 10, 10});
    off->GetGameObject()->SetActive(false);
    auto texture = std::make_shared<Texture2D>(4, 4);
    auto* raw = MakeRect("Picture", canvas->GetTransform(), {100, 100, 50, 50})->GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetUVRect({0, 0, 0.5f, 0.5f});
    (void)hidden;

    DrawList list = Emit(canvas);
    EXPECT_EQ(Kinds(list), (std::vector<std::string>{"Canvas Main", "rect", "text Hello", "quad"}));
    const auto& rect = std::get<DrawRect>(list.Commands()[1]);
    EXPECT_FLOAT_EQ(rect.Colour.a, 0.25f);
    EXPECT_EQ(rect.Area, (Rect{0, 0, 540, 960}));
    const auto& text = std::get<DrawText>(list.Commands()[2]);
    EXPECT_FLOAT_EQ(text.Colour.a, 0.5f);
    EXPECT_FLOAT_EQ(text.FontSize, 20);
    EXPECT_FLOAT_EQ(text.Area.YMax(), 50);
    const auto& quad = std::get<DrawQuad>(list.Commands()[3]);
    EXPECT_EQ(quad.Texture.get(), texture.get());
    EXPECT_EQ(quad.Corners[2], (Vector2{150, 150}));
    EXPECT_EQ(quad.UVs[2], (Vector2{0.5f, 0.5f}));

    group->SetAlpha(0);
    EXPECT_EQ(Kinds(Emit(canvas)), (std::vector<std::string>{"Canvas Main", "quad"}));
}

TEST_F(DrawingTest, MasksClipTheirChildrenAndCanvasesDrawInSortOrder) {
    auto* top = MakeCanvas("Top", 3);
    auto* bottom = MakeCanvas("Bottom", -1);
    auto* viewport = MakeImage("Viewport", bottom->GetTransform(), {100, 100, 200, 200});
    viewport->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* inner = MakeRect("Inner", viewport->GetTransform(), {50, 50, 100, 100});
    inner->GetGameObject()->AddComponent<RectMask2D>();
    MakeImage("Item", inner, {0, 0, 500, 20});
    MakeImage("Cover", top->GetTransform(), {0, 0, 10, 10});

    DrawList list;
    Renderer::BuildDrawList(list);
    auto kinds = Kinds(list);
    auto at = [&](const std::string& k) { return std::find(kinds.begin(), kinds.end(), k) - kinds.begin(); };
    ASSERT_LT(at("Canvas Bottom"), static_cast<long>(kinds.size()));
    EXPECT_LT(at("Canvas Bottom"), at("Canvas Top"));
    std::vector<std::string> bottomPart(kinds.begin() + at("Canvas Bottom"), kinds.begin() + at("Canvas Top"));
    EXPECT_EQ(bottomPart, (std::vector<std::string>{"Canvas Bottom", "push", "push", "rect", "pop", "pop"}));
    for (const auto& command : list.Commands()) {
        if (auto* push = std::get_if<DrawPushClip>(&command)) {
            EXPECT_LE(push->Area.width, 200);
        }
    }
    EXPECT_EQ(list.ClipDepth(), 0);
}

}  // namespace
