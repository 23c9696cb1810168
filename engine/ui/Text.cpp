/*
 * Turns marked-up text into plain text plus link ranges, then lays that out into positioned lines
 * for drawing and hit testing. Parse runs whenever the text or the rich text flag changes, and the
 * other steps read its results. Layout is not cached: Emit and FindLinkAt each ask for the lines
 * again, so changes to size, alignment or rect need no refresh here. Link ranges and line offsets
 * both count bytes of the plain text, which is what lets a touched character be matched to a link.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// `<link="id">` or `<link=id>` at `at`; on success the id and the index after '>'.
bool ParseLinkOpen(const std::string& s, std::size_t at, std::string& id, std::size_t& after) {
    static const std::string head = "<link=";
    // Near the end of the string compare sees fewer characters and reports a difference, so no
    // length check is needed.
    if (s.compare(at, head.size(), head) != 0) return false;
    std::size_t i = at + head.size();
    if (i < s.size() && s[i] == '"') {
        std::size_t close = s.find('"', i + 1);
        // The closing quote must be followed directly by '>', otherwise the whole tag stays
        // visible as text.
        if (close == std::string::npos || close + 1 >= s.size() || s[close + 1] != '>') return false;
        id = s.substr(i + 1, close - i - 1);
        // For `<link="a">` at 0 the closing quote is at 8, so the id is "a" and reading resumes at
        // 10.
        after = close + 2;
        return true;
    }
    std::size_t close = s.find('>', i);
    // An unquoted id may not be empty, while a quoted one may.
    if (close == std::string::npos || close == i) return false;
    id = s.substr(i, close - i);
    if (id.find_first_of("<\" ") != std::string::npos) return false;
    after = close + 1;
    return true;
}

// The lines come from the font's wrapping, which re-encodes them, so they are well formed.
std::size_t Utf8SequenceLength(unsigned char lead) {
    // A stray continuation byte also counts as 1, so a caller's walk always moves forward.
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Relies on the anchors being numbered row by row from the upper left, three to a row: 5 gives
// column 2 (right) and row 1 (middle).
int HorizontalSlot(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int VerticalSlot(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

void Text::SetText(std::string text) {
    _text = std::move(text);
    Parse();
}

void Text::SetRichText(bool value) {
    _richText = value;
    Parse();
}

void Text::Parse() {
    // Both results are rebuilt from scratch, since old link ranges mean nothing in a new plain
    // text.
    _plain.clear();
    _links.clear();
    if (!_richText) {
        _plain = _text;
        return;
    }
    static const std::string closeTag = "</link>";
    std::optional<Link> open;
    std::size_t i = 0;
    while (i < _text.size()) {
        std::string id;
        std::size_t after = 0;
        // Links do not nest: while one is open, another opening tag is copied as plain text, and
        // so is a closing tag with none open.
        if (!open && _text[i] == '<' && ParseLinkOpen(_text, i, id, after)) {
            // End is filled in at the close. `a<link=x>bc</link>d` becomes "abcd" with the link at
            // bytes 1 to 3, the end not included.
            open = Link{id, _plain.size(), _plain.size()};
            i = after;
            continue;
        }
        if (open && _text.compare(i, closeTag.size(), closeTag) == 0) {
            open->End = _plain.size();
            _links.push_back(*open);
            open.reset();
            i += closeTag.size();
            continue;
        }
        _plain += _text[i++];
    }
    // An unclosed link runs to the end of the text.
    if (open) {
        open->End = _plain.size();
        _links.push_back(*open);
    }
}

std::shared_ptr<const Font> Text::ActiveFont() const { return _font ? _font : Font::Default(); }

std::vector<TextLine> Text::Layout(const Rect& area, float scale) const {
    // Holding the shared pointer keeps the font alive for as long as the reference below is used.
    auto fontHandle = ActiveFont();
    const Font& font = *fontHandle;
    float size = _fontSize * scale;
    std::vector<TextLine> lines;
    if (size <= 0) return lines;
    std::vector<std::string> texts =
        font.WrapLines(_plain, size, _horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : 0);

    // Where each line starts in the plain text; wrapping drops the spaces at a break.
    std::vector<std::size_t> offsets;
    std::size_t cursor = 0;
    for (const auto& line : texts) {
        // Searching from the cursor, not from the start, gives a repeated word its own place. "ab
        // cd" broken at the space yields offsets 0 and 3.
        std::size_t found = line.empty() ? cursor : _plain.find(line, cursor);
        if (found == std::string::npos) found = cursor;
        offsets.push_back(found);
        cursor = std::min(_plain.size(), found + line.size());
        while (cursor < _plain.size() && (_plain[cursor] == '\n' || _plain[cursor] == ' ')) {
            bool newline = _plain[cursor] == '\n';
            ++cursor;
            // Stops after one newline so that a blank line keeps its own: in "a\n\nb" the three
            // lines start at 0, 2 and 3.
            if (newline) break;
        }
    }

    float lineHeight = font.LineHeight(size);
    float pitch = lineHeight * _lineSpacing;
    std::size_t count = texts.size();
    if (_verticalOverflow == VerticalWrapMode::Truncate) {
        std::size_t fits = 0;
        while (fits < count && static_cast<float>(fits) * pitch + lineHeight <= area.height + 0.01f) ++fits;
        // The last line needs only its own height, not a full pitch. With both at 20, an area 50
        // high holds two lines, as a third would need 60.
        count = fits;
    }
    // Must come before the block height, where count - 1 would wrap around for an unsigned zero.
    if (count == 0) return lines;
    // Three lines of height 20 at spacing 1.5 have a pitch of 30 and a block of 2 * 30 + 20 = 80.
    float block = static_cast<float>(count - 1) * pitch + lineHeight;
    float top = area.YMax();
    if (VerticalSlot(_alignment) == 1) top = area.Center().y + block / 2;
    if (VerticalSlot(_alignment) == 2) top = area.YMin() + block;
    for (std::size_t i = 0; i < count; ++i) {
        float width = font.Advance(texts[i], size);
        float x = area.XMin();
        if (HorizontalSlot(_alignment) == 1) x = area.Center().x - width / 2;
        if (HorizontalSlot(_alignment) == 2) x = area.XMax() - width;
        // The y axis points up and a box starts at its bottom edge, hence the extra line height
        // taken off.
        float y = top - static_cast<float>(i) * pitch - lineHeight;
        lines.push_back({texts[i], Rect(x, y, width, lineHeight), offsets[i]});
    }
    return lines;
}

std::vector<TextLine> Text::LayoutScreenLines() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    // The font size is scaled along with the rect, and the absolute value keeps it positive when
    // the rect is flipped.
    return Layout(rect->WorldRect(), std::fabs(rect->LossyScale().y));
}

std::optional<std::string> Text::FindLinkAt(Vector2 screenPoint) const {
    if (_links.empty()) return std::nullopt;
    const RectTransform* rect = GetRectTransform();
    if (!rect) return std::nullopt;
    // Has to be the same size Layout used, or the advances would drift from the drawn characters.
    float size = _fontSize * std::fabs(rect->LossyScale().y);
    for (const TextLine& line : LayoutScreenLines()) {
        if (!line.Box.Contains(screenPoint)) continue;
        std::vector<float> advances = ActiveFont()->Advances(line.Text, size);
        float x = line.Box.x;
        std::size_t byte = 0;
        std::size_t index = 0;
        // Bytes and characters are counted apart: advances go by character, link ranges by byte,
        // and a character may take up to four bytes.
        while (byte < line.Text.size()) {
            std::size_t start = byte;
            byte += Utf8SequenceLength(static_cast<unsigned char>(line.Text[byte]));
            float advance = index < advances.size() ? advances[index] : 0;
            if (screenPoint.x >= x && screenPoint.x < x + advance) {
                std::size_t at = line.ByteOffset + start;
                for (const Link& link : _links)
                    if (at >= link.Begin && at < link.End) return link.Id;
                // The character under the point belongs to no link, so later lines are not tried.
                return std::nullopt;
            }
            x += advance;
            ++index;
        }
    }
    return std::nullopt;
}

void Text::Emit(DrawList& list, const GraphicContext& context) const {
    Color colour = DrawColor(context.Alpha);
    if (colour.a <= 0 || _plain.empty()) return;
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    float size = _fontSize * std::fabs(rect->LossyScale().y);
    for (TextLine& line : LayoutScreenLines()) {
        // Blank lines need no run; the gap they leave is already in the other lines' boxes.
        if (line.Text.empty()) continue;
        DrawText run;
        // Moving is fine because the lines are a temporary made for this call.
        run.Text = std::move(line.Text);
        run.FontSize = size;
        run.Colour = colour;
        run.Area = line.Box;
        // The box already carries the chosen alignment, so the run simply starts at its corner.
        run.Alignment = TextAnchor::UpperLeft;
        run.TextFont = _font;
        list.AddText(std::move(run));
    }
}

std::optional<Vector2> Text::PreferredSize() const {
    // Measured as Layout lays the lines out: at the pixel size they are drawn at, then brought back
    // to the rect's units. A font's metrics do not scale in proportion (a TrueType face rounds to
    // whole pixels), so a height measured at the unscaled size can be a few pixels short of the
    // drawn lines, and the last lines were cut.
    auto fontHandle = ActiveFont();
    const Font& font = *fontHandle;
    const RectTransform* rect = GetRectTransform();
    float scale = rect ? std::fabs(rect->LossyScale().y) : 1.0f;
    // Written as a negation so that NaN falls back to 1 along with zero, which keeps the divisions
    // below valid.
    if (!(scale > 0)) scale = 1.0f;
    const float size = _fontSize * scale;
    const float width = rect ? rect->WorldRect().width : 0;
    Vector2 extent = font.Extent(_plain, size);
    auto lines = font.WrapLines(_plain, size, _horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0);
    float lineHeight = font.LineHeight(size);
    // The same block height as in Layout, but over all lines, truncated or not. Two lines of
    // height 33 at scale 2 and spacing 1 give 66 / 2 = 33.
    float height = lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * lineHeight * _lineSpacing + lineHeight;
    return Vector2{extent.x / scale, height / scale};
}

}  // namespace engine
