#include "game/features/events/EventScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

    auto* bar = Box("PageHeader", page, {270, 960 - HeaderHeight / 2}, {540, HeaderHeight}, Blue);
    auto* titleBox = Rect("Title", bar->GetTransform(), {250, 45}, {280, 90});
    eventParts.Title = Label(titleBox, "", FontSize::Title, Paper);
    auto* stars = Card("Stars", bar->GetTransform(), {462, 45}, {130, 48}, Color(0, 0, 0, 0.18f), Pill);
    stars->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("Star", stars->GetTransform(), {26, 24}, 28, Icons::Star);
    auto* count = Rect("Count", stars->GetTransform(), {78, 24}, {84, 48});
    parts.StarText = Label(count, "", FontSize::Small, Paper);
    parts.BackButton = IconButton("BackButton", bar->GetTransform(), {50, 45}, {64, 60}, Paper, Icons::ArrowLeft, Blue);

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

}  // namespace Game::EventScreens
