/*
 * Measures, wraps and places text on top of two values a font supplies: the advance of each
 * character and the line height. Extent, WrapLines and LayoutLines all split at '\n' through
 * SplitLines, so they agree on where paragraphs begin. FallbackFont gives simple fixed advances
 * and fills the shared default slot until SetDefault puts another font there.
 */
#include "engine/render/Font.h"

#include <numeric>

#include "engine/base/Utf.h"

namespace engine {

namespace {

// Returned by reference, so that SetDefault can replace the font in place.
std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font = std::make_shared<FallbackFont>();
    return font;
}

// Gives one line more than there are '\n': "" is one empty line, and "a\n" is "a" and "". The
// views point into text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Reads the anchor's number as row * 3 + column, so the enumerators must keep that order: 5 is
// column 2 (right), row 1 (middle).
int HorizontalSlot(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int VerticalSlot(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

float Font::Advance(std::string_view utf8, float size) const {
    auto advances = Advances(utf8, size);
    return std::accumulate(advances.begin(), advances.end(), 0.0f);
}

Vector2 Font::Extent(std::string_view utf8, float size) const {
    auto lines = SplitLines(utf8);
    float width = 0;
    for (auto line : lines) width = std::max(width, Advance(line, size));
    return {width, LineHeight(size) * static_cast<float>(lines.size())};
}

std::vector<std::string> Font::WrapLines(std::string_view utf8, float size, float maxWidth) const {
    std::vector<std::string> out;
    for (auto paragraph : SplitLines(utf8)) {
        // Without a positive width nothing is wrapped; only the '\n' breaks apply.
        if (maxWidth <= 0) {
            out.emplace_back(paragraph);
            continue;
        }
        std::u32string chars = Utf8ToUtf32(paragraph);
        // Measuring the text converted back from chars, not the raw paragraph, keeps advances[i]
        // in step with chars[i]. The resize below keeps the index in range should the counts still
        // differ.
        std::string valid = Utf32ToUtf8(chars);
        std::vector<float> advances = Advances(valid, size);
        advances.resize(chars.size(), 0.0f);

        std::size_t lineStart = 0;
        while (lineStart < chars.size()) {
            float width = 0;
            std::size_t i = lineStart;
            std::size_t lastSpace = std::u32string::npos;
            while (i < chars.size()) {
                if (chars[i] == U' ') lastSpace = i;
                // i > lineStart puts at least one character on every line, so a width narrower
                // than a letter cannot stall the loop. A space does not break the line: it may
                // hang over the edge and is trimmed later.
                if (width + advances[i] > maxWidth && i > lineStart && chars[i] != U' ') break;
                width += advances[i];
                ++i;
            }
            std::size_t lineEnd = i;
            std::size_t next = i;
            // Goes back to the last space, if there is one after the line's start; otherwise the
            // word is cut at i. With advances of 5 and maxWidth 20, "aa bb" overflows at i = 4, so
            // the line is "aa" and the next starts at 3 with "bb".
            if (i < chars.size() && lastSpace != std::u32string::npos && lastSpace > lineStart) {
                lineEnd = lastSpace;
                next = lastSpace + 1;
            }
            std::u32string line = chars.substr(lineStart, lineEnd - lineStart);
            while (!line.empty() && line.back() == U' ') line.pop_back();
            out.push_back(Utf32ToUtf8(line));
            while (next < chars.size() && chars[next] == U' ' && next > lineStart) ++next;
            lineStart = next;
        }
        // An empty paragraph never enters the loop, so its blank line is added here.
        if (chars.empty()) out.emplace_back();
    }
    return out;
}

std::vector<TextLine> Font::LayoutLines(std::string_view utf8, float size, const Rect& rect, TextAnchor anchor) const {
    auto lines = SplitLines(utf8);
    const float lineHeight = LineHeight(size);
    const float total = lineHeight * static_cast<float>(lines.size());
    // y points up, so the block hangs down from top: the upper edge of rect, half the block above
    // its centre, or the block's full height above its lower edge.
    float top = rect.YMax();
    if (VerticalSlot(anchor) == 1) top = rect.Center().y + total / 2;
    if (VerticalSlot(anchor) == 2) top = rect.YMin() + total;

    std::vector<TextLine> out;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float width = Advance(lines[i], size);
        float x = rect.XMin();
        if (HorizontalSlot(anchor) == 1) x = rect.Center().x - width / 2;
        if (HorizontalSlot(anchor) == 2) x = rect.XMax() - width;
        // i + 1 because y is the line's lower edge: with top 100 and height 20 the lines sit at 80
        // and 60.
        float y = top - lineHeight * static_cast<float>(i + 1);
        out.push_back({std::string(lines[i]), Rect(x, y, width, lineHeight), offset});
        // Counts bytes of utf8, plus one for the '\n' that was split off: in "ab\ncd" the second
        // line has offset 3.
        offset += lines[i].size() + 1;
    }
    return out;
}

std::shared_ptr<Font> Font::Default() { return DefaultSlot(); }

// Null brings back a new FallbackFont, so the slot is not left empty.
void Font::SetDefault(std::shared_ptr<Font> font) {
    DefaultSlot() = font ? std::move(font) : std::make_shared<FallbackFont>();
}

// Ranges of mainly East Asian characters, such as Hangul and CJK ideographs, which take a full
// size in width.
bool FallbackFont::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Gives one entry per code point, as WrapLines needs. At size 16 a Latin letter is 8 wide and an
// ideograph 16; '\n' keeps its entry with width 0.
std::vector<float> FallbackFont::Advances(std::string_view utf8, float size) const {
    std::vector<float> out;
    for (char32_t c : Utf8ToUtf32(utf8)) out.push_back(c == U'\n' ? 0.0f : (IsWide(c) ? size : size * 0.5f));
    return out;
}

}  // namespace engine
