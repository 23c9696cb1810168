#pragma once
// The special puzzles page of the MyPuzzle tab: a banner for each dated event while it is open,
// then a card per puzzle pack, in one vertical list under the page header.
#include <functional>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Game {

class UIMyButton;
class UISimpleDialog;
class UIShopPuzzlePackProduct;

class UITopMyPuzzle : public SceneSingleton<UITopMyPuzzle> {
public:
    using Self = engine::Ref<UITopMyPuzzle>;
    enum class ResultType {
        None = 0,
        SelectLevel = 1,
        SelectCustomPuzzle = 2,
        Back = 3,
        SelectEvent = 4,
        Achievement = 5
    };
    static constexpr double NotEnoughSeconds = 1.5;
    static constexpr double GemCountSeconds = 0.2;

    // The dated events' banners: the keys of the schedule, whether one is open, and the banner
    // itself (built under `parent`, calling `onClicked` when tapped). The defaults are the events
    // feature's schedule and banners; tests hand over their own.
    struct EventBanners {
        std::function<std::vector<EventKey>()> ScheduledKeys;
        std::function<bool(EventKey)> IsOpen;
        std::function<engine::GameObject*(EventKey, engine::Transform*, std::function<void()>)> Create;
    };
    static EventBanners DefaultEventBanners();

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::ScrollRect* ScrollRect = nullptr;
        // The vertical list, anchored at the view's top; the banners and the pack root stand in it.
        engine::RectTransform* VerticalLayoutRoot = nullptr;
        engine::RectTransform* PuzzleRoot = nullptr;
        // Makes one card under the pack root (the copy of the card template).
        std::function<UIShopPuzzlePackProduct*(engine::Transform*)> CreateCard;
        engine::RectTransform* NotEnoughGemNotice = nullptr;
        // The way to the player's own custom puzzles: a card in the vertical list.
        UIMyButton* CustomPuzzlePlayButton = nullptr;
        float BannerHeight = 180;
        float CardHeight = 150;
        float Spacing = 14;
    };
    void Bind(Parts parts);
    void SetEventBanners(EventBanners banners) { _events = std::move(banners); }

    // Shows the page at once: header, banners, the owned packs' entries, the cards, the order.
    void Show();
    void Hide();
    bool IsShow() const;

    ResultType Result() const { return _result; }
    Game::PuzzlePackKey SelectedPuzzlePackKey() const { return _selectedPuzzlePackKey; }
    Game::EventKey SelectedEventKey() const { return _selectedEventKey; }
    const std::vector<engine::Ref<UIShopPuzzlePackProduct>>& Cards() const { return _uiPuzzlePackProducts; }
    UIShopPuzzlePackProduct* CardOf(Game::PuzzlePackKey key) const;
    engine::GameObject* BannerOf(Game::EventKey key) const;
    engine::RectTransform* NotEnoughGemNotice() const;
    engine::ScrollRect* Scroll() const;

protected:
    void Update() override;

private:
    void CreateEventBanners();
    void CreateProducts();
    void Layout();
    void RefreshBackKey();
    void OnPurchasePuzzlePackProduct(Game::PuzzlePackKey key, int reduceGem);
    void OnNotEnoughGem(engine::Vector3 position);
    static engine::Task<void> NotEnoughAsync(Self self, engine::CancellationToken ct);

    Parts _parts;
    engine::Ref<UISimpleDialog> _dialog;
    EventBanners _events = DefaultEventBanners();
    std::vector<engine::Ref<UIShopPuzzlePackProduct>> _uiPuzzlePackProducts;
    std::vector<std::pair<Game::EventKey, engine::Ref<engine::GameObject>>> _uiEventBanners;
    std::vector<bool> _bannerShown;
    int _ownGem = 0;
    int _notEnoughShows = 0;
    ResultType _result = ResultType::None;
    Game::PuzzlePackKey _selectedPuzzlePackKey = Game::PuzzlePackKey::None;
    Game::EventKey _selectedEventKey = Game::EventKey::None;
};

}  // namespace Game
