/*
 * Maps points between world, camera and target pixels, and keeps the list of enabled cameras. Both
 * pixel conversions rest on the centre of PixelRect and on one scale, pixels per world unit, which
 * is fixed for an orthographic camera and falls with depth for a perspective one. OnEnable and
 * OnDisable maintain the registry that AllCameras and Main read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct CameraEntry {
    Ref<Camera> Handle;
    std::uint64_t Order;
};

struct CameraRegistry {
    std::vector<CameraEntry> Entries;
    std::uint64_t Next = 0;
};

// The static is built on the first call, so the registry exists whenever it is first asked for.
CameraRegistry& Registry() {
    static CameraRegistry registry;
    return registry;
}

ENGINE_ON_APPLICATION_LOAD("render.cameras", [] { Registry().Entries.clear(); });

}  // namespace

int Camera::PixelWidth() const { return _target ? _target->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return _target ? _target->Height() : Screen::Height(); }

// A viewport of {0.5, 0, 0.5, 1} on an 800 by 600 target gives {400, 0, 400, 600}.
Rect Camera::PixelRect() const {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// A perspective camera has no single scale, so this gives the one at depth 1. Each of the two
// scale methods passes the other projection on to its partner, which handles it itself, so they do
// not call each other in a loop. Orthographic size 5 on a 600 pixel viewport gives 600 / 10 = 60.
float Camera::PixelsPerUnit() const {
    if (!Orthographic()) return PixelsPerUnitAt(1.0f);
    return _orthographicSize > 0 ? PixelRect().height / (2.0f * _orthographicSize) : 0.0f;
}

float Camera::PixelsPerUnitAt(float depth) const {
    if (Orthographic()) return PixelsPerUnit();
    // Half the height the view covers at this depth. With 60 degrees at depth 10 it is about 5.77,
    // so 600 pixels give about 52 per unit.
    const float halfHeight = depth * Mathf::Tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return halfHeight > 0 ? PixelRect().height / (2.0f * halfHeight) : 0.0f;
}

// Subtracts the position before undoing the rotation; ViewToWorldPoint does the reverse in the
// opposite order. The transform's scale plays no part in either.
Vector3 Camera::WorldToViewPoint(const Vector3& world) const {
    const Transform* t = GetTransform();
    return Quaternion::Inverse(t->Rotation()) * (world - t->Position());
}

Vector3 Camera::ViewToWorldPoint(const Vector3& view) const {
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 view = WorldToViewPoint(world);
    float scale = Orthographic() ? PixelsPerUnit() : PixelsPerUnitAt(view.z);
    Vector2 centre = PixelRect().Center();
    // A perspective point at or behind the camera has no place on screen: it lands on the centre,
    // and its z says it is behind.
    return {centre.x + view.x * scale, centre.y + view.y * scale, view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform* t = GetTransform();
    float scale = Orthographic() ? PixelsPerUnit() : PixelsPerUnitAt(screen.z);
    // A scale of 0 (a point at or behind a perspective camera, an empty viewport) cannot be
    // divided by, so the camera's own position is returned.
    if (scale <= 0) return t->Position();
    Vector2 centre = PixelRect().Center();
    Vector3 view{(screen.x - centre.x) / scale, (screen.y - centre.y) / scale, screen.z};
    return ViewToWorldPoint(view);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    if (Orthographic())
        return {ScreenToWorldPoint({screen.x, screen.y, _near}),
                (GetTransform()->Rotation() * Vector3::Forward()).Normalized()};
    // The direction runs from the camera through this point, so _near must be above 0 here: at 0
    // both points coincide and leave no direction.
    Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, _near});
    return {onNear, (onNear - GetTransform()->Position()).Normalized()};
}

float Camera::ViewDepth(const Vector3& world) const { return WorldToViewPoint(world).z; }

void Camera::OnEnable() {
    Renderer::Install();
    auto& r = Registry();
    r.Entries.push_back({Ref<Camera>(this), r.Next++});
}

void Camera::OnDisable() {
    auto& entries = Registry().Entries;
    // Also drops entries whose camera is gone, not just this one.
    std::erase_if(entries, [this](const CameraEntry& e) { return e.Handle.Get() == this || !e.Handle; });
}

std::vector<Camera*> Camera::AllCameras() {
    // Works on a copy, so filtering and sorting leave the registry in the order of enabling.
    auto entries = Registry().Entries;
    // Must run before the sort, which dereferences every handle.
    std::erase_if(entries, [](const CameraEntry& e) { return !e.Handle || !e.Handle->IsActiveAndEnabled(); });
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CameraEntry& a, const CameraEntry& b) { return a.Handle->Depth() < b.Handle->Depth(); });
    std::vector<Camera*> out;
    for (auto& e : entries) out.push_back(e.Handle.Get());
    return out;
}

// Goes by the order of enabling, not by depth; nullptr when no camera qualifies.
Camera* Camera::Main() {
    for (auto& e : Registry().Entries)
        if (Camera* c = e.Handle.Get(); c && c->IsActiveAndEnabled() && !c->TargetTexture()) return c;
    return nullptr;
}

}  // namespace engine
