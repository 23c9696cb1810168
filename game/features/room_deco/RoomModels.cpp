/*
 * Holds three furnished rooms as data and turns each into a template of scene objects. Register
 * ties a builder to each room key that has no template yet. A builder takes the room's style by
 * number and adds the Room component first, then floor and walls, the props in buying order, the
 * points for the camera's framing, and two effect players that look for the Room above them. The
 * functions that describe props only fill PropModel values and touch no scene objects; BuildProp
 * later makes an object, an animator and a RoomProp out of each.
 */
#include "game/features/room_deco/RoomModels.h"

#include <span>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/image/ImageFormatException.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/storage/FileSystem.h"
#include "engine/tween/Animator.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/Room.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/play/pictures/PictureSource.h"

namespace Game::RoomModels {

namespace {

using engine::Color;
using engine::Vector3;

// ---- the data ----

// A room's space: the floor is 6 x 6 around the origin with its top at y = 0; the back wall
// stands along z = -3 and the side wall along x = -3, so a camera on the +x, +z side looks in.
constexpr float Half = 3.0f;
constexpr float WallHeight = 3.4f;
// Floors and walls go under what stands on them, rugs over the floor, props last.
constexpr int ShellOrder = -2;
// The floor's slab takes ShellOrder - 1 and the trims ShellOrder + 1, the same as the rugs, so the
// orders run from -3 up to 0.
constexpr int RugOrder = -1;

enum class Shape { Box, Cylinder, Picture };

// One solid of a prop, in the prop's space: a box of `Size`, an upright cylinder of radius
// Size.x, height Size.y and top radius Size.z, or the room's picture on a quad Size.x by Size.y
// facing +z.
struct Part {
    Shape Kind = Shape::Box;
    // The solid's centre, not its foot: a box 0.4 high standing on the floor has y = 0.2.
    Vector3 Position;
    Vector3 Size;
    // Not used for a Picture, whose colour BuildProp chooses by whether the image was loaded.
    Color Colour;
    Vector3 Euler{};
};

// Filled by position in braces, so the order of the fields must stay as it is.
struct PropModel {
    Vector3 Position;  // in the room's space
    float Yaw = 0;     // 90: against the side wall, facing into the room
    std::vector<Part> Parts;
    int Order = 0;
};

struct RoomStyle {
    Color Floor, Wall, SideWall, Trim, Sky;
    // BuildRoom indexes this up to Room::propsSize without a check, so a style needs at least 10
    // entries. The place in the list is the index used for unlocking.
    std::vector<PropModel> Props;  // in the order they are bought
};

Part BoxPart(Vector3 at, Vector3 size, Color colour, Vector3 euler = {}) {
    return {Shape::Box, at, size, colour, euler};
}
// A negative topRadius means a straight cylinder; 0 could not serve for that, since it is a
// sensible radius for a cone's tip. The three measures go into Size in the order radius, height,
// top radius.
Part Tube(Vector3 at, float radius, float height, Color colour, float topRadius = -1, Vector3 euler = {}) {
    return {Shape::Cylinder, at, {radius, height, topRadius < 0 ? radius : topRadius}, colour, euler};
}
// Scales the colour but keeps alpha. Factors above 1 lighten and are not clamped: Leaf's green of
// 0.62 at 1.2 gives 0.744.
Color Tone(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

const Color Wood{0.62f, 0.43f, 0.27f, 1};
const Color DarkWood{0.42f, 0.28f, 0.18f, 1};
const Color Metal{0.36f, 0.37f, 0.4f, 1};
const Color Leaf{0.3f, 0.62f, 0.32f, 1};
const Color Cream{0.96f, 0.93f, 0.86f, 1};

// ---- props: a few solids standing on y = 0 (wall props: on the wall, facing +z) ----

PropModel Rug(Vector3 at, float w, float d, Color colour, Color border) {
    // The border lies from y = 0 to 0.02 and the smaller field on top of it from 0.02 to 0.04, so
    // their upper faces are at different heights. Taking 0.3 off width and depth leaves a rim of
    // 0.15 all round.
    return {
        at,
        0,
        {BoxPart({0, 0.01f, 0}, {w, 0.02f, d}, border), BoxPart({0, 0.03f, 0}, {w - 0.3f, 0.02f, d - 0.3f}, colour)},
        RugOrder};
}

PropModel Plant(Vector3 at, Color pot) {
    return {at,
            0,
            {Tube({0, 0.25f, 0}, 0.22f, 0.5f, pot, 0.28f), Tube({0, 0.52f, 0}, 0.26f, 0.04f, {0.3f, 0.2f, 0.12f, 1}),
             Tube({0, 0.95f, 0}, 0.38f, 0.7f, Leaf, 0.06f), Tube({0, 1.45f, 0}, 0.26f, 0.5f, Tone(Leaf, 1.2f), 0.02f),
             BoxPart({0.28f, 0.85f, 0}, {0.36f, 0.05f, 0.14f}, Tone(Leaf, 0.85f), {0, 0, 30}),
             BoxPart({-0.28f, 0.8f, 0.05f}, {0.36f, 0.05f, 0.14f}, Tone(Leaf, 0.85f), {0, 0, -30})}};
}

// Here `at` is the picture's middle. The frame's front is at z = 0.06 and the picture at 0.065,
// just ahead of it; in the same plane the two would flicker. The half turn makes the quad face +z,
// away from the wall.
PropModel PictureFrame(Vector3 at, float w, float h, Color frame) {
    return {at,
            0,
            {BoxPart({0, 0, 0.03f}, {w + 0.2f, h + 0.2f, 0.06f}, frame),
             {Shape::Picture, {0, 0, 0.065f}, {w, h, 0}, Color::White(), {0, 180, 0}}}};
}

PropModel Lamp(Vector3 at, Color shade) {
    return {at,
            0,
            {Tube({0, 0.04f, 0}, 0.25f, 0.08f, Metal), Tube({0, 0.8f, 0}, 0.04f, 1.5f, Metal),
             Tube({0, 1.65f, 0}, 0.36f, 0.42f, shade, 0.22f)}};
}

PropModel Table(Vector3 at, float w, float h, float d, Color wood) {
    // The height h is the middle of the board, so its surface lies at h + 0.04: 0.46 for the
    // living room's table. The legs reach up to h and end inside the board.
    PropModel table{at, 0, {BoxPart({0, h, 0}, {w, 0.08f, d}, wood)}};
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            table.Parts.push_back(
                BoxPart({sx * (w / 2 - 0.1f), h / 2, sz * (d / 2 - 0.1f)}, {0.08f, h, 0.08f}, Tone(wood, 0.8f)));
    return table;
}

PropModel Sofa(Vector3 at, float yaw, Color colour) {
    const Color dark = Tone(colour, 0.82f);
    return {
        at,
        yaw,
        {BoxPart({0, 0.22f, 0}, {2.2f, 0.36f, 0.9f}, colour), BoxPart({0, 0.7f, -0.35f}, {2.2f, 0.64f, 0.22f}, dark),
         BoxPart({-1.0f, 0.55f, 0.05f}, {0.22f, 0.32f, 0.8f}, dark),
         BoxPart({1.0f, 0.55f, 0.05f}, {0.22f, 0.32f, 0.8f}, dark),
         BoxPart({-0.45f, 0.46f, 0.08f}, {0.85f, 0.14f, 0.7f}, Tone(colour, 1.12f)),
         BoxPart({0.45f, 0.46f, 0.08f}, {0.85f, 0.14f, 0.7f}, Tone(colour, 1.12f))}};
}

PropModel Armchair(Vector3 at, float yaw, Color colour) {
    const Color dark = Tone(colour, 0.82f);
    return {
        at,
        yaw,
        {BoxPart({0, 0.22f, 0}, {0.9f, 0.36f, 0.85f}, colour), BoxPart({0, 0.7f, -0.33f}, {0.9f, 0.64f, 0.2f}, dark),
         BoxPart({-0.4f, 0.55f, 0.05f}, {0.16f, 0.3f, 0.75f}, dark),
         BoxPart({0.4f, 0.55f, 0.05f}, {0.16f, 0.3f, 0.75f}, dark)}};
}

PropModel Shelf(Vector3 at, float yaw, Color wood, Color books) {
    PropModel shelf{at, yaw, {BoxPart({0, 1.0f, 0}, {1.4f, 2.0f, 0.4f}, wood)}};
    const Color bookColours[] = {books, Tone(books, 0.7f), Cream, {0.3f, 0.45f, 0.7f, 1}, {0.85f, 0.65f, 0.25f, 1}};
    for (int row = 0; row < 3; ++row) {
        // y is 0.45, 1.05 and 1.65. The ledge's top is at y - 0.175, where the books stand
        // whatever their height.
        const float y = 0.45f + 0.6f * static_cast<float>(row);
        shelf.Parts.push_back(BoxPart({0, y - 0.2f, 0.21f}, {1.3f, 0.05f, 0.02f}, Tone(wood, 0.75f)));
        for (int i = 0; i < 5; ++i) {
            // Adding the row shifts the pattern of heights (0.3, 0.35, 0.4) and colours, so
            // neighbouring rows differ. The tallest book ends at y + 0.225, below the next ledge
            // at y + 0.375.
            const float h = 0.3f + 0.05f * static_cast<float>((i + row) % 3);
            shelf.Parts.push_back(BoxPart({-0.5f + 0.24f * static_cast<float>(i), y - 0.175f + h / 2, 0.14f},
                                          {0.16f, h, 0.22f}, bookColours[(i + row) % 5]));
        }
    }
    return shelf;
}

PropModel Window(Vector3 at, Color frame, Color sky) {
    return {at,
            0,
            {BoxPart({0, 0, 0.03f}, {1.3f, 1.2f, 0.06f}, frame), BoxPart({0, 0, 0.065f}, {1.1f, 1.0f, 0.02f}, sky),
             BoxPart({0, 0, 0.08f}, {0.06f, 1.0f, 0.02f}, frame), BoxPart({0, 0, 0.08f}, {1.1f, 0.06f, 0.02f}, frame),
             BoxPart({0, -0.65f, 0.1f}, {1.4f, 0.08f, 0.2f}, frame)}};
}

// Cylinders stand upright by default; 90 degrees about x lays their axis along z, out from the
// wall. The fronts step forwards so that each layer stays visible: rim at 0.08, face at 0.095,
// hands at 0.105.
PropModel Clock(Vector3 at, Color face, Color rim) {
    return {
        at,
        0,
        {Tube({0, 0, 0.04f}, 0.36f, 0.08f, rim, -1, {90, 0, 0}),
         Tube({0, 0, 0.085f}, 0.3f, 0.02f, face, -1, {90, 0, 0}), BoxPart({0, 0.1f, 0.1f}, {0.03f, 0.2f, 0.01f}, Metal),
         BoxPart({0.07f, 0, 0.1f}, {0.14f, 0.03f, 0.01f}, Metal)}};
}

PropModel Bed(Vector3 at, Color cover) {
    return {at,
            0,
            {BoxPart({0, 0.2f, 0}, {1.8f, 0.4f, 2.4f}, DarkWood), BoxPart({0, 0.5f, 0.05f}, {1.7f, 0.2f, 2.2f}, Cream),
             BoxPart({0, 0.62f, 0.3f}, {1.74f, 0.08f, 1.6f}, cover),
             BoxPart({0, 0.85f, -1.15f}, {1.8f, 1.3f, 0.12f}, DarkWood),
             BoxPart({-0.42f, 0.68f, -0.78f}, {0.7f, 0.16f, 0.4f}, Color::White()),
             BoxPart({0.42f, 0.68f, -0.78f}, {0.7f, 0.16f, 0.4f}, Color::White())}};
}

// The doors are w / 2 - 0.06 wide and centred a quarter of w from the middle, which leaves a gap
// of 0.06 between them. At w = 1.4 each is 0.64 wide and starts 0.03 from the middle.
PropModel Cabinet(Vector3 at, float yaw, float w, float h, Color wood) {
    return {at,
            yaw,
            {BoxPart({0, h / 2, 0}, {w, h, 0.6f}, wood),
             BoxPart({-w / 4, h / 2, 0.31f}, {w / 2 - 0.06f, h - 0.1f, 0.02f}, Tone(wood, 1.1f)),
             BoxPart({w / 4, h / 2, 0.31f}, {w / 2 - 0.06f, h - 0.1f, 0.02f}, Tone(wood, 1.1f)),
             BoxPart({-0.06f, h / 2, 0.33f}, {0.04f, 0.2f, 0.03f}, Metal),
             BoxPart({0.06f, h / 2, 0.33f}, {0.04f, 0.2f, 0.03f}, Metal)}};
}

PropModel Stool(Vector3 at, Color seat) {
    return {at,
            0,
            {Tube({0, 0.25f, 0}, 0.06f, 0.5f, Metal), Tube({0, 0.52f, 0}, 0.26f, 0.08f, seat),
             Tube({0, 0.02f, 0}, 0.2f, 0.04f, Metal)}};
}

// The ball is three stacked slices from y = 0.5 to 0.8. Their radii agree where they meet, 0.26 at
// both joints, so the outline has no step.
PropModel Globe(Vector3 at) {
    const Color sea{0.25f, 0.5f, 0.8f, 1};
    return {at,
            0,
            {Tube({0, 0.03f, 0}, 0.18f, 0.06f, DarkWood), Tube({0, 0.25f, 0}, 0.03f, 0.4f, Metal),
             Tube({0, 0.55f, 0}, 0.18f, 0.1f, sea, 0.26f), Tube({0, 0.65f, 0}, 0.26f, 0.1f, Tone(sea, 1.1f)),
             Tube({0, 0.75f, 0}, 0.26f, 0.1f, {0.35f, 0.65f, 0.35f, 1}, 0.18f)}};
}

// Wall props on the back wall stand at z = -Half; on the side wall at x = -Half, turned 90.
PropModel OnSideWall(PropModel prop) {
    // Changes only the yaw of its own copy; the caller must have put x at -Half already.
    prop.Yaw = 90;
    return prop;
}

const std::vector<RoomStyle>& Styles() {
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. Room n is entry n - 1; inserting a room anywhere but at the end shifts the
    // numbers of those after it.
    static const std::vector<RoomStyle> styles = [] {
        std::vector<RoomStyle> out;
        // Room 1: a living room.
        out.push_back(
            {{0.78f, 0.62f, 0.45f, 1},
             {0.93f, 0.87f, 0.78f, 1},
             {0.88f, 0.8f, 0.7f, 1},
             {0.7f, 0.55f, 0.4f, 1},
             {0.62f, 0.8f, 0.95f, 1},
             {Rug({0.7f, 0, 0.6f}, 3.2f, 2.4f, {0.8f, 0.33f, 0.3f, 1}, Cream),
              Plant({-2.4f, 0, -2.4f}, {0.85f, 0.5f, 0.35f, 1}),
              PictureFrame({0.6f, 2.0f, -Half}, 1.4f, 1.0f, DarkWood), Lamp({-2.3f, 0, 1.7f}, Cream),
              Table({0.7f, 0, 0.7f}, 1.4f, 0.42f, 0.8f, Wood), Sofa({0.6f, 0, -2.35f}, 0, {0.3f, 0.52f, 0.62f, 1}),
              Shelf({-2.75f, 0, -0.7f}, 90, Wood, {0.75f, 0.3f, 0.3f, 1}),
              OnSideWall(Window({-Half, 2.0f, 1.3f}, Cream, {0.62f, 0.82f, 0.98f, 1})),
              Armchair({2.2f, 0, -1.4f}, -35, {0.85f, 0.62f, 0.3f, 1}), Clock({2.3f, 2.5f, -Half}, Cream, DarkWood)}});
        // Room 2: a bedroom.
        out.push_back(
            {{0.7f, 0.7f, 0.72f, 1},
             {0.82f, 0.88f, 0.94f, 1},
             {0.76f, 0.83f, 0.9f, 1},
             {0.55f, 0.6f, 0.7f, 1},
             {0.7f, 0.75f, 0.95f, 1},
             {Rug({0.8f, 0, 0.9f}, 2.6f, 2.0f, {0.45f, 0.55f, 0.8f, 1}, Color::White()),
              Plant({2.4f, 0, -2.4f}, Color::White()), PictureFrame({-1.6f, 2.1f, -Half}, 1.0f, 1.2f, Color::White()),
              Lamp({-2.4f, 0, -0.4f}, {0.98f, 0.85f, 0.6f, 1}), Bed({0.4f, 0, -1.7f}, {0.85f, 0.45f, 0.55f, 1}),
              Cabinet({-2.1f, 0, -2.55f}, 0, 0.7f, 0.6f, Wood),
              Cabinet({-2.65f, 0, 1.3f}, 90, 1.4f, 2.2f, Tone(Wood, 1.15f)),
              OnSideWall(Window({-Half, 2.0f, -1.4f}, Color::White(), {0.5f, 0.6f, 0.9f, 1})),
              Stool({1.9f, 0, 1.6f}, {0.9f, 0.75f, 0.3f, 1}),
              Clock({1.8f, 2.6f, -Half}, Color::White(), {0.8f, 0.4f, 0.45f, 1})}});
        // Room 3: a study.
        out.push_back(
            {{0.55f, 0.38f, 0.26f, 1},
             {0.86f, 0.9f, 0.82f, 1},
             {0.8f, 0.85f, 0.76f, 1},
             {0.45f, 0.5f, 0.4f, 1},
             {0.95f, 0.78f, 0.6f, 1},
             {Rug({0.5f, 0, 0.5f}, 3.0f, 3.0f, {0.35f, 0.5f, 0.4f, 1}, {0.85f, 0.75f, 0.5f, 1}),
              Plant({-2.4f, 0, 2.3f}, {0.3f, 0.35f, 0.45f, 1}),
              PictureFrame({0.9f, 2.0f, -Half}, 1.6f, 1.1f, {0.8f, 0.65f, 0.3f, 1}),
              Lamp({2.4f, 0, -2.4f}, {0.4f, 0.6f, 0.45f, 1}), Table({0.6f, 0, -2.1f}, 1.8f, 0.75f, 0.9f, DarkWood),
              Stool({0.6f, 0, -1.2f}, {0.6f, 0.25f, 0.2f, 1}),
              Shelf({-2.75f, 0, -1.6f}, 90, DarkWood, {0.3f, 0.4f, 0.65f, 1}),
              Shelf({-2.75f, 0, 0.1f}, 90, DarkWood, {0.55f, 0.3f, 0.5f, 1}), Globe({1.9f, 0, 1.5f}),
              Clock({-1.4f, 2.5f, -Half}, Cream, {0.8f, 0.65f, 0.3f, 1})}});
        return out;
    }();
    return styles;
}

// ---- building ----

std::shared_ptr<engine::Texture2D> LoadPicture(const std::string& name) {
    // A missing file gives null without a message here, an undecodable one gives null with a
    // warning. Exceptions of other types pass on to the caller. Null is an allowed result:
    // BuildProp then paints a plain surface.
    auto bytes = engine::FileSystem::ReadFile(PictureSource::BundleFilePath(name));
    if (!bytes) return nullptr;
    try {
        return engine::Texture2D::FromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), name);
    } catch (const engine::ImageFormatException& e) {
        engine::Log::Warning("Room picture " + name + " could not be read: " + e.what());
        return nullptr;
    }
}

engine::MeshRenderer* AddSolid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               Vector3 at, Vector3 euler, Color colour, int order,
                               std::shared_ptr<engine::Texture2D> texture = nullptr) {
    auto* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(at);
    object->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>(std::move(texture), colour);
    material->SetLit(true);
    renderer->SetMaterial(std::move(material));
    renderer->SetSortingOrder(order);
    return renderer;
}

// A flat surface cut into tiles, so its triangles sort well against what stands near it.
void AddTiledFace(const std::string& name, engine::Transform* parent, Vector3 centre, Vector3 euler, float w, float h,
                  Color a, Color b) {
    const int across = 6, down = 6;
    const float tw = w / across, th = h / down;
    auto tile = engine::Mesh::CreateQuadXY({tw, th});
    auto* face = engine::GameObject::Create(name, parent);
    face->GetTransform()->SetLocalPosition(centre);
    face->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    // The half added to i and j gives a tile's centre: across 6 units, from -2.5 to 2.5. Odd sums
    // of i and j take colour a, even ones b; the walls pass the same colour twice and so show no
    // chequer.
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j)
            AddSolid("Tile", face->GetTransform(), tile,
                     {-w / 2 + tw * (static_cast<float>(i) + 0.5f), -h / 2 + th * (static_cast<float>(j) + 0.5f), 0},
                     {}, (i + j) % 2 ? a : b, ShellOrder);
}

// Only sets the burst up; it is played later by the RoomProp or RoomEffectPlayer above it. The end
// colour is the start colour at alpha 0, so particles fade out instead of vanishing.
engine::ParticleBurst* AddSparkles(engine::Transform* parent, Vector3 at, Color colour, int count, float speed) {
    auto* object = engine::GameObject::Create("Sparkles", parent);
    object->GetTransform()->SetLocalPosition(at);
    auto* burst = object->AddComponent<engine::ParticleBurst>();
    engine::ParticleBurst::Settings settings;
    settings.Count = count;
    settings.Lifetime = 0.9f;
    settings.Speed = speed;
    settings.StartSize = 0.12f;
    settings.EndSize = 0.03f;
    settings.StartColour = colour;
    settings.EndColour = {colour.r, colour.g, colour.b, 0};
    settings.Gravity = {0, -2.0f, 0};
    burst->SetSettings(settings);
    return burst;
}

void AddAnimator(engine::GameObject* prop) {
    auto* animator = prop->AddComponent<engine::Animator>();
    engine::AnimatorState appear;
    appear.Name = "RoomProps@Appear";
    appear.Length = 0.6f;
    // Grows past full size to 1.12 and returns to 1 while dropping from 0.4 above. The end values
    // equal those of the idle state, so going over to it causes no jump.
    appear.Scale = engine::AnimationCurve::FromPoints({{0, 0}, {0.7f, 1.12f}, {1, 1}});
    appear.OffsetY = engine::AnimationCurve::FromPoints({{0, 0.4f}, {0.7f, 0}, {1, 0}});
    animator->AddState(appear);
    engine::AnimatorState idle;
    idle.Name = RoomProp::idleClipName;
    idle.Length = 1.0f;
    idle.Loop = true;
    idle.Scale = engine::AnimationCurve::Linear(0, 1, 1, 1);
    idle.OffsetY = engine::AnimationCurve::Linear(0, 0, 1, 0);
    animator->AddState(idle);
    // A prop whose animator is switched on by OnUnlock starts here; ShowImmediate asks for idle by
    // name to skip it. The wait in RoomProp::OnUnlockAsync lasts until this state has played
    // through.
    animator->SetEntryState(appear.Name);
}

void BuildProp(Room* room, int index, const PropModel& model, const std::shared_ptr<engine::Texture2D>& picture) {
    auto* prop = engine::GameObject::Create("Prop" + std::to_string(index + 1), room->GetTransform());
    prop->GetTransform()->SetLocalPosition(model.Position);
    prop->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, model.Yaw, 0));
    // Becomes the highest upper edge of the boxes and cylinders, worked out from centre and height
    // alone, without their rotation. The lamp's shade ends at 1.65 + 0.21 = 1.86, so its Center
    // object goes to y = 0.93.
    float top = 0;
    for (const Part& part : model.Parts) {
        switch (part.Kind) {
            case Shape::Box:
                AddSolid("Box", prop->GetTransform(), engine::Mesh::CreateBox(part.Size), part.Position, part.Euler,
                         part.Colour, model.Order);
                top = std::max(top, part.Position.y + part.Size.y / 2);
                break;
            case Shape::Cylinder:
                AddSolid("Cylinder", prop->GetTransform(),
                         engine::Mesh::CreateCylinder(part.Size.x, part.Size.y, 16, part.Size.z), part.Position,
                         part.Euler, part.Colour, model.Order);
                top = std::max(top, part.Position.y + part.Size.y / 2);
                break;
            case Shape::Picture:
                // White leaves the picture's own colours unchanged; without a picture the quad is
                // plain pale blue. It does not count towards the top, as its frame reaches higher.
                AddSolid("Picture", prop->GetTransform(), engine::Mesh::CreateQuadXY({part.Size.x, part.Size.y}),
                         part.Position, part.Euler, picture ? Color::White() : Color{0.55f, 0.7f, 0.85f, 1},
                         model.Order, picture);
                break;
        }
    }
    auto* center = engine::GameObject::Create("Center", prop->GetTransform());
    center->GetTransform()->SetLocalPosition({0, top / 2, 0.1f});
    AddSparkles(center->GetTransform(), {}, {1, 0.9f, 0.5f, 1}, 18, 1.6f);
    AddAnimator(prop);
    auto* roomProp = prop->AddComponent<RoomProp>();
    roomProp->SetCenter(center->GetTransform());
    room->SetProp(index, roomProp);
}

void BuildRoom(engine::GameObject& root, int roomNo) {
    // roomNo counts from 1 and is not checked, so each room key needs a style.
    const RoomStyle& style = Styles()[static_cast<std::size_t>(roomNo - 1)];
    // Added before the effect players below, which search their parents for it as they awake and
    // do not try again.
    auto* room = root.AddComponent<Room>();
    engine::Transform* t = root.GetTransform();
    // Floor: its top tiled, its edge a slab; walls: their inner faces tiled, their tops a trim.
    AddTiledFace("Floor", t, {0, 0, 0}, {90, 0, 0}, 2 * Half, 2 * Half, style.Floor, Tone(style.Floor, 0.93f));
    // Its top is at y = 0, level with the tiles; the lower order has it drawn before them, so they
    // cover it.
    AddSolid("FloorSlab", t, engine::Mesh::CreateBox({2 * Half, 0.2f, 2 * Half}), {0, -0.1f, 0}, {},
             Tone(style.Floor, 0.8f), ShellOrder - 1);
    AddTiledFace("BackWall", t, {0, WallHeight / 2, -Half}, {0, 180, 0}, 2 * Half, WallHeight, style.Wall, style.Wall);
    AddTiledFace("SideWall", t, {-Half, WallHeight / 2, 0}, {0, -90, 0}, 2 * Half, WallHeight, style.SideWall,
                 style.SideWall);
    // Runs along the wall's foot, from y = 0 to 0.15, and reaches 0.2 into the room.
    AddSolid("BackTrim", t, engine::Mesh::CreateBox({2 * Half + 0.2f, 0.15f, 0.2f}), {-0.1f, 0.075f, -Half + 0.1f}, {},
             style.Trim, ShellOrder + 1);
    AddSolid("SideTrim", t, engine::Mesh::CreateBox({0.2f, 0.15f, 2 * Half}), {-Half + 0.1f, 0.075f, 0}, {}, style.Trim,
             ShellOrder + 1);

    auto picture = LoadPicture(PictureName(roomNo));
    for (int i = 0; i < Room::propsSize; ++i) BuildProp(room, i, style.Props[static_cast<std::size_t>(i)], picture);

    // The camera keeps the floor's corners and the walls' tops in view.
    const Vector3 targets[] = {{-Half, 0, -Half},        {Half, 0, -Half},           {-Half, 0, Half},
                               {Half, 0, Half},          {-Half, WallHeight, -Half}, {Half, WallHeight, -Half},
                               {-Half, WallHeight, Half}};
    // Seven points: the four floor corners and three upper ones. No wall stands at the +x, +z
    // corner, so it has no upper point.
    for (const Vector3& at : targets) {
        auto* target = engine::GameObject::Create("FramingTarget", t);
        target->GetTransform()->SetLocalPosition(at);
        target->AddComponent<FramingTarget>();
    }

    // Each effect has an object of its own because a player plays the burst it finds beneath
    // itself; under a shared object both could pick the same one. The flags may be set after the
    // component is added, since they are read when an event fires.
    auto* opening = engine::GameObject::Create("FirstOpenEffect", t);
    opening->GetTransform()->SetLocalPosition({0, 1.5f, 0});
    AddSparkles(opening->GetTransform(), {}, {0.7f, 0.9f, 1, 1}, 40, 2.5f);
    opening->AddComponent<RoomEffectPlayer>()->SetPlayOn(true, false);
    auto* complete = engine::GameObject::Create("CompleteEffect", t);
    complete->GetTransform()->SetLocalPosition({0, 2.0f, 0});
    AddSparkles(complete->GetTransform(), {}, {1, 0.8f, 0.3f, 1}, 80, 3.5f);
    complete->AddComponent<RoomEffectPlayer>()->SetPlayOn(false, true);
}

}  // namespace

// The zeros are fixed, not padding: 3 gives pic_0003, but 12 would give pic_00012.
std::string PictureName(int roomNo) { return "pic_000" + std::to_string(roomNo); }

void Register() {
    for (RoomKey key : engine::EnumValues<RoomKey>()) {
        const int roomNo = static_cast<int>(key) + 1;
        const std::string name = "Rooms/" + std::string(engine::EnumName(key));
        // A name already registered is left as it is, so a repeated call changes nothing.
        if (engine::Resources::HasTemplate(name)) continue;
        engine::Resources::RegisterTemplate(name, [roomNo](engine::GameObject& root) { BuildRoom(root, roomNo); });
    }
}

}  // namespace Game::RoomModels
