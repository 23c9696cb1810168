/*
 * Runs the skin screen on top of the saved player data. Bind connects the controls once; Show then
 * refreshes the pages and resets the result, which the home page polls to learn that the player
 * went back. A random unlock changes and saves the record first and only then plays the animation,
 * while _isPicking blocks closing and further picks. Handlers and coroutines hold a Ref to the
 * screen and check it, since it may be destroyed before they run. Tab switches reach the screen
 * through the pages' enable callbacks.
 */
#include "game/features/skin/UISkin.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/UniformRandom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/features/skin/UISkinContent.h"
#include "game/features/skin/UISkinPage.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

// Returns the live record by reference, so writes through it change the game's data at once but
// reach storage only with Save.
SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

constexpr std::array<SkinType, 4> AllKinds{SkinType::Frame, SkinType::Background, SkinType::Trail,
                                           SkinType::SuccessEffect};

// Both conditions count: a kind with nothing left to win is false however many gems there are, and
// gems exactly equal to the price are enough.
bool CanUnlockKind(SkinType type) {
    auto& skins = Player().SkinData;
    return skins.HasLockRandomSkin(type) && Player().GemNum >= skins.GetUnlockPrice(type);
}

}  // namespace

// The returned strings are title keys for the header. A value outside the four kinds throws
// instead of showing a wrong title.
std::string UISkin::TitleKeyOf(SkinType skinType) {
    switch (skinType) {
        case SkinType::Frame: return "SKIN_TITLE_FRAME";
        case SkinType::Trail: return "SKIN_TITLE_TRAIL";
        case SkinType::SuccessEffect: return "SKIN_TITLE_SUCCESS_EFFECT";
        case SkinType::Background: return "SKIN_TITLE_BG";
    }
    throw engine::Exception(engine::Format("skinType {0} is not defined.", static_cast<int>(skinType)));
}

// Stores the parts as Refs and subscribes to the controls. Absent controls are skipped, so a
// partial set of parts can be bound. It is meant to run once per screen: a second call would add
// the subscriptions again, and one tap would then be handled twice.
void UISkin::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _touchGuardPanel = engine::Ref<engine::GameObject>(parts.TouchGuardPanel);
    _notEnoughNotice = engine::Ref<engine::GameObject>(parts.NotEnoughNotice);
    _tabBarCover = engine::Ref<engine::GameObject>(parts.TabBarCover);
    _randomOpenBtn = engine::Ref<UIMyButton>(parts.RandomOpenButton);
    _priceText = engine::Ref<engine::Text>(parts.PriceText);
    _rewardBtn = engine::Ref<UIRewardButton>(parts.RewardButton);
    _rewardPriceText = engine::Ref<engine::Text>(parts.RewardPriceText);
    _pagesRect = engine::Ref<engine::RectTransform>(parts.PagesRect);
    _pagesBottomWithButtons = parts.PagesBottomWithButtons;
    _pagesBottomWithoutButtons = parts.PagesBottomWithoutButtons;
    Self self(this);
    if (auto* button = parts.RandomOpenButton)
        button->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                if (auto* skin = self.Get()) skin->OnRandomOpen();
            })
            .AddTo(this);
    if (auto* reward = parts.RewardButton; reward && reward->MyButton())
        reward->MyButton()
            ->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                if (auto* skin = self.Get()) skin->OnReward();
            })
            .AddTo(this);
    for (std::size_t i = 0; i < parts.Pages.size(); ++i) {
        _skinPageList[i] = engine::Ref<UISkinPage>(parts.Pages[i]);
        _menuToggleList[i] = engine::Ref<UIMyToggle>(parts.MenuToggles[i]);
        if (auto* page = parts.Pages[i])
            page->OnEnableCallback = [self] {
                if (auto* skin = self.Get()) skin->OnPageSwitched();
            };
        // The tabs switch the pages; the screen hears of it when a page becomes active.
        if (auto* toggle = parts.MenuToggles[i]; toggle && toggle->Toggle()) {
            (void)toggle->Toggle()->OnValueChanged().AddListener([self, i](bool on) {
                // Moving from one tab to another can report both an off and an on; the off is
                // ignored and the on does the whole switch.
                auto* skin = self.Get();
                if (!skin || !on) return;
                // The other pages go off before the chosen one goes on. Enabling a page calls
                // OnPageSwitched, which asks CurSkinPage for the first active page; with an old
                // page still active, the title and price could be those of the wrong kind.
                for (std::size_t j = 0; j < skin->_skinPageList.size(); ++j)
                    if (auto* page = skin->_skinPageList[j].Get(); page && j != i)
                        page->GetGameObject()->SetActive(false);
                if (auto* page = skin->_skinPageList[i].Get()) page->GetGameObject()->SetActive(true);
            });
        }
    }
    if (auto* text = _rewardPriceText.Get()) text->SetText(engine::Format("+{0}", Global::SkinRewardGem));
    if (auto* dialog = _dialog.Get()) {
        // The dialog must not hide itself on close, because OnClosePressed decides between hiding
        // and merely recording Back.
        dialog->SetIsClosingCallHideMethod(false);
        dialog->OnClose = [self] {
            if (auto* skin = self.Get()) skin->OnClosePressed();
        };
    }
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(false);
    if (auto* notice = _notEnoughNotice.Get()) notice->SetActive(false);
}

// An index above 3 throws std::out_of_range, while a control that was not bound or is gone yields
// null.
UISkinPage* UISkin::Page(std::size_t index) const { return _skinPageList.at(index).Get(); }
UIMyToggle* UISkin::MenuToggle(std::size_t index) const { return _menuToggleList.at(index).Get(); }
UIMyButton* UISkin::RandomOpenButton() const { return _randomOpenBtn.Get(); }
UIRewardButton* UISkin::RewardButton() const { return _rewardBtn.Get(); }
engine::Text* UISkin::PriceText() const { return _priceText.Get(); }
engine::GameObject* UISkin::NotEnoughNotice() const { return _notEnoughNotice.Get(); }
engine::GameObject* UISkin::TouchGuardPanel() const { return _touchGuardPanel.Get(); }
engine::RectTransform* UISkin::PagesRect() const { return _pagesRect.Get(); }

// Takes the first page that is active itself, whether or not the screen around it is shown, so it
// also works before Show.
UISkinPage* UISkin::CurSkinPage() const {
    for (const auto& ref : _skinPageList)
        if (auto* page = ref.Get(); page && page->GetGameObject()->ActiveSelf()) return page;
    return nullptr;
}

bool UISkin::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// Opens the screen in one of two modes: with a close button it covers the tab bar's place, without
// one it leaves the bar free. The pages are refreshed before the dialog appears, so the cells
// reflect the current record when it does.
void UISkin::Show(bool withCloseButton) {
    _withCloseButton = withCloseButton;
    auto* current = CurSkinPage();
    if (auto* header = UITopHeaderV2::Instance()) {
        Self self(this);
        header->Show(
            TitleKeyOf(current ? current->SkinType() : SkinType::Frame), UITopHeaderV2::TitleColorType::Plum,
            UITopHeaderV2::BgType::None, true, false, false, withCloseButton, false, Player().GemNum, "", nullptr,
            [self] {
                if (auto* skin = self.Get()) skin->Hide();
            },
            nullptr);
    }
    // A Back left from the previous visit would end the home page's wait at once, so the result is
    // cleared on each opening.
    _resultType = ResultType::None;
    for (const auto& ref : _skinPageList)
        if (auto* page = ref.Get()) page->RefreshContent();
    if (auto* cover = _tabBarCover.Get()) cover->SetActive(withCloseButton);
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    // Has to follow ShowImmediately, as the back key is enabled only when the dialog reports
    // itself shown.
    RefreshBackKey();
    if (auto* reward = _rewardBtn.Get()) reward->Show();
    RefreshButtons();
}

void UISkin::Hide() {
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UISkin::RefreshBackKey() {
    auto* dialog = _dialog.Get();
    if (!dialog) return;
    // No way out while the pick plays; on the tab the back key counts only while the tabs take
    // touches (a flow is busy otherwise).
    bool enabled = dialog->IsShow() && !_isPicking && _resultType == ResultType::None;
    if (enabled && !_withCloseButton)
        if (auto* footer = UITopFooter::Instance()) enabled = footer->IsTouchEnable();
    // Update calls this on each frame while the screen is shown, so the dialog is written to only
    // when the value changes.
    if (enabled != dialog->BackButtonClosingEnabled()) dialog->SetBackButtonClosingEnabled(enabled);
}

void UISkin::Update() {
    if (IsShow()) RefreshBackKey();
}

// With a close button the screen hides itself. On the tab it stays visible and sets Back, which
// SkinHomePage notices, hides the screen and changes the state. Once Back is set, further presses
// are ignored.
void UISkin::OnClosePressed() {
    if (_isPicking || _resultType != ResultType::None) return;
    if (_withCloseButton) {
        Hide();
        return;
    }
    _resultType = ResultType::Back;
}

// Pages can also be enabled while the screen is hidden; the buttons are refreshed then too, but
// the header's title is left alone because another screen may be using it.
void UISkin::OnPageSwitched() {
    RefreshButtons();
    if (auto* page = CurSkinPage())
        if (auto* header = UITopHeaderV2::Instance(); header && IsShow())
            header->ChangeTitle(TitleKeyOf(page->SkinType()));
}

// Brings the controls in line with the active page and the record. When the kind has no locked
// random skin left, both gem buttons disappear and the pages take over their room: with the
// builder's values the bottom edge drops from 130 to 10, a gain of 120.
void UISkin::RefreshButtons() {
    auto* page = CurSkinPage();
    auto& skins = Player().SkinData;
    const bool any = page && skins.HasLockRandomSkin(page->SkinType());
    if (auto* button = _randomOpenBtn.Get()) {
        button->GetGameObject()->SetActive(any);
        button->SetInteractable(any);
    }
    if (auto* reward = _rewardBtn.Get()) reward->GetGameObject()->SetActive(any);
    if (auto* rect = _pagesRect.Get()) {
        auto offset = rect->OffsetMin();
        offset.y = any ? _pagesBottomWithButtons : _pagesBottomWithoutButtons;
        rect->SetOffsetMin(offset);
    }
    if (auto* text = _priceText.Get(); text && page)
        text->SetText(engine::Format("{0}", skins.GetUnlockPrice(page->SkinType())));
    for (const auto& ref : _skinPageList)
        if (auto* p = ref.Get()) p->RefreshPage();
}

bool UISkin::CanUnlockAny() {
    for (SkinType type : AllKinds)
        if (CanUnlockKind(type)) return true;
    return false;
}

bool UISkin::CanUnlock() const {
    auto* page = CurSkinPage();
    return page && CanUnlockKind(page->SkinType());
}

// Searches the pages in tab order and returns the first match. EnsureContent comes first so that a
// page not yet opened has its cells before it is asked.
std::shared_ptr<engine::Sprite> UISkin::GetSkinContentImageSpriteBySkinKey(SkinKey skinKey) {
    for (const auto& ref : _skinPageList)
        if (auto* page = ref.Get()) {
            page->EnsureContent();
            if (auto sprite = page->GetSkinContentImageSpriteBySkinKey(skinKey)) return sprite;
        }
    engine::Log::Error("Skin Content Sprite is not found.");
    return nullptr;
}

// Pays for and awards one random skin of the shown kind. The checks run in order: no pick in
// progress, a page active, something left to win, enough gems. Nothing is changed until all have
// passed, so an early return costs the player nothing.
void UISkin::OnRandomOpen() {
    if (_isPicking) return;
    auto* page = CurSkinPage();
    if (!page) return;
    page->RefreshContent();
    const SkinType kind = page->SkinType();
    auto& players = SaveData::PlayerDataSaver::Instance();
    auto& skins = players.Data().SkinData;
    // The prize comes from the record, never from what the cells show: a stale cell can
    // neither give an owned skin nor take gems for nothing.
    const auto locked = skins.GetLockRandomSkins(kind);
    if (locked.empty()) return;
    const int price = skins.GetUnlockPrice(kind);
    if (players.Data().GemNum < price) {
        NotEnoughAsync(Self(this), GetCancellationTokenOnDestroy()).Forget();
        return;
    }
    // The old count is kept for the header's animation: with 450 gems and a price of 300 it counts
    // from 450 down to 150, while the record already holds 150.
    const int start = players.Data().GemNum;
    // The index is drawn from the locked list itself, which the check above has shown not to be
    // empty.
    const SkinKey won =
        locked[static_cast<std::size_t>(engine::UniformRandom::Shared().Index(static_cast<int>(locked.size())))];
    // The gems and the skin are one record, saved once before the animation: a kill while it
    // plays loses neither.
    skins.SelectSkin(won);
    players.Data().GemNum -= price;
    Analytics::UsedGemsFromUnlockSkin(price, won);
    players.Save();
    if (auto* header = UITopHeaderV2::Instance()) header->PlayGemCount(start, players.Data().GemNum, GemCountSeconds);
    Self self(this);
    // The animation only presents the skin already chosen; its two callbacks bracket the time in
    // which the controls are blocked.
    UISkinPage::RandomSelectAsync(
        UISkinPage::Self(page),
        [self] {
            if (auto* skin = self.Get()) skin->OnRandomStart();
        },
        [self] {
            if (auto* skin = self.Get()) skin->OnRandomEnd();
        },
        won, GetCancellationTokenOnDestroy())
        .Forget();
    Analytics::SkinUnlock(kind, won, SkinUnlockType::Random);
}

// Blocks the ways to interfere with the animation: the footer's touches, the screen's own controls
// through the guard, and the back key. The footer's earlier state is remembered first, because
// DisableTouch overwrites it.
void UISkin::OnRandomStart() {
    _isPicking = true;
    if (auto* footer = UITopFooter::Instance()) {
        _footerTouchBeforePick = footer->IsTouchEnable();
        footer->DisableTouch();
    }
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(true);
    RefreshBackKey();
}

void UISkin::OnRandomEnd() {
    _isPicking = false;
    // Touch returns only if it was on before the pick, so a footer that something else had
    // disabled stays disabled.
    if (auto* footer = UITopFooter::Instance(); footer && _footerTouchBeforePick) footer->EnableTouch();
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(false);
    // Reads _isPicking, so the flag has to be cleared before this call for the back key to work
    // again.
    RefreshBackKey();
    if (OnRandomEndCallback) OnRandomEndCallback();
    // The pick may have taken the last locked skin of this kind, in which case the refresh removes
    // the buttons.
    RefreshButtons();
}

engine::Task<void> UISkin::NotEnoughAsync(Self self, engine::CancellationToken ct) {
    auto* skin = self.Get();
    if (!skin) co_return;
    // Each showing takes a number, and only the latest may hide the notice. With taps at 0 s and 1
    // s, the first wakes at 1.5 s holding 1 against a count of 2 and leaves; the second hides the
    // notice at 2.5 s.
    const int show = ++skin->_notEnoughShows;
    if (auto* notice = skin->_notEnoughNotice.Get()) notice->SetActive(true);
    auto waiting = engine::Delay(NotEnoughSeconds, ct);
    co_await waiting;
    skin = self.Get();
    // A later tap keeps the notice up for its own while.
    if (!skin || show != skin->_notEnoughShows) co_return;
    if (auto* notice = skin->_notEnoughNotice.Get()) notice->SetActive(false);
}

void UISkin::OnReward() { RewardAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }

// Shows a rewarded ad and adds the gems only if it reports being watched. The button is disabled
// before the wait so that a second tap cannot start another ad meanwhile.
engine::Task<void> UISkin::RewardAsync(Self self, engine::CancellationToken ct) {
    auto* skin = self.Get();
    if (!skin) co_return;
    if (auto* reward = skin->_rewardBtn.Get()) reward->SetInteractable(false);
    auto showing = AdManager::Instance().ShowRewardAsync(Player().Level, "Skin_Gem");
    const bool watched = co_await showing;
    skin = self.Get();
    if (!skin || ct.IsCancellationRequested()) co_return;
    if (watched) {
        auto& players = SaveData::PlayerDataSaver::Instance();
        const int start = players.Data().GemNum;
        players.Data().GemNum += Global::SkinRewardGem;
        Analytics::AcquiredGemsFromAd(Global::SkinRewardGem, "SkinReward");
        // The gems are saved before the claim animation, so they do not depend on it; start keeps
        // the earlier count for the header.
        players.Save();
        if (auto* header = UITopHeaderV2::Instance()) {
            engine::Vector3 from{};
            if (auto* reward = skin->_rewardBtn.Get()) from = reward->GetTransform()->Position();
            // The animation is only decoration: if it throws, a warning is logged and the code
            // still goes on to refresh the screen and show the button.
            try {
                header->PlayGemClaim(start, Global::SkinRewardGem, from);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("Gem claim not shown: ") + e.what());
            }
        }
        skin->RefreshButtons();
    }
    // Reached with or without a watched ad, so an ad that was broken off also leads back to the
    // button's normal display.
    if (auto* reward = skin->_rewardBtn.Get()) reward->Show();
}

}  // namespace Game
