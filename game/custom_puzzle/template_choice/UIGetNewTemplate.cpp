/*
 * Turns a loaded board template into a slanted 3-D picture of its pieces. Show opens the dialog
 * and starts ShowAsync, which loads the template and hands it to Place; Place swaps each piece's
 * mesh for a slab, counts the movable ones and has FitCamera frame the result. The _opening
 * counter ties each load to the show that began it, so a late load cannot land in a newer notice.
 * Setup must run first, as the other methods work on the Refs it stores.
 */
#include "game/custom_puzzle/template_choice/UIGetNewTemplate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "game/play/board/PieceColliders.h"
#include "game/play/board/PieceTemplate.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

using engine::Vector3;

// Used for both the camera's position and its rotation; the two must agree or the template leaves
// the middle of the picture.
constexpr float CameraPitchDegrees = 50;
// Vertex colour of the walls; the face keeps the piece's own colours.
const engine::Color WallShade{0.62f, 0.64f, 0.7f, 1};

// The piece's lined face lifted to `thickness`, with a wall down to zero under every outline
// edge; each triangle faces out of the slab, as the perspective camera wants.
std::shared_ptr<engine::Mesh> MakeSlab(const PieceTemplate& piece, float thickness) {
    // The lined mesh is preferred and the plain one is the fallback, so a piece needs at least one
    // of the two.
    const auto& face = piece.LinedMesh() ? *piece.LinedMesh() : *piece.Mesh();
    std::vector<Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colours;
    std::vector<int> triangles;
    // Face vertices go in first and in their old order, so the face's triangle indices stay valid
    // without an offset.
    for (std::size_t i = 0; i < face.Vertices().size(); ++i) {
        const auto& v = face.Vertices()[i];
        vertices.push_back({v.x, v.y + thickness, v.z});
        uvs.push_back(face.UVAt(i));
        colours.push_back(face.ColorAt(i));
    }
    // Winding is settled by the normal, not by the order given. For a (0,0,0), b (1,0,0), c
    // (0,0,1) the cross product is (0,-1,0); against an outward of up the dot product is -1, so b
    // and c are swapped and the triangle faces up.
    auto addTriangle = [&](int a, int b, int c, const Vector3& outward) {
        const Vector3 normal = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (Vector3::Dot(normal, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    const auto& faceTriangles = face.Triangles();
    for (std::size_t i = 0; i + 2 < faceTriangles.size(); i += 3)
        addTriangle(faceTriangles[i], faceTriangles[i + 1], faceTriangles[i + 2], Vector3::Up());
    // Outlines run counter-clockwise round the piece and clockwise round a hole, so the material
    // lies to the left of each edge and the wall faces right.
    for (const auto& loop : piece.Outline()) {
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo joins the last point back to the first and closes the wall.
            const engine::Vector2 a = loop[i], b = loop[(i + 1) % n];
            const engine::Vector2 d = b - a;
            // An edge this short, as when a loop repeats its first point at the end, has no usable
            // direction for a wall. The limit is on the squared length, so it means about 1e-6
            // units.
            if (d.x * d.x + d.y * d.y < 1e-12f) continue;
            // The outline's x and y are the mesh's x and z. An edge running along (1,0), the
            // bottom of a counter-clockwise square, gives (0,0,-1), which points away from the
            // square.
            const Vector3 outward{d.y, 0, -d.x};
            // Each wall has four vertices of its own, so it can carry the wall colour without
            // tinting the face. With 10 vertices already stored, the first wall is 10 to 13 and
            // its triangles are 10, 11, 12 and 10, 12, 13.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& p : {Vector3{a.x, 0, a.y}, Vector3{b.x, 0, b.y}, Vector3{b.x, thickness, b.y},
                                     Vector3{a.x, thickness, a.y}}) {
                vertices.push_back(p);
                uvs.push_back({0, 0});
                colours.push_back(WallShade);
            }
            addTriangle(base, base + 1, base + 2, outward);
            addTriangle(base, base + 2, base + 3, outward);
        }
    }
    auto slab = std::make_shared<engine::Mesh>(face.Name() + " (slab)");
    slab->SetVertices(std::move(vertices));
    slab->SetUVs(std::move(uvs));
    slab->SetColors(std::move(colours));
    slab->SetTriangles(std::move(triangles));
    return slab;
}

}  // namespace

void UIGetNewTemplate::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _3dModelRoot = engine::Ref<engine::GameObject>(parts.ModelRoot);
    _templateParent = engine::Ref<engine::Transform>(parts.TemplateParent);
    _camera = engine::Ref<engine::Camera>(parts.Camera);
    _caption = engine::Ref<engine::Text>(parts.Caption);
    _templateMaterial = parts.TemplateMaterial;
    SetActive(_3dModelRoot, false);
    Self self(this);
    if (parts.Dialog) {
        // The close request ends the notice here; the dialog's own hide would leave the 3-D view up.
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            auto* notice = self.Get();
            if (!notice) return;
            notice->DestroyTemplate();
            notice->Hide();
        };
    }
}

bool UIGetNewTemplate::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

engine::Task<void> UIGetNewTemplate::Show(std::string boardTemplateName) {
    SetActive(_3dModelRoot, true);
    if (auto* dialog = _dialog.Get()) dialog->Show();
    // One template at a time: a second show replaces what the first placed.
    DestroyTemplate();
    // Blank until Place has counted the pieces, so an old count never stands beside a template
    // that is loading or missing.
    SetText(_caption, "");
    // The dialog is shown before this call because ShowAsync drops its template when the notice is
    // not up. The first show carries 1 and a second 2, so when the first load ends late it finds 1
    // against 2 and is discarded.
    return ShowAsync(Self(this), std::move(boardTemplateName), ++_opening);
}

engine::Task<void> UIGetNewTemplate::ShowAsync(Self self, std::string boardTemplateName, int opening) {
    // Registration comes first, since the check below asks whether the template is known.
    BoardTemplateLoader::RegisterTemplates();
    const std::string resourceName = BoardTemplateLoader::ResourceName(boardTemplateName);
    if (!engine::Resources::HasTemplate(resourceName)) {
        engine::Log::Error("LinedBoardTemplatePrefab " + boardTemplateName + " not found");
        co_return;
    }
    auto* notice = self.Get();
    if (!notice) co_return;
    auto loading = engine::Resources::InstantiateTemplateAsync(resourceName, notice->_templateParent);
    engine::Ref<engine::GameObject> instance;
    // A failed load is logged and the task still completes normally, so an awaiting caller sees an
    // empty notice and no exception.
    try {
        auto* loaded = co_await loading;
        instance = engine::Ref<engine::GameObject>(loaded);
    } catch (const std::exception& e) {
        engine::Log::Error("LinedBoardTemplate " + boardTemplateName + " can not instantiate: " + e.what());
        co_return;
    }
    // Looked up again because the notice may have been destroyed during the wait; the pointer from
    // before it must not be used.
    notice = self.Get();
    // Closed, shown again or gone while the template loaded: it is not wanted any more.
    if (!notice || opening != notice->_opening || !notice->IsShow()) {
        // The instance already hangs under the template parent, so it has to be destroyed or it
        // would show up beside the next template.
        if (auto* unwanted = instance.Get()) engine::Object::Destroy(unwanted);
        co_return;
    }
    if (auto* placed = instance.Get()) notice->Place(placed);
}

void UIGetNewTemplate::Place(engine::GameObject* instance) {
    _boardTemplate = engine::Ref<engine::GameObject>(instance);
    auto* t = instance->GetTransform();
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    t->SetLocalScale(Vector3::One());
    const auto pieces = instance->GetComponentsInChildren<PieceTemplate>(true);
    int movable = 0;
    for (auto* piece : pieces) {
        // The comparison adds 1 for a piece that is not fixed and 0 for a fixed one: 12 movable
        // pieces and 1 fixed give "12 pieces".
        movable += piece->PieceType() != PieceType::Fixed;
        auto* object = piece->GetGameObject();
        if (auto* collider = object->GetComponent<BoxCollider>()) engine::Object::DestroyImmediate(collider);
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
            renderer->SetMaterial(_templateMaterial);
            renderer->SetMesh(MakeSlab(*piece, SlabThickness));
        }
        // The height scale of 3 makes the 0.12 slab 0.36 tall, and the 0.95 on the other axes
        // opens the gaps between movable pieces.
        object->GetTransform()->SetLocalScale(piece->PieceType() == PieceType::Fixed ? FixedPieceScale : PieceScale);
    }
    instance->SetLayerRecursively(engine::LayerMask::NameToLayer(ModelLayer));
    SetText(_caption, std::to_string(movable) + " pieces");
    // Last, because it measures the renderers' bounds, which depend on the new meshes and scales.
    FitCamera();
}

// Looks down on the template at a slant, from far enough that its whole box fits.
void UIGetNewTemplate::FitCamera() {
    auto* camera = _camera.Get();
    auto* shown = _boardTemplate.Get();
    if (!camera || !shown) return;
    // Starts inside out, so the first piece sets both corners. With no pieces low stays above
    // high, and the check after the loop leaves the camera where it was.
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (auto* piece : shown->GetComponentsInChildren<PieceTemplate>(true)) {
        const auto bounds = piece->RendererBounds();
        low = Vector3::Min(low, bounds.Center - bounds.Extents);
        high = Vector3::Max(high, bounds.Center + bounds.Extents);
    }
    if (low.x > high.x) return;
    const Vector3 centre = (low + high) * 0.5f;
    // Half the box's diagonal, so a flat box of 6 by 8 gives 5. The floor of 0.5 keeps the camera
    // from closing in on a tiny template.
    const float radius = std::max(0.5f, (high - low).Magnitude() * 0.5f);
    const float halfFov = camera->FieldOfView() * 0.5f * 3.14159265f / 180.0f;
    // The slant shortens the template's depth, so a little closer than its whole sphere needs.
    const float distance = radius / std::sin(halfFov) * 0.85f;
    const float pitch = CameraPitchDegrees * 3.14159265f / 180.0f;
    auto* ct = camera->GetTransform();
    // Up and back by the sine and cosine of the pitch, which keeps the camera exactly that
    // distance from the centre: 8.5 at 50 degrees is about 6.5 up and 5.5 back.
    ct->SetPosition(centre + Vector3{0, std::sin(pitch) * distance, -std::cos(pitch) * distance});
    ct->SetRotation(engine::Quaternion::Euler(CameraPitchDegrees, 0, 0));
}

void UIGetNewTemplate::DestroyTemplate() {
    if (auto* shown = _boardTemplate.Get()) engine::Object::Destroy(shown);
    // Cleared at once, so a second call finds nothing to destroy.
    _boardTemplate = nullptr;
}

// Leaves the template in place under the hidden root; the close request destroys it beforehand,
// and otherwise the next Show does.
void UIGetNewTemplate::Hide() {
    SetActive(_3dModelRoot, false);
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

}  // namespace Game
