/*
 * Shows the notice for several templates and inspects the objects it places under its template
 * parent. Show returns a task that finishes over later frames, so most tests go through
 * ShowAndWait, while the last one hides the notice before the load is done. Counting the live
 * children of the parent after each step shows whether an old template was left behind. The model
 * root's active state is checked as well, because the 3-D view has to appear and vanish together
 * with the dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/custom_puzzle/template_choice/UIGetNewTemplate.h"
#include "game/play/board/PieceColliders.h"
#include "game/play/board/PieceTemplate.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/shell/controls/UIMyButton.h"
#include "tests/support/game/ScreenFixture.h"

// The new-template notice: the template it places, how its pieces are dressed, and that a close
// or a second show leaves no template behind.
namespace {

using namespace Game;
using engine::Vector3;

class NewTemplateNoticeTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        notice = TemplateChoiceBuilder::CreateNewTemplateNotice(Root());
    }
    // Steps until the task completes, for at most 100 frames; StepUntil gives a negative value
    // when that runs out. A name without a template must also end in success, since the error goes
    // to the log and not to the task.
    void ShowAndWait(const std::string& name) {
        auto showing = notice->Show(name);
        ASSERT_GE(_frames.StepUntil([&] { return showing.IsCompleted(); }, 100), 0);
        EXPECT_TRUE(showing.IsCompletedSuccessfully());
    }
    engine::GameObject* ModelRoot() const { return notice->ModelRoot(); }
    int TemplatesUnderParent() const {
        auto* parent = notice->TemplateParent();
        int count = 0;
        // Destroyed children may still be listed under the parent, so only live ones are counted;
        // each adds one through the negated flag.
        for (int i = 0; i < parent->ChildCount(); ++i) count += !parent->GetChild(i)->GetGameObject()->IsDestroyed();
        return count;
    }
    static bool Near(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-5f; }

    UIGetNewTemplate* notice = nullptr;
};

TEST_F(NewTemplateNoticeTest, PlacesTheTemplateWithEveryPieceDressedForTheNotice) {
    EXPECT_FALSE(ModelRoot()->ActiveSelf());
    for (const char* name : {"Pieces_12_C", "Pieces_24_I", "Pieces_42_D"}) {
        SCOPED_TRACE(name);
        ShowAndWait(name);
        EXPECT_TRUE(notice->IsShow());
        EXPECT_TRUE(ModelRoot()->ActiveSelf());
        auto* shown = notice->ShownTemplate();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTransform()->Parent()->GetGameObject()->Name(), "TemplateParent");
        // The loop never closes the notice between names, so a count of one also shows that each
        // template replaced the one before.
        EXPECT_EQ(TemplatesUnderParent(), 1);
        int fixed = 0, movable = 0;
        // The argument includes inactive pieces, so a hidden one cannot escape the checks.
        for (auto* piece : shown->GetComponentsInChildren<PieceTemplate>(true)) {
            auto* object = piece->GetGameObject();
            EXPECT_EQ(object->GetComponent<BoxCollider>(), nullptr) << object->Name();
            auto* renderer = object->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->GetMaterial(), notice->TemplateMaterial());
            // A slab: the face lifted off the ground, walls down to it.
            const auto& [low, high] = renderer->GetMesh()->VertexBounds();
            EXPECT_NEAR(low.y, 0, 1e-6);
            EXPECT_GT(high.y, 0);
            const auto scale = object->GetTransform()->LocalScale();
            // All pieces are stretched to three times their height. Movable ones are also narrowed
            // to 0.95 in x and z, which sets them apart from their neighbours, while fixed ones
            // keep their full width.
            if (piece->PieceType() == PieceType::Fixed) {
                ++fixed;
                EXPECT_TRUE(Near(scale, {1, 3, 1})) << object->Name();
            } else {
                ++movable;
                EXPECT_TRUE(Near(scale, {0.95f, 3, 0.95f})) << object->Name();
            }
        }
        EXPECT_GT(movable, 0);
        // Fixed pieces are required only for this template; for the others the count is not
        // checked.
        if (std::string(name) == "Pieces_12_C") {
            EXPECT_GT(fixed, 0);
        }
    }
}

TEST_F(NewTemplateNoticeTest, ANameWithNoTemplateIsAnErrorAndPlacesNothing) {
    for (const char* name : {"Pieces_99_Z", "../Levels_0", ""}) {
        SCOPED_TRACE(name);
        // Emptied for each name, so an error logged for an earlier one cannot satisfy the check.
        _log->Clear();
        ShowAndWait(name);
        EXPECT_TRUE(
            _log->Contains(engine::LogLevel::Error, std::string("LinedBoardTemplatePrefab ") + name + " not found"));
        EXPECT_EQ(notice->ShownTemplate(), nullptr);
        EXPECT_EQ(TemplatesUnderParent(), 0);
    }
}

TEST_F(NewTemplateNoticeTest, CloseTakesTheTemplateAwayAndASecondShowReplacesIt) {
    ShowAndWait("Pieces_12_C");
    ShowAndWait("Pieces_24_I");
    _frames.Step(1);
    EXPECT_EQ(TemplatesUnderParent(), 1);
    // This counts piece components, which need not match the number in the template's name. It
    // confirms that the second template is the one shown.
    EXPECT_EQ(notice->ShownTemplate()->GetComponentsInChildren<PieceTemplate>().size(), 36u);

    // The close request (here the OK button) takes it away and hides the 3-D view with the dialog.
    UIMyButton* ok = nullptr;
    for (auto* button : notice->GetGameObject()->GetComponentsInChildren<UIMyButton>())
        if (button->GetGameObject()->Name() == "CloseButton") ok = button;
    ASSERT_NE(ok, nullptr);
    _frames.Step(20);
    TapOn(ok);
    _frames.Step(20);
    EXPECT_FALSE(notice->IsShow());
    EXPECT_FALSE(ModelRoot()->ActiveSelf());
    EXPECT_EQ(notice->ShownTemplate(), nullptr);
    EXPECT_EQ(TemplatesUnderParent(), 0);

    // The back key is a close request too.
    ShowAndWait("Pieces_12_C");
    _frames.Step(20);
    Back();
    _frames.Step(20);
    EXPECT_FALSE(notice->IsShow());
    EXPECT_EQ(TemplatesUnderParent(), 0);
}

TEST_F(NewTemplateNoticeTest, ClosedWhileLoadingPlacesNothing) {
    auto showing = notice->Show("Pieces_12_C");
    // No frame has been stepped since Show, so the load is still under way. The task must still
    // complete, or code waiting on it would hang, but it must place nothing.
    notice->Hide();
    _frames.Step(10);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_EQ(notice->ShownTemplate(), nullptr);
    EXPECT_EQ(TemplatesUnderParent(), 0);
}

}  // namespace
