#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Game {

// Shows or hides an object, or the object a component sits on. Widgets hold their parts as
// handles that may be empty or destroyed by now; those are left alone.
template <class T>
void SetActive(T* target, bool active) {
    if (!target) return;
    if constexpr (std::is_base_of_v<engine::GameObject, T>)
        target->SetActive(active);
    else
        target->GetGameObject()->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& target, bool active) {
    SetActive(target.Get(), active);
}

// Sets a label's text; an empty or destroyed handle is left alone.
inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace Game
