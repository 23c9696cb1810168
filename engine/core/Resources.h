#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;

// A text or binary file from the content folder.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string bytes);
    // The bytes as UTF-8 text, without a byte-order mark.
    std::string Text() const;
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

// Resources by path without extension ("Localization/LocalizationText"), from the content folder,
// then the read-only folder of generated resources (Application::GeneratedContentPath()),
// or added in memory. Each asset type registers the file endings it loads from.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<Object>(const std::string& file, const std::string& path)>;

    // nullptr when nothing is there or what is there is not a T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path, typeid(T)));
    }
    // Resumes on the next frame with what Load would give.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path, CancellationToken token = {});

    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    // An asset that exists only in memory (generated content, tests).
    static void Add(const std::string& path, std::shared_ptr<Object> asset);
    static bool Exists(const std::string& path);
    // Drops every cached asset and in-memory addition (registrations stay).
    static void UnloadAll();

    // Object templates: a builder fills a new object. Instantiate makes a fresh copy each time.
    using TemplateBuilder = std::function<void(GameObject&)>;
    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    // Throws ArgumentException for an unknown template.
    static GameObject* InstantiateTemplate(const std::string& name, Transform* parent = nullptr);
    static Task<GameObject*> InstantiateTemplateAsync(std::string name, Ref<Transform> parent = nullptr,
                                                      CancellationToken token = {});
    static void ClearTemplates();

private:
    static std::shared_ptr<Object> LoadAny(const std::string& path, std::type_index type);
};

}  // namespace engine

#include "engine/async/FrameWaits.h"

template <class T>
engine::Task<std::shared_ptr<T>> engine::Resources::LoadAsync(std::string path, CancellationToken token) {
    co_await NextFrame(token);
    co_return Load<T>(path);
}
