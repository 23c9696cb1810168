// Renders a dialog with buttons, a toggle group and a scrolled list off screen and writes it as a
// PNG into the build's data folder, for a person to look at.
#ifdef PUZZLE_SHELL_SCREENSHOT

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "game/shell/controls/RecyclingListContent.h"
#include "game/shell/controls/RecyclingListProvider.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "tests/support/game/ShellFixture.h"

using namespace engine;
using namespace Game;

namespace {

const Color Ink{0.16f, 0.2f, 0.27f, 1};
const Color Blue{0.2f, 0.45f, 0.85f, 1};
const Color Pale{0.93f, 0.94f, 0.96f, 1};

// Row of the scrolled list. Show derives both the colour and the text from the index alone, so a
// cell can be given another index without keeping traces of the former one.
class LevelGroupCell : public RecyclingListContent {
public:
    // Declaring the copy constructor below suppresses the implicit default constructor, which
    // AddComponent<LevelGroupCell>() needs to build the template.
    LevelGroupCell() = default;
    // Only the base is copied because the cell has no fields of its own; a field added later must
    // be copied here by hand or clones will lose it.
    LevelGroupCell(const LevelGroupCell& other) : RecyclingListContent(other) {}
    ENGINE_CLONEABLE(LevelGroupCell)
    void Show(int index) override {
        // Even indices get a bluish tint and odd ones the Pale of the list's background, so
        // neighbouring rows can be told apart.
        if (auto* image = GetComponent<Image>()) image->SetColor(index % 2 ? Pale : Color(0.85f, 0.89f, 0.95f, 1));
        // Relies on the object name that DialogScreenshotTest::Label gives to its text. Each row
        // covers 40 levels counted from 1: index 9 reads "Levels 361 - 400".
        auto* label = GetTransform()->Find("Label");
        if (label)
            label->GetGameObject()->GetComponent<Text>()->SetText("Levels " + std::to_string(index * 40 + 1) + " - " +
                                                                  std::to_string(index * 40 + 40));
    }
};

class DialogScreenshotTest : public shelltest::ShellTest {
public:
    // The text is stretched over its parent, so the anchor places it relative to the parent's own
    // edges and the parent's size decides the room it has.
    static Text* Label(GameObject* parent, const std::string& text, float size, Color colour,
                       TextAnchor anchor = TextAnchor::MiddleCenter) {
        auto* object = GameObject::CreateWith<RectTransform>("Label", parent->GetTransform());
        static_cast<RectTransform*>(object->GetTransform())->StretchToParent();
        auto* label = object->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetColor(colour);
        label->SetAlignment(anchor);
        // The text lies over the whole parent. Keeping it out of raycasts leaves a tap's hit on
        // the parent's own graphic.
        label->SetRaycastTarget(false);
        return label;
    }
    GameObject* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size, Color colour) {
        auto* object = MakeRect(name, parent, center, size);
        object->AddComponent<Image>()->SetColor(colour);
        return object;
    }
};

}  // namespace

TEST_F(DialogScreenshotTest, ADialogWithButtonsTogglesAndAScrolledList) {
    auto backend = std::make_shared<sdl::SdlRenderBackend>(nullptr);
    // Done before the first Text is created and the first frame is stepped, so text is measured
    // and drawn with this backend's font.
    Font::SetDefault(backend->TextFont());
    Renderer::SetBackend(backend);

    Box("Backdrop", Root(), {270, 480}, {540, 960}, Color(0.36f, 0.4f, 0.48f, 1));
    // Centred in the 540 x 960 screen, the lower-left corner falls at 270 - 240 = 30 and 480 - 410
    // = 70, the offset that the tap near the end adds. Moving or resizing the panel means changing
    // that tap too.
    auto* panel = Box("Dialog", Root(), {270, 480}, {480, 820}, Color::White());
    auto* dialog = panel->AddComponent<UISimpleDialog>();
    Transform* p = panel->GetTransform();
    // Panel coordinates: the lower-left corner is the origin, 480 x 820.
    auto* title = Box("TitleBar", p, {240, 775}, {480, 90}, Blue);
    Label(title, "Choose a level", 34, Color::White());

    auto* difficulty = MakeRect("DifficultyLabel", p, {240, 695}, {440, 40});
    Label(difficulty, "Difficulty", 24, Ink, TextAnchor::MiddleLeft);
    auto* group = panel->AddComponent<ToggleGroup>();
    const char* names[] = {"Normal", "Hard", "Expert"};
    std::vector<UIMyToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 90, 240 and 390; with a width of 140 that leaves 10 between
        // neighbours and 20 to the panel's edges.
        auto* toggle = MakeToggle(names[i], {90.0f + 150 * i, 640}, group, p);
        auto* object = toggle->GetGameObject();
        static_cast<RectTransform*>(object->GetTransform())->SetSizeDelta({140, 56});
        object->GetComponent<Image>()->SetColor(Pale);
        // Centred at half of 140 x 56, so the blue check covers the toggle exactly and hides its
        // pale image while the toggle is on.
        auto* check = Box("Check", object->GetTransform(), {70, 28}, {140, 56}, Blue);
        toggle->Toggle()->SetCheckGraphic(check->GetComponent<Image>());
        toggle->Toggle()->SetTargetGraphic(object->GetComponent<Image>());
        // The text colour is fixed and doesn't follow the toggle. Hard gets white because it is
        // the one switched on when the picture is taken. The label is added after the check so
        // that it lies above the blue.
        Label(object, names[i], 24, i == 1 ? Color::White() : Ink);
        toggles.push_back(toggle);
    }

    auto* listLabel = MakeRect("ListLabel", p, {240, 575}, {440, 40});
    Label(listLabel, "Level groups", 24, Ink, TextAnchor::MiddleLeft);
    auto* view = Box("Scroll", p, {240, 345}, {440, 400}, Pale);
    // Clips the cells to the view, so a row scrolled partly out is cut off at its edge.
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    auto* content = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
    scroll->SetContent(static_cast<RectTransform*>(content->GetTransform()));
    auto* list = view->AddComponent<RecyclingVerticalList>();
    list->SetScrollRect(scroll);
    auto* cellTemplate = Box("Cell", view->GetTransform(), {0, 0}, {420, 70}, Pale);
    Label(cellTemplate, "", 24, Ink);
    cellTemplate->AddComponent<LevelGroupCell>();
    // The template sits inside the view as well; left active, it would show up as an extra row.
    cellTemplate->SetActive(false);
    auto* provider = view->AddComponent<RecyclingListProvider>();
    RectOffset padding;
    padding.Left = padding.Right = padding.Top = padding.Bottom = 8;
    // A cell of 420 with 8 of padding on both sides takes 436 of the view's 440. With 20 entries
    // the last index is 19, "Levels 761 - 800".
    provider->Setup(list, cellTemplate->GetComponent<LevelGroupCell>(), [] { return 20; }, {420, 70}, {8, 8}, padding);

    auto* close = MakeButton("Close", {130, 70}, p);
    close->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.75f, 0.78f, 0.83f, 1));
    static_cast<RectTransform*>(close->GetTransform())->SetSizeDelta({200, 70});
    Label(close->GetGameObject(), "Close", 28, Ink);
    auto* play = MakeButton("Play", {350, 70}, p);
    play->GetGameObject()->GetComponent<Image>()->SetColor(Blue);
    static_cast<RectTransform*>(play->GetTransform())->SetSizeDelta({200, 70});
    Label(play->GetGameObject(), "Play", 28, Color::White());
    // Only Close is handed to the dialog; Play is there for the picture.
    dialog->SetCloseButtons(close->Button(), nullptr);

    _frames.Step(1);
    dialog->ShowImmediately();
    // Normal is on first, so the tap on Hard has to move the choice within the group and not just
    // make a first one.
    toggles[0]->TurnOn();
    provider->UpdateConstraintCount([](int) {}, 10);
    _frames.Step(1);
    // The player picks Hard: a real tap on the middle toggle (panel origin is at (30, 70)).
    Tap({30 + 240, 70 + 640});
    // The tap landed at (270, 710), the centre of Hard. These frames let the change reach the
    // screen before the checks and the capture.
    _frames.Step(3);
    ASSERT_TRUE(toggles[1]->Toggle()->IsOn());
    ASSERT_TRUE(dialog->IsShow());
    // Indices start at 0, so item 10 is index 9.
    ASSERT_NE(list->CellFor(9), nullptr);  // 4 rows in view: item 10 second from the top

    const std::filesystem::path folder = PUZZLE_DATA_DIR;
    std::filesystem::create_directories(folder);
    const auto path = folder / "shell_dialog_screenshot.png";
    backend->SaveScreenshot(path.string());
    // Catches an empty or cut-off file; what the picture shows is left to the person looking at
    // it.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::printf("screenshot: %s\n", path.c_str());

    // Renderer and default font are global, while the backend belongs to this test. Both are
    // cleared so that later tests don't draw through it.
    Renderer::SetBackend(nullptr);
    Font::SetDefault(nullptr);
}

#endif
