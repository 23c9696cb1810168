#pragma once
// The home pages' shared header (title, gem counter, close and achievement buttons), which the
// feature pages fill when they open. Built once per scene, over the pages.
namespace engine {
class Transform;
}

namespace Game {

class UITopHeaderV2;

class FeaturePageHeader {
public:
    // Builds the header under `canvas` unless the scene has one already; returns the scene's.
    static UITopHeaderV2* Ensure(engine::Transform* canvas);
};

}  // namespace Game
