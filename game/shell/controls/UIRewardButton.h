#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Game {

class UIMyButton;

// A rewarded-ad button that shows a loading look until an ad is ready (asked once a frame while
// loading, through ShellHooks::IsRewardReady) and then stops asking until the next Show.
class UIRewardButton : public engine::Component {
public:
    void Setup(UIMyButton* button, engine::GameObject* loading, engine::GameObject* disable);

    void Show();
    void Hide();
    void SetLoading(bool isRewardReady);
    bool IsLoading() const { return _isLoading; }

    UIMyButton* MyButton() const;
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    void Update() override;

private:
    engine::Ref<UIMyButton> _button;
    engine::Ref<engine::GameObject> _loading;
    engine::Ref<engine::GameObject> _disable;
    bool _isLoading = false;
};

}  // namespace Game
