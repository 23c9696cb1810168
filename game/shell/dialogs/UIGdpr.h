#pragma once

// The game's own consent dialog: up to four prompts asking for consent to personalised ads and
// to analytics, the partners' privacy-policy links, and a small banner button. A plain scene
// object; the rules live in GdprPromptFlow, this class binds them to the shell's controls.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Text.h"
#include "game/services/consent/GdprPromptFlow.h"
#include "game/services/consent/IUIGdpr.h"

namespace Game {

class UIMyButton;
class UIToggle;

class UIGdpr : public engine::Component, public IUIGdpr {
public:
    static constexpr const char* TitleNamePlaceholder = "<title_name>";

    struct Parts {
        engine::GameObject* Canvas = nullptr;
        engine::GameObject* Dialog = nullptr;
        engine::GameObject* Prompt1 = nullptr;
        UIMyButton* Prompt1Ok = nullptr;
        UIMyButton* Prompt1Next = nullptr;
        engine::GameObject* Prompt2 = nullptr;
        UIMyButton* Prompt2Ok = nullptr;
        UIMyButton* Prompt2Next = nullptr;
        engine::GameObject* Prompt3 = nullptr;
        UIMyButton* Prompt3Ok = nullptr;
        UIMyButton* Prompt3Back = nullptr;
        UIToggle* Prompt3ToggleAds = nullptr;
        UIToggle* Prompt3ToggleAnalytics = nullptr;
        engine::GameObject* Prompt4 = nullptr;
        UIMyButton* Prompt4Ok = nullptr;
        UIMyButton* Prompt4Back = nullptr;
        engine::Text* Prompt1TitleText = nullptr;
        engine::Text* Prompt1FullText = nullptr;
        engine::Text* Prompt2TitleText = nullptr;
        engine::Text* Prompt4TextText = nullptr;
        engine::Transform* PrivacyParent = nullptr;
        UIMyButton* GdprBanner = nullptr;
        // Replaces "<title_name>" in the four texts.
        std::string ProductName;
    };

    UIGdpr();

    // What creating the dialog does: hides it, hooks its buttons and toggles, creates the links.
    void Setup(const Parts& parts);

    engine::Task<GDPRStatus> ShowDialogAsync(int prompt, bool adConsentGranted, bool analyticsConsentGranted,
                                             engine::CancellationToken token = {}) override;
    void ShowGdprBanner() override;
    void HideGdprBanner() override;
    const std::function<void()>& OnGdprBannerClick() const override { return _onGdprBannerClick; }
    void SetOnGdprBannerClick(std::function<void()> action) override { _onGdprBannerClick = std::move(action); }
    engine::GameObject* DialogObject() const override { return GetGameObject(); }

    void HideDialog();
    void ShowPrompt(int no);
    void Localize();
    void CreatePrivacyLinks();

    const std::vector<std::string>& PrivacyPolicyUrls() const { return _privacyPolicyUrls; }
    const GdprPromptFlow& Flow() const { return _flow; }

private:
    void Press(GdprPromptFlow::Button button);
    void Subscribe(UIMyButton* button, std::function<void()> action);
    static engine::Task<GDPRStatus> WaitForChoiceAsync(engine::Ref<UIGdpr> self, engine::CancellationToken token);

    std::vector<std::string> _privacyPolicyUrls;
    Parts _parts;
    std::vector<engine::Ref<engine::GameObject>> _prompts;
    std::function<void()> _onGdprBannerClick;
    GdprPromptFlow _flow;
    std::vector<engine::Disposable> _subscriptions;
};

}  // namespace Game
