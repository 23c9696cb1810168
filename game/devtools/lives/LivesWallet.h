#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// The lives counter: the count beside a heart, the time to the next life ("Full" when full), an
// infinity mark during an unlimited period, and an add button. Refreshes every frame while shown.
class LivesWallet : public engine::Component {
public:
    struct Parts {
        UIMyButton* AddButton = nullptr;  // may be null: a wallet without one
        engine::Text* CountText = nullptr;
        engine::Text* TimerText = nullptr;
        engine::GameObject* InfiniteMark = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    void RefreshLives();
    // The wallet's bounce, played when a life arrives.
    void PlayBoundsAnim();
    int BoundsAnimCount() const { return _boundsCount; }
    bool IsShow() const { return _isShow; }

    engine::Observable<engine::Unit> ClickAddBtn() const;
    // Raised when a refresh changed the count text.
    engine::Observable<engine::Unit> OnChangeLivesCountText() const { return _onChangeLivesCountText.AsObservable(); }

    const std::string& CountText() const;
    const std::string& TimerText() const;
    bool IsInfiniteMarkShown() const;

protected:
    void Update() override;

private:
    engine::Ref<UIMyButton> _addButton;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::GameObject> _infiniteMark;
    engine::Subject<engine::Unit> _onChangeLivesCountText;
    engine::Tween _bounce;
    bool _isShow = false;
    bool _usingAddButton = false;
    int _boundsCount = 0;
};

}  // namespace Game
