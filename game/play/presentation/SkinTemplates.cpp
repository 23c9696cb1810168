/*
 * Turns JSON skin descriptions into object templates for frames, trails and success effects.
 * RegisterTemplates walks the skin keys and registers a builder for each path that has a text
 * asset. When a template is instantiated, the builder calls Build, which picks BuildFrame,
 * BuildTrail or BuildEffect by the "kind" value. Bad JSON therefore shows up when the object is
 * built, not at registration.
 */
#include "game/play/presentation/SkinTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"
#include "game/play/presentation/ParticleAutoStopper.h"
#include "game/play/presentation/PieceTrail.h"
#include "game/play/presentation/SkinFrame.h"

namespace Game {

namespace {

// The picture area the boards cover, and how far the frame reaches past it.
constexpr float BoardHalfWidth = 5.0f;
constexpr float BoardHalfDepth = 7.5f;
// Slightly below zero, so the frame lies under the plane of resting pieces.
constexpr float FrameHeight = -0.05f;

// A colour is an array of three or four numbers: [1, 0.5, 0] gets alpha 1. A shorter array makes
// at() throw, which Build reports as a malformed template.
engine::Color ReadColour(const nlohmann::json& json, const char* key, engine::Color fallback) {
    if (!json.contains(key)) return fallback;
    const auto& c = json.at(key);
    return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
            c.size() > 3 ? c.at(3).get<float>() : 1.0f};
}

// Missing keys keep the defaults of Settings, except "repeat", which falls back to 0.
engine::ParticleBurst::Settings ReadParticles(const nlohmann::json& p) {
    engine::ParticleBurst::Settings s;
    s.Count = p.value("count", s.Count);
    s.Lifetime = p.value("lifetime", s.Lifetime);
    s.Speed = p.value("speed", s.Speed);
    s.StartSize = p.value("startSize", s.StartSize);
    s.EndSize = p.value("endSize", s.EndSize);
    s.StartColour = ReadColour(p, "start", s.StartColour);
    s.EndColour = ReadColour(p, "end", s.EndColour);
    s.RepeatInterval = p.value("repeat", 0.0f);
    if (p.contains("gravity")) {
        const auto& g = p.at("gravity");
        s.Gravity = {g.at(0).get<float>(), g.at(1).get<float>(), g.at(2).get<float>()};
    }
    return s;
}

// The rectangle's x and y become x and z on the board plane.
void AddQuad(engine::GameObject& root, const std::string& name, const engine::Rect& area, const engine::Color& colour,
             int order) {
    auto* object = engine::GameObject::Create(name, root.GetTransform());
    object->GetTransform()->SetLocalPosition({0.0f, FrameHeight, 0.0f});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Mesh::CreateQuadXZ(area));
    renderer->SetMaterial(std::make_shared<engine::Material>(nullptr, colour));
    renderer->SetSortingOrder(order);
}

// Four bands around the picture, an inner line, and corner blocks on some frames.
void BuildFrame(engine::GameObject& root, const nlohmann::json& json) {
    const float w = json.value("width", 0.35f);
    const engine::Color outer = ReadColour(json, "outer", {0.3f, 0.2f, 0.1f, 1});
    const engine::Color inner = ReadColour(json, "inner", {0.9f, 0.85f, 0.7f, 1});
    const float x0 = -BoardHalfWidth, x1 = BoardHalfWidth, z0 = -BoardHalfDepth, z1 = BoardHalfDepth;
    if (w > 0) {
        // The side bands include the corners while the top and bottom ones span just the picture,
        // so the four don't overlap. With w = 0.35 the left band covers x from -5.35 to -5 and z
        // from -7.85 to 7.85.
        AddQuad(root, "Left", {x0 - w, z0 - w, w, (z1 - z0) + 2 * w}, outer, -1);
        AddQuad(root, "Right", {x1, z0 - w, w, (z1 - z0) + 2 * w}, outer, -1);
        AddQuad(root, "Bottom", {x0, z0 - w, x1 - x0, w}, outer, -1);
        AddQuad(root, "Top", {x0, z1, x1 - x0, w}, outer, -1);
        // The inner line takes the quarter of the band next to the picture, 0.0875 wide for the
        // default 0.35.
        const float line = w * 0.25f;
        AddQuad(root, "InnerLeft", {x0 - line, z0 - line, line, (z1 - z0) + 2 * line}, inner, -1);
        AddQuad(root, "InnerRight", {x1, z0 - line, line, (z1 - z0) + 2 * line}, inner, -1);
        AddQuad(root, "InnerBottom", {x0, z0 - line, x1 - x0, line}, inner, -1);
        AddQuad(root, "InnerTop", {x0, z1, x1 - x0, line}, inner, -1);
        if (json.value("corners", false)) {
            // Each block is centred on a picture corner: 0.35 gives a side of 0.56, so it reaches
            // 0.28 outwards and 0.28 in under the picture.
            const float c = w * 1.6f;
            for (auto [cx, cz] : {std::pair{x0, z0}, std::pair{x1, z0}, std::pair{x0, z1}, std::pair{x1, z1}})
                AddQuad(root, "Corner", {cx - c / 2, cz - c / 2, c, c}, inner, -1);
        }
    }
    // Added even when the width is zero or less and nothing is drawn, because SkinFrameController
    // rejects an object without a SkinFrame.
    root.AddComponent<SkinFrame>();
}

void BuildTrail(engine::GameObject& root, const nlohmann::json& json) {
    if (json.contains("trail")) {
        const auto& t = json.at("trail");
        auto* trail = root.AddComponent<engine::TrailRenderer>();
        trail->SetTimeToLive(t.value("time", 0.4f));
        trail->SetWidth(t.value("width", 0.5f));
        trail->SetColours(ReadColour(t, "start", engine::Color::White()), ReadColour(t, "end", {1, 1, 1, 0}));
        // Above BoardLookOrder::HeldOrder, which is 2, so the trail sorts over the held piece;
        // effects use 4 and sort over trails.
        trail->SetSortingOrder(3);
    }
    if (json.contains("particles")) {
        auto* particles = root.AddComponent<engine::ParticleBurst>();
        particles->SetSettings(ReadParticles(json.at("particles")));
        particles->SetSortingOrder(3);
    }
    // Comes last because its Awake looks up the ribbon and the particles added above.
    root.AddComponent<PieceTrail>();
}

void BuildEffect(engine::GameObject& root, const nlohmann::json& json) {
    auto* particles = root.AddComponent<engine::ParticleBurst>();
    // Unlike in a trail, "particles" is required here: at() throws when the key is missing.
    particles->SetSettings(ReadParticles(json.at("particles")));
    particles->SetSortingOrder(4);
    auto* stopper = root.AddComponent<ParticleAutoStopper>();
    stopper->SetStopDelay(json.value("stopDelay", 3.0f));
}

void RegisterIfPresent(const std::string& path) {
    // Makes repeated calls cheap: a registered path isn't loaded or parsed again. A path without
    // an asset is passed over silently, and the loaders report it through HasTemplate.
    if (engine::Resources::HasTemplate(path)) return;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return;
    // Parsed once here: trails are instantiated for every movable piece of every board.
    auto json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(asset->Text(), nullptr, false));
    // The builder shares ownership of the parsed JSON, which lives as long as the template needs
    // it.
    engine::Resources::RegisterTemplate(
        path, [path, json](engine::GameObject& root) { SkinTemplates::Build(root, path, *json); });
}

}  // namespace

std::string SkinTemplates::TrailPath(SkinKey key) { return "Skin/" + std::string(engine::EnumName(key)); }
std::string SkinTemplates::FramePath(SkinKey key) { return "SkinFrames/Skin_" + std::string(engine::EnumName(key)); }

void SkinTemplates::RegisterTemplates() {
    static const auto inRange = [](SkinKey key, SkinKey first, SkinKey last) {
        // Both ends are excluded, so the First and Last keys themselves get no template.
        return static_cast<int>(key) > static_cast<int>(first) && static_cast<int>(key) < static_cast<int>(last);
    };
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        if (inRange(key, SkinKey::FrameFirst, SkinKey::FrameLast)) RegisterIfPresent(FramePath(key));
        // Success effects share the path scheme of trails, which is why PieceConfetti asks for
        // TrailPath as well.
        if (inRange(key, SkinKey::TrailFirst, SkinKey::TrailLast) ||
            inRange(key, SkinKey::SuccessEffectFirst, SkinKey::SuccessEffectLast))
            RegisterIfPresent(TrailPath(key));
    }
}

void SkinTemplates::Build(engine::GameObject& root, const std::string& resourceName, const nlohmann::json& json) {
    // Checked before value() is called, since that throws on anything but an object.
    if (!json.is_object()) throw engine::Exception("Skin template " + resourceName + " is not a JSON object");
    try {
        // A missing "kind" reads as empty and ends in the unknown kind exception, which isn't a
        // JSON exception and so passes the catch below unchanged.
        const std::string kind = json.value("kind", "");
        if (kind == "frame")
            BuildFrame(root, json);
        else if (kind == "trail")
            BuildTrail(root, json);
        else if (kind == "effect")
            BuildEffect(root, json);
        else
            throw engine::Exception("unknown kind \"" + kind + "\"");
    } catch (const nlohmann::json::exception& e) {
        throw engine::Exception("Skin template " + resourceName + " is malformed: " + e.what());
    }
}

}  // namespace Game
