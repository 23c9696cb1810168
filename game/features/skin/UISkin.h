#pragma once
// The skin screen: one page per kind of skin (frames, backgrounds, trails, success effects), the
// random unlock for gems and a rewarded ad for gems. Shown on the Skin tab without a close button
// and over a puzzle with one.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIMyToggle;
class UIRewardButton;
class UISimpleDialog;
class UISkinPage;

class UISkin : public SceneSingleton<UISkin> {
public:
    using Self = engine::Ref<UISkin>;
    enum class ResultType { None = 0, Back = 1 };
    static constexpr double GemCountSeconds = 1.0;
    static constexpr double NotEnoughSeconds = 1.5;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        // One page per kind, each switched on by the tab toggle of the same index.
        std::array<UISkinPage*, 4> Pages{};
        std::array<UIMyToggle*, 4> MenuToggles{};
        engine::GameObject* TouchGuardPanel = nullptr;
        UIMyButton* RandomOpenButton = nullptr;
        engine::Text* PriceText = nullptr;
        UIRewardButton* RewardButton = nullptr;
        engine::Text* RewardPriceText = nullptr;
        // The pages' area: its bottom edge rises over the unlock buttons while they show.
        engine::RectTransform* PagesRect = nullptr;
        float PagesBottomWithButtons = 500;
        float PagesBottomWithoutButtons = 230;
        // The notice that the gems do not suffice, shown for a moment.
        engine::GameObject* NotEnoughNotice = nullptr;
        // Covers the tab bar's place when the screen is shown over a puzzle.
        engine::GameObject* TabBarCover = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(bool withCloseButton);
    void Hide();
    bool IsShow() const;
    ResultType Result() const { return _resultType; }
    // While the random pick plays.
    bool IsPicking() const { return _isPicking; }

    // Some kind has a locked random skin whose price the player can pay (the skin badges).
    static bool CanUnlockAny();
    // The same for the page shown.
    bool CanUnlock() const;
    // The thumbnail of a skin as its page has loaded it; null (and an error) when none has.
    std::shared_ptr<engine::Sprite> GetSkinContentImageSpriteBySkinKey(SkinKey skinKey);
    // Called at the end of every random pick.
    std::function<void()> OnRandomEndCallback;

    UISkinPage* CurSkinPage() const;
    // The controls, as the player sees them.
    UISkinPage* Page(std::size_t index) const;
    UIMyToggle* MenuToggle(std::size_t index) const;
    UIMyButton* RandomOpenButton() const;
    UIRewardButton* RewardButton() const;
    engine::Text* PriceText() const;
    engine::GameObject* NotEnoughNotice() const;
    engine::GameObject* TouchGuardPanel() const;
    engine::RectTransform* PagesRect() const;
    static std::string TitleKeyOf(SkinType skinType);

protected:
    void Update() override;

private:
    void OnRandomOpen();
    void OnReward();
    void OnPageSwitched();
    void RefreshButtons();
    void OnClosePressed();
    void RefreshBackKey();
    void OnRandomStart();
    void OnRandomEnd();
    static engine::Task<void> RewardAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> NotEnoughAsync(Self self, engine::CancellationToken ct);

    engine::Ref<UISimpleDialog> _dialog;
    std::array<engine::Ref<UISkinPage>, 4> _skinPageList;
    std::array<engine::Ref<UIMyToggle>, 4> _menuToggleList;
    engine::Ref<engine::GameObject> _touchGuardPanel, _notEnoughNotice, _tabBarCover;
    engine::Ref<UIMyButton> _randomOpenBtn;
    engine::Ref<engine::Text> _priceText, _rewardPriceText;
    engine::Ref<UIRewardButton> _rewardBtn;
    engine::Ref<engine::RectTransform> _pagesRect;
    float _pagesBottomWithButtons = 500;
    float _pagesBottomWithoutButtons = 230;
    ResultType _resultType = ResultType::None;
    bool _withCloseButton = false;
    bool _isPicking = false;
    bool _footerTouchBeforePick = true;
    int _notEnoughShows = 0;
};

}  // namespace Game
