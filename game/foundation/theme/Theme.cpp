#include "game/foundation/theme/Theme.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/foundation/core/Logging.h"

namespace Game::Theme {

namespace {

// By file, including the misses, so a missing sprite is reported once and not looked for again.
std::map<std::string, std::shared_ptr<engine::Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    return cache;
}

// The theme's files decoded ahead on threads of their own. The first screens ask for a few dozen
// sprites one after another, and decoding each as it was asked for held the first frames back.
// The threads touch only their own files and pictures; a picture is taken on the main thread.
class Preload {
public:
    ~Preload() { Stop(); }

    void Start(std::vector<std::string> files) {
        Stop();
        _jobs.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            _jobs[i].File = files[i];
            _pictures.emplace(std::move(files[i]), _jobs[i].Picture.get_future());
        }
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const std::size_t threads = std::min<std::size_t>({_jobs.size(), MaxThreads, cores - 1});
        // One thread is started from here and starts the others: starting a thread costs the
        // caller a tenth of a millisecond. Where none can be started, every sprite is decoded
        // when asked for.
        try {
            _lead = std::thread([this, threads] {
                std::vector<std::thread> helpers;
                try {
                    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back([this] { Decode(); });
                } catch (const std::system_error&) {
                }
                Decode();
                for (auto& helper : helpers) helper.join();
            });
        } catch (const std::system_error&) {
            _pictures.clear();
            _jobs.clear();
        }
    }

    // The picture of a file decoded ahead (waiting for it when it is not done yet); nullopt for
    // a file that was not. What decoding it threw comes out here.
    std::optional<engine::PixelImage> Take(const std::string& file) {
        auto it = _pictures.find(file);
        if (it == _pictures.end()) return std::nullopt;
        auto picture = std::move(it->second);
        _pictures.erase(it);
        return picture.get();
    }

    // Files not begun are left; the ones being decoded are waited for.
    void Stop() {
        _stopping = true;
        if (_lead.joinable()) _lead.join();
        _pictures.clear();
        _jobs.clear();
        _next = 0;
        _stopping = false;
    }

private:
    static constexpr std::size_t MaxThreads = 6;
    struct Job {
        std::string File;
        std::promise<engine::PixelImage> Picture;
    };

    void Decode() {
        while (!_stopping) {
            const std::size_t i = _next++;
            if (i >= _jobs.size()) return;
            try {
                _jobs[i].Picture.set_value(engine::LoadImageFile(_jobs[i].File));
            } catch (...) {
                _jobs[i].Picture.set_exception(std::current_exception());
            }
        }
    }

    std::vector<Job> _jobs;  // sized before the threads start, never while they run
    std::map<std::string, std::future<engine::PixelImage>> _pictures;
    std::thread _lead;
    std::atomic<std::size_t> _next = 0;
    std::atomic<bool> _stopping = false;
};

Preload& Preloaded() {
    static Preload preload;
    return preload;
}

ENGINE_ON_APPLICATION_LOAD("Theme sprites", [] {
    Preloaded().Stop();
    Cache().clear();
});

std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Logging::Error("A theme sprite is missing: " + file + " (it is rendered when the game is built).");
        return nullptr;
    }
    try {
        auto picture = Preloaded().Take(file);
        return std::make_shared<engine::Texture2D>(picture ? std::move(*picture) : engine::LoadImageFile(file),
                                                   std::filesystem::path(file).stem().string());
    } catch (const engine::Exception& e) {
        Logging::Error("A theme sprite could not be read: " + file + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Sprite> Load(const std::string& file, engine::Vector4 border) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite;
    if (auto texture = LoadTexture(file)) {
        const engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        // A picture smaller than its borders would fold the slices over each other.
        if (border.x + border.z > whole.width || border.y + border.w > whole.height) {
            Logging::Error("A theme sprite is smaller than its borders: " + file);
            border = {};
        }
        sprite = engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100.0f, border);
    }
    cache[file] = sprite;
    return sprite;
}

}  // namespace

void PreloadSprites() {
    std::vector<std::string> files{SpriteFile(BackdropPicture)};
    for (const auto& sliced : AllSliced) files.push_back(SpriteFile(sliced.Name));
    for (int size : IconSizes)
        for (auto icon : Icons::All) files.push_back(IconFile(icon, size));
    Preloaded().Start(std::move(files));
}

std::string SpriteFile(std::string_view name) {
    return engine::Application::StreamingAssetsPath() + "/" + std::string(name) + ".png";
}

std::string IconFile(std::string_view name, int size) {
    return engine::Application::StreamingAssetsPath() + "/" + std::string(name) + "_" + std::to_string(size) + ".png";
}

int IconSizeFor(float size) {
    for (int rendered : IconSizes)
        if (static_cast<float>(rendered) >= size) return rendered;
    return IconSizes.back();
}

std::shared_ptr<engine::Sprite> IconSprite(std::string_view name, float size) {
    return Load(IconFile(name, IconSizeFor(size)), {});
}

std::shared_ptr<engine::Sprite> Sliced(const SlicedSprite& sprite) {
    return Load(SpriteFile(sprite.Name), sprite.Border);
}

std::shared_ptr<engine::Sprite> Picture(std::string_view name) { return Load(SpriteFile(name), {}); }

void MakeCard(engine::Image* image, const SlicedSprite& shape) {
    if (!image) return;
    image->SetSprite(Sliced(shape));
    image->SetImageType(engine::Image::Type::Sliced);
}

void MakeIcon(engine::Image* image, std::string_view icon, float size) {
    if (!image) return;
    image->SetSprite(IconSprite(icon, size));
    image->SetImageType(engine::Image::Type::Simple);
    image->SetPreserveAspect(true);
}

void MakeButton(engine::Button* button, engine::Image* face) {
    MakeCard(face, ButtonFace);
    if (!button) return;
    button->SetTargetGraphic(face);
    button->SetPressedSprite(Sliced(ButtonPressedFace));
    auto colours = button->Colors();
    colours.PressedColor = engine::Color(0.82f, 0.82f, 0.84f, 1);
    colours.DisabledColor = engine::Color(0.8f, 0.8f, 0.82f, 0.6f);
    button->SetColors(colours);
}

engine::Image* AddCardFace(engine::GameObject* card, engine::Color colour, bool withShadow) {
    if (!card) return nullptr;
    if (withShadow) {
        auto* shadow = engine::GameObject::CreateWith<engine::RectTransform>("Shadow", card->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(shadow->GetTransform());
        rect->StretchToParent();
        rect->SetOffsetMin({-ShadowSpread, -ShadowSpread - ShadowDrop});
        rect->SetOffsetMax({ShadowSpread, ShadowSpread - ShadowDrop});
        // Cards may lay out their children; the shadow and the face are not among them.
        shadow->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        auto* image = shadow->AddComponent<engine::Image>();
        image->SetColor(ShadowTint);
        image->SetRaycastTarget(false);
        MakeCard(image, Shadow);
    }
    auto* face = engine::GameObject::CreateWith<engine::RectTransform>("Face", card->GetTransform());
    static_cast<engine::RectTransform*>(face->GetTransform())->StretchToParent();
    face->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* image = face->AddComponent<engine::Image>();
    image->SetColor(colour);
    MakeCard(image, Panel);
    return image;
}

}  // namespace Game::Theme
