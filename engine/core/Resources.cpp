#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/image/BackgroundDecode.h"

namespace engine {

namespace {

struct LoaderEntry {
    std::type_index Type;
    std::vector<std::string> Extensions;
    Resources::Loader Load;
    Resources::BackgroundLoader Background;
};

struct ResourcesState {
    std::vector<LoaderEntry> Loaders;
    std::map<std::string, std::shared_ptr<Object>> Cache;  // by path and type
    std::map<std::string, std::shared_ptr<Object>> Added;  // in memory, by path
    std::map<std::string, Resources::TemplateBuilder> Templates;
};

std::shared_ptr<Object> LoadTextFile(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<TextAsset>(std::filesystem::path(path).filename().string(), bytes.str());
}

ResourcesState& S() {
    static ResourcesState state = [] {
        ResourcesState s;
        s.Loaders.push_back({typeid(TextAsset), {".txt", ".json", ".csv", ".tsv", ".bytes", ".xml"}, LoadTextFile, {}});
        return s;
    }();
    return state;
}

}  // namespace

TextAsset::TextAsset(std::string name, std::string bytes) : Object(std::move(name)), _bytes(std::move(bytes)) {}

std::string TextAsset::Text() const {
    if (_bytes.size() >= 3 && static_cast<unsigned char>(_bytes[0]) == 0xEF &&
        static_cast<unsigned char>(_bytes[1]) == 0xBB && static_cast<unsigned char>(_bytes[2]) == 0xBF)
        return _bytes.substr(3);
    return _bytes;
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                               BackgroundLoader background) {
    S().Loaders.push_back({type, std::move(extensions), std::move(loader), std::move(background)});
}

void Resources::Add(const std::string& path, std::shared_ptr<Object> asset) { S().Added[path] = std::move(asset); }

namespace {

// One file can serve several asset types (a picture as a texture and as a sprite).
std::string CacheKey(const std::string& path, std::type_index type) { return path + '\x1f' + type.name(); }

// Loaders of the asked-for type first, so "Foo" finds Foo.png before Foo.txt for a picture.
std::vector<const LoaderEntry*> LoaderOrder(std::type_index type) {
    std::vector<const LoaderEntry*> order;
    for (auto& entry : S().Loaders)
        if (entry.Type == type) order.push_back(&entry);
    for (auto& entry : S().Loaders)
        if (entry.Type != type) order.push_back(&entry);
    return order;
}

// The content folder first, so a shipped file stands in for a generated one of the same name.
std::vector<std::filesystem::path> Roots() { return {Application::ContentPath(), Application::GeneratedContentPath()}; }

struct BackgroundWork {
    std::string File;
    Resources::BackgroundLoader Background;
};

// The file the first loader in line would read, when that loader is of the asked-for type and has
// a background part; nothing when the asset is already at hand or the main thread must load it.
std::optional<BackgroundWork> BackgroundWorkFor(const std::string& path, std::type_index type) {
    auto& s = S();
    if (s.Added.contains(path) || s.Cache.contains(CacheKey(path, type))) return std::nullopt;
    for (const auto& root : Roots()) {
        for (const LoaderEntry* entry : LoaderOrder(type)) {
            for (const auto& ext : entry->Extensions) {
                auto file = root / (path + ext);
                std::error_code ec;
                if (!std::filesystem::is_regular_file(file, ec)) continue;
                if (entry->Type != type || !entry->Background) return std::nullopt;
                return BackgroundWork{file.string(), entry->Background};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Object> Resources::LoadAny(const std::string& path, std::type_index type) {
    auto& s = S();
    if (auto it = s.Added.find(path); it != s.Added.end()) return it->second;
    const std::string key = CacheKey(path, type);
    if (auto it = s.Cache.find(key); it != s.Cache.end()) return it->second;
    const auto order = LoaderOrder(type);
    for (const auto& root : Roots()) {
        for (const LoaderEntry* entry : order) {
            for (const auto& ext : entry->Extensions) {
                auto file = root / (path + ext);
                std::error_code ec;
                if (!std::filesystem::is_regular_file(file, ec)) continue;
                auto asset = entry->Load(file.string(), path);
                if (!asset) continue;
                // Only an asset of the asked-for type is cached under it; a different one tells the
                // caller what is there and is loaded again when asked for by its own type.
                if (entry->Type == type) s.Cache[key] = asset;
                return asset;
            }
        }
    }
    return nullptr;
}

Task<std::shared_ptr<Object>> Resources::LoadAnyAsync(std::string path, std::type_index type, CancellationToken token) {
    co_await NextFrame(token);
    auto work = BackgroundWorkFor(path, type);
    if (!work) co_return LoadAny(path, type);
    using Finish = std::function<std::shared_ptr<Object>()>;
    WorkerResult<Finish> prepared;
    RunOnWorkerThread([work = std::move(*work), path, prepared] {
        Finish finish;
        try {
            finish = work.Background(work.File, path);
        } catch (...) {
            // The loader on the main thread meets the same fault and says what it is.
        }
        MainThreadDispatcher::Post(
            [prepared, finish = std::move(finish)]() mutable { prepared.TrySetResult(std::move(finish)); });
    });
    auto waiting = prepared.GetTask();
    auto finish = co_await waiting;
    token.ThrowIfCancellationRequested();
    // A load of the same asset that ended meanwhile already made it: one asset per path and type.
    const std::string key = CacheKey(path, type);
    if (auto it = S().Cache.find(key); it != S().Cache.end()) co_return it->second;
    auto asset = finish ? finish() : nullptr;
    if (!asset) co_return LoadAny(path, type);
    S().Cache[key] = asset;
    co_return asset;
}

bool Resources::Exists(const std::string& path) { return LoadAny(path, typeid(Object)) != nullptr; }

void Resources::UnloadAll() {
    S().Cache.clear();
    S().Added.clear();
}

void Resources::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    S().Templates[name] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& name) { return S().Templates.count(name) > 0; }

GameObject* Resources::InstantiateTemplate(const std::string& name, Transform* parent) {
    auto it = S().Templates.find(name);
    if (it == S().Templates.end()) throw ArgumentException("No object template named '" + name + "'.", "name");
    auto builder = it->second;
    GameObject* object = GameObject::Create(name, parent);
    // Built switched off so every component is in place before any of them wakes.
    object->SetActive(false);
    builder(*object);
    object->SetActive(true);
    return object;
}

Task<GameObject*> Resources::InstantiateTemplateAsync(std::string name, Ref<Transform> parent,
                                                      CancellationToken token) {
    bool hadParent = static_cast<bool>(parent);
    co_await NextFrame(token);
    if (hadParent && !parent) throw OperationCanceledException("The parent was destroyed.");
    co_return InstantiateTemplate(name, parent.Get());
}

void Resources::ClearTemplates() { S().Templates.clear(); }

}  // namespace engine
