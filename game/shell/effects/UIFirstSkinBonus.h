#pragma once
// The first-skin bonus: after a delay that swallows touches, a dialog whose get button flies
// 300 gems to a target and closes half a second after the last one lands.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Game {
class UIMyButton;
class UIPanelAnimator;

class UIFirstSkinBonus : public SceneSingleton<UIFirstSkinBonus> {
public:
    static constexpr int MaxGemSprites = 15;
    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
        UIPanelAnimator* Animator = nullptr;
        UIMyButton* GetButton = nullptr;
        engine::RectTransform* GemStartPoint = nullptr;
        engine::GameObject* DelayTouchGuardPanel = nullptr;
        engine::GameObject* GemIcon = nullptr;
    };
    void Setup(const Parts& parts);
    // Ends when the dialog starts to appear.
    engine::Task<void> Show(engine::Vector3 gemAnimEndPos, int waitMilliseconds, engine::CancellationToken ct);
    void Hide();
    void HideImmediately();
    void OnGetButton();
    bool IsShow() const { return _bShow; }
    bool IsBlockingTouches() const;
    // Each landing gem's share; the shares add up to the bonus.
    std::function<void(int)> OnGemSuck;

private:
    static engine::Task<void> ShowCore(engine::Ref<UIFirstSkinBonus> self, int waitMilliseconds,
                                       engine::CancellationToken ct);
    static engine::Task<void> GetCore(engine::Ref<UIFirstSkinBonus> self, engine::CancellationToken ct);
    void SetBlocking(bool blocking);
    void Trigger(const char* name);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UIPanelAnimator> _animator;
    engine::Ref<engine::RectTransform> _gemStartPoint;
    engine::Ref<engine::GameObject> _delayTouchGuardPanel, _gemIcon;
    engine::Disposable _getSubscription;
    engine::Vector3 _gemAnimEndPos{0, 0, 0};
    bool _bShow = false;
    bool _isGetting = false;
};

}  // namespace Game
