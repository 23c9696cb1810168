#pragma once
// The sound clips a scene's audio map offers: one WAV per clip name in the build's
// "sound" folder beside the shipped pictures.
#include <string>
#include <string_view>

namespace Game {
class AudioMap;
}

namespace Game::SceneSounds {

// <streaming assets>/sound
std::string Folder();
std::string ClipPath(std::string_view clipName);

// Adds the scene's audio map, every clip read from Folder() and named as its property. Clips are
// read once per run and shared by the scenes. A missing or unreadable clip is logged as an error
// naming its file and stays silent; the rest still play.
AudioMap* PlaceAudioMap();

}  // namespace Game::SceneSounds
