#pragma once
// Shows ads through the ads facade from four buttons (`puzzle --scene AdsTest`); the
// cross-promotion button has nothing to show yet.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Game {
class UIMyButton;
}

namespace Game::DevTools {

inline constexpr const char* AdsTestSceneName = "AdsTest";
inline constexpr const char* SampleSceneName = "Sample";

class AdsTest : public engine::Component {
public:
    void Setup(UIMyButton* btnBanner, UIMyButton* btnCrossPromo, UIMyButton* btnInter, UIMyButton* btnReward);

    static engine::Task<void> ShowInterstitial();
    static engine::Task<void> ShowReward();
    static engine::Task<void> ShowBanner();
};

// Only writes "Sample" to the log when its scene starts: the smallest scene object there is.
class Sample : public engine::Component {
protected:
    void Start() override;
};

void BuildAdsTestScene(engine::Scene& scene);
void BuildSampleScene(engine::Scene& scene);

}  // namespace Game::DevTools
