/*
 * Writes the amount after a multiplication sign, so 5 reads ×5.
 */
#include "game/shell/effects/ChestItem.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"

namespace Game {

void ChestItem::SetAmount(int amount) {
    if (auto* text = _amount.Get()) text->SetText(engine::Format("\u00d7{0}", amount));
}

}  // namespace Game
