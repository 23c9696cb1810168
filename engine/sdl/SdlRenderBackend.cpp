#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/image/ImageCodec.h"

namespace engine::sdl {

namespace {

SDL_Color ToSdl(const Color& c) {
    Color32 c32(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

// One SDL renderer's replay state: its uploaded textures and drawn text lines.
class DrawListPlayer {
public:
    DrawListPlayer(SDL_Renderer* renderer, std::shared_ptr<SdlTtfFont> font)
        : _renderer(renderer), _font(std::move(font)) {}
    ~DrawListPlayer() {
        for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.Texture);
        for (auto& [key, entry] : _lines) SDL_DestroyTexture(entry.Texture);
    }
    DrawListPlayer(const DrawListPlayer&) = delete;
    DrawListPlayer& operator=(const DrawListPlayer&) = delete;

    void Replay(const DrawList& list, int targetHeight) {
        ++_frame;
        _height = static_cast<float>(list.Height() > 0 ? list.Height() : targetHeight);
        _clippedAway = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        for (const auto& command : list.Commands()) std::visit([this](const auto& c) { Draw(c); }, command);
        SDL_RenderSetClipRect(_renderer, nullptr);
        Prune();
    }

private:
    struct TextureEntry {
        std::weak_ptr<const Texture2D> Source;
        std::uint64_t Revision = 0;
        SDL_Texture* Texture = nullptr;
    };
    struct LineEntry {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::uint64_t LastUsed = 0;
    };

    SDL_FPoint ToScreen(Vector2 p) const { return {p.x, _height - p.y}; }

    void Draw(const DrawClear& c) {
        SDL_Color colour = ToSdl(c.Colour);
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(_renderer);
    }

    void Draw(const DrawTriangles& t) {
        if (_clippedAway) return;
        SDL_Texture* texture = Upload(t.Texture, t.Grayscale);
        if (t.Texture && !texture) return;
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(t.Vertices.size());
        for (const auto& v : t.Vertices)
            vertices.push_back({ToScreen(v.Position), ToSdl(v.Colour), SDL_FPoint{v.UV.x, 1.0f - v.UV.y}});
        SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), t.Indices.data(),
                           static_cast<int>(t.Indices.size()));
    }

    void Draw(const DrawQuad& q) {
        if (_clippedAway) return;
        SDL_Texture* texture = Upload(q.Texture, q.Grayscale);
        if (q.Texture && !texture) return;
        SDL_Color colour = ToSdl(q.Colour);
        if (DrawAxisAligned(q, texture, colour)) return;
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
            vertices[i] = {
                ToScreen(q.Corners[static_cast<std::size_t>(i)]), colour,
                SDL_FPoint{q.UVs[static_cast<std::size_t>(i)].x, 1.0f - q.UVs[static_cast<std::size_t>(i)].y}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
    }

    // Upright sprites go through RenderCopy: the software renderer's triangles stretch texels
    // by (size - 1) / size, which shows on small pictures; copies sample exactly.
    bool DrawAxisAligned(const DrawQuad& q, SDL_Texture* texture, SDL_Color colour) {
        const auto& c = q.Corners;
        const auto& uv = q.UVs;
        bool upright = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
        bool uvUpright = uv[0].x == uv[1].x && uv[1].y == uv[2].y && uv[2].x == uv[3].x && uv[3].y == uv[0].y;
        if (!upright || !uvUpright) return false;
        float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
        float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
        SDL_FRect dst{x0, _height - y1, x1 - x0, y1 - y0};
        if (!texture) {
            SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(_renderer, &dst);
            return true;
        }
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        float u0 = std::min(uv[0].x, uv[3].x), u1 = std::max(uv[0].x, uv[3].x);
        float v0 = std::min(uv[0].y, uv[1].y), v1 = std::max(uv[0].y, uv[1].y);
        if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return false;  // repeating UVs need triangles
        int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
        int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(w)));
        int sy0 = static_cast<int>(std::lround((1.0f - v1) * static_cast<float>(h)));
        int sy1 = static_cast<int>(std::lround((1.0f - v0) * static_cast<float>(h)));
        if (sx1 <= sx0 || sy1 <= sy0) return false;
        SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        int flip = SDL_FLIP_NONE;
        if ((uv[3].x < uv[0].x) != (c[3].x < c[0].x)) flip |= SDL_FLIP_HORIZONTAL;
        if ((uv[1].y < uv[0].y) != (c[1].y < c[0].y)) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return true;
    }

    void Draw(const DrawRect& r) {
        if (_clippedAway) return;
        SDL_Color colour = ToSdl(r.Colour);
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_FRect rect{r.Area.XMin(), _height - r.Area.YMax(), std::fabs(r.Area.width), std::fabs(r.Area.height)};
        SDL_RenderFillRectF(_renderer, &rect);
    }

    void Draw(const DrawText& t) {
        if (_clippedAway || !_font) return;
        const Font& layout = t.TextFont ? *t.TextFont : *_font;
        SDL_Color colour = ToSdl(t.Colour);
        for (const auto& line : layout.LayoutLines(t.Text, t.FontSize, t.Area, t.Alignment)) {
            LineEntry* entry = Line(line.Text, t.FontSize);
            if (!entry) continue;
            SDL_SetTextureColorMod(entry->Texture, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(entry->Texture, colour.a);
            SDL_FRect at{line.Box.x, _height - line.Box.YMax(), static_cast<float>(entry->Width),
                         static_cast<float>(entry->Height)};
            SDL_RenderCopyF(_renderer, entry->Texture, nullptr, &at);
        }
    }

    void Draw(const DrawPushClip& c) { ApplyClip(c.Area); }
    void Draw(const DrawPopClip& c) { ApplyClip(c.Restored); }
    void Draw(const DrawMarker&) {}

    void ApplyClip(const std::optional<Rect>& area) {
        _clippedAway = false;
        if (!area) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            return;
        }
        // Whole pixels inside the clip; an empty one hides everything until the clip changes.
        int x0 = static_cast<int>(std::lround(area->XMin()));
        int x1 = static_cast<int>(std::lround(area->XMax()));
        int y0 = static_cast<int>(std::lround(_height - area->YMax()));
        int y1 = static_cast<int>(std::lround(_height - area->YMin()));
        if (x1 <= x0 || y1 <= y0) {
            _clippedAway = true;
            return;
        }
        SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(_renderer, &rect);
    }

    SDL_Texture* Upload(const std::shared_ptr<const Texture2D>& source, bool grayscale) {
        if (!source) return nullptr;
        std::shared_ptr<const Texture2D> texture = source;
        if (grayscale) texture = source->Grayscale();
        if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
        auto& entry = _textures[texture->TextureId()];
        if (entry.Texture && entry.Revision == texture->Revision()) return entry.Texture;
        int w = 0, h = 0;
        if (entry.Texture) SDL_QueryTexture(entry.Texture, nullptr, nullptr, &w, &h);
        if (entry.Texture && (w != texture->Width() || h != texture->Height())) {
            SDL_DestroyTexture(entry.Texture);
            entry.Texture = nullptr;
        }
        if (!entry.Texture) {
            entry.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              texture->Width(), texture->Height());
            if (!entry.Texture) {
                Log::Warning(std::string("A texture could not be made: ") + SDL_GetError());
                _textures.erase(texture->TextureId());
                return nullptr;
            }
            SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(entry.Texture, nullptr, texture->Image().Pixels.data(), texture->Width() * 4);
        entry.Source = texture;
        entry.Revision = texture->Revision();
        return entry.Texture;
    }

    LineEntry* Line(const std::string& text, float size) {
        std::string key = std::to_string(std::lround(size)) + '\x1f' + text;
        if (auto it = _lines.find(key); it != _lines.end()) {
            it->second.LastUsed = _frame;
            return &it->second;
        }
        SDL_Surface* surface = _font->RenderLine(text, size);
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        LineEntry entry{texture, surface->w, surface->h, _frame};
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return &(_lines[key] = entry);
    }

    // Textures whose picture is gone, and text lines not drawn for a while, are let go.
    void Prune() {
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (it->second.Source.expired()) {
                SDL_DestroyTexture(it->second.Texture);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = _lines.begin(); it != _lines.end();) {
            if (_frame - it->second.LastUsed > 120) {
                SDL_DestroyTexture(it->second.Texture);
                it = _lines.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Renderer* _renderer;
    std::shared_ptr<SdlTtfFont> _font;
    std::unordered_map<std::uint64_t, TextureEntry> _textures;
    std::unordered_map<std::string, LineEntry> _lines;
    std::uint64_t _frame = 0;
    float _height = 0;
    bool _clippedAway = false;
};

// A software renderer drawing into a surface of one size.
struct OffscreenTarget {
    SDL_Surface* Surface = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<DrawListPlayer> Player;

    ~OffscreenTarget() {
        Player.reset();
        if (Renderer) SDL_DestroyRenderer(Renderer);
        if (Surface) SDL_FreeSurface(Surface);
    }
};

}  // namespace

struct SdlRenderBackend::Impl {
    SDL_Renderer* Window = nullptr;
    std::shared_ptr<SdlTtfFont> Font;
    std::unique_ptr<DrawListPlayer> WindowPlayer;
    std::unique_ptr<OffscreenTarget> Offscreen;
    DrawList Last;
    bool Presented = false;

    OffscreenTarget* Target(int width, int height) {
        if (Offscreen && Offscreen->Surface->w == width && Offscreen->Surface->h == height) return Offscreen.get();
        Offscreen.reset();
        auto target = std::make_unique<OffscreenTarget>();
        target->Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!target->Surface) return nullptr;
        target->Renderer = SDL_CreateSoftwareRenderer(target->Surface);
        if (!target->Renderer) return nullptr;
        target->Player = std::make_unique<DrawListPlayer>(target->Renderer, Font);
        Offscreen = std::move(target);
        return Offscreen.get();
    }
};

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* window, std::shared_ptr<SdlTtfFont> font)
    : _impl(std::make_unique<Impl>()) {
    _impl->Window = window;
    _impl->Font = font ? std::move(font) : SdlTtfFont::CreateDefault();
    if (window) _impl->WindowPlayer = std::make_unique<DrawListPlayer>(window, _impl->Font);
}

SdlRenderBackend::~SdlRenderBackend() = default;

const std::shared_ptr<SdlTtfFont>& SdlRenderBackend::TextFont() const { return _impl->Font; }
const DrawList& SdlRenderBackend::LastList() const { return _impl->Last; }

void SdlRenderBackend::Present(const DrawList& list) {
    _impl->Last = list;
    _impl->Presented = true;
    if (!_impl->Window) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->Window, &w, &h);
    SDL_SetRenderTarget(_impl->Window, nullptr);
    SDL_SetRenderDrawColor(_impl->Window, 0, 0, 0, 255);
    SDL_RenderClear(_impl->Window);
    _impl->WindowPlayer->Replay(list, h);
    SDL_RenderPresent(_impl->Window);
}

std::optional<PixelImage> SdlRenderBackend::RenderToImage(const DrawList& list) {
    if (list.Width() <= 0 || list.Height() <= 0)
        return PixelImage(std::max(0, list.Width()), std::max(0, list.Height()));
    OffscreenTarget* target = _impl->Target(list.Width(), list.Height());
    if (!target) {
        Log::Warning(std::string("No off-screen renderer: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetRenderDrawColor(target->Renderer, 0, 0, 0, 0);
    SDL_RenderClear(target->Renderer);
    target->Player->Replay(list, list.Height());
    SDL_RenderFlush(target->Renderer);

    PixelImage image(list.Width(), list.Height());
    SDL_Surface* s = target->Surface;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(image.At(0, y),
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    return image;
}

void SdlRenderBackend::SaveScreenshot(const std::string& path) {
    if (!_impl->Presented) throw InvalidOperationException("No frame has been drawn yet");
    auto image = RenderToImage(_impl->Last);
    if (!image) throw IOException("The frame could not be drawn off screen");
    // As the window shows it: over black, opaque.
    for (std::size_t i = 3; i < image->Pixels.size(); i += 4) image->Pixels[i] = 255;
    SaveImageFile(path, *image, ImageFormat::Png);
}

}  // namespace engine::sdl
