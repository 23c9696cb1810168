#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {

// The four poses a panel moves between.
enum class PanelClip { Show, ShowImmediately, Hide, HideImmediately };

// Our stand-in for an animator with triggers on a panel: a trigger is taken at the panel's next
// update (or at once by ApplyTriggerNow) and plays a short clip on the panel's canvas group and
// scale. Show fades and scales in, Hide the reverse; the immediate ones jump to the end pose. A hidden
// panel stays in the scene at alpha 0 and takes no taps, so scene lookups still find it.
class UIPanelAnimator : public engine::Component {
public:
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HideDuration = 0.15f;
    static constexpr float HiddenScale = 0.9f;

    // Known: "Show", "ShowImmediately", "Hide", "HideImmediately" and "HideImmediate".
    void SetTrigger(const std::string& name);
    // Maps another trigger name to a clip.
    void SetClipForTrigger(const std::string& name, PanelClip clip);
    // Takes the pending trigger now instead of at the next update: the animator advanced by zero
    // time, so an immediate pose applies in this frame.
    void ApplyTriggerNow();

    bool IsShown() const { return _shown; }
    bool IsPlaying() const;
    std::optional<PanelClip> PendingClip() const { return _pending; }
    engine::CanvasGroup* Group();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(PanelClip clip);

    std::map<std::string, PanelClip> _clips{{"Show", PanelClip::Show},
                                            {"ShowImmediately", PanelClip::ShowImmediately},
                                            {"Hide", PanelClip::Hide},
                                            {"HideImmediately", PanelClip::HideImmediately},
                                            {"HideImmediate", PanelClip::HideImmediately}};
    std::optional<PanelClip> _pending;
    engine::Tween _tween;
    bool _shown = false;
};

}  // namespace Game
