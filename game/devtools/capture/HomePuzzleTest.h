#pragma once
// The home-puzzle scene for recording the top page on its own: when it starts it hides its
// template object, shows the tab bar with the Top tab on and the top page's backdrop, and opens
// the top page on home puzzle 1 (Normal, latest level 1) with its opening animation. The scene
// assembly builds those pages and hands them over.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {
class UITop;
class UITopBackground;
class UITopFooter;
}  // namespace Game

namespace Game::DevTools {

class HomePuzzleTest : public engine::Component {
public:
    static constexpr const char* SceneName = "HomePuzzleTest";
    static constexpr int HomePuzzleNo = 1;
    static constexpr int LatestLevel = 1;

    struct Parts {
        // An object of the scene's layout that is hidden once the scene runs.
        engine::GameObject* TestTemplate = nullptr;
        UITopFooter* Footer = nullptr;
        UITopBackground* TopBackground = nullptr;
        UITop* Top = nullptr;
    };
    void Setup(const Parts& parts);

    // Whether the start ran (and with it the top page's show began).
    bool Started() const { return _started; }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _testTemplate;
    engine::Ref<UITopFooter> _footer;
    engine::Ref<UITopBackground> _topBackground;
    engine::Ref<UITop> _top;
    bool _started = false;
};

}  // namespace Game::DevTools
