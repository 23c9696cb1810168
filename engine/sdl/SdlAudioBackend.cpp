#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace engine::sdl {

namespace {

constexpr int Channels = 32;

struct ChunkEntry {
    std::weak_ptr<const AudioClip> Clip;
    Mix_Chunk* Chunk = nullptr;
};

struct Voice {
    int Channel = -1;
    float Volume = 1;
    bool Muted = false;
    bool Paused = false;
};

// ALSA prints every failed probe of a machine without a sound card straight to stderr (eight
// lines before the one that matters). Its messages go to the debug log instead; the failure
// itself still reaches the caller as one exception.
void AlsaMessage(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" +
               (function ? function : "") + "): " + text + (err ? std::string(": ") + std::strerror(-err) : ""));
}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// The library SDL loads for its ALSA driver; kept open while a backend lives so the handler
// stays in place.
void* QuietAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return nullptr;
    using SetHandler = int (*)(AlsaHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&AlsaMessage);
    return library;
}

void RestoreAlsa(void* library) {
    if (!library) return;
    using SetHandler = int (*)(AlsaHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(nullptr);
    dlclose(library);
}

}  // namespace

struct SdlAudioBackend::Impl {
    void* Alsa = nullptr;
    std::map<const AudioClip*, ChunkEntry> Chunks;
    std::map<AudioVoiceId, Voice> Voices;
    float ListenerVolume = 1;
    bool ListenerPaused = false;

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = Chunks.find(clip.get());
        if (it != Chunks.end() && !it->second.Clip.expired()) return it->second.Chunk;
        if (it != Chunks.end()) {  // a new clip at a freed clip's address
            Mix_FreeChunk(it->second.Chunk);
            Chunks.erase(it);
        }
        if (clip->Bytes().empty()) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Warning("Sound " + clip->Name() + " could not be decoded: " + Mix_GetError());
            return nullptr;
        }
        Chunks[clip.get()] = {clip, chunk};
        return chunk;
    }

    // Chunks of clips that are gone and no longer sounding on any channel.
    void DropUnusedChunks() {
        for (auto it = Chunks.begin(); it != Chunks.end();) {
            bool playing = false;
            for (int c = 0; c < Channels && !playing; ++c)
                playing = Mix_Playing(c) && Mix_GetChunk(c) == it->second.Chunk;
            if (it->second.Clip.expired() && !playing) {
                Mix_FreeChunk(it->second.Chunk);
                it = Chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

    void ApplyVolume(const Voice& v) const {
        float volume = v.Muted ? 0.0f : std::clamp(v.Volume, 0.0f, 1.0f) * std::clamp(ListenerVolume, 0.0f, 1.0f);
        Mix_Volume(v.Channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }

    Voice* Find(AudioVoiceId id) {
        auto it = Voices.find(id);
        return it == Voices.end() ? nullptr : &it->second;
    }
};

SdlAudioBackend::SdlAudioBackend(const std::string& driver) : _impl(std::make_unique<Impl>()) {
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    _impl->Alsa = QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::string error = SDL_GetError();
        RestoreAlsa(_impl->Alsa);
        throw Exception("No audio: " + error);
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        RestoreAlsa(_impl->Alsa);
        throw Exception("No audio device: " + error);
    }
    Mix_AllocateChannels(Channels);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : _impl->Chunks) Mix_FreeChunk(entry.Chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RestoreAlsa(_impl->Alsa);
}

void SdlAudioBackend::Play(AudioVoiceId voice, const AudioVoiceRequest& request) {
    Stop(voice);
    _impl->DropUnusedChunks();
    Mix_Chunk* chunk = _impl->ChunkFor(request.Clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, request.Loop ? -1 : 0);
    if (channel < 0) {
        Log::Debug("No free mixer channel for " + request.Clip->Name());
        return;
    }
    // A channel that finished a released voice is free again; forget whoever had it.
    std::erase_if(_impl->Voices, [channel](const auto& entry) { return entry.second.Channel == channel; });
    Voice v{channel, request.Volume, request.Muted, false};
    _impl->ApplyVolume(v);
    if (_impl->ListenerPaused) Mix_Pause(channel);
    _impl->Voices[voice] = v;
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        Mix_HaltChannel(v->Channel);
        _impl->Voices.erase(voice);
    }
}

void SdlAudioBackend::Pause(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        v->Paused = true;
        Mix_Pause(v->Channel);
    }
}

void SdlAudioBackend::Resume(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        v->Paused = false;
        if (!_impl->ListenerPaused) Mix_Resume(v->Channel);
    }
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume, bool muted) {
    if (Voice* v = _impl->Find(voice)) {
        v->Volume = volume;
        v->Muted = muted;
        _impl->ApplyVolume(*v);
    }
}

void SdlAudioBackend::Release(AudioVoiceId voice) { _impl->Voices.erase(voice); }

void SdlAudioBackend::SetListenerVolume(float volume) {
    _impl->ListenerVolume = volume;
    for (auto& [id, v] : _impl->Voices) _impl->ApplyVolume(v);
}

void SdlAudioBackend::SetListenerPaused(bool paused) {
    _impl->ListenerPaused = paused;
    for (auto& [id, v] : _impl->Voices) {
        if (paused)
            Mix_Pause(v.Channel);
        else if (!v.Paused)
            Mix_Resume(v.Channel);
    }
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    _impl->Voices.clear();
}

bool SdlAudioBackend::IsVoicePlaying(AudioVoiceId voice) const {
    auto it = _impl->Voices.find(voice);
    return it != _impl->Voices.end() && Mix_Playing(it->second.Channel) && !Mix_Paused(it->second.Channel);
}

SdlAudioOpening::SdlAudioOpening(std::string driver) {
    _thread = std::thread([this, driver = std::move(driver)] {
        std::shared_ptr<SdlAudioBackend> backend;
        std::string error;
        try {
            backend = std::make_shared<SdlAudioBackend>(driver);
        } catch (const std::exception& e) {
            error = e.what();
        }
        std::lock_guard lock(_mutex);
        _backend = std::move(backend);
        _error = std::move(error);
        _ended = true;
    });
}

SdlAudioOpening::~SdlAudioOpening() {
    if (_thread.joinable()) _thread.join();
}

bool SdlAudioOpening::HandOver() {
    std::shared_ptr<SdlAudioBackend> backend;
    std::string error;
    {
        std::lock_guard lock(_mutex);
        if (!_ended) return false;
        if (_handedOver) return true;
        _handedOver = true;
        backend = std::move(_backend);
        error = std::move(_error);
    }
    if (backend)
        Audio::SetBackend(std::move(backend));
    else
        Log::Warning("Playing without sound: " + error);
    return true;
}

}  // namespace engine::sdl
