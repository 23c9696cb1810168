/*
 * Ties a play button to one level and difficulty, keeping its localized label and its decoration
 * in step with them. Setup stores the parts and has to run first, since the other methods reach
 * the button, text and decorations through those references and skip empty ones. SetLevel then
 * refreshes everything at once, while taps come straight from the wrapped button.
 */
#include "game/shell/levels/UIDifficultyPlayButton.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIDifficultyPlayButton::Setup(const Parts& parts) {
    _button = engine::Ref<UIMyButton>(parts.Button);
    _levelText = engine::Ref<engine::Text>(parts.LevelText);
    for (std::size_t i = 0; i < 3; ++i) {
        _decorations[i] = engine::Ref<engine::GameObject>(parts.Decorations[i]);
        if (parts.Decorations[i]) parts.Decorations[i]->SetActive(false);
    }
}

void UIDifficultyPlayButton::SetLevel(int level, Game::Difficulty difficulty) {
    _level = level;
    _difficulty = difficulty;
    const char* key = nullptr;
    switch (difficulty) {
        case Difficulty::Normal: key = "COMMON_LEVEL"; break;
        case Difficulty::Hard: key = "COMMON_LEVEL_HARD"; break;
        case Difficulty::Expert: key = "COMMON_LEVEL_EXPERT"; break;
    }
    // The numeric difficulty is the index, so value 1 shows entry 1 and hides 0 and 2; a value
    // outside 0 to 2 hides all three.
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* decoration = _decorations[i].Get())
            decoration->SetActive(static_cast<int>(difficulty) == static_cast<int>(i));
    if (!key) return;
    if (auto* text = _levelText.Get()) text->SetText(engine::Format(LocalizationManager::Instance().Get(key), level));
}

engine::Observable<engine::Unit> UIDifficultyPlayButton::OnTapObservable() const {
    auto* button = _button.Get();
    // Without a button the caller gets a stream that never emits, so it can subscribe without a
    // null check.
    return button ? button->OnTapObservable() : engine::Subject<engine::Unit>().AsObservable();
}

bool UIDifficultyPlayButton::IsDecorationShown(Game::Difficulty difficulty) const {
    const auto index = static_cast<std::size_t>(difficulty);
    // A negative value turns into a huge index in the cast, so this one check covers both ends.
    if (index >= _decorations.size()) return false;
    auto* decoration = _decorations[index].Get();
    return decoration && decoration->ActiveSelf();
}

std::string UIDifficultyPlayButton::LevelText() const {
    auto* text = _levelText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
