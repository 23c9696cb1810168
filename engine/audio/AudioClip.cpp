#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

std::uint32_t ReadU32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t ReadU16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint64_t ReadU64(const std::string& b, std::size_t at) {
    return static_cast<std::uint64_t>(ReadU32(b, at)) | static_cast<std::uint64_t>(ReadU32(b, at + 4)) << 32;
}

bool TagAt(const std::string& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

std::shared_ptr<Object> LoadClipFile(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string name = std::filesystem::path(path).filename().string();
    std::string ext = std::filesystem::path(file).extension().string();
    try {
        if (ext == ".ogg") return AudioClip::FromOgg(name, bytes.str(), file);
        return AudioClip::FromWav(name, bytes.str(), file);
    } catch (const FormatException& e) {
        Log::Warning(std::string("Unreadable sound '") + path + "': " + e.what());
        return nullptr;
    }
}

// Any use of clips links this file, so loading by name works before the first sound plays.
const bool s_loaderRegistered = (AudioClip::RegisterLoader(), true);

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : Object(std::move(name)), _length(lengthSeconds), _channels(channels), _frequency(frequency) {}

AudioClip::~AudioClip() = default;

void AudioClip::RegisterLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, LoadClipFile);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes, std::string filePath) {
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        throw FormatException("Not a RIFF wave file: " + name);
    std::uint16_t channels = 0, blockAlign = 0;
    std::uint32_t frequency = 0;
    bool haveFormat = false;
    std::optional<std::uint64_t> dataSize;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint64_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        if (TagAt(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) throw FormatException("Truncated wave format chunk: " + name);
            channels = ReadU16(bytes, body + 2);
            frequency = ReadU32(bytes, body + 4);
            blockAlign = ReadU16(bytes, body + 12);
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            // A cut-off file still plays what it holds; count only the bytes that are there.
            dataSize = std::min<std::uint64_t>(size, bytes.size() - body);
            if (haveFormat) break;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !dataSize) throw FormatException("Wave file without format or data chunk: " + name);
    if (channels == 0 || frequency == 0 || blockAlign == 0)
        throw FormatException("Wave file with an empty format: " + name);
    float length = static_cast<float>(static_cast<double>(*dataSize / blockAlign) / frequency);
    auto clip = std::make_shared<AudioClip>(std::move(name), length, channels, static_cast<int>(frequency));
    clip->_filePath = std::move(filePath);
    clip->_bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::string bytes, std::string filePath) {
    if (!TagAt(bytes, 0, "OggS")) throw FormatException("Not an Ogg file: " + name);
    int channels = 0;
    std::uint32_t frequency = 0;
    // First page: 27-byte header, segment table, then the Vorbis identification packet.
    if (bytes.size() >= 27) {
        std::size_t segments = static_cast<unsigned char>(bytes[26]);
        std::size_t packet = 27 + segments;
        if (packet + 16 <= bytes.size() && bytes[packet] == 1 && bytes.compare(packet + 1, 6, "vorbis") == 0) {
            channels = static_cast<unsigned char>(bytes[packet + 11]);
            frequency = ReadU32(bytes, packet + 12);
        }
    }
    float length = 0.0f;
    if (frequency > 0) {
        // The last page's granule position is the stream's total sample count.
        for (std::size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0; at > 0; --at) {
            if (TagAt(bytes, at, "OggS")) {
                std::uint64_t granule = ReadU64(bytes, at + 6);
                if (granule != ~std::uint64_t{0}) length = static_cast<float>(static_cast<double>(granule) / frequency);
                break;
            }
        }
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), length, channels, static_cast<int>(frequency));
    clip->_filePath = std::move(filePath);
    clip->_bytes = std::move(bytes);
    return clip;
}

}  // namespace engine
