/*
 * Builds the bar at the top of the 540-wide canvas in code: two backgrounds, a title, two counters
 * and three buttons, all handed to UITopHeaderV2 through its Parts. A header that already exists
 * is returned as it is, and the canvas argument is then ignored. A small component on the same bar
 * keeps the title between whichever neighbours are active, so code that shows or hides a counter
 * or button needs no layout step of its own.
 */
#include "game/features/FeaturePageHeader.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

// Gives the title the room between the shown back button and the shown counters and buttons, so
// a page without a back button or counter has the width it needs for its longer title.
class PageHeaderTitleFit : public engine::Component {
public:
    // Filled by Ensure right after the component is added. A missing title stops the layout; a
    // missing neighbour counts as hidden.
    engine::Ref<engine::RectTransform> Title;
    engine::Ref<engine::GameObject> Back, Counters[2], Buttons[2];

protected:
    void LateUpdate() override {
        auto* title = Title.Get();
        if (!title) return;
        auto shown = [](const engine::Ref<engine::GameObject>& object) {
            auto* o = object.Get();
            return o && o->ActiveSelf();
        };
        // The limits lie just past the neighbours' edges: the back button is 64 wide around x 50
        // and ends at 82, so the title starts at 92.
        const float left = shown(Back) ? 92.0f : 24.0f;
        float right = 516;
        // The counter test must come last: a counter begins at x 317, a button at 458, so with
        // both shown 308 has to win over 450.
        if (shown(Buttons[0]) || shown(Buttons[1])) right = 450;
        if (shown(Counters[0]) || shown(Counters[1])) right = 308;
        // With the back button and the gem counter shown, 92 to 308 gives centre 200 and width
        // 216. With no neighbour shown, 24 to 516 gives centre 270 and width 492.
        title->SetAnchoredPosition({(left + right) / 2, 45});
        title->SetSizeDelta({right - left, 90});
    }
};

}  // namespace

UITopHeaderV2* FeaturePageHeader::Ensure(engine::Transform* canvas) {
    if (auto* existing = UITopHeaderV2::Instance()) return existing;
    using namespace HomeUiKit;
    using namespace Theme;
    auto* bar = Rect("PageHeaderV2", canvas, {270, 960 - HeaderHeight / 2}, {540, HeaderHeight});
    UITopHeaderV2::Parts parts;
    parts.CanvasGroup = bar->AddComponent<engine::CanvasGroup>();
    parts.BgMain = Box("BgMain", bar->GetTransform(), {270, 45}, {540, 90}, Blue);
    parts.BgSub = Box("BgSub", bar->GetTransform(), {270, 45}, {540, 90}, Backdrop);
    // The title on the left, after the back button's place, the gem counter and the buttons on
    // the right.
    auto* title = Rect("Title", bar->GetTransform(), {206, 45}, {220, 90});
    parts.TitleText = Label(title, "", FontSize::Title, Paper, engine::TextAnchor::MiddleLeft);
    parts.CenterRect = RectOf(title);
    auto* gem = Card("Gem", bar->GetTransform(), {382, 45}, {130, 48}, engine::Color(0, 0, 0, 0.18f), Pill);
    gem->GetComponent<engine::Image>()->SetRaycastTarget(false);
    parts.Gem = gem;
    auto* gemIcon = Icon("GemIcon", gem->GetTransform(), {24, 24}, 30, Icons::Gem);
    parts.GemIconRect = RectOf(gemIcon->GetGameObject());
    auto* gemCount = Rect("Count", gem->GetTransform(), {80, 24}, {90, 48});
    parts.GemText = Label(gemCount, "0", FontSize::Small, Paper);
    // Takes the same place as the gem counter, as the achievement button does with the close
    // button: the bar has room for one of each at a time.
    auto* star = Card("Star", bar->GetTransform(), {382, 45}, {130, 48}, engine::Color(0, 0, 0, 0.18f), Pill);
    star->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("StarIcon", star->GetTransform(), {24, 24}, 28, Icons::Star);
    auto* starCount = Rect("Count", star->GetTransform(), {80, 24}, {90, 48});
    parts.StarText = Label(starCount, "", FontSize::Small, Paper);
    parts.Star = star;
    parts.BackButton = IconButton("BackButton", bar->GetTransform(), {50, 45}, {64, 60}, Paper, Icons::ArrowLeft, Blue);
    parts.CloseButton = IconButton("CloseButton", bar->GetTransform(), {490, 45}, {64, 60}, Red, Icons::Close);
    parts.AchievementButton =
        IconButton("AchievementButton", bar->GetTransform(), {490, 45}, {64, 60}, Gold, Icons::Medal, Paper);
    auto* fit = bar->AddComponent<PageHeaderTitleFit>();
    fit->Title = engine::Ref<engine::RectTransform>(parts.CenterRect);
    fit->Back = engine::Ref<engine::GameObject>(parts.BackButton->GetGameObject());
    fit->Counters[0] = engine::Ref<engine::GameObject>(gem);
    fit->Counters[1] = engine::Ref<engine::GameObject>(star);
    fit->Buttons[0] = engine::Ref<engine::GameObject>(parts.CloseButton->GetGameObject());
    fit->Buttons[1] = engine::Ref<engine::GameObject>(parts.AchievementButton->GetGameObject());
    auto* header = bar->AddComponent<UITopHeaderV2>();
    header->Setup(parts);
    return header;
}

}  // namespace Game
