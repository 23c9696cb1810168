#pragma once

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace Game {

// Base of every object that exists once in a scene. Instance() hands out the scene's active
// object of class T: the cached one while it is alive, else the first found in the loaded scenes.
// It never creates one and quietly yields nullptr when the scene has none.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = s_instance.Get()) return cached;
        static const bool registered = [] {
            engine::Application::RegisterOnLoadReset("SceneSingleton<" + engine::DemangledTypeName(typeid(T)) + ">",
                                                     [] { s_instance.Reset(); });
            return true;
        }();
        (void)registered;
        T* found = engine::FindFirstObjectByType<T>();
        s_instance = engine::Ref<T>(found);
        return found;
    }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace Game
