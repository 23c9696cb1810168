/*
 * Lays out a set of game screens in code, without scene files. Each Create function builds the
 * objects of one screen under the given canvas, collects those its component needs in a Parts
 * record and hands them over with Bind as the last step of the wiring. Helpers at the top make the
 * pieces the screens share: layers with their own sorting order, titled dialogs, ad buttons, gem
 * counters, list rows. Dialogs are hidden before their component is added. What the buttons do and
 * when a screen opens is left to the components; only layout, captions and a few starting values
 * are set here.
 */
#include "game/devtools/legacy/LegacyScreenBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/legacy/UIAchieved.h"
#include "game/devtools/legacy/UIBonus.h"
#include "game/devtools/legacy/UIBoosterShop.h"
#include "game/devtools/legacy/UIChallenge.h"
#include "game/devtools/legacy/UIDailyBonus.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/devtools/legacy/UISmallDialogs.h"
#include "game/devtools/lives/LivesWallet.h"
#include "game/devtools/lives/UIGetMoreLives.h"
#include "game/foundation/core/NumberUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using namespace Game::HomeUiKit;

namespace Game {

namespace {

namespace Font = Theme::FontSize;
namespace Icons = Theme::Icons;

// The middle of the 540 x 960 reference area that all positions in these screens are based on.
constexpr Vector2 ScreenCentre{270, 480};

// The player's gems, kept up to date every frame: the counter the gem claims fly to.
class LegacyGemCounter : public engine::Component {
public:
    // Call it right after adding the component; without a text, Update does nothing.
    void Setup(Text* text) { _text = engine::Ref<Text>(text); }

protected:
    // Reads the saved gem count directly, so no one has to tell the counter about a change,
    // whichever screen caused it.
    void Update() override {
        if (auto* text = _text.Get())
            text->SetText(NumberUtils::ToGemString(SaveData::PlayerDataSaver::Instance().Data().GemNum));
    }

private:
    engine::Ref<Text> _text;
};

// A canvas of its own over the screens, filling the reference area.
GameObject* Layer(const std::string& name, Transform* parent, int sortingOrder) {
    // The object needs a Canvas of its own because sorting orders belong to canvases; override
    // sorting makes the order given here count instead of the parent's.
    auto* object = Fill(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// As elsewhere in these layouts, centre is measured from the parent's lower left corner, so a
// larger y is higher up.
Text* LabelIn(const std::string& name, Transform* parent, Vector2 centre, Vector2 size, const std::string& text,
              float fontSize, Color colour, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return Label(Rect(name, parent, centre, size), text, fontSize, colour, anchor);
}

// What MakeDialog hands to a Create function: Root takes the screen's component, Card is the
// parent for its content, and Size lets parts be placed from the card's top or right edge. The
// pointers only refer to objects in the scene; nothing here owns them.
struct DialogParts {
    GameObject* Root = nullptr;
    UISimpleDialog* Dialog = nullptr;
    Transform* Card = nullptr;
    Vector2 Size;
};

// A dimmed layer with a shadowed card in the middle and a title band; hidden.
DialogParts MakeDialog(const std::string& name, Transform* canvas, int order, Vector2 size, const std::string& title,
                       Color band = Theme::Blue) {
    DialogParts p;
    p.Root = Layer(name, canvas, order);
    // The layer fills the screen, so an image on it dims everything behind the card.
    p.Root->AddComponent<engine::Image>()->SetColor(Theme::Scrim);
    // Added before UISimpleDialog, so the group is already there when the dialog is set up and
    // hidden.
    p.Root->AddComponent<engine::CanvasGroup>();
    p.Dialog = p.Root->AddComponent<UISimpleDialog>();
    // On by default for these dialogs; CreateOffline turns it off again.
    p.Dialog->SetBackButtonClosingEnabled(true);
    p.Size = size;
    auto* card = ShadowedCard("Panel", p.Root->GetTransform(), ScreenCentre, size, Theme::Paper);
    p.Card = card->GetTransform();
    // The band takes the top 80 units at full width: on a card 440 high it is centred at 400 and
    // ends at 360, so content has to stay below that.
    auto* titleBand = Card("Title", p.Card, {size.x / 2, size.y - 40}, {size.x, 80}, band, Theme::PanelTop);
    Label(titleBand, title, Font::Title, Theme::Paper);
    // Hidden before the caller adds content and the screen's component, so a half-built dialog
    // never shows.
    p.Dialog->HideImmediately();
    return p;
}

// The round close button in the title band's right end.
UIMyButton* CloseCross(const DialogParts& d) {
    // Half of the 80 high band is 40 and half the button is 26, which leaves an even margin of 14
    // above and to the right.
    return IconButton("Close", d.Card, {d.Size.x - 40, d.Size.y - 40}, {52, 52}, Theme::Red, Icons::Close);
}

// A rewarded-ad button: the caption with an "AD" chip, a loading look and a cover while disabled.
UIRewardButton* RewardButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
                             const std::string& caption) {
    // Made without a caption of its own: the text is added below, shifted 24 to the right to leave
    // room for the chip.
    auto* button = Button(name, parent, centre, size, Theme::Green, "");
    Transform* t = button->GetTransform();
    LabelIn("Caption", t, {size.x / 2 + 24, size.y / 2 + 2}, {size.x - 70, size.y}, caption, Font::Button,
            Theme::Paper);
    auto* chip = Card("Ad", t, {40, size.y / 2 + 2}, {52, 30}, Theme::Ink, Theme::Pill);
    Label(chip, "AD", Font::Caption, Theme::Paper);
    // A translucent white veil over the finished button. It takes no raycasts, so it changes the
    // look alone and taps still reach the button beneath.
    auto* disable = Card("Disable", t, {size.x / 2, size.y / 2}, size, Color(1, 1, 1, 0.45f), Theme::ButtonFace);
    disable->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Made after the veil and opaque, so when both are on, the loading look is the one seen.
    auto* loading = Card("Loading", t, {size.x / 2, size.y / 2}, size, Theme::Grey, Theme::ButtonFace);
    loading->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(loading, "Loading...", Font::Body, Theme::Paper);
    auto* reward = button->GetGameObject()->AddComponent<UIRewardButton>();
    // Both covers are plain objects of the same type, so the compiler would not notice if they
    // were swapped: loading comes first, then disable.
    reward->Setup(button, loading, disable);
    return reward;
}

// A gem count in a pill: the icon, then the number. Returns the number's text.
Text* GemPill(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
              engine::Image** icon = nullptr) {
    // All inner measures follow from the pill's size. At 170 x 56 the icon is centred at x = 32
    // and the number's box runs from 60 to 150. The number is aligned right, so longer counts grow
    // towards the icon.
    auto* pill = Card(name, parent, centre, size, Theme::Pale, Theme::Pill);
    auto* gem = Icon("Icon", pill->GetTransform(), {size.y / 2 + 4, size.y / 2}, size.y * 0.7f, Icons::Gem);
    // Optional: callers that need the icon as a target pass a pointer, the others leave it null.
    if (icon) *icon = gem;
    return LabelIn("Count", pill->GetTransform(), {size.x / 2 + size.y / 2 - 8, size.y / 2},
                   {size.x - size.y - 24, size.y}, "0", Font::Body, Theme::Ink, TextAnchor::MiddleRight);
}

// A gem counter over a dialog that the header's gem claim flies to.
UIHeaderGemAnimation* GemCounterWithClaim(const std::string& name, Transform* canvas, Transform* parent,
                                          Vector2 centre) {
    // Filled by GemPill; the claim effect needs the icon's transform as the point to fly to.
    engine::Image* icon = nullptr;
    auto* count = GemPill(name, parent, centre, {170, 56}, &icon);
    count->GetGameObject()->AddComponent<LegacyGemCounter>()->Setup(count);
    // Given the screen canvas rather than the dialog's card, since the flight crosses the screen
    // and is not part of the card's layout.
    auto* effect = PlayScreenBuilder::CreateHeaderGemAnimation(canvas, icon->GetTransform());
    effect->GetGameObject()->SetName(name + "Claim");
    return effect;
}

LivesWallet* MakeWallet(Transform* parent, Vector2 centre, bool withAddButton) {
    // The extra 40 units make room for the Add button, which ends at x = 221. Heart, count and
    // timer keep the same places in both widths.
    const Vector2 size{withAddButton ? 230.0f : 190.0f, 64};
    auto* object = Card("LivesWallet", parent, centre, size, Theme::Pale, Theme::Pill);
    Transform* t = object->GetTransform();
    LivesWallet::Parts p;
    Icon("Heart", t, {34, 32}, 50, Icons::Heart);
    p.CountText = LabelIn("Count", t, {34, 33}, {50, 50}, "5", Font::Body, Theme::Paper);
    // Lies over the count inside the heart. Both go to LivesWallet as separate parts, so that one
    // can replace the other.
    auto* mark = Rect("Infinite", t, {34, 34}, {50, 50});
    Label(mark, "\xE2\x88\x9E", Font::Title, Theme::Paper);  // the infinity sign
    p.InfiniteMark = mark;
    p.TimerText = LabelIn("Timer", t, {116, 32}, {100, 50}, "Full", Font::Body, Theme::Ink);
    // Without the flag the field keeps its starting value, and the test below relies on that being
    // null.
    if (withAddButton) p.AddButton = IconButton("Add", t, {196, 32}, {50, 50}, Theme::Green, Icons::Check);
    if (p.AddButton) {
        // A plus made of two bars, over the round face.
        auto* icon = p.AddButton->GetTransform()->Find("Icon");
        // IconButton wants a picture, so it was given a check mark; switched off here because it
        // would show behind the plus. The search can come back empty, hence the test.
        if (icon) icon->GetGameObject()->SetActive(false);
        Box("Bar", p.AddButton->GetTransform(), {25, 26}, {24, 6}, Theme::Paper);
        Box("Stem", p.AddButton->GetTransform(), {25, 26}, {6, 24}, Theme::Paper);
    }
    auto* wallet = object->AddComponent<LivesWallet>();
    wallet->Bind(p);
    // Comes back inactive: it stays unseen until something activates this object, even when its
    // screen is open.
    object->SetActive(false);
    return wallet;
}

// All state boxes of a row get the same place and size, so exactly one should be active at a time.
// The box itself takes no raycasts; the buttons inside it do.
GameObject* StateBox(const std::string& name, Transform* row, Color colour) {
    auto* box = Card(name, row, {345, 60}, {300, 96}, colour, Theme::Panel);
    box->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return box;
}

// index counts from 0 while names count from 1: index 0 makes "Challenge1". Builds all four states
// of the row at once and lets UIChallengeContent pick among them.
UIChallengeContent* MakeChallengeRow(Transform* parent, int index, Vector2 centre, int unlockLevel, int unlockGem,
                                     int rewardGem) {
    auto* row = Card("Challenge" + std::to_string(index + 1), parent, centre, {500, 124}, Theme::Paper);
    Transform* t = row->GetTransform();
    UIChallengeContent::Parts p;
    p.UnlockLevel = unlockLevel;
    p.UnlockGem = unlockGem;
    p.RewardGem = rewardGem;
    auto* badge = Card("Number", t, {100, 76}, {72, 72}, Theme::Blue, Theme::Pill);
    // Left empty, like the score, level, price and reward texts below: they are passed on in Parts
    // for the component to fill.
    p.HeaderText = Label(badge, "", Font::Heading, Theme::Paper);
    p.HighScoreText = LabelIn("HighScore", t, {100, 22}, {176, 28}, "", Font::Caption, Theme::Muted);

    // Shown while the level is too low: a lock and a text, with no button to press.
    auto* levelLock = StateBox("LevelLock", t, Theme::Line);
    Icon("Lock", levelLock->GetTransform(), {44, 48}, 44, Icons::Lock);
    p.UnlockLevelText = LabelIn("Text", levelLock->GetTransform(), {170, 48}, {220, 90}, "", Font::Body, Theme::Muted);
    p.LevelLock = levelLock;

    // Level reached but still to be bought: the whole price tag is the button, with gem and price
    // laid over its blank face.
    auto* coinLock = StateBox("CoinLock", t, Theme::Pale);
    LabelIn("Caption", coinLock->GetTransform(), {80, 48}, {150, 40}, "Unlock for", Font::Small, Theme::Ink);
    p.UnlockCoinButton = Button("Unlock", coinLock->GetTransform(), {222, 48}, {132, 64}, Theme::Gem, "");
    Icon("Gem", p.UnlockCoinButton->GetTransform(), {30, 34}, 30, Icons::Gem);
    p.UnlockCoinText =
        LabelIn("Price", p.UnlockCoinButton->GetTransform(), {82, 34}, {76, 40}, "", Font::Button, Theme::Paper);
    p.CoinLock = coinLock;

    // Used for the open and the failed state, so the reward stands at the same spot in both and
    // only its colour differs.
    auto reward = [&](GameObject* box, Color ink) {
        Icon("Gem", box->GetTransform(), {30, 48}, 34, Icons::Gem);
        return LabelIn("Reward", box->GetTransform(), {92, 48}, {90, 40}, "", Font::Button, ink,
                       TextAnchor::MiddleLeft);
    };
    auto* open = StateBox("NotClearedUnlock", t, Theme::Pale);
    p.RewardCoinText = reward(open, Theme::Ink);
    p.PlayButton = Button("Play", open->GetTransform(), {222, 48}, {132, 64}, Theme::Orange, "Play");
    p.NotClearedUnlock = open;

    // The one state without a reward text: a cleared challenge shows a check mark and a replay
    // button instead.
    auto* cleared = StateBox("ClearedUnlock", t, Color(0.88f, 0.96f, 0.9f, 1));
    Icon("Check", cleared->GetTransform(), {34, 48}, 40, Icons::Check, Theme::Green);
    LabelIn("Caption", cleared->GetTransform(), {96, 48}, {90, 40}, "Cleared", Font::Small, Theme::Green);
    p.PlayAgainButton = Button("Replay", cleared->GetTransform(), {222, 48}, {132, 64}, Theme::Blue, "Replay");
    p.ClearedUnlock = cleared;

    auto* failed = StateBox("FailedUnlock", t, Color(0.99f, 0.91f, 0.9f, 1));
    p.FailedRewardCoinText = reward(failed, Theme::Red);
    p.FailedPlayAgainButton = Button("Retry", failed->GetTransform(), {222, 48}, {132, 64}, Theme::Red, "Retry");
    p.FailedUnlock = failed;

    // Replays cost a life: the heart says so on both replay buttons.
    for (auto* button : {p.PlayAgainButton, p.FailedPlayAgainButton})
        Icon("Heart", button->GetTransform(), {120, 56}, 26, Icons::Heart);

    // Added after every part exists, since Bind is passed the record as it is now; a field set
    // later might not reach the component.
    auto* content = row->AddComponent<UIChallengeContent>();
    content->Bind(p);
    return content;
}

// what is a fixed caption for the product. The price stays empty here and is the component's to
// write.
UIShopGemProduct* MakeGemProduct(Transform* parent, const std::string& name, Vector2 centre, const std::string& what) {
    auto* card = Card(name, parent, centre, {400, 96}, Theme::Pale, Theme::Panel);
    Transform* t = card->GetTransform();
    LabelIn("What", t, {120, 48}, {220, 60}, what, Font::Body, Theme::Ink, TextAnchor::MiddleLeft);
    UIShopGemProduct::Parts p;
    p.Button = Button("Buy", t, {318, 48}, {136, 66}, Theme::Gem, "");
    Transform* b = p.Button->GetTransform();
    auto* gem = Icon("Gem", b, {32, 35}, 30, Icons::Gem);
    // The object rather than the image, so the gem can be switched off as a whole when the price
    // is not shown.
    p.ButtonGemImage = gem->GetGameObject();
    p.PriceText = LabelIn("Price", b, {84, 35}, {80, 40}, "", Font::Button, Theme::Paper);
    // Covers the button's face, where gem and price stand, so the component has to show either
    // those or this mark.
    auto* purchased = Rect("Purchased", b, {68, 35}, {136, 66});
    Label(purchased, "Bought", Font::Button, Theme::Paper);
    p.Purchased = purchased;
    auto* product = card->AddComponent<UIShopGemProduct>();
    product->Bind(p);
    return product;
}

// day counts from 1 and only names the tile; the title text is left empty for the component.
UIDailyBonusProduct* MakeDayTile(Transform* parent, int day, Vector2 centre) {
    const Vector2 size{128, 150};
    auto* tile = Rect("Day" + std::to_string(day), parent, centre, size);
    Transform* t = tile->GetTransform();
    UIDailyBonusProduct::Parts p;
    // 16 units larger than the tile each way, which leaves a gold rim of 8 around it. It has to be
    // made before Face, or it would cover the tile instead of framing it.
    p.Backlight = Card("Backlight", t, {size.x / 2, size.y / 2}, {size.x + 16, size.y + 16}, Theme::Gold, Theme::Panel);
    Card("Face", t, {size.x / 2, size.y / 2}, size, Theme::Pale, Theme::Panel);
    p.TitleText = LabelIn("Title", t, {size.x / 2, size.y - 22}, {size.x, 32}, "", Font::Small, Theme::Ink);
    Icon("Gem", t, {size.x / 2, 78}, 56, Icons::Gem);
    p.NumText = LabelIn("Num", t, {size.x / 2, 36}, {size.x, 30}, "10", Font::Small, Theme::Muted);
    auto* current = Card("CurrentDay", t, {size.x / 2, 10}, {96, 28}, Theme::Orange, Theme::Pill);
    Label(current, "Today", Font::Caption, Theme::Paper);
    p.CurrentDay = current;
    // Made before the two check marks below, so it darkens the tile while the marks stay bright on
    // top of it.
    auto* cover =
        Card("DisableCover", t, {size.x / 2, size.y / 2}, size, Color(0.3f, 0.33f, 0.4f, 0.45f), Theme::Panel);
    p.DisableCover = cover;
    // This mark and the next share one place over the gem and differ in colour only, so showing
    // both at once would hide the first.
    p.Completed = Icon("Completed", t, {size.x / 2, 78}, 64, Icons::Check, Theme::Green)->GetGameObject();
    p.ReceivedMark = Icon("Received", t, {size.x / 2, 78}, 64, Icons::Check, Theme::Orange)->GetGameObject();
    auto* product = tile->AddComponent<UIDailyBonusProduct>();
    product->Bind(p);
    return product;
}

// A booster button of the footer: its picture, the count in a badge and an "add" mark at zero.
UIMyButton* BoosterButton(const std::string& name, Transform* parent, Vector2 centre, Color colour,
                          const std::string& caption, Text** count, GameObject** add) {
    // count and add are outputs and are written without a test, so both pointers must be valid.
    auto* button = Button(name, parent, centre, {130, 104}, colour, "");
    Transform* t = button->GetTransform();
    LabelIn("Caption", t, {65, 30}, {130, 30}, caption, Font::Small, Theme::Paper);
    // A hand that taps for the hammer; arrows both ways for the shuffle.
    if (name == "Hammer") {
        // The object's name decides the picture: "Hammer" gets the hand, any other name the
        // arrows. Renaming the button therefore changes how it looks.
        Icon("Icon", t, {65, 66}, 44, Icons::Hand);
    } else {
        Icon("Left", t, {48, 66}, 36, Icons::ArrowLeft);
        Icon("Right", t, {82, 66}, 36, Icons::ArrowRight);
    }
    // Centred near the upper right corner, so it hangs 10 units over the button's edge on both
    // sides.
    auto* badge = Card("Num", t, {118, 94}, {44, 40}, Theme::Red, Theme::Pill);
    *count = Label(badge, "", Font::Small, Theme::Paper);
    // Same place and size as the count badge and made after it, so while it is on it hides the
    // number.
    auto* plus = Card("Add", t, {118, 94}, {44, 40}, Theme::Green, Theme::Pill);
    Label(plus, "+", Font::Title, Theme::Paper);
    *add = plus;
    return button;
}

// Fills the whole footer bar (540 x 150), taking the place of its buttons while open. close is an
// output and must not be null.
GameObject* BoosterDetail(const std::string& name, Transform* bar, const std::string& text, UIMyButton** close) {
    auto* detail = Rect(name, bar, {270, 75}, {540, 150});
    Transform* t = detail->GetTransform();
    LabelIn("Text", t, {240, 75}, {400, 110}, text, Font::Body, Theme::Ink);
    *close = IconButton("Close", t, {480, 75}, {60, 60}, Theme::Red, Icons::Close);
    detail->SetActive(false);
    return detail;
}

}  // namespace

UIGetMoreLives* LegacyScreenBuilder::CreateGetMoreLives(Transform* canvas) {
    auto d = MakeDialog("UIGetMoreLives", canvas, OverDialogOrder, {440, 440}, "More lives");
    UIGetMoreLives::Parts p;
    p.Dialog = d.Dialog;
    // The dialog accepts two close buttons; there is only the cross here, so the second is null.
    d.Dialog->SetCloseButtons(CloseCross(d)->Button(), nullptr);
    // No Add button on this wallet: the ad button below is already the way to a new life.
    p.Wallet = MakeWallet(d.Card, {220, 290}, false);
    LabelIn("Text", d.Card, {220, 200}, {380, 70}, "Watch an ad to get one more life.", Font::Body, Theme::Ink);
    p.RewardButton = RewardButton("Reward", d.Card, {220, 90}, {300, 76}, "+1 life");
    auto* dialog = d.Root->AddComponent<UIGetMoreLives>();
    dialog->Bind(p);
    return dialog;
}

// A full page instead of a card, so it cannot use MakeDialog and repeats its steps: background
// image, canvas group, dialog, back button.
UIChallenge* LegacyScreenBuilder::CreateChallenge(Transform* canvas) {
    auto* root = Layer("UIChallenge", canvas, DialogOrder);
    root->AddComponent<engine::Image>()->SetColor(Theme::Pale);
    root->AddComponent<engine::CanvasGroup>();
    auto* dialog = root->AddComponent<UISimpleDialog>();
    dialog->SetBackButtonClosingEnabled(true);
    Transform* r = root->GetTransform();
    UIChallenge::Parts p;
    p.Dialog = dialog;
    auto* band = Box("Header", r, {270, 960 - Theme::HeaderHeight / 2}, {540, Theme::HeaderHeight}, Theme::Blue);
    Transform* b = band->GetTransform();
    auto* back = IconButton("Back", b, {44, 45}, {60, 60}, Theme::Blue, Icons::ArrowLeft);
    // The header's arrow closes the page the same way the cross closes a card.
    dialog->SetCloseButtons(back->Button(), nullptr);
    LabelIn("Title", b, {210, 45}, {220, 60}, "Challenges", Font::Title, Theme::Paper);
    // A plain pill without LegacyGemCounter: the text goes to UIChallenge in Parts, and keeping it
    // current is up to that component.
    p.GemText = GemPill("Gem", b, {440, 45}, {180, 54});
    p.Wallet = MakeWallet(r, {150, 960 - Theme::HeaderHeight - 48}, true);
    LabelIn("Hint", r, {400, 960 - Theme::HeaderHeight - 48}, {260, 40}, "A replay costs a life", Font::Small,
            Theme::Muted);
    struct RowValues {
        int UnlockLevel, UnlockGem, RewardGem;
    };
    // Each entry gives the level that opens the challenge, its price in gems and its reward. The
    // third, for example, opens at level 10, costs 200 and pays 800.
    const RowValues rows[] = {{1, 100, 300}, {5, 200, 500}, {10, 200, 800}, {20, 400, 1200}, {30, 600, 2000}};
    // The count must match the table above; a new entry needs both changed, and space on the page.
    for (int i = 0; i < 5; ++i) {
        const auto& v = rows[i];
        // Centres run 735, 595, 455, 315, 175. Rows are 124 high, which leaves gaps of 16, and the
        // last one ends at y = 113.
        p.Rows.push_back(MakeChallengeRow(r, i, {270, 735.0f - 140 * static_cast<float>(i)}, v.UnlockLevel, v.UnlockGem,
                                          v.RewardGem));
    }
    dialog->HideImmediately();
    auto* screen = root->AddComponent<UIChallenge>();
    screen->Bind(p);
    return screen;
}

UIAchieved* LegacyScreenBuilder::CreateAchieved(Transform* canvas) {
    auto d = MakeDialog("UIAchieved", canvas, DialogOrder, {440, 540}, "New block!", Theme::Orange);
    UIAchieved::Parts p;
    p.Dialog = d.Dialog;
    // Returns the label and not the tile, because only the number on a block changes later. The
    // tiles span x = 42 to 178 and 262 to 398, with the arrow in the gap between.
    auto block = [&](const std::string& name, Vector2 centre, Color colour) {
        auto* tile = Card(name, d.Card, centre, {136, 136}, colour, Theme::Panel);
        return Label(tile, "", Font::Heading, Theme::Paper);
    };
    p.BlockText = block("Block", {110, 360}, Theme::Gold);
    Icon("Arrow", d.Card, {220, 360}, 40, Icons::ArrowRight, Theme::Muted);
    p.NextBlockText = block("NextBlock", {330, 360}, Theme::Hard);
    LabelIn("Reached", d.Card, {220, 270}, {400, 36}, "You made a new block", Font::Small, Theme::Muted);
    // Icon and amount share one parent, so they move as a unit.
    auto* reward = Rect("GemReward", d.Card, {220, 222}, {200, 56});
    Icon("Gem", reward->GetTransform(), {40, 28}, 44, Icons::Gem);
    p.GemText = LabelIn("Gem", reward->GetTransform(), {120, 28}, {120, 56}, "", Font::Heading, Theme::Gem,
                        TextAnchor::MiddleLeft);
    p.RewardButton = RewardButton("Reward", d.Card, {220, 130}, {320, 76}, "Triple gems");
    // Handed to UIAchieved and not to SetCloseButtons, so that component decides what a tap does
    // before the dialog closes.
    p.CloseButton = Button("Close", d.Card, {220, 48}, {220, 60}, Theme::Pale, "Collect", Font::Body, Theme::Ink);
    // Hangs on the layer, not on the card: the card's top is at 480 + 270 = 750 and the pill
    // starts at 792, so it floats clear above.
    p.GemAnimation = GemCounterWithClaim("OwnGem", canvas, d.Root->GetTransform(), {270, 820});
    auto* dialog = d.Root->AddComponent<UIAchieved>();
    dialog->Bind(p);
    return dialog;
}

UIBonus* LegacyScreenBuilder::CreateBonus(Transform* canvas) {
    auto d = MakeDialog("UIBonus", canvas, DialogOrder, {440, 560}, "Bonus skin");
    UIBonus::Parts p;
    p.Dialog = d.Dialog;
    auto* frame = Card("Picture", d.Card, {220, 330}, {236, 236}, Theme::Line, Theme::Panel);
    auto* image = Rect("Reward", frame->GetTransform(), {118, 118}, {216, 216});
    // Has no picture yet; UIBonus gets the image to set one. It sits in the grey frame with a
    // margin of 10 on each side.
    p.RewardImage = image->AddComponent<engine::Image>();
    p.RewardImage->SetRaycastTarget(false);
    p.RewardButton = RewardButton("Reward", d.Card, {220, 140}, {320, 76}, "Get this skin");
    // Passed on in Parts, so declining the offer goes through UIBonus instead of simply closing
    // the dialog.
    p.NoThanksButton =
        Button("NoThanks", d.Card, {220, 54}, {220, 60}, Theme::Pale, "No thanks", Font::Body, Theme::Ink);
    auto* dialog = d.Root->AddComponent<UIBonus>();
    dialog->Bind(p);
    return dialog;
}

UIBonusResult* LegacyScreenBuilder::CreateBonusResult(Transform* canvas) {
    auto d = MakeDialog("UIBonusResult", canvas, DialogOrder, {440, 500}, "New skin!", Theme::Green);
    UIBonusResult::Parts p;
    p.Dialog = d.Dialog;
    // Made before the picture frame, so stars that reach under the frame are covered by it.
    auto* particle = Rect("Particle", d.Card, {220, 280}, {400, 300});
    const Vector2 sparks[] = {{40, 250}, {360, 260}, {20, 90}, {380, 70}, {70, 170}, {330, 160}};
    // Sizes alternate: stars 0, 2 and 4 are 40 units, stars 1, 3 and 5 are 30. The loop follows
    // the length of sparks, so places can be added freely.
    for (std::size_t i = 0; i < std::size(sparks); ++i)
        Icon("Spark" + std::to_string(i), particle->GetTransform(), sparks[i], i % 2 ? 30.0f : 40.0f, Icons::Star);
    p.Particle = particle;
    auto* frame = Card("Picture", d.Card, {220, 280}, {236, 236}, Theme::Line, Theme::Panel);
    auto* image = Rect("Reward", frame->GetTransform(), {118, 118}, {216, 216});
    p.RewardImage = image->AddComponent<engine::Image>();
    p.RewardImage->SetRaycastTarget(false);
    auto* ok = Button("Ok", d.Card, {220, 64}, {240, 70}, Theme::Blue, "OK");
    // OK only closes the dialog, so it needs no place in Parts.
    d.Dialog->SetCloseButtons(ok->Button(), nullptr);
    // Switched off until UIBonusResult, which gets the object in Parts, turns it on.
    particle->SetActive(false);
    auto* dialog = d.Root->AddComponent<UIBonusResult>();
    dialog->Bind(p);
    return dialog;
}

UIOutOfMoves* LegacyScreenBuilder::CreateOutOfMoves(Transform* canvas) {
    auto d = MakeDialog("UIOutOfMoves", canvas, DialogOrder, {440, 420}, "Out of moves", Theme::Red);
    UIOutOfMoves::Parts p;
    p.Dialog = d.Dialog;
    LabelIn("Text", d.Card, {220, 250}, {380, 80}, "Watch an ad to keep playing\nwith five more moves.", Font::Body,
            Theme::Ink);
    // The five in this caption and in the text above is wording only: no number is passed to
    // UIOutOfMoves, so a change there has to be repeated here by hand.
    p.RewardButton = RewardButton("Reward", d.Card, {220, 140}, {320, 76}, "+5 moves");
    p.NoThanksButton =
        Button("NoThanks", d.Card, {220, 54}, {220, 60}, Theme::Pale, "No thanks", Font::Body, Theme::Ink);
    auto* dialog = d.Root->AddComponent<UIOutOfMoves>();
    dialog->Bind(p);
    return dialog;
}

UIFooter* LegacyScreenBuilder::CreateFooter(Transform* canvas) {
    // A bar on a bare layer: no scrim and no dialog, so the play area above it stays visible.
    auto* root = Layer("UIFooter", canvas, FooterOrder);
    UIFooter::Parts p;
    auto* bar = Card("Bar", root->GetTransform(), {270, 75}, {540, 150}, Theme::Paper, Theme::PanelTop);
    p.Bar = bar;
    Transform* t = bar->GetTransform();
    // A parent for the ordinary buttons alone, so they can all be hidden at once while a booster's
    // detail takes over the bar.
    auto* buttons = Rect("Buttons", t, {270, 75}, {540, 150});
    Transform* row = buttons->GetTransform();
    p.Buttons = buttons;
    p.SettingButton = IconButton("Setting", row, {56, 75}, {72, 72}, Theme::Blue, Icons::Gear);
    // The helper writes the count text and the add mark straight into Parts through these two
    // addresses.
    p.HammerButton =
        BoosterButton("Hammer", row, {200, 75}, Theme::Orange, "Hammer", &p.HammerNumText, &p.HammerAddImage);
    p.ShuffleButton =
        BoosterButton("Shuffle", row, {340, 75}, Theme::Expert, "Shuffle", &p.ShuffleNumText, &p.ShuffleAddImage);
    p.LeaderboardButton = IconButton("Leaderboard", row, {484, 75}, {72, 72}, Theme::Gold, Icons::Medal);
    // Both details are children of the bar beside Buttons, not inside it, so hiding the buttons
    // leaves them visible.
    p.HammerDetail = BoosterDetail("HammerDetail", t, "Hammer: tap a block\nto break it.", &p.HammerDetailClose);
    p.ShuffleDetail =
        BoosterDetail("ShuffleDetail", t, "Shuffle: every block\nchanges its place.", &p.ShuffleDetailClose);
    auto* footer = root->AddComponent<UIFooter>();
    footer->Bind(p);
    // Inactive only after Bind, once everything is in place. Unlike the dialogs it has no
    // HideImmediately, so the object itself is switched off.
    root->SetActive(false);
    return footer;
}

UIBoosterShop* LegacyScreenBuilder::CreateBoosterShop(Transform* canvas) {
    // Two above the plain dialogs, so the shop covers one that is already open.
    auto d = MakeDialog("UIBoosterShop", canvas, DialogOrder + 2, {460, 440}, "Booster shop");
    UIBoosterShop::Parts p;
    p.Dialog = d.Dialog;
    d.Dialog->SetCloseButtons(CloseCross(d)->Button(), nullptr);
    auto* own = GemPill("OwnGem", d.Card, {230, 318}, {190, 52});
    // Only a live counter, without the claim effect of the bonus dialogs: gems are spent here, so
    // none fly in.
    own->GetGameObject()->AddComponent<LegacyGemCounter>()->Setup(own);
    const char* amounts[] = {"x1", "x3"};
    for (int i = 0; i < 2; ++i) {
        // The two places are centred at 210 and 94. Hammer and shuffle products are laid on the
        // same two, so only one kind should be visible at a time; UIBoosterShop gets them as
        // separate lists for that.
        const Vector2 centre{230, 210.0f - 116 * static_cast<float>(i)};
        // The order in the list is the order of amounts: index 0 is x1, index 1 is x3.
        p.HammerProducts.push_back(
            MakeGemProduct(d.Card, "Hammer" + std::to_string(i + 1), centre, std::string("Hammer ") + amounts[i]));
        p.ShuffleProducts.push_back(
            MakeGemProduct(d.Card, "Shuffle" + std::to_string(i + 1), centre, std::string("Shuffle ") + amounts[i]));
    }
    auto* shop = d.Root->AddComponent<UIBoosterShop>();
    shop->Bind(p);
    return shop;
}

UIDailyBonus* LegacyScreenBuilder::CreateDailyBonus(Transform* canvas) {
    auto d = MakeDialog("UIDailyBonus", canvas, DialogOrder, {480, 620}, "Daily bonus", Theme::Green);
    UIDailyBonus::Parts p;
    p.Dialog = d.Dialog;
    // Three tiles in the upper line and two centred below it.
    const Vector2 places[] = {{94, 440}, {240, 440}, {386, 440}, {167, 270}, {313, 270}};
    // day starts at 1, so day 1 takes places[0]. UIDailyBonus::Days must not exceed the five
    // places, or the read runs past the array.
    for (int day = 1; day <= UIDailyBonus::Days; ++day) p.Products.push_back(MakeDayTile(d.Card, day, places[day - 1]));
    // Shares its space with the countdown and Close: it spans y = 52 to 128, they span 104 to 188
    // and 26 to 86. The component therefore shows either this button or those two.
    p.ReceiveButton = Button("Receive", d.Card, {240, 90}, {280, 76}, Theme::Orange, "Receive");
    auto* remain = Rect("RemainTime", d.Card, {240, 146}, {400, 84});
    LabelIn("Caption", remain->GetTransform(), {200, 66}, {400, 30}, "Next bonus in", Font::Small, Theme::Muted);
    p.RemainTimeText = LabelIn("Time", remain->GetTransform(), {200, 26}, {400, 48}, "", Font::Title, Theme::Ink);
    p.RemainTime = remain;
    auto* close = Button("Close", d.Card, {240, 56}, {220, 60}, Theme::Pale, "Close", Font::Body, Theme::Ink);
    // Close is wired twice: here so that a tap closes the dialog, and below as an object so that
    // UIDailyBonus can show or hide it.
    d.Dialog->SetCloseButtons(close->Button(), nullptr);
    p.CloseButton = close->GetGameObject();
    // Placed at 850 because this card is taller: its top is at 480 + 310 = 790.
    p.GemAnimation = GemCounterWithClaim("OwnGem", canvas, d.Root->GetTransform(), {270, 850});
    auto* dialog = d.Root->AddComponent<UIDailyBonus>();
    dialog->Bind(p);
    return dialog;
}

UIExitConfirm* LegacyScreenBuilder::CreateExitConfirm(Transform* canvas) {
    auto d = MakeDialog("UIExitConfirm", canvas, DialogOrder, {440, 360}, "Quit the game?");
    UIExitConfirm::Parts p;
    p.Dialog = d.Dialog;
    // Cross, Quit and Play on all go to UIExitConfirm, and the dialog gets no close button of its
    // own.
    p.CloseButton = CloseCross(d);
    LabelIn("Text", d.Card, {220, 200}, {380, 70}, "Your progress is kept.", Font::Body, Theme::Ink);
    p.QuitButton = Button("Quit", d.Card, {115, 76}, {170, 70}, Theme::Red, "Quit");
    p.PlayButton = Button("Play", d.Card, {325, 76}, {170, 70}, Theme::Green, "Play on");
    auto* dialog = d.Root->AddComponent<UIExitConfirm>();
    dialog->Bind(p);
    return dialog;
}

UIOffline* LegacyScreenBuilder::CreateOffline(Transform* canvas) {
    // The highest of the dialogs placed relative to DialogOrder, so it also covers the booster
    // shop.
    auto d = MakeDialog("UIOffline", canvas, DialogOrder + 4, {440, 290}, "No connection", Theme::Grey);
    // MakeDialog switched this on. With it off and no close button set, the player cannot dismiss
    // the notice.
    d.Dialog->SetBackButtonClosingEnabled(false);
    LabelIn("Text", d.Card, {220, 115}, {380, 120},
            "Connect to the internet.\nThis closes by itself\nonce you are online.", Font::Body, Theme::Ink);
    auto* dialog = d.Root->AddComponent<UIOffline>();
    // The braces build the record from its first field, so the dialog must stay first there.
    dialog->Bind({d.Dialog});
    return dialog;
}

UIAdBreak* LegacyScreenBuilder::CreateAdBreak(Transform* canvas) {
    // Built without UISimpleDialog, so there is no back button handling and no HideImmediately
    // call here.
    auto* root = Layer("UIAdBreak", canvas, AdBreakOrder);
    root->AddComponent<engine::Image>()->SetColor(Theme::Backdrop);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    Transform* r = root->GetTransform();
    auto* card = Card("Card", r, ScreenCentre, {360, 200}, Theme::Paper, Theme::Panel);
    LabelIn("Title", card->GetTransform(), {180, 128}, {320, 64}, "Ad break", Font::Heading, Theme::Ink);
    LabelIn("Text", card->GetTransform(), {180, 64}, {320, 40}, "The ad starts in a moment", Font::Small, Theme::Muted);
    auto* adBreak = root->AddComponent<UIAdBreak>();
    // The group is all UIAdBreak receives, and it acts on the whole layer, card and backdrop
    // alike.
    adBreak->Bind({group});
    return adBreak;
}

// Builds one of each screen under the same canvas. Every call makes new objects, so a second run
// would leave two full sets in the scene; keep the returned record instead. The record holds plain
// pointers, good only as long as the canvas and its children exist.
LegacyScreens LegacyScreenBuilder::CreateAll(Transform* canvas) {
    LegacyScreens s;
    s.Footer = CreateFooter(canvas);
    s.Challenge = CreateChallenge(canvas);
    s.GetMoreLives = CreateGetMoreLives(canvas);
    s.Achieved = CreateAchieved(canvas);
    s.Bonus = CreateBonus(canvas);
    s.BonusResult = CreateBonusResult(canvas);
    s.OutOfMoves = CreateOutOfMoves(canvas);
    s.BoosterShop = CreateBoosterShop(canvas);
    s.DailyBonus = CreateDailyBonus(canvas);
    s.ExitConfirm = CreateExitConfirm(canvas);
    s.Offline = CreateOffline(canvas);
    s.AdBreak = CreateAdBreak(canvas);
    return s;
}

}  // namespace Game
