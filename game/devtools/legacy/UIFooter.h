/*
 * Holds the footer's booster counts, the open-panel state and the events its owner listens to. The
 * owner calls Bind first, then Setup for the counts, and answers OnBoosterDetailClick by calling
 * the matching Open method when the panel should appear. Counts are pushed in through the setters;
 * the footer does not change them when a booster is tapped.
 */
#pragma once
// The in-play footer of the older mode: hammer and shuffle boosters with their counts, a detail
// panel for each, and a settings button. What its events lead to is the opener's.
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/Event.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// None stands for "no detail panel open" in ActiveBoosterType; the click events carry Hammer or
// Shuffle.
enum class BoosterType { None = 0, Hammer = 1, Shuffle = 2 };

class UIFooter : public SceneSingleton<UIFooter> {
public:
    static constexpr double ShowSeconds = 0.3;

    struct Parts {
        UIMyButton* SettingButton = nullptr;
        UIMyButton* HammerButton = nullptr;
        UIMyButton* ShuffleButton = nullptr;
        UIMyButton* HammerDetailClose = nullptr;
        UIMyButton* ShuffleDetailClose = nullptr;
        UIMyButton* LeaderboardButton = nullptr;
        engine::GameObject* Buttons = nullptr;
        engine::GameObject* HammerDetail = nullptr;
        engine::GameObject* ShuffleDetail = nullptr;
        engine::Text* HammerNumText = nullptr;
        engine::Text* ShuffleNumText = nullptr;
        engine::GameObject* HammerAddImage = nullptr;
        engine::GameObject* ShuffleAddImage = nullptr;
        engine::GameObject* Bar = nullptr;  // what the show animation slides up
    };
    void Bind(const Parts& parts);

    void Setup(int hammerNum, int shuffleNum);
    void SetHammerBoosterNum(int num);
    void SetShuffleBoosterNum(int num);
    void Show();
    void OnHammerClick();
    void OnShuffleClick();
    void OpenHammerDetail();
    void OpenShuffleDetail();
    void CloseBoosterDetail();

    // Set by the Open methods and cleared by CloseBoosterDetail and Show; Update reads it to
    // decide whether Escape has a panel to close.
    BoosterType ActiveBoosterType = BoosterType::None;
    int HammerNum() const { return _hammerNum; }
    int ShuffleNum() const { return _shuffleNum; }

    engine::Event<> OnSettingClick;
    // Raised for a tap while the count is 0 or less; a positive count raises OnBoosterDetailClick
    // instead.
    engine::Event<BoosterType> OnBoosterShopClick;
    engine::Event<BoosterType> OnBoosterDetailClick;

protected:
    void Update() override;

private:
    void SetNum(int num, const engine::Ref<engine::Text>& text, const engine::Ref<engine::GameObject>& addImage);

    engine::Ref<engine::GameObject> _buttons, _hammerDetail, _shuffleDetail, _hammerAddImage, _shuffleAddImage, _bar;
    engine::Ref<engine::Text> _hammerNumText, _shuffleNumText;
    int _hammerNum = 0;
    int _shuffleNum = 0;
    // The bar's anchored position as Bind found it, the end point of the show slide.
    engine::Vector2 _barHome;
    engine::Tween _animationShow;
    std::vector<engine::Disposable> _subscriptions;
};

}  // namespace Game
