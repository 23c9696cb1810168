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
    std::vector<std::shared_ptr<GameObject>> Objects() const { return _objects; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    void Add(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Remove(GameObject* object);
    void DestroyAll();

    std::string _name;
    bool _loaded = true;
    std::vector<std::shared_ptr<GameObject>> _objects;
};

}  // namespace engine
