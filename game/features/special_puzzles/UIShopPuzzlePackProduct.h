#pragma once
// One pack's card on the special puzzles page: its picture and theme, and either its play
// button (owned) or the way to unlock it: 1000 gems, or three rewarded ads watched to the end.
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIRewardButton;

class UIShopPuzzlePackProduct : public engine::Component {
public:
    using Self = engine::Ref<UIShopPuzzlePackProduct>;

    struct Parts {
        UIMyButton* GemButton = nullptr;
        engine::Text* PriceText = nullptr;
        UIRewardButton* RewardButton = nullptr;
        engine::Text* RewardViewCountText = nullptr;
        UIMyButton* PlayButton = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Image* ThumbnailImage = nullptr;
    };
    // Wires the buttons once.
    void Bind(const Parts& parts);

    void SetUp(Game::PuzzlePackKey puzzlePackKey, PuzzlePackUnlockType puzzlePackUnlockType,
               std::string localizationKey);
    // The title, the buttons, and the thumbnail's load.
    void Show();
    void RefreshContent();

    Game::PuzzlePackKey PuzzlePackKey() const { return _puzzlePackKey; }
    PuzzlePackUnlockType UnlockType() const { return _unlockType; }
    UIMyButton* GemButton() const;
    UIRewardButton* RewardButton() const;
    UIMyButton* PlayButton() const;
    engine::Text* RewardViewCountText() const;
    engine::Text* PriceText() const;
    engine::Image* ThumbnailImage() const;

    // The page's handlers: the pack is to be unlocked for `gems`; play it; not enough gems
    // (the gem button's world position).
    std::function<void(Game::PuzzlePackKey, int)> OnPurchaseComplete;
    std::function<void(Game::PuzzlePackKey)> OnPlay;
    std::function<void(engine::Vector3)> OnNotEnoughGem;

private:
    void OnGemUnlock();
    void PlayUnlockEffect();
    static engine::Task<void> AdUnlockAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> LoadThumbnailAsync(Self self, Game::PuzzlePackKey key, engine::CancellationToken ct);

    engine::Ref<UIMyButton> _gemButton, _playButton;
    engine::Ref<UIRewardButton> _rewardButton;
    engine::Ref<engine::Text> _priceText, _rewardViewCountText, _titleText;
    engine::Ref<engine::Image> _thumbnailImage;
    Game::PuzzlePackKey _puzzlePackKey = Game::PuzzlePackKey::None;
    PuzzlePackUnlockType _unlockType = PuzzlePackUnlockType::Owned;
    std::string _localizationKey;
};

}  // namespace Game
