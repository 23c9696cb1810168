/*
 * Keeps one chosen difficulty and shows the marker that belongs to it. Bind connects the three
 * buttons, and both their taps and calls from code end in Set, which stores the choice, updates
 * the markers and then notifies OnChanged.
 */
#include "game/shell/levels/UIDifficultyToggle.h"

#include "engine/core/GameObject.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIDifficultyToggle::Bind(const Parts& p) {
    _normalActive = engine::Ref<engine::GameObject>(p.NormalActive);
    _hardActive = engine::Ref<engine::GameObject>(p.HardActive);
    _expertActive = engine::Ref<engine::GameObject>(p.ExpertActive);
    // Drops the taps of an earlier Bind; otherwise one tap would run Set twice after rebinding.
    _subscriptions.Clear();
    engine::Ref<UIDifficultyToggle> self(this);
    auto wire = [&](UIMyButton* button, Game::Difficulty difficulty) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, difficulty](const engine::Unit&) {
            if (auto* toggle = self.Get()) toggle->Set(difficulty);
        }));
    };
    wire(p.NormalButton, Game::Difficulty::Normal);
    wire(p.HardButton, Game::Difficulty::Hard);
    wire(p.ExpertButton, Game::Difficulty::Expert);
}

void UIDifficultyToggle::Set(Game::Difficulty difficulty) {
    _difficulty = difficulty;
    if (auto* o = _normalActive.Get()) o->SetActive(difficulty == Game::Difficulty::Normal);
    if (auto* o = _hardActive.Get()) o->SetActive(difficulty == Game::Difficulty::Hard);
    if (auto* o = _expertActive.Get()) o->SetActive(difficulty == Game::Difficulty::Expert);
    // Calls a copy, so a handler may replace or clear OnChanged while it runs. Difficulty()
    // already returns the new value by then.
    if (auto onChanged = OnChanged) onChanged(difficulty);
}

}  // namespace Game
