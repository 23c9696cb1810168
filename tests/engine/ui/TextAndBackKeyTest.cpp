#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/BackKeyDispatcher.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Metrics in whole pixels, as a TrueType face gives them: the size is rounded to a pixel size and
// line heights and advances are whole pixels, so they do not scale in proportion.
class WholePixelFont : public Font {
public:
    std::string FamilyName() const override { return "WholePixel"; }
    float LineHeight(float size) const override { return std::floor(Px(size) * 1.164f) + 1; }
    float Ascent(float size) const override { return std::floor(Px(size) * 0.93f); }
    std::vector<float> Advances(std::string_view utf8, float size) const override {
        std::vector<float> out;
        for (char c : utf8) out.push_back(c == '\n' ? 0.0f : std::round(Px(size) * 0.55f));
        return out;
    }

private:
    static float Px(float size) { return std::max(1.0f, std::round(size)); }
};

class TextAndBackKeyTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Font::SetDefault(std::make_shared<FallbackFont>());
        _canvas = MakeCanvas("Canvas");
    }
    Canvas* _canvas = nullptr;
};

TEST_F(TextAndBackKeyTest, LinkMarkupIsHiddenAndHitByItsId) {
    // Fallback metrics at size 20: 10 px per character, lines 25 px apart.
    auto* rect = MakeRect("Label", _canvas->GetTransform(), {100, 500, 200, 100});
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Read <link=\"terms\">terms</link> and <link=privacy>privacy</link> now");
    EXPECT_EQ(text->PlainText(), "Read terms and privacy now");
    ASSERT_EQ(text->Links().size(), 2u);

    // Wrapped at 20 characters: "Read terms and" / "privacy now".
    auto lines = text->LayoutScreenLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, "Read terms and");
    EXPECT_EQ(lines[1].ByteOffset, 15u);

    struct Case {
        Vector2 At;
        std::optional<std::string> Link;
    };
    const Case cases[] = {
        {{100 + 5, 590}, std::nullopt},    // "R"
        {{100 + 55, 590}, "terms"},        // "t"
        {{100 + 99, 590}, "terms"},        // "s", last pixel
        {{100 + 101, 590}, std::nullopt},  // the space after
        {{100 + 15, 565}, "privacy"},      // second line, "r"
        {{100 + 75, 565}, std::nullopt},   // " " before "now"
        {{100 + 15, 520}, std::nullopt},   // below the lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.At.ToString());
        EXPECT_EQ(text->FindLinkAt(c.At), c.Link);
    }

    // Centred text moves the words and the hits with them.
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    // One line of 26 characters (260 px) centred on x = 200: it starts at 70.
    EXPECT_EQ(text->FindLinkAt({70 + 55, 550}), "terms");
    EXPECT_EQ(text->FindLinkAt({70 + 5, 550}), std::nullopt);

    text->SetRichText(false);
    EXPECT_TRUE(text->Links().empty());
    EXPECT_EQ(text->FindLinkAt({70 + 55, 550}), std::nullopt);
}

TEST_F(TextAndBackKeyTest, AColumnSizedToItsTextShowsEveryLineAtAnyCanvasScale) {
    // A message card: a column that takes its text's preferred height, on a canvas scaled to the
    // window. Measured at the unscaled size, the height fell short of the scaled lines and only the
    // first line showed.
    Font::SetDefault(std::make_shared<WholePixelFont>());
    const std::string message = "Leave this puzzle? Your progress on it will be lost.";
    for (float scale : {0.95f, 0.9f, 1.0f, 1.1f, 1.5f}) {
        for (float fontSize : {22.0f, 26.0f}) {
            SCOPED_TRACE(std::to_string(scale) + " / " + std::to_string(fontSize));
            _canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
            _canvas->SetScaleFactor(scale);
            _canvas->UpdateRootRect();
            auto* card = MakeRect("Card", _canvas->GetTransform(), {50, 300, 440, 10});
            auto* column = card->GetGameObject()->AddComponent<VerticalLayoutGroup>();
            column->SetChildControlHeight(true);
            card->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
                ContentSizeFitter::FitMode::PreferredSize);
            auto* text = MakeRect("Message", card, {20, 0, 400, 10})->GetGameObject()->AddComponent<Text>();
            text->SetFontSize(fontSize);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetText(message);
            LayoutRebuilder::ForceRebuildLayoutImmediate(card);

            const float drawnSize = fontSize * scale;
            const auto wrapped = Font::Default()->WrapLines(message, drawnSize, 400 * scale);
            ASSERT_GE(wrapped.size(), 2u);
            const auto lines = text->LayoutScreenLines();
            ASSERT_EQ(lines.size(), wrapped.size());
            EXPECT_EQ(lines.back().Text, wrapped.back());
            const Rect box = card->WorldRect();
            EXPECT_GE(lines.back().Box.YMin(), box.YMin() - 0.01f);
            EXPECT_LE(lines.front().Box.YMax(), box.YMax() + 0.01f);
            Object::DestroyImmediate(card->GetGameObject());
            _frames.Step();
        }
    }
}

TEST_F(TextAndBackKeyTest, BackKeyReachesOnlyTheTopmostOpenReceiver) {
    std::vector<std::string> closed;
    auto make = [&](const std::string& name, int priority) {
        auto* object = GameObject::CreateWith<RectTransform>(name, _canvas->GetTransform());
        auto* receiver = object->AddComponent<BackKeyReceiver>();
        receiver->SetPriority(priority);
        receiver->OnBack().AddListener([&closed, object, name] {
            closed.push_back(name);
            object->SetActive(false);
        });
        return receiver;
    };
    auto* page = make("Page", 0);
    make("Dialog", 10);
    make("Second dialog", 10);  // same priority, opened later: on top

    auto press = [&] {
        _input->KeyPress(KeyCode::Escape);
        _frames.Step(2);
    };
    press();
    EXPECT_EQ(closed, (std::vector<std::string>{"Second dialog"}));
    press();
    EXPECT_EQ(closed, (std::vector<std::string>{"Second dialog", "Dialog"}));

    // Back-disabled receivers are passed over; with nobody left the press is not consumed.
    page->SetBackEnabled(false);
    _input->KeyPress(KeyCode::Escape);
    _frames.Step();
    EXPECT_FALSE(BackKeyDispatcher::ConsumedThisFrame());
    _frames.Step();
    page->SetBackEnabled(true);
    _input->KeyPress(KeyCode::Escape);
    _frames.Step();
    EXPECT_TRUE(BackKeyDispatcher::ConsumedThisFrame());
    EXPECT_EQ(closed.back(), "Page");
    EXPECT_EQ(BackKeyDispatcher::Topmost(), nullptr);

    // A receiver on a canvas sorted higher wins a tie of priorities.
    auto* low = make("Low", 0);
    auto* topCanvas = MakeCanvas("Top", 50);
    auto* high =
        GameObject::CreateWith<RectTransform>("High", topCanvas->GetTransform())->AddComponent<BackKeyReceiver>();
    low->GetGameObject()->SetActive(false);
    low->GetGameObject()->SetActive(true);  // enabled after `high`
    EXPECT_EQ(BackKeyDispatcher::Topmost(), high);
}

}  // namespace
