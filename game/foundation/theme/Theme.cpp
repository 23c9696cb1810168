#include "game/foundation/theme/Theme.h"

#include <filesystem>
#include <map>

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
ENGINE_ON_APPLICATION_LOAD("Theme sprites", [] { Cache().clear(); });

std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Logging::Error("A theme sprite is missing: " + file + " (it is rendered when the game is built).");
        return nullptr;
    }
    try {
        return std::make_shared<engine::Texture2D>(engine::LoadImageFile(file),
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
