/*
 * Fills one shared header from the values a page passes to Show, and animates its gem number.
 * Setup subscribes the buttons, and a tap then runs whichever handler Show stored last. The gem
 * text has two animated writers, the tween of PlayGemCount and the effect callback of
 * PlayGemClaim. They share _tweenGemNum, so both methods begin by killing a running tween.
 */
#include "game/shell/headers/UITopHeaderV2.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/effects/UIGemAnimation.h"

namespace Game {

namespace {
// Groups thousands: 1234567 becomes "1,234,567", and 0 still prints as "0" because the last place
// of the pattern is a fixed digit.
std::string GemString(int gem) { return engine::Format("{0:#,0}", gem); }
}  // namespace

engine::Color UITopHeaderV2::TitleColor(TitleColorType type) {
    switch (type) {
        case TitleColorType::White: return {1, 1, 1, 1};
        case TitleColorType::Plum: return {0.2627451f, 0.3254902f, 0.42352942f, 1};
    }
    // Reached by a value cast from outside the enum: 2 gives "colorType 2 is not defined."
    throw engine::Exception(engine::Format("colorType {0} is not defined.", static_cast<int>(type)));
}

void UITopHeaderV2::Setup(const Parts& p) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(p.CanvasGroup);
    _backButton = engine::Ref<UIMyButton>(p.BackButton);
    _closeButton = engine::Ref<UIMyButton>(p.CloseButton);
    _achievementButton = engine::Ref<UIMyButton>(p.AchievementButton);
    _gem = engine::Ref<engine::GameObject>(p.Gem);
    _star = engine::Ref<engine::GameObject>(p.Star);
    _gemText = engine::Ref<engine::Text>(p.GemText);
    _starText = engine::Ref<engine::Text>(p.StarText);
    _bgMain = engine::Ref<engine::GameObject>(p.BgMain);
    _bgSub = engine::Ref<engine::GameObject>(p.BgSub);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _gemIconRect = engine::Ref<engine::RectTransform>(p.GemIconRect);
    _centerRect = engine::Ref<engine::RectTransform>(p.CenterRect);

    // Drops the subscriptions of an earlier Setup, so calling it again does not make one tap run a
    // handler twice.
    _subscriptions.Clear();
    engine::Ref<UITopHeaderV2> self(this);
    // Takes a pointer to the member, not the handler itself, because Show stores new handlers long
    // after the subscription is made. The handler is copied before the call, so one that calls
    // Show or Hide can replace the member without destroying the function that is still running.
    auto wire = [&](UIMyButton* button, std::function<void()> UITopHeaderV2::* action) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* header = self.Get())
                if (auto handler = header->*action) handler();
        }));
    };
    wire(p.BackButton, &UITopHeaderV2::_onBackClick);
    wire(p.CloseButton, &UITopHeaderV2::_onCloseClick);
    wire(p.AchievementButton, &UITopHeaderV2::_onAchievement);
    Hide();
}

void UITopHeaderV2::Show(const std::string& titleKey, TitleColorType titleColor, BgType bgType, bool bGem, bool bStar,
                         bool bBack, bool bClose, bool bAchievement, int gemNum, const std::string& starNum,
                         std::function<void()> onBackClick, std::function<void()> onCloseClick,
                         std::function<void()> onAchievementClick) {
    // Worked out before any part is touched, so a bad colour type throws with the header
    // unchanged.
    const engine::Color color = TitleColor(titleColor);
    if (auto* title = _titleText.Get()) {
        title->SetText(ShellHooks::Localize(titleKey));
        title->SetColor(color);
    }
    // BgType::None matches neither test and leaves both backgrounds off.
    SetActive(_bgMain, bgType == BgType::MainColor);
    SetActive(_bgSub, bgType == BgType::SubColor);
    SetActive(_gem, bGem);
    SetActive(_star, bStar);
    if (auto* b = _backButton.Get()) b->GetGameObject()->SetActive(bBack);
    if (auto* b = _closeButton.Get()) b->GetGameObject()->SetActive(bClose);
    if (auto* b = _achievementButton.Get()) b->GetGameObject()->SetActive(bAchievement);
    if (auto* text = _gemText.Get()) text->SetText(GemString(gemNum));
    if (auto* text = _starText.Get()) text->SetText(starNum);
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    _onBackClick = std::move(onBackClick);
    _onCloseClick = std::move(onCloseClick);
    _onAchievement = std::move(onAchievementClick);
}

void UITopHeaderV2::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        // Alpha 0 only makes the header invisible; without this it would go on catching taps meant
        // for the page below.
        group->SetBlocksRaycasts(false);
    }
    _onBackClick = nullptr;
    _onCloseClick = nullptr;
}

void UITopHeaderV2::ChangeTitle(const std::string& titleKey) {
    if (auto* title = _titleText.Get()) title->SetText(ShellHooks::Localize(titleKey));
}

engine::Tween UITopHeaderV2::PlayGemCount(int startNum, int endNum, float duration) {
    _gemCount.Kill();
    // Set before the tween is made, because the tween reads its starting value through the getter
    // below.
    _tweenGemNum = startNum;
    engine::Ref<UITopHeaderV2> self(this);
    _gemCount = engine::Tweens::To<int>([self] { return self ? self->_tweenGemNum : 0; },
                                        [self](int value) {
                                            auto* header = self.Get();
                                            if (!header) return;
                                            header->_tweenGemNum = value;
                                            if (auto* text = header->_gemText.Get())
                                                text->SetText(engine::Format("{0}", value));
                                        },
                                        endNum, duration)
                    .SetLink(GetGameObject());
    return _gemCount;
}

void UITopHeaderV2::PlayGemClaim(int startNum, int addNum, engine::Vector3 posFrom) {
    // A count still running would write its own numbers over the claim's. The claim then starts
    // from startNum: with 1200 and shares of 4 and 3, the text reads "1,204" and then "1,207".
    _gemCount.Kill();
    _tweenGemNum = startNum;
    engine::Ref<UITopHeaderV2> self(this);
    auto* effect = UIGemAnimation::Instance();
    const bool playing = effect && effect->PlayClaimAnimation(addNum, 15, posFrom, GemIconPos(), [self](int share) {
        auto* header = self.Get();
        if (!header) return;
        header->_tweenGemNum += share;
        if (auto* text = header->_gemText.Get()) text->SetText(GemString(header->_tweenGemNum));
    });
    if (!playing && addNum > 0) {
        _tweenGemNum = startNum + addNum;
        if (auto* text = _gemText.Get()) text->SetText(GemString(_tweenGemNum));
    }
}

void UITopHeaderV2::PlayGemClaimFromCenter(int startNum, int addNum) {
    auto* center = _centerRect.Get();
    // Without a centre part the gems start from a default Vector3, and the count still runs.
    PlayGemClaim(startNum, addNum, center ? center->Position() : engine::Vector3());
}

engine::Vector3 UITopHeaderV2::GemIconPos() const {
    auto* rect = _gemIconRect.Get();
    return rect ? rect->Position() : engine::Vector3();
}

bool UITopHeaderV2::IsVisible() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

// The tween's callbacks write to this header, so it is stopped along with it.
void UITopHeaderV2::OnDestroy() { _gemCount.Kill(); }

}  // namespace Game
