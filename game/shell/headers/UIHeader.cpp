/*
 * Drives a portrait and a landscape layout as one header: state changes go to both, while Show
 * makes one visible and hides the other. Taps on either layout reach the same callback slots. The
 * gem number on display and the last gauge target are held here, so a single gem tween writes to
 * both layouts. Bind has to come first, as the layouts draw through the parts it passes on.
 */
#include "game/shell/headers/UIHeader.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

void UIHeader::Bind(const UIHeaderComponents::Parts& portrait, const UIHeaderComponents::Parts& landscape) {
    _portraitComponents.Bind(portrait);
    _landscapeComponents.Bind(landscape);
    // Drops the earlier subscriptions, so that binding again does not make one tap fire twice.
    _subscriptions.Clear();
    engine::Ref<UIHeader> self(this);
    // Takes a pointer to the slot, not its content, so a callback assigned or replaced after Bind
    // is still found at tap time. The handler is copied before the call and survives even if it
    // reassigns its own slot.
    auto wire = [&](UIMyButton* button, std::function<void()> UIHeader::* action) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* header = self.Get())
                if (auto handler = header->*action) handler();
        }));
    };
    for (const auto* parts : {&portrait, &landscape}) {
        wire(parts->HintButton, &UIHeader::OnHintCLick);
        wire(parts->SkinButton, &UIHeader::OnSkinCLick);
        wire(parts->SettingButton, &UIHeader::OnSettingClick);
    }
    Hide();
}

void UIHeader::Setup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum, bool bMenuEnabled) {
    // The layouts reset their sliders to 0, so the remembered count must follow. If it stayed at
    // 12 from the last puzzle, a later PlayGauge(12) would be skipped.
    _pieceNum = 0;
    _portraitComponents.Setup(mode, difficulty, level, hintNum, gemNum, bMenuEnabled);
    _landscapeComponents.Setup(mode, difficulty, level, hintNum, gemNum, bMenuEnabled);
    // The layouts' own Setup ignores the hint and gem counts, so they are written here.
    SetHintNum(hintNum, gemNum);
    SetGemNum(gemNum, false);
    StopHintButtonAnimation();
}

void UIHeader::Show() { Show(DeviceUtilities::IsPortrait()); }

void UIHeader::Show(bool isPortrait) {
    for (auto* components : {&_portraitComponents, &_landscapeComponents}) {
        if (components->IsPortrait() == isPortrait)
            components->Show();
        else
            components->Hide();
    }
}

std::optional<engine::Rect> UIHeader::ScreenRect() const {
    // After Hide neither layout counts as shown, and the device's orientation decides.
    for (const auto* components : {&_portraitComponents, &_landscapeComponents})
        if (components->IsShown()) return components->ScreenRect();
    return DeviceUtilities::IsPortrait() ? _portraitComponents.ScreenRect() : _landscapeComponents.ScreenRect();
}

void UIHeader::Hide() {
    _portraitComponents.Hide();
    _landscapeComponents.Hide();
    StopHintButtonAnimation();
}

void UIHeader::SetHintNum(int hintNum, int gemNum) {
    _portraitComponents.SetHintNum(hintNum, gemNum);
    _landscapeComponents.SetHintNum(hintNum, gemNum);
}

void UIHeader::WriteGem(int gemNum) {
    _portraitComponents.SetGemText(gemNum);
    _landscapeComponents.SetGemText(gemNum);
}

void UIHeader::SetGemNum(int gemNum, bool withAnimation) {
    // Needed in both branches: a tween still running would overwrite a number set directly.
    _gemTween.Kill();
    if (!withAnimation) {
        _viewGemCount = gemNum;
        WriteGem(gemNum);
        return;
    }
    engine::Ref<UIHeader> self(this);
    // Starts from the number on display, not from the last target. If a count from 10 to 30 is
    // interrupted at 20 by a call for 50, it goes on from 20.
    _gemTween = engine::Tweens::To<int>([self] { return self ? self->_viewGemCount : 0; },
                                        [self](int value) {
                                            auto* header = self.Get();
                                            if (!header) return;
                                            header->_viewGemCount = value;
                                            header->WriteGem(value);
                                        },
                                        gemNum, GemDuration)
                    .SetLink(GetGameObject());
}

void UIHeader::SetMaxPieceNum(int num) {
    _portraitComponents.SetMaxPieceNum(num);
    _landscapeComponents.SetMaxPieceNum(num);
}

void UIHeader::PlayGauge(int pieceNum) {
    if (pieceNum == _pieceNum) return;
    _portraitComponents.PlayGauge(pieceNum);
    _landscapeComponents.PlayGauge(pieceNum);
    // Stores the target, not the slider's position, so a repeated call does not restart a gauge
    // still moving.
    _pieceNum = pieceNum;
}

void UIHeader::SetSkinNotification(bool bEnabled) {
    _portraitComponents.SetSkinNotification(bEnabled);
    _landscapeComponents.SetSkinNotification(bEnabled);
}

void UIHeader::PlayHintButtonAnimation() {
    _portraitComponents.PlayHintButtonScaleAnimation();
    _landscapeComponents.PlayHintButtonScaleAnimation();
}

void UIHeader::StopHintButtonAnimation() {
    _portraitComponents.StopHintButtonScaleAnimation();
    _landscapeComponents.StopHintButtonScaleAnimation();
}

void UIHeader::OnDestroy() {
    _gemTween.Kill();
    _portraitComponents.KillTweens();
    _landscapeComponents.KillTweens();
}

}  // namespace Game
