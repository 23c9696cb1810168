#pragma once

#include "game/devtools/DevScreens.h"
#include "game/devtools/legacy/UIAchieved.h"
#include "game/devtools/legacy/UIBonus.h"
#include "game/devtools/legacy/UIBoosterShop.h"
#include "game/devtools/legacy/UIChallenge.h"
#include "game/devtools/legacy/UIDailyBonus.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/devtools/legacy/UISmallDialogs.h"
#include "game/devtools/lives/LivesWallet.h"
#include "game/devtools/lives/UIGetMoreLives.h"
#include "game/shell/ShellHooks.h"
#include "tests/game/devtools/DevtoolsFixture.h"

namespace devtoolstest {

// Every screen of the older mode built under the test canvas, with a rewarded ad always ready.
class LegacyScreensTest : public DevtoolsTest {
public:
    void SetUp() override {
        DevtoolsTest::SetUp();
        Game::ShellHooks::SetRewardReadySource([] { return true; });
        devScreens = Game::DevTools::DevScreens::Create(Root());
        _frames.Step(1);
    }
    const Game::LegacyScreens& S() const { return devScreens->Screens(); }
    // A tap, then frames enough for the button's throttle and the dialogs' animations.
    template <class T>
    void TapAndSettle(const T* component) {
        TapOn(component);
        _frames.Step(6);
    }
    static Game::UIMyButton* ButtonAt(const engine::Component* screen, const std::string& path) {
        auto* found = screen->GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<Game::UIMyButton>() : nullptr;
    }

    Game::DevTools::DevScreens* devScreens = nullptr;
};

}  // namespace devtoolstest
