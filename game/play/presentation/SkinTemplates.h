#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// The skin resources are content files ("Skin/<key>.json" for trails and success effects,
// "SkinFrames/Skin_<key>.json" for frames); this registers each file that exists as the object
// template of the same name, built from the file when instantiated.
class SkinTemplates {
public:
    // Safe to call again; picks up the files present now.
    static void RegisterTemplates();
    static std::string TrailPath(SkinKey key);  // "Skin/<key>", also the success effects'
    static std::string FramePath(SkinKey key);  // "SkinFrames/Skin_<key>"

    // Fills `root` from the file's parsed text (a discarded parse when it did not parse);
    // engine::Exception naming the resource when malformed.
    static void Build(engine::GameObject& root, const std::string& resourceName, const nlohmann::json& json);
};

}  // namespace Game
