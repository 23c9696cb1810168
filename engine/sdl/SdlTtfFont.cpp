#include "engine/sdl/SdlTtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/base/Utf.h"

namespace engine::sdl {

namespace {

// A font file in memory, read only, for its face to read glyphs from. FreeType reads a glyph's
// outline each time it is measured or drawn; from a file that is a seek and a read, from a
// mapping a copy. The mapping is let go with the font.
struct MappedFile {
    void* Data = MAP_FAILED;
    std::size_t Size = 0;
};

MappedFile MapFile(const std::string& path) {
    MappedFile mapped;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return mapped;
    struct stat info{};
    if (::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= std::numeric_limits<int>::max()) {
        mapped.Size = static_cast<std::size_t>(info.st_size);
        mapped.Data = ::mmap(nullptr, mapped.Size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    return mapped;
}

}  // namespace

SdlTtfFont::SdlTtfFont(std::vector<std::string> files) : _files(std::move(files)) {
    if (TTF_Init() != 0) throw Exception(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // A file that opens stays open: its face serves every size from now on.
    std::vector<std::string> usable;
    for (auto& file : _files) {
        const MappedFile mapped = MapFile(file);
        if (mapped.Data == MAP_FAILED) continue;
        SDL_RWops* source = SDL_RWFromConstMem(mapped.Data, static_cast<int>(mapped.Size));
        TTF_Font* face = source ? TTF_OpenFontRW(source, 1, ProbeSize) : nullptr;
        if (!face) {
            ::munmap(mapped.Data, mapped.Size);
            continue;
        }
        _mappings.emplace_back(mapped.Data, mapped.Size);
        TTF_SetFontKerning(face, 0);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        usable.push_back(file);
        _faces.push_back(face);
        _faceSizes.push_back(ProbeSize);
    }
    _files = std::move(usable);
    if (_files.empty()) {
        TTF_Quit();
        throw IOException("No font file could be opened");
    }
}

SdlTtfFont::~SdlTtfFont() {
    for (auto& [key, glyph] : _glyphs)
        if (glyph.Picture) SDL_FreeSurface(glyph.Picture);
    for (TTF_Font* face : _faces) TTF_CloseFont(face);
    for (auto [data, size] : _mappings) ::munmap(data, size);
    TTF_Quit();
}

std::vector<std::string> SdlTtfFont::InstalledFontFiles() {
    const char* candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    };
    std::vector<std::string> out;
    std::error_code ec;
    for (const char* file : candidates)
        if (std::filesystem::is_regular_file(file, ec)) out.emplace_back(file);
    return out;
}

std::shared_ptr<SdlTtfFont> SdlTtfFont::CreateDefault() { return std::make_shared<SdlTtfFont>(InstalledFontFiles()); }

int SdlTtfFont::PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TTF_Font* SdlTtfFont::Face(std::size_t file, int pixelSize) const {
    TTF_Font* face = _faces[file];
    if (_faceSizes[file] != pixelSize && TTF_SetFontSize(face, pixelSize) != 0)
        throw IOException("Font " + _files[file] + " could not be set to " + std::to_string(pixelSize) +
                          " px: " + TTF_GetError());
    _faceSizes[file] = pixelSize;
    return face;
}

std::size_t SdlTtfFont::FileFor(char32_t codePoint) const {
    // Whether a file has a character does not depend on the size its face is at.
    for (std::size_t i = 0; i < _files.size(); ++i)
        if (TTF_GlyphIsProvided32(_faces[i], codePoint)) return i;
    return 0;
}

const SdlTtfFont::Glyph& SdlTtfFont::GlyphOf(char32_t codePoint, int pixelSize) const {
    const auto key = std::make_pair(pixelSize, codePoint);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Glyph glyph;
    TTF_Font* face = Face(FileFor(codePoint), pixelSize);
    glyph.FaceAscent = TTF_FontAscent(face);
    int miny = 0, maxy = 0;
    glyph.Known = TTF_GlyphMetrics32(face, codePoint, &glyph.MinX, &glyph.MaxX, &miny, &maxy, &glyph.Advance) == 0;
    if (!glyph.Known) glyph.MinX = glyph.MaxX = glyph.Advance = 0;
    if (glyph.Known && glyph.MaxX > glyph.MinX) {
        const std::string one = Utf32ToUtf8(std::u32string(1, codePoint));
        glyph.Picture = TTF_RenderUTF8_Blended(face, one.c_str(), SDL_Color{255, 255, 255, 255});
        if (glyph.Picture) SDL_SetSurfaceBlendMode(glyph.Picture, SDL_BLENDMODE_BLEND);
    }
    return _glyphs.emplace(key, glyph).first->second;
}

std::string SdlTtfFont::FamilyName() const {
    const char* name = TTF_FontFaceFamilyName(_faces[0]);
    return name ? name : "";
}

float SdlTtfFont::LineHeight(float size) const {
    return static_cast<float>(TTF_FontLineSkip(Face(0, PixelSize(size))));
}

float SdlTtfFont::Ascent(float size) const { return static_cast<float>(TTF_FontAscent(Face(0, PixelSize(size)))); }

std::vector<float> SdlTtfFont::Advances(std::string_view utf8, float size) const {
    int px = PixelSize(size);
    std::vector<float> out;
    for (char32_t c : Utf8ToUtf32(utf8)) {
        if (c == U'\n') {
            out.push_back(0);
            continue;
        }
        out.push_back(static_cast<float>(GlyphOf(c, px).Advance));
    }
    return out;
}

SDL_Surface* SdlTtfFont::RenderLine(std::string_view utf8, float size) const {
    const int px = PixelSize(size);
    std::u32string chars = Utf8ToUtf32(utf8);
    std::erase(chars, U'\n');
    std::vector<float> advances = Advances(Utf32ToUtf8(chars), size);
    float total = 0;
    for (float a : advances) total += a;
    const int width = static_cast<int>(std::ceil(total));
    const int height = static_cast<int>(LineHeight(size));
    if (width <= 0 || height <= 0) return nullptr;

    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!line) return nullptr;
    SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    const int baseline = TTF_FontAscent(Face(0, px));

    // Each glyph at the pen position its advance gives, so the line is exactly as wide as the layout
    // measured it: a whole run drawn by SDL_ttf places glyphs at fractional advances and comes out a
    // few pixels wider, which cut the end off lines that just fit.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    float pen = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Glyph& glyph = GlyphOf(chars[i], px);
        if (glyph.Picture) {
            // A glyph reaching left of its origin is drawn that far into its own picture.
            const int lead = std::max(0, -glyph.MinX);
            SDL_Rect at{static_cast<int>(std::lround(pen)) - lead, baseline - glyph.FaceAscent, glyph.Picture->w,
                        glyph.Picture->h};
            SDL_BlitSurface(glyph.Picture, nullptr, line, &at);
        }
        pen += advances[i];
    }
    return line;
}

}  // namespace engine::sdl
