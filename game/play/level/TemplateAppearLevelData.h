#pragma once

#include <string>
#include <vector>

namespace Game {

// The rows of "TemplateAppearLevelList" in file order: entry i of both lists is one row.
class TemplateAppearLevelData {
public:
    std::vector<int> AppearLevelList;
    std::vector<std::string> AppearTemplateNameList;
};

}  // namespace Game
