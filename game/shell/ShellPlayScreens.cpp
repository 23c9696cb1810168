/*
 * Implements the PlayScreens interface on top of the scene's UI singletons: commands and queries
 * go out to whichever screen exists at that moment, and button callbacks come back through the
 * handlers set in WireScreens. Bind has to run before the buttons can reach the play code, and the
 * wiring is repeated at the points where a screen may have been created since. Absent screens are
 * tolerated throughout, with queries answering false, None or nullopt. Between calls the object
 * remembers the board frame, found on demand, and the ticket that tells its own load-error message
 * from other uses of the shared message dialog.
 */
#include "game/shell/ShellPlayScreens.h"

#include "game/shell/effects/UICaptureLogo.h"

#include <algorithm>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UIBackground.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINetworkError.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UIShortAdLabel.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

// Passing null is allowed and puts the lookup off until Frame() is called.
ShellPlayScreens::ShellPlayScreens(SkinFrameController* frame) : _frame(frame) {}

// The scene search runs only while the reference yields nothing, so a known frame costs no search.
// With no frame in the scene, each call searches again and returns null, which FrameShow,
// FrameHide and ChangeSkinsAsync check for.
SkinFrameController* ShellPlayScreens::Frame() {
    if (!_frame.Get()) _frame = engine::Ref<SkinFrameController>(engine::FindFirstObjectByType<SkinFrameController>());
    return _frame.Get();
}

void ShellPlayScreens::Bind(PlayScreenCallbacks callbacks) {
    // Has to precede WireScreens, which takes its handlers from Callbacks() and not from this
    // parameter, already moved from by then.
    PlayScreens::Bind(std::move(callbacks));
    WireScreens();
}

// Copies the handlers from a const reference, so the bound set stays intact for the next wiring.
// Repeating the call replaces handlers and does not add to them. After a new Bind, the screens
// present switch to the new callbacks at once.
void ShellPlayScreens::WireScreens() {
    const auto& c = Callbacks();
    if (auto* header = UIHeader::Instance()) {
        header->OnHintCLick = c.OnHintClick;
        header->OnSkinCLick = c.OnSkinClick;
        header->OnSettingClick = c.OnSettingClick;
    }
    // The result handlers are refreshed here and not in ResultShow. A result screen created later
    // gets them at the next Bind, HeaderSetup, SettingShow or NetworkErrorShow.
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

void ShellPlayScreens::HeaderSetup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum,
                                   bool menu) {
    // Done before Setup so that a header created after Bind already answers its hint, skin and
    // settings buttons when it is filled in.
    WireScreens();
    if (auto* header = UIHeader::Instance()) header->Setup(mode, difficulty, level, hintNum, gemNum, menu);
}
void ShellPlayScreens::HeaderShow() {
    if (auto* header = UIHeader::Instance()) header->Show();
}
void ShellPlayScreens::HeaderShow(bool isPortrait) {
    if (auto* header = UIHeader::Instance()) header->Show(isPortrait);
}
void ShellPlayScreens::HeaderHide() {
    if (auto* header = UIHeader::Instance()) header->Hide();
}
void ShellPlayScreens::HeaderSetMaxPieceNum(int num) {
    if (auto* header = UIHeader::Instance()) header->SetMaxPieceNum(num);
}
void ShellPlayScreens::HeaderPlayGauge(int num) {
    if (auto* header = UIHeader::Instance()) header->PlayGauge(num);
}
void ShellPlayScreens::HeaderSetHintNum(int hintNum, int gemNum) {
    if (auto* header = UIHeader::Instance()) header->SetHintNum(hintNum, gemNum);
}
void ShellPlayScreens::HeaderSetGemNum(int gemNum, bool withAnimation) {
    if (auto* header = UIHeader::Instance()) header->SetGemNum(gemNum, withAnimation);
}
void ShellPlayScreens::HeaderSetSkinNotification(bool enabled) {
    if (auto* header = UIHeader::Instance()) header->SetSkinNotification(enabled);
}
void ShellPlayScreens::HeaderPlayHintButtonAnimation() {
    if (auto* header = UIHeader::Instance()) header->PlayHintButtonAnimation();
}
void ShellPlayScreens::HeaderStopHintButtonAnimation() {
    if (auto* header = UIHeader::Instance()) header->StopHintButtonAnimation();
}
void ShellPlayScreens::TopHeaderHide() {
    if (auto* top = UITopHeaderV2::Instance()) top->Hide();
}

// Measures the space left under the header in window pixels, starting at the bottom left corner.
// For an 800 by 600 window and a header whose lower edge is at 490, it returns (0, 0, 800, 490).
// Without a header, or without a rect from it, the answer is nullopt and not the full window, so
// the caller has to choose its own fallback.
std::optional<engine::Rect> ShellPlayScreens::PlayArea() {
    auto* header = UIHeader::Instance();
    if (!header) return std::nullopt;
    // The canvases follow the window only when they next lay out; the header is measured as
    // the window is now.
    engine::Canvas::ForceUpdateCanvases();
    std::optional<engine::Rect> band = header->ScreenRect();
    if (!band) return std::nullopt;
    const float width = static_cast<float>(engine::Screen::Width());
    // Holds the height between 0 and the window height. A header moved above a 600-high window,
    // with its lower edge at 650, gives 600, the whole window.
    const float top = std::clamp(band->YMin(), 0.0f, static_cast<float>(engine::Screen::Height()));
    return engine::Rect(0, 0, width, top);
}

void ShellPlayScreens::BackgroundShow() {
    if (auto* background = UIBackground::Instance()) background->Show();
}
void ShellPlayScreens::BackgroundHide() {
    if (auto* background = UIBackground::Instance()) background->Hide();
}
void ShellPlayScreens::BackgroundShowLoadingAfterSec(float sec) {
    if (auto* background = UIBackground::Instance()) background->ShowLoadingAfterSec(sec);
}
void ShellPlayScreens::BackgroundHideLoading() {
    if (auto* background = UIBackground::Instance()) background->HideLoading();
}
void ShellPlayScreens::FrameShow() {
    if (auto* frame = Frame()) frame->Show();
}
void ShellPlayScreens::FrameHide() {
    if (auto* frame = Frame()) frame->Hide();
}

// Both changes go into one list and are awaited as a group, so the caller resumes when background
// and frame are both done. Whichever of the two is absent is left out of the list.
engine::Task<void> ShellPlayScreens::ChangeSkinsAsync(SkinKey background, SkinKey frame) {
    std::vector<engine::Task<void>> changes;
    if (auto* bg = UIBackground::Instance()) changes.push_back(bg->ChangeBackground(background));
    if (auto* controller = Frame()) changes.push_back(controller->CreateSkinFrame(frame, nullptr));
    // Moving is required if tasks cannot be copied, and it leaves the list empty of use
    // afterwards; the joined task stays in a local until the await ends.
    auto all = engine::WhenAll(std::move(changes));
    co_await all;
}

// Fire and forget: the task returned by Show is let go, so returning from here does not mean that
// the screen has finished appearing.
void ShellPlayScreens::ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar,
                                  bool isPortrait) {
    if (auto* result = UIResult::Instance())
        result->Show(level, ownGem, rewardGem, ownStar, rewardStar, isPortrait, {}, false).Forget();
}
bool ShellPlayScreens::ResultIsShow() {
    auto* result = UIResult::Instance();
    return result && result->IsShow();
}
void ShellPlayScreens::ResultHide() {
    if (auto* result = UIResult::Instance()) result->Hide();
}
void ShellPlayScreens::ResultSetReplayButton(bool canReplay, bool canStopReplay) {
    if (auto* result = UIResult::Instance()) result->SetReplayButton(canReplay, canStopReplay);
}
// A missing result screen reads as no rating given.
PictureRating ShellPlayScreens::ResultPictureRating() {
    auto* result = UIResult::Instance();
    return result ? result->PictureRating() : PictureRating::None;
}

void ShellPlayScreens::SettingShow(bool inHome, bool canSkip) {
    // The settings handler may be newer than the last wiring; without this its restart, give up,
    // skip and share buttons could lack their callbacks.
    WireScreens();
    if (auto* setting = UISettingDialogHandler::Instance()) setting->Show(inHome, canSkip);
}
bool ShellPlayScreens::SettingIsShow() {
    auto* setting = UISettingDialogHandler::Instance();
    return setting && setting->IsShow();
}
void ShellPlayScreens::SettingHide() {
    if (auto* setting = UISettingDialogHandler::Instance()) setting->Hide();
}

void ShellPlayScreens::ShowRedButtonDialog(const std::string& title, const std::string& message,
                                           std::function<void()> red, const std::string& redText,
                                           std::function<void()> close) {
    auto* dialog = UIMessageDialog::Instance();
    // Without the dialog nothing can confirm: the request is dropped as if closed.
    if (!dialog) {
        // Only close is called here, and red never is, so a missing dialog cannot confirm
        // anything. It is called synchronously, and an empty close is skipped because invoking it
        // would throw.
        if (close) close();
        return;
    }
    dialog->ShowRedButtonDialog(title, message, std::move(red), redText, std::move(close));
}
bool ShellPlayScreens::MessageDialogIsShow() {
    auto* dialog = UIMessageDialog::Instance();
    return dialog && dialog->IsShow();
}

void ShellPlayScreens::NetworkErrorShow() {
    // Gives a newly made error screen its Home callback before the player can press the button.
    WireScreens();
    if (auto* network = UINetworkError::Instance()) network->Show();
}
bool ShellPlayScreens::NetworkErrorIsShow() {
    auto* network = UINetworkError::Instance();
    return network && network->IsShow();
}
void ShellPlayScreens::LoadErrorShow(const std::string& message) {
    // Clearing the old ticket first matters when the lookup below finds no dialog: the early
    // return then leaves LoadErrorIsShow false.
    _loadErrorTicket.reset();
    auto* dialog = UIMessageDialog::Instance();
    if (!dialog) return;
    // The player sees that the puzzle is broken; the details are in the log.
    (void)message;
    _loadErrorTicket = dialog->ShowMessageAndCloseDialog("This puzzle could not be opened.", nullptr);
}
bool ShellPlayScreens::LoadErrorIsShow() {
    auto* dialog = UIMessageDialog::Instance();
    // Checks the ticket as well as the dialog, because the same dialog also serves
    // ShowRedButtonDialog. With no ticket, or no dialog, the load error counts as closed.
    return dialog && _loadErrorTicket && dialog->IsShowing(*_loadErrorTicket);
}

void ShellPlayScreens::ShortAdLabelShow() {
    if (auto* label = UIShortAdLabel::Instance()) label->Show();
}
void ShellPlayScreens::ShortAdLabelHide() {
    if (auto* label = UIShortAdLabel::Instance()) label->Hide();
}

void ShellPlayScreens::CaptureLogoShow() {
    if (auto* logo = UICaptureLogo::Instance()) logo->Show();
}

void ShellPlayScreens::CaptureLogoHide() {
    if (auto* logo = UICaptureLogo::Instance()) logo->Hide();
}

}  // namespace Game
