#pragma once
// The content checker's developer scene (`puzzle --scene Checker`): six buttons, each running one
// check of ContentChecker and writing its findings to the log. Headless it runs all six and
// prints them (`puzzle --scene Checker --headless`).
#include <iosfwd>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/devtools/checker/ContentChecker.h"

namespace Game {
class UIMyButton;
}

namespace Game::DevTools {

inline constexpr const char* CheckerSceneName = "Checker";

class Checker : public engine::Component {
public:
    // The folders default to this run's (CheckerFolders::FromApplication) when not given.
    void Setup(UIMyButton* bundlePictureButton, UIMyButton* pagesPictureButton, UIMyButton* templateButton,
               UIMyButton* checkEnoughButton, UIMyButton* fbxButton, UIMyButton* duplicateLevelButton,
               std::optional<CheckerFolders> folders = std::nullopt);

    // Each runs its check and logs what it finds; a missing folder or list throws.
    void OnBundlePictureClick();
    void OnPagesPictureClick();
    void OnTemplateClick();
    void OnCheckEnoughClick();
    void OnFbx();
    void OnDuplicateLevel();

private:
    ContentChecker Make() const;

    std::optional<CheckerFolders> _folders;
};

// The six checks' findings under a heading each; a check that fails prints its error and the
// others still run. 0 when every check ran, 1 otherwise.
int RunCheckerHeadless(std::ostream& out, const CheckerFolders& folders);

void BuildCheckerScene(engine::Scene& scene);

}  // namespace Game::DevTools
