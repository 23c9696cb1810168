#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Game {

// Board templates are content files ("BoardTemplates/<stem>_LINED.json"); this turns one into an
// object template: a root with BoardTemplate and one child per piece with PieceTemplate, a
// MeshRenderer and, where the file gives one, a BoxCollider.
class BoardTemplateLoader {
public:
    // Registers an object template under the resource name of every board template in the
    // template table, each built from its file when instantiated. Safe to call again.
    static void RegisterTemplates();

    // Fills `root` from the file's text. Throws engine::Exception naming the template when the
    // file is missing or malformed.
    static void Build(engine::GameObject& root, const std::string& resourceName);
    static void BuildFromText(engine::GameObject& root, const std::string& resourceName, const std::string& text);

    static std::string ResourceName(const std::string& templateName) {
        return "BoardTemplates/" + templateName + "_LINED";
    }
};

}  // namespace Game
