/*
 * Shows a custom puzzle with its play, share, policy and report actions. Bind connects the buttons
 * to the handlers, and Show resets the result, fills the preview and picks the widgets that
 * appear. Play and Share store a result and hide the dialog, while policy and report leave it
 * open. Sharing checks and reporting go through one Hooks value that all instances share.
 */
#include "game/custom_puzzle/template_choice/UICustomPuzzlePreviewDialog.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

UICustomPuzzlePreviewDialog::Hooks& HooksSlot() {
    // Created on first use, so the hooks can be set even during another file's static
    // initialisation.
    static UICustomPuzzlePreviewDialog::Hooks hooks;
    return hooks;
}

// The bool exists to make the registration run at static initialisation. The reset puts back
// default hooks, so callbacks set before a load are not called after it.
const bool s_resetRegistered = [] {
    engine::Application::RegisterOnLoadReset("Game::UICustomPuzzlePreviewDialog::Hooks",
                                             [] { HooksSlot() = UICustomPuzzlePreviewDialog::Hooks{}; });
    return true;
}();

}  // namespace

void UICustomPuzzlePreviewDialog::SetHooks(Hooks hooks) { HooksSlot() = std::move(hooks); }
const UICustomPuzzlePreviewDialog::Hooks& UICustomPuzzlePreviewDialog::GetHooks() { return HooksSlot(); }

// Call once, as a second call would subscribe the handlers again. The Ref makes a late callback do
// nothing once the dialog is destroyed.
void UICustomPuzzlePreviewDialog::Bind(const Parts& parts) {
    _parts = parts;
    using Self = engine::Ref<UICustomPuzzlePreviewDialog>;
    Self self(this);
    auto on = [this, self](UIMyButton* button, void (UICustomPuzzlePreviewDialog::*handler)()) {
        if (!button) return;
        button->OnTapObservable()
            .Subscribe([self, handler](const engine::Unit&) {
                if (auto* dialog = self.Get()) (dialog->*handler)();
            })
            .AddTo(this);
    };
    on(parts.PlayButton, &UICustomPuzzlePreviewDialog::OnPlayButton);
    on(parts.ShareButton, &UICustomPuzzlePreviewDialog::OnShareButton);
    on(parts.DisclaimerButton, &UICustomPuzzlePreviewDialog::OnDisclaimerButton);
    on(parts.HamburgerMenuButton, &UICustomPuzzlePreviewDialog::OnHamburgerMenuButton);
    if (parts.Dialog) {
        parts.Dialog->SetIsClosingCallHideMethod(false);
        parts.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->Hide();
        };
    }
}

void UICustomPuzzlePreviewDialog::Show(std::shared_ptr<engine::Texture2D> puzzleTexture, std::string textureName,
                                       std::string templateName, bool bShareButton, bool bHamburgerButton,
                                       TitleType titleType) {
    _result = ResultType::None;
    // Copied before textureName is moved into the preview below; the report handler needs it
    // later.
    _textureName = textureName;
    if (_parts.UITemplatePreview)
        _parts.UITemplatePreview->Show(std::move(textureName), std::move(puzzleTexture), std::move(templateName));
    if (_parts.ShareButton) _parts.ShareButton->GetGameObject()->SetActive(bShareButton);
    if (_parts.SharingNote) _parts.SharingNote->SetActive(bShareButton);
    if (_parts.HamburgerMenuButton) _parts.HamburgerMenuButton->GetGameObject()->SetActive(bHamburgerButton);
    if (_parts.TitleCreated) _parts.TitleCreated->SetActive(titleType == TitleType::Created);
    if (_parts.TitleMyPuzzle) _parts.TitleMyPuzzle->SetActive(titleType == TitleType::MyPuzzle);
    if (_parts.TitleFriendPuzzle) _parts.TitleFriendPuzzle->SetActive(titleType == TitleType::Friend);
    if (_parts.Dialog) _parts.Dialog->Show();
}

bool UICustomPuzzlePreviewDialog::IsShow() const { return _parts.Dialog && _parts.Dialog->IsShow(); }

std::string UICustomPuzzlePreviewDialog::PreviewTextureName() const {
    return _parts.UITemplatePreview ? _parts.UITemplatePreview->TextureName() : std::string();
}

void UICustomPuzzlePreviewDialog::OnPlayButton() {
    _result = ResultType::Play;
    Hide();
}

void UICustomPuzzlePreviewDialog::OnShareButton() {
    const auto& hooks = GetHooks();
    // An unset IsShareEnabled counts as enabled. When sharing is off the handler returns before
    // touching _result, so the dialog stays open with None.
    if (hooks.IsShareEnabled && !hooks.IsShareEnabled()) {
        const std::string message = ShellHooks::Localize("CUSTOM_PUZZLE_SHARE_MAINTENANCE");
        if (hooks.ShowMaintenanceMessage)
            hooks.ShowMaintenanceMessage(message);
        else
            engine::Log::Info(message);
        return;
    }
    _result = ResultType::Share;
    Hide();
}

void UICustomPuzzlePreviewDialog::OnDisclaimerButton() {
    const std::string& host = GetHooks().MakerWebAddress;
    if (host.empty()) {
        engine::Log::Warning("The maker's web address is not set; the upload policy cannot be opened.");
        return;
    }
    // Adds a slash only when the host does not already end in one.
    ShellHooks::OpenUrl(host + (host.ends_with("/") ? "" : "/") + UploadPolicyPage);
}

void UICustomPuzzlePreviewDialog::OnHamburgerMenuButton() {
    // Binds a reference to the shared hook rather than a copy, and tests whether it is set before
    // calling it.
    if (const auto& open = GetHooks().OpenReport)
        open(_textureName);
    else
        engine::Log::Info("Reporting a custom puzzle is not available here.");
}

// Closing through the dialog's OnClose also ends here, which hides the preview as well and leaves
// _result at None.
void UICustomPuzzlePreviewDialog::Hide() {
    if (_parts.UITemplatePreview) _parts.UITemplatePreview->Hide();
    if (_parts.Dialog) _parts.Dialog->Hide();
}

}  // namespace Game
