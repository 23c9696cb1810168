/*
 * Assembles the special puzzles page from code: a scroll view holding the custom puzzle button and
 * a root for the pack cards, plus a notice that lies over the list. Create builds the objects,
 * gathers them into Parts and gives them to UITopMyPuzzle, which does the rest. The pack cards are
 * not made here; the page gets MakeCard as a factory and calls it with a parent for the card.
 */
#include "game/features/special_puzzles/SpecialPuzzlesBuilder.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/special_puzzles/UIShopPuzzlePackProduct.h"
#include "game/features/special_puzzles/UITopMyPuzzle.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/SortPriority.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;

constexpr float TabBarHeight = 90;

// Builds one 500 by 150 card and binds it. The gem, ad and play buttons share the same place and
// size, and the card's RefreshContent decides which of them is active, so a card shows at most
// one.
UIShopPuzzlePackProduct* MakeCard(engine::Transform* parent) {
    auto* object = Card("PuzzlePackCard", parent, {250, 75}, {500, 150}, Paper);
    // The background, frame and picture take no touches, which leaves the buttons as the card's
    // tappable areas.
    object->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* frame = Card("ThumbnailFrame", object->GetTransform(), {80, 75}, {134, 134}, Line);
    frame->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* thumbnail = Rect("Thumbnail", object->GetTransform(), {80, 75}, {128, 128})->AddComponent<engine::Image>();
    thumbnail->SetRaycastTarget(false);
    // Transparent until the card has loaded its picture, since an image without a sprite would
    // show as a plain white block.
    thumbnail->SetColor(Color(1, 1, 1, 0));
    auto* title = Rect("Title", object->GetTransform(), {300, 110}, {300, 44});
    UIShopPuzzlePackProduct::Parts parts;
    parts.ThumbnailImage = thumbnail;
    parts.TitleText = Label(title, "", FontSize::Body, Ink, engine::TextAnchor::MiddleLeft);

    auto* gem = Button("GemButton", object->GetTransform(), {380, 50}, {200, 64}, Blue, "");
    Icon("Gem", gem->GetTransform(), {60, 32}, 30, Icons::Gem);
    auto* price = Rect("Price", gem->GetTransform(), {120, 32}, {90, 40});
    // The price and the ad count below are placeholder texts; the card's RefreshContent overwrites
    // both from the Global values.
    parts.PriceText = Label(price, "1000", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
    parts.GemButton = gem;

    auto* rewardButton = Button("RewardButton", object->GetTransform(), {380, 50}, {200, 64}, Green, "");
    auto* watch = Rect("Caption", rewardButton->GetTransform(), {74, 32}, {120, 40});
    Label(watch, "Watch ad", FontSize::Small, Paper);
    auto* count = Rect("Count", rewardButton->GetTransform(), {162, 32}, {70, 40});
    parts.RewardViewCountText = Label(count, "0/3", FontSize::Body, Paper);
    // Over the caption only: the count of ads watched stays in sight while the next ad loads.
    auto* loading = Card("Loading", rewardButton->GetTransform(), {68, 32}, {136, 64}, Grey);
    loading->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(loading, "Loading...", FontSize::Caption, Paper);
    auto* reward = rewardButton->GetGameObject()->AddComponent<UIRewardButton>();
    // Setup has to come before the card's Bind, which subscribes to the ad button through
    // RewardButton->MyButton() and skips it when that is null.
    reward->Setup(rewardButton, loading, nullptr);
    parts.RewardButton = reward;

    parts.PlayButton = Button("PlayButton", object->GetTransform(), {380, 50}, {200, 64}, Orange, "Play");
    auto* card = object->AddComponent<UIShopPuzzlePackProduct>();
    card->Bind(parts);
    return card;
}

}  // namespace

UITopMyPuzzle* SpecialPuzzlesBuilder::Create(engine::Transform* canvas) {
    auto* pageObject = Page("SpecialPuzzles", canvas, Pale, false);
    // Lifts the page's lower edge by 90 to leave the tab bar uncovered; the scroll view below
    // likewise stops short of the header.
    RectOf(pageObject)->SetOffsetMin({0, TabBarHeight});
    auto* page = pageObject->GetTransform();
    auto* view = Fill("Scroll", page);
    RectOf(view)->SetOffsetMax({0, -HeaderHeight});
    // Clips the cards to the scroll view, so they do not run over the header while scrolling.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("VerticalLayoutRoot", view->GetTransform());
    scroll->SetContent(RectOf(content));
    auto* packs = engine::GameObject::CreateWith<engine::RectTransform>("PuzzleRoot", content->GetTransform());
    // The custom puzzles' card heads the list: the player's own pictures before the events and packs.
    auto* custom = Button("CustomPuzzleEntry", content->GetTransform(), {0, 0}, {500, 180}, Paper, "");
    custom->GetGameObject()->AddComponent<SortPriority>()->SetPriority(2);
    auto* customTitle = Rect("Title", custom->GetTransform(), {250, 120}, {460, 56});
    Label(customTitle, ShellHooks::Localize("COMMON_CUSTOM_PUZZLE"), FontSize::Title, Ink);
    auto* customPlay = Card("Make", custom->GetTransform(), {250, 56}, {260, 64}, Orange, Theme::Pill);
    // The orange plate is decoration inside the button: with its raycasts off, a tap on it reaches
    // the button itself.
    customPlay->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(customPlay, "Your photos", FontSize::Body, Paper);

    UITopMyPuzzle::Parts parts;
    // Fetched, not added, so this relies on Page having put a UISimpleDialog on the object.
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    parts.ScrollRect = scroll;
    parts.VerticalLayoutRoot = RectOf(content);
    parts.PuzzleRoot = RectOf(packs);
    parts.CreateCard = [](engine::Transform* parent) { return MakeCard(parent); };
    parts.CustomPuzzlePlayButton = custom;
    // Parented to the page and not to the content, so it stays put while the list scrolls, and
    // created after the scroll view, so it is drawn on top.
    auto* notice = Card("NotEnoughGems", page, {270, 400}, {360, 76}, Ink);
    notice->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(notice, "Not enough gems", FontSize::Body, Paper);
    parts.NotEnoughGemNotice = RectOf(notice);
    auto* myPuzzle = pageObject->AddComponent<UITopMyPuzzle>();
    // The parts are moved away here, so nothing may read them afterwards.
    myPuzzle->Bind(std::move(parts));
    return myPuzzle;
}

}  // namespace Game
