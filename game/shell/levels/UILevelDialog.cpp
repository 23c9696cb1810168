/*
 * Shows one level with three difficulty rows and records whether the player chose to play and at
 * which difficulty. The Show overloads differ only in the progress rules they hand to ShowWith,
 * which fills the row states, draws them and opens the dialog. A tap goes through OnClick, which
 * checks the stored row state, sets the result and hides the dialog. Callers wait until IsShow
 * turns false and then read the result.
 */
#include "game/shell/levels/UILevelDialog.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

// ShowWith fills the rows by position in this array while Row() indexes them by numeric
// difficulty, so the order here has to match the enum values.
constexpr std::array<Difficulty, 3> Difficulties{Difficulty::Normal, Difficulty::Hard, Difficulty::Expert};

}  // namespace

void UILevelDialog::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _levelText = engine::Ref<engine::Text>(parts.LevelText);
    engine::Ref<UILevelDialog> self(this);
    for (std::size_t i = 0; i < Difficulties.size(); ++i) {
        _buttons[i] = engine::Ref<UIMyButton>(parts.Rows[i].Button);
        _labels[i] = engine::Ref<engine::Text>(parts.Rows[i].Label);
        const Difficulty difficulty = Difficulties[i];
        if (parts.Rows[i].Button)
            _subscriptions.Add(
                parts.Rows[i].Button->OnTapObservable().Subscribe([self, difficulty](const engine::Unit&) {
                    if (auto* dialog = self.Get()) dialog->OnClick(difficulty);
                }));
    }
}

// Rules supplies IsOpen and IsCompleted for a level and difficulty, which lets the main levels,
// puzzle packs and events share this one drawing path.
template <class Rules>
void UILevelDialog::ShowWith(int level, Rules rules) {
    _level = level;
    // Clears a Play left from the previous opening; without this, closing the dialog untouched
    // would look like a new pick.
    _result = ResultType::None;
    if (auto* text = _levelText.Get())
        text->SetText(engine::Format(LocalizationManager::Instance().Get("COMMON_LEVEL"), level));
    for (std::size_t i = 0; i < Difficulties.size(); ++i) {
        const Difficulty difficulty = Difficulties[i];
        auto& row = _rows[i];
        // The state is taken once per Show, and OnClick later judges by this copy, so progress
        // made while the dialog is open does not change the rows.
        row.Reward = Global::ClearReward(difficulty);
        row.CanPlay = rules.IsOpen(level, difficulty);
        row.IsCompleted = rules.IsCompleted(level, difficulty);
        // An open, completed row with a reward of 20 ends in "   +20   Play  *".
        if (auto* label = _labels[i].Get())
            label->SetText(engine::EnumName(difficulty) + "   +" + std::to_string(row.Reward) +
                           (row.CanPlay ? "   Play" : "   Locked") + (row.IsCompleted ? "  *" : ""));
        if (auto* button = _buttons[i].Get()) {
            button->SetInteractable(row.CanPlay);
            if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
                image->SetColor(row.CanPlay ? Theme::Blue : Theme::Grey);
        }
    }
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UILevelDialog::Show(int level) {
    struct Main {
        bool IsOpen(int l, Difficulty d) const { return LevelDifficulty::IsOpen(l, d); }
        bool IsCompleted(int l, Difficulty d) const { return LevelDifficulty::IsCompleted(l, d); }
    };
    ShowWith(level, Main{});
}

void UILevelDialog::Show(int level, PuzzlePackKey key) {
    struct Pack {
        PuzzlePackKey Key;
        bool IsOpen(int l, Difficulty d) const { return LevelDifficulty::IsOpen(l, d, Key); }
        bool IsCompleted(int l, Difficulty d) const { return LevelDifficulty::IsCompleted(l, d, Key); }
    };
    ShowWith(level, Pack{key});
}

void UILevelDialog::Show(int level, EventKey key) {
    struct Event {
        EventKey Key;
        bool IsOpen(int l, Difficulty d) const { return LevelDifficulty::IsOpen(l, d, Key); }
        bool IsCompleted(int l, Difficulty d) const { return LevelDifficulty::IsCompleted(l, d, Key); }
    };
    ShowWith(level, Event{key});
}

void UILevelDialog::OnClick(Difficulty difficulty) {
    // OnClick is public and can be called without the button, so the lock is checked here as well
    // as through SetInteractable. Row() uses at(), which throws for a difficulty outside the three
    // rows.
    if (!Row(difficulty).CanPlay) return;
    // The result and difficulty are set before Hide, because a caller waiting on IsShow reads them
    // as soon as the dialog is gone.
    _result = ResultType::Play;
    _selectedDifficulty = difficulty;
    Hide();
}

void UILevelDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UILevelDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
