#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Every coordinate in a draw list is a screen pixel with the origin at the bottom-left corner and
// y up (the same space as screen points and pointer positions). UVs run 0..1 with v up from the
// bottom of the picture. Backends flip both when they replay. Colours multiply the texture (or
// are the colour where there is none) and blend by their alpha over what is below.

struct DrawVertex {
    Vector2 Position;
    Vector2 UV;
    Color Colour = Color::White();
};

// Fills the whole target: a camera's clear.
struct DrawClear {
    Color Colour;
};

// Triangles, already projected to screen pixels (camera meshes, particles, trails).
struct DrawTriangles {
    std::shared_ptr<const Texture2D> Texture;  // nullptr: vertex colours only
    bool Grayscale = false;                    // sample the texture's grey copy
    std::vector<DrawVertex> Vertices;
    std::vector<int> Indices;  // three per triangle, into Vertices
};

// A textured quad: sprites and images, possibly rotated or scaled, hence four corners.
struct DrawQuad {
    std::shared_ptr<const Texture2D> Texture;  // nullptr: a flat colour
    bool Grayscale = false;
    // Corners in order bottom-left, top-left, top-right, bottom-right (of the unrotated quad).
    std::array<Vector2, 4> Corners;
    std::array<Vector2, 4> UVs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    Color Colour = Color::White();
};

// An axis-aligned filled rectangle.
struct DrawRect {
    Rect Area;
    Color Colour;
};

// UTF-8 text; '\n' starts a new line. Lines are placed with Font::LayoutLines.
struct DrawText {
    std::string Text;
    float FontSize = 16;
    Color Colour = Color::Black();
    Rect Area;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    std::shared_ptr<const Font> TextFont;  // nullptr: Font::Default()
};

// The clip in force from here on. Push carries its intersection with the clip around it, and pop
// carries the clip it restores (none = the whole target), so a backend only applies them.
struct DrawPushClip {
    Rect Area;
};
struct DrawPopClip {
    std::optional<Rect> Restored;
};

// A label with no drawing (which camera or canvas starts here), for tests and debugging.
struct DrawMarker {
    std::string Label;
};

using DrawCommand =
    std::variant<DrawClear, DrawTriangles, DrawQuad, DrawRect, DrawText, DrawPushClip, DrawPopClip, DrawMarker>;

// One frame's drawing, in order. Built by the Renderer each frame and replayed by a backend.
class DrawList {
public:
    void Clear();

    void AddClear(const Color& colour);
    void AddTriangles(DrawTriangles triangles);
    void AddQuad(DrawQuad quad);
    // A quad over an axis-aligned rect: the common sprite case.
    void AddQuad(const Rect& area, std::shared_ptr<const Texture2D> texture, const Rect& uvRect = {0, 0, 1, 1},
                 const Color& colour = Color::White(), bool grayscale = false);
    void AddRect(const Rect& area, const Color& colour);
    void AddText(DrawText text);
    // Clips are nested: the new one is cut to the one in force. Pops must match pushes
    // (InvalidOperationException for a pop without a push).
    void PushClipRect(const Rect& area);
    void PopClipRect();
    void AddMarker(std::string label);

    // The clip in force, if any.
    std::optional<Rect> CurrentClip() const;
    int ClipDepth() const { return static_cast<int>(_clips.size()); }

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    bool Empty() const { return _commands.empty(); }

    // The size of the target the list was built for.
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    std::vector<DrawCommand> _commands;
    std::vector<Rect> _clips;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine
