/*
 * Keeps a pool of carousel items matched to a shape list and turns on the one nearest the centre.
 * Build reuses, makes or destroys items, and Tick compares the nearest item with _preNearest and
 * turns on a new one. _waitingTarget, set by ScrollTo, holds that back until the wanted item is
 * the nearest. Setup must come before the first Build, which needs the factory.
 */
#include "game/custom_puzzle/template_choice/PieceShapeCarouselChoice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/shell/ShellHooks.h"

namespace Game {

// Items copy the callbacks when they are made, so a later Setup does not change those already in
// the carousel.
void PieceShapeCarouselChoice::Setup(UIPieceShapeScroll* scroll, ItemFactory makeItem,
                                     std::function<void(PieceShapeType, int)> onTapped,
                                     std::function<void(PieceShapeType, int, Difficulty)> onSelected) {
    _scroll = engine::Ref<UIPieceShapeScroll>(scroll);
    _makeItem = std::move(makeItem);
    _onTapped = std::move(onTapped);
    _onSelected = std::move(onSelected);
}

std::vector<UIPieceShapeToggle*> PieceShapeCarouselChoice::Items() const {
    std::vector<UIPieceShapeToggle*> items;
    for (const auto& ref : _items)
        if (auto* item = ref.Get()) items.push_back(item);
    return items;
}

void PieceShapeCarouselChoice::Build(const std::vector<PieceShapeInfo>& infos,
                                     const std::function<bool(const PieceShapeInfo&)>& isRecommended) {
    // Items destroyed elsewhere leave null Refs. Dropping them first lets the rest of Build
    // dereference its items without checks.
    std::erase_if(_items, [](const engine::Ref<UIPieceShapeToggle>& ref) { return ref.Get() == nullptr; });
    // With 5 items and 3 rows, two items are destroyed here; with 2 items and 3 rows, the next
    // loop makes one.
    while (_items.size() > infos.size()) {
        if (auto* item = _items.back().Get()) engine::Object::DestroyImmediate(item->GetGameObject());
        _items.pop_back();
    }
    while (_items.size() < infos.size()) {
        UIPieceShapeToggle* item = _makeItem();
        item->GetGameObject()->SetActive(true);
        item->OnTapped = _onTapped;
        item->OnSelected = _onSelected;
        _items.emplace_back(item);
    }
    // Rows are assigned before sorting, so the item turned on is the list's first row: for counts
    // 64 and 36 it is the 64, although that ends up second.
    for (std::size_t i = 0; i < infos.size(); ++i)
        _items[i].Get()->Show(infos[i].ShapeType, infos[i].Count, infos[i].Difficulty, i == 0,
                              isRecommended && isRecommended(infos[i]));
    std::stable_sort(_items.begin(), _items.end(),
                     [](const auto& a, const auto& b) { return a.Get()->PieceCount() < b.Get()->PieceCount(); });
    // Moving each item to the last place in turn gives the children the sorted order: C, A, B
    // becomes C, B, A, then C, A, B, then A, B, C.
    for (const auto& ref : _items) {
        auto* transform = ref.Get()->GetGameObject()->GetTransform();
        transform->SetSiblingIndex(transform->Parent()->ChildCount() - 1);
    }
    if (auto* scroll = _scroll.Get(); scroll && scroll->Carousel())
        scroll->Carousel()->LayoutItems(ItemWidth, ItemSpacing);
    for (auto* item : Items()) item->Refresh();
}

UIPieceShapeToggle* PieceShapeCarouselChoice::Find(PieceShapeType shapeType, int count) const {
    for (auto* item : Items())
        if (item->IsMatchShapeAndCount(shapeType, count)) return item;
    return nullptr;
}

UIPieceShapeToggle* PieceShapeCarouselChoice::RecommendedItem(Difficulty difficulty) const {
    UIPieceShapeToggle* first = nullptr;
    for (auto* item : Items()) {
        if (!item->IsMatchDifficulty(difficulty)) continue;
        if (item->IsRecommended()) return item;
        if (!first) first = item;
    }
    return first;
}

UIPieceShapeToggle* PieceShapeCarouselChoice::NearestItem() const {
    UIPieceShapeToggle* nearest = nullptr;
    for (auto* item : Items()) {
        item->Refresh();
        if (!nearest || item->ScrollBaseOffsetX() < nearest->ScrollBaseOffsetX()) nearest = item;
    }
    return nearest;
}

void PieceShapeCarouselChoice::ScrollTo(UIPieceShapeToggle* item) {
    // A null item, as Find returns for no match, leaves an earlier target in place.
    if (!item) return;
    _waitingTarget = engine::Ref<UIPieceShapeToggle>(item);
    if (auto* scroll = _scroll.Get()) scroll->ScrollToTargetObject(item->GetGameObject());
}

void PieceShapeCarouselChoice::OnStop() { ScrollTo(NearestItem()); }

void PieceShapeCarouselChoice::OnTapped(PieceShapeType shapeType, int count) { ScrollTo(Find(shapeType, count)); }

void PieceShapeCarouselChoice::Tick(bool feedback) {
    auto* scroll = _scroll.Get();
    // During a glide the nearest item changes with each one passed, so nothing is chosen until it
    // ends.
    if (!scroll || scroll->IsScrollingToTarget()) return;
    UIPieceShapeToggle* nearest = NearestItem();
    if (!nearest || nearest == _preNearest.Get()) return;
    // A destroyed target reads as null and no longer holds the selection back.
    if (_waitingTarget.Get() && _waitingTarget.Get() != nearest) return;
    _waitingTarget = nullptr;
    if (feedback && scroll->IsScrollingFreeByHand()) {
        ShellHooks::RequestHaptic(HapticType::Selection);
        ShellHooks::PlaySelectSound();
    }
    // Recorded before TurnOn, so the item already counts as chosen while its callbacks run.
    _preNearest = engine::Ref<UIPieceShapeToggle>(nearest);
    nearest->TurnOn();
}

}  // namespace Game
