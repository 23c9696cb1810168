/*
 * Sells boosters for gems through two groups of cards, of which Show displays the one that matches
 * the requested booster. A tapped card checks the gems, saves the reduced amount, marks itself
 * purchased and raises its event; the shop passes that event on as its own, so a listener needs
 * only the shop. The purchased mark lives in the scene object and lasts until the card is shown
 * again.
 */
#include "game/devtools/legacy/UIBoosterShop.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

// ---- UIShopGemProduct ----

void UIShopGemProduct::Bind(const Parts& parts) {
    _gemProduct = parts.GemProduct;
    _button = engine::Ref<UIMyButton>(parts.Button);
    _priceText = engine::Ref<engine::Text>(parts.PriceText);
    _purchased = engine::Ref<engine::GameObject>(parts.Purchased);
    _buttonGemImage = engine::Ref<engine::GameObject>(parts.ButtonGemImage);
    engine::Ref<UIShopGemProduct> self(this);
    if (parts.Button)
        _subscription = parts.Button->OnTapObservable().TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
            if (auto* card = self.Get()) card->OnClick();
        });
}

// Makes the card buyable again whatever happened before, so a purchase blocks the button only
// until the next Show.
void UIShopGemProduct::Show() {
    SetText(_priceText, engine::Format("{0}", Shop::GetGemProductPrice(_gemProduct)));
    SetActive(_priceText, true);
    if (auto* button = _button.Get()) button->SetInteractable(true);
    SetActive(_purchased, false);
    SetActive(_buttonGemImage, true);
}

void UIShopGemProduct::OnClick() {
    auto& saver = SaveData::PlayerDataSaver::Instance();
    const int price = Shop::GetGemProductPrice(_gemProduct);
    // Having exactly the price is enough: with 100 gems a price of 100 goes through and leaves 0,
    // while 99 gems stop here.
    if (saver.Data().GemNum < price) return;
    // A copy takes the deduction, so a failed save leaves the cached gems as they were.
    SaveData::PlayerData paid = saver.Data();
    paid.GemNum -= price;
    if (!SaveData::SaveRecordsTogether({SaveData::PlayerDataSaver::BatchWriteOf(paid)})) {
        engine::Log::Warning("The gem purchase did not go through: the save failed.");
        return;
    }
    // The store holds the purchase: the cached record follows.
    Shop::PurchaseGemProduct(_gemProduct);
    SetActive(_priceText, false);
    if (auto* button = _button.Get()) button->SetInteractable(false);
    SetActive(_purchased, true);
    SetActive(_buttonGemImage, false);
    // Raised last, when the save is done and the card already shows the purchase, so listeners see
    // the finished state.
    OnPurchaseComplete.Invoke();
}

// Reads the mark itself instead of a separate flag; a card without a mark is never reported as
// purchased.
bool UIShopGemProduct::IsPurchased() const {
    auto* mark = _purchased.Get();
    return mark && mark->ActiveSelf();
}

// ---- UIBoosterShop ----

void UIBoosterShop::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    engine::Ref<UIBoosterShop> self(this);
    auto hook = [self](UIShopGemProduct* card) {
        (void)card->OnPurchaseComplete.AddListener([self] {
            if (auto* shop = self.Get()) shop->OnPurchaseComplete.Invoke();
        });
    };
    for (auto* card : parts.HammerProducts) {
        _hammerProducts.emplace_back(card);
        hook(card);
    }
    for (auto* card : parts.ShuffleProducts) {
        _shuffleProducts.emplace_back(card);
        hook(card);
    }
}

// Both groups are set on every call, so the group from the last visit is switched off. For any
// other booster type both stay hidden, yet the dialog still opens.
void UIBoosterShop::Show(BoosterType boosterType) {
    auto show = [](const std::vector<engine::Ref<UIShopGemProduct>>& cards, bool shown) {
        for (const auto& card : cards) {
            SetActive(card, shown);
            // Only cards that are coming into view are reset; hidden ones keep their look until
            // their group is shown.
            if (auto* c = card.Get(); c && shown) c->Show();
        }
    };
    show(_hammerProducts, boosterType == BoosterType::Hammer);
    show(_shuffleProducts, boosterType == BoosterType::Shuffle);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIBoosterShop::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIBoosterShop::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIBoosterShop::Update() {
    // The key counts for as long as it is held, and the IsShow check keeps a closed shop from
    // being hidden again.
    if (IsShow() && engine::Input::GetKey(engine::KeyCode::Escape)) Hide();
}

}  // namespace Game
