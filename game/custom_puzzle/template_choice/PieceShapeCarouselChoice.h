#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/custom_puzzle/template_choice/UIPieceShapeScroll.h"
#include "game/custom_puzzle/template_choice/UIPieceShapeToggle.h"
#include "game/play/level/PiecePattern.h"

namespace Game {

// How a dialog with the piece-shape carousel chooses: the items follow a shape list, sorted by
// piece count; the item that comes to rest nearest the centre becomes the selection, but not one
// merely passed while gliding to a tapped or wanted item.
class PieceShapeCarouselChoice {
public:
    using ItemFactory = std::function<UIPieceShapeToggle*()>;
    static constexpr float ItemWidth = 104;
    static constexpr float ItemSpacing = 8;

    void Setup(UIPieceShapeScroll* scroll, ItemFactory makeItem, std::function<void(PieceShapeType, int)> onTapped,
               std::function<void(PieceShapeType, int, Difficulty)> onSelected);

    // Fits the items to `infos` (surplus ones go from the end), shows row i on item i (the first
    // on), then orders them by piece count, keeping the list's order among equal counts.
    void Build(const std::vector<PieceShapeInfo>& infos,
               const std::function<bool(const PieceShapeInfo&)>& isRecommended = nullptr);
    std::vector<UIPieceShapeToggle*> Items() const;
    UIPieceShapeToggle* Find(PieceShapeType shapeType, int count) const;
    // Nearest the centre, the first in carousel order among equals.
    UIPieceShapeToggle* NearestItem() const;
    // The recommended item of `difficulty`, else its first in carousel order; none when it has none.
    UIPieceShapeToggle* RecommendedItem(Difficulty difficulty) const;

    // Glides to the item and waits for it: nothing else is selected on the way.
    void ScrollTo(UIPieceShapeToggle* item);
    void SetWaitingTarget(UIPieceShapeToggle* item) { _waitingTarget = engine::Ref<UIPieceShapeToggle>(item); }
    // The carousel stopped: glide to the nearest item.
    void OnStop();
    void OnTapped(PieceShapeType shapeType, int count);
    // The per-frame nearest-item check; with `feedback`, a choice made by hand ticks and clicks.
    void Tick(bool feedback);
    void ForgetNearest() { _preNearest = nullptr; }
    UIPieceShapeScroll* Scroll() const { return _scroll.Get(); }

private:
    engine::Ref<UIPieceShapeScroll> _scroll;
    ItemFactory _makeItem;
    std::function<void(PieceShapeType, int)> _onTapped;
    std::function<void(PieceShapeType, int, Difficulty)> _onSelected;
    std::vector<engine::Ref<UIPieceShapeToggle>> _items;
    engine::Ref<UIPieceShapeToggle> _preNearest;
    engine::Ref<UIPieceShapeToggle> _waitingTarget;
};

}  // namespace Game
