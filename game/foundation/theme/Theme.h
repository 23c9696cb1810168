#pragma once
// The game's one look: colours, type sizes, shapes and the sprites every screen is built from.
// Screens take their colours and sizes from here instead of spelling their own.
//
// Sprites are drawn as SVG under content/Icons and content/Ui and rendered to PNG at build time
// (tools/CMakeLists.txt) into the streaming-assets folder: icons once per size in IconSizes as
// "<name>_<size>.png", the nine-sliced shapes at their own size as "<name>.png".
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace Game::Theme {

// Palette.
inline const engine::Color Ink{0.17f, 0.2f, 0.27f, 1};     // text on light surfaces
inline const engine::Color Muted{0.42f, 0.46f, 0.54f, 1};  // secondary text, captions
inline const engine::Color Paper{1, 1, 1, 1};              // cards; text on colour
inline const engine::Color Pale{0.93f, 0.95f, 0.98f, 1};   // page background, quiet buttons
inline const engine::Color Line{0.84f, 0.87f, 0.91f, 1};   // separators, empty gauges
inline const engine::Color Blue{0.24f, 0.48f, 0.88f, 1};   // the main action, title bands
inline const engine::Color Green{0.24f, 0.69f, 0.42f, 1};  // open levels, "on", normal difficulty
inline const engine::Color Orange{0.96f, 0.6f, 0.18f, 1};  // play
inline const engine::Color Red{0.88f, 0.32f, 0.31f, 1};    // leaving, giving up, badges
inline const engine::Color Gold{1, 0.78f, 0.24f, 1};       // stars, hints, a perfect group
inline const engine::Color Gem{0.16f, 0.66f, 0.9f, 1};     // gem prices and counts
inline const engine::Color Hard{0.94f, 0.49f, 0.23f, 1};
inline const engine::Color Expert{0.58f, 0.34f, 0.84f, 1};
inline const engine::Color Grey{0.72f, 0.75f, 0.8f, 1};        // locked, closed, cancel
inline const engine::Color Backdrop{0.27f, 0.36f, 0.66f, 1};   // behind the home screens
inline const engine::Color Scrim{0.05f, 0.07f, 0.15f, 0.55f};  // dims what a dialog covers
inline const engine::Color ShadowTint{0, 0, 0, 0.35f};

// Type scale, in reference-canvas units (540 x 960).
namespace FontSize {
inline constexpr float Caption = 18;
inline constexpr float Small = 22;
inline constexpr float Body = 26;
inline constexpr float Button = 28;
inline constexpr float Title = 34;
inline constexpr float Heading = 44;
inline constexpr float Display = 56;
}  // namespace FontSize

// Shapes, in reference-canvas units.
inline constexpr float PanelRadius = 20;
inline constexpr float ButtonRadius = 14;
inline constexpr float ShadowSpread = 24;  // how far a dialog's shadow reaches past its card
inline constexpr float ShadowDrop = 8;     // and how far below it it sits
inline constexpr float HeaderHeight = 90;  // a page's title band
inline constexpr float Padding = 20;       // inside cards, between rows

// Icons: rendered at each of these sizes; a request takes the nearest size at or above.
inline constexpr std::array<int, 5> IconSizes{20, 28, 40, 56, 80};
namespace Icons {
inline constexpr std::string_view Gem = "Icons/Gem";
inline constexpr std::string_view Star = "Icons/Star";
inline constexpr std::string_view StarEmpty = "Icons/StarEmpty";
inline constexpr std::string_view Lock = "Icons/Lock";
inline constexpr std::string_view Hand = "Icons/Hand";    // points down, the tip at its bottom centre
inline constexpr std::string_view Medal = "Icons/Medal";  // greys, tinted per difficulty
inline constexpr std::string_view Gear = "Icons/Gear";    // white, tinted
inline constexpr std::string_view Close = "Icons/Close";  // white, tinted
inline constexpr std::string_view ArrowLeft = "Icons/ArrowLeft";
inline constexpr std::string_view ArrowRight = "Icons/ArrowRight";
inline constexpr std::string_view Gift = "Icons/Gift";
inline constexpr std::string_view Heart = "Icons/Heart";
inline constexpr std::string_view Check = "Icons/Check";              // white, tinted
inline constexpr std::string_view Anniversary = "Icons/Anniversary";  // the anniversary event's logo
inline constexpr std::array<std::string_view, 14> All{Gem,   Star,      StarEmpty,  Lock, Hand,  Medal, Gear,
                                                      Close, ArrowLeft, ArrowRight, Gift, Heart, Check, Anniversary};
}  // namespace Icons

// Nine-sliced shapes: white (tinted by the image colour) with their borders in sprite pixels
// (left, bottom, right, top).
struct SlicedSprite {
    std::string_view Name;
    engine::Vector4 Border;
};
inline constexpr SlicedSprite Panel{"Ui/Panel", {24, 24, 24, 24}};
inline constexpr SlicedSprite PanelTop{"Ui/PanelTop", {24, 24, 24, 24}};  // a card's rounded title band
inline constexpr SlicedSprite ButtonFace{"Ui/Button", {16, 18, 16, 14}};
inline constexpr SlicedSprite ButtonPressedFace{"Ui/ButtonPressed", {16, 14, 16, 18}};
inline constexpr SlicedSprite Pill{"Ui/Pill", {17, 17, 17, 17}};
inline constexpr SlicedSprite Shadow{"Ui/Shadow", {68, 68, 68, 68}};
inline constexpr std::array<SlicedSprite, 6> AllSliced{Panel, PanelTop, ButtonFace, ButtonPressedFace, Pill, Shadow};
// Stretched whole.
inline constexpr std::string_view BackdropPicture = "Ui/Backdrop";

// Starts decoding every theme sprite beside whatever the game does next, so the screens built
// after it find their pictures ready. Optional: a sprite not decoded ahead is decoded when asked for.
void PreloadSprites();

// The file a sprite comes from, under the streaming-assets folder.
std::string SpriteFile(std::string_view name);
std::string IconFile(std::string_view name, int size);
// The rendered size used for an icon drawn `size` units high.
int IconSizeFor(float size);

// Loaded once and shared. A missing or broken file logs an error naming it (once) and gives
// nullptr; the images then draw a flat fill of their colour, so the screen still works.
std::shared_ptr<engine::Sprite> IconSprite(std::string_view name, float size);
std::shared_ptr<engine::Sprite> Sliced(const SlicedSprite& sprite);
std::shared_ptr<engine::Sprite> Picture(std::string_view name);

// Looks applied to an existing image.
void MakeCard(engine::Image* image, const SlicedSprite& shape = Panel);
void MakeIcon(engine::Image* image, std::string_view icon, float size);
// The raised face and its pressed pose on `button`'s target image.
void MakeButton(engine::Button* button, engine::Image* face);

// Draws `card`'s soft shadow and rounded face as its first two children, so whatever is added
// to the card afterwards lies on top. The card keeps no image of its own; the face catches taps.
engine::Image* AddCardFace(engine::GameObject* card, engine::Color colour, bool withShadow = true);

}  // namespace Game::Theme
