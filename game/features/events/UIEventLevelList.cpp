/*
 * Shows one event's levels as a grid of cells with stars, a page header and a banner, and starts
 * the level dialog for a tapped cell. Show rebuilds the whole page from saved progress and resets
 * the pick state, so one page can serve different events in turn. OnClick relies on that state and
 * on the key Show stored.
 */
#include "game/features/events/UIEventLevelList.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/features/events/EventSpriteLoader.h"
#include "game/features/events/EventUtils.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/levels/UILevelDialog.h"

namespace Game {

void UIEventLevelList::SetupEvent(const EventParts& parts) { _banner = engine::Ref<engine::Image>(parts.Banner); }

void UIEventLevelList::Show(Game::EventKey key) {
    _eventKey = key;
    const int current = SaveData::EventDataSaver::Instance().Data().GetCurrentLevel(key);
    const int n = LevelBuilder::GetEventLevelNum(key);
    engine::Ref<UIEventLevelList> self(this);
    // Cells count from 0 and levels from 1, hence index + 1 here and level - 1 below.
    _grid.Fit(
        _content.Get(), n, "EventCell",
        [self](int index) {
            if (auto* page = self.Get()) page->OnClick(index + 1);
        },
        _subscriptions);
    // Stays 0 when the current level matches none of the cells.
    _focusedLevel = 0;
    int stars = 0;
    for (int level = 1; level <= _grid.Size(); ++level) {
        std::array<bool, 3> completed{};
        std::size_t d = 0;
        for (auto difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
            // Each completed difficulty earns one star, so a level gives up to three; the array
            // order is Normal, Hard, Expert. With 20 levels and 7 completions the total reads
            // "7/60".
            completed[d] = LevelDifficulty::IsCompleted(level, difficulty, key);
            stars += completed[d++] ? 1 : 0;
        }
        _grid.ShowCell(level - 1, level, LevelDifficulty::IsOpen(level, Difficulty::Normal, key), completed);
        if (level == current) _focusedLevel = level;
    }
    _stars = engine::Format("{0}/{1}", stars, n * 3);
    if (auto* header = UITopHeaderV2::Instance())
        header->Show(
            EventUtils::GetEventNameLocalizationKey(key), UITopHeaderV2::TitleColorType::White,
            UITopHeaderV2::BgType::MainColor, false, true, true, false, false, 0, _stars,
            [self] {
                if (auto* page = self.Get()) page->OnBackClick();
            },
            nullptr, nullptr);
    if (auto* banner = _banner.Get()) {
        // Clears the former event's picture, which would otherwise stay up while the new one
        // loads.
        banner->SetSprite(nullptr);
        EventSpriteLoader::LoadIntoAsync(_banner, EventSpriteLoader::Kind::Banner, key, GetCancellationTokenOnDestroy())
            .Forget();
    }
    // OnClick refuses taps while a result is set, so a page shown again needs this reset.
    _result = ResultType::None;
    _selectedDifficulty = Difficulty::Normal;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIEventLevelList::OnClick(int level) {
    if (!IsCellOpen(level) || _picking || _result != ResultType::None) return;
    // Copied so that the dialog gets the key of the tapped list even if Show changes _eventKey
    // meanwhile.
    const auto key = _eventKey;
    PickThroughDialogAsync(
        engine::Ref<UIEventLevelList>(this), [level, key](UILevelDialog& dialog) { dialog.Show(level, key); },
        GetCancellationTokenOnDestroy())
        .Forget();
}

void UIEventLevelList::Hide() {
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    // The base must be named: an unqualified Hide would call this method again.
    LevelCellPage<UIEventLevelList>::Hide();
}

std::string UIEventLevelList::StarText() const { return _stars; }

}  // namespace Game
