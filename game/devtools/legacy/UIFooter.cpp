/*
 * Turns taps on the footer's buttons into events or panel changes and keeps the two booster counts
 * on screen. Bind wires the buttons and records the bar's resting place, which Show slides back
 * to, so Bind has to run before Show. A booster tap raises a shop or a detail event depending on
 * the stored count; it does not open a panel itself, that is done through OpenHammerDetail and
 * OpenShuffleDetail. ActiveBoosterType tells which panel was opened, and CloseBoosterDetail brings
 * the button row back.
 */
#include "game/devtools/legacy/UIFooter.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIFooter::Bind(const Parts& parts) {
    _buttons = engine::Ref<engine::GameObject>(parts.Buttons);
    _hammerDetail = engine::Ref<engine::GameObject>(parts.HammerDetail);
    _shuffleDetail = engine::Ref<engine::GameObject>(parts.ShuffleDetail);
    _hammerAddImage = engine::Ref<engine::GameObject>(parts.HammerAddImage);
    _shuffleAddImage = engine::Ref<engine::GameObject>(parts.ShuffleAddImage);
    _bar = engine::Ref<engine::GameObject>(parts.Bar);
    // Must be read while the bar stands at rest: Show moves the bar, so a position taken during
    // the slide would become a wrong home for later shows.
    if (auto* rect = parts.Bar ? dynamic_cast<engine::RectTransform*>(parts.Bar->GetTransform()) : nullptr)
        _barHome = rect->AnchoredPosition();
    _hammerNumText = engine::Ref<engine::Text>(parts.HammerNumText);
    _shuffleNumText = engine::Ref<engine::Text>(parts.ShuffleNumText);
    engine::Ref<UIFooter> self(this);
    // The actions capture nothing, so they convert to a plain function pointer and receive the
    // footer as an argument. The handler looks the footer up through self at the tap and does
    // nothing once it is gone; a null button is skipped.
    auto on = [this, self](UIMyButton* button, void (*action)(UIFooter&)) {
        if (!button) return;
        _subscriptions.push_back(
            button->OnTapObservable().TakeUntilDestroy(this).Subscribe([self, action](const engine::Unit&) {
                if (auto* footer = self.Get()) action(*footer);
            }));
    };
    on(parts.SettingButton, [](UIFooter& f) { f.OnSettingClick.Invoke(); });
    on(parts.HammerButton, [](UIFooter& f) { f.OnHammerClick(); });
    on(parts.ShuffleButton, [](UIFooter& f) { f.OnShuffleClick(); });
    on(parts.HammerDetailClose, [](UIFooter& f) { f.CloseBoosterDetail(); });
    on(parts.ShuffleDetailClose, [](UIFooter& f) { f.CloseBoosterDetail(); });
    // The leaderboard of the older mode is gone; its button stays and does nothing.
    on(parts.LeaderboardButton, [](UIFooter&) {});
}

void UIFooter::Update() {
    // Closing sets the type back to None, so a key held over several frames closes the panel once.
    if (ActiveBoosterType != BoosterType::None && engine::Input::GetKey(engine::KeyCode::Escape)) CloseBoosterDetail();
}

void UIFooter::Setup(int hammerNum, int shuffleNum) {
    SetHammerBoosterNum(hammerNum);
    SetShuffleBoosterNum(shuffleNum);
    CloseBoosterDetail();
}

// A count of 3 shows "3" without the add image; 0 or less shows no number, and the add image
// instead.
void UIFooter::SetNum(int num, const engine::Ref<engine::Text>& text, const engine::Ref<engine::GameObject>& addImage) {
    SetText(text, num > 0 ? engine::Format("{0}", num) : "");
    SetActive(addImage, num <= 0);
}

void UIFooter::SetHammerBoosterNum(int num) {
    SetNum(num, _hammerNumText, _hammerAddImage);
    _hammerNum = num;
}

void UIFooter::SetShuffleBoosterNum(int num) {
    SetNum(num, _shuffleNumText, _shuffleAddImage);
    _shuffleNum = num;
}

void UIFooter::OnHammerClick() {
    if (_hammerNum <= 0)
        OnBoosterShopClick.Invoke(BoosterType::Hammer);
    else
        OnBoosterDetailClick.Invoke(BoosterType::Hammer);
}

void UIFooter::OnShuffleClick() {
    if (_shuffleNum <= 0)
        OnBoosterShopClick.Invoke(BoosterType::Shuffle);
    else
        OnBoosterDetailClick.Invoke(BoosterType::Shuffle);
}

void UIFooter::OpenHammerDetail() {
    ActiveBoosterType = BoosterType::Hammer;
    SetActive(_buttons, false);
    SetActive(_hammerDetail, true);
}

void UIFooter::OpenShuffleDetail() {
    ActiveBoosterType = BoosterType::Shuffle;
    SetActive(_buttons, false);
    SetActive(_shuffleDetail, true);
}

void UIFooter::CloseBoosterDetail() {
    SetActive(_hammerDetail, false);
    SetActive(_shuffleDetail, false);
    SetActive(_buttons, true);
    ActiveBoosterType = BoosterType::None;
}

void UIFooter::Show() {
    ActiveBoosterType = BoosterType::None;
    GetGameObject()->SetActive(true);
    auto* bar = _bar.Get();
    auto* rect = bar ? dynamic_cast<engine::RectTransform*>(bar->GetTransform()) : nullptr;
    if (!rect) return;
    // Slides up from below its place, from the start each time.
    _animationShow.Kill();
    const engine::Vector2 home = _barHome;
    const float height = rect->SizeDelta().y;
    engine::Ref<engine::RectTransform> target(rect);
    // Moved down before the tween is made, so the bar does not depend on the tween's first step to
    // leave its home. With home y 0 and height 200 it travels from -200 to 0.
    rect->SetAnchoredPosition({home.x, home.y - height});
    _animationShow = engine::Tweens::FromTo<float>(
                         [target, home](float y) {
                             if (auto* r = target.Get()) r->SetAnchoredPosition({home.x, y});
                         },
                         home.y - height, home.y, ShowSeconds)
                         .SetEase(engine::Ease::OutCubic)
                         .SetLink(bar);
}

}  // namespace Game
