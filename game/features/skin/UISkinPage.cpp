/*
 * Fills a scrolling page with skin cells, places them in a grid per section and runs the animation
 * of a random unlock. RefreshContent walks the catalogue, creates the cells that are missing and
 * hands over to Layout, which computes positions from scratch each time. A tap on a cell comes
 * back through OnSelected, which writes the record, saves it and lets every cell read its state
 * again. Cells are held as Refs, so each walk over the list skips those that are gone.
 */
#include "game/features/skin/UISkinPage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/UniformRandom.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/skin/UISkinContent.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

namespace {

// Stretches the rect across its parent's top edge: with both side anchors apart and a size delta
// of 0, its width follows the parent. Y grows upwards, so a distance of 16 below the top becomes
// -16.
void AnchorTop(engine::RectTransform* rect, float top, float height) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, -top});
}

}  // namespace

void UISkinPage::Bind(Parts parts) { _parts = std::move(parts); }

engine::ScrollRect* UISkinPage::Scroll() const { return _parts.ScrollRect; }

void UISkinPage::EnsureContent() {
    if (!_contentMade) RefreshContent();
}

void UISkinPage::OnEnable() {
    if (OnEnableCallback) OnEnableCallback();
}

// A section without a Parent counts as absent, since there is nowhere to put its cells.
const UISkinPage::ContentParentInfo* UISkinPage::SectionOf(SkinUnlockType type) const {
    for (const auto& section : _parts.Sections)
        if (section.UnlockType == type && section.Parent) return &section;
    return nullptr;
}

UISkinContent* UISkinPage::ContentOf(SkinKey key) const {
    for (const auto& cell : _skinContentList)
        if (auto* c = cell.Get(); c && c->SkinKey() == key) return c;
    return nullptr;
}

void UISkinPage::RefreshContent() {
    // Remembered before the flag is set, because the scroll to the top at the end must happen on
    // the first fill alone; a later refresh keeps the player's position.
    const bool first = !_contentMade;
    _contentMade = true;
    for (const auto& info : SkinDefinition::ListOf(_parts.SkinType)) {
        const auto* section = SectionOf(info.SkinUnlockType());
        if (!section) {
            // A skin without a section is logged and left out, and the rest of the page is still
            // built.
            engine::Log::Error("The skin page has no section for " + engine::EnumName(info.SkinUnlockType()));
            continue;
        }
        auto* cell = ContentOf(info.SkinKey());
        if (!cell) {
            if (!_parts.CreateCell) continue;
            cell = _parts.CreateCell(section->Parent);
            if (!cell) continue;
            cell->GetGameObject()->SetActive(true);
            Self self(this);
            // The callback holds a Ref to the page, so a tap that arrives after the page is
            // destroyed does nothing.
            cell->OnToggleSelected = [self](SkinKey key) {
                if (auto* page = self.Get()) page->OnSelected(key);
            };
            cell->Initialize(info.SkinKey());
            _skinContentList.emplace_back(cell);
        }
        // To the end of its section, so each section stands in catalogue order.
        cell->GetTransform()->SetParent(section->Parent, false);
        // Existing cells are moved too, not just new ones. With A and C present and B newly made,
        // moving A, B and C to the end in turn gives A, B, C; moving B alone would give A, C, B.
        cell->GetTransform()->SetAsLastSibling();
        cell->Setup(info.SkinUnlockType());
    }
    Layout();
    // A page filled for the first time opens at its top.
    if (auto* scroll = _parts.ScrollRect; scroll && first) scroll->SetVerticalNormalizedPosition(1);
}

// Stacks the sections downwards, keeping the running distance from the content's top in `top`, and
// finally makes the content that tall. Must run after the cells have their parents and sibling
// order, as it reads both.
void UISkinPage::Layout() {
    auto* content = _parts.Content;
    if (!content) return;
    // As wide as the view first (the height follows below): a content never laid out yet still
    // has the size it was made with.
    AnchorTop(content, 0, content->Rect().height);
    const float width = content->Rect().width;
    const float rowStep = _parts.CellSize.y + _parts.Spacing.y;
    // At least one column, because the row and column sums below divide by it.
    const int columns = std::max(1, _parts.Columns);
    const float gridWidth = columns * _parts.CellSize.x + (columns - 1) * _parts.Spacing.x;
    // Centres the grid in the width. With 3 columns of 150 and gaps of 16 the grid is 482 wide, so
    // a content 540 wide leaves 29 on the left.
    const float left = (width - gridWidth) / 2;
    float top = _parts.Spacing.y;
    for (const auto& section : _parts.Sections) {
        if (!section.Parent) continue;
        std::vector<UISkinContent*> cells;
        for (const auto& ref : _skinContentList)
            if (auto* cell = ref.Get(); cell && cell->GetTransform()->Parent() == section.Parent) cells.push_back(cell);
        const bool any = !cells.empty();
        for (auto* object : section.ActivateObjects)
            if (object) object->SetActive(any);
        // An empty section is switched off with its heading and takes no height, so the next one
        // moves up into its place.
        section.Parent->GetGameObject()->SetActive(any);
        if (!any) continue;
        const float heading = section.ActivateObjects.empty() ? 0 : _parts.HeadingHeight;
        // Rounds up, so a part-filled row gets its full height: 7 cells in 3 columns give (7 + 2)
        // / 3 = 3 rows.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        // With a heading of 50 and a row step of 166, those 3 rows make 548. A first section
        // starting at 16 then puts the next one at 16 + 548 + 16 = 580.
        const float height = heading + rows * rowStep;
        AnchorTop(section.Parent, top, height);
        // Cells in sibling order, which is catalogue order.
        std::sort(cells.begin(), cells.end(), [](UISkinContent* a, UISkinContent* b) {
            return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
        });
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto* rect = static_cast<engine::RectTransform*>(cells[i]->GetTransform());
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta(_parts.CellSize);
            // The pivot is the cell's middle, hence the added halves. With a left margin of 29, a
            // heading of 50 and the default sizes, the first cell's centre is at (104, -125) and
            // the one below it at (104, -291).
            rect->SetAnchoredPosition({left + column * (_parts.CellSize.x + _parts.Spacing.x) + _parts.CellSize.x / 2,
                                       -(heading + row * rowStep + _parts.CellSize.y / 2)});
        }
        top += height + _parts.Spacing.y;
    }
    AnchorTop(content, 0, top);
}

void UISkinPage::RefreshPage() {
    for (const auto& cell : _skinContentList)
        if (auto* c = cell.Get()) c->RefreshButton();
}

void UISkinPage::OnSelected(SkinKey key) {
    auto& players = SaveData::PlayerDataSaver::Instance();
    players.Data().SkinData.SelectSkin(key);
    players.Save();
    // All cells refresh, so the one previously selected goes off as well. They set their toggles
    // silently, so this does not lead back into OnSelected.
    RefreshPage();
}

SkinKey UISkinPage::GetCurSelectedSkinKey() const {
    for (const auto& cell : _skinContentList)
        if (auto* c = cell.Get(); c && c->IsSelected()) return c->SkinKey();
    engine::Log::Error("Selected Content is not found.");
    return SkinKey::None;
}

// Depends on what the cells display, not on the record, so a skin unlocked in the record but not
// yet refreshed is still listed.
std::vector<UISkinContent*> UISkinPage::LockRandomSkinContentList() const {
    std::vector<UISkinContent*> cells;
    for (const auto& cell : _skinContentList)
        if (auto* c = cell.Get(); c && c->IsLock() && c->SkinUnlockContentType() == SkinUnlockType::Random)
            cells.push_back(c);
    return cells;
}

std::shared_ptr<engine::Sprite> UISkinPage::GetSkinContentImageSpriteBySkinKey(SkinKey key) const {
    auto* cell = ContentOf(key);
    return cell ? cell->SkinSprite() : nullptr;
}

float UISkinPage::CenteringPositionOf(UISkinContent* cell) const {
    auto* scroll = _parts.ScrollRect;
    auto* content = _parts.Content;
    if (!scroll || !content || !cell) return 1;
    const float contentHeight = content->Rect().height;
    const float viewHeight = scroll->ViewBounds().height;
    // Content that fits the view cannot scroll; leaving here also keeps the divisor below above
    // zero.
    if (contentHeight <= viewHeight) return 1;
    const auto contentRect = content->WorldRect();
    const auto cellRect = static_cast<engine::RectTransform*>(cell->GetTransform())->WorldRect();
    const float fromTop = (contentRect.y + contentRect.height) - (cellRect.y + cellRect.height / 2);
    // Clamped so that cells near either end do not ask for a position past it. With a content of
    // 1000 and a view of 400, a cell centred 700 from the top gives an offset of 500 and a result
    // of 1 - 500 / 600, about 0.17; one centred at 100 gives offset 0 and result 1.
    const float offset = std::clamp(fromTop - viewHeight / 2, 0.0f, contentHeight - viewHeight);
    return 1 - offset / (contentHeight - viewHeight);
}

engine::Task<void> UISkinPage::RandomSelectAsync(Self self, std::function<void()> startCallback,
                                                 std::function<void()> endCallback, SkinKey unlockSkinKey,
                                                 engine::CancellationToken ct) {
    if (startCallback) startCallback();
    auto* page = self.Get();
    // Collected once, before any wait, and kept as Refs because cells may be destroyed while the
    // highlights run.
    std::vector<UISkinContent::Self> targets;
    if (page)
        for (auto* cell : page->LockRandomSkinContentList()) targets.emplace_back(cell);
    int total = RandomSelectTotalMillisecondsDuration;
    // With fewer than two cells there is nothing to alternate between, and the draw that excludes
    // the previous cell would have no choices left.
    if (targets.size() >= 2) {
        auto& random = engine::UniformRandom::Shared();
        int previous = -1;
        const int count = static_cast<int>(targets.size());
        // Runs while any time remains: 2000 at 150 a step makes 14 highlights, the last one
        // starting with 50 left, so about 2100 milliseconds in all.
        while (total > 0) {
            // Any cell first, then any but the one just lit.
            int index = random.Index(previous < 0 ? count : count - 1);
            // Shifts the draw past the previous cell, keeping the others equally likely. With 5
            // cells and cell 2 just lit, the draw is 0 to 3: 0 and 1 stand, 2 and 3 become 3 and
            // 4.
            if (previous >= 0 && index >= previous) ++index;
            previous = index;
            auto lighting = UISkinContent::FakeSelectedAsync(targets[static_cast<std::size_t>(index)],
                                                             RandomSelectPerOneMillisecondsDuration, ct);
            co_await lighting;
            total -= RandomSelectPerOneMillisecondsDuration;
            if (!self.Get() || ct.IsCancellationRequested()) co_return;
        }
    }
    page = self.Get();
    // Leaving here, as in the loop above, skips endCallback, so a caller must not count on it
    // after a cancelled run or a destroyed page.
    if (!page || ct.IsCancellationRequested()) co_return;
    auto* won = page->ContentOf(unlockSkinKey);
    if (won) {
        if (auto* scroll = page->Scroll()) {
            // The tween outlives this block's plain pointer, so its getter and setter resolve a
            // Ref on each call.
            engine::Ref<engine::ScrollRect> scrollRef(scroll);
            const float target = page->CenteringPositionOf(won);
            auto tween = engine::Tweens::To<float>(
                [scrollRef] { return scrollRef.Get() ? scrollRef.Get()->VerticalNormalizedPosition() : 1.0f; },
                [scrollRef](float value) {
                    if (auto* s = scrollRef.Get()) s->SetVerticalNormalizedPosition(value);
                },
                target, ScrollSeconds);
            tween.SetLink(scroll->GetGameObject());
            auto scrolling = engine::ToTask(tween, ct);
            co_await scrolling;
        }
        // The cell drops its lock here, after the scroll has brought it into view.
        auto unlocking = UISkinContent::UnlockAsync(UISkinContent::Self(won), ct);
        co_await unlocking;
    }
    if (endCallback) endCallback();
}

}  // namespace Game
