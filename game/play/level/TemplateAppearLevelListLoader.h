#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/play/level/TemplateAppearLevelData.h"

namespace Game {

// Reads "TemplateAppearLevelList" once and keeps it; a failed read keeps nothing.
class TemplateAppearLevelListLoader {
public:
    engine::Task<std::shared_ptr<const TemplateAppearLevelData>> Load();

    // Lines split at line feeds; blank lines skipped; "name,level[,...]" with the name kept as
    // it stands and the level a decimal integer that may carry blanks and a sign. Throws
    // engine::FormatException for a line without a comma or a level that is not an integer.
    static TemplateAppearLevelData Parse(const std::string& text);

private:
    static engine::Task<std::shared_ptr<const TemplateAppearLevelData>> ParseAppearLevel();

    std::shared_ptr<const TemplateAppearLevelData> _appearLevelData;
};

}  // namespace Game
