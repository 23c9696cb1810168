/*
 * Lends out copies of a prototype and takes them back. Objects move between _idle and _taken: Get
 * prefers an idle one and creates one otherwise, and Return accepts only what is in _taken. Both
 * lists hold Refs, so objects destroyed elsewhere are noticed and skipped.
 */
#include "game/shell/controls/UIObjectPool.h"

#include <algorithm>

namespace Game {

UIObjectPool::UIObjectPool(engine::GameObject* prototype, engine::Transform* parent, int initialCapacity, int maxSize)
    : _prototype(prototype), _parent(parent), _maxSize(maxSize) {
    for (int i = 0; i < initialCapacity; ++i)
        if (auto* object = Create()) _idle.emplace_back(object);
}

engine::GameObject* UIObjectPool::Create() {
    auto* prototype = _prototype.Get();
    if (!prototype) return nullptr;
    auto* object = engine::GameObject::Instantiate(prototype, _parent.Get());
    object->SetActive(false);
    ++_created;
    return object;
}

engine::GameObject* UIObjectPool::Get() {
    engine::GameObject* object = nullptr;
    // Takes the most recently returned object first and discards entries whose object has been
    // destroyed.
    while (!object && !_idle.empty()) {
        object = _idle.back().Get();
        _idle.pop_back();
    }
    if (!object) object = Create();
    if (!object) return nullptr;
    _taken.emplace_back(object);
    object->SetActive(true);
    return object;
}

bool UIObjectPool::Return(engine::GameObject* object) {
    auto it = std::find_if(_taken.begin(), _taken.end(), [object](const auto& ref) { return ref.Get() == object; });
    // Null is tested separately because it would match a taken entry whose object is dead.
    if (!object || it == _taken.end()) return false;
    _taken.erase(it);
    std::erase_if(_taken, [](const auto& ref) { return !ref.IsAlive(); });
    // Tested before adding: with a maximum of 2 and two idle objects, the third return is
    // destroyed.
    if (CountInactive() >= _maxSize) {
        engine::Object::Destroy(object);
        return true;
    }
    object->SetActive(false);
    object->GetTransform()->SetParent(_parent.Get(), false);
    _idle.emplace_back(object);
    return true;
}

// Taken objects are left alone and can still be returned afterwards.
void UIObjectPool::Clear() {
    for (auto& ref : _idle)
        if (auto* object = ref.Get()) engine::Object::Destroy(object);
    _idle.clear();
}

int UIObjectPool::CountInactive() const {
    return static_cast<int>(std::count_if(_idle.begin(), _idle.end(), [](const auto& ref) { return ref.IsAlive(); }));
}

}  // namespace Game
