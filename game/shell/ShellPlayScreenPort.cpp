/*
 * Passes the play code's requests on to the UI singletons of the scene, looking them up at the
 * moment of the call instead of holding pointers to them. A missing screen turns a command into a
 * no-op and a query into its closed answer: false, None or nullopt. Callbacks travel the other
 * way: Bind hands them to the base class, and WireScreens copies them into the screens' handlers,
 * again before the header is set up and before the settings or network-error screen is shown. The
 * state kept here is the board frame reference and the ticket of the last load-error message.
 */
#include "game/shell/ShellPlayScreenPort.h"

#include "game/shell/effects/UICaptureLogo.h"

#include <algorithm>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UIBackground.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/headers/UIShortAdLabel.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

// The frame may be null, which is the default; Frame() then searches the scene when it is first
// needed.
ShellPlayScreenPort::ShellPlayScreenPort(SkinFrameController* frame) : _frame(frame) {}

// Uses the remembered frame while the reference still yields one and searches the scene otherwise.
// The result can still be null, so callers test it. A failed search is repeated at the next call,
// which lets a frame created later be picked up.
SkinFrameController* ShellPlayScreenPort::Frame() {
    if (!_frame.Get()) _frame = engine::Ref<SkinFrameController>(engine::FindFirstObjectByType<SkinFrameController>());
    return _frame.Get();
}

void ShellPlayScreenPort::Bind(PlayScreenCallbacks callbacks) {
    // The base call comes first because WireScreens reads the callbacks back through Callbacks().
    // The argument is moved from here and must not be used below.
    PlayScreenPort::Bind(std::move(callbacks));
    WireScreens();
}

// Assigns the handlers afresh on every call, so it can run repeatedly and the latest bound
// callbacks win. A screen that does not exist yet is passed over and gets its handlers at a later
// call.
void ShellPlayScreenPort::WireScreens() {
    const auto& c = Callbacks();
    if (auto* header = UIHeader::Instance()) {
        header->OnHintCLick = c.OnHintClick;
        header->OnSkinCLick = c.OnSkinClick;
        header->OnSettingClick = c.OnSettingClick;
    }
    // ResultShow does not wire, so the result screen takes its handlers from whichever wiring
    // finds it present, for example the one in HeaderSetup.
    if (auto* result = UIResult::Instance()) {
        result->OnReplay = c.OnResultReplay;
        result->OnStopReplay = c.OnResultStopReplay;
        result->OnShare = c.OnResultShare;
    }
    if (auto* setting = UISettingDialogHandler::Instance()) {
        setting->OnRestart = c.OnSettingRestart;
        setting->OnGiveUp = c.OnSettingGiveUp;
        setting->OnSkip = c.OnSettingSkip;
        setting->OnShare = c.OnSettingShare;
        setting->OnChangedScreenOrientation = c.OnChangedScreenOrientation;
    }
    if (auto* network = UINetworkError::Instance()) network->OnHome = c.OnNetworkErrorHome;
}

void ShellPlayScreenPort::HeaderSetup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum,
                                      bool menu) {
    // A header made since Bind has no handlers from here yet, so wiring goes ahead of Setup.
    WireScreens();
    if (auto* header = UIHeader::Instance()) header->Setup(mode, difficulty, level, hintNum, gemNum, menu);
}
void ShellPlayScreenPort::HeaderShow() {
    if (auto* header = UIHeader::Instance()) header->Show();
}
void ShellPlayScreenPort::HeaderShow(bool isPortrait) {
    if (auto* header = UIHeader::Instance()) header->Show(isPortrait);
}
void ShellPlayScreenPort::HeaderHide() {
    if (auto* header = UIHeader::Instance()) header->Hide();
}
void ShellPlayScreenPort::HeaderSetMaxPieceNum(int num) {
    if (auto* header = UIHeader::Instance()) header->SetMaxPieceNum(num);
}
void ShellPlayScreenPort::HeaderPlayGauge(int num) {
    if (auto* header = UIHeader::Instance()) header->PlayGauge(num);
}
void ShellPlayScreenPort::HeaderSetHintNum(int hintNum, int gemNum) {
    if (auto* header = UIHeader::Instance()) header->SetHintNum(hintNum, gemNum);
}
void ShellPlayScreenPort::HeaderSetGemNum(int gemNum, bool withAnimation) {
    if (auto* header = UIHeader::Instance()) header->SetGemNum(gemNum, withAnimation);
}
void ShellPlayScreenPort::HeaderSetSkinNotification(bool enabled) {
    if (auto* header = UIHeader::Instance()) header->SetSkinNotification(enabled);
}
void ShellPlayScreenPort::HeaderPlayHintButtonAnimation() {
    if (auto* header = UIHeader::Instance()) header->PlayHintButtonAnimation();
}
void ShellPlayScreenPort::HeaderStopHintButtonAnimation() {
    if (auto* header = UIHeader::Instance()) header->StopHintButtonAnimation();
}
void ShellPlayScreenPort::TopHeaderHide() {
    if (auto* top = UITopHeaderV2::Instance()) top->Hide();
}

// Gives the part of the window below the header, with y counted from the bottom, or nullopt when
// there is no header or it reports no rect. In a 1080 by 1920 window with the header's lower edge
// at 1770, the result is (0, 0, 1080, 1770).
std::optional<engine::Rect> ShellPlayScreenPort::PlayArea() {
    auto* header = UIHeader::Instance();
    if (!header) return std::nullopt;
    // The canvases follow the window only when they next lay out; the header is measured as
    // the window is now.
    engine::Canvas::ForceUpdateCanvases();
    std::optional<engine::Rect> band = header->ScreenRect();
    if (!band) return std::nullopt;
    const float width = static_cast<float>(engine::Screen::Width());
    // The clamp keeps the height within the window when the header lies outside it: with a height
    // of 1920, a lower edge at 2000 gives 1920 and one at -30 gives 0.
    const float top = std::clamp(band->YMin(), 0.0f, static_cast<float>(engine::Screen::Height()));
    return engine::Rect(0, 0, width, top);
}

void ShellPlayScreenPort::BackgroundShow() {
    if (auto* background = UIBackground::Instance()) background->Show();
}
void ShellPlayScreenPort::BackgroundHide() {
    if (auto* background = UIBackground::Instance()) background->Hide();
}
void ShellPlayScreenPort::BackgroundShowLoadingAfterSec(float sec) {
    if (auto* background = UIBackground::Instance()) background->ShowLoadingAfterSec(sec);
}
void ShellPlayScreenPort::BackgroundHideLoading() {
    if (auto* background = UIBackground::Instance()) background->HideLoading();
}
void ShellPlayScreenPort::FrameShow() {
    if (auto* frame = Frame()) frame->Show();
}
void ShellPlayScreenPort::FrameHide() {
    if (auto* frame = Frame()) frame->Hide();
}

// Collects up to two changes and waits for them together, so it finishes with the slower one. A
// missing background or frame simply adds no task. The keys are taken by value, and no member of
// the port is read after the co_await.
engine::Task<void> ShellPlayScreenPort::ChangeSkinsAsync(SkinKey background, SkinKey frame) {
    std::vector<engine::Task<void>> changes;
    if (auto* bg = UIBackground::Instance()) changes.push_back(bg->ChangeBackground(background));
    if (auto* controller = Frame()) changes.push_back(controller->CreateSkinFrame(frame, nullptr));
    auto all = engine::WhenAll(std::move(changes));
    co_await all;
}

// Starts the result screen and returns without waiting for it: Forget lets the task run on by
// itself. Callers follow the screen through ResultIsShow.
void ShellPlayScreenPort::ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar,
                                     bool isPortrait) {
    if (auto* result = UIResult::Instance())
        result->Show(level, ownGem, rewardGem, ownStar, rewardStar, isPortrait, {}, false).Forget();
}
bool ShellPlayScreenPort::ResultIsShow() {
    auto* result = UIResult::Instance();
    return result && result->IsShow();
}
void ShellPlayScreenPort::ResultHide() {
    if (auto* result = UIResult::Instance()) result->Hide();
}
void ShellPlayScreenPort::ResultSetReplayButton(bool canReplay, bool canStopReplay) {
    if (auto* result = UIResult::Instance()) result->SetReplayButton(canReplay, canStopReplay);
}
// None also stands for a missing screen, so a caller cannot tell that case from a screen that
// itself answers None.
PictureRating ShellPlayScreenPort::ResultPictureRating() {
    auto* result = UIResult::Instance();
    return result ? result->PictureRating() : PictureRating::None;
}

void ShellPlayScreenPort::SettingShow(bool inHome, bool canSkip) {
    WireScreens();
    if (auto* setting = UISettingDialogHandler::Instance()) setting->Show(inHome, canSkip);
}
bool ShellPlayScreenPort::SettingIsShow() {
    auto* setting = UISettingDialogHandler::Instance();
    return setting && setting->IsShow();
}
void ShellPlayScreenPort::SettingHide() {
    if (auto* setting = UISettingDialogHandler::Instance()) setting->Hide();
}

void ShellPlayScreenPort::ShowRedButtonDialog(const std::string& title, const std::string& message,
                                              std::function<void()> red, const std::string& redText,
                                              std::function<void()> close) {
    auto* dialog = UIMessageDialog::Instance();
    // Without the dialog nothing can confirm: the request is dropped as if closed.
    if (!dialog) {
        // Runs before this method returns, so the caller must be ready for close during the call.
        // The test is needed because calling an empty std::function throws.
        if (close) close();
        return;
    }
    dialog->ShowRedButtonDialog(title, message, std::move(red), redText, std::move(close));
}
// Asks about the shared dialog as a whole, whoever opened it; LoadErrorIsShow asks about one
// message.
bool ShellPlayScreenPort::MessageDialogIsShow() {
    auto* dialog = UIMessageDialog::Instance();
    return dialog && dialog->IsShow();
}

void ShellPlayScreenPort::NetworkErrorShow() {
    WireScreens();
    if (auto* network = UINetworkError::Instance()) network->Show();
}
bool ShellPlayScreenPort::NetworkErrorIsShow() {
    auto* network = UINetworkError::Instance();
    return network && network->IsShow();
}
void ShellPlayScreenPort::LoadErrorShow(const std::string& message) {
    // Dropped before the dialog lookup, so that a missing dialog leaves no ticket of an earlier
    // error behind and LoadErrorIsShow answers false.
    _loadErrorTicket.reset();
    auto* dialog = UIMessageDialog::Instance();
    if (!dialog) return;
    // The player sees that the puzzle is broken; the details are in the log.
    (void)message;
    _loadErrorTicket = dialog->ShowMessageAndCloseDialog("This puzzle could not be opened.", nullptr);
}
bool ShellPlayScreenPort::LoadErrorIsShow() {
    auto* dialog = UIMessageDialog::Instance();
    // The ticket is dereferenced only after the optional is known to hold one. Another message in
    // the same dialog has its own request and is not what this ticket asks about.
    return dialog && _loadErrorTicket && dialog->IsShowing(*_loadErrorTicket);
}

void ShellPlayScreenPort::ShortAdLabelShow() {
    if (auto* label = UIShortAdLabel::Instance()) label->Show();
}
void ShellPlayScreenPort::ShortAdLabelHide() {
    if (auto* label = UIShortAdLabel::Instance()) label->Hide();
}

// Showing does nothing and the IsShow answers stay false, so a caller that shows one of these and
// then waits for it to close goes on at once.
void ShellPlayScreenPort::SkinShow(bool) {}
bool ShellPlayScreenPort::SkinIsShow() { return false; }
void ShellPlayScreenPort::SkinHide() {}
bool ShellPlayScreenPort::SkinCanUnlockAny() { return false; }
void ShellPlayScreenPort::EventAchievementShow(EventKey, Difficulty) {}
bool ShellPlayScreenPort::EventAchievementIsShow() { return false; }

void ShellPlayScreenPort::CaptureLogoShow() {
    if (auto* logo = UICaptureLogo::Instance()) logo->Show();
}

void ShellPlayScreenPort::CaptureLogoHide() {
    if (auto* logo = UICaptureLogo::Instance()) logo->Hide();
}

}  // namespace Game
