#pragma once

namespace Game {

// Gem spending of the developer-only item card.
class Shop {
public:
    enum class GemProduct { None = 0 };

    static int GetGemProductPrice(GemProduct gemProduct);
    // Takes the price from PlayerData's gems; with too few gems throws "Gem is not enough" and
    // takes nothing. The caller saves PlayerData.
    static void PurchaseGemProduct(GemProduct gemProduct);
};

}  // namespace Game
