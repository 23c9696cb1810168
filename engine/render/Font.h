#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// Where a block of text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// One laid-out line: its text and the box it occupies (y up, like every draw-list coordinate).
struct TextLine {
    std::string Text;
    Rect Box;                    // x = start of the pen, width = advance, height = line height
    std::size_t ByteOffset = 0;  // where the line starts in the laid-out string
};

// Text measurement at a pixel size. Layout and link hit tests use these numbers, and the backend
// draws with the same font, so what is measured is what is drawn. Sizes are pixels (the height
// of an em); text is UTF-8 and ill-formed bytes count as U+FFFD.
class Font {
public:
    virtual ~Font() = default;

    virtual std::string FamilyName() const = 0;
    // Distance between the baselines of two lines.
    virtual float LineHeight(float size) const = 0;
    // From the top of a line's box down to its baseline.
    virtual float Ascent(float size) const = 0;
    // The pen advance of each code point of a single line, in order. '\n' advances 0.
    virtual std::vector<float> Advances(std::string_view utf8, float size) const = 0;

    // Width of one line (the sum of its advances).
    virtual float Advance(std::string_view utf8, float size) const;
    // Width of the widest line and the height of all lines ('\n' separates lines).
    Vector2 Extent(std::string_view utf8, float size) const;

    // Breaks at '\n', then wraps lines longer than `maxWidth` at spaces, or between any two code
    // points when a word alone is too wide (CJK text has no spaces). maxWidth <= 0: no wrapping.
    std::vector<std::string> WrapLines(std::string_view utf8, float size, float maxWidth) const;
    // Places the '\n'-separated lines of `utf8` in `rect` by `anchor`. Lines may overflow the rect.
    std::vector<TextLine> LayoutLines(std::string_view utf8, float size, const Rect& rect, TextAnchor anchor) const;

    // The font that text runs without a font of their own use. Starts as the fallback font; the
    // SDL backend installs its TrueType font here.
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);
};

// Deterministic metrics for tests and headless runs: every code point is half an em wide, wide
// (CJK, Hangul, fullwidth) ones a full em; lines are 1.25 em apart with the baseline 1 em down.
class FallbackFont : public Font {
public:
    std::string FamilyName() const override { return "Fallback"; }
    float LineHeight(float size) const override { return size * 1.25f; }
    float Ascent(float size) const override { return size; }
    std::vector<float> Advances(std::string_view utf8, float size) const override;

    static bool IsWide(char32_t codePoint);
};

}  // namespace engine
