/*
 * Tests how one frame is put together: canvases behind the cameras, the cameras by depth, then the
 * overlay canvases. Stepping the frame driver makes the renderer build a draw list and present it
 * to a backend that records it, and the tests read that record. Test canvases leave labelled
 * markers and meshes carry a number in their red channel, so drawing order can be read straight
 * from the commands. The fixture owns the canvases while the renderer holds plain pointers to
 * them, so they must be unregistered before they are destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A canvas that draws nothing but a marker with its label, which shows where in the frame it was
// asked to draw.
class LabelCanvas : public CanvasEmitter {
public:
    LabelCanvas(std::string label, int order, CanvasPlacement placement = CanvasPlacement::Overlay)
        : _label(std::move(label)), _order(order), _placement(placement) {}
    int SortOrder() const override { return _order; }
    CanvasPlacement Placement() const override { return _placement; }
    void EmitDraws(DrawList& list) override {
        list.AddMarker(_label);
        // Pushes a clip with no matching pop, to see that the renderer closes it.
        if (LeaveClipOpen) list.PushClipRect({0, 0, 10, 10});
    }
    bool LeaveClipOpen = false;

private:
    std::string _label;
    int _order;
    CanvasPlacement _placement;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Lists markers in command order and adds "clear" where a clear was recorded. The renderer's own
// camera markers show up here too.
std::vector<std::string> Markers(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& command : list.Commands()) {
        if (auto* m = std::get_if<DrawMarker>(&command)) out.push_back(m->Label);
        if (std::holds_alternative<DrawClear>(command)) out.push_back("clear");
    }
    return out;
}

class RendererTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        _backend = std::make_shared<NullRenderBackend>();
        Renderer::SetBackend(_backend);
    }
    void TearDown() override {
        // Must run while the canvases still exist. One that a test has already unregistered passes
        // through here a second time.
        for (auto& c : _canvases) Renderer::UnregisterCanvasEmitter(c.get());
        EngineTest::TearDown();
    }
    LabelCanvas* AddCanvas(std::string label, int order, CanvasPlacement placement = CanvasPlacement::Overlay) {
        // Each canvas has its own allocation, so the pointer given to the renderer stays good when
        // the vector grows.
        _canvases.push_back(std::make_unique<LabelCanvas>(std::move(label), order, placement));
        Renderer::RegisterCanvasEmitter(_canvases.back().get());
        return _canvases.back().get();
    }
    Camera* AddBoardCamera(const std::string& name, float depth) {
        auto* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({0, 20, 0});
        object->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(7.5f);
        // Cameras with a lower depth are drawn first, whatever order they were created in.
        camera->SetDepth(depth);
        return camera;
    }
    // A unit quad on the board at height y, tagged by its tint's red channel.
    MeshRenderer* AddPiece(float y, float red, int order = 0, int layer = 0) {
        auto* object = GameObject::Create("piece");
        object->SetLayer(layer);
        object->GetTransform()->SetPosition({0, y, 0});
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(Mesh::CreateQuadXZ({-0.5f, -0.5f, 1, 1}));
        renderer->SetMaterial(std::make_shared<Material>(nullptr, Color(red, 0, 0, 1)));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    // Takes the first vertex of each triangle command, which identifies the pieces as long as each
    // one has a command to itself.
    std::vector<float> TriangleReds() const {
        std::vector<float> out;
        for (const auto& command : _backend->LastList().Commands())
            if (auto* t = std::get_if<DrawTriangles>(&command)) out.push_back(t->Vertices[0].Colour.r);
        return out;
    }

    std::shared_ptr<NullRenderBackend> _backend;
    std::vector<std::unique_ptr<LabelCanvas>> _canvases;
};

TEST_F(RendererTest, FrameDrawsCamerasByDepthBetweenBackgroundAndCanvasesInSortOrder) {
    // Canvases and cameras are added out of drawing order, so the result cannot come from
    // registration order. Only the two headers share an order, and they must keep the order they
    // were added in.
    AddCanvas("dialog", 10);
    AddCanvas("header", 0);
    AddCanvas("background", -5, CanvasPlacement::BehindCameras);
    AddCanvas("header twin", 0);
    // Drawn second and set to clear nothing, so it leaves the board beneath it in place and just
    // one "clear" is expected.
    AddBoardCamera("effects", 2)->SetClearFlags(CameraClearFlags::Nothing);
    AddBoardCamera("board", 1);
    _frames.Step(1);
    EXPECT_EQ(_backend->PresentCount(), 1);
    EXPECT_EQ(Markers(_backend->LastList()),
              (std::vector<std::string>{"clear", "background", "camera board", "camera effects", "header",
                                        "header twin", "dialog"}));
    EXPECT_EQ(_backend->LastList().Width(), 540);
}

TEST_F(RendererTest, PiecesSortByOrderThenHeightAndLayersAreCulled) {
    // The mask has only bit 0 set, so the piece on layer 5 must not be drawn.
    AddBoardCamera("board", 0)->SetCullingMask(1u << 0);
    AddPiece(2.0f, 0.2f);
    AddPiece(0.0f, 0.1f);
    AddPiece(1.5f, 0.3f);
    AddPiece(0.0f, 0.4f, /*order*/ 5);  // the held piece, on top though lowest
    AddPiece(0.0f, 0.5f, 0, /*layer*/ 5);
    _frames.Step(1);
    auto reds = TriangleReds();
    ASSERT_EQ(reds.size(), 4u);
    // Within order 0 the heights 0, 1.5 and 2 give reds 0.1, 0.3 and 0.2, lowest first. Order 5
    // then beats height and puts 0.4 last.
    EXPECT_FLOAT_EQ(reds[0], 0.1f);
    EXPECT_FLOAT_EQ(reds[1], 0.3f);
    EXPECT_FLOAT_EQ(reds[2], 0.2f);
    EXPECT_FLOAT_EQ(reds[3], 0.4f);
}

TEST_F(RendererTest, MeshesAndSpritesLandInScreenPixels) {
    AddBoardCamera("board", 0);
    AddPiece(0, 1);
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto* spriteObject = GameObject::Create("sprite");
    spriteObject->GetTransform()->SetPosition({1, 0, 1});
    spriteObject->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));  // lying on the board
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    // 64 x 32 pixels at 32 pixels per unit.
    sprite->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}, {0, 0}, 32));  // 2 x 1 units
    _frames.Step(1);

    const DrawTriangles* mesh = nullptr;
    const DrawQuad* quad = nullptr;
    // The scene holds one mesh and one sprite, so keeping the last match of each type is enough.
    for (const auto& command : _backend->LastList().Commands()) {
        if (auto* t = std::get_if<DrawTriangles>(&command)) mesh = t;
        if (auto* q = std::get_if<DrawQuad>(&command)) quad = q;
    }
    ASSERT_TRUE(mesh && quad);
    // The quad reaches half a unit, or 32 pixels, from the centre (270, 480): one corner at (238,
    // 448) and the opposite one at (302, 512).
    ExpectNear(mesh->Vertices[0].Position, {238, 448});
    ExpectNear(mesh->Vertices[2].Position, {302, 512});
    EXPECT_EQ(quad->Texture, texture);
    // Pivot at the bottom-left corner, one unit right and up from the centre.
    ExpectNear(quad->Corners[0], {334, 544});
    // Two units wide at 64 pixels each puts the far side 128 pixels to the right.
    EXPECT_NEAR(quad->Corners[2].x, 334 + 128, 1e-3f);
}

TEST_F(RendererTest, AnUnclosedCanvasClipIsPoppedAndUnregisteredCanvasesStop) {
    auto* leaky = AddCanvas("leaky", 0);
    leaky->LeaveClipOpen = true;
    AddCanvas("after", 1);
    _frames.Step(1);
    const auto& commands = _backend->LastList().Commands();
    ASSERT_GE(commands.size(), 3u);
    // There is no camera and so no clear: the commands start with the leaky canvas's marker and
    // its push, then the pop added for it. That pop must come before the next canvas draws, or its
    // output would be clipped to 10 x 10.
    EXPECT_TRUE(std::holds_alternative<DrawPopClip>(commands[2]));
    EXPECT_EQ(_backend->LastList().ClipDepth(), 0);

    Renderer::UnregisterCanvasEmitter(leaky);
    _frames.Step(1);
    // The second canvas must carry on drawing after its neighbour has gone.
    EXPECT_EQ(Markers(_backend->LastList()), std::vector<std::string>{"after"});
}

TEST_F(RendererTest, TheHookSurvivesAnEngineReset) {
    // Frames must still be presented after the reset without the test registering anything again
    // except a backend.
    ResetEngineState();
    auto backend = std::make_shared<NullRenderBackend>();
    // Set after the reset, so its count covers just the two frames stepped below.
    Renderer::SetBackend(backend);
    _frames.Step(2);
    EXPECT_EQ(backend->PresentCount(), 2);
}

TEST_F(RendererTest, CaptureRendersTheScreenIntoANewTexture) {
    AddBoardCamera("board", 0)->SetBackgroundColor(Color(1, 0, 0, 1));
    // Called without stepping a frame, so the capture has to render the scene itself, at the
    // screen's size.
    auto capture = Renderer::CaptureToTexture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Width(), 540);
    EXPECT_EQ(capture->Height(), 960);
    // Nothing is in front of the camera, so the pixel shows the background, with red 1 stored as
    // 255.
    EXPECT_EQ(capture->GetPixel(10, 10), Color32(255, 0, 0, 255));
}

}  // namespace
