#pragma once

#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIObjectPool.h"

namespace Game {

class UIGlitterOneAnimation;

// A single glitter flying from one point to another with its chime. Glitters do not wait for each
// other: several may fly at once, each from the pool.
class UIGlitterAnimation : public SceneSingleton<UIGlitterAnimation> {
public:
    static constexpr int PoolCapacity = 4;
    static constexpr int PoolMaxSize = 100;

    // The template sprite placed in the scene; copies are made under its parent.
    void Setup(UIGlitterOneAnimation* templateSprite);

    // World positions; onSucked runs once the glitter has landed and rested.
    void PlayClaimAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint, std::function<void()> onSucked);

    const UIObjectPool* Pool() const { return _effectPool.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<UIObjectPool> _effectPool;
};

}  // namespace Game
