/*
 * Turns the JSON text of a board template into plain shape records, then into engine objects under
 * a given root. Reading and building are separate steps: parsed shapes, with their meshes and
 * outlines, sit in a cache keyed by resource name, and each build only makes new objects that
 * point at them. Registration hands the engine one callback per new name, so a template is read
 * when its callback first runs. BuildFromText takes the same two steps but neither looks in the
 * cache nor fills it.
 */
#include "game/play/board/BoardTemplateLoader.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/PieceTemplate.h"
#include "game/play/level/BoardTemplateDefinition.h"

namespace Game {

namespace {

// In mesh units. The band grows only inward from the edge, so two pieces that touch show a line
// about 0.08 wide between them.
constexpr float OutlineWidth = 0.04f;

// The second number lands in the vector's y but means z on the board. at() throws on a short
// array, which ReadTemplate turns into an error naming the template.
engine::Vector2 ReadXZ(const nlohmann::json& value) { return {value.at(0).get<float>(), value.at(1).get<float>()}; }

engine::Vector3 ReadVector3(const nlohmann::json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// The text must be the name of an enumerator. `what` only serves the message, and ReadTemplate
// adds the template's name to it.
template <class E>
E ReadEnum(const nlohmann::json& value, const char* what) {
    auto parsed = engine::EnumParse<E>(value.get<std::string>());
    if (!parsed) throw std::runtime_error(std::string("unknown ") + what + " " + value.get<std::string>());
    return *parsed;
}

// The piece's triangles plus a thin dark band inside every outline loop.
std::shared_ptr<engine::Mesh> MakeLinedMesh(const engine::Mesh& mesh,
                                            const std::vector<std::vector<engine::Vector2>>& outline) {
    // Copies, because the plain mesh stays in use by itself for the flat look.
    std::vector<engine::Vector3> vertices = mesh.Vertices();
    std::vector<engine::Vector2> uvs = mesh.UVs();
    // Positions, UVs and colours must stay equally long, so every corner added below is pushed to
    // all three.
    std::vector<engine::Color> colours(vertices.size(), engine::Color::White());
    std::vector<int> triangles = mesh.Triangles();
    const engine::Color line{0.1f, 0.1f, 0.1f, 1.0f};
    for (const auto& loop : outline) {
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo closes the loop: with four points, the last edge runs from point 3 back
            // to point 0.
            engine::Vector2 a = loop[i], b = loop[(i + 1) % n];
            engine::Vector2 d = b - a;
            float length = std::sqrt(d.x * d.x + d.y * d.y);
            // Repeated points give an edge without direction, and dividing by its length would put
            // NaN or huge values in the mesh.
            if (length < 1e-6f) continue;
            // Loops run counter-clockwise round the piece (holes clockwise), so the inside is left.
            engine::Vector2 inward = engine::Vector2{-d.y, d.x} * (OutlineWidth / length);
            // Taken before the corners are pushed, so it is the index of the first one. With 10
            // vertices present, the triangles are 10, 11, 12 and 10, 12, 13.
            int base = static_cast<int>(vertices.size());
            // An edge from (0, 0) to (1, 0) gives the inward step (0, 0.04) and the corners (0,
            // 0), (1, 0), (1, 0.04), (0, 0.04).
            for (engine::Vector2 p : {a, b, b + inward, a + inward}) {
                // Lifted slightly off the face at height 0, so that the two surfaces do not fight
                // for the same depth.
                vertices.push_back({p.x, 0.001f, p.y});
                uvs.push_back({0, 0});
                colours.push_back(line);
            }
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    auto lined = std::make_shared<engine::Mesh>(mesh.Name() + " (lined)");
    lined->SetVertices(std::move(vertices));
    lined->SetUVs(std::move(uvs));
    lined->SetColors(std::move(colours));
    lined->SetTriangles(std::move(triangles));
    return lined;
}

// One piece of a template as read from its file. The meshes are shared by every board built from
// the template: nothing changes a mesh after it is made.
struct PieceShape {
    std::string Name;
    // The height is read but not used: BuildPiece puts each piece at local y 0.
    engine::Vector3 Position;
    std::shared_ptr<engine::Mesh> Mesh;
    std::shared_ptr<engine::Mesh> LinedMesh;
    std::shared_ptr<const PieceTemplate::OutlineLoops> Outline;
    // When false, the two box fields mean nothing and Piece::Setup falls back to the mesh for
    // picking.
    bool HasBox = false;
    engine::Vector3 BoxCenter;
    engine::Vector3 BoxSize;
    PieceType Type = PieceType::Fixed;
};

struct TemplateShape {
    std::vector<PieceShape> Pieces;
    PieceAngleCandidate Candidates[5]{};
};

PieceShape ReadPiece(const nlohmann::json& entry) {
    PieceShape shape;
    shape.Name = entry.at("name").get<std::string>();
    shape.Position = ReadVector3(entry.at("position"));
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    for (const auto& v : entry.at("vertices")) {
        // Each entry is x, z, u, v. The height must be 0, because MeshCollider tests rays against
        // the local plane y = 0.
        vertices.push_back({v.at(0).get<float>(), 0.0f, v.at(1).get<float>()});
        uvs.push_back({v.at(2).get<float>(), v.at(3).get<float>()});
    }
    shape.Mesh = std::make_shared<engine::Mesh>(shape.Name);
    shape.Mesh->SetVertices(std::move(vertices));
    shape.Mesh->SetUVs(std::move(uvs));
    shape.Mesh->SetTriangles(entry.at("triangles").get<std::vector<int>>());
    auto outline = std::make_shared<PieceTemplate::OutlineLoops>();
    for (const auto& loop : entry.at("outline")) {
        outline->emplace_back();
        for (const auto& p : loop) outline->back().push_back(ReadXZ(p));
    }
    // Needs the finished mesh and outline, and has to come before the move below, which leaves the
    // local outline pointer empty.
    shape.LinedMesh = MakeLinedMesh(*shape.Mesh, *outline);
    shape.Outline = std::move(outline);
    // The only optional key. The check also guards the [] lookups, which on a const JSON object
    // require the key to exist.
    if (entry.contains("boxCollider")) {
        shape.HasBox = true;
        shape.BoxCenter = ReadVector3(entry["boxCollider"].at("center"));
        shape.BoxSize = ReadVector3(entry["boxCollider"].at("size"));
    }
    shape.Type = ReadEnum<PieceType>(entry.at("type"), "piece type");
    return shape;
}

// Gives back a complete shape or throws; a half-read one never gets out.
std::shared_ptr<const TemplateShape> ReadTemplate(const std::string& resourceName, const nlohmann::json& doc) {
    try {
        auto shape = std::make_shared<TemplateShape>();
        for (const auto& entry : doc.at("pieces")) shape->Pieces.push_back(ReadPiece(entry));
        const auto& candidates = doc.at("angleCandidates");
        // The array test matters because a JSON object with five keys also has size 5. The
        // position in the list decides the swap group, so the count must be exact.
        if (!candidates.is_array() || candidates.size() != 5)
            throw std::runtime_error("five angle candidates expected");
        for (int i = 0; i < 5; ++i)
            shape->Candidates[i] = ReadEnum<PieceAngleCandidate>(candidates.at(i), "angle candidate");
        return shape;
    } catch (const engine::Exception&) {
        // Must stand before the general handler, since handlers are tried in order; engine errors
        // pass through without a second wrapping.
        throw;
    } catch (const std::exception& e) {
        throw engine::Exception("Board template " + resourceName + " is invalid: " + e.what());
    }
}

void BuildPiece(engine::GameObject& root, const PieceShape& shape, const std::shared_ptr<engine::Material>& material) {
    auto* object = engine::GameObject::Create(shape.Name, root.GetTransform());
    object->GetTransform()->SetLocalPosition({shape.Position.x, 0.0f, shape.Position.z});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(shape.Mesh);
    renderer->SetMaterial(material);
    if (shape.HasBox) {
        auto* box = object->AddComponent<BoxCollider>();
        box->SetCenter(shape.BoxCenter);
        box->SetSize(shape.BoxSize);
        box->SetEnabled(false);  // a template is never picked; pieces take its shape
    }
    auto* piece = object->AddComponent<PieceTemplate>();
    piece->SetPieceType(shape.Type);
    piece->SetMeshes(shape.Mesh, shape.LinedMesh);
    piece->SetOutline(shape.Outline);
}

void BuildFromShape(engine::GameObject& root, const TemplateShape& shape) {
    // Pieces first: the root's template collects them when it wakes.
    // Template pieces are read, never drawn with a picture: one plain material serves them all.
    const auto material = std::make_shared<engine::Material>();
    for (const auto& piece : shape.Pieces) BuildPiece(root, piece, material);
    auto* boardTemplate = root.AddComponent<BoardTemplate>();
    for (int i = 0; i < 5; ++i) boardTemplate->SetPieceAngleCandidate(i, shape.Candidates[i]);
}

// A function-local static is made on first use, so it does not depend on the order in which
// globals are initialised.
std::map<std::string, std::shared_ptr<const TemplateShape>>& ParsedCache() {
    static std::map<std::string, std::shared_ptr<const TemplateShape>> cache;
    return cache;
}

// The static outlives a single application load, so shapes from an earlier load are dropped here.
// Meshes still held elsewhere live on through their shared pointers.
ENGINE_ON_APPLICATION_LOAD("Game::BoardTemplateLoader cache", [] { ParsedCache().clear(); });

}  // namespace

void BoardTemplateLoader::BuildFromText(engine::GameObject& root, const std::string& resourceName,
                                        const std::string& text) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        throw engine::Exception("Board template " + resourceName + " is invalid: " + e.what());
    }
    // The whole shape is read before the root is touched, so malformed text adds no children. The
    // temporary shape lives until this statement ends.
    BuildFromShape(root, *ReadTemplate(resourceName, doc));
}

namespace {

// Read once per run: every level of a shape and count shares its template and its meshes.
const TemplateShape& CachedShape(const std::string& resourceName) {
    auto& cache = ParsedCache();
    auto it = cache.find(resourceName);
    if (it == cache.end()) {
        auto asset = engine::Resources::Load<engine::TextAsset>(resourceName);
        if (!asset) throw engine::Exception(resourceName + " not found.");
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(asset->Text());
        } catch (const std::exception& e) {
            throw engine::Exception("Board template " + resourceName + " is invalid: " + e.what());
        }
        // Stored only after reading has succeeded: a failure leaves no entry, and the next call
        // tries again.
        it = cache.emplace(resourceName, ReadTemplate(resourceName, doc)).first;
    }
    // The reference stays good until the load hook clears the cache; adding other names does not
    // move this shape.
    return *it->second;
}

}  // namespace

void BoardTemplateLoader::Build(engine::GameObject& root, const std::string& resourceName) {
    BuildFromShape(root, CachedShape(resourceName));
}

void BoardTemplateLoader::RegisterTemplates() {
    for (const auto& row : BoardTemplateDefinition::Rows()) {
        std::string name = ResourceName(row.TemplateName);
        // Makes repeated calls harmless and lets rows that name the same template share one
        // registration.
        if (engine::Resources::HasTemplate(name)) continue;
        // The name is captured by value because the local string is gone before the callback runs.
        engine::Resources::RegisterTemplate(name, [name](engine::GameObject& root) { Build(root, name); });
    }
}

}  // namespace Game
