#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A block of UTF-8 text in the rect: size, colour, one of nine alignments, wrapping at the rect's
// width, line spacing. Link markup `<link="id">words</link>` (or `<link=id>`) shows the words
// only and remembers where they are, so a tap can be matched to its link. Other markup is text.
//
// Lines are laid out here with the font's metrics and drawn one text run per line, so what a
// link hit test measures is what is drawn.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    struct Link {
        std::string Id;
        std::size_t Begin = 0;  // byte range in PlainText()
        std::size_t End = 0;
    };

    ENGINE_CLONEABLE(Text)

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The text as shown: markup removed.
    const std::string& PlainText() const { return _plain; }
    const std::vector<Link>& Links() const { return _links; }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }
    // Multiplies the distance between baselines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    // nullptr: Font::Default().
    const std::shared_ptr<const Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const Font> font) { _font = std::move(font); }
    std::shared_ptr<const Font> ActiveFont() const;

    // The lines as drawn, in screen pixels; ByteOffset is into PlainText().
    std::vector<TextLine> LayoutScreenLines() const;
    // The id of the link under `screenPoint`, if any.
    std::optional<std::string> FindLinkAt(Vector2 screenPoint) const;

    void Emit(DrawList& list, const GraphicContext& context) const override;
    // Unwrapped width; height of the lines at the current width.
    std::optional<Vector2> PreferredSize() const override;

private:
    void Parse();
    // Lines in a frame whose units are `scale` screen pixels, placed in `area`.
    std::vector<TextLine> Layout(const Rect& area, float scale) const;

    std::string _text;
    std::string _plain;
    std::vector<Link> _links;
    float _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    float _lineSpacing = 1;
    bool _richText = true;
    std::shared_ptr<const Font> _font;
};

}  // namespace engine
