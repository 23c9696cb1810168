/*
 * Runs the home page: it shows the selected puzzle card, moves between cards and records in
 * _result what the player chose. Setup wires the scene's parts once, then Show stores the
 * selection, locks touch, lets the card appear and unlocks again. A newly cleared level gets its
 * reveal, after which the completion sound, medal and slide to the next card may follow as a
 * separate task. The coroutines hold a Ref to the page and look it up again after waiting, because
 * the scene can go at any await. Parts live in Refs that are checked before use, so one that is
 * absent is skipped.
 */
#include "game/shell/home/UITop.h"

#include <algorithm>
#include <optional>

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/FlickInputController.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/HomePuzzle.h"
#include "game/play/level/LevelGroup.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/UIMedalDialog.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/effects/UIHighlightLayer.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITopBackground.h"

namespace Game {

namespace {

// A button that is absent or already destroyed is passed over.
void SetShown(const engine::Ref<UIMyButton>& button, bool shown) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

bool IsShown(const engine::Ref<UIMyButton>& button) {
    auto* b = button.Get();
    // Asks the hierarchy, so a button under a hidden parent counts as not shown.
    return b && b->GetGameObject()->ActiveInHierarchy();
}

}  // namespace

// For tasks started with Forget: no caller awaits them, so the page's own lifetime has to end
// them.
engine::CancellationToken UITop::LifetimeToken() { return GetCancellationTokenOnDestroy(); }

// Takes the parts of the page and connects their events. The handlers hold a Ref to the page
// instead of a bare pointer, as a part may outlive it.
void UITop::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _quitDialog = engine::Ref<UISimpleDialog>(parts.QuitDialog);
    _homePuzzle = engine::Ref<UIHomePuzzle>(parts.HomePuzzle);
    _homePuzzleRoot = engine::Ref<engine::GameObject>(parts.HomePuzzleRoot);
    _touchGuardPanel = engine::Ref<engine::GameObject>(parts.TouchGuardPanel);
    _prevButton = engine::Ref<UIMyButton>(parts.PrevButton);
    _nextButton = engine::Ref<UIMyButton>(parts.NextButton);
    _levelListButton = engine::Ref<UIMyButton>(parts.LevelListButton);
    _settingButton = engine::Ref<UIMyButton>(parts.SettingButton);
    _skinButton = engine::Ref<UIMyButton>(parts.SkinButton);
    _skinBadge = engine::Ref<engine::GameObject>(parts.SkinBadge);
    _normalMedal = engine::Ref<UIMyButton>(parts.NormalMedal);
    _hardMedal = engine::Ref<UIMyButton>(parts.HardMedal);
    _expertMedal = engine::Ref<UIMyButton>(parts.ExpertMedal);
    _flick = engine::Ref<FlickInputController>(parts.Flick);
    _anniversaryButton = engine::Ref<UIMyButton>(parts.AnniversaryButton);
    _logoAnniversaryButton = engine::Ref<UIMyButton>(parts.LogoAnniversaryButton);
    _anniversaryLogoImage = engine::Ref<engine::Image>(parts.AnniversaryLogoImage);
    _anniversaryLock = engine::Ref<engine::GameObject>(parts.AnniversaryLock);
    _anniversaryBadge = engine::Ref<engine::GameObject>(parts.AnniversaryBadge);
    _logo = engine::Ref<engine::GameObject>(parts.Logo);

    engine::Ref<UITop> self(this);
    // The captured this is used only while Setup runs; the subscription itself keeps the Ref and
    // the action. An absent button gets no subscription.
    auto on = [this](UIMyButton* button, std::function<void(UITop&)> action) {
        if (!button) return;
        engine::Ref<UITop> page(this);
        _subscriptions.Add(button->OnTapObservable().Subscribe([page, action](const engine::Unit&) {
            if (auto* top = page.Get()) action(*top);
        }));
    };
    on(parts.LevelListButton, [](UITop& top) { top._result = ResultType::LevelList; });
    on(parts.SkinButton, [](UITop& top) { top._result = ResultType::Skin; });
    on(parts.AnniversaryButton, [](UITop& top) { top.OnAnniversaryClick(); });
    on(parts.LogoAnniversaryButton, [](UITop& top) { top.OnAnniversaryClick(); });
    on(parts.SettingButton, [](UITop& top) {
        if (auto action = top.OnSettingClick) action();
    });
    on(parts.PrevButton, [](UITop& top) { top.MovePrevHomePuzzleAsync(top.LifetimeToken()).Forget(); });
    on(parts.NextButton, [](UITop& top) { top.MoveNextHomePuzzleAsync(top.LifetimeToken()).Forget(); });
    const std::pair<UIMyButton*, Difficulty> medals[] = {{parts.NormalMedal, Difficulty::Normal},
                                                         {parts.HardMedal, Difficulty::Hard},
                                                         {parts.ExpertMedal, Difficulty::Expert}};
    for (auto [button, difficulty] : medals)
        on(button, [difficulty](UITop& top) {
            if (auto action = top.OnMedalClick) action(difficulty);
        });
    on(parts.QuitExitButton, [](UITop& top) {
        // The dialog goes first, then the result tells that the player wants to leave.
        if (auto* quit = top._quitDialog.Get()) quit->Hide();
        top._result = ResultType::Quit;
    });
    if (parts.HomePuzzle)
        parts.HomePuzzle->OnTappedPlayButton = [self] {
            // Play is reported like the other choices, through _result; the card itself starts
            // nothing.
            if (auto* top = self.Get()) top->_result = ResultType::Play;
        };
    if (parts.Dialog) {
        // The back key on the page asks to quit; the dialog stays.
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            auto* top = self.Get();
            // No quit question once a choice has been made or while the question is already open.
            if (!top || top->_result != ResultType::None || top->IsQuitDialogShown()) return;
            auto* footer = UITopFooter::Instance();
            // ShowCore switches the footer's touch off while the page is appearing, and the back
            // key is ignored for that time as well.
            if (footer && !footer->IsTouchEnable()) return;
            // Only notes the wish and the frame; Update opens the dialog in a later frame.
            top->_reservedShowQuitDialog = true;
            top->_reservedFrame = engine::Time::FrameCount();
        };
    }
    if (parts.Flick) {
        parts.Flick->OnFlickRight = [self] {
            // A flick goes past the button, so it must obey the same limits: where the button is
            // hidden, at the first card or during a move, the flick does nothing.
            if (auto* top = self.Get(); top && top->IsPrevShown())
                top->MovePrevHomePuzzleAsync(top->LifetimeToken()).Forget();
        };
        parts.Flick->OnFlickLeft = [self] {
            if (auto* top = self.Get(); top && top->IsNextShown())
                top->MoveNextHomePuzzleAsync(top->LifetimeToken()).Forget();
        };
        // Stays off until ShowCore turns it on, so a flick cannot move a page that is not shown.
        parts.Flick->SetEnabled(false);
    }
}

void UITop::Update() {
    // Opens a frame after the press, so the same press cannot also close it.
    if (!_reservedShowQuitDialog || engine::Time::FrameCount() <= _reservedFrame) return;
    _reservedShowQuitDialog = false;
    // A choice made between the key press and this frame wins over the quit question.
    if (_result != ResultType::None) return;
    OpenQuitDialog();
}

// Opens at once, without the one-frame delay of the back key, and only on a visible page with no
// choice made yet.
void UITop::ShowQuitDialog() {
    if (IsShow() && _result == ResultType::None) OpenQuitDialog();
}

void UITop::OpenQuitDialog() {
    if (auto* quit = _quitDialog.Get()) quit->Show();
}

bool UITop::IsQuitDialogShown() const {
    auto* quit = _quitDialog.Get();
    return quit && quit->IsShow();
}

bool UITop::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

UIHomePuzzle* UITop::SelectedHomePuzzle() const { return _homePuzzle.Get(); }
bool UITop::IsPrevShown() const { return IsShown(_prevButton); }
bool UITop::IsNextShown() const { return IsShown(_nextButton); }

// Clears the last choice and stores the new selection before the coroutine is created, so ShowCore
// reads them from the page and needs no copies.
engine::Task<void> UITop::Show(int selectedHomePuzzleNo, Difficulty selectedDifficulty, int latestLevel,
                               bool immediately, engine::CancellationToken ct) {
    _result = ResultType::None;
    _reservedShowQuitDialog = false;
    _selectedGroupNo = selectedHomePuzzleNo;
    _selectedDifficulty = selectedDifficulty;
    _latestLevel = latestLevel;
    return ShowCore(engine::Ref<UITop>(this), immediately, ct);
}

engine::Task<void> UITop::ShowCore(engine::Ref<UITop> self, bool immediately, engine::CancellationToken ct) {
    {
        // The inner block keeps the bare page pointer from being used after the first await.
        auto* top = self.Get();
        if (!top) co_return;
        auto* background = UITopBackground::Instance();
        if (background) background->Hide();
        if (auto* dialog = top->_dialog.Get()) {
            if (immediately)
                dialog->ShowImmediately();
            else
                dialog->Show();
        }
        if (auto* root = top->_homePuzzleRoot.Get()) root->SetActive(true);
        if (auto* flick = top->_flick.Get()) flick->SetEnabled(true);
        if (background) background->Show();
        if (auto* card = top->_homePuzzle.Get()) {
            // A card that already holds the selected picture is kept and loads nothing. Otherwise
            // the setup is started without awaiting it, since the card's own Show waits until it
            // is complete.
            if (card->LevelGroupNo() != top->_selectedGroupNo || card->Difficulty() != top->_selectedDifficulty ||
                !card->IsSetupComplete() || card->TextureName().empty())
                card->Setup(top->_selectedGroupNo, top->_selectedDifficulty).Forget();
        }
        top->RefreshHeader();
        // With a setup still running this leaves the card's own button and nameplate alone; the
        // card refreshes them when it shows.
        top->RefreshButtons();
        if (auto* footer = UITopFooter::Instance()) footer->DisableTouch();
        // Guard and footer stay locked until the card has appeared; the end of this method
        // releases both.
        top->SetTouchGuard(true);
    }
    auto showing = ShowHomePuzzleAsync(self, ct);
    co_await showing;
    if (IsTapPlayTutorialEnable()) {
        auto* top = self.Get();
        auto* layer = UIHighlightLayer::Instance();
        auto* card = top ? top->_homePuzzle.Get() : nullptr;
        if (top && layer && card && card->PlayButton()) {
            // Linked to the caller's token, so the highlight ends either with the caller or
            // through StopTapPlayTutorial.
            top->_tutorial = engine::CancellationTokenSource::CreateLinkedTokenSource(ct);
            top->_tapPlayTutorialShown = true;
            auto* target = static_cast<engine::RectTransform*>(card->PlayButton()->GetTransform());
            auto highlighting = layer->StartHighlightAsync(target, true, static_cast<float>(TutorialDelaySeconds),
                                                           {15, 15}, top->_tutorial.Token());
            // The highlight runs on while the player looks; only its start is awaited here.
            highlighting.Forget();
        }
    }
    if (auto* top = self.Get()) {
        if (auto* footer = UITopFooter::Instance()) footer->EnableTouch();
        top->SetTouchGuard(false);
    }
}

// Shows the current card, with the reveal if a newly cleared level is waiting on it. ShowCore and
// MoveCore both end up here, so a waiting reveal also plays when the player slides to its card.
engine::Task<void> UITop::ShowHomePuzzleAsync(engine::Ref<UITop> self, engine::CancellationToken ct) {
    auto* top = self.Get();
    auto* card = top ? top->_homePuzzle.Get() : nullptr;
    if (!card) co_return;
    top->_isPlayingShowHomePuzzle = true;
    auto& player = SaveData::PlayerDataSaver::Instance().Data();
    // Level and difficulty are copied before the await; the save data is fetched again afterwards
    // instead of keeping the reference.
    const int level = player.LastNewClearedNormalLevel;
    const Difficulty difficulty = player.LastNewClearedDifficulty;
    engine::Ref<UIHomePuzzle> cardRef(card);
    // If the level lies on another card, the waiting mark stays set until that card is shown.
    if (player.IsWaitingHomePuzzleCheck && card->HasLevel(level, difficulty)) {
        // On a completed card the buttons stay away for the celebration; the refresh after it, or
        // after the slide, brings them back.
        if (card->IsCompleted()) top->HideButtons();
        auto showing = card->Show(level, true, ct);
        co_await showing;
        auto* shown = cardRef.Get();
        top = self.Get();
        if (!shown || !top) co_return;
        const bool complete = shown->IsCompleted();
        std::optional<Difficulty> medal;
        // Clearing the highest existing level earns the medal of that difficulty.
        if (level == LevelGroup::MaxLevelNum()) medal = difficulty;
        // Clearing the card's last level leads on to the next card, except in Expert.
        const bool slide = shown->IsEndLevel(level) && difficulty != Difficulty::Expert;
        // Runs on by itself, for as long as the page lives.
        PlayOnDoneHomePuzzleAnim(self, complete, medal, slide, top->LifetimeToken()).Forget();
        auto& again = SaveData::PlayerDataSaver::Instance();
        // The mark is cleared and saved only after the reveal has played. If the page goes
        // earlier, the reveal is still due the next time.
        again.Data().IsWaitingHomePuzzleCheck = false;
        again.Save();
    } else {
        // Without animation the card does not use the level passed in.
        auto showing = card->Show(level, false, ct);
        co_await showing;
    }
    if (auto* t = self.Get()) t->_isPlayingShowHomePuzzle = false;
}

// Plays up to three stages in a fixed order: the completion sound with its pause, the medal
// dialog, then the slide to the next card. A stage that does not apply is skipped without a wait,
// and the flag is up while a stage runs.
engine::Task<void> UITop::PlayOnDoneHomePuzzleAnim(engine::Ref<UITop> self, bool isComplete,
                                                   std::optional<Difficulty> medal, bool withMovingAnim,
                                                   engine::CancellationToken ct) {
    if (isComplete) {
        if (auto* top = self.Get()) top->_isPlayingDoneHomePuzzleAnim = true;
        if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->HomePuzzleComplete());
        auto waiting = engine::Delay(CompleteWaitSeconds, ct);
        co_await waiting;
        auto* top = self.Get();
        if (!top) co_return;
        top->_isPlayingDoneHomePuzzleAnim = false;
        // When a slide follows, MoveCore refreshes header and buttons at its end; doing it here
        // too would flash them up in between.
        if (!withMovingAnim) {
            top->RefreshHeader();
            top->RefreshButtons();
        }
    }
    if (medal) {
        if (auto* top = self.Get()) top->_isPlayingDoneHomePuzzleAnim = true;
        // With no medal dialog in the scene the stage passes at once.
        if (auto* dialog = UIMedalDialog::Instance()) {
            dialog->Show(*medal);
            // Tied to the page: a torn-down scene ends this wait instead of polling a dead dialog.
            auto waiting = engine::WaitWhile(
                [] {
                    auto* d = UIMedalDialog::Instance();
                    return d && d->IsShow();
                },
                ct);
            co_await waiting;
        }
        if (auto* top = self.Get()) top->_isPlayingDoneHomePuzzleAnim = false;
    }
    if (withMovingAnim) {
        if (auto* top = self.Get()) top->_isPlayingDoneHomePuzzleAnim = true;
        auto waiting = engine::Delay(0.2, ct);
        co_await waiting;
        auto* top = self.Get();
        if (!top) co_return;
        // The flag must drop before the move is asked for, because MoveCore turns away while the
        // page is busy.
        top->_isPlayingDoneHomePuzzleAnim = false;
        top->MoveNextHomePuzzleAsync(ct).Forget();
    }
}

engine::Task<void> UITop::MoveNextHomePuzzleAsync(engine::CancellationToken ct) {
    return MoveCore(engine::Ref<UITop>(this), true, ct);
}

engine::Task<void> UITop::MovePrevHomePuzzleAsync(engine::CancellationToken ct) {
    return MoveCore(engine::Ref<UITop>(this), false, ct);
}

// The shared move for both directions: lock, change the selection, slide, show the new card,
// unlock. The guard is raised here as well, since the move can start from a button, a flick or the
// end of a celebration.
engine::Task<void> UITop::MoveCore(engine::Ref<UITop> self, bool next, engine::CancellationToken ct) {
    auto* top = self.Get();
    if (!top || top->IsBusy()) co_return;
    // The step names a group and a difficulty, so a move can cross from one difficulty to another.
    // With no card in that direction the page is left as it was.
    auto step = next ? HomePuzzle::GetNextHomePuzzleGroupData(top->_selectedGroupNo, top->_selectedDifficulty)
                     : HomePuzzle::GetPrevHomePuzzleGroupData(top->_selectedGroupNo, top->_selectedDifficulty);
    if (!step) co_return;
    top->_isMovingHomePuzzle = true;
    top->SetTouchGuard(true);
    // The selection changes before the slide, because SlideCard sets the card up from it once the
    // old picture is out of sight.
    top->_selectedGroupNo = step->first;
    top->_selectedDifficulty = step->second;
    top->HideButtons();
    // One card plays the slide: out to one side with the old picture, in from the other with the
    // new one, 0.3 s in all after a 0.1 s pause and the swipe sound.
    auto pause = engine::Delay(0.1, ct);
    co_await pause;
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->SwipeToScroll());
    auto sliding = SlideCard(self, next, ct);
    co_await sliding;
    // The moving flag covers just the slide; ShowHomePuzzleAsync raises its own flag for what
    // follows.
    if (auto* t = self.Get()) t->_isMovingHomePuzzle = false;
    auto showing = ShowHomePuzzleAsync(self, ct);
    co_await showing;
    if (auto* t = self.Get()) {
        t->SetTouchGuard(false);
        // Only now is the new card ready, so the refresh also sets its play button and nameplate.
        t->RefreshHeader();
        t->RefreshButtons();
    }
}

// Moves the card out, changes its content and moves it in from the opposite side. The resting
// place is read once at the start, and both halves are measured from it.
engine::Task<void> UITop::SlideCard(engine::Ref<UITop> self, bool toLeft, engine::CancellationToken ct) {
    auto* top = self.Get();
    auto* card = top ? top->_homePuzzle.Get() : nullptr;
    if (!card) co_return;
    auto* rect = static_cast<engine::RectTransform*>(card->GetTransform());
    const engine::Vector2 home = rect->AnchoredPosition();
    // At least 540 units of travel, even for a narrow card. A 500-wide card going to the next one
    // runs from 0 to -540, then from 540 back to 0.
    const float width = std::max(rect->SizeDelta().x, 540.0f);
    const float out = toLeft ? -width : width;
    engine::Ref<UIHomePuzzle> cardRef(card);
    // The lambda captures by reference, but MoveCard takes its arguments by value, so its
    // coroutine keeps nothing that points back into the lambda.
    auto moveTo = [&](float from, float to, double seconds) -> engine::Task<void> {
        return MoveCard(cardRef, home, from, to, seconds, ct);
    };
    auto leaving = moveTo(0, out, SlideSeconds / 2);
    co_await leaving;
    top = self.Get();
    if (!top || !cardRef.Get()) co_return;
    // Not awaited, so the slide does not stall on loading. The card comes in pale if its picture
    // is not there yet.
    cardRef.Get()->Setup(top->_selectedGroupNo, top->_selectedDifficulty).Forget();
    auto arriving = moveTo(-out, 0, SlideSeconds / 2);
    co_await arriving;
}

// Moves the card evenly along x, one step per frame, with from and to as offsets from home.
engine::Task<void> UITop::MoveCard(engine::Ref<UIHomePuzzle> card, engine::Vector2 home, float from, float to,
                                   double seconds, engine::CancellationToken ct) {
    double elapsed = 0;
    while (true) {
        // The share of the way is capped at 1, and a duration of zero or less jumps straight to
        // the end. At 0.05 of 0.15 s, a move from 0 to -540 stands at -180.
        const float t = seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / seconds));
        auto* c = card.Get();
        if (!c) co_return;
        static_cast<engine::RectTransform*>(c->GetTransform())
            ->SetAnchoredPosition({home.x + from + (to - from) * t, home.y});
        // Tested after the position is set, so a long last frame still lands exactly on the
        // target.
        if (t >= 1.0f) co_return;
        auto frame = engine::NextFrame(ct);
        co_await frame;
        elapsed += engine::Time::DeltaTime();
    }
}

// Serves both anniversary buttons. Below the unlock level it only explains the limit, in a dialog
// or else in the log, and the page stays open. A choice already made is not overwritten.
void UITop::OnAnniversaryClick() {
    if (_result != ResultType::None) return;
    if (SaveData::PlayerDataSaver::Instance().Data().Level < Global::AnniversaryUnlockLevel) {
        const std::string text = engine::Format(LocalizationManager::Instance().Get("ANNIVERSARY_UNLOCK_MESSAGE"),
                                                Global::AnniversaryUnlockLevel);
        if (auto* message = UIMessageDialog::Instance())
            message->ShowMessageAndCloseDialog(text, nullptr);
        else
            engine::Log::Info(text);
        return;
    }
    _result = ResultType::Anniversary;
}

// Locked means dimmed to 0.6 alpha with the lock on top; the button still takes taps, so that
// OnAnniversaryClick can explain.
void UITop::SetupAnniversaryButton() {
    const bool locked = SaveData::PlayerDataSaver::Instance().Data().Level < Global::AnniversaryUnlockLevel;
    if (auto* image = _anniversaryLogoImage.Get()) {
        auto colour = image->GetColor();
        colour.a = locked ? 0.6f : 1.0f;
        image->SetColor(colour);
    }
    if (auto* lock = _anniversaryLock.Get()) lock->SetActive(locked);
    // The reward check is not called while locked, and an unset callback means no badge.
    if (auto* badge = _anniversaryBadge.Get())
        badge->SetActive(!locked && AnniversaryRewardDue && AnniversaryRewardDue());
}

bool UITop::IsAnniversaryButtonShown() const { return IsShown(_anniversaryButton); }
bool UITop::IsAnniversaryLocked() const {
    auto* lock = _anniversaryLock.Get();
    return lock && lock->ActiveSelf();
}
bool UITop::IsAnniversaryBadgeShown() const {
    auto* badge = _anniversaryBadge.Get();
    return badge && badge->ActiveSelf();
}

// The ordinary logo and the anniversary logo button replace each other, and a medal appears once
// its difficulty is completed.
void UITop::RefreshHeader() {
    const bool anniversary = AnniversaryUtils::IsOpenAnniversary();
    if (auto* logo = _logo.Get()) logo->SetActive(!anniversary);
    SetShown(_logoAnniversaryButton, anniversary);
    const auto& levels = SaveData::LevelDataSaver::Instance().Data();
    SetShown(_normalMedal, levels.IsCompletedNormal());
    SetShown(_hardMedal, levels.IsCompletedHard());
    SetShown(_expertMedal, levels.IsCompletedExpert());
}

void UITop::RefreshButtons() {
    // Hidden only on the very first card. Group 1 of another difficulty keeps the button, as
    // earlier cards lie before it.
    SetShown(_prevButton, !(_selectedGroupNo <= 1 && _selectedDifficulty == Difficulty::Normal));
    auto next = HomePuzzle::GetNextHomePuzzleGroupData(_selectedGroupNo, _selectedDifficulty);
    // A following card must both exist and have been reached by the player.
    SetShown(_nextButton, next && HomePuzzle::ReachedHomePuzzle(next->first, next->second));
    SetShown(_levelListButton, true);
    SetShown(_skinButton, false);
    if (auto* badge = _skinBadge.Get()) badge->SetActive(CanUnlockAnySkin && CanUnlockAnySkin());
    SetShown(_anniversaryButton, AnniversaryUtils::IsOpenAnniversary());
    SetupAnniversaryButton();
    // Before the setup is complete the card is left alone; its own Show does this refresh later.
    if (auto* card = _homePuzzle.Get(); card && card->IsSetupComplete()) card->RefreshButtonsAndNameplate();
}

bool UITop::IsSkinBadgeShown() const {
    auto* badge = _skinBadge.Get();
    return badge && badge->ActiveSelf();
}

// Clears the page for a slide or a celebration. The flicks stop with it, because they look at the
// same two arrows; RefreshButtons undoes it.
void UITop::HideButtons() {
    SetShown(_prevButton, false);
    SetShown(_nextButton, false);
    SetShown(_levelListButton, false);
    if (AnniversaryUtils::IsOpenAnniversary()) SetShown(_anniversaryButton, false);
}

void UITop::SetTouchGuard(bool on) {
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(on);
}

void UITop::HideImmediately() {
    // The play button's highlight belongs to this page: a page that goes by another way than Play
    // (a link, a photo opened from outside) takes it along, or it would darken what comes next.
    if (_tapPlayTutorialShown) StopTapPlayTutorial();
    if (auto* root = _homePuzzleRoot.Get()) root->SetActive(false);
    if (auto* flick = _flick.Get()) flick->SetEnabled(false);
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
    if (auto* quit = _quitDialog.Get()) quit->HideImmediately();
    // Drops a pending back-key request, or Update would open the quit dialog over whatever comes
    // next.
    _reservedShowQuitDialog = false;
    if (auto* background = UITopBackground::Instance()) background->Hide();
}

void UITop::RefreshDifficulty(Difficulty difficulty) {
    // Without this remote switch the play button keeps its label when the difficulty setting
    // changes.
    if (!RemoteSettings::IsAbKey(AbKeys::sltdiff)) return;
    if (auto* card = _homePuzzle.Get()) card->RefreshDifficulty(_latestLevel, difficulty);
}

// Cancels the task and also stops the layer itself. The flag goes down first, so HideImmediately
// will not stop the highlight a second time.
void UITop::StopTapPlayTutorial() {
    _tapPlayTutorialShown = false;
    _tutorial.Cancel();
    if (auto* layer = UIHighlightLayer::Instance()) layer->StopHighlight();
}

// Changes the card ahead of the next Show without showing anything. Asking for the current
// selection does nothing, which spares a reload of the same picture.
void UITop::SetupCurSelectedHomePuzzle(int groupNo, Difficulty difficulty) {
    auto* card = _homePuzzle.Get();
    if (!card || (groupNo == _selectedGroupNo && difficulty == _selectedDifficulty)) return;
    _selectedGroupNo = groupNo;
    _selectedDifficulty = difficulty;
    card->Setup(groupNo, difficulty).Forget();
}

void UITop::DestroyHomePuzzle() {
    // One card only: its picture is the selected one and stays for the way back.
}

// True only at player level 2 exactly, neither before nor after.
bool UITop::IsTapPlayTutorialEnable() { return SaveData::PlayerDataSaver::Instance().Data().Level == 2; }

// Takes a level, not a group number, and stores the group it belongs to. The difficulty and the
// card stay as they are, and the next Show overwrites the value with its own argument.
void UITop::SetSelectedHomePuzzleLevelGroupNo(int level) { _selectedGroupNo = LevelGroup::CalcGroupNo(level); }

// Ends a highlight that is still running, since its target button goes with the scene.
void UITop::OnDestroy() { _tutorial.Cancel(); }

}  // namespace Game
