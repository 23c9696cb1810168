/*
 * Takes a flat 100 gems from the player's data, whatever product is passed.
 */
#include "game/foundation/catalogue/Shop.h"

#include "engine/base/Exceptions.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

int Shop::GetGemProductPrice(GemProduct) { return 100; }

void Shop::PurchaseGemProduct(GemProduct gemProduct) {
    auto& player = SaveData::PlayerDataSaver::Instance().Data();
    int price = GetGemProductPrice(gemProduct);
    // Checked before the subtraction: exactly 100 gems pass and leave 0, 99 throw.
    if (player.GemNum < price) throw engine::Exception("Gem is not enough");
    player.GemNum -= price;
}

}  // namespace Game
