// Decoding a photo-sized JPEG through engine::DecodeJpeg beside the bare tjDecompress2 call it
// wraps, so the wrapper's overhead (header check, limits, handle, zeroed buffer) reads as a ratio.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/image/ImageCodec.h"

namespace {

constexpr int Width = 2048;
constexpr int Height = 3072;

// Smooth gradients with a ripple and some fine grain, so the scan is as busy as a photo's.
const std::vector<std::uint8_t>& PhotoJpeg() {
    static const std::vector<std::uint8_t> bytes = [] {
        engine::PixelImage image(Width, Height);
        std::uint32_t seed = 12345;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                int grain = static_cast<int>(seed >> 28) - 8;
                double ripple = 40.0 * std::sin(x * 0.013) * std::cos(y * 0.021);
                std::uint8_t* p = image.At(x, y);
                p[0] = static_cast<std::uint8_t>(
                    std::clamp(x * 200 / Width + 20 + grain + static_cast<int>(ripple), 0, 255));
                p[1] = static_cast<std::uint8_t>(std::clamp(y * 200 / Height + 30 + grain, 0, 255));
                p[2] = static_cast<std::uint8_t>(std::clamp(128 + static_cast<int>(ripple) - grain, 0, 255));
                p[3] = 255;
            }
        return engine::EncodeJpeg(image, 90);
    }();
    return bytes;
}

void BM_EngineDecodeJpeg(benchmark::State& state) {
    const auto& jpeg = PhotoJpeg();
    for (auto _ : state) {
        engine::PixelImage image = engine::DecodeJpeg(jpeg);
        benchmark::DoNotOptimize(image.Pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Width * Height * 4);
}

// The library alone: one handle and one output buffer, reused.
void BM_BareTjDecompress2(benchmark::State& state) {
    const auto& jpeg = PhotoJpeg();
    tjhandle handle = tjInitDecompress();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width) * Height * 4);
    for (auto _ : state) {
        if (tjDecompress2(handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels.data(), Width, 0, Height,
                          TJPF_RGBA, 0) != 0) {
            state.SkipWithError(tjGetErrorStr2(handle));
            break;
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    tjDestroy(handle);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Width * Height * 4);
}

}  // namespace

BENCHMARK(BM_EngineDecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTjDecompress2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
