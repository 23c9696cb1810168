/*
 * Mirrors the local ad client's current ad on a panel by polling it every Update. Bind connects
 * the controls and the close button; Refresh then derives visibility, title and countdown from
 * CurrentShow. Closing only tells the client, and the panel disappears once the client reports no
 * ad.
 */
#include "game/shell/dialogs/UIAdPlaceholderView.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIAdPlaceholderView::Bind(const Parts& p, std::shared_ptr<engine::LocalAdMediationClient> client) {
    _client = client;
    _canvasGroup = engine::Ref<engine::CanvasGroup>(p.CanvasGroup);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _countdownText = engine::Ref<engine::Text>(p.CountdownText);
    // Ends the previous button's subscription, so binding again, even without a close button,
    // leaves no old handler behind.
    _closeSubscription.Dispose();
    if (p.CloseButton) {
        // The handler holds the client weakly, so the button does not keep it alive.
        std::weak_ptr<engine::LocalAdMediationClient> weak = client;
        _closeSubscription = p.CloseButton->OnTapObservable().Subscribe([weak](const engine::Unit&) {
            if (auto c = weak.lock()) c->Close();
        });
    }
    Refresh();
}

void UIAdPlaceholderView::Update() { Refresh(); }

void UIAdPlaceholderView::Refresh() {
    auto client = _client.lock();
    // A client that no longer exists counts as having no ad, which hides the panel.
    const auto showing = client ? client->CurrentShow() : std::nullopt;
    _shown = showing.has_value();
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(_shown ? 1.0f : 0.0f);
        // Follows visibility so that the transparent panel does not swallow taps meant for the
        // screen beneath.
        group->SetBlocksRaycasts(_shown);
        group->SetInteractable(_shown);
    }
    if (!showing) return;
    const char* kind = showing->Format == "REWARDED" ? "Rewarded ad" : "Ad";
    if (auto* title = _titleText.Get())
        title->SetText(showing->Placement.empty() ? std::string(kind)
                                                  : engine::Format("{0} ({1})", kind, showing->Placement));
    if (auto* countdown = _countdownText.Get())
        countdown->SetText(
            engine::Format("Closes in {0} s", static_cast<int>(std::ceil(std::max(0.0, showing->SecondsLeft)))));
}

}  // namespace Game
