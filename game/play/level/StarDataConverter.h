#pragma once

namespace Game {

// Turns the level progress of a save made before stars existed into stars, once per save: one
// star for each cleared difficulty of a main level or of a level of an unlocked pack.
class StarDataConverter {
public:
    // Nothing is written when any step fails; the next start tries again.
    static void ConvertLevelProgressToStar();
};

}  // namespace Game
