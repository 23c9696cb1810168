/*
 * Drives the consent dialog by passing button presses and toggle changes to _flow and showing the
 * prompt it answers with. Setup must run first, as it stores the controls and hooks them up.
 * ShowDialogAsync starts the flow, opens the first prompt and returns a task that waits until the
 * flow is completed, then hides the dialog and yields its status. The banner shares the canvas
 * with the dialog, and showing one hides the other.
 */
#include "game/shell/dialogs/UIGdpr.h"

#include "engine/async/FrameWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/services/device/NativeUtils.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIToggle.h"

namespace Game {

namespace {

void ReplaceTitleName(engine::Text* text, const std::string& productName) {
    if (!text) return;
    std::string value = text->GetText();
    const std::string placeholder = UIGdpr::TitleNamePlaceholder;
    // Each search resumes after the inserted name, so a name that itself contains the placeholder
    // cannot cause an endless loop. With a three-letter name replaced at position 0, the search
    // goes on from 3.
    for (auto at = value.find(placeholder); at != std::string::npos;
         at = value.find(placeholder, at + productName.size()))
        value.replace(at, placeholder.size(), productName);
    // Text without the placeholder is not set again, which makes repeated calls from ShowPrompt
    // cheap.
    if (value != text->GetText()) text->SetText(value);
}

}  // namespace

// The partners' policy pages, in the order the dialog lists them: ad mediation and its networks,
// analytics, attribution, social, and our own.
UIGdpr::UIGdpr()
    : _privacyPolicyUrls{
          "https://example.com/privacy/ad-mediation",   "https://example.com/privacy/ad-bidder",
          "https://example.com/privacy/ad-network-1",   "https://example.com/privacy/ad-network-2",
          "https://example.com/privacy/ad-network-3",   "https://example.com/privacy/ad-network-4",
          "https://example.com/privacy/ad-network-5",   "https://example.com/privacy/ad-network-6",
          "https://example.com/privacy/ad-network-7",   "https://example.com/privacy/ad-network-8",
          "https://example.com/privacy/ad-network-9",   "https://example.com/privacy/event-analytics",
          "https://example.com/privacy/cloud-services", "https://example.com/privacy/attribution",
          "https://example.com/privacy/social",         "https://example.com/privacy/partner-web2app",
          "https://example.com/privacy/quorbin",
      } {}

// A null button is skipped, so a layout may leave out controls.
void UIGdpr::Subscribe(UIMyButton* button, std::function<void()> action) {
    if (!button) return;
    _subscriptions.push_back(button->OnTapObservable().Subscribe([action](const engine::Unit&) { action(); }));
}

void UIGdpr::Setup(const Parts& parts) {
    _subscriptions.clear();
    // Has to precede HideDialog and CreatePrivacyLinks, which read _parts and not the argument. It
    // keeps plain pointers, so the controls must live as long as this dialog uses them.
    _parts = parts;
    _prompts = {engine::Ref<engine::GameObject>(parts.Prompt1), engine::Ref<engine::GameObject>(parts.Prompt2),
                engine::Ref<engine::GameObject>(parts.Prompt3), engine::Ref<engine::GameObject>(parts.Prompt4)};
    HideDialog();
    using B = GdprPromptFlow::Button;
    Subscribe(parts.Prompt1Ok, [this] { Press(B::Prompt1Ok); });
    Subscribe(parts.Prompt1Next, [this] { Press(B::Prompt1Next); });
    Subscribe(parts.Prompt2Ok, [this] { Press(B::Prompt2Ok); });
    Subscribe(parts.Prompt2Next, [this] { Press(B::Prompt2Next); });
    Subscribe(parts.Prompt3Ok, [this] { Press(B::Prompt3Ok); });
    Subscribe(parts.Prompt3Back, [this] { Press(B::Prompt3Back); });
    Subscribe(parts.Prompt4Ok, [this] { Press(B::Prompt4Ok); });
    Subscribe(parts.Prompt4Back, [this] { Press(B::Prompt4Back); });
    if (parts.Prompt3ToggleAds) parts.Prompt3ToggleAds->OnChanged = [this](bool on) { _flow.SetAdConsent(on); };
    if (parts.Prompt3ToggleAnalytics)
        parts.Prompt3ToggleAnalytics->OnChanged = [this](bool on) { _flow.SetAnalyticsConsent(on); };
    Subscribe(parts.GdprBanner, [this] {
        // The handler is looked up at tap time, so one set after Setup still works. Calling a copy
        // keeps it alive even if it replaces _onGdprBannerClick while running.
        if (auto action = _onGdprBannerClick) action();
    });
    CreatePrivacyLinks();
}

// Redraws only when the flow moves to another prompt: going from 1 to 2 calls ShowPrompt(2), while
// staying on 1 does nothing. After a completing press no prompt is opened, because
// WaitForChoiceAsync notices the completion and hides the dialog.
void UIGdpr::Press(GdprPromptFlow::Button button) {
    const int before = _flow.Prompt();
    const int after = _flow.Press(button);
    if (!_flow.Completed() && after != before) ShowPrompt(after);
}

void UIGdpr::CreatePrivacyLinks() {
    if (!_parts.PrivacyParent) return;
    for (const auto& url : _privacyPolicyUrls) {
        auto* row = engine::GameObject::CreateWith<engine::RectTransform>(url, _parts.PrivacyParent);
        row->GetTransform()->SetLocalScale({1, 1, 1});
        // The cast is valid because the row was created with a RectTransform as its transform.
        static_cast<engine::RectTransform*>(row->GetTransform())->SetSizeDelta({2000, 40});
        auto* text = row->AddComponent<engine::Text>();
        text->SetText(url);
        text->SetFontSize(33);
        text->SetColor(engine::Color(0.14509805f, 0.14509805f, 0.6509804f, 1));
        auto* button = row->AddComponent<engine::Button>();
        // Captures the address by value, since the listener outlives the loop.
        button->OnClick().AddListener([url] { Ostrinel::Native::NativeUtils::ShowWebView(url); });
    }
}

void UIGdpr::HideDialog() {
    SetActive(_parts.Dialog, false);
    SetActive(_parts.Canvas, false);
}

void UIGdpr::ShowGdprBanner() {
    // The banner needs the canvas that HideDialog switched off, but not the dialog panel.
    SetActive(_parts.Canvas, true);
    SetActive(_parts.Dialog, false);
    if (_parts.GdprBanner) _parts.GdprBanner->GetGameObject()->SetActive(true);
}

void UIGdpr::HideGdprBanner() {
    if (_parts.GdprBanner) _parts.GdprBanner->GetGameObject()->SetActive(false);
    // Switches off the shared canvas, so an open dialog would vanish with the banner.
    SetActive(_parts.Canvas, false);
}

// Prompt numbers start at 1 while _prompts starts at 0, so 3 activates element 2 and a number
// outside 1 to 4 leaves every prompt hidden. The canvas and dialog panel are not touched here;
// ShowDialogAsync turns them on.
void UIGdpr::ShowPrompt(int no) {
    for (int i = 0; i < static_cast<int>(_prompts.size()); ++i) SetActive(_prompts[i].Get(), i + 1 == no);
    if (_parts.GdprBanner) _parts.GdprBanner->GetGameObject()->SetActive(false);
    Localize();
}

void UIGdpr::Localize() {
    for (auto* text :
         {_parts.Prompt1TitleText, _parts.Prompt1FullText, _parts.Prompt2TitleText, _parts.Prompt4TextText})
        ReplaceTitleName(text, _parts.ProductName);
}

engine::Task<IUIGdpr::GDPRStatus> UIGdpr::ShowDialogAsync(int prompt, bool adConsentGranted,
                                                          bool analyticsConsentGranted,
                                                          engine::CancellationToken token) {
    // The flow and the toggles start from the same two consent values, so what the player sees
    // matches what the flow would return.
    _flow.Begin(prompt, adConsentGranted, analyticsConsentGranted);
    if (_parts.Prompt3ToggleAds) _parts.Prompt3ToggleAds->Set(adConsentGranted);
    if (_parts.Prompt3ToggleAnalytics) _parts.Prompt3ToggleAnalytics->Set(analyticsConsentGranted);
    SetActive(_parts.Canvas, true);
    SetActive(_parts.Dialog, true);
    if (_parts.GdprBanner) _parts.GdprBanner->GetGameObject()->SetActive(false);
    ShowPrompt(prompt);
    return WaitForChoiceAsync(engine::Ref<UIGdpr>(this), token);
}

engine::Task<IUIGdpr::GDPRStatus> UIGdpr::WaitForChoiceAsync(engine::Ref<UIGdpr> self,
                                                             engine::CancellationToken token) {
    // The player may take as long as they like; the caller's token or the dialog's end stop it.
    auto linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource(token, self.Get()->GetCancellationTokenOnDestroy());
    // Looks the dialog up again on each check, so one that has been destroyed gives false instead
    // of being read.
    std::function<bool()> finished = [self] { return self.Get() && self.Get()->_flow.Completed(); };
    auto waiting = engine::WaitUntil(std::move(finished), linked.Token());
    co_await waiting;
    auto* dialog = self.Get();
    dialog->HideDialog();
    co_return dialog->_flow.Status();
}

}  // namespace Game
