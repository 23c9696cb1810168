#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

// One triangle of a perspective camera's frame, in screen pixels, with what it is sorted by: its
// renderer's sorting order first (floors and walls below what stands on them), then its
// renderer's distance (whole solids farthest first, so a picture stays on its frame), then its
// own distance (the faces of one solid).
struct SortedTriangle {
    std::array<DrawVertex, 3> Vertices;
    int SortingOrder = 0;
    float ObjectDepth = 0;
    float Depth = 0;
    std::shared_ptr<const Texture2D> Texture;
    bool Grayscale = false;
};

// Base of components that draw in the world (meshes, sprites, particles, trails): cameras draw
// every enabled one on a layer they see, in ascending sorting order, then farthest first.
class WorldRenderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Appends this renderer's triangles as `camera` sees them, in screen pixels.
    virtual void EmitDraws(const Camera& camera, DrawList& list) = 0;
    // A perspective camera sorts the triangles of every renderer that hands them over here
    // together (see SortedTriangle); false: this renderer draws through EmitDraws, after them.
    virtual bool CollectTriangles(const Camera& camera, std::vector<SortedTriangle>& out);
    // The point depth sorting uses (the transform's position unless a renderer knows better).
    virtual Vector3 SortPoint() const;

    // Enabled renderers in the order they were enabled.
    static std::vector<WorldRenderer*> All();

    ~WorldRenderer() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
