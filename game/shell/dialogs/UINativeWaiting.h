#pragma once

#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UISimpleDialog;

// The cover shown while a long outside operation runs: up at once, down with the normal hide.
class UINativeWaiting : public SceneSingleton<UINativeWaiting> {
public:
    void Bind(UISimpleDialog* dialog);
    void Show();
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<UISimpleDialog> _dialog;
};

}  // namespace Game
