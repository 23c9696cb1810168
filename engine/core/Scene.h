#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene owns its game objects, in creation order (the order of Update calls).
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::vector<std::shared_ptr<GameObject>> Objects() const;
    // The objects in creation order without a copy, an empty slot where one was removed; for
    // reading only, while nothing is created or removed.
    const std::vector<std::shared_ptr<GameObject>>& ObjectSlots() const { return _objects; }
    // Appends the objects, in creation order, to `out`.
    void AppendObjects(std::vector<std::shared_ptr<GameObject>>& out) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    void Add(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Remove(GameObject* object);
    void DestroyAll();
    void Compact();

    std::string _name;
    bool _loaded = true;
    // A removed object leaves an empty slot until enough have gone to compact, so that removing
    // one of thousands (a board's pieces) doesn't shift all the others.
    std::vector<std::shared_ptr<GameObject>> _objects;
    std::size_t _holes = 0;
};

}  // namespace engine
