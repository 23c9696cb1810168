/*
 * Opens, closes and queries a set of screens by name through one static table that maps each name
 * to three functions. Create builds the screens under a stretched object and keeps their pointers
 * in a LegacyScreens struct, which the table's functions work on. The table holds no pointers of
 * its own, so it can serve a DevScreens created later. Names is a separate list, kept for its
 * order, and has to change together with the table.
 */
#include "game/devtools/DevScreens.h"

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/legacy/UIAchieved.h"
#include "game/devtools/legacy/UIBonus.h"
#include "game/devtools/legacy/UIBoosterShop.h"
#include "game/devtools/legacy/UIChallenge.h"
#include "game/devtools/legacy/UIDailyBonus.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/devtools/legacy/UISmallDialogs.h"
#include "game/devtools/lives/UIGetMoreLives.h"

namespace Game::DevTools {

namespace {

// Open takes the whole DevScreens because some screens run as tasks and need its destroy token.
// Close and IsOpen need only the screen pointers, which lets the const query call them.
struct Entry {
    std::function<void(DevScreens&)> Open;
    std::function<void(const LegacyScreens&)> Close;
    std::function<bool(const LegacyScreens&)> IsOpen;
};

// A null screen counts as closed. Only the query has this check; opening and closing need the
// screen to have been built.
template <class T>
bool Shown(T* screen) {
    return screen && screen->IsShow();
}

// Built on the first call and shared afterwards. Bonus and AdBreak are shown by tasks that nobody
// awaits, so they get the token that is cancelled when the DevScreens object is destroyed. A new
// entry needs its name added to Names as well, or the panels won't list it.
const std::map<std::string, Entry>& Entries() {
    static const std::map<std::string, Entry> entries = {
        {"Challenge",
         {[](DevScreens& d) { d.Screens().Challenge->Show(); }, [](const LegacyScreens& s) { s.Challenge->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.Challenge); }}},
        {"GetMoreLives",
         {[](DevScreens& d) { d.Screens().GetMoreLives->Show(); },
          [](const LegacyScreens& s) { s.GetMoreLives->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.GetMoreLives); }}},
        {"Achieved",
         {[](DevScreens& d) { d.Screens().Achieved->Show(2048); }, [](const LegacyScreens& s) { s.Achieved->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.Achieved); }}},
        {"Bonus",
         {[](DevScreens& d) { d.Screens().Bonus->Show(SkinKey::Bg01, d.GetCancellationTokenOnDestroy()).Forget(); },
          [](const LegacyScreens& s) { s.Bonus->Hide(); }, [](const LegacyScreens& s) { return Shown(s.Bonus); }}},
        {"BonusResult",
         {[](DevScreens& d) { d.Screens().BonusResult->Show(SkinKey::Bg01); },
          [](const LegacyScreens& s) { s.BonusResult->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.BonusResult); }}},
        {"OutOfMoves",
         {[](DevScreens& d) { d.Screens().OutOfMoves->Show(); }, [](const LegacyScreens& s) { s.OutOfMoves->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.OutOfMoves); }}},
        {"Footer",
         {[](DevScreens& d) {
              // With counts of 0 and 3, both click routes wired in Create can be tried: the hammer
              // leads to the shop and the shuffle to its detail panel. The footer's open state is
              // its object's active flag, which the close function clears and the query reads.
              d.Screens().Footer->Setup(0, 3);
              d.Screens().Footer->Show();
          },
          [](const LegacyScreens& s) { s.Footer->GetGameObject()->SetActive(false); },
          [](const LegacyScreens& s) { return s.Footer && s.Footer->GetGameObject()->ActiveSelf(); }}},
        {"BoosterShop",
         {[](DevScreens& d) { d.Screens().BoosterShop->Show(BoosterType::Hammer); },
          [](const LegacyScreens& s) { s.BoosterShop->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.BoosterShop); }}},
        {"DailyBonus",
         {[](DevScreens& d) { d.Screens().DailyBonus->Show(3); }, [](const LegacyScreens& s) { s.DailyBonus->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.DailyBonus); }}},
        {"ExitConfirm",
         {[](DevScreens& d) { d.Screens().ExitConfirm->Show(); }, [](const LegacyScreens& s) { s.ExitConfirm->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.ExitConfirm); }}},
        {"Offline",
         {[](DevScreens& d) { d.Screens().Offline->Show(); }, [](const LegacyScreens& s) { s.Offline->Hide(); },
          [](const LegacyScreens& s) { return Shown(s.Offline); }}},
        {"AdBreak",
         {[](DevScreens& d) { d.Screens().AdBreak->Show(d.GetCancellationTokenOnDestroy()).Forget(); },
          [](const LegacyScreens& s) { s.AdBreak->Hide(); }, [](const LegacyScreens& s) { return Shown(s.AdBreak); }}},
    };
    return entries;
}

}  // namespace

DevScreens* DevScreens::Create(engine::Transform* canvas) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("DevScreens", canvas);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<engine::RectTransform*>(object->GetTransform())->StretchToParent();
    auto* screens = object->AddComponent<DevScreens>();
    screens->_screens = LegacyScreenBuilder::CreateAll(object->GetTransform());
    // A copy of the pointers only. The listeners below capture a Ref instead of a raw pointer, so
    // a click that arrives after its target is gone does nothing.
    const LegacyScreens s = screens->_screens;
    // What the developer panels do with the footer: a booster with a count opens its detail
    // panel, one without opens the shop on its items.
    (void)s.Footer->OnBoosterDetailClick.AddListener([footer = engine::Ref<UIFooter>(s.Footer)](BoosterType type) {
        // Any type other than Hammer opens the shuffle panel, so a third booster would need a
        // branch of its own.
        if (auto* f = footer.Get()) type == BoosterType::Hammer ? f->OpenHammerDetail() : f->OpenShuffleDetail();
    });
    (void)s.Footer->OnBoosterShopClick.AddListener(
        [shop = engine::Ref<UIBoosterShop>(s.BoosterShop)](BoosterType type) {
            if (auto* b = shop.Get()) b->Show(type);
        });
    return screens;
}

// The table can't supply this order, since a map iterates by key and would put Achieved first. A
// name listed here without a table entry would show up in the panels but fail to open.
const std::vector<std::string>& DevScreens::Names() {
    static const std::vector<std::string> names = {"Challenge",   "GetMoreLives", "Achieved", "Bonus",
                                                   "BonusResult", "OutOfMoves",   "Footer",   "BoosterShop",
                                                   "DailyBonus",  "ExitConfirm",  "Offline",  "AdBreak"};
    return names;
}

// Screens already open stay open, so several can be stacked.
bool DevScreens::Open(const std::string& name) {
    const auto it = Entries().find(name);
    if (it == Entries().end()) return false;
    it->second.Open(*this);
    return true;
}

// True means that the name is known, not that the screen was open.
bool DevScreens::Close(const std::string& name) {
    const auto it = Entries().find(name);
    if (it == Entries().end()) return false;
    it->second.Close(_screens);
    return true;
}

bool DevScreens::IsOpen(const std::string& name) const {
    const auto it = Entries().find(name);
    // The end test comes first, so an unknown name reads as closed and the end iterator is never
    // dereferenced.
    return it != Entries().end() && it->second.IsOpen(_screens);
}

}  // namespace Game::DevTools
