/*
 * Plays clips through SDL_mixer: a voice id maps to a mixer channel, and decoded chunks are cached
 * by clip so that repeated sounds skip decoding. The backend's constructor loads the library and
 * opens the device, which SdlAudioOpening does on a thread of its own; HandOver then gives the
 * result to Audio on the thread that calls it. Pausing has two sources, the voice and the
 * listener, and a voice sounds only when neither holds it.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/audio/Audio.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace engine::sdl {

namespace {

// Size of the mixer's channel pool, so the most sounds heard at once; Play drops a sound when all
// channels are taken.
constexpr int Channels = 32;

// SDL_mixer is loaded with the sound device, on the thread that opens it: linked into the game it
// would bring its decoders and their libraries (a dozen or more) into every launch, headless ones
// and those without a sound card too, before the first line of the game runs. Loaded once and kept
// for the life of the process.
struct MixerLibrary {
    int (*Init)(int);
    void (*Quit)();
    int (*OpenAudio)(int, Uint16, int, int);
    void (*CloseAudio)();
    int (*AllocateChannels)(int);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    void (*FreeChunk)(Mix_Chunk*);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
    int (*HaltChannel)(int);
    void (*Pause)(int);
    void (*Resume)(int);
    int (*Paused)(int);
    int (*Playing)(int);
    int (*Volume)(int, int);
    Mix_Chunk* (*GetChunk)(int);
    std::string Error;  // why it could not be loaded; empty once it is
};

const char* const MixerLibraryName = "libSDL2_mixer-2.0.so.0";

MixerLibrary LoadMixer() {
    MixerLibrary mixer{};
    // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load instead
    // of a later call.
    void* library = dlopen(MixerLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        mixer.Error = std::string(MixerLibraryName) + " could not be loaded" + (error ? std::string(": ") + error : "");
        return mixer;
    }
    // Only the first missing function is named in Error. A non-empty Error makes the backend's
    // constructor throw, so the null pointers left in the table are not called.
    bool complete = true;
    auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function && complete) {
            complete = false;
            mixer.Error = std::string(MixerLibraryName) + " has no " + name;
        }
    };
    bind(mixer.Init, "Mix_Init");
    bind(mixer.Quit, "Mix_Quit");
    bind(mixer.OpenAudio, "Mix_OpenAudio");
    bind(mixer.CloseAudio, "Mix_CloseAudio");
    bind(mixer.AllocateChannels, "Mix_AllocateChannels");
    bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(mixer.FreeChunk, "Mix_FreeChunk");
    bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(mixer.HaltChannel, "Mix_HaltChannel");
    bind(mixer.Pause, "Mix_Pause");
    bind(mixer.Resume, "Mix_Resume");
    bind(mixer.Paused, "Mix_Paused");
    bind(mixer.Playing, "Mix_Playing");
    bind(mixer.Volume, "Mix_Volume");
    bind(mixer.GetChunk, "Mix_GetChunk");
    return mixer;
}

// The loaded library; every backend exists only once it has loaded.
const MixerLibrary& Mixer() {
    // The static is initialized once even when threads race for it. A failed load is kept too:
    // later backends report the same error without another try.
    static const MixerLibrary mixer = LoadMixer();
    return mixer;
}

// The clip is held weakly, so the cache does not keep it alive, and expiry shows that its address
// may since belong to another clip.
struct ChunkEntry {
    std::weak_ptr<const AudioClip> Clip;
    Mix_Chunk* Chunk = nullptr;
};

// Paused records the voice's own pause only; a pause of the whole listener is kept in Impl.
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
    // ALSA passes negative errno values, so err -2 is looked up as 2, "No such file or directory".
    // Messages longer than 511 characters are cut to fit the buffer.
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
    // A null handler puts ALSA's default one back, before this reference to the library is given
    // up.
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

    // Returns the cached chunk while its clip lives, otherwise decodes the clip and caches the
    // result. Null for an empty clip or a failed decode; Play then starts nothing.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = Chunks.find(clip.get());
        if (it != Chunks.end() && !it->second.Clip.expired()) return it->second.Chunk;
        if (it != Chunks.end()) {  // a new clip at a freed clip's address
            Mixer().FreeChunk(it->second.Chunk);
            Chunks.erase(it);
        }
        if (clip->Bytes().empty()) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
        // The 1 makes the mixer close rw itself, whether or not decoding succeeds.
        Mix_Chunk* chunk = rw ? Mixer().LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            // Mix_GetError is a macro for SDL_GetError, so it needs no entry in the table of
            // loaded functions.
            Log::Warning("Sound " + clip->Name() + " could not be decoded: " + Mix_GetError());
            return nullptr;
        }
        Chunks[clip.get()] = {clip, chunk};
        return chunk;
    }

    // Chunks of clips that are gone and no longer sounding on any channel.
    void DropUnusedChunks() {
        // Both tests are needed: a finished channel still reports its last chunk, and a busy one
        // may be playing another. Paused channels count as playing, so their chunks stay.
        for (auto it = Chunks.begin(); it != Chunks.end();) {
            bool playing = false;
            for (int c = 0; c < Channels && !playing; ++c)
                playing = Mixer().Playing(c) && Mixer().GetChunk(c) == it->second.Chunk;
            if (it->second.Clip.expired() && !playing) {
                Mixer().FreeChunk(it->second.Chunk);
                it = Chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

    void ApplyVolume(const Voice& v) const {
        // Rounds to the nearest of the mixer's 128 steps: volume 0.7 with listener volume 0.5
        // gives 0.35 * 128 + 0.5 = 45.3, so 45, where plain truncation would give 44.
        float volume = v.Muted ? 0.0f : std::clamp(v.Volume, 0.0f, 1.0f) * std::clamp(ListenerVolume, 0.0f, 1.0f);
        Mixer().Volume(v.Channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }

    // Null for an id that was stopped, released or never started, which turns the calls below into
    // no-ops.
    Voice* Find(AudioVoiceId id) {
        auto it = Voices.find(id);
        return it == Voices.end() ? nullptr : &it->second;
    }
};

SdlAudioBackend::SdlAudioBackend(const std::string& driver) : _impl(std::make_unique<Impl>()) {
    if (!Mixer().Error.empty()) throw Exception("No audio: " + Mixer().Error);
    // SDL reads the hint while the audio subsystem starts, so it has to be set before
    // SDL_InitSubSystem; the ALSA handler goes in early too, as the probing happens there.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    _impl->Alsa = QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // The text is copied before the cleanup, which may overwrite SDL's last error. A
        // constructor that throws gets no destructor call, so each failure path undoes the earlier
        // steps itself.
        std::string error = SDL_GetError();
        RestoreAlsa(_impl->Alsa);
        throw Exception("No audio: " + error);
    }
    Mixer().Init(MIX_INIT_OGG);
    // Stereo at 44100 Hz with a buffer of 1024 sample frames, about 23 ms of sound.
    if (Mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = Mix_GetError();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        RestoreAlsa(_impl->Alsa);
        throw Exception("No audio device: " + error);
    }
    Mixer().AllocateChannels(Channels);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted before their chunks are freed, and the chunks go while the mixer is
    // still open.
    Mixer().HaltChannel(-1);
    for (auto& [clip, entry] : _impl->Chunks) Mixer().FreeChunk(entry.Chunk);
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    RestoreAlsa(_impl->Alsa);
}

void SdlAudioBackend::Play(AudioVoiceId voice, const AudioVoiceRequest& request) {
    Stop(voice);
    _impl->DropUnusedChunks();
    Mix_Chunk* chunk = _impl->ChunkFor(request.Clip);
    if (!chunk) return;
    // Channel -1 takes the first free one; loops are repeats, so 0 plays once and -1 goes on until
    // halted; the last -1 sets no time limit.
    int channel = Mixer().PlayChannelTimed(-1, chunk, request.Loop ? -1 : 0, -1);
    if (channel < 0) {
        Log::Debug("No free mixer channel for " + request.Clip->Name());
        return;
    }
    // A channel that finished a released voice is free again; forget whoever had it.
    std::erase_if(_impl->Voices, [channel](const auto& entry) { return entry.second.Channel == channel; });
    Voice v{channel, request.Volume, request.Muted, false};
    // A channel keeps the volume of its previous sound, so it is set anew for each voice.
    _impl->ApplyVolume(v);
    // The voice's own Paused stays false, so it starts to sound when the listener is resumed.
    if (_impl->ListenerPaused) Mixer().Pause(channel);
    _impl->Voices[voice] = v;
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        Mixer().HaltChannel(v->Channel);
        _impl->Voices.erase(voice);
    }
}

void SdlAudioBackend::Pause(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        v->Paused = true;
        Mixer().Pause(v->Channel);
    }
}

void SdlAudioBackend::Resume(AudioVoiceId voice) {
    if (Voice* v = _impl->Find(voice)) {
        v->Paused = false;
        // While the listener is paused only the flag changes; SetListenerPaused(false) resumes the
        // channel later.
        if (!_impl->ListenerPaused) Mixer().Resume(v->Channel);
    }
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume, bool muted) {
    if (Voice* v = _impl->Find(voice)) {
        v->Volume = volume;
        v->Muted = muted;
        _impl->ApplyVolume(*v);
    }
}

// Forgets the id without halting the channel: the sound plays on to its end, out of reach of later
// volume and pause calls, though StopAll still silences it.
void SdlAudioBackend::Release(AudioVoiceId voice) { _impl->Voices.erase(voice); }

void SdlAudioBackend::SetListenerVolume(float volume) {
    _impl->ListenerVolume = volume;
    for (auto& [id, v] : _impl->Voices) _impl->ApplyVolume(v);
}

void SdlAudioBackend::SetListenerPaused(bool paused) {
    _impl->ListenerPaused = paused;
    for (auto& [id, v] : _impl->Voices) {
        // Resuming the listener skips voices that were paused on their own.
        if (paused)
            Mixer().Pause(v.Channel);
        else if (!v.Paused)
            Mixer().Resume(v.Channel);
    }
}

void SdlAudioBackend::StopAll() {
    Mixer().HaltChannel(-1);
    _impl->Voices.clear();
}

bool SdlAudioBackend::IsVoicePlaying(AudioVoiceId voice) const {
    auto it = _impl->Voices.find(voice);
    // The mixer reports a paused channel as playing, hence the second test; a paused voice gives
    // false.
    return it != _impl->Voices.end() && Mixer().Playing(it->second.Channel) && !Mixer().Paused(it->second.Channel);
}

SdlAudioOpening::SdlAudioOpening(std::string driver) {
    // Where no thread can be started, the device opens here, as it did before the thread.
    try {
        // The driver name is captured by value because the thread may outlive this call, and the
        // destructor joins because the thread uses this object.
        _thread = std::thread([this, driver] { Open(driver); });
    } catch (const std::system_error&) {
        Open(driver);
    }
}

void SdlAudioOpening::Open(const std::string& driver) {
    std::shared_ptr<SdlAudioBackend> backend;
    std::string error;
    try {
        backend = std::make_shared<SdlAudioBackend>(driver);
    } catch (const std::exception& e) {
        // Kept as text for HandOver to log; an exception that left the thread's function would end
        // the process.
        error = e.what();
    }
    // Taken only to publish the result, so HandOver does not wait while the device opens.
    std::lock_guard lock(_mutex);
    _backend = std::move(backend);
    _error = std::move(error);
    _ended = true;
}

SdlAudioOpening::~SdlAudioOpening() {
    if (_thread.joinable()) _thread.join();
}

// Meant to be polled: false while the device is still opening, true from then on. Only the first
// call after the end installs the backend or logs the error, and it does so after releasing the
// lock.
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
