#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where sound is heard. Its volume and pause are global, as on common engines: they apply to
// every source whether or not a listener is in the scene, and they reset with the engine.
class AudioListener : public Component {
public:
    ENGINE_CLONEABLE(AudioListener)

    static float Volume();
    // Clamped to 0..1; a factor on every voice, applied by the backend.
    static void SetVolume(float volume);
    static bool IsPaused();
    // Holds every voice; their time stops until unpaused.
    static void SetPause(bool paused);
};

}  // namespace engine
