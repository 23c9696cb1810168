#include "game/features/events/EventScreens.h"

#include "engine/base/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/events/EventUtils.h"
#include "game/features/events/UIEventBanner.h"
#include "game/features/events/UIEventLevelList.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::EventScreens {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;

void Build(engine::Transform* canvas) {
    auto* pageObject = Page("EventLevelList", canvas, Pale, true);
    auto* page = pageObject->GetTransform();
    UIEventLevelList::Parts parts;
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    UIEventLevelList::EventParts eventParts;

    // The title, the star total and the back button are the one page header's, shown by the list.
    // The banner under the header; the level cells start below it.
    auto* frame = Card("BannerFrame", page, {270, 765}, {508, 196}, Paper);
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* banner = Rect("Banner", frame->GetTransform(), {254, 98}, {496, 184});
    auto* bannerImage = banner->AddComponent<engine::Image>();
    bannerImage->SetPreserveAspect(true);
    bannerImage->SetRaycastTarget(false);
    eventParts.Banner = bannerImage;

    // The cells' grid lays its first row 650 above the content's foot: just under the banner.
    parts.Content = Rect("Content", page, {270, 330}, {480, 720})->GetTransform();
    auto* list = pageObject->AddComponent<UIEventLevelList>();
    list->Setup(parts);
    list->SetupEvent(eventParts);
}

namespace {

engine::GameObject* MakeBanner(EventKey key, engine::Transform* parent, std::function<void()> onClicked) {
    auto* button = Button("EventBanner_" + engine::EnumName(key), parent, {0, 0}, {500, 180}, Backdrop, "");
    auto* bg = Rect("Bg", button->GetTransform(), {250, 96}, {480, 150})->AddComponent<engine::Image>();
    bg->SetRaycastTarget(false);
    bg->SetPreserveAspect(true);
    // The name and the time left on one band along the foot, legible over any picture.
    auto* band = Card("NameBand", button->GetTransform(), {250, 30}, {480, 44}, Color(0, 0, 0, 0.5f), Pill);
    band->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* name = Rect("Name", band->GetTransform(), {130, 22}, {240, 44});
    auto* remain = Rect("RemainTime", band->GetTransform(), {360, 22}, {220, 44});
    UIEventBanner::Parts parts;
    parts.MainPanelButton = button;
    parts.Bg = bg;
    parts.ThumbnailText = Label(name, "", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
    parts.RemainTimeText = Label(remain, "", FontSize::Small, Paper, engine::TextAnchor::MiddleRight);
    auto* banner = button->GetGameObject()->AddComponent<UIEventBanner>();
    banner->Bind(parts);
    banner->OnClicked = [onClicked](EventKey) {
        if (onClicked) onClicked();
    };
    banner->Setup(key);
    return button->GetGameObject();
}

}  // namespace

UITopMyPuzzle::EventBanners MyPuzzleBanners() {
    UITopMyPuzzle::EventBanners banners;
    banners.ScheduledKeys = [] { return EventUtils::GetSchedulingEventKeys(); };
    banners.IsOpen = [](EventKey key) { return EventUtils::IsOpenEvent(key, false); };
    banners.Create = &MakeBanner;
    return banners;
}

}  // namespace Game::EventScreens
