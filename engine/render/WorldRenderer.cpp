#include "engine/render/WorldRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

std::vector<Ref<WorldRenderer>>& Registry() {
    static std::vector<Ref<WorldRenderer>> registry;
    return registry;
}

ENGINE_ON_APPLICATION_LOAD("render.worldRenderers", [] { Registry().clear(); });

}  // namespace

Vector3 WorldRenderer::SortPoint() const { return GetTransform()->Position(); }

void WorldRenderer::OnEnable() { Registry().emplace_back(this); }

void WorldRenderer::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<WorldRenderer>& r) { return r.Get() == this || !r; });
}

std::vector<WorldRenderer*> WorldRenderer::All() {
    std::vector<WorldRenderer*> out;
    for (auto& r : Registry())
        if (WorldRenderer* w = r.Get(); w && w->IsActiveAndEnabled()) out.push_back(w);
    return out;
}

}  // namespace engine
