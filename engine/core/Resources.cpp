#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct LoaderEntry {
    std::type_index Type;
    std::vector<std::string> Extensions;
    Resources::Loader Load;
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
        s.Loaders.push_back({typeid(TextAsset), {".txt", ".json", ".csv", ".tsv", ".bytes", ".xml"}, LoadTextFile});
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

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    S().Loaders.push_back({type, std::move(extensions), std::move(loader)});
}

void Resources::Add(const std::string& path, std::shared_ptr<Object> asset) { S().Added[path] = std::move(asset); }

std::shared_ptr<Object> Resources::LoadAny(const std::string& path, std::type_index type) {
    auto& s = S();
    if (auto it = s.Added.find(path); it != s.Added.end()) return it->second;
    // One file can serve several asset types (a picture as a texture and as a sprite).
    const std::string key = path + '\x1f' + type.name();
    if (auto it = s.Cache.find(key); it != s.Cache.end()) return it->second;
    // Loaders of the asked-for type first, so "Foo" finds Foo.png before Foo.txt for a picture.
    std::vector<const LoaderEntry*> order;
    for (auto& entry : s.Loaders)
        if (entry.Type == type) order.push_back(&entry);
    for (auto& entry : s.Loaders)
        if (entry.Type != type) order.push_back(&entry);
    // The content folder first, so a shipped file stands in for a generated one of the same name.
    const std::filesystem::path roots[] = {Application::ContentPath(), Application::GeneratedContentPath()};
    for (const auto& root : roots) {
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
