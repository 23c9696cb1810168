#pragma once
// Developer scenes that show the game's screens one by one for visual checks, each driven by a
// panel of buttons (`puzzle --scene UIDevDialog` and the others below). A preview scene opens
// without the start scene, so the panels that need them bring up the services themselves.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Ostrinel::ReviewDialog {
class ReviewDialogWithTapViewController;
}

namespace Game {
class UIFooter;
class UIHeaderGemAnimation;
class UIMyButton;
}  // namespace Game

namespace Game::DevTools {

inline constexpr const char* UIDevLevelListSceneName = "UIDevLevelList";
inline constexpr const char* UIDevOldSceneName = "UIDevOld";
inline constexpr const char* UIDevSceneName = "UIDev";
inline constexpr const char* UIDevDailyBonusSceneName = "UIDevDailyBonus";
inline constexpr const char* UIDevDialogSceneName = "UIDevDialog";

// The outside services, the sound service and the texts, in that order, without waiting for the
// texts. The hub completes at once when it is up; the sound service warns when it exists.
engine::Task<void> StartPreviewServices(engine::CancellationToken ct);

class UIDevLevelList : public engine::Component {
public:
    void Setup(UIMyButton* levelListButton, UIMyButton* levelGroupListButton);
};

class UIDevOld : public engine::Component {
public:
    // Starts the hub (only) when it is not up yet.
    void Setup(UIMyButton* rewardButton, UIMyButton* interButton, UIMyButton* bannerButton);
};

class UIDev : public engine::Component {
public:
    // Starts the services and wires the legacy footer and the settings handler. The footer is
    // handed over: it is built hidden, where a scene lookup does not find it.
    void Setup(UIMyButton* headerGemAnimationButton, UIHeaderGemAnimation* headerGemAnimation, UIFooter* footer);

protected:
    // The in-play header and the footer with sample counts.
    void Start() override;

private:
    engine::Ref<UIFooter> _footer;
};

class UIDevDailyBonus : public engine::Component {
public:
    void Setup(const std::array<UIMyButton*, 5>& dayButtons);
};

class UIDevDialog : public engine::Component {
public:
    struct Buttons {
        UIMyButton* Achieved = nullptr;
        UIMyButton* Result = nullptr;
        UIMyButton* ResultNewRecord = nullptr;
        UIMyButton* Setting = nullptr;
        UIMyButton* BoosterShop = nullptr;
        UIMyButton* ExitConfirm = nullptr;
        UIMyButton* OutOfMoves = nullptr;
        UIMyButton* NativeWaiting = nullptr;
        UIMyButton* ReviewDialog = nullptr;
        UIMyButton* Offline = nullptr;
        UIMyButton* Gdpr = nullptr;
        UIMyButton* Skin = nullptr;
        UIMyButton* Challenge = nullptr;
        UIMyButton* GetMoreLives = nullptr;
        UIMyButton* LimitedLevel = nullptr;
        UIMyButton* NewTemplate = nullptr;
    };
    void Setup(const Buttons& buttons, Ostrinel::ReviewDialog::ReviewDialogWithTapViewController* reviewDialog);
};

// What the dialog panel's last two buttons show: the first limited level's picture in the
// limited-level offer, and the board templates in table order, one more each tap.
std::string LimitedLevelPreviewPicture();
std::string NewTemplatePreviewName(int tap);

// The buttons of each panel by caption, in the panel's order.
const std::vector<std::string>& PreviewButtonNames(const std::string& sceneName);

// The level list preview holds the game's level pages; the scene assembly builds them.
void BuildUIDevLevelListScene(engine::Scene& scene, const std::function<void(engine::Transform*)>& buildLevelPages);
void BuildUIDevOldScene(engine::Scene& scene);
void BuildUIDevScene(engine::Scene& scene);
void BuildUIDevDailyBonusScene(engine::Scene& scene);
void BuildUIDevDialogScene(engine::Scene& scene);

}  // namespace Game::DevTools
