/*
 * Drives one day piece: it takes its number and its cut of the shared picture, then switches
 * between number and picture by comparing its day with today. Setup comes first, then Initialize,
 * then Show, since each uses what the one before stored. The two animations are static coroutines
 * that start from a Ref and end at once if the piece is gone.
 */
#include "game/features/daily_challenge/UIDailyChallengeContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/GiftAnimator.h"

namespace Game {

void UIDailyChallengeContent::Setup(const Parts& parts) {
    _text = engine::Ref<engine::Text>(parts.Text);
    _giftAnimator = engine::Ref<GiftAnimator>(parts.Gift);
    _gem = engine::Ref<engine::GameObject>(parts.Gem);
    _picture = engine::Ref<engine::RawImage>(parts.Picture);
    _uv = parts.Uv;
}

void UIDailyChallengeContent::Initialize(std::shared_ptr<engine::Texture2D> texture, int day) {
    _day = day;
    if (auto* text = _text.Get()) text->SetText(std::to_string(day));
    if (auto* picture = _picture.Get()) {
        // The share is moved into the RawImage; the piece keeps no second one that would hold the
        // picture in memory.
        picture->SetTexture(std::move(texture));
        picture->SetUVRect(_uv);
    }
}

void UIDailyChallengeContent::Show(int today) {
    if (auto* gift = _giftAnimator.Get()) {
        const bool giftDay = DailyChallenge::IsGiftDay(_day);
        if (giftDay)
            gift->Show();
        else
            gift->Hide();
        // The gem is switched only on pieces that have a gift animator; without one it stays as it
        // was built.
        if (auto* gem = _gem.Get()) gem->SetActive(!giftDay);
    }
    // Today itself is not cleared yet: with today at 5, day 4 shows its picture and day 5 its
    // number. A piece with day -1 shows its picture for any today from 0 up.
    if (auto* picture = _picture.Get()) picture->GetGameObject()->SetActive(_day < today);
    if (auto* text = _text.Get()) text->GetGameObject()->SetActive(_day >= today);
}

bool UIDailyChallengeContent::IsPictureShown() const {
    auto* picture = _picture.Get();
    return picture && picture->GetGameObject()->ActiveSelf();
}

bool UIDailyChallengeContent::IsLabelShown() const {
    auto* text = _text.Get();
    return text && text->GetGameObject()->ActiveSelf();
}

GiftAnimator* UIDailyChallengeContent::Gift() const { return _giftAnimator.Get(); }

bool UIDailyChallengeContent::HasTexture() const {
    auto* picture = _picture.Get();
    return picture && picture->GetTexture() != nullptr;
}

engine::Task<void> UIDailyChallengeContent::JumpToHideGiftBoxAsync(Self self, engine::CancellationToken ct) {
    auto* piece = self.Get();
    if (!piece || !piece->_giftAnimator.Get()) co_return;
    auto flying = GiftAnimator::JumpToHideAsync(engine::Ref<GiftAnimator>(piece->_giftAnimator.Get()), ct);
    co_await flying;
}

engine::Task<void> UIDailyChallengeContent::PlayDoneAnimAsync(Self self, engine::CancellationToken ct) {
    auto* piece = self.Get();
    if (!piece) co_return;
    auto* transform = piece->GetTransform();
    // Shrunk before the delay starts, so the piece is invisible during the 0.3 second pause and
    // then grows for 0.8 seconds, 1.1 in all. OutBack overshoots full size briefly before
    // settling.
    transform->SetLocalScale({0, 0, 1});
    auto growing = engine::Tweens::Scale(transform, engine::Vector3{1, 1, 1}, DoneSeconds)
                       .SetDelay(DoneDelaySeconds)
                       .SetEase(engine::Ease::OutBack)
                       .AwaitCompletion(ct);
    co_await growing;
}

}  // namespace Game
