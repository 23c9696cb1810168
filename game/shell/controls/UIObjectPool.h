#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace Game {

// Copies of one template object, reused: a taken object is active, a returned one goes back
// under the pool's parent, inactive. At most MaxSize are kept; extra returns are destroyed.
class UIObjectPool {
public:
    UIObjectPool() = default;
    UIObjectPool(engine::GameObject* prototype, engine::Transform* parent, int initialCapacity, int maxSize);
    UIObjectPool(const UIObjectPool&) = delete;
    UIObjectPool& operator=(const UIObjectPool&) = delete;

    engine::GameObject* Get();
    // False (and nothing done) for an object already returned or not from this pool.
    bool Return(engine::GameObject* object);
    // Destroys the idle objects.
    void Clear();

    int CountInactive() const;
    int CountAll() const { return _created; }

private:
    engine::GameObject* Create();

    engine::Ref<engine::GameObject> _prototype;
    engine::Ref<engine::Transform> _parent;
    int _maxSize = 0;
    int _created = 0;
    std::vector<engine::Ref<engine::GameObject>> _idle;
    std::vector<engine::Ref<engine::GameObject>> _taken;
};

}  // namespace Game
