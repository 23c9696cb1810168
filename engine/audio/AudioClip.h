#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A sound asset. Clips are compared by identity (the same loaded object), never by content:
// two files with the same samples are two clips.
class AudioClip : public Object {
public:
    // A clip with no file behind it (generated sounds, tests).
    AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100);
    ~AudioClip() override;

    // A .wav file's bytes: length, channels and frequency come from its RIFF header. Throws
    // FormatException when the header is not a wave with a format and a data chunk.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes, std::string filePath = {});
    // An Ogg Vorbis file's bytes: channels and frequency from the identification header, the
    // length from the last page's sample position (0 when it cannot be read cheaply).
    static std::shared_ptr<AudioClip> FromOgg(std::string name, std::string bytes, std::string filePath = {});

    // Lets Resources::Load<AudioClip> read .wav and .ogg files. Idempotent; done at start-up.
    static void RegisterLoader();

    // Seconds at pitch 1.
    float Length() const { return _length; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Where the clip was loaded from, empty for an in-memory clip.
    const std::string& FilePath() const { return _filePath; }
    // The whole file as loaded (for a backend that decodes from memory); empty for an in-memory clip.
    const std::string& Bytes() const { return _bytes; }

private:
    float _length;
    int _channels;
    int _frequency;
    std::string _filePath;
    std::string _bytes;
};

}  // namespace engine
