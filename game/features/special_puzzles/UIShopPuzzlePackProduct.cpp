/*
 * Runs one puzzle pack card, which is unlocked with gems or by watching ads and then offers Play.
 * The order is Bind, SetUp with the pack's key, then Show, which fills in the texts and buttons
 * and starts the picture load. RefreshContent derives the buttons from the saved data, so it is
 * called again whenever that may have changed. The card does not grant the pack or take gems
 * itself: both ways of unlocking end in OnPurchaseComplete, with the price to charge.
 */
#include "game/features/special_puzzles/UIShopPuzzlePackProduct.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/puzzle_packs/PuzzlePackThumbnailLoader.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"

namespace Game {

UIMyButton* UIShopPuzzlePackProduct::GemButton() const { return _gemButton.Get(); }
UIRewardButton* UIShopPuzzlePackProduct::RewardButton() const { return _rewardButton.Get(); }
UIMyButton* UIShopPuzzlePackProduct::PlayButton() const { return _playButton.Get(); }
engine::Text* UIShopPuzzlePackProduct::RewardViewCountText() const { return _rewardViewCountText.Get(); }
engine::Text* UIShopPuzzlePackProduct::PriceText() const { return _priceText.Get(); }
engine::Image* UIShopPuzzlePackProduct::ThumbnailImage() const { return _thumbnailImage.Get(); }

// Call once per card: each call adds another set of subscriptions, and a second set would handle
// every tap twice. The handlers hold a Ref and are tied to the card's lifetime by AddTo.
void UIShopPuzzlePackProduct::Bind(const Parts& parts) {
    _gemButton = engine::Ref<UIMyButton>(parts.GemButton);
    _priceText = engine::Ref<engine::Text>(parts.PriceText);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _rewardViewCountText = engine::Ref<engine::Text>(parts.RewardViewCountText);
    _playButton = engine::Ref<UIMyButton>(parts.PlayButton);
    _titleText = engine::Ref<engine::Text>(parts.TitleText);
    _thumbnailImage = engine::Ref<engine::Image>(parts.ThumbnailImage);
    Self self(this);
    if (parts.GemButton)
        parts.GemButton->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                if (auto* card = self.Get()) card->OnGemUnlock();
            })
            .AddTo(this);
    if (parts.RewardButton && parts.RewardButton->MyButton())
        parts.RewardButton->MyButton()
            ->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                if (auto* card = self.Get()) AdUnlockAsync(self, card->GetCancellationTokenOnDestroy()).Forget();
            })
            .AddTo(this);
    if (parts.PlayButton)
        parts.PlayButton->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                auto* card = self.Get();
                if (card && card->OnPlay) card->OnPlay(card->_puzzlePackKey);
            })
            .AddTo(this);
}

// Stores the values and draws nothing; the card changes when Show is called.
void UIShopPuzzlePackProduct::SetUp(Game::PuzzlePackKey puzzlePackKey, PuzzlePackUnlockType puzzlePackUnlockType,
                                    std::string localizationKey) {
    _puzzlePackKey = puzzlePackKey;
    _unlockType = puzzlePackUnlockType;
    _localizationKey = std::move(localizationKey);
}

void UIShopPuzzlePackProduct::Show() {
    if (auto* title = _titleText.Get()) title->SetText(ShellHooks::Localize(_localizationKey));
    RefreshContent();
    // Must follow RefreshContent, which decides whether the ad button is active for this pack.
    if (auto* reward = _rewardButton.Get(); reward && reward->GetGameObject()->ActiveSelf()) reward->Show();
    LoadThumbnailAsync(Self(this), _puzzlePackKey, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UIShopPuzzlePackProduct::LoadThumbnailAsync(Self self, Game::PuzzlePackKey key,
                                                               engine::CancellationToken ct) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        auto loading = PuzzlePackThumbnailLoader::LoadThumbnailsSpriteAsync(key, ct);
        // A cancelled load ends the coroutine without touching the image. Any other standard
        // exception is logged and carries on with an empty sprite, which makes the image
        // transparent below.
        sprite = co_await loading;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // The card stays without its picture.
        engine::Log::Error(e.what());
    }
    auto* card = self.Get();
    if (!card || ct.IsCancellationRequested()) co_return;
    if (auto* image = card->_thumbnailImage.Get()) {
        image->SetSprite(sprite);
        image->SetColor(sprite ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0));
    }
}

void UIShopPuzzlePackProduct::RefreshContent() {
    const bool owned = SaveData::PuzzlePackDataSaver::Instance().Data().HasPuzzlePack(_puzzlePackKey);
    const int views =
        SaveData::PlayerDataSaver::Instance().Data().RewardVideoViewingData.GetPuzzlePackViewingCount(_puzzlePackKey);
    if (auto* text = _rewardViewCountText.Get())
        text->SetText(engine::Format("{0}/{1}", views, Global::ShopPuzzlePackNeedRewardCount));
    if (auto* text = _priceText.Get())
        text->SetText(owned ? "" : engine::Format("{0}", Global::ShopPuzzlePackGemPrice));
    if (auto* button = _gemButton.Get()) {
        button->SetInteractable(!owned);
        // An owned pack hides both purchase buttons and shows Play. One not owned shows the gem
        // button for ShopGem or the ad button for ShopRewardVideo, and neither for any other
        // unlock type.
        button->GetGameObject()->SetActive(!owned && _unlockType == PuzzlePackUnlockType::ShopGem);
    }
    if (auto* reward = _rewardButton.Get()) {
        reward->SetInteractable(!owned);
        reward->GetGameObject()->SetActive(!owned && _unlockType == PuzzlePackUnlockType::ShopRewardVideo);
    }
    if (auto* play = _playButton.Get()) play->GetGameObject()->SetActive(owned);
}

void UIShopPuzzlePackProduct::OnGemUnlock() {
    // Guards against a tap that arrives when the pack is already owned, so it is not charged
    // twice.
    if (SaveData::PuzzlePackDataSaver::Instance().Data().HasPuzzlePack(_puzzlePackKey)) return;
    // Having exactly the price is enough: at a price of 1000, 1000 gems pass and 999 do not.
    if (SaveData::PlayerDataSaver::Instance().Data().GemNum < Global::ShopPuzzlePackGemPrice) {
        if (OnNotEnoughGem) {
            auto* button = _gemButton.Get();
            // Gives the handler a place on screen for its message: the gem button, or the card
            // itself if the button is gone.
            OnNotEnoughGem(button ? button->GetTransform()->Position() : GetTransform()->Position());
        }
        return;
    }
    RefreshContent();
    PlayUnlockEffect();
    // The gem count was checked but not reduced; the handler receives the price and has to take
    // the gems and record the pack.
    if (OnPurchaseComplete) OnPurchaseComplete(_puzzlePackKey, Global::ShopPuzzlePackGemPrice);
}

void UIShopPuzzlePackProduct::PlayUnlockEffect() {
    auto* transform = GetTransform();
    // An effect still running is stopped and the scale put back to 1, so that two unlocks in quick
    // succession do not leave two tweens pulling at one scale. The whole sequence lasts 0.4
    // seconds.
    engine::Tweens::Kill(transform);
    transform->SetLocalScale({1, 1, 1});
    auto sequence = engine::Tweens::CreateSequence();
    sequence.AppendInterval(0.1);
    sequence.Append(engine::Tweens::Scale(transform, 1.05f, 0.1).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, 0.2));
    sequence.SetTarget(transform).SetLink(GetGameObject());
}

engine::Task<void> UIShopPuzzlePackProduct::AdUnlockAsync(Self self, engine::CancellationToken ct) {
    auto* card = self.Get();
    if (!card) co_return;
    // Disabled before the wait, so a second tap cannot ask for another ad while this one is
    // showing.
    if (auto* reward = card->_rewardButton.Get()) reward->SetInteractable(false);
    auto showing =
        AdManager::Instance().ShowRewardAsync(SaveData::PlayerDataSaver::Instance().Data().Level, "PuzzlePack_Unlock");
    const bool watched = co_await showing;
    // The card may have been destroyed while the ad was showing; in that case, or when cancelled,
    // the view is not counted.
    card = self.Get();
    if (!card || ct.IsCancellationRequested()) co_return;
    // Only an ad watched to its end counts.
    if (watched && !SaveData::PuzzlePackDataSaver::Instance().Data().HasPuzzlePack(card->_puzzlePackKey)) {
        auto& players = SaveData::PlayerDataSaver::Instance();
        auto& views = players.Data().RewardVideoViewingData;
        views.AddPuzzlePackViewingCount(card->_puzzlePackKey);
        // With 3 ads needed, the first and second are counted and saved here. The third reaches
        // the limit and goes to the handler with a price of 0, and this method does not save it.
        if (views.GetPuzzlePackViewingCount(card->_puzzlePackKey) >= Global::ShopPuzzlePackNeedRewardCount) {
            card->PlayUnlockEffect();
            // The page commits the pack with the count.
            if (card->OnPurchaseComplete) card->OnPurchaseComplete(card->_puzzlePackKey, 0);
        } else {
            players.Save();
        }
        // Runs after the handler, so if that has granted the pack the card changes to Play at
        // once.
        card->RefreshContent();
    }
    // The refresh may just have hidden the ad button, so Show is called only if it is still
    // active, whether or not the ad was watched to the end.
    if (auto* reward = card->_rewardButton.Get(); reward && reward->GetGameObject()->ActiveSelf()) reward->Show();
}

}  // namespace Game
