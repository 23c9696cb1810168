/*
 * Keeps track of enabled canvases and turns each one's subtree into draw calls. Enabling a canvas
 * adds it to a shared registry and to the renderer; the renderer's emit call then walks the
 * subtree depth first, passing a context of group state and clip down by value and reporting
 * graphics and clips to a visitor. A canvas's place in the hierarchy, looked up afresh on each
 * query, decides whether it draws on its own or is covered by the walk of a canvas above. Root
 * canvases also fit their rect to the screen, which has to happen before their layout is rebuilt.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

namespace {

// Order is the sequence number taken at enable time; it settles ties between canvases of equal
// placement and sort order.
struct Registered {
    Ref<Canvas> Handle;
    long long Order;
};

struct CanvasRegistry {
    std::vector<Registered> Enabled;
    long long NextOrder = 0;
};

// The function-local static is built on first use, so callers do not depend on the order in which
// source files initialise their globals.
CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}

ENGINE_ON_APPLICATION_LOAD("engine::Canvas", [] { Registry() = CanvasRegistry{}; });

// Folds one group into the state inherited from above, so groups must be applied top-down. With an
// inherited alpha of 0.5, a group of 0.5 gives 0.25, but 0.5 if it ignores its parents. The clip
// is left alone in both cases.
void ApplyGroup(GraphicContext& context, const CanvasGroup& group) {
    if (group.IgnoreParentGroups()) {
        context.Alpha = group.Alpha();
        context.BlocksRaycasts = group.BlocksRaycasts();
        context.Interactable = group.Interactable();
    } else {
        context.Alpha *= group.Alpha();
        context.BlocksRaycasts = context.BlocksRaycasts && group.BlocksRaycasts();
        context.Interactable = context.Interactable && group.Interactable();
    }
}

// The context is taken by value: what a node changes reaches its descendants but not its siblings.
void WalkNode(const Transform* node, bool isStart, GraphicContext context, Canvas::Visitor& visitor) {
    const GameObject* object = node->GetGameObject();
    if (!object->ActiveSelf() || object->IsDestroyed()) return;
    // The start node is exempt because it holds the very canvas being walked; testing it would end
    // every walk at once.
    if (!isStart)
        if (auto* nested = object->GetComponent<Canvas>(); nested && nested->Enabled() && nested->IsDrawingCanvas())
            return;
    // Groups come before graphics so that a group also affects the graphics on its own object.
    for (auto* group : object->GetComponents<CanvasGroup>())
        if (group->Enabled()) ApplyGroup(context, *group);
    // Graphics are reported before this object's mask is applied, so a mask's own graphic is
    // clipped only by masks further up.
    for (auto* graphic : object->GetComponents<Graphic>())
        if (graphic->Enabled()) visitor.OnGraphic(*graphic, context);

    bool clips = false;
    if (auto* rect = dynamic_cast<const RectTransform*>(node)) {
        auto* mask = object->GetComponent<Mask>();
        auto* rectMask = object->GetComponent<RectMask2D>();
        // An object with both kinds of mask still pushes a single clip, which the single pop at
        // the end matches.
        if ((mask && mask->Enabled()) || (rectMask && rectMask->Enabled())) {
            Rect area = rect->WorldRect();
            if (context.Clip) {
                const Rect& outer = *context.Clip;
                float x0 = std::max(outer.XMin(), area.XMin()), y0 = std::max(outer.YMin(), area.YMin());
                float x1 = std::min(outer.XMax(), area.XMax()), y1 = std::min(outer.YMax(), area.YMax());
                // The inner std::max calls keep disjoint clips from getting a negative size. An
                // outer range of 0 to 100 and an area of 150 to 200 give x0 = 150 and x1 = 100,
                // which becomes an empty clip at 150.
                area = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            }
            context.Clip = area;
            clips = true;
            // The visitor is handed this mask's own rect, not the intersection; the intersection
            // travels in context.Clip.
            visitor.OnPushClip(rect->WorldRect());
        }
    }
    // A child may be reparented by a callback; walk a copy.
    auto children = node->Children();
    for (const Transform* child : children) WalkNode(child, false, context, visitor);
    if (clips) visitor.OnPopClip();
}

class EmitVisitor : public Canvas::Visitor {
public:
    explicit EmitVisitor(DrawList& list) : _list(list) {}
    void OnGraphic(const Graphic& graphic, const GraphicContext& context) override {
        // Only the mask's graphic is left out here. WalkNode still pushes the clip, so the
        // children stay masked.
        if (auto* mask = graphic.GetComponent<Mask>(); mask && mask->Enabled() && !mask->ShowMaskGraphic()) return;
        graphic.Emit(_list, context);
    }
    void OnPushClip(const Rect& area) override { _list.PushClipRect(area); }
    void OnPopClip() override { _list.PopClipRect(); }

private:
    DrawList& _list;
};

}  // namespace

namespace ui_detail {

// Unlike WalkNode, this looks upwards from one transform, so it can be asked about a single
// control without walking a canvas.
GraphicContext GroupStateAt(const Transform* transform) {
    // Collect up to the first group that ignores its parents, then apply top-down.
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = transform; t; t = t->Parent()) {
        bool stop = false;
        auto found = t->GetGameObject()->GetComponents<CanvasGroup>();
        // Groups are gathered bottom-up, and in reverse within an object, so that the reversed
        // pass below applies them top-down and in component order. A group that ignores its
        // parents does not cut this inner loop short; earlier groups on the same object are
        // applied first and then overwritten by it.
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            if (!(*it)->Enabled()) continue;
            groups.push_back(*it);
            if ((*it)->IgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    GraphicContext context;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) ApplyGroup(context, **it);
    return context;
}

bool GroupsAllowInteraction(const Transform* transform) { return GroupStateAt(transform).Interactable; }

}  // namespace ui_detail

// _registered is deliberately absent from the list: a copy starts out unregistered and registers
// itself in its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      CanvasEmitter(other),
      _renderMode(other._renderMode),
      _worldCamera(other._worldCamera),
      _sortingOrder(other._sortingOrder),
      _overrideSorting(other._overrideSorting),
      _placement(other._placement),
      _raycastsEnabled(other._raycastsEnabled),
      _scaleMode(other._scaleMode),
      _referenceResolution(other._referenceResolution),
      _matchWidthOrHeight(other._matchWidthOrHeight),
      _scaleFactor(other._scaleFactor) {}

// Covers a canvas destroyed while still registered, so the renderer is not left holding a pointer
// to it.
Canvas::~Canvas() {
    if (_registered) Renderer::UnregisterCanvasEmitter(this);
}

void Canvas::OnEnable() {
    EventSystem::Install();
    auto& registry = Registry();
    // Each enable takes a new number, so a canvas that is switched off and on again moves above
    // others of equal sort order.
    registry.Enabled.push_back({Ref<Canvas>(this), registry.NextOrder++});
    Renderer::RegisterCanvasEmitter(this);
    _registered = true;
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase_if(Registry().Enabled, [this](const Registered& r) { return r.Handle.Get() == this || !r.Handle; });
    Renderer::UnregisterCanvasEmitter(this);
    _registered = false;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Only enabled canvases above count, so disabling a parent canvas turns its nested canvases into
// roots.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

// Does not stop at the first match: each enabled canvas found higher up replaces the last, leaving
// the topmost.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

bool Canvas::IsDrawingCanvas() const { return _overrideSorting || IsRootCanvas(); }

// Blending happens on base-2 logarithms, so doubling one axis and halving the other cancel out at
// a match of 0.5. For a 1080x960 screen and a 540x960 reference, the logs are 1 and 0, and a match
// of 0.5 gives 2^0.5, about 1.41. Sizes of zero or less return 1 before they can reach the
// division or the logarithm.
float Canvas::ScaleFactor() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _scaleFactor;
    float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (width <= 0 || height <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    float logWidth = std::log2(width / _referenceResolution.x);
    float logHeight = std::log2(height / _referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, _matchWidthOrHeight));
}

Rect Canvas::PixelRect() const {
    return {0, 0, static_cast<float>(std::max(0, Screen::Width())), static_cast<float>(std::max(0, Screen::Height()))};
}

// Places the rect so that its scaled size covers the screen. At 1080x1920 with scale 2, the size
// is 540x960, centred at (540, 960). Setters are called only for values that differ, so an
// unchanged screen causes no writes.
void Canvas::UpdateRootRect() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    float scale = ScaleFactor();
    // Written as a negation so that NaN is caught along with zero and negative scales, ahead of
    // the division below.
    if (!(scale > 0)) scale = 1;
    Rect pixels = PixelRect();
    Vector2 size = pixels.Size() / scale;
    if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero())
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->AnchoredPosition() != pixels.Center()) rect->SetAnchoredPosition(pixels.Center());
    if (rect->LocalScale() != Vector3{scale, scale, 1}) rect->SetLocalScale({scale, scale, 1});
    if (rect->LocalRotation() != Quaternion::Identity()) rect->SetLocalRotation(Quaternion::Identity());
}

// Without an override, the answer comes from the nearest enabled canvas above, which may in turn
// defer further up. A nested canvas set to 9 under a root set to 5 therefore reports 5.
int Canvas::SortOrder() const {
    if (_overrideSorting || !GetTransform()) return _sortingOrder;
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c->SortOrder();
    return _sortingOrder;
}

CanvasPlacement Canvas::Placement() const {
    if (_overrideSorting || !GetTransform()) return _placement;
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c->Placement();
    return _placement;
}

void Canvas::Walk(Visitor& visitor) const {
    const Transform* start = GetTransform();
    if (!start || !GetGameObject()->ActiveInHierarchy()) return;
    // Seeds from the parent because WalkNode applies the start node's own groups; seeding from the
    // start itself would count an alpha of 0.5 twice, giving 0.25. Only group state is brought in,
    // so the walk begins without a clip.
    GraphicContext context = start->Parent() ? ui_detail::GroupStateAt(start->Parent()) : GraphicContext{};
    WalkNode(start, true, context, visitor);
}

void Canvas::EmitDraws(DrawList& list) {
    // Nested canvases without an override are registered with the renderer too, but must emit
    // nothing here, since the walk of the canvas above already draws their graphics.
    if (!IsActiveAndEnabled() || !IsDrawingCanvas()) return;
    list.AddMarker("Canvas " + GetGameObject()->Name());
    EmitVisitor visitor(list);
    Walk(visitor);
}

std::vector<Canvas*> Canvas::DrawingCanvasesInOrder() {
    auto& registry = Registry();
    std::erase_if(registry.Enabled, [](const Registered& r) { return !r.Handle; });
    std::vector<std::pair<Canvas*, long long>> found;
    for (auto& r : registry.Enabled) {
        Canvas* c = r.Handle.Get();
        if (c->IsActiveAndEnabled() && c->IsDrawingCanvas()) found.push_back({c, r.Order});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        bool aBehind = a.first->Placement() == CanvasPlacement::BehindCameras;
        bool bBehind = b.first->Placement() == CanvasPlacement::BehindCameras;
        // Placement outranks sort order: a canvas behind the cameras with order 100 still comes
        // before an overlay with order -1.
        if (aBehind != bBehind) return aBehind;
        if (a.first->SortOrder() != b.first->SortOrder()) return a.first->SortOrder() < b.first->SortOrder();
        return a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (auto& f : found) out.push_back(f.first);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : DrawingCanvasesInOrder()) {
        // A nested canvas that overrides sorting is in the list as well, but its rect is not
        // fitted to the screen.
        if (!canvas->IsRootCanvas()) continue;
        canvas->UpdateRootRect();
        if (auto* rect = canvas->GetRectTransform()) LayoutRebuilder::RebuildIfNeeded(rect);
    }
}

}  // namespace engine
