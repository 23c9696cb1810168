/*
 * Turns trigger names into clips and plays them as one tween over the panel's alpha and scale.
 * SetTrigger parks a clip in _pending; Update or ApplyTriggerNow empties that slot and hands the
 * clip to Play. The slot holds one clip, so of two triggers set before an update just the later
 * one plays. _shown and the tap flags change when Play starts, while _tween is still moving the
 * look towards them.
 */
#include "game/shell/controls/UIPanelAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Logging.h"

namespace Game {

// A trigger set before Awake skips this, so an early Show isn't overwritten by the hidden pose.
void UIPanelAnimator::Awake() {
    // Panels start hidden until their first show.
    if (!_pending && !_shown) {
        _pending = PanelClip::HideImmediately;
        ApplyTriggerNow();
    }
}

engine::CanvasGroup* UIPanelAnimator::Group() {
    auto* object = GetGameObject();
    if (!object) return nullptr;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

void UIPanelAnimator::SetTrigger(const std::string& name) {
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        Logging::Warning("Unknown animator trigger: " + name);
        return;
    }
    _pending = it->second;
}

void UIPanelAnimator::SetClipForTrigger(const std::string& name, PanelClip clip) { _clips[name] = clip; }

bool UIPanelAnimator::IsPlaying() const { return _tween.IsActive(); }

void UIPanelAnimator::Update() {
    if (_pending) ApplyTriggerNow();
}

void UIPanelAnimator::ApplyTriggerNow() {
    if (!_pending) return;
    PanelClip clip = *_pending;
    _pending.reset();
    Play(clip);
}

void UIPanelAnimator::Play(PanelClip clip) {
    auto* group = Group();
    auto* transform = GetTransform();
    if (!group || !transform) return;
    // Stopped before the current alpha and scale are read below, or the old tween would go on
    // writing over the new clip.
    _tween.Kill();
    const bool show = clip == PanelClip::Show || clip == PanelClip::ShowImmediately;
    _shown = show;
    // A closing panel stops taking taps at once; an opening one takes them from its first frame.
    group->SetBlocksRaycasts(show);
    group->SetInteractable(show);
    const float alpha = show ? 1.0f : 0.0f;
    const float scale = show ? 1.0f : HiddenScale;
    if (clip == PanelClip::ShowImmediately || clip == PanelClip::HideImmediately) {
        group->SetAlpha(alpha);
        transform->SetLocalScale({scale, scale, 1});
        return;
    }
    // A Show that interrupts a Hide keeps the scale it finds: caught at alpha 0.5 and scale 0.95,
    // the panel goes on from there to 1 without a jump.
    if (show && group->Alpha() <= 0) transform->SetLocalScale({HiddenScale, HiddenScale, 1});
    const float from = group->Alpha();
    const float fromScale = transform->LocalScale().x;
    const double duration = show ? ShowDuration : HideDuration;
    engine::Ref<engine::CanvasGroup> groupRef(group);
    engine::Ref<engine::Transform> transformRef(transform);
    _tween = engine::Tweens::FromTo<float>(
                 [groupRef, transformRef, from, alpha, fromScale, scale](float t) {
                     if (auto* g = groupRef.Get()) g->SetAlpha(from + (alpha - from) * t);
                     if (auto* tr = transformRef.Get()) {
                         float s = fromScale + (scale - fromScale) * t;
                         tr->SetLocalScale({s, s, 1});
                     }
                 },
                 0.0f, 1.0f, duration)
                 .SetEase(show ? engine::Ease::OutQuad : engine::Ease::InQuad)
                 .SetLink(GetGameObject());
}

void UIPanelAnimator::OnDestroy() { _tween.Kill(); }

}  // namespace Game
