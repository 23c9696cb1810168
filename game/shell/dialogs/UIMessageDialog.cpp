/*
 * Puts one message at a time on a single shared dialog and keeps later ones in a first-in,
 * first-out queue. Show turns its arguments into a Request, which either goes straight to Present
 * or joins _waiting. Button taps and the dialog's own close meet in Finish, which runs the
 * matching callback, records the result and hides. Update then presents the next request once the
 * dialog is down and its animator is idle. Bind has to come first, because the widgets are reached
 * through the refs it stores.
 */
#include "game/shell/dialogs/UIMessageDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIMessageDialog::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _canvas = engine::Ref<engine::Canvas>(p.Canvas);
    _blueButton = engine::Ref<UIMyButton>(p.BlueButton);
    _redButton = engine::Ref<UIMyButton>(p.RedButton);
    _backGroundButton = engine::Ref<UIMyButton>(p.BackGroundButton);
    _blueButtonText = engine::Ref<engine::Text>(p.BlueButtonText);
    _redButtonText = engine::Ref<engine::Text>(p.RedButtonText);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _messageText = engine::Ref<engine::Text>(p.MessageText);
    _textArea = engine::Ref<engine::GameObject>(p.TextArea);
    _topRegular = engine::Ref<engine::GameObject>(p.TopRegular);
    _topShallow = engine::Ref<engine::GameObject>(p.TopShallow);
    _bottomRegular = engine::Ref<engine::GameObject>(p.BottomRegular);
    _bottomShallow = engine::Ref<engine::GameObject>(p.BottomShallow);
    // Read before any message puts a custom order on this canvas, since Present falls back to this
    // value.
    if (auto* canvas = _canvas.Get()) _defaultSortingOrder = canvas->SortingOrder();

    // Dropping the earlier subscriptions keeps a repeated Bind from running Finish twice for one
    // tap.
    _subscriptions.Clear();
    // The handlers capture this ref and test Get() at each tap, so a tap that outlives the dialog
    // does nothing.
    engine::Ref<UIMessageDialog> self(this);
    if (p.BlueButton)
        _subscriptions.Add(p.BlueButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->Finish(ResultType::Blue);
        }));
    if (p.RedButton)
        _subscriptions.Add(p.RedButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->Finish(ResultType::Red);
        }));
    if (auto* dialog = p.Dialog) {
        // The dialog's close buttons and the back key. Hiding is ours, so the next message can follow.
        dialog->SetIsClosingCallHideMethod(false);
        dialog->OnClose = [self] {
            if (auto* message = self.Get()) message->Finish(ResultType::Close);
        };
    }
}

UIMessageDialog::Ticket UIMessageDialog::Show(std::string title, std::string message,
                                              std::function<void()> blueCallback, std::string blueButtonText,
                                              std::function<void()> redCallback, std::string redButtonText,
                                              std::function<void()> closeCallback,
                                              std::optional<int> customSortingOrder, bool bBackgroundButton,
                                              bool usingTopAndBottomShallow) {
    // The initializers follow the member order of Request, not the parameter order of Show: both
    // button texts come before both callbacks. Ids start at 1, so the initial _current of 0
    // matches no ticket.
    Request request{_nextTicket++,
                    std::move(title),
                    std::move(message),
                    std::move(blueButtonText),
                    std::move(redButtonText),
                    std::move(blueCallback),
                    std::move(redCallback),
                    std::move(closeCallback),
                    customSortingOrder,
                    bBackgroundButton,
                    usingTopAndBottomShallow};
    // Taken now because the request is moved away below.
    const Ticket id = request.Id;
    // IsShow() also counts waiting messages, which keeps the order fair. If A has just hidden and
    // B still waits, a new C goes behind B instead of taking the free dialog.
    if (IsShow()) {
        Logging::Info("A message waits for the one on screen to close.", "#Info#");
        _waiting.push_back(std::move(request));
    } else {
        Present(std::move(request));
    }
    return id;
}

UIMessageDialog::Ticket UIMessageDialog::ShowRedButtonDialog(std::string title, std::string message,
                                                             std::function<void()> redCallback,
                                                             std::string redButtonText,
                                                             std::function<void()> closeCallback) {
    // The empty blue text is what hides the blue button; the null callback alone would not.
    return Show(std::move(title), std::move(message), nullptr, "", std::move(redCallback), std::move(redButtonText),
                std::move(closeCallback), std::nullopt, true, false);
}

UIMessageDialog::Ticket UIMessageDialog::ShowBlueButtonDialog(std::string title, std::string message,
                                                              std::function<void()> blueCallback,
                                                              std::string blueButtonText,
                                                              std::function<void()> closeCallback) {
    return Show(std::move(title), std::move(message), std::move(blueCallback), std::move(blueButtonText), nullptr, "",
                std::move(closeCallback), std::nullopt, true, false);
}

UIMessageDialog::Ticket UIMessageDialog::ShowMessageAndCloseDialog(std::string message,
                                                                   std::function<void()> closeCallback) {
    // Both button texts are empty, so neither button appears and the message ends through the
    // dialog's own close, which runs closeCallback.
    return Show("", std::move(message), nullptr, "", nullptr, "", std::move(closeCallback), std::nullopt, true, false);
}

UIMessageDialog::Ticket UIMessageDialog::ShowMessageOnlyDialog(std::string message, int customSortingOrder) {
    // The order is always passed on as a set value, so 0 means order 0 and not the default. There
    // is no callback to run at the end; the caller can take the message down with Hide().
    return Show("", std::move(message), nullptr, "", nullptr, "", nullptr, customSortingOrder, false, true);
}

// Overwrites every text, visibility flag and callback, so nothing of the previous message remains.
// The dialog is shown last, when its content is complete.
void UIMessageDialog::Present(Request r) {
    _current = r.Id;
    _result = ResultType::None;
    SetText(_titleText, r.Title);
    SetActive(_textArea, !r.Message.empty());
    SetText(_messageText, r.Message);
    // The label decides whether a button is visible. A label with a null callback gives a button
    // that just closes the message.
    SetActive(_blueButton, !r.BlueText.empty());
    SetText(_blueButtonText, r.BlueText);
    SetActive(_redButton, !r.RedText.empty());
    SetText(_redButtonText, r.RedText);
    _blueCallback = std::move(r.Blue);
    _redCallback = std::move(r.Red);
    _closeCallback = std::move(r.Closed);
    // Falls back to the default so that a custom order lasts for one message: with a default of
    // 10, a message at 50 is followed by a plain one at 10.
    if (auto* canvas = _canvas.Get()) canvas->SetSortingOrder(r.SortingOrder.value_or(_defaultSortingOrder));
    SetActive(_backGroundButton, r.BackgroundButton);
    // The shallow and regular pieces are set to opposite states, so one pair shows at a time.
    SetActive(_topShallow, r.Shallow);
    SetActive(_bottomShallow, r.Shallow);
    SetActive(_topRegular, !r.Shallow);
    SetActive(_bottomRegular, !r.Shallow);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIMessageDialog::Finish(ResultType result) {
    // A tap or close that arrives when the dialog is not shown runs no callback and leaves _result
    // as it was.
    if (!DialogShown()) return;
    // Works on a copy, because the callback may lead to Present, which replaces the stored
    // members.
    std::function<void()> callback;
    switch (result) {
        case ResultType::Blue: callback = _blueCallback; break;
        case ResultType::Red: callback = _redCallback; break;
        case ResultType::Close: callback = _closeCallback; break;
        case ResultType::None: break;
    }
    // Runs while the dialog is still up, so a Show made inside the callback joins the queue. Were
    // Hide called first, the new message could be presented at once.
    if (callback) callback();
    _result = result;
    Hide();
}

// Bypasses Finish: there is no check that a message is shown, and the callback used is the one the
// last Present stored.
void UIMessageDialog::Close() {
    if (auto callback = _closeCallback) callback();
    _result = ResultType::Close;
}

// Leaves the callbacks, _result and the queue alone, so a message taken down this way without an
// answer still reads None.
void UIMessageDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIMessageDialog::Update() {
    // The next message waits for the hide to finish, so it visibly opens as a new dialog.
    if (_waiting.empty() || DialogShown()) return;
    auto* dialog = _dialog.Get();
    auto* animator = dialog ? dialog->Animator() : nullptr;
    // A playing or pending clip means the hide is not over yet. Without an animator there is
    // nothing to wait for.
    if (animator && (animator->IsPlaying() || animator->PendingClip())) return;
    // Moved out before the pop, which destroys the front element. At most one message is presented
    // per call.
    Request next = std::move(_waiting.front());
    _waiting.pop_front();
    Present(std::move(next));
}

bool UIMessageDialog::DialogShown() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// Stays true in the gap between one message closing and the next opening, so a caller polling it
// sees no false end.
bool UIMessageDialog::IsShow() const { return DialogShown() || !_waiting.empty(); }

// _current keeps its ticket after the message closes, hence the extra DialogShown() test. With 1
// on screen and 2 waiting both are true; once 1 has hidden, only 2 is.
bool UIMessageDialog::IsShowing(Ticket ticket) const {
    if (ticket == _current && DialogShown()) return true;
    return std::any_of(_waiting.begin(), _waiting.end(), [ticket](const Request& r) { return r.Id == ticket; });
}

}  // namespace Game
