// Writes the game's sound clips, synthesised, as 16-bit mono WAV files into
// <data>/StreamingAssets/sound/<ClipName>.wav: short tones, chimes and clicks for the one-shots
// and a soft seamless loop for CoinLoop. The same inputs always give the same bytes.
//
// Usage: generate_sounds <data dir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Rate = 44100;
constexpr double TwoPi = 2.0 * std::numbers::pi;

enum class Wave { Sine, Triangle, Soft };  // Soft: a sine with a little third harmonic

// One clip's samples, -1..1. A looping clip wraps what runs past its end back to the start, so
// its seam does not click.
// `Peak` is the loudest sample once written: several clips often start together (a swap's end
// and a match), so each stays well under full scale, the quiet ticks and the loop lower still.
struct Clip {
    std::vector<double> Samples;
    bool Loop = false;
    double Peak = 0.5;

    explicit Clip(double seconds, bool loop = false, double peak = 0.5)
        : Samples(static_cast<std::size_t>(seconds * Rate), 0.0), Loop(loop), Peak(peak) {}

    void Add(std::size_t index, double value) {
        if (Loop)
            Samples[index % Samples.size()] += value;
        else if (index < Samples.size())
            Samples[index] += value;
    }
};

double Oscillator(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(phase);
        case Wave::Triangle: return 2.0 / std::numbers::pi * std::asin(std::sin(phase));
        case Wave::Soft: return 0.85 * std::sin(phase) + 0.15 * std::sin(3.0 * phase);
    }
    return 0.0;
}

// A note with a short attack and an exponential decay (`decay`: seconds to fall to about 37%).
// The frequency glides linearly from `from` to `to` over the note.
struct Note {
    double Start = 0;
    double Length = 0.1;
    double From = 440;
    double To = 0;  // 0: no glide
    double Gain = 0.5;
    double Attack = 0.004;
    double Decay = 0.1;
    Wave Shape = Wave::Sine;
};

void AddNote(Clip& clip, const Note& n) {
    const auto first = static_cast<std::size_t>(n.Start * Rate);
    const auto count = static_cast<std::size_t>(n.Length * Rate);
    const double to = n.To > 0 ? n.To : n.From;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double frequency = n.From + (to - n.From) * (t / n.Length);
        phase += TwoPi * frequency / Rate;
        double envelope = std::exp(-t / n.Decay);
        if (t < n.Attack) envelope *= t / n.Attack;
        // A short release so a cut-off tail does not click.
        const double left = n.Length - t;
        if (left < 0.005) envelope *= left / 0.005;
        clip.Add(first + i, n.Gain * envelope * Oscillator(n.Shape, phase));
    }
}

// A bell: a few inharmonic partials, the higher ones dying sooner.
void AddBell(Clip& clip, double start, double frequency, double gain, double length) {
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.25, 0.4}, {5.4, 0.1, 0.25}};
    for (const auto& p : partials)
        AddNote(clip, {start, length, frequency * p[0], 0, gain * p[1], 0.002, length * 0.35 * p[2], Wave::Sine});
}

// Deterministic noise (a small linear congruential generator), so builds give the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}
    double Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<double>(_state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

// Noise through a one-pole low-pass whose cut-off moves from `fromHz` to `toHz`, with a rise and
// fall in loudness: a whoosh.
void AddWhoosh(Clip& clip, double start, double length, double fromHz, double toHz, double gain, std::uint32_t seed) {
    Noise noise(seed);
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        const double cutoff = fromHz + (toHz - fromHz) * x;
        const double a = 1.0 - std::exp(-TwoPi * cutoff / Rate);
        low += a * (noise.Next() - low);
        band += a * (low - band);
        const double envelope = std::sin(std::numbers::pi * x);
        clip.Add(first + i, gain * envelope * envelope * (low - band) * 3.0);
    }
}

// A short percussive click: a burst of bright noise over a few milliseconds.
void AddClick(Clip& clip, double start, double gain, std::uint32_t seed, double length = 0.012) {
    Noise noise(seed);
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        clip.Add(first + i, gain * std::exp(-t / (length * 0.25)) * noise.Next());
    }
}

// Equal-tempered pitch by semitones from A4.
double Pitch(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

Clip Select() {
    Clip c(0.09, false, 0.35);
    AddNote(c, {0, 0.09, 1320, 1180, 0.45, 0.002, 0.025, Wave::Soft});
    AddClick(c, 0, 0.12, 7);
    return c;
}

Clip Tap() {
    Clip c(0.08, false, 0.35);
    AddNote(c, {0, 0.08, 900, 760, 0.5, 0.001, 0.02, Wave::Triangle});
    AddClick(c, 0, 0.15, 11, 0.008);
    return c;
}

Clip Swipe() {
    Clip c(0.16, false, 0.3);
    AddWhoosh(c, 0, 0.16, 800, 4000, 0.5, 21);
    return c;
}

Clip Moving() {
    Clip c(0.14, false, 0.35);
    AddNote(c, {0, 0.14, 420, 680, 0.35, 0.01, 0.08, Wave::Sine});
    AddWhoosh(c, 0, 0.14, 1500, 3000, 0.2, 23);
    return c;
}

Clip Put() {
    Clip c(0.12, false, 0.45);
    AddNote(c, {0, 0.12, 240, 170, 0.6, 0.001, 0.035, Wave::Sine});
    AddClick(c, 0, 0.2, 31, 0.01);
    return c;
}

Clip Fix() {
    Clip c(0.5);
    AddBell(c, 0, Pitch(E6), 0.35, 0.5);
    AddBell(c, 0.05, Pitch(B5) * 2, 0.15, 0.45);
    return c;
}

Clip FixAll() {
    Clip c(1.0);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) AddBell(c, 0.09 * i, Pitch(notes[i]), 0.3, 1.0 - 0.09 * i);
    return c;
}

Clip Cancel() {
    Clip c(0.22);
    AddNote(c, {0, 0.1, 330, 310, 0.35, 0.003, 0.08, Wave::Triangle});
    AddNote(c, {0.1, 0.12, 250, 220, 0.35, 0.003, 0.08, Wave::Triangle});
    return c;
}

Clip Complete() {
    Clip c(1.4);
    const int notes[] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i) AddBell(c, 0.07 * i, Pitch(notes[i]), 0.22, 1.4 - 0.07 * i);
    Noise sparkle(41);
    for (int i = 0; i < 10; ++i) {
        const double start = 0.45 + 0.08 * i;
        AddNote(c, {start, 0.12, Pitch(C7) * (1.0 + 0.25 * (sparkle.Next() + 1.0)), 0, 0.06, 0.001, 0.03, Wave::Sine});
    }
    return c;
}

Clip Coin() {
    Clip c(0.35);
    AddNote(c, {0, 0.08, Pitch(B5), 0, 0.35, 0.001, 0.06, Wave::Soft});
    AddNote(c, {0.07, 0.28, Pitch(E6), 0, 0.35, 0.001, 0.09, Wave::Soft});
    return c;
}

// Soft ticks of a sparkle, four to a loop, wrapped at the end so the repeat is seamless.
Clip CoinLoop() {
    Clip c(0.8, true, 0.25);
    const int notes[] = {E6, G6, E6, C7};
    for (int i = 0; i < 4; ++i) AddNote(c, {0.2 * i, 0.3, Pitch(notes[i]), 0, 0.12, 0.002, 0.05, Wave::Sine});
    return c;
}

Clip Appear() {
    Clip c(0.5);
    AddWhoosh(c, 0, 0.45, 500, 5000, 0.25, 51);
    for (int i = 0; i < 5; ++i) AddNote(c, {0.06 * i, 0.2, Pitch(C6 + 2 * i), 0, 0.1, 0.002, 0.06, Wave::Sine});
    return c;
}

Clip RoomDeco() {
    Clip c(0.5);
    AddNote(c, {0, 0.06, 300, 700, 0.4, 0.001, 0.03, Wave::Sine});
    AddBell(c, 0.05, Pitch(G5), 0.3, 0.45);
    return c;
}

Clip Glitter() {
    Clip c(0.6);
    Noise random(61);
    for (int i = 0; i < 9; ++i) {
        const double start = 0.055 * i;
        const double frequency = Pitch(G6) * (1.0 + 0.4 * (random.Next() + 1.0));
        AddNote(c, {start, 0.12, frequency, 0, 0.09, 0.001, 0.03, Wave::Sine});
    }
    return c;
}

Clip RoomComplete() {
    Clip c(1.6);
    const int notes[] = {G5 - 12, C5, E5, G5, C6, E6};
    for (int i = 0; i < 6; ++i) AddBell(c, 0.1 * i, Pitch(notes[i]), 0.22, 1.6 - 0.1 * i);
    return c;
}

Clip Chest() {
    Clip c(0.9);
    AddNote(c, {0, 0.15, 140, 90, 0.5, 0.002, 0.06, Wave::Triangle});
    AddClick(c, 0, 0.25, 71, 0.02);
    AddWhoosh(c, 0.1, 0.4, 1000, 6000, 0.2, 73);
    AddBell(c, 0.2, Pitch(C6), 0.25, 0.7);
    AddBell(c, 0.3, Pitch(G6), 0.18, 0.6);
    return c;
}

Clip NewRoom() {
    Clip c(1.0);
    AddWhoosh(c, 0, 0.4, 400, 2500, 0.3, 81);
    AddBell(c, 0.3, Pitch(C5), 0.2, 0.7);
    AddBell(c, 0.3, Pitch(E5), 0.2, 0.7);
    AddBell(c, 0.3, Pitch(G5), 0.2, 0.7);
    return c;
}

Clip HomePuzzleFix() {
    Clip c(0.4);
    AddBell(c, 0, Pitch(A5), 0.3, 0.4);
    AddClick(c, 0, 0.1, 91, 0.006);
    return c;
}

Clip HomePuzzleComplete() {
    Clip c(1.3);
    const int notes[] = {C5, E5, G5, C6, G5, C6, E6};
    for (int i = 0; i < 7; ++i) AddBell(c, 0.08 * i, Pitch(notes[i]), 0.2, 1.3 - 0.08 * i);
    return c;
}

Clip SwipeToScroll() {
    Clip c(0.3, false, 0.35);
    AddWhoosh(c, 0, 0.3, 600, 2000, 0.45, 101);
    return c;
}

Clip HomePuzzleFirework() {
    Clip c(1.2);
    AddWhoosh(c, 0, 0.35, 2000, 500, 0.25, 111);
    AddNote(c, {0.35, 0.4, 90, 50, 0.5, 0.001, 0.12, Wave::Sine});
    AddClick(c, 0.35, 0.35, 113, 0.05);
    Noise crackle(115);
    for (int i = 0; i < 14; ++i) AddClick(c, 0.45 + 0.045 * i + 0.01 * crackle.Next(), 0.12, 117 + i, 0.006);
    return c;
}

// Scales the clip so its loudest sample sits at its peak, and writes it as 16-bit PCM.
void WriteWav(const fs::path& path, const Clip& clip) {
    double loudest = 0;
    for (double s : clip.Samples) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? clip.Peak / loudest : 0;
    std::vector<std::int16_t> pcm(clip.Samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(clip.Samples[i] * scale, -1.0, 1.0) * 32767.0));

    auto u32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& out, std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string bytes = "RIFF";
    u32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    u32(bytes, 16);
    u16(bytes, 1);  // PCM
    u16(bytes, 1);  // mono
    u32(bytes, Rate);
    u32(bytes, Rate * 2);
    u16(bytes, 2);
    u16(bytes, 16);
    bytes += "data";
    u32(bytes, dataBytes);
    for (std::int16_t s : pcm) u16(bytes, static_cast<std::uint16_t>(s));

    // Written beside and renamed into place, so a running game never reads half a file.
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_sounds <data dir>\n");
        return 2;
    }
    try {
        // One entry per clip of the game's audio map, by its property name.
        const std::map<std::string, std::function<Clip()>> clips = {
            {"Select", Select},
            {"Tap", Tap},
            {"Swipe", Swipe},
            {"Moving", Moving},
            {"Put", Put},
            {"Fix", Fix},
            {"FixAll", FixAll},
            {"Cancel", Cancel},
            {"Complete", Complete},
            {"Coin", Coin},
            {"CoinLoop", CoinLoop},
            {"Appear", Appear},
            {"RoomDeco", RoomDeco},
            {"Glitter", Glitter},
            {"RoomComplete", RoomComplete},
            {"Chest", Chest},
            {"NewRoom", NewRoom},
            {"HomePuzzleFix", HomePuzzleFix},
            {"HomePuzzleComplete", HomePuzzleComplete},
            {"SwipeToScroll", SwipeToScroll},
            {"HomePuzzleFirework", HomePuzzleFirework},
        };
        const fs::path folder = fs::path(argv[1]) / "StreamingAssets" / "sound";
        fs::create_directories(folder);
        for (const auto& [name, make] : clips) WriteWav(folder / (name + ".wav"), make());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
