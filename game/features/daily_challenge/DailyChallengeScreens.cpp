/*
 * Builds the daily challenge's object trees in code. Each builder lays out children, collects them
 * in a Parts struct and ends by passing that to the component's Setup, so the component starts
 * with its references in place. Positions are the child's centre, measured from the parent's lower
 * left corner, and later siblings draw over earlier ones. BuildScreen makes no page itself: it
 * hands BuildCalendarPage over as a function, and each page gets BuildPieces the same way, so
 * pages and pieces come into being only when asked for.
 */
#include "game/features/daily_challenge/DailyChallengeScreens.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/features/daily_challenge/GiftAnimator.h"
#include "game/features/daily_challenge/UIDailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallengeCalendar.h"
#include "game/features/daily_challenge/UIDailyChallengeContent.h"
#include "game/features/daily_challenge/UIDailyChallengeDialog.h"
#include "game/features/daily_challenge/UIDailyChallengePiecesTemplate.h"
#include "game/foundation/core/FlickInputController.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UITimerMyButton.h"
#include "game/shell/effects/ChestItem.h"

namespace Game::DailyChallengeScreens {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
namespace FontSize = Theme::FontSize;

namespace {

// A page: 460 x 770, its picture board 390 x 585 (the pictures' 2:3), cut 3 x 5.
constexpr engine::Vector2 PageSize{460, 770};
// Cut 3 x 5, a cell is 390 / 3 = 130 wide and 585 / 5 = 117 high. A change here also moves the
// page's layout, since the model root's height and centre are worked out from it.
constexpr engine::Vector2 BoardSize{390, 585};
// Taken once from each side length of a tile, so half of it, 3, is left at each edge and
// neighbouring tiles stand 6 apart.
constexpr float CellGap = 6;
constexpr int ConfettiCount = 36;

std::string Text(const std::string& key) { return LocalizationManager::Instance().Get(key); }

engine::RawImage* PictureImage(const std::string& name, engine::Transform* parent) {
    auto* object = Fill(name, parent);
    auto* image = object->AddComponent<engine::RawImage>();
    // The picture fills its parent, so it is kept out of raycasts; otherwise it could take the
    // touches meant for what it covers.
    image->SetRaycastTarget(false);
    return image;
}

// Paper scraps that fall over the page when it is complete.
std::function<void()> MakeConfetti(engine::Transform* page) {
    // The scraps are built once and kept inactive; each call of the returned function puts them
    // back at the top and lets them fall again.
    auto* root = Fill("Confetti", page);
    const Color colours[] = {Gold, Red, Blue, Green, Expert, Orange};
    for (int i = 0; i < ConfettiCount; ++i) {
        // The colours go round by index: 36 scraps over six colours give six of each.
        auto* scrap = Box("Scrap" + std::to_string(i), root->GetTransform(), {0, 0}, {10, 16},
                          colours[static_cast<std::size_t>(i) % std::size(colours)]);
        scrap->GetComponent<engine::Image>()->SetRaycastTarget(false);
    }
    root->SetActive(false);
    // The function is stored with the calendar and may be called after the page is gone, so it
    // holds a Ref and does nothing when that is empty.
    engine::Ref<engine::GameObject> rootRef(root);
    return [rootRef] {
        auto* confetti = rootRef.Get();
        if (!confetti) return;
        confetti->SetActive(true);
        const auto& scraps = confetti->GetTransform()->Children();
        for (std::size_t i = 0; i < scraps.size(); ++i) {
            auto* scrap = scraps[i];
            // Spread evenly across the page with a little jitter of their own.
            const float x = 20.0f + std::fmod(static_cast<float>(i) * 137.0f, PageSize.x - 40.0f);
            // Between 420 and 679. A scrap starts 20 above the page's top, at 405 from the centre,
            // so it comes to rest between -15 and -274, still above the bottom edge at -385.
            const float fall = 420.0f + static_cast<float>((i * 53) % 260);
            scrap->SetLocalPosition({x - PageSize.x / 2, PageSize.y / 2 + 20, 0});
            scrap->SetLocalEulerAngles({0, 0, static_cast<float>((i * 47) % 180)});
            // The sideways drift runs from -30 to +29. The link to the confetti object ends the
            // fall if the page is destroyed halfway.
            engine::Tweens::MoveLocal(
                scrap, {x - PageSize.x / 2 + static_cast<float>((i * 31) % 60) - 30.0f, PageSize.y / 2 + 20 - fall, 0},
                1.6)
                .SetDelay(static_cast<double>(i % 9) * 0.05)
                .SetEase(engine::Ease::OutQuad)
                .SetLink(confetti);
        }
        engine::Ref<engine::GameObject> again(confetti);
        // A tween that moves nothing and serves as a timer. The last scraps start after 8 x 0.05 =
        // 0.4 s and fall for 1.6 s, so all have landed at 2.0 s, before the confetti is hidden at
        // 2.2 s. A longer delay or fall needs a longer time here.
        engine::Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 2.2)
            .OnComplete([again] {
                if (auto* c = again.Get()) c->SetActive(false);
            })
            .SetLink(confetti);
    };
}

UIDailyChallengeDialog::GiftBoxImages GiftBox(const std::string& name, engine::Transform* parent, Color tint,
                                              Color glowColour) {
    UIDailyChallengeDialog::GiftBoxImages images;
    // The part called Lid is a round glow at 22 percent opacity, made first so that it lies behind
    // the box. Glow, closed box and open box share one centre, so they cover each other; which of
    // them shows is not decided here.
    auto* glow = Card(name + "Lid", parent, {220, 350}, {176, 176},
                      Color(glowColour.r, glowColour.g, glowColour.b, 0.22f), Pill);
    glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    images.Lid = glow;
    images.CloseGiftBox = Icon(name + "Closed", parent, {220, 350}, 150, Icons::Gift, tint)->GetGameObject();
    auto* open = Rect(name + "Open", parent, {220, 350}, {196, 196});
    Icon("Box", open->GetTransform(), {98, 70}, 130, Icons::Gift, tint);
    Icon("Gems", open->GetTransform(), {98, 150}, 72, Icons::Gem);
    images.OpenGiftBox = open;
    return images;
}

}  // namespace

// Two layers fill the root: Trying, with the faint frame, today's marker and the day tiles, and
// Complete, with the whole picture. Complete starts inactive, so a new set shows the tiles.
UIDailyChallengePiecesTemplate* BuildPieces(engine::Transform* modelRoot) {
    auto* root = Fill("DayPieces", modelRoot);
    UIDailyChallengePiecesTemplate::Parts parts;
    auto* trying = Fill("Trying", root->GetTransform());
    parts.TryingObjRoot = trying;
    // The whole picture, faint, under the tiles: the page's frame.
    {
        auto* frame = PictureImage("Frame", trying->GetTransform());
        frame->SetColor(Color(1, 1, 1, 0.16f));
        auto* content = frame->GetGameObject()->AddComponent<UIDailyChallengeContent>();
        // A content with a picture alone: no label, gift or gem, and the full picture as its uv
        // rectangle.
        content->Setup({nullptr, nullptr, nullptr, frame, {0, 0, 1, 1}});
        parts.FrameContent = content;
    }
    const engine::Vector2 cell{BoardSize.x / UIDailyChallengePiecesTemplate::Columns,
                               BoardSize.y / UIDailyChallengePiecesTemplate::Rows};
    // Index 0 is the top left cell, and the rows run downwards while y runs up. Index 4 is column
    // 1, row 1, so its centre is at x = 130 x 1.5 = 195 and y = 585 - 117 x 1.5 = 409.5.
    auto cellCentre = [&](int index) {
        const int column = index % UIDailyChallengePiecesTemplate::Columns;
        const int row = index / UIDailyChallengePiecesTemplate::Columns;
        return engine::Vector2{cell.x * (static_cast<float>(column) + 0.5f),
                               BoardSize.y - cell.y * (static_cast<float>(row) + 0.5f)};
    };
    // Today's marker: a gold frame behind today's tile.
    auto* marker = Card("TodayMarker", trying->GetTransform(), cellCentre(0), {cell.x + 2, cell.y + 2}, Gold);
    marker->GetComponent<engine::Image>()->SetRaycastTarget(false);
    parts.SelectedMark = RectOf(marker);
    // A tile is 124 x 111 and the marker 132 x 119, so a gold rim of 4 shows on each side of
    // today's tile. The marker is made before the tiles and so stays behind them.
    const engine::Vector2 tile{cell.x - CellGap, cell.y - CellGap};
    for (int i = 0; i < UIDailyChallengePiecesTemplate::PieceCount; ++i) {
        auto* piece = Rect("Day" + std::to_string(i + 1), trying->GetTransform(), cellCentre(i), tile);
        auto* back = Card("Tile", piece->GetTransform(), {tile.x / 2, tile.y / 2}, tile, Paper);
        back->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* number = Rect("Number", piece->GetTransform(), {tile.x / 2, tile.y - 30}, {tile.x, 44});
        auto* label = Label(number, "", FontSize::Title, Ink);
        auto* gem = Icon("Gem", piece->GetTransform(), {tile.x / 2, 30}, 30, Icons::Gem)->GetGameObject();
        // The gift box on its own canvas, so it can fly over the dialogs.
        auto* giftObject = Rect("Gift", piece->GetTransform(), {tile.x / 2, 34}, {64, 64});
        auto* layer = giftObject->AddComponent<engine::Canvas>();
        auto* shadow = Card("Shadow", giftObject->GetTransform(), {32, 6}, {48, 12}, Color(0, 0, 0, 1), Pill);
        shadow->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* box = Icon("Box", giftObject->GetTransform(), {32, 34}, 52, Icons::Gift);
        auto* gift = giftObject->AddComponent<GiftAnimator>();
        // Setup records where the box stands and its scale as the rest pose, so the icon has to be
        // in its final place by now.
        gift->Setup(box, shadow->GetComponent<engine::Image>(), layer);
        // Made last, so it lies over the tile's paper, number and gem. Its uv rectangle is this
        // day's cut of the whole picture, and the tiles together make up the board.
        auto* picture = PictureImage("Picture", piece->GetTransform());
        auto* content = piece->AddComponent<UIDailyChallengeContent>();
        content->Setup({label, gift, gem, picture, UIDailyChallengePiecesTemplate::PieceUv(i)});
        // DayList is indexed from 0 while the object names count from 1: Day1 is entry 0.
        parts.DayList[static_cast<std::size_t>(i)] = content;
    }
    auto* clear = Fill("Complete", root->GetTransform());
    {
        auto* whole = PictureImage("Picture", clear->GetTransform());
        auto* content = whole->GetGameObject()->AddComponent<UIDailyChallengeContent>();
        content->Setup({nullptr, nullptr, nullptr, whole, {0, 0, 1, 1}});
        parts.ClearContents.push_back(content);
    }
    clear->SetActive(false);
    parts.ClearObjRoot = clear;
    auto* pieces = root->AddComponent<UIDailyChallengePiecesTemplate>();
    pieces->Setup(parts);
    return pieces;
}

UIDailyChallengeCalendar* BuildCalendarPage(engine::Transform* parent) {
    // The centre is half the parent's SizeDelta, so the parent needs a rect whose SizeDelta is its
    // real size. In the screen's 540 x 780 area the page stands at 270, 390, with 5 free above and
    // below.
    const auto parentSize = RectOf(parent->GetGameObject())->SizeDelta();
    auto* page = Card("CalendarPage", parent, {parentSize.x / 2, parentSize.y / 2}, PageSize, Paper);
    UIDailyChallengeCalendar::Parts parts;
    parts.Rect = RectOf(page);
    auto* title = Rect("Title", page->GetTransform(), {PageSize.x / 2, PageSize.y - 32}, {PageSize.x - 40, 50});
    parts.TitleText = Label(title, "", FontSize::Title, Ink);
    // The board reaches from 127 to 712, just under the title, whose lower edge is at 713. The day
    // line below ends at 117 and the button at 79, so a change to one height has to be carried
    // through the whole stack.
    auto* model =
        Rect("ModelRoot", page->GetTransform(), {PageSize.x / 2, 127 + BoardSize.y / 2}, {BoardSize.x, BoardSize.y});
    parts.ModelRoot = model->GetTransform();
    auto* day = Rect("Day", page->GetTransform(), {PageSize.x / 2, 100}, {PageSize.x - 40, 34});
    parts.DayText = Label(day, "", FontSize::Body, Muted);

    auto* buttonObject = Box("PlayButton", page->GetTransform(), {PageSize.x / 2, 46}, {250, 66}, Orange);
    auto* engineButton = buttonObject->AddComponent<engine::Button>();
    Theme::MakeButton(engineButton, buttonObject->GetComponent<engine::Image>());
    auto* timer = buttonObject->AddComponent<UITimerMyButton>();
    // Two faces that fill the same button, one with the word and one with an empty label; the
    // timer is given both.
    auto* ready = Fill("Ready", buttonObject->GetTransform());
    Label(ready, "Play", FontSize::Button, Paper);
    auto* remain = Fill("Remain", buttonObject->GetTransform());
    auto* remainText = Label(remain, "", FontSize::Button, Paper);
    timer->SetParts(nullptr, ready, remain, remainText);
    parts.TimerPlayButton = timer;

    // Stands on the same spot as the play button and covers it, so it starts hidden; the two are
    // not meant to be seen together.
    auto* nameplate = Card("Nameplate", page->GetTransform(), {PageSize.x / 2, 46}, {300, 60}, Gold, Pill);
    nameplate->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(nameplate, "Picture complete!", FontSize::Body, Ink);
    nameplate->SetActive(false);
    parts.Nameplate = nameplate;
    parts.CreatePieces = [](engine::Transform* root) { return BuildPieces(root); };
    // Made after the page's other children, so the scraps fall in front of the board and the
    // button, including pieces built later under the model root.
    parts.PlayConfetti = MakeConfetti(page->GetTransform());
    auto* calendar = page->AddComponent<UIDailyChallengeCalendar>();
    calendar->Setup(parts);
    return calendar;
}

UIDailyChallenge* BuildScreen(engine::Transform* homeCanvas) {
    auto* pageObject = Page("DailyChallenge", homeCanvas, Pale, true);
    auto* page = pageObject->GetTransform();
    UIDailyChallenge::Parts parts;
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    auto* calendars = Rect("Calendars", page, {270, 480}, {540, 780});
    parts.CalendarParent = calendars->GetTransform();
    // The title and the gem count are the one page header's, shown by the page; gift gems fly to it.
    const Color arrow(0.1f, 0.14f, 0.3f, 0.55f);
    // The arrows mirror each other, 24 from either side of the 540 wide screen. They reach 5 over
    // the page's edges, which are at 40 and 500. Made after Calendars, they stay on top of pages
    // that are added to it later.
    parts.PrevButton = IconButton("PrevPageButton", page, {24, 480}, {42, 110}, arrow, Icons::ArrowLeft);
    parts.NextButton = IconButton("NextPageButton", page, {516, 480}, {42, 110}, arrow, Icons::ArrowRight);
    parts.Flick = pageObject->AddComponent<FlickInputController>();
    parts.CreateCalendar = [](engine::Transform* parent) { return BuildCalendarPage(parent); };
    auto* screen = pageObject->AddComponent<UIDailyChallenge>();
    // Setup also hides the screen at once, so it is not seen until its first Show.
    screen->Setup(parts);
    return screen;
}

UIDailyChallengeDialog* BuildDialog(engine::Transform* dialogCanvas) {
    auto* pageObject = Page("DailyChallengeDialog", dialogCanvas, Scrim, false);
    auto* card = ShadowedCard("Card", pageObject->GetTransform(), {270, 480}, {440, 580}, Paper);
    auto* t = card->GetTransform();
    UIDailyChallengeDialog::Parts parts;
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    auto* band = Card("Title", t, {220, 540}, {440, 80}, Blue, PanelTop);
    // Looked up once, while the dialog is built, so the language has to be settled before that.
    Label(band, Text("COMMON_DAILY_CHALLENGE"), FontSize::Title, Paper);
    auto* gift = Fill("Gift", t);
    parts.GiftRoot = gift;
    // The same centre as both gift boxes below, so a box flying in from the calendar lands on the
    // one the dialog draws. Move them together.
    parts.GiftBoxAnchor = RectOf(Rect("GiftBoxAnchor", gift->GetTransform(), {220, 350}, {150, 150}));
    parts.NormalGiftBox = GiftBox("Normal", gift->GetTransform(), Color(1, 1, 1, 1), Blue);
    parts.RewardGiftBox = GiftBox("Reward", gift->GetTransform(), Gold, Gold);
    auto* item = Card("GemItem", gift->GetTransform(), {220, 212}, {200, 56}, Pale, Pill);
    item->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("Gem", item->GetTransform(), {52, 28}, 38, Icons::Gem);
    auto* amount = Rect("Amount", item->GetTransform(), {124, 28}, {110, 56});
    auto* chest = item->AddComponent<ChestItem>();
    chest->Setup(Label(amount, "", FontSize::Title, Ink));
    parts.Gem = chest;
    auto* message = Rect("RewardMessage", t, {220, 160}, {400, 44});
    parts.RewardMessage = Label(message, "", FontSize::Body, Ink);
    // Open covers heights 34 to 106, the ad button 71 to 137 and the refusal 12 to 60, so this
    // layout works only when Open is shown without the other two.
    parts.OpenButton = Button("OpenGiftButton", t, {220, 70}, {240, 72}, Orange, "Open");
    auto* reward = Button("AdGiftButton", t, {220, 104}, {300, 66}, Green, "Watch an ad");
    // Exactly as large as the ad button, so it covers its face. It takes no touches itself: it
    // hides the button without blocking it.
    auto* loading = Box("Loading", reward->GetTransform(), {150, 33}, {300, 66}, Grey);
    loading->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(loading, "Loading...", FontSize::Body, Paper);
    auto* rewardButton = reward->GetGameObject()->AddComponent<UIRewardButton>();
    rewardButton->Setup(reward, loading, nullptr);
    parts.RewardButton = rewardButton;
    parts.LoseItButton = Button("LoseItButton", t, {220, 36}, {200, 48}, Pale, "No thanks", FontSize::Small, Ink);
    auto* dialog = pageObject->AddComponent<UIDailyChallengeDialog>();
    dialog->Setup(parts);
    return dialog;
}

}  // namespace Game::DailyChallengeScreens
