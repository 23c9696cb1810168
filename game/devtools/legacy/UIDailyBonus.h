#pragma once
// The five-day daily bonus of the older mode: one tile a day, a receive button that plays the gem
// claim from today's tile, then the time until the next bonus. The dialog pays nothing itself.
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UIHeaderGemAnimation;
class UIMyButton;
class UISimpleDialog;

class UIDailyBonusProduct : public engine::Component {
public:
    struct Parts {
        engine::Text* TitleText = nullptr;
        engine::Text* NumText = nullptr;
        engine::GameObject* CurrentDay = nullptr;
        engine::GameObject* Completed = nullptr;
        engine::GameObject* DisableCover = nullptr;
        engine::GameObject* Backlight = nullptr;
        engine::GameObject* ReceivedMark = nullptr;  // shown once today's bonus is taken
    };
    void Bind(const Parts& parts);

    void Show(int day, int today);
    // Today's tile takes its bonus: the mark pops in.
    void PlayReceive();
    bool IsReceived() const { return _received; }
    bool IsCurrentDay() const;
    bool IsCompleted() const;
    bool IsCovered() const;

private:
    engine::Ref<engine::Text> _titleText, _numText;
    engine::Ref<engine::GameObject> _currentDay, _completed, _disableCover, _backlight, _receivedMark;
    engine::Tween _pop;
    bool _received = false;
};

class UIDailyBonus : public SceneSingleton<UIDailyBonus> {
public:
    static constexpr int Days = 5;
    static constexpr int ClaimGem = 10;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        std::vector<UIDailyBonusProduct*> Products;  // in day order
        UIMyButton* ReceiveButton = nullptr;
        engine::GameObject* RemainTime = nullptr;
        engine::Text* RemainTimeText = nullptr;
        engine::GameObject* CloseButton = nullptr;
        UIHeaderGemAnimation* GemAnimation = nullptr;
    };
    void Bind(const Parts& parts);

    // `today` is 1 to 5.
    void Show(int today);
    void Hide();
    bool IsShow() const;
    void OnReceiveClick();
    bool IsReceived() const { return _isReceived; }
    UIDailyBonusProduct* Product(int day) const;
    const std::string& RemainTimeText() const;

protected:
    void Update() override;

private:
    engine::Ref<UISimpleDialog> _dialog;
    std::vector<engine::Ref<UIDailyBonusProduct>> _products;
    engine::Ref<UIMyButton> _receiveButton;
    engine::Ref<engine::GameObject> _remainTime, _closeButton;
    engine::Ref<engine::Text> _remainTimeText;
    engine::Ref<UIHeaderGemAnimation> _gemAnimation;
    int _today = 1;
    bool _isReceived = false;
    engine::Disposable _subscription;
};

}  // namespace Game
