#pragma once
// The room screen (stars, decorate, open the next room) and the chest a completed room gives.
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/ChestItem.h"

namespace engine {
class Animator;
}

namespace Game {

class UIHomeMetaChest : public SceneSingleton<UIHomeMetaChest> {
public:
    using Self = engine::Ref<UIHomeMetaChest>;
    static constexpr const char* OpenHash = "Open";
    // How long the chest stays open on its rewards before it closes itself.
    static constexpr double OpenShowSeconds = 1.5;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        ChestItem* Gem = nullptr;
        ChestItem* Hint = nullptr;
        UIMyButton* OpenButton = nullptr;
        engine::Animator* Animator = nullptr;   // the lid, with the trigger "Open"
        engine::GameObject* Rewards = nullptr;  // shown once the chest is open
    };
    void Bind(const Parts& parts);

    // Shows the chest with the amounts, waits 0.8 s and for the open tap, then opens it.
    static engine::Task<void> Show(Self self, int gemAmount, int hintAmount, engine::CancellationToken ct);
    // The chest sound and the lid's "Open"; the rewards show and the chest closes itself after.
    void OpenChest();
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<ChestItem> _gem;
    engine::Ref<ChestItem> _hint;
    engine::Ref<UIMyButton> _openButton;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _rewards;
    engine::CompositeDisposable _subscriptions;
    bool _openTapped = false;
};

class UIHomeMeta : public SceneSingleton<UIHomeMeta> {
public:
    using Self = engine::Ref<UIHomeMeta>;
    enum class ResultType { None = 0, Close = 1 };
    static constexpr double StarCountDownSeconds = 0.2;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* CloseButton = nullptr;
        UIMyButton* DecorateButton = nullptr;
        engine::GameObject* DecorateNotificationBadge = nullptr;
        UIMyButton* NewRoomButton = nullptr;
        engine::GameObject* TouchGuardPanel = nullptr;  // takes every tap while a flow runs
        engine::Text* TitleText = nullptr;
        engine::Text* NeedStarCount = nullptr;
        engine::Text* OwnStarText = nullptr;
        engine::GameObject* ButtonEffect = nullptr;  // the glow behind the decorate button
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    void ShowButtons();
    void HideButtons();
    void RefreshTitleText();
    void OnCloseClick() { Result = ResultType::Close; }

    static engine::Task<void> OnTapDecorateButton(Self self, engine::CancellationToken ct);
    static engine::Task<void> OnTapNewRoomButton(Self self, engine::CancellationToken ct);

    bool IsShow() const;
    // A flow is running (its touch guard is up).
    bool IsBusy() const;
    int OwnStar() const { return _ownStar; }

    ResultType Result = ResultType::None;

    // The room's number: the digits of its key's name ("Room2" gives 2).
    static int RoomNumber(RoomKey roomKey);

private:
    void SetOwnStar(int stars);
    void SetTouchGuard(bool on);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _closeButton;
    engine::Ref<UIMyButton> _decorateButton;
    engine::Ref<engine::GameObject> _decorateNotificationBadge;
    engine::Ref<UIMyButton> _newRoomButton;
    engine::Ref<engine::GameObject> _touchGuardPanel;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _needStarCount;
    engine::Ref<engine::Text> _ownStarText;
    engine::Ref<engine::GameObject> _buttonEffect;
    engine::CompositeDisposable _subscriptions;
    engine::Tween _countDown;
    int _ownStar = 0;
};

}  // namespace Game
