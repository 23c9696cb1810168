/*
 * Shows one level of the card as a tile that covers its part of the picture until the level is
 * cleared. Build makes the tile, bevel and texts, Setup gives the number, and Show picks the
 * resting state from the saved progress. PlayDoneAnimAsync plays on top of that state: it brings a
 * hidden tile back, fades it out and leaves the bevel, so it belongs after Show.
 */
#include "game/shell/home/UIHomePuzzleContent.h"

#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/controls/HomeUiKit.h"

namespace Game {

int UIHomePuzzleContent::FontSizeFor(int level) {
    // The sign is dropped before counting. Level 45 gives 64, level 123 gives 52 and level 1234
    // gives 40.
    const int digits = static_cast<int>(std::to_string(level < 0 ? -level : level).size());
    return digits <= 2 ? 64 : 64 - 12 * (digits - 2);
}

void UIHomePuzzleContent::Build(float cellWidth, float cellHeight) {
    auto* object = GetGameObject();
    auto* panelObject = HomeUiKit::Fill("Panel", object->GetTransform());
    auto* panel = panelObject->AddComponent<engine::Image>();
    // Neither the tile nor the bevel takes pointer hits, so the cells do not catch touches meant
    // for the page.
    panel->SetRaycastTarget(false);
    // Raised tiles over the picture; a cleared level lifts its tile off.
    Theme::MakeCard(panel, Theme::ButtonFace);
    _panel = engine::Ref<engine::Image>(panel);
    auto* bevelObject = HomeUiKit::Box("Bevel", object->GetTransform(), {cellWidth / 2, cellHeight / 2},
                                       {cellWidth - 4, cellHeight - 4}, engine::Color(1, 1, 1, 0.18f));
    bevelObject->GetComponent<engine::Image>()->SetRaycastTarget(false);
    _bevel = engine::Ref<engine::Image>(bevelObject->GetComponent<engine::Image>());
    _levelText = engine::Ref<engine::Text>(HomeUiKit::Label(panelObject, "", 32, Theme::Paper));
    _comingSoonText = engine::Ref<engine::Text>(
        HomeUiKit::Label(panelObject, "Soon", Theme::FontSize::Caption, engine::Color(1, 1, 1, 0.8f)));
    // The scene's cells are about half the size the font rule was made for.
    _fontScale = cellHeight / 150.0f;
}

void UIHomePuzzleContent::Setup(int level, Game::Difficulty difficulty) {
    _level = level;
    _difficulty = difficulty;
    if (auto* text = _levelText.Get()) {
        text->SetText(std::to_string(level));
        // In a cell 75 units high the scale is 0.5, so the 52 of level 123 becomes 26.
        text->SetFontSize(static_cast<float>(FontSizeFor(level)) * _fontScale);
    }
}

void UIHomePuzzleContent::Show(bool isEnableBevel) {
    // Resets the colour first; the card marks its frontier cell after this call, and would lose
    // the mark if the order were turned round.
    SetSelected(false);
    auto* panel = _panel.Get();
    auto* bevel = _bevel.Get();
    auto* levelText = _levelText.Get();
    auto* soon = _comingSoonText.Get();
    if (!panel || !bevel || !levelText || !soon) return;
    if (LevelDifficulty::IsCompleted(_level, _difficulty)) {
        // The number and the "Soon" text were built on the panel and vanish with it, so their own
        // flags are left as they were.
        panel->GetGameObject()->SetActive(false);
        bevel->GetGameObject()->SetActive(isEnableBevel);
        return;
    }
    // Levels past the highest existing one stay covered and read "Soon" instead of a number.
    const bool exists = _level <= LevelGroup::MaxLevelNum();
    panel->GetGameObject()->SetActive(true);
    levelText->GetGameObject()->SetActive(exists);
    soon->GetGameObject()->SetActive(!exists);
    bevel->GetGameObject()->SetActive(false);
}

void UIHomePuzzleContent::SetSelected(bool isSelected) {
    _selected = isSelected;
    if (auto* panel = _panel.Get()) panel->SetColor(isSelected ? Theme::Orange : Theme::Green);
}

void UIHomePuzzleContent::HideBevel() {
    if (auto* bevel = _bevel.Get()) bevel->GetGameObject()->SetActive(false);
}

bool UIHomePuzzleContent::IsPanelShown() const {
    auto* panel = _panel.Get();
    return panel && panel->GetGameObject()->ActiveSelf();
}
bool UIHomePuzzleContent::IsBevelShown() const {
    auto* bevel = _bevel.Get();
    return bevel && bevel->GetGameObject()->ActiveSelf();
}
bool UIHomePuzzleContent::IsComingSoon() const {
    auto* soon = _comingSoonText.Get();
    // The text's own flag can still be on under a hidden panel, because Show leaves it alone for a
    // cleared level. Hence the panel is checked too.
    return IsPanelShown() && soon && soon->GetGameObject()->ActiveSelf();
}

engine::Task<void> UIHomePuzzleContent::PlayDoneAnimAsync(engine::CancellationToken ct) {
    return DoneAnim(engine::Ref<UIHomePuzzleContent>(this), ct);
}

// Runs 0.2 s of covered tile, 0.42 s of fading and 0.58 s of rest, which adds up to the 1.2 s of
// DoneAnimSeconds. The cell is looked up again after each wait and skipped if it has gone.
engine::Task<void> UIHomePuzzleContent::DoneAnim(engine::Ref<UIHomePuzzleContent> self, engine::CancellationToken ct) {
    if (auto* cell = self.Get()) {
        if (auto* panel = cell->_panel.Get()) {
            // Show has already hidden the tile of the cleared level, so it comes back at full
            // alpha before it can fade.
            panel->GetGameObject()->SetActive(true);
            panel->SetAlpha(1);
        }
        if (auto* text = cell->_levelText.Get()) text->GetGameObject()->SetActive(true);
        cell->HideBevel();
    }
    auto waiting = engine::Delay(0.2, ct);
    co_await waiting;
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->HomePuzzleFix());
    // The panel fades away over 0.42 s, then the piece rests 0.58 s with its bevel.
    constexpr int steps = 6;
    // Alpha falls by a sixth per step: 0.5 after the third, 0 after the sixth.
    for (int i = 1; i <= steps; ++i) {
        auto step = engine::Delay(0.07, ct);
        co_await step;
        if (auto* cell = self.Get())
            if (auto* panel = cell->_panel.Get()) panel->SetAlpha(1.0f - static_cast<float>(i) / steps);
    }
    if (auto* cell = self.Get()) {
        if (auto* panel = cell->_panel.Get()) {
            panel->GetGameObject()->SetActive(false);
            // Alpha returns to 1 while the tile is hidden, so a later Show does not bring back an
            // invisible tile.
            panel->SetAlpha(1);
        }
        if (auto* bevel = cell->_bevel.Get()) bevel->GetGameObject()->SetActive(true);
    }
    auto resting = engine::Delay(0.58, ct);
    co_await resting;
}

}  // namespace Game
