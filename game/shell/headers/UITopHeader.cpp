/*
 * Shows and hides a header by switching its canvas group's alpha and raycast blocking, and keeps a
 * gem counter of its own. Show loads that counter from the saved player data; during a claim the
 * effect's callback adds each share to it and rewrites the text. Setup has to run first, since the
 * other methods reach their parts through the references it stores.
 */
#include "game/shell/headers/UITopHeader.h"

#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/effects/UIGemAnimation.h"

namespace Game {

void UITopHeader::Setup(const Parts& p) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(p.CanvasGroup);
    _startNumText = engine::Ref<engine::Text>(p.StarNumText);
    _ownGemText = engine::Ref<engine::Text>(p.OwnGemText);
    _gemIconRect = engine::Ref<engine::RectTransform>(p.GemIconRect);
    Hide();
}

void UITopHeader::Show() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    // Overwrites whatever an earlier claim counted, so the saved total wins when the header is
    // shown.
    _ownGem = SaveData::PlayerDataSaver::Instance().Data().GemNum;
    WriteGem();
    if (auto* text = _startNumText.Get()) text->SetText(std::to_string(LevelGroup::CalcStarNumInAllGroup()));
}

void UITopHeader::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

bool UITopHeader::IsVisible() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

void UITopHeader::WriteGem() {
    if (auto* text = _ownGemText.Get()) text->SetText(std::to_string(_ownGem));
}

engine::Task<void> UITopHeader::PlayGemAcquireAnim(engine::Vector3 startPos, int gemCount) {
    auto* icon = _gemIconRect.Get();
    const engine::Vector3 end = icon ? icon->Position() : engine::Vector3();
    engine::Ref<UITopHeader> self(this);
    auto* effect = UIGemAnimation::Instance();
    const bool playing = effect && effect->PlayClaimAnimation(gemCount, EffectNum, startPos, end, [self](int share) {
        if (auto* header = self.Get()) {
            header->_ownGem += share;
            header->WriteGem();
        }
    });
    // Covers a missing effect as well as a refused claim: with 120 gems shown and a gemCount of
    // 30, the text goes straight to 150.
    if (!playing && gemCount > 0) {
        _ownGem += gemCount;
        WriteGem();
    }
    return WaitForClaimAsync(GetCancellationTokenOnDestroy());
}

engine::Task<void> UITopHeader::WaitForClaimAsync(engine::CancellationToken token) {
    // If the effect is idle or absent this wait ends at once, and the caller still gets the rest
    // after it.
    auto claiming = engine::WaitWhile(
        [] {
            auto* effect = UIGemAnimation::Instance();
            return effect && effect->IsPlaying();
        },
        token);
    co_await claiming;
    auto resting = engine::Delay(AfterClaimWait, token);
    co_await resting;
}

}  // namespace Game
