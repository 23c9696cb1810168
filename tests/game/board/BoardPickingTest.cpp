#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "game/play/presentation/CameraController.h"
#include "tests/support/game/BoardFixture.h"

using namespace Game;
using boardtest::SquareJson;

namespace {

class BoardPickingTest : public boardtest::BoardTest {
protected:
    // Two squares 2 x 2 at x = -2 and 2 (one picked by its box, one by its mesh) and a fixed one.
    Board* MakeSquares() {
        return MakeBoardFromText(boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -2, 0, 2, true),
                                                          SquareJson("Piece.002", "Type1", 2, 0, 2, false),
                                                          SquareJson("Piece.003", "Fixed", 0, 3, 2, false)}),
                                 {.Seed = 0});
    }
    std::string Pick(Board* board, float x, float z) {
        Piece* p = board->RaycastPieceByPosition({x, 123.0f, z});  // the y of the point is ignored
        return p ? p->GetGameObject()->Name() : "-";
    }
};

}  // namespace

TEST_F(BoardPickingTest, PointsOnTheBoardFindThePieceStandingThere) {
    Board* board = MakeSquares();
    // Seed 0 trades the two movable squares: 002 stands at x = -2, 001 at x = 2.
    struct Case {
        float x, z;
        const char* piece;
    };
    const Case cases[] = {
        {-2.0f, 0.0f, "Piece.002"},
        {2.0f, 0.0f, "Piece.001"},  // centres
        {-2.99f, 0.99f, "Piece.002"},
        {2.99f, -0.99f, "Piece.001"},  // just inside corners
        {-3.01f, 0.0f, "-"},
        {1.0f, 1.01f, "-"},
        {0.0f, 0.0f, "-"},  // just outside, the gap
        {0.0f, 3.0f, "-"},  // a fixed piece is never hit
    };
    for (const auto& c : cases) EXPECT_EQ(Pick(board, c.x, c.z), c.piece) << c.x << "," << c.z;

    // Lifted above the ray's start (a swap or a turn) a piece is out of reach; at the slide-back
    // height it is still found.
    Piece* p1 = board->GetPiece("Piece.001");
    for (auto [y, found] : {std::pair{1.5f, false}, std::pair{2.0f, false}, std::pair{0.3f, true}}) {
        p1->SetY(y);
        EXPECT_EQ(Pick(board, 2.0f, 0.0f) == "Piece.001", found) << "height " << y;
    }
    p1->SetY(0.0f);
    p1->SetColliderEnabled(false);  // the dragged piece
    EXPECT_EQ(Pick(board, 2.0f, 0.0f), "-");
    p1->SetColliderEnabled(true);

    // Where two overlap, the higher one wins.
    Piece* p2 = board->GetPiece("Piece.002");
    p2->SetPosition({1.5f, 0.3f, 0.0f});
    EXPECT_EQ(Pick(board, 1.8f, 0.0f), "Piece.002");
}

TEST_F(BoardPickingTest, TurnedPiecesArePickedByTheirTurnedShape) {
    // An L-shaped piece: a 2 x 2 square with a 2 x 1 foot to its right at the bottom.
    std::string piece = R"({"name":"Piece.001","type":"Type1","position":[0,0,0],)"
                        R"("outline":[[[-1,-1],[3,-1],[3,0],[1,0],[1,1],[-1,1]]],)"
                        R"("vertices":[[-1,-1,0,0],[3,-1,1,0],[3,0,1,0.5],[1,0,0.5,0.5],[1,1,0.5,1],[-1,1,0,1]],)"
                        R"("triangles":[0,1,2,0,2,3,0,3,4,0,4,5]})";
    Board* board = MakeBoardFromText(boardtest::TemplateJson({piece, SquareJson("Piece.002", "Type1", 0, -6)},
                                                             R"(["R90R180R270","None","None","None","None"])"),
                                     {.Seed = 0});
    Piece* l = board->GetPiece("Piece.001");
    l->SetCurrentTemplateInfo(l->InitialTemplateInfo());
    l->SetPosition({0, 0, 0});
    struct Case {
        int angleIndex;
        float x, z;
        bool hit;
    };
    // Positive angles turn clockwise seen from above: the foot at +x goes to -z at 90 degrees.
    const Case cases[] = {
        {0, 2.5f, -0.5f, true},  {0, -0.5f, -2.5f, false}, {1, -0.5f, -2.5f, true}, {1, 2.5f, -0.5f, false},
        {1, 0.5f, -2.5f, false}, {2, -2.5f, 0.5f, true},   {3, 0.5f, 2.5f, true},   {3, -0.5f, -2.5f, false},
    };
    for (const auto& c : cases) {
        l->SetAngleIndex(c.angleIndex);
        EXPECT_EQ(board->RaycastPieceByPosition({c.x, 0, c.z}) == l, c.hit)
            << "angle index " << c.angleIndex << " at " << c.x << "," << c.z;
    }
}

TEST_F(BoardPickingTest, PointerRaysComeFromThePuzzleCamera) {
    Board* board = MakeSquares();
    engine::Screen::SetSize(900, 1600);
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<CameraController>()->Setup();
    auto input = engine::ScriptedInputSource::Attach();

    engine::Camera* camera = CameraController::MainCamera();
    ASSERT_NE(camera, nullptr);
    struct Case {
        engine::Vector3 world;
        const char* piece;
    };
    for (const Case& c :
         {Case{{2, 0, 0}, "Piece.001"}, Case{{-2, 0, 0.9f}, "Piece.002"}, Case{{0, 0, 3}, "-"}, Case{{4, 0, 4}, "-"}}) {
        engine::Vector3 screen = camera->WorldToScreenPoint(c.world);
        input->Move({screen.x, screen.y});
        _frames.Step(1);
        Piece* p = board->RaycastPieceByMouse();
        EXPECT_EQ(p ? p->GetGameObject()->Name() : "-", c.piece);
    }
}
