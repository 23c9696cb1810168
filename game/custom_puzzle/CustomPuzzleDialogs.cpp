/*
 * Runs the receive, report and find dialogs for shared puzzles. Bind has to come before Show: it
 * stores references to the widgets and subscribes to the buttons, after which Show and Hide work
 * through the bound UISimpleDialog. The receive dialog also records how it ended and drives the
 * preview callbacks, and it passes its texture name on to the report dialog. References are
 * checked at each use, so a call after a widget is gone skips that widget.
 */
#include "game/custom_puzzle/CustomPuzzleDialogs.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

// The handler holds a Ref instead of a bare pointer, so a tap arriving after the dialog's
// destruction does nothing. A null button is skipped, which lets Parts leave one out.
template <class T, class F>
void OnTap(engine::CompositeDisposable& subscriptions, UIMyButton* button, engine::Ref<T> self, F action) {
    if (!button) return;
    subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
        if (auto* dialog = self.Get()) action(*dialog);
    }));
}

// An unbound or destroyed dialog counts as not shown.
bool Shown(const engine::Ref<UISimpleDialog>& dialog) {
    auto* d = dialog.Get();
    return d && d->IsShow();
}

}  // namespace

// ---- receive ----

void UICustomPuzzleReceiveDialog::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _picture = engine::Ref<engine::Image>(parts.Picture);
    engine::Ref<UICustomPuzzleReceiveDialog> self(this);
    OnTap(_subscriptions, parts.PlayButton, self, [](UICustomPuzzleReceiveDialog& d) { d.OnPlayButton(); });
    OnTap(_subscriptions, parts.NoThanksButton, self, [](UICustomPuzzleReceiveDialog& d) { d.Hide(); });
    OnTap(_subscriptions, parts.HamburgerMenuButton, self,
          [](UICustomPuzzleReceiveDialog& d) { d.OnHamburgerMenuButton(d._textureName); });
    if (parts.Dialog) {
        // Closing is routed through this class's Hide, so the close button clears the preview and
        // picture just as "No thanks" does.
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* d = self.Get()) d->Hide();
        };
    }
}

void UICustomPuzzleReceiveDialog::Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture,
                                       std::string templateName) {
    // Reset on every showing, so closing without playing leaves None and an earlier Play does not
    // linger.
    _result = ResultType::None;
    _textureName = std::move(textureName);
    if (auto* picture = _picture.Get()) {
        picture->SetSprite(puzzleTexture ? engine::Sprite::Create(puzzleTexture) : nullptr);
        picture->SetPreserveAspect(true);
    }
    if (ShowPreview) ShowPreview(_textureName, puzzleTexture, templateName);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

// The result is left untouched, so it can still be read once the dialog is down.
void UICustomPuzzleReceiveDialog::Hide() {
    if (HidePreview) HidePreview();
    // The dialog keeps no share of the picture once it is down.
    if (auto* picture = _picture.Get()) picture->SetSprite(nullptr);
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UICustomPuzzleReceiveDialog::OnPlayButton() {
    // During maintenance the dialog stays open and the result stays None, so the player can try
    // again.
    if (CustomPuzzleSharing::IsMaintenance()) {
        CustomPuzzleSharing::ShowMessage("CUSTOM_PUZZLE_SHARE_MAINTENANCE");
        return;
    }
    // Set before Hide, so code that reacts to the dialog going down already finds the result.
    _result = ResultType::Play;
    Hide();
}

void UICustomPuzzleReceiveDialog::OnHamburgerMenuButton(const std::string& textureName) {
    // The receive dialog stays up underneath while the report dialog is open.
    if (auto* report = UIReportDialog::Instance()) report->Show(textureName);
}

bool UICustomPuzzleReceiveDialog::IsShow() const { return Shown(_dialog); }

// ---- report ----

void UIReportDialog::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    engine::Ref<UIReportDialog> self(this);
    OnTap(_subscriptions, parts.ReportButton, self, [](UIReportDialog& d) {
        d.OnReportButton();
        d.Hide();
    });
}

void UIReportDialog::Show(std::string textureName) {
    _textureName = std::move(textureName);
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIReportDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

// The report is not awaited. Its token is tied to this object's destruction, not to hiding, so the
// Hide that follows the tap does not cancel it.
void UIReportDialog::OnReportButton() {
    // Maintenance, a repeat and the outcome are told by the report's own messages.
    CustomPuzzleSharing::Report(_textureName, GetCancellationTokenOnDestroy()).Forget();
}

bool UIReportDialog::IsShow() const { return Shown(_dialog); }

// ---- find ----

void UIFindCustomPuzzleDialog::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    engine::Ref<UIFindCustomPuzzleDialog> self(this);
    OnTap(_subscriptions, parts.TwitterButton, self, [](UIFindCustomPuzzleDialog& d) {
        const std::string url = SearchUrl();
        // Without a site or an OpenUrl callback the address is only logged; the dialog closes
        // either way.
        if (!url.empty() && d.OpenUrl)
            d.OpenUrl(url);
        else
            engine::Log::Info("Open: " + url);
        d.Hide();
    });
}

void UIFindCustomPuzzleDialog::Show() {
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIFindCustomPuzzleDialog::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIFindCustomPuzzleDialog::IsShow() const { return Shown(_dialog); }

std::string UIFindCustomPuzzleDialog::SearchUrl() {
    const std::string site = CustomPuzzleSharing::SocialSite();
    // No site gives an empty string instead of a bare search suffix, which the tap handler tests
    // for.
    return site.empty() ? std::string() : site + CustomPuzzleSharing::SocialSearch;
}

}  // namespace Game
