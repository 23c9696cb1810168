/*
 * Records drawing as a list of commands in call order, to be replayed later. _clips holds the
 * nested clips while the list is built, and each push or pop command carries the clip it leads to,
 * so replay needs no stack. Bad triangle indices and unmatched pops throw before anything is
 * changed.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

// For x ranges 0..10 and 20..30, xmin is 20 and xmax 10; the final max lifts xmax to 20, which
// gives width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float xmin = std::max(a.XMin(), b.XMin());
    float ymin = std::max(a.YMin(), b.YMin());
    float xmax = std::min(a.XMax(), b.XMax());
    float ymax = std::min(a.YMax(), b.YMax());
    // An empty intersection stays empty rather than turning inside out.
    return Rect::MinMaxRect(xmin, ymin, std::max(xmin, xmax), std::max(ymin, ymax));
}

}  // namespace

// Drops open clips too, so a push left without its pop cannot cut the next list. The size set by
// SetSize stays.
void DrawList::Clear() {
    _commands.clear();
    _clips.clear();
}

void DrawList::AddClear(const Color& colour) { _commands.emplace_back(DrawClear{colour}); }

void DrawList::AddTriangles(DrawTriangles triangles) {
    if (triangles.Indices.size() % 3 != 0) throw ArgumentException("Triangle indices come in threes", "triangles");
    for (int index : triangles.Indices)
        if (index < 0 || static_cast<std::size_t>(index) >= triangles.Vertices.size())
            throw ArgumentOutOfRangeException("triangles", "A triangle index is past the vertices");
    // Zero indices pass both checks above but draw nothing, so no command is stored.
    if (triangles.Indices.empty()) return;
    _commands.emplace_back(std::move(triangles));
}

void DrawList::AddQuad(DrawQuad quad) { _commands.emplace_back(std::move(quad)); }

void DrawList::AddQuad(const Rect& area, std::shared_ptr<const Texture2D> texture, const Rect& uvRect,
                       const Color& colour, bool grayscale) {
    DrawQuad quad;
    quad.Texture = std::move(texture);
    quad.Grayscale = grayscale;
    // Corners and UVs are paired by index, so both must keep the order bottom-left, top-left,
    // top-right, bottom-right; changing one alone would turn or mirror the picture.
    quad.Corners = {Vector2{area.XMin(), area.YMin()}, Vector2{area.XMin(), area.YMax()},
                    Vector2{area.XMax(), area.YMax()}, Vector2{area.XMax(), area.YMin()}};
    quad.UVs = {Vector2{uvRect.XMin(), uvRect.YMin()}, Vector2{uvRect.XMin(), uvRect.YMax()},
                Vector2{uvRect.XMax(), uvRect.YMax()}, Vector2{uvRect.XMax(), uvRect.YMin()}};
    quad.Colour = colour;
    _commands.emplace_back(std::move(quad));
}

void DrawList::AddRect(const Rect& area, const Color& colour) { _commands.emplace_back(DrawRect{area, colour}); }

void DrawList::AddText(DrawText text) {
    // Empty text adds no command.
    if (text.Text.empty()) return;
    _commands.emplace_back(std::move(text));
}

void DrawList::PushClipRect(const Rect& area) {
    Rect clip = Rect::MinMaxRect(area.XMin(), area.YMin(), area.XMax(), area.YMax());
    if (!_clips.empty()) clip = Intersect(_clips.back(), clip);
    // The stack stores the clip already cut, so comparing with its top covers all outer ones.
    // Pushing x 0..100 and then 50..150 stores 50..100.
    _clips.push_back(clip);
    _commands.emplace_back(DrawPushClip{clip});
}

void DrawList::PopClipRect() {
    if (_clips.empty()) throw InvalidOperationException("PopClipRect without a matching PushClipRect");
    _clips.pop_back();
    // CurrentClip must be read after pop_back, so that it gives the surrounding clip, or nullopt
    // once the last one is gone.
    _commands.emplace_back(DrawPopClip{CurrentClip()});
}

void DrawList::AddMarker(std::string label) { _commands.emplace_back(DrawMarker{std::move(label)}); }

std::optional<Rect> DrawList::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

}  // namespace engine
