/*
 * Drives the achievements page, its event rows and the dialog shown after a clear. Setup or Bind
 * stores references to the built objects, and everything after that goes through those references
 * with a null check. The page's Show reads the current progress from Achievements, creates missing
 * rows and stacks the visible ones. Clicking back only records a result, which the home state
 * polls before it hides the page. The dialog reuses the row class but feeds it a single difficulty
 * instead of the saved progress.
 */
#include "game/features/achievements/UIAchievement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/features/achievements/Achievements.h"
#include "game/features/events/EventSpriteLoader.h"
#include "game/features/events/EventUtils.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/levels/LevelCellGrid.h"

namespace Game {

namespace {

// Used to index arrays of three, so Normal, Hard and Expert must keep the values 0, 1 and 2.
std::size_t IndexOf(Difficulty difficulty) { return static_cast<std::size_t>(difficulty); }

}  // namespace

// ---- one row ----

void UIEventAchievement::Bind(const Parts& parts) {
    _content = engine::Ref<engine::GameObject>(parts.Content);
    _bg = engine::Ref<engine::Image>(parts.Bg);
    for (std::size_t i = 0; i < 3; ++i) _frames[i] = engine::Ref<engine::GameObject>(parts.Frames[i]);
    _text1 = engine::Ref<engine::Text>(parts.ThumbnailText1);
    _text2 = engine::Ref<engine::Text>(parts.ThumbnailText2);
}

// Writes the name to both labels, as SetProgress decides later which one is seen. It must run
// before SetProgress, which loads the picture for the key stored here.
void UIEventAchievement::Setup(Game::EventKey eventKey) {
    _eventKey = eventKey;
    const std::string name = LocalizationManager::Instance().Get(EventUtils::GetEventNameLocalizationKey(eventKey));
    if (auto* text = _text1.Get()) text->SetText(name);
    if (auto* text = _text2.Get()) text->SetText(name);
}

// With true, false, true the content appears with the first and third medals. With three false
// flags the content is switched off and only the muted name remains.
void UIEventAchievement::SetProgress(bool bNormal, bool bHard, bool bExpert) {
    const bool flags[] = {bNormal, bHard, bExpert};
    _isAcquired = bNormal || bHard || bExpert;
    if (auto* content = _content.Get()) content->SetActive(_isAcquired);
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* frame = _frames[i].Get()) frame->SetActive(_isAcquired && flags[i]);
    // The picture is loaded only for a row that shows it.
    if (_isAcquired && _bg.Get())
        EventSpriteLoader::LoadIntoAsync(_bg, EventSpriteLoader::Kind::Thumbnail, _eventKey,
                                         GetCancellationTokenOnDestroy())
            .Forget();
}

bool UIEventAchievement::IsFrameShown(Difficulty difficulty) const {
    auto* frame = _frames[IndexOf(difficulty)].Get();
    return frame && frame->ActiveSelf();
}

// ---- the page ----

void UIAchievement::Setup(Parts parts) {
    // Kept whole because Show still needs the row factory, the row height and the spacing.
    _parts = std::move(parts);
    _dialog = engine::Ref<UISimpleDialog>(_parts.Dialog);
    for (std::size_t i = 0; i < 3; ++i) {
        _medals[i] = engine::Ref<engine::GameObject>(_parts.Medals[i]);
        _hideTexts[i] = engine::Ref<engine::GameObject>(_parts.HideTexts[i]);
    }
    _rowRoot = engine::Ref<engine::RectTransform>(_parts.RowRoot);
    _scroll = engine::Ref<engine::ScrollRect>(_parts.Scroll);
    // The back handlers hold a reference instead of `this`, so a click arriving after the page is
    // gone does nothing.
    engine::Ref<UIAchievement> self(this);
    BindLevelPageBack(
        _parts.Dialog, _parts.BackButton,
        [self] {
            if (auto* page = self.Get()) page->OnBackClick();
        },
        _subscriptions);
}

// Can be called again for each visit: it resets the result, refreshes the medals and rows from the
// saved progress and scrolls back to the top.
void UIAchievement::Show() {
    _result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    if (auto* header = UITopHeaderV2::Instance()) {
        engine::Ref<UIAchievement> self(this);
        header->Show(
            "ACHIEVEMENT", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::SubColor, false, false, true,
            false, false, 0, "",
            [self] {
                if (auto* page = self.Get()) page->OnBackClick();
            },
            nullptr, nullptr);
    }
    const MainMedals medals = Achievements::GetMainMedals();
    const bool earned[] = {medals.Normal, medals.Hard, medals.Expert};
    // Exactly one of each pair is active: the medal if earned, otherwise its hint.
    for (std::size_t i = 0; i < 3; ++i) {
        if (auto* medal = _medals[i].Get()) medal->SetActive(earned[i]);
        if (auto* text = _hideTexts[i].Get()) text->SetActive(!earned[i]);
    }
    auto* root = _rowRoot.Get();
    if (!root) return;
    // Rows are made once, the first time, and kept.
    for (EventKey key : EventUtils::GetAllEventKeys()) {
        if (key == EventKey::None) continue;
        // Keeps a second Show from adding duplicates. A row whose object is gone does not count,
        // so its event gets a new one.
        const bool made = std::any_of(_rows.begin(), _rows.end(), [key](const auto& row) {
            auto* r = row.Get();
            return r && r->EventKey() == key;
        });
        if (made || !_parts.MakeRow) continue;
        if (auto* row = _parts.MakeRow(root)) {
            row->Setup(key);
            row->GetGameObject()->SetActive(true);
            _rows.emplace_back(row);
        }
    }
    std::sort(_rows.begin(), _rows.end(), [](const auto& a, const auto& b) {
        auto *ra = a.Get(), *rb = b.Get();
        return ra && rb && ra->EventKey() > rb->EventKey();
    });
    // Only visible rows take up height. With a row height of 100 and a spacing of, say, 10, three
    // visible rows sit at 0, -110 and -220, and y ends at 330, one spacing past the last row. A
    // hidden row between them leaves no gap.
    float y = 0;
    int index = 0;
    for (auto& ref : _rows) {
        auto* row = ref.Get();
        if (!row) continue;
        const auto progress = Achievements::GetEventRow(row->EventKey());
        row->SetProgress(progress.Normal, progress.Hard, progress.Expert);
        row->GetGameObject()->SetActive(progress.Visible);
        row->GetTransform()->SetSiblingIndex(index++);
        if (!progress.Visible) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row->GetTransform())) {
            // MakeRow placed the row by its centre. Anchor and pivot move to the top middle here,
            // so that -y measures from the list's top edge to the row's.
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetAnchoredPosition({0, -y});
        }
        y += _parts.RowHeight + _parts.RowSpacing;
    }
    // The width offset is kept, as the list stretches with its view; only the height follows the
    // rows.
    root->SetSizeDelta({root->SizeDelta().x, y});
    // 1 is the top of the list. Set after the height, because the position is relative to it.
    if (auto* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// Takes the shared header down as well, since Show put this page's title and back action into it.
// The result is left alone until the next Show.
void UIAchievement::Hide() {
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

// The first click counts and later ones change nothing. The page stays up until
// EnterAchievementAsync sees the result and hides it.
void UIAchievement::OnBackClick() {
    if (_result == ResultType::None) _result = ResultType::Back;
}

bool UIAchievement::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// Tells what the page displays, not what is saved, so it is current only as of the last Show.
bool UIAchievement::IsMedalShown(Difficulty difficulty) const {
    auto* medal = _medals[IndexOf(difficulty)].Get();
    return medal && medal->ActiveSelf();
}

std::vector<UIEventAchievement*> UIAchievement::VisibleRows() const {
    std::vector<UIEventAchievement*> rows;
    for (const auto& ref : _rows)
        if (auto* row = ref.Get(); row && row->GetGameObject()->ActiveSelf()) rows.push_back(row);
    return rows;
}

// ---- the dialog after a clear ----

void UIEventAchievementDialog::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    for (std::size_t i = 0; i < 3; ++i) _titles[i] = engine::Ref<engine::GameObject>(parts.Titles[i]);
    _achievement = engine::Ref<UIEventAchievement>(parts.Achievement);
    engine::Ref<UIEventAchievementDialog> self(this);
    // One handler for both ways out, the dialog's own close and the button. It looks the dialog up
    // on each call, so it does nothing once that is gone.
    auto hide = [self] {
        if (auto* dialog = self.Get()) dialog->Hide();
    };
    if (parts.Dialog) parts.Dialog->OnClose = hide;
    if (parts.CloseButton)
        _subscriptions.Add(parts.CloseButton->OnTapObservable().Subscribe([hide](const engine::Unit&) { hide(); }));
}

// Presents only the difficulty just cleared, whatever else the event has earned. For Hard the row
// gets false, true, false and the second title band is the active one.
void UIEventAchievementDialog::Show(Game::EventKey eventKey, Difficulty difficulty) {
    if (auto* dialog = _dialog.Get()) dialog->Show();
    if (auto* row = _achievement.Get()) {
        // The key goes in first, because SetProgress starts loading the picture for it.
        row->Setup(eventKey);
        row->SetProgress(difficulty == Difficulty::Normal, difficulty == Difficulty::Hard,
                         difficulty == Difficulty::Expert);
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* title = _titles[i].Get()) title->SetActive(i == IndexOf(difficulty));
}

void UIEventAchievementDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIEventAchievementDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIEventAchievementDialog::IsTitleShown(Difficulty difficulty) const {
    auto* title = _titles[IndexOf(difficulty)].Get();
    return title && title->ActiveSelf();
}

}  // namespace Game
