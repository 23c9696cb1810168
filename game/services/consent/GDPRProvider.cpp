/*
 * Asks the mediation provider about consent; until that is initialised the region test answers
 * false without reading the geography.
 */
#include "game/services/consent/GDPRProvider.h"

#include "game/services/ads/MaxSdkProvider.h"

namespace Game {

bool GDPRProvider::IsGDPRTarget() const {
    return _max.IsInitialized() && _max.ConsentGeography() == engine::ConsentFlowGeography::Gdpr;
}

void GDPRProvider::ShowDynamic() { _max.ShowConsentFlow(); }

}  // namespace Game
