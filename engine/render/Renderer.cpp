/*
 * Turns cameras, world renderers and canvases into one ordered list of draws and passes it to the
 * current backend. The state sits in one static RendererState: a PlayerLoop system runs
 * RenderFrame, which refreshes target textures, then rebuilds Last and presents it. Captures use
 * the same building code with a list of their own, so they leave Last alone. Later draws cover
 * earlier ones, hence the sorting in EmitCamera. Installation is lazy, and an application reset
 * undoes it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {

struct EmitterEntry {
    CanvasEmitter* Emitter;
    std::uint64_t Order;
};

struct RendererState {
    bool Installed = false;
    int SystemId = -1;
    std::vector<EmitterEntry> Emitters;
    std::uint64_t NextOrder = 0;
    std::shared_ptr<RenderBackend> Backend;
    DrawList Last;
};

RendererState& S() {
    static RendererState state;
    return state;
}

// A reset unhooks the renderer (the loop may have been cleared too); the next use hooks it again.
ENGINE_ON_APPLICATION_LOAD("render.renderer", [] {
    auto& s = S();
    Renderer::Uninstall();
    // Emitters must register again after a reset; the first registration also reinstalls the
    // render system.
    s.Emitters.clear();
    s.Backend.reset();
    s.Last.Clear();
});

// Sorts a copy, so the stored vector keeps registration order and the stable sort settles ties by
// it: A, B, C registered with orders 5, 0, 5 come out B, A, C.
std::vector<CanvasEmitter*> SortedEmitters(CanvasPlacement placement) {
    auto entries = S().Emitters;
    std::stable_sort(entries.begin(), entries.end(), [](const EmitterEntry& a, const EmitterEntry& b) {
        return a.Emitter->SortOrder() < b.Emitter->SortOrder();
    });
    std::vector<CanvasEmitter*> out;
    for (auto& e : entries)
        if (e.Emitter->Placement() == placement) out.push_back(e.Emitter);
    return out;
}

void EmitCanvases(CanvasPlacement placement, DrawList& list) {
    for (CanvasEmitter* emitter : SortedEmitters(placement)) {
        int depth = list.ClipDepth();
        emitter->EmitDraws(list);
        // A canvas that leaves clips pushed would cut everything after it.
        if (list.ClipDepth() > depth) Log::Warning("A canvas left clip rects pushed; popping them");
        while (list.ClipDepth() > depth) list.PopClipRect();
    }
}

std::vector<Camera*> ScreenCameras() {
    auto cameras = Camera::AllCameras();
    std::erase_if(cameras, [](Camera* c) { return c->TargetTexture() != nullptr; });
    return cameras;
}

// Runs before the screen list is built, so a target texture shown on screen already holds this
// frame's picture. When the backend returns nullopt the texture keeps its old pixels.
void RenderTargetCameras() {
    for (Camera* camera : Camera::AllCameras()) {
        if (!camera->TargetTexture()) continue;
        if (auto image = Renderer::RenderCamera(*camera)) camera->TargetTexture()->SetImage(std::move(*image));
    }
}

void RenderFrame() {
    auto& s = S();
    RenderTargetCameras();
    Renderer::BuildDrawList(s.Last);
    Renderer::Backend().Present(s.Last);
}

}  // namespace

void Renderer::Install() {
    auto& s = S();
    // Comes before the early return because it has its own guard.
    Texture2D::Install();
    if (s.Installed) return;
    s.Installed = true;
    s.SystemId = PlayerLoop::AddSystem(PlayerLoopPhase::Render, "Renderer", RenderFrame);
}

void Renderer::Uninstall() {
    auto& s = S();
    if (!s.Installed) return;
    PlayerLoop::RemoveSystem(s.SystemId);
    s.Installed = false;
    s.SystemId = -1;
}

// A second registration is ignored, so an emitter draws once and keeps its first place among
// equals.
void Renderer::RegisterCanvasEmitter(CanvasEmitter* emitter) {
    if (!emitter) return;
    Install();
    auto& s = S();
    for (auto& e : s.Emitters)
        if (e.Emitter == emitter) return;
    s.Emitters.push_back({emitter, s.NextOrder++});
}

void Renderer::UnregisterCanvasEmitter(CanvasEmitter* emitter) {
    std::erase_if(S().Emitters, [emitter](const EmitterEntry& e) { return e.Emitter == emitter; });
}

void Renderer::SetBackend(std::shared_ptr<RenderBackend> backend) {
    Install();
    S().Backend = std::move(backend);
}

// Don't hold the reference past a SetBackend or a reset, which can destroy the backend.
RenderBackend& Renderer::Backend() {
    auto& s = S();
    if (!s.Backend) s.Backend = std::make_shared<NullRenderBackend>();
    return *s.Backend;
}

void Renderer::EmitClear(const Camera& camera, DrawList& list) {
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) list.AddClear(camera.BackgroundColor());
    if (camera.ClearFlags() != CameraClearFlags::Skybox) return;
    const auto& sky = RenderSettings::GetSkybox();
    list.AddClear(sky ? sky->Horizon : camera.BackgroundColor());
    if (!sky) return;
    // Two bands over the camera's viewport: bottom to horizon, horizon to top.
    const Rect r = camera.PixelRect();
    const float horizon = r.y + r.height * 0.5f;
    DrawTriangles gradient;
    // For a viewport 600 high from y = 0 the stops are 0, 300 and 600. Each adds a left (even) and
    // a right (odd) vertex.
    const std::array<std::pair<float, Color>, 3> stops{
        {{r.y, sky->Bottom}, {horizon, sky->Horizon}, {r.y + r.height, sky->Top}}};
    for (const auto& [y, colour] : stops) {
        gradient.Vertices.push_back({{r.x, y}, {}, colour});
        gradient.Vertices.push_back({{r.x + r.width, y}, {}, colour});
    }
    // Two triangles per band: vertices 0 to 3 form the lower one, 2 to 5 the upper, sharing the
    // horizon pair.
    gradient.Indices = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
    list.AddTriangles(std::move(gradient));
}

void Renderer::EmitCamera(const Camera& camera, DrawList& list, bool withClear) {
    list.AddMarker("camera " + camera.GetGameObject()->Name());
    if (withClear) EmitClear(camera, list);

    struct Item {
        WorldRenderer* Renderer;
        float Depth;
        std::size_t Index;
    };
    std::vector<Item> items;
    auto all = WorldRenderer::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        WorldRenderer* r = all[i];
        if (!camera.Draws(r->GetGameObject()->Layer())) continue;
        float depth = camera.ViewDepth(r->SortPoint());
        // Tested on the sort point alone, so an object is kept or dropped whole.
        if (depth < camera.NearClipPlane() || depth > camera.FarClipPlane()) continue;
        items.push_back({r, depth, i});
    }
    // Index breaks the last ties: std::sort isn't stable, so equal items could otherwise come out
    // in either order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.Renderer->SortingOrder() != b.Renderer->SortingOrder())
            return a.Renderer->SortingOrder() < b.Renderer->SortingOrder();
        if (a.Depth != b.Depth) return a.Depth > b.Depth;
        return a.Index < b.Index;
    });
    if (camera.Orthographic()) {
        for (auto& item : items) item.Renderer->EmitDraws(camera, list);
        return;
    }
    // Perspective: the meshes' triangles all together, farthest first, then the rest (particles).
    std::vector<SortedTriangle> triangles;
    std::vector<WorldRenderer*> rest;
    // A renderer that returns false draws itself later, after all the collected triangles,
    // whatever its SortingOrder.
    for (auto& item : items)
        if (!item.Renderer->CollectTriangles(camera, triangles)) rest.push_back(item.Renderer);
    // Object depth ranks before triangle depth: with equal sorting orders, an object at 10 is
    // drawn whole before one at 8, even if its nearest triangle is at 7.
    std::stable_sort(triangles.begin(), triangles.end(), [](const SortedTriangle& a, const SortedTriangle& b) {
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
        if (a.ObjectDepth != b.ObjectDepth) return a.ObjectDepth > b.ObjectDepth;
        return a.Depth > b.Depth;
    });
    // Merges only neighbours that share texture and grayscale: textures A, A, B, A give three
    // runs, since pulling the last A forward would break the sorted order. The inner loop takes at
    // least triangle i, so the outer one advances.
    for (std::size_t i = 0; i < triangles.size();) {
        DrawTriangles run;
        run.Texture = triangles[i].Texture;
        run.Grayscale = triangles[i].Grayscale;
        for (; i < triangles.size() && triangles[i].Texture == run.Texture && triangles[i].Grayscale == run.Grayscale;
             ++i) {
            // Indices count from the run's start: its third triangle gets 6, 7, 8.
            const int base = static_cast<int>(run.Vertices.size());
            for (const auto& v : triangles[i].Vertices) run.Vertices.push_back(v);
            run.Indices.insert(run.Indices.end(), {base, base + 1, base + 2});
        }
        list.AddTriangles(std::move(run));
    }
    for (WorldRenderer* r : rest) r->EmitDraws(camera, list);
}

void Renderer::BuildDrawList(DrawList& list) {
    list.Clear();
    list.SetSize(Screen::Width(), Screen::Height());
    auto cameras = ScreenCameras();
    // The first camera's clear goes in ahead of the BehindCameras canvases and is skipped in the
    // loop below, where it would paint over them. Without screen cameras nothing clears, but
    // canvases are still drawn.
    if (!cameras.empty()) EmitClear(*cameras.front(), list);
    EmitCanvases(CanvasPlacement::BehindCameras, list);
    for (std::size_t i = 0; i < cameras.size(); ++i) EmitCamera(*cameras[i], list, i > 0);
    EmitCanvases(CanvasPlacement::Overlay, list);
}

const DrawList& Renderer::LastDrawList() { return S().Last; }

// Target-texture cameras aren't rendered here, so their textures show what they last received.
std::shared_ptr<Texture2D> Renderer::CaptureToTexture() {
    DrawList list;
    BuildDrawList(list);
    auto image = Backend().RenderToImage(list);
    if (!image) return nullptr;
    // The screen is opaque: what was drawn over nothing shows over black.
    for (std::size_t i = 3; i < image->Pixels.size(); i += 4) image->Pixels[i] = 255;
    return std::make_shared<Texture2D>(std::move(*image), "Capture");
}

std::optional<PixelImage> Renderer::RenderCamera(Camera& camera) {
    DrawList list;
    list.SetSize(camera.PixelWidth(), camera.PixelHeight());
    EmitCamera(camera, list, true);
    return Backend().RenderToImage(list);
}

}  // namespace engine
