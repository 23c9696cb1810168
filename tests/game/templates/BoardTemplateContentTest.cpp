/*
 * Checks the board templates in the content folder against the rules a board needs to be playable.
 * Each template named in BoardTemplateDefinition's rows is instantiated, copied into plain pieces
 * and destroyed, and the geometry is then checked on the copies alone. The tutorial's template
 * goes through the same loading for a check of its own, and a last test runs the generator script
 * to compare the folder with its output. Points are held as Vector2, with the board's z in the y
 * field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/foundation/catalogue/Global.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "tests/support/EngineFixture.h"

using namespace Game;
using engine::Vector2;

namespace {

// The board runs from -5 to 5 in x and from -7.5 to 7.5 in z.
constexpr float HalfWidth = 5.0f, HalfDepth = 7.5f;
constexpr float Tol = 1e-3f;

// Rounds to steps of Tol and sorts by x, then y. 1.2344 and 1.2338 both become 1.234, so rounding
// noise in x cannot decide the order of two points that differ in y.
std::vector<Vector2> SortedPoints(std::vector<Vector2> points) {
    for (auto& p : points) {  // snap so that sorting is stable under tiny rounding
        p.x = std::round(p.x / Tol) * Tol;
        p.y = std::round(p.y / Tol) * Tol;
    }
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

// The order of the points does not matter. The allowance of four steps, 0.004, is wider than the
// rounding in SortedPoints, which can put nearly equal values on neighbouring steps.
bool SamePointSet(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.size() != b.size()) return false;
    // Every point of a has a partner in b within tolerance (both small sets).
    for (Vector2 p : a)
        if (std::none_of(b.begin(), b.end(),
                         [&](Vector2 q) { return std::fabs(p.x - q.x) < Tol * 4 && std::fabs(p.y - q.y) < Tol * 4; }))
            return false;
    return true;
}

// Turned the way a piece turns: positive degrees clockwise seen from above (+x towards -z).
Vector2 Turn(Vector2 p, float degrees) {
    // At 90 degrees the point (1, 0) goes to (0, -1), that is from +x to -z.
    float r = degrees * engine::Mathf::Deg2Rad;
    return {p.x * std::cos(r) + p.y * std::sin(r), -p.x * std::sin(r) + p.y * std::cos(r)};
}

// The three cross products tell on which side of each edge the point lies. Mixed signs mean
// outside. Either winding works, and a zero, a point on an edge, counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// A copy of what the checks need, so that it outlives the template. Vertices are relative to
// Position, and the sum of the two is the place on the board.
struct TemplatePiece {
    std::string Name;
    PieceType Type;
    Vector2 Position;
    std::vector<std::vector<Vector2>> Outline;
    std::vector<Vector2> Vertices;  // local x, z
    std::vector<Vector2> UVs;
    std::vector<int> Triangles;
    bool Box = false;
};

class BoardTemplateContentTest : public enginetest::EngineTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The content path and the templates have to be registered before Load can instantiate one by
    // name.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        BoardTemplateLoader::RegisterTemplates();
    }

    // Virtual because GetParam works only in tests with a parameter; the tutorial's test has none
    // and overrides this.
    virtual std::string TemplateName() const { return GetParam(); }

    // Fills candidates for all six piece types, even those the template has no piece of, and
    // returns the pieces in the template's own order.
    std::vector<TemplatePiece> Load(std::map<PieceType, PieceAngleCandidate>& candidates) {
        auto* root = engine::Resources::InstantiateTemplate(BoardTemplateLoader::ResourceName(TemplateName()));
        auto* boardTemplate = root->GetComponent<BoardTemplate>();
        std::vector<TemplatePiece> pieces;
        for (auto type : {PieceType::Fixed, PieceType::Type1, PieceType::Type2, PieceType::Type3, PieceType::Type4,
                          PieceType::Type5})
            candidates[type] = boardTemplate->GetPieceAngleCandidate(type);
        for (PieceTemplate* t : boardTemplate->PieceTemplates()) {
            TemplatePiece p;
            p.Name = t->GetGameObject()->Name();
            p.Type = t->PieceType();
            auto position = t->GetTransform()->LocalPosition();
            // Pieces and their vertices must lie at height 0, as y is dropped from here on.
            EXPECT_FLOAT_EQ(position.y, 0.0f) << p.Name;
            p.Position = {position.x, position.z};
            p.Outline = t->Outline();
            for (const auto& v : t->Mesh()->Vertices()) {
                EXPECT_FLOAT_EQ(v.y, 0.0f) << p.Name << " is flat";
                p.Vertices.push_back({v.x, v.z});
            }
            p.UVs = t->Mesh()->UVs();
            p.Triangles = t->Mesh()->Triangles();
            p.Box = t->BoxCollider() != nullptr;
            pieces.push_back(std::move(p));
        }
        // Everything needed has been copied by value, so nothing returned points into the
        // destroyed object.
        engine::Object::DestroyImmediate(root);
        return pieces;
    }
};

}  // namespace

TEST_P(BoardTemplateContentTest, FollowsTheBoardRules) {
    std::map<PieceType, PieceAngleCandidate> candidates;
    auto pieces = Load(candidates);
    auto [shape, count] = BoardTemplateDefinition::GetShapeAndCount(GetParam());
    ASSERT_GT(count, 0);

    // Count is the number of movable pieces.
    std::map<PieceType, std::vector<const TemplatePiece*>> groups;
    // Pieces of one type form a group that can trade places, while fixed ones stay out of the
    // count.
    for (const auto& p : pieces)
        if (p.Type != PieceType::Fixed) groups[p.Type].push_back(&p);
    int movable = 0;
    for (const auto& [type, members] : groups) movable += static_cast<int>(members.size());
    EXPECT_EQ(movable, count);

    // Names are unique, and in the order the board keeps them.
    std::set<std::string> names;
    for (const auto& p : pieces) EXPECT_TRUE(names.insert(p.Name).second) << p.Name;

    // Inside the camera's 10 x 15 view, covering it exactly (centred on the origin).
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    double area = 0;
    for (const auto& p : pieces) {
        for (Vector2 v : p.Vertices) {
            Vector2 w = p.Position + v;
            minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
            minZ = std::min(minZ, w.y), maxZ = std::max(maxZ, w.y);
        }
        for (std::size_t i = 0; i + 2 < p.Triangles.size(); i += 3) {
            Vector2 a = p.Vertices[p.Triangles[i]], b = p.Vertices[p.Triangles[i + 1]],
                    c = p.Vertices[p.Triangles[i + 2]];
            // Half the cross product is the triangle's area; the absolute value makes the winding
            // irrelevant.
            area += 0.5 * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        }
    }
    EXPECT_NEAR(minX, -HalfWidth, Tol);
    EXPECT_NEAR(maxX, HalfWidth, Tol);
    EXPECT_NEAR(minZ, -HalfDepth, Tol);
    EXPECT_NEAR(maxZ, HalfDepth, Tol);
    // The whole board is 10 x 15 = 150. An overlap could make up for a gap of the same size in
    // this sum, which is why the sampling follows.
    EXPECT_NEAR(area, 4 * HalfWidth * HalfDepth, 0.01);

    // No gaps and no overlaps: every sample point lies in exactly one piece.
    int bad = 0;
    // InTriangle takes edges as inside, so a sample on a seam would count for two pieces. The
    // uneven offsets and steps make it unlikely that a sample meets one.
    for (float x = -HalfWidth + 0.0137f; x < HalfWidth; x += 0.1931f) {
        for (float z = -HalfDepth + 0.0291f; z < HalfDepth; z += 0.1877f) {
            int covering = 0;
            for (const auto& p : pieces) {
                Vector2 local{x - p.Position.x, z - p.Position.y};
                for (std::size_t i = 0; i + 2 < p.Triangles.size(); i += 3)
                    if (InTriangle(local, p.Vertices[p.Triangles[i]], p.Vertices[p.Triangles[i + 1]],
                                   p.Vertices[p.Triangles[i + 2]])) {
                        ++covering;
                        // One hit is enough: a point on the edge between two triangles of one
                        // piece must not count twice.
                        break;
                    }
            }
            // All bad samples are counted, but only the first three are printed.
            if (covering != 1 && ++bad <= 3) ADD_FAILURE() << covering << " pieces at " << x << "," << z;
        }
    }
    EXPECT_EQ(bad, 0);

    // UVs are the picture coordinates of each piece's home area.
    for (const auto& p : pieces) {
        // An ASSERT, since the loop below indexes both lists with the same i.
        ASSERT_EQ(p.UVs.size(), p.Vertices.size()) << p.Name;
        for (std::size_t i = 0; i < p.Vertices.size(); ++i) {
            Vector2 w = p.Position + p.Vertices[i];
            // x from -5 to 5 maps to 0 to 1, so the middle of the board has 0.5. The place on the
            // board is used, not the local vertex, so that neighbouring pieces continue the same
            // picture.
            EXPECT_NEAR(p.UVs[i].x, (w.x + HalfWidth) / (2 * HalfWidth), 1e-4f) << p.Name;
            EXPECT_NEAR(p.UVs[i].y, (w.y + HalfDepth) / (2 * HalfDepth), 1e-4f) << p.Name;
        }
    }

    // A movable piece's slot is farther than the match tolerance from every other slot.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            // Two fixed pieces are never placed by the player, so their distance does not matter.
            if (pieces[i].Type == PieceType::Fixed && pieces[j].Type == PieceType::Fixed) continue;
            Vector2 d = pieces[i].Position - pieces[j].Position;
            // The distance is compared squared: 0.1 means slots more than about 0.32 apart.
            EXPECT_GT(d.x * d.x + d.y * d.y, 0.1f) << pieces[i].Name << " " << pieces[j].Name;
        }

    // One outline per group up to translation, and the group's angles are symmetries of it.
    for (const auto& [type, members] : groups) {
        SCOPED_TRACE(engine::EnumName(type));
        // Outlines are relative to their piece, so members at different places can be compared
        // directly with the first one.
        auto reference = SortedPoints(members.front()->Outline.at(0));
        for (const TemplatePiece* p : members) {
            EXPECT_EQ(p->Outline.size(), 1u) << p->Name;
            EXPECT_TRUE(SamePointSet(SortedPoints(p->Outline.at(0)), reference)) << p->Name;
            EXPECT_FALSE(p->Triangles.empty());
        }
        // A piece turned by an allowed angle has to fill the same slot. Turn goes around the
        // piece's own origin, so the outline must be symmetric about that point: an oblong passes
        // at 180 degrees but not at 90.
        for (float angle : Global::PieceAngleMap().at(candidates[type])) {
            std::vector<Vector2> turned;
            for (Vector2 v : reference) turned.push_back(Turn(v, angle));
            EXPECT_TRUE(SamePointSet(SortedPoints(turned), reference)) << "not symmetric under " << angle;
        }
        // Picking shapes: a box collider only where the box is the outline.
        for (const TemplatePiece* p : members)
            if (p->Box) {
                // The outlines were matched above, so the reference's corners stand for every
                // member's; a box has four.
                EXPECT_EQ(reference.size(), 4u) << p->Name;
            }
    }
}

class TutorialTemplateTest : public BoardTemplateContentTest {
protected:
    std::string TemplateName() const override { return "Pieces_6_A"; }
};

// The tutorial trades 001<->005 and 003<->004; each pair must be one movable group to be solvable.
TEST_F(TutorialTemplateTest, HoldsItsTradedPairs) {
    std::map<PieceType, PieceAngleCandidate> candidates;
    auto pieces = Load(candidates);
    // The pointer refers into pieces, which must stay unchanged while it is used; an unknown name
    // gives null.
    auto find = [&](const char* name) -> const TemplatePiece* {
        for (const auto& p : pieces)
            if (p.Name == name) return &p;
        return nullptr;
    };
    for (auto [a, b] : {std::pair{"Piece.001", "Piece.005"}, std::pair{"Piece.003", "Piece.004"}}) {
        const TemplatePiece* pa = find(a);
        const TemplatePiece* pb = find(b);
        ASSERT_TRUE(pa && pb) << a << " " << b;
        // A fixed piece cannot be traded, and pieces of different types do not share an outline
        // group.
        EXPECT_NE(pa->Type, PieceType::Fixed);
        EXPECT_EQ(pa->Type, pb->Type);
    }
}

// One test per row, named after its template. GoogleTest needs these names to be unique and made
// of letters, digits and underscores, so a template's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Every, BoardTemplateContentTest, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& row : BoardTemplateDefinition::Rows()) names.push_back(row.TemplateName);
                             return names;
                         }()),
                         [](const auto& test) { return test.param; });

// The committed templates are exactly what the generator makes.
TEST(BoardTemplateGenerator, CommittedOutputIsUpToDate) {
    // Without Python the comparison cannot run, so the test is skipped and does not fail.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    std::string content = PUZZLE_CONTENT_DIR;
    // The paths are quoted so that a folder with spaces stays one argument.
    std::string command = "python3 \"" + content + "/../tools/board_templates/generate.py\" --check --out \"" +
                          content + "/BoardTemplates\"";
    // The script's exit status is the verdict, and on a failure the command is printed so that it
    // can be run by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
