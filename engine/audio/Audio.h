#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device the audio components talk to, and the clock that ends their voices.
// Hooks into the frame loop on first use (or Install); ResetEngineState cuts every voice and puts
// the default NullAudioBackend back.
class Audio {
public:
    // Adds the voice clock to the frame loop's input phase and registers the clip loader
    // (.wav, .ogg). Idempotent; sources call it when they first play.
    static void Install();
    static void Uninstall();

    // nullptr restores a fresh NullAudioBackend. Voices of the old backend are cut (StopAll) and
    // forgotten: sources that were playing report stopped. The listener's state is handed over.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static std::shared_ptr<AudioBackend> GetBackend();

    // Voices the engine counts as sounding (started, not stopped, length not yet passed).
    static int ActiveVoiceCount();
};

}  // namespace engine
