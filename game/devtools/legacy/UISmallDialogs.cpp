/*
 * Runs three small screens that callers poll or await. The exit dialog turns a tap into a stored
 * result and hides, the offline notice stays up until the network is reachable again, and the
 * ad-break cover is a canvas group switched by alpha and raycast blocking. The two dialogs reach
 * their UISimpleDialog through a reference that is checked before use, so without one they report
 * not shown.
 */
#include "game/devtools/legacy/UISmallDialogs.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

// ---- UIExitConfirm ----

void UIExitConfirm::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    engine::Ref<UIExitConfirm> self(this);
    // A missing button gives an empty subscription, so the dialog can be bound without it.
    auto on = [this, self](UIMyButton* button, ResultType result) {
        if (!button) return engine::Disposable{};
        return button->OnTapObservable().TakeUntilDestroy(this).Subscribe([self, result](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->Close(result);
        });
    };
    _play = on(parts.PlayButton, ResultType::Play);
    _quit = on(parts.QuitButton, ResultType::Quit);
    // Closing is the same answer as Play: of the three buttons, Quit alone yields
    // ResultType::Quit.
    _close = on(parts.CloseButton, ResultType::Play);
    // The back key and the dialog's own close mean "keep playing"; the dialog hides itself.
    if (parts.Dialog)
        parts.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->_result = ResultType::Play;
        };
}

void UIExitConfirm::Show() {
    // Clears the answer of the previous showing, so None means the player has not answered yet.
    _result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIExitConfirm::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIExitConfirm::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIExitConfirm::Close(ResultType result) {
    // Stored before hiding, so a caller that waits for IsShow to turn false finds the answer in
    // place.
    _result = result;
    Hide();
}

// ---- UIOffline ----

void UIOffline::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    if (parts.Dialog) parts.Dialog->HideImmediately();
}

void UIOffline::Show() {
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIOffline::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIOffline::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIOffline::IsOffline() {
    return engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable;
}

engine::Task<void> UIOffline::ShowWhileOffline(engine::CancellationToken ct) {
    return ShowWhileOfflineAsync(Self(this), ct);
}

// Static and given its own reference by value: the coroutine can outlive the notice, so it looks
// the object up again after the wait instead of relying on this.
engine::Task<void> UIOffline::ShowWhileOfflineAsync(Self self, engine::CancellationToken ct) {
    auto* offline = self.Get();
    if (!offline) co_return;
    // Already online: a notice left open from earlier is hidden too, and nothing is awaited.
    if (!IsOffline()) {
        offline->Hide();
        co_return;
    }
    offline->Show();
    auto waiting = engine::WaitWhile([] { return IsOffline(); }, ct);
    co_await waiting;
    if (auto* again = self.Get()) again->Hide();
}

// ---- UIAdBreak ----

void UIAdBreak::Bind(const Parts& parts) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(parts.CanvasGroup);
    Hide();
}

engine::Task<void> UIAdBreak::Show(engine::CancellationToken ct) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    // The returned task is just the delay; the caller awaits it and then calls Hide.
    return engine::Delay(BreakSeconds, ct);
}

void UIAdBreak::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

bool UIAdBreak::IsShow() const {
    auto* group = _canvasGroup.Get();
    // Visibility is read from the alpha itself, so there is no separate flag to keep in step.
    return group && group->Alpha() > 0;
}

}  // namespace Game
