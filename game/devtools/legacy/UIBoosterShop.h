#pragma once
// The booster shop of the older mode: gem-priced item cards for hammers or shuffles. A card takes
// the gems; what a bought booster adds is the shop's owner's.
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/ui/events/Event.h"
#include "game/foundation/catalogue/Shop.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UISimpleDialog;
enum class BoosterType;

// One item card: its gem price and a buy button, then a "purchased" mark.
class UIShopGemProduct : public engine::Component {
public:
    struct Parts {
        Shop::GemProduct GemProduct = Shop::GemProduct::None;
        UIMyButton* Button = nullptr;
        engine::Text* PriceText = nullptr;
        engine::GameObject* Purchased = nullptr;
        engine::GameObject* ButtonGemImage = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    // With too few gems nothing happens. Otherwise the price leaves the player's gems, and the
    // record reaches the store before the card or the cached record changes; a failed save
    // changes nothing.
    void OnClick();
    bool IsPurchased() const;
    UIMyButton* Button() const { return _button.Get(); }

    engine::Event<> OnPurchaseComplete;

private:
    Shop::GemProduct _gemProduct = Shop::GemProduct::None;
    engine::Ref<UIMyButton> _button;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::GameObject> _purchased, _buttonGemImage;
    engine::Disposable _subscription;
};

class UIBoosterShop : public SceneSingleton<UIBoosterShop> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        std::vector<UIShopGemProduct*> HammerProducts;
        std::vector<UIShopGemProduct*> ShuffleProducts;
    };
    void Bind(const Parts& parts);

    void Show(BoosterType boosterType);
    void Hide();
    bool IsShow() const;
    const std::vector<engine::Ref<UIShopGemProduct>>& HammerProducts() const { return _hammerProducts; }
    const std::vector<engine::Ref<UIShopGemProduct>>& ShuffleProducts() const { return _shuffleProducts; }

    engine::Event<> OnPurchaseComplete;

protected:
    void Update() override;

private:
    engine::Ref<UISimpleDialog> _dialog;
    std::vector<engine::Ref<UIShopGemProduct>> _hammerProducts, _shuffleProducts;
};

}  // namespace Game
