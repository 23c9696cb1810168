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
    // What Load would give, never inside the call: at the earliest on the next frame. A file
    // whose loader has a background part is read and decoded on the engine's worker thread and
    // made into its asset on the main thread some frames later.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path, CancellationToken token = {});

    // The heavy part of a loader, for LoadAsync: reads and decodes `file` on the worker thread
    // (touching nothing the main thread owns) and returns the step that makes the asset on the
    // main thread. A throw or a null asset sends the load back to the loader itself.
    using BackgroundLoader =
        std::function<std::function<std::shared_ptr<Object>()>(const std::string& file, const std::string& path)>;
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                               BackgroundLoader background = {});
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
    static Task<std::shared_ptr<Object>> LoadAnyAsync(std::string path, std::type_index type, CancellationToken token);
};

}  // namespace engine

#include "engine/async/FrameWaits.h"

template <class T>
engine::Task<std::shared_ptr<T>> engine::Resources::LoadAsync(std::string path, CancellationToken token) {
    auto loading = LoadAnyAsync(std::move(path), typeid(T), token);
    auto asset = co_await loading;
    co_return std::dynamic_pointer_cast<T>(asset);
}
