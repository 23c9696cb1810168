#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Enabled renderers. Each takes itself out when disabled or destroyed, so plain pointers stay
// valid; boards add and remove hundreds at a time, so no handle is locked to find one.
std::vector<WorldRenderer*>& Registry() {
    static std::vector<WorldRenderer*> registry;
    return registry;
}

void Unregister(WorldRenderer* renderer) {
    auto& registry = Registry();
    // Teardown goes newest first, so look from the back.
    auto it = std::find(registry.rbegin(), registry.rend(), renderer);
    if (it != registry.rend()) registry.erase(std::next(it).base());
}

ENGINE_ON_APPLICATION_LOAD("render.worldRenderers", [] { Registry().clear(); });

}  // namespace

bool WorldRenderer::CollectTriangles(const Camera&, std::vector<SortedTriangle>&) { return false; }

Vector3 WorldRenderer::SortPoint() const { return GetTransform()->Position(); }

void WorldRenderer::OnEnable() { Registry().emplace_back(this); }

void WorldRenderer::OnDisable() { Unregister(this); }

WorldRenderer::~WorldRenderer() { Unregister(this); }

std::vector<WorldRenderer*> WorldRenderer::All() {
    std::vector<WorldRenderer*> out;
    for (WorldRenderer* w : Registry())
        if (w->IsActiveAndEnabled()) out.push_back(w);
    return out;
}

}  // namespace engine
