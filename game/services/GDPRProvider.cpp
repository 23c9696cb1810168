#include "game/services/GDPRProvider.h"

#include "game/services/MaxSdkProvider.h"

namespace Game {

bool GDPRProvider::IsGDPRTarget() const {
    return _max.IsInitialized() && _max.ConsentGeography() == engine::ConsentFlowGeography::Gdpr;
}

void GDPRProvider::ShowDynamic() { _max.ShowConsentFlow(); }

}  // namespace Game
