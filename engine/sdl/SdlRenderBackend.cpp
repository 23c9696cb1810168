#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"

namespace engine::sdl {

namespace {

SDL_Color ToSdl(const Color& c) {
    Color32 c32(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

// To a whole pixel, the nearest but for a fraction just below a half.
float SnapToPixel(float v) { return std::floor(v + 0.5129f); }

// SDL's software renderer looks at each two triangles in a row that share two corners and, when a
// few of their corners line up with each other, copies an upright rectangle between two of the
// corners in their place. A pair that is no such rectangle (a frame's triangles beside a disc)
// then lost a wedge, or got a rectangle it never had. A triangle that would be paired so with the
// one before it, and is not the other half of an upright rectangle, gets a copy of one shared
// corner: SDL pairs triangles by index, so it draws both as triangles. (The corners are on whole
// pixels by then, so a rectangle it does copy covers the pixels its triangles would.)
bool SdlCopiesAsRectangle(const std::vector<SDL_Vertex>& vertices, int shared1, int shared2, int own, int prevOwn) {
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(shared1)];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(shared2)];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(own)];
    const SDL_Vertex& d = vertices[static_cast<std::size_t>(prevOwn)];
    // The shared corners must be the top-left and bottom-right ones (y down), the picture the
    // right way round between them.
    const SDL_Vertex& tl = a.position.x < b.position.x ? a : b;
    const SDL_Vertex& br = a.position.x < b.position.x ? b : a;
    if (!(tl.position.x < br.position.x && tl.position.y < br.position.y)) return false;
    if (tl.tex_coord.x > br.tex_coord.x || tl.tex_coord.y > br.tex_coord.y) return false;
    // The other two: top-right and bottom-left, with the texture coordinates of the rectangle's.
    auto corner = [&](const SDL_Vertex& v, const SDL_Vertex& sameX, const SDL_Vertex& sameY) {
        return v.position.x == sameX.position.x && v.position.y == sameY.position.y &&
               v.tex_coord.x == sameX.tex_coord.x && v.tex_coord.y == sameY.tex_coord.y;
    };
    const bool cTopRight = corner(c, br, tl), cBottomLeft = corner(c, tl, br);
    const bool dTopRight = corner(d, br, tl), dBottomLeft = corner(d, tl, br);
    return (cTopRight && dBottomLeft) || (cBottomLeft && dTopRight);
}

void SeparateFalseRectangles(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const std::size_t n = indices.size() - indices.size() % 3;
    const auto valid = [&vertices](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
    };
    const auto in = [](const int* triangle, int index) {
        return triangle[0] == index || triangle[1] == index || triangle[2] == index;
    };
    for (std::size_t t = 3; t < n; t += 3) {
        const int* prev = &indices[t - 3];
        int* cur = &indices[t];
        if (!valid(prev[0]) || !valid(prev[1]) || !valid(prev[2]) || !valid(cur[0]) || !valid(cur[1]) || !valid(cur[2]))
            continue;
        // Counted as SDL counts them: the corners of the one before that this one names too.
        int shared[3], sharedCount = 0, prevOwn = -1, own = -1;
        for (int k = 0; k < 3; ++k) {
            if (in(cur, prev[k]))
                shared[sharedCount++] = prev[k];
            else
                prevOwn = prev[k];
        }
        if (sharedCount != 2) continue;
        for (int k = 0; k < 3; ++k)
            if (!in(prev, cur[k])) own = cur[k];
        if (own >= 0 && prevOwn >= 0 && shared[0] != shared[1] &&
            SdlCopiesAsRectangle(vertices, shared[0], shared[1], own, prevOwn))
            continue;
        const int copy = static_cast<int>(vertices.size());
        vertices.push_back(vertices[static_cast<std::size_t>(shared[0])]);
        for (int k = 0; k < 3; ++k)
            if (cur[k] == shared[0]) cur[k] = copy;
    }
}

// One SDL renderer's replay state: its uploaded textures and drawn text lines.
class DrawListPlayer {
public:
    // `targetFormat`: the pixel format of what the renderer draws into.
    // Without a known target format (a renderer of the GPU) nothing is kept as a layer.
    DrawListPlayer(SDL_Renderer* renderer, std::shared_ptr<SdlTtfFont> font, Uint32 targetFormat)
        : _renderer(renderer),
          _font(std::move(font)),
          _targetFormat(targetFormat),
          _opaqueFormat(OpaqueTextureFormat(renderer, targetFormat)),
          _software(IsSoftware(renderer)) {}
    ~DrawListPlayer() {
        for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.Texture);
        for (auto& [key, entry] : _lines) SDL_DestroyTexture(entry.Texture);
        if (_layer.Texture) SDL_DestroyTexture(_layer.Texture);
    }
    DrawListPlayer(const DrawListPlayer&) = delete;
    DrawListPlayer& operator=(const DrawListPlayer&) = delete;

    void SetLayerCaching(bool on) {
        _layerCaching = on;
        if (!on) _layer.Hashes.clear();
    }
    void SetUniformFills(bool on) { _uniformFills = on; }

    // Draws `list` onto the current target, cleared first to `clear` when the list does not
    // start by clearing it.
    void Replay(const DrawList& list, int targetHeight, SDL_Color clear) {
        ++_frame;
        _height = static_cast<float>(list.Height() > 0 ? list.Height() : targetHeight);
        const auto& commands = list.Commands();
        // A clear that a picture over the whole target paints over at once is not drawn.
        const std::optional<std::size_t> cover = OpeningCover(commands);
        if (!cover && (commands.empty() || !std::holds_alternative<DrawClear>(commands.front()))) {
            SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderClear(_renderer);
        }
        _hashes.clear();
        for (const auto& command : commands) _hashes.push_back(HashCommand(command));
        const std::size_t cached = PrepareLayer(commands);
        ResetState();
        if (cached > 0) {
            SDL_SetTextureBlendMode(_layer.Texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(_renderer, _layer.Texture, nullptr, nullptr);
            ApplyClip(_layer.ClipAfter);
        }
        for (std::size_t i = cached; i < commands.size(); ++i) {
            if (cover && i < *cover && std::holds_alternative<DrawClear>(commands[i])) continue;
            std::visit([this](const auto& c) { Draw(c); }, commands[i]);
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
        std::swap(_previousHashes, _hashes);
        Prune();
    }

private:
    // ---- the kept layer ----
    // A frame of play mostly repeats the one before: the resting pieces come first and only what
    // moves, drawn after them, changes. The longest run of commands at the head of the list that
    // the last frame drew too is drawn once into a texture of the target's format and size, and
    // later frames copy that texture and draw only what follows. The run starts with a clear, so
    // the copy needs no blending and the pixels are the ones drawing the run would give.

    struct Layer {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint64_t> Hashes;  // of the commands drawn into it; empty: nothing kept
        std::optional<Rect> ClipAfter;      // the clip in force after them
        float ListHeight = 0;               // the height their y was flipped by
    };

    // How much of the list the layer covers (0: draw it all), after drawing into the layer when a
    // longer run has held still for two frames.
    std::size_t PrepareLayer(const std::vector<DrawCommand>& commands) {
        if (!_layerCaching || _targetFormat == SDL_PIXELFORMAT_UNKNOWN || commands.empty() ||
            !std::holds_alternative<DrawClear>(commands.front()))
            return 0;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        if (w != _layer.Width || h != _layer.Height) {
            if (_layer.Texture) SDL_DestroyTexture(_layer.Texture);
            _layer = Layer{};
            _layer.Width = w;
            _layer.Height = h;
        }
        if (_layer.ListHeight != _height) _layer.Hashes.clear();
        _layer.ListHeight = _height;
        std::size_t kept = _layer.Hashes.size();
        if (kept > _hashes.size() || !std::equal(_layer.Hashes.begin(), _layer.Hashes.end(), _hashes.begin())) kept = 0;
        std::size_t still = 0;
        while (still < _hashes.size() && still < _previousHashes.size() && _hashes[still] == _previousHashes[still])
            ++still;
        if (still <= kept || !WorthKeeping(commands, kept, still)) return kept;
        // Made when a run first holds still: a whole target's pixels cost a frame that keeps
        // nothing (the first of every screen) a millisecond or more.
        if (!_layer.Texture) {
            _layer.Texture = SDL_CreateTexture(_renderer, _targetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!_layer.Texture) return 0;
        }

        // The layer holds what its commands drew: a longer run only draws the rest on top.
        SDL_SetRenderTarget(_renderer, _layer.Texture);
        ResetState();
        if (kept > 0) ApplyClip(_layer.ClipAfter);
        for (std::size_t i = kept; i < still; ++i) std::visit([this](const auto& c) { Draw(c); }, commands[i]);
        _layer.ClipAfter = _clip;
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderTarget(_renderer, nullptr);
        _layer.Hashes.assign(_hashes.begin(), _hashes.begin() + static_cast<std::ptrdiff_t>(still));
        return still;
    }

    // A board's worth of meshes in the run, and more drawing than the layer holds now: a run of a
    // few sprites costs less to draw than the copy of a whole target.
    static bool WorthKeeping(const std::vector<DrawCommand>& commands, std::size_t kept, std::size_t still) {
        int meshes = 0;
        bool more = false;
        for (std::size_t i = 0; i < still; ++i) {
            const bool drawn =
                std::holds_alternative<DrawTriangles>(commands[i]) || std::holds_alternative<DrawQuad>(commands[i]) ||
                std::holds_alternative<DrawRect>(commands[i]) || std::holds_alternative<DrawText>(commands[i]);
            meshes += std::holds_alternative<DrawTriangles>(commands[i]);
            more = more || (drawn && i >= kept);
        }
        return more && meshes >= MinLayerMeshes;
    }
    static constexpr int MinLayerMeshes = 8;

    void ResetState() {
        _clip.reset();
        _clippedAway = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }

    // What a command draws, as one number: equal numbers draw the same pixels.
    static std::uint64_t HashBytes(const void* data, std::size_t size, std::uint64_t seed) {
        const std::uint64_t h = std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
        return seed ^ (h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
    }
    template <class T>
    static std::uint64_t HashValue(const T& value, std::uint64_t seed) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, Color> || std::is_same_v<T, Vector2> || std::is_same_v<T, Rect>);
        return HashBytes(&value, sizeof value, seed);
    }
    static std::uint64_t HashTexture(const std::shared_ptr<const Texture2D>& texture, bool grayscale,
                                     std::uint64_t seed) {
        if (!texture) return HashValue(std::uint64_t{0}, seed);
        seed = HashValue(texture->TextureId(), seed);
        seed = HashValue(texture->Revision(), seed);
        return HashValue(grayscale ? 1u : 0u, seed);
    }
    static std::uint64_t HashCommand(const DrawCommand& command) {
        static_assert(sizeof(DrawVertex) == 8 * sizeof(float) && sizeof(Color) == 4 * sizeof(float) &&
                          sizeof(Rect) == 4 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float),
                      "hashed as bytes: no padding");
        std::uint64_t seed = command.index();
        std::visit(
            [&seed](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, DrawClear>) {
                    seed = HashValue(c.Colour, seed);
                } else if constexpr (std::is_same_v<T, DrawTriangles>) {
                    seed = HashTexture(c.Texture, c.Grayscale, seed);
                    seed = HashBytes(c.Vertices.data(), c.Vertices.size() * sizeof(DrawVertex), seed);
                    seed = HashBytes(c.Indices.data(), c.Indices.size() * sizeof(int), seed);
                } else if constexpr (std::is_same_v<T, DrawQuad>) {
                    seed = HashTexture(c.Texture, c.Grayscale, seed);
                    seed = HashBytes(c.Corners.data(), sizeof c.Corners, seed);
                    seed = HashBytes(c.UVs.data(), sizeof c.UVs, seed);
                    seed = HashValue(c.Colour, seed);
                } else if constexpr (std::is_same_v<T, DrawRect>) {
                    seed = HashValue(c.Area, seed);
                    seed = HashValue(c.Colour, seed);
                } else if constexpr (std::is_same_v<T, DrawText>) {
                    seed = HashBytes(c.Text.data(), c.Text.size(), seed);
                    seed = HashValue(c.FontSize, seed);
                    seed = HashValue(c.Colour, seed);
                    seed = HashValue(c.Area, seed);
                    seed = HashValue(static_cast<int>(c.Alignment), seed);
                    seed = HashValue(reinterpret_cast<std::uintptr_t>(c.TextFont.get()), seed);
                } else if constexpr (std::is_same_v<T, DrawPushClip>) {
                    seed = HashValue(c.Area, seed);
                } else if constexpr (std::is_same_v<T, DrawPopClip>) {
                    seed = c.Restored ? HashValue(*c.Restored, seed) : HashValue(-1, seed);
                } else {
                    static_assert(std::is_same_v<T, DrawMarker>);
                    seed = HashBytes(c.Label.data(), c.Label.size(), seed);
                }
            },
            command);
        return seed;
    }

    // ---- drawing ----

    struct TextureEntry {
        std::weak_ptr<const Texture2D> Source;
        std::uint64_t Revision = 0;
        SDL_Texture* Texture = nullptr;
        bool Opaque = false;  // every texel's alpha is 255
        // Rectangles of texels looked at for being one colour, by rectangle, and the colour.
        std::unordered_map<std::uint64_t, std::optional<Color32>> Uniform;
    };

    // The one colour of every texel in `src`, if there is one (the middles of nine-sliced shapes).
    std::optional<Color32> UniformColour(TextureEntry& entry, const SDL_Rect& src) {
        const std::uint64_t key = (std::uint64_t(std::uint16_t(src.x)) << 48) |
                                  (std::uint64_t(std::uint16_t(src.y)) << 32) |
                                  (std::uint64_t(std::uint16_t(src.w)) << 16) | std::uint64_t(std::uint16_t(src.h));
        if (auto it = entry.Uniform.find(key); it != entry.Uniform.end()) return it->second;
        std::optional<Color32> found;
        if (auto texture = entry.Source.lock()) {
            const PixelImage& image = texture->Image();
            if (src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= image.Width &&
                src.y + src.h <= image.Height) {
                const std::uint8_t* first = image.At(src.x, src.y);
                bool same = true;
                for (int y = src.y; y < src.y + src.h && same; ++y) {
                    const std::uint8_t* row = image.At(src.x, y);
                    for (int x = 0; x < src.w && same; ++x) same = std::memcmp(row + x * 4, first, 4) == 0;
                }
                if (same) found = Color32(first[0], first[1], first[2], first[3]);
            }
        }
        // Sprites drawn from ever new rectangles (a scrolled strip) do not pile up.
        if (entry.Uniform.size() >= 256) entry.Uniform.clear();
        entry.Uniform.emplace(key, found);
        return found;
    }

    // Opaque pictures are kept in the target's own format, so that SDL's software renderer copies
    // their texels as they are instead of taking its per-pixel path; what it cannot take as a
    // texture stays RGBA.
    static bool IsSoftware(SDL_Renderer* renderer) {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    static Uint32 OpaqueTextureFormat(SDL_Renderer* renderer, Uint32 targetFormat) {
        SDL_RendererInfo info;
        if (targetFormat == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(targetFormat) ||
            SDL_BYTESPERPIXEL(targetFormat) != 4 || SDL_GetRendererInfo(renderer, &info) != 0)
            return SDL_PIXELFORMAT_RGBA32;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == targetFormat) return targetFormat;
        return SDL_PIXELFORMAT_RGBA32;
    }

    // Blending an opaque source changes nothing, but costs SDL a read and a mix per pixel. Only
    // unmodulated texels go without: SDL's copies of tinted degenerate rects differ by blend mode.
    void SetTextureBlend(const TextureEntry& entry, bool plainWhite) {
        SDL_SetTextureBlendMode(entry.Texture, entry.Opaque && plainWhite ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    static bool IsPlainWhite(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }
    void SetDrawBlend(Uint8 alpha) {
        SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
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
        TextureEntry* entry = Upload(t.Texture, t.Grayscale);
        if (t.Texture && !entry) return;
        _vertices.clear();
        _vertices.reserve(t.Vertices.size());
        Uint8 minAlpha = 255;
        for (const auto& v : t.Vertices) {
            SDL_FPoint at = ToScreen(v.Position);
            // The software renderer cuts corners down to whole pixels: two copies of a corner that
            // differ by a rounding error (neighbouring pieces' shared corners, each placed from its
            // own piece) fell either side of a whole pixel and left a seam between them. Snapped
            // here to the nearest pixel, with the one place where neighbours can still part moved
            // off the halves, thirds and quarters where a board's corners fall, they meet.
            if (_software) at = {SnapToPixel(at.x), SnapToPixel(at.y)};
            _vertices.push_back({at, ToSdl(v.Colour), SDL_FPoint{v.UV.x, 1.0f - v.UV.y}});
            minAlpha = std::min(minAlpha, _vertices.back().color.a);
        }
        _indices.assign(t.Indices.begin(), t.Indices.end());
        if (_software) SeparateFalseRectangles(_vertices, _indices);
        const int count = static_cast<int>(_indices.size());
        if (!entry) {
            SetDrawBlend(minAlpha);
            SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), count);
            return;
        }
        // The plain white triangles at the head (a piece's picture before its tinted outline band)
        // go without blending, the rest with it, in their order. The split falls between pairs of
        // triangles, as SDL pairs them when it looks for rectangles.
        const int plain = PlainWhiteHead(_indices);
        if (plain > 0) {
            SetTextureBlend(*entry, true);
            SDL_RenderGeometry(_renderer, entry->Texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), plain);
        }
        if (plain < count) {
            SetTextureBlend(*entry, false);
            SDL_RenderGeometry(_renderer, entry->Texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data() + plain, count - plain);
        }
    }

    // How many indices at the head name triangles whose corners are all plain white, cut to whole
    // pairs of triangles unless it is all of them.
    int PlainWhiteHead(const std::vector<int>& indices) const {
        const std::size_t n = indices.size() - indices.size() % 3;
        std::size_t i = 0;
        const auto plainAt = [this](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < _vertices.size() &&
                   IsPlainWhite(_vertices[static_cast<std::size_t>(index)].color);
        };
        while (i < n && plainAt(indices[i]) && plainAt(indices[i + 1]) && plainAt(indices[i + 2])) i += 3;
        if (i == indices.size()) return static_cast<int>(i);
        return static_cast<int>(i - i % 6);
    }

    void Draw(const DrawQuad& q) {
        if (_clippedAway) return;
        TextureEntry* entry = Upload(q.Texture, q.Grayscale);
        if (q.Texture && !entry) return;
        SDL_Texture* texture = entry ? entry->Texture : nullptr;
        SDL_Color colour = ToSdl(q.Colour);
        if (entry)
            SetTextureBlend(*entry, IsPlainWhite(colour));
        else
            SetDrawBlend(colour.a);
        if (DrawAxisAligned(q, entry, colour)) return;
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i)
            vertices[i] = {
                ToScreen(q.Corners[static_cast<std::size_t>(i)]), colour,
                SDL_FPoint{q.UVs[static_cast<std::size_t>(i)].x, 1.0f - q.UVs[static_cast<std::size_t>(i)].y}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
    }

    // Where an upright quad lands on the target and the texels it shows (none without a
    // texture); nullopt for a quad that needs triangles.
    struct Placement {
        SDL_FRect Dst;
        SDL_Rect Src{};
    };
    std::optional<Placement> Upright(const DrawQuad& q, SDL_Texture* texture) const {
        const auto& c = q.Corners;
        const auto& uv = q.UVs;
        bool upright = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
        bool uvUpright = uv[0].x == uv[1].x && uv[1].y == uv[2].y && uv[2].x == uv[3].x && uv[3].y == uv[0].y;
        if (!upright || !uvUpright) return std::nullopt;
        float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
        float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
        Placement placed{SDL_FRect{x0, _height - y1, x1 - x0, y1 - y0}};
        if (!texture) return placed;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        float u0 = std::min(uv[0].x, uv[3].x), u1 = std::max(uv[0].x, uv[3].x);
        float v0 = std::min(uv[0].y, uv[1].y), v1 = std::max(uv[0].y, uv[1].y);
        if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return std::nullopt;  // repeating UVs need triangles
        int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
        int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(w)));
        int sy0 = static_cast<int>(std::lround((1.0f - v1) * static_cast<float>(h)));
        int sy1 = static_cast<int>(std::lround((1.0f - v0) * static_cast<float>(h)));
        if (sx1 <= sx0 || sy1 <= sy0) return std::nullopt;
        placed.Src = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
        return placed;
    }

    // The index of the list's first drawing, after its clears and markers, when that is an
    // opaque picture copied as it is over the whole target: it paints over whatever a clear
    // before it left.
    std::optional<std::size_t> OpeningCover(const std::vector<DrawCommand>& commands) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (std::holds_alternative<DrawClear>(commands[i]) || std::holds_alternative<DrawMarker>(commands[i]))
                continue;
            const auto* q = std::get_if<DrawQuad>(&commands[i]);
            if (!q || !q->Texture || !IsPlainWhite(ToSdl(q->Colour))) return std::nullopt;
            TextureEntry* entry = Upload(q->Texture, q->Grayscale);
            if (!entry || !entry->Opaque) return std::nullopt;
            const auto placed = Upright(*q, entry->Texture);
            if (!placed) return std::nullopt;
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(_renderer, &w, &h);
            // As SDL places a copy: at whole pixels, the fractions cut off.
            const int x = static_cast<int>(placed->Dst.x), y = static_cast<int>(placed->Dst.y);
            const bool covers = x <= 0 && y <= 0 && x + static_cast<int>(placed->Dst.w) >= w &&
                                y + static_cast<int>(placed->Dst.h) >= h;
            return covers ? std::optional<std::size_t>(i) : std::nullopt;
        }
        return std::nullopt;
    }

    // Upright sprites go through RenderCopy: the software renderer's triangles stretch texels
    // by (size - 1) / size, which shows on small pictures; copies sample exactly.
    bool DrawAxisAligned(const DrawQuad& q, TextureEntry* entry, SDL_Color colour) {
        SDL_Texture* texture = entry ? entry->Texture : nullptr;
        const auto& c = q.Corners;
        const auto& uv = q.UVs;
        const auto placed = Upright(q, texture);
        if (!placed) return false;
        const SDL_FRect dst = placed->Dst;
        if (!texture) {
            SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(_renderer, &dst);
            return true;
        }
        const SDL_Rect src = placed->Src;
        // The software renderer samples the nearest texel: a rectangle of one colour copies as
        // a fill of that colour times the tint, pixel for pixel, without the copy's per-pixel
        // mixing. That holds where SDL tints (its mixing is a fill's) or copies as it is; an
        // untinted translucent sprite takes a blend of SDL's own that rounds otherwise. (SDL
        // fills at least a pixel where a copy under one draws nothing.)
        if (_software && _uniformFills && (entry->Opaque || !IsPlainWhite(colour)) && dst.w >= 1 && dst.h >= 1)
            if (auto texel = UniformColour(*entry, src)) {
                const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<Uint8>(a * b / 255); };
                const Uint8 alpha = times(texel->a, colour.a);
                SDL_SetRenderDrawColor(_renderer, times(texel->r, colour.r), times(texel->g, colour.g),
                                       times(texel->b, colour.b), alpha);
                SetDrawBlend(alpha);
                SDL_RenderFillRectF(_renderer, &dst);
                return true;
            }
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
        SetDrawBlend(colour.a);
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
        _clip = area;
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

    // Whether every pixel's alpha is full: a word at a time, so the scan vectorises, and a
    // stretch at a time, so a picture with a transparent corner is not read to its end.
    static bool AllOpaque(const std::vector<std::uint8_t>& pixels) {
        constexpr std::uint32_t Alpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
        constexpr std::size_t Stretch = 4096;
        const std::size_t count = pixels.size() / 4;
        for (std::size_t start = 0; start < count; start += Stretch) {
            std::uint32_t all = Alpha;
            const std::size_t end = std::min(count, start + Stretch);
            for (std::size_t i = start; i < end; ++i) {
                std::uint32_t word;
                std::memcpy(&word, pixels.data() + i * 4, 4);
                all &= word;
            }
            if ((all & Alpha) != Alpha) return false;
        }
        return true;
    }

    TextureEntry* Upload(const std::shared_ptr<const Texture2D>& source, bool grayscale) {
        if (!source) return nullptr;
        std::shared_ptr<const Texture2D> texture = source;
        if (grayscale) texture = source->Grayscale();
        if (texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
        auto& entry = _textures[texture->TextureId()];
        if (entry.Texture && entry.Revision == texture->Revision()) return &entry;
        const auto& pixels = texture->Image().Pixels;
        const bool opaque = AllOpaque(pixels);
        const Uint32 format = opaque ? _opaqueFormat : Uint32{SDL_PIXELFORMAT_RGBA32};
        // The software renderer's textures are surfaces its lock hands out as they are: a picture
        // converted to the target's format goes straight into one, not through a buffer of its own.
        const bool convertInPlace = _software && format != SDL_PIXELFORMAT_RGBA32;
        const int access = convertInPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
        if (entry.Texture) {
            int w = 0, h = 0, currentAccess = 0;
            Uint32 current = 0;
            SDL_QueryTexture(entry.Texture, &current, &currentAccess, &w, &h);
            if (w != texture->Width() || h != texture->Height() || current != format || currentAccess != access) {
                SDL_DestroyTexture(entry.Texture);
                entry.Texture = nullptr;
            }
        }
        if (!entry.Texture) {
            entry.Texture = SDL_CreateTexture(_renderer, format, access, texture->Width(), texture->Height());
            if (!entry.Texture) {
                Log::Warning(std::string("A texture could not be made: ") + SDL_GetError());
                _textures.erase(texture->TextureId());
                return nullptr;
            }
        }
        const int pitch = texture->Width() * 4;
        void* locked = nullptr;
        int lockedPitch = 0;
        if (format == SDL_PIXELFORMAT_RGBA32) {
            SDL_UpdateTexture(entry.Texture, nullptr, pixels.data(), pitch);
        } else if (convertInPlace && SDL_LockTexture(entry.Texture, nullptr, &locked, &lockedPitch) == 0) {
            SDL_ConvertPixels(texture->Width(), texture->Height(), SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch, format,
                              locked, lockedPitch);
            SDL_UnlockTexture(entry.Texture);
        } else {
            _converted.resize(pixels.size());
            SDL_ConvertPixels(texture->Width(), texture->Height(), SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch, format,
                              _converted.data(), pitch);
            SDL_UpdateTexture(entry.Texture, nullptr, _converted.data(), pitch);
        }
        entry.Source = texture;
        entry.Revision = texture->Revision();
        entry.Uniform.clear();
        entry.Opaque = opaque;
        return &entry;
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
    Uint32 _targetFormat;
    Uint32 _opaqueFormat;
    bool _software;                        // SDL's software renderer, with its whole-pixel corners and rectangle copies
    std::vector<SDL_Vertex> _vertices;     // reused from draw to draw
    std::vector<int> _indices;             // likewise
    std::vector<std::uint8_t> _converted;  // an opaque picture in the target's format
    std::unordered_map<std::uint64_t, TextureEntry> _textures;
    std::unordered_map<std::string, LineEntry> _lines;
    std::uint64_t _frame = 0;
    float _height = 0;
    std::optional<Rect> _clip;  // as the list set it
    bool _clippedAway = false;
    bool _layerCaching = true;
    bool _uniformFills = true;
    Layer _layer;
    std::vector<std::uint64_t> _hashes, _previousHashes;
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

// What a window's renderer draws into: the window's own format for the software renderer (its
// surface), none known for the others.
Uint32 WindowFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_PIXELFORMAT_UNKNOWN;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface ? surface->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

}  // namespace

// The display refresh (60 Hz) that unpaced frames are drawn at, at most.
constexpr std::chrono::microseconds UnpacedFrameInterval{16667};

struct SdlRenderBackend::Impl {
    SDL_Renderer* Window = nullptr;
    std::shared_ptr<SdlTtfFont> Font;
    std::unique_ptr<DrawListPlayer> WindowPlayer;
    std::unique_ptr<OffscreenTarget> Offscreen;
    DrawList Last;
    bool Presented = false;
    bool LayerCaching = true;
    bool UniformFills = true;
    bool LimitUnpacedFrames = false;
    int Shown = 0;
    // When the window last showed a frame; unpaced frames closer together than this are not drawn.
    std::optional<std::chrono::steady_clock::time_point> LastShown;

    OffscreenTarget* Target(int width, int height) {
        if (Offscreen && Offscreen->Surface->w == width && Offscreen->Surface->h == height) return Offscreen.get();
        Offscreen.reset();
        auto target = std::make_unique<OffscreenTarget>();
        target->Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!target->Surface) return nullptr;
        target->Renderer = SDL_CreateSoftwareRenderer(target->Surface);
        if (!target->Renderer) return nullptr;
        target->Player = std::make_unique<DrawListPlayer>(target->Renderer, Font, target->Surface->format->format);
        target->Player->SetLayerCaching(LayerCaching);
        target->Player->SetUniformFills(UniformFills);
        Offscreen = std::move(target);
        return Offscreen.get();
    }
};

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* window, std::shared_ptr<SdlTtfFont> font)
    : _impl(std::make_unique<Impl>()) {
    _impl->Window = window;
    _impl->Font = font ? std::move(font) : SdlTtfFont::CreateDefault();
    if (window) _impl->WindowPlayer = std::make_unique<DrawListPlayer>(window, _impl->Font, WindowFormat(window));
}

SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::SetLayerCaching(bool on) {
    _impl->LayerCaching = on;
    if (_impl->WindowPlayer) _impl->WindowPlayer->SetLayerCaching(on);
    if (_impl->Offscreen) _impl->Offscreen->Player->SetLayerCaching(on);
}

void SdlRenderBackend::SetUniformFills(bool on) {
    _impl->UniformFills = on;
    if (_impl->WindowPlayer) _impl->WindowPlayer->SetUniformFills(on);
    if (_impl->Offscreen) _impl->Offscreen->Player->SetUniformFills(on);
}

void SdlRenderBackend::SetUnpacedFrameLimit(bool on) { _impl->LimitUnpacedFrames = on; }
int SdlRenderBackend::ShownFrameCount() const { return _impl->Shown; }

const std::shared_ptr<SdlTtfFont>& SdlRenderBackend::TextFont() const { return _impl->Font; }
const DrawList& SdlRenderBackend::LastList() const { return _impl->Last; }

void SdlRenderBackend::Present(const DrawList& list) {
    _impl->Last = list;
    _impl->Presented = true;
    if (!_impl->Window) return;
    // Unpaced frames (start-up running its steps back to back) come faster than a display shows
    // them: one per display refresh is drawn, the rest only recorded. A paced frame always draws.
    const auto now = std::chrono::steady_clock::now();
    if (_impl->LimitUnpacedFrames && !Application::FramePacing() && _impl->LastShown &&
        now - *_impl->LastShown < UnpacedFrameInterval)
        return;
    _impl->LastShown = now;
    ++_impl->Shown;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->Window, &w, &h);
    SDL_SetRenderTarget(_impl->Window, nullptr);
    _impl->WindowPlayer->Replay(list, h, SDL_Color{0, 0, 0, 255});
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
    target->Player->Replay(list, list.Height(), SDL_Color{0, 0, 0, 0});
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
