#pragma once
// The rewarded ads the developer screens show: the ads facade, unless a test answers them.
#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Game {

class DevRewardAds {
public:
    using Shower = std::function<engine::Task<bool>(int level, std::string placement)>;

    // True when the ad ran to its reward.
    static engine::Task<bool> Show(int level, std::string placement);
    // Null returns to the ads facade.
    static void SetShowerForTests(Shower shower);
};

}  // namespace Game
