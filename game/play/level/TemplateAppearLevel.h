#pragma once

#include <string>

#include "engine/async/Task.h"

namespace Game {

// When new board templates come into play, from "TemplateAppearLevelList".
class TemplateAppearLevel {
public:
    // (curLevel - a + 1) / (b - a): a the latest appear level at or below curLevel (1 when none),
    // b the next one above it. Past the last appearance (or for a level below 1, where the
    // formula has no meaning) the progress is 1.
    static engine::Task<float> GetProgressForNewAppear(int curLevel);
    // The first row, in file order, of the lowest appear level above curLevel; empty past the
    // last appearance.
    static engine::Task<std::string> GetNewTemplateName(int curLevel);
    // The highest appear level; 0 for a list without rows.
    static engine::Task<int> GetMaxAppearLevel();
};

}  // namespace Game
