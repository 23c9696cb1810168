/*
 * Holds one replaceable function; while it is empty it tests false and requests go on to
 * AdManager.
 */
#include "game/devtools/DevRewardAds.h"

#include <utility>

#include "game/services/ads/AdManager.h"

namespace Game {

namespace {

// Being a local static, it is constructed on first use, whatever the start-up order.
DevRewardAds::Shower& Override() {
    static DevRewardAds::Shower shower;
    return shower;
}

}  // namespace

engine::Task<bool> DevRewardAds::Show(int level, std::string placement) {
    if (auto& shower = Override()) return shower(level, std::move(placement));
    return AdManager::Instance().ShowRewardAsync(level, std::move(placement));
}

void DevRewardAds::SetShowerForTests(Shower shower) { Override() = std::move(shower); }

}  // namespace Game
