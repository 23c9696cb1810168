#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Font.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// TrueType text through SDL_ttf. Several font files make one font: each character comes from the
// first file that has it (DejaVu for Latin and Cyrillic, a CJK font when one is installed), and
// the first file gives the line metrics. Kerning is off, so a line is exactly as wide as the sum
// of its advances and hit tests agree with what is drawn.
class SdlTtfFont : public Font {
public:
    // IOException when none of the files opens.
    explicit SdlTtfFont(std::vector<std::string> files);
    ~SdlTtfFont() override;
    SdlTtfFont(const SdlTtfFont&) = delete;
    SdlTtfFont& operator=(const SdlTtfFont&) = delete;

    // The installed files worth trying, best first: DejaVu Sans, then CJK fonts that exist.
    static std::vector<std::string> InstalledFontFiles();
    // Over InstalledFontFiles().
    static std::shared_ptr<SdlTtfFont> CreateDefault();

    std::string FamilyName() const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;
    std::vector<float> Advances(std::string_view utf8, float size) const override;

    const std::vector<std::string>& Files() const { return _files; }
    // One line in white with coverage as alpha, LineHeight tall and Advance wide (rounded up);
    // nullptr for a line that draws nothing. The caller frees the surface.
    SDL_Surface* RenderLine(std::string_view utf8, float size) const;

private:
    static int PixelSize(float size);
    // The file's face at this size. Each file is opened once, with the font, and its face resized
    // as it is asked for (what opening it at the size would do): opening one costs a fraction of a
    // millisecond, and a screen asks for a dozen sizes.
    TTF_Font* Face(std::size_t file, int pixelSize) const;
    // The file that draws `codePoint` (the first one when none has it).
    std::size_t FileFor(char32_t codePoint) const;

    // A character at one size, measured and drawn once: text is laid out and drawn a line at a
    // time, and the same characters come back in every line.
    struct Glyph {
        int FaceAscent = 0;  // of the file it comes from, at its size
        bool Known = false;
        int MinX = 0;
        int MaxX = 0;
        int Advance = 0;
        SDL_Surface* Picture = nullptr;  // white, coverage as alpha; nullptr for one that draws nothing
    };
    const Glyph& GlyphOf(char32_t codePoint, int pixelSize) const;

    std::vector<std::string> _files;
    static constexpr int ProbeSize = 16;
    std::vector<TTF_Font*> _faces;                         // one per file, opened with it
    std::vector<std::pair<void*, std::size_t>> _mappings;  // the files the faces read, in memory
    mutable std::vector<int> _faceSizes;
    mutable std::map<std::pair<int, char32_t>, Glyph> _glyphs;
};

}  // namespace engine::sdl
