/*
 * Looks the key up once, in Awake, and only when a Text component was found.
 */
#include "game/foundation/localization/TextLocalizer.h"

#include "game/foundation/localization/LocalizationManager.h"

namespace Game {

void TextLocalizer::Awake() {
    _text = GetComponent<engine::Text>();
    if (auto* text = _text.Get()) text->SetText(LocalizationManager::Instance().Get(_key));
}

}  // namespace Game
