/*
 * Runs the page as a screen that ends in one recorded choice. Show clears `_result` to None, then
 * creates the missing banners and cards, sorts and lays them out. The tap and close handlers write
 * `_result` only while it is still None, so the first choice stands until the next Show. Purchases
 * and the gem notice leave it alone, and the page stays up. Update keeps the back key and the
 * banners in step with the state around them and lays the list out again when a banner comes or
 * goes.
 */
#include "game/features/special_puzzles/UITopMyPuzzle.h"

#include <algorithm>
#include <cctype>

#include "engine/async/FrameWaits.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/events/EventScreens.h"
#include "game/features/special_puzzles/UIShopPuzzlePackProduct.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/services/hub/BuildFlags.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/SortPriority.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

// Stretches `rect` across its parent's width and hangs it `top` units below the parent's top edge.
// The size delta is relative to the stretched width, so an inset of 20 gives -40: 20 units free on
// each side. The y is negated because anchored y grows upward.
void AnchorTop(engine::RectTransform* rect, float top, float height, float inset = 0) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, -top});
}

}  // namespace

UITopMyPuzzle::EventBanners UITopMyPuzzle::DefaultEventBanners() { return EventScreens::MyPuzzleBanners(); }

// Meant to run once per page, before Show: each call subscribes to the custom puzzle button again.
// The callbacks hold a Ref to the page, not a bare pointer, and do nothing when it yields null.
void UITopMyPuzzle::Bind(Parts parts) {
    _parts = std::move(parts);
    _dialog = engine::Ref<UISimpleDialog>(_parts.Dialog);
    Self self(this);
    if (auto* dialog = _dialog.Get()) {
        dialog->SetIsClosingCallHideMethod(false);
        // Closing only records Back; the header and the dialog are taken down by Hide.
        dialog->OnClose = [self] {
            auto* page = self.Get();
            if (page && page->_result == ResultType::None) page->_result = ResultType::Back;
        };
    }
    // The pack root gets 0 and the banners get 1, which is how SortChildren tells the two groups
    // apart in Show.
    if (auto* root = _parts.PuzzleRoot) root->GetGameObject()->AddComponent<SortPriority>()->SetPriority(0);
    if (auto* notice = _parts.NotEnoughGemNotice) notice->GetGameObject()->SetActive(false);
    if (auto* custom = _parts.CustomPuzzlePlayButton)
        custom->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                auto* page = self.Get();
                if (page && page->_result == ResultType::None) page->_result = ResultType::SelectCustomPuzzle;
            })
            .AddTo(custom);
}

engine::ScrollRect* UITopMyPuzzle::Scroll() const { return _parts.ScrollRect; }
engine::RectTransform* UITopMyPuzzle::NotEnoughGemNotice() const { return _parts.NotEnoughGemNotice; }

bool UITopMyPuzzle::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UIShopPuzzlePackProduct* UITopMyPuzzle::CardOf(Game::PuzzlePackKey key) const {
    for (const auto& ref : _uiPuzzlePackProducts)
        if (auto* card = ref.Get(); card && card->PuzzlePackKey() == key) return card;
    return nullptr;
}

engine::GameObject* UITopMyPuzzle::BannerOf(Game::EventKey key) const {
    for (const auto& [k, banner] : _uiEventBanners)
        if (k == key) return banner.Get();
    return nullptr;
}

// Can be called again on the same page: banners and cards that already exist are kept, and only
// missing ones are created. Sorting has to follow their creation, and Layout has to follow the
// sorting because it stacks the children in sibling order.
void UITopMyPuzzle::Show() {
    _result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    // The gem count the header currently displays; the next purchase animates from it.
    _ownGem = SaveData::PlayerDataSaver::Instance().Data().GemNum;
    if (auto* header = UITopHeaderV2::Instance()) {
        Self self(this);
        header->Show("COMMON_SPECIAL_PUZZLES", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::MainColor,
                     true, false, false, false, true, _ownGem, "", nullptr, nullptr, [self] {
                         auto* page = self.Get();
                         if (page && page->_result == ResultType::None) page->_result = ResultType::Achievement;
                     });
    }
    CreateEventBanners();
    // The packs owned from the start get their entries before their cards show.
    auto& packs = SaveData::PuzzlePackDataSaver::Instance();
    // One save covers all the entries created in the loop, and none is made when nothing was
    // missing.
    bool created = false;
    for (const auto& info : PuzzlePackDefinition::PuzzlePackInfoList()) {
        if (info.PuzzlePackUnlockType() != PuzzlePackUnlockType::Owned ||
            packs.Data().HasPuzzlePack(info.PuzzlePackKey()))
            continue;
        packs.Data().CreateData(info.PuzzlePackKey());
        created = true;
    }
    if (created) packs.Save();
    CreateProducts();
    for (const auto& ref : _uiPuzzlePackProducts)
        if (auto* card = ref.Get()) card->Show();
    if (auto* root = _parts.VerticalLayoutRoot) SortPriority::SortChildren(root);
    // Emptying this makes the next Update see a size mismatch when there are banners, and so lay
    // the list out once more.
    _bannerShown.clear();
    Layout();
    RefreshBackKey();
}

void UITopMyPuzzle::Hide() {
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UITopMyPuzzle::CreateEventBanners() {
    if (!_events.ScheduledKeys || !_events.Create || !_parts.VerticalLayoutRoot) return;
    Self self(this);
    for (EventKey key : _events.ScheduledKeys()) {
        // A banner is made once per key, so showing the page again does not stack duplicates.
        if (BannerOf(key)) continue;
        auto* banner = _events.Create(key, _parts.VerticalLayoutRoot, [self, key] {
            auto* page = self.Get();
            // A tap after another choice must change neither the key nor the result, since the two
            // are read together.
            if (!page || page->_result != ResultType::None) return;
            page->_selectedEventKey = key;
            page->_result = ResultType::SelectEvent;
        });
        // Nothing is remembered for a banner that could not be made, so the next Show tries that
        // key again.
        if (!banner) continue;
        banner->AddComponent<SortPriority>()->SetPriority(1);
        // Without an IsOpen function the banner stays hidden, and Update leaves it so.
        banner->SetActive(_events.IsOpen && _events.IsOpen(key));
        _uiEventBanners.emplace_back(key, engine::Ref<engine::GameObject>(banner));
    }
}

void UITopMyPuzzle::CreateProducts() {
    if (!_parts.CreateCard || !_parts.PuzzleRoot) return;
    Self self(this);
    for (const auto& info : PuzzlePackDefinition::PuzzlePackInfoList()) {
        if (CardOf(info.PuzzlePackKey())) continue;
        auto* card = _parts.CreateCard(_parts.PuzzleRoot);
        if (!card) continue;
        card->GetGameObject()->SetActive(true);
        card->SetUp(info.PuzzlePackKey(), info.PuzzlePackUnlockType(), info.ThemeLocalizationKey());
        // Not tied to `_result`: an unlock is carried through even if a choice has been made
        // meanwhile.
        card->OnPurchaseComplete = [self](Game::PuzzlePackKey key, int gems) {
            if (auto* page = self.Get()) page->OnPurchasePuzzlePackProduct(key, gems);
        };
        card->OnPlay = [self](Game::PuzzlePackKey key) {
            auto* page = self.Get();
            if (!page || page->_result != ResultType::None) return;
            page->_selectedPuzzlePackKey = key;
            page->_result = ResultType::SelectLevel;
        };
        card->OnNotEnoughGem = [self](engine::Vector3 position) {
            if (auto* page = self.Get()) page->OnNotEnoughGem(position);
        };
        _uiPuzzlePackProducts.emplace_back(card);
    }
}

// Stacks the active children from the top down. With the default sizes, one open banner followed
// by a pack root of two cards goes like this: the banner stands at 14, the pack root at 14 + 180 +
// 14 = 208, its cards at 0 and 164 inside it, and the list ends at 208 + 328 = 536.
void UITopMyPuzzle::Layout() {
    auto* root = _parts.VerticalLayoutRoot;
    if (!root) return;
    float top = _parts.Spacing;
    for (int i = 0; i < root->ChildCount(); ++i) {
        auto* child = root->GetChild(i);
        // A hidden banner takes no room, so the entries below it move up.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        auto* rect = static_cast<engine::RectTransform*>(child);
        if (child == _parts.PuzzleRoot) {
            float cardTop = 0;
            for (const auto& ref : _uiPuzzlePackProducts) {
                auto* card = ref.Get();
                if (!card) continue;
                AnchorTop(static_cast<engine::RectTransform*>(card->GetTransform()), cardTop, _parts.CardHeight, 20);
                cardTop += _parts.CardHeight + _parts.Spacing;
            }
            // `cardTop` already includes the spacing after the last card, so none is added below.
            // The root spans the full width because the cards carry the inset themselves.
            AnchorTop(rect, top, cardTop);
            top += cardTop;
        } else {
            AnchorTop(rect, top, _parts.BannerHeight, 20);
            top += _parts.BannerHeight + _parts.Spacing;
        }
    }
    AnchorTop(root, 0, top);
}

void UITopMyPuzzle::RefreshBackKey() {
    auto* dialog = _dialog.Get();
    if (!dialog) return;
    // The back key counts only while the tab bar takes touches (no flow is busy).
    bool enabled = dialog->IsShow() && _result == ResultType::None;
    // Without a footer the first two conditions decide alone.
    if (enabled)
        if (auto* footer = UITopFooter::Instance()) enabled = footer->IsTouchEnable();
    if (enabled != dialog->BackButtonClosingEnabled()) dialog->SetBackButtonClosingEnabled(enabled);
}

void UITopMyPuzzle::Update() {
    if (!IsShow()) return;
    // Runs before the result check below, so the back key is also switched off once a choice is
    // made. After that the banners stay as they are.
    RefreshBackKey();
    if (_result != ResultType::None || !_events.IsOpen) return;
    // A banner goes within a frame of its event's end.
    bool changed = _bannerShown.size() != _uiEventBanners.size();
    _bannerShown.resize(_uiEventBanners.size());
    for (std::size_t i = 0; i < _uiEventBanners.size(); ++i) {
        auto* banner = _uiEventBanners[i].second.Get();
        if (!banner) continue;
        const bool open = _events.IsOpen(_uiEventBanners[i].first);
        if (banner->ActiveSelf() != open) banner->SetActive(open);
        // Compared with what the last pass recorded, not with the active flag, which the line
        // above has just brought up to date.
        if (_bannerShown[i] != open) changed = true;
        _bannerShown[i] = open;
    }
    if (changed) Layout();
}

// Expects the caller to have checked that the gems cover `reduceGem`; the subtraction has no
// floor. A call for a pack already owned returns before anything is charged.
void UITopMyPuzzle::OnPurchasePuzzlePackProduct(Game::PuzzlePackKey key, int reduceGem) {
    auto& packs = SaveData::PuzzlePackDataSaver::Instance();
    auto& players = SaveData::PlayerDataSaver::Instance();
    if (packs.Data().HasPuzzlePack(key)) return;
    // The pack and what it cost go to the store in one transaction: never a free pack, never
    // gems (or counted ads) gone without it.
    packs.Data().CreateData(key);
    players.Data().GemNum -= reduceGem;
    SaveData::SaveRecordsTogether({packs.BatchWrite(), players.BatchWrite()});
    for (const auto& ref : _uiPuzzlePackProducts)
        if (auto* card = ref.Get()) card->RefreshContent();
    // Counts from the displayed amount to the new one, for example 1500 to 500 for a 1000 gem
    // pack, so `_ownGem` may only be updated afterwards.
    if (auto* header = UITopHeaderV2::Instance()) header->PlayGemCount(_ownGem, players.Data().GemNum, GemCountSeconds);
    _ownGem = players.Data().GemNum;
}

void UITopMyPuzzle::OnNotEnoughGem(engine::Vector3 position) {
    if (auto* notice = _parts.NotEnoughGemNotice) {
        // The notice keeps its own x and takes the button's height in world space. The anchored
        // position is read back only after that move, so the lift of 100 is in layout units and
        // starts from the button.
        auto world = notice->Position();
        notice->SetPosition({world.x, position.y, position.z});
        auto anchored = notice->AnchoredPosition();
        notice->SetAnchoredPosition({anchored.x, anchored.y + 100});
    }
    NotEnoughAsync(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

// Static and holding a Ref, because the page may be gone when the wait ends. The counter lets only
// the latest call hide the notice: with taps at 0 s and 1 s, the first wait ends at 1.5 s, finds 2
// instead of its 1 and leaves, and the second hides the notice at 2.5 s.
engine::Task<void> UITopMyPuzzle::NotEnoughAsync(Self self, engine::CancellationToken ct) {
    auto* page = self.Get();
    if (!page) co_return;
    const int show = ++page->_notEnoughShows;
    if (auto* notice = page->_parts.NotEnoughGemNotice) notice->GetGameObject()->SetActive(true);
    auto waiting = engine::Delay(NotEnoughSeconds, ct);
    co_await waiting;
    // The pointer taken before the wait must not be used after it, so the page is looked up again.
    page = self.Get();
    if (!page || show != page->_notEnoughShows) co_return;
    if (auto* notice = page->_parts.NotEnoughGemNotice) notice->GetGameObject()->SetActive(false);
}

}  // namespace Game
