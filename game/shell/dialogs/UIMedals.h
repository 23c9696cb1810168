#pragma once
// The medal list opened from the top page's medals: the earned ones shown, a hint text in place
// of each one not yet earned.
#include <array>

#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
}

namespace Game {
class UISimpleDialog;

class UIMedals : public SceneSingleton<UIMedals> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        std::array<engine::GameObject*, 3> Medals{};     // Normal, Hard, Expert
        std::array<engine::GameObject*, 3> HideTexts{};  // shown where the medal is not
    };
    void Setup(const Parts& parts);
    // The highest difficulty whose medal is earned, -1 for none.
    void Show(int difficulty);
    void Hide();
    bool IsShow() const;
    bool IsMedalShown(int index) const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    std::array<engine::Ref<engine::GameObject>, 3> _medals, _hideTexts;
};

}  // namespace Game
