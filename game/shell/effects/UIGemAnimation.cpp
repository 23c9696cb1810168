/*
 * Splits a gem amount over pooled sprites, flies them, reports each share on landing and runs a
 * coin loop alongside. PlayClaimAnimation launches the sprites, and each completion comes back
 * through OnSpriteLanded until the landed count reaches the sprite count and EndClaim closes the
 * claim. Setup must have built the pool first, or claims are refused. The loop has its own path: a
 * delayed start that the end of the claim cancels, and a fade if it is already playing.
 */
#include "game/shell/effects/UIGemAnimation.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/shell/effects/UIGemOneAnimation.h"

namespace Game {

// Held by the sprite callbacks as well as by _claim, so it outlives the reset in EndClaim and late
// landings can still report their shares.
struct UIGemAnimation::Claim {
    std::function<void(int)> OnSucked;
    int SpriteCount = 0;
    int Landed = 0;
};

void UIGemAnimation::Awake() {
    _generator.seed(engine::SecureRandomUInt32());
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    _loopSource = engine::Ref<engine::AudioSource>(source);
}

void UIGemAnimation::Setup(UIGemOneAnimation* templateSprite) {
    _uiGemOneAnimation = engine::Ref<UIGemOneAnimation>(templateSprite);
    // Without a template there is no pool, and later claims are refused with a warning.
    if (!templateSprite) {
        _effectPool.reset();
        return;
    }
    templateSprite->GetGameObject()->SetActive(false);
    _effectPool = std::make_unique<UIObjectPool>(templateSprite->GetGameObject(),
                                                 templateSprite->GetTransform()->Parent(), PoolCapacity, PoolMaxSize);
}

void UIGemAnimation::SetRandom(std::function<float()> random) { _random = std::move(random); }

float UIGemAnimation::Random01() {
    // A supplied source may return exactly 1, which is brought down to the largest float below 1
    // to keep the range half open.
    if (_random) return std::clamp(_random(), 0.0f, std::nextafter(1.0f, 0.0f));
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_generator);
}

std::vector<int> UIGemAnimation::Shares(int claimGem, int effectNum) {
    if (claimGem <= 0) return {};
    // Capping by the gem count gives every sprite at least one gem: 3 gems asked for with 15
    // sprites fly as 3.
    const int n = std::min(std::min(effectNum, MaxEffectNum), claimGem);
    if (n <= 0) return {};
    std::vector<int> shares(static_cast<std::size_t>(n), claimGem / n);
    // The last share takes what the division leaves over. 10 gems on 4 sprites give 2, 2, 2 and 10
    // - 2 * 3 = 4, so the sum is always the claim.
    shares.back() = claimGem - (claimGem / n) * (n - 1);
    return shares;
}

bool UIGemAnimation::PlayClaimAnimation(int claimGem, int effectNum, engine::Vector3 startPoint,
                                        engine::Vector3 endPoint, std::function<void(int)> onSucked) {
    if (_bPlaying) {
        Logging::Warning("Can not play. Animation is not completed");
        return false;
    }
    const std::vector<int> shares = Shares(claimGem, effectNum);
    if (shares.empty()) return false;
    if (!_effectPool) {
        Logging::Warning("UIGemAnimation has no sprite to fly.");
        return false;
    }

    // Set before any callback can run, so a callback in the launch loop that asks for another
    // claim is refused.
    _bPlaying = true;
    _playingGemOneAnimationList.clear();
    auto claim = std::make_shared<Claim>();
    claim->OnSucked = std::move(onSucked);
    claim->SpriteCount = static_cast<int>(shares.size());
    _claim = claim;

    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Coin());
    // Linked to this object's destruction, so the pending loop start is dropped by whichever comes
    // first, the end of the claim or the end of the object.
    _claimLifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy());
    StartLoopLater(engine::Ref<UIGemAnimation>(this), _claimLifetime.Token()).Forget();

    // Every sprite is set flying before any can land, so the landed count only ever meets the
    // whole count at the very end.
    for (int share : shares) {
        auto* object = _effectPool->Get();
        auto* sprite = object ? object->GetComponent<UIGemOneAnimation>() : nullptr;
        if (!sprite) {
            // Counted as landed at once, so the claim still ends and its gems still arrive.
            ++claim->Landed;
            if (claim->OnSucked) claim->OnSucked(share);
            continue;
        }
        engine::Ref<UIGemAnimation> self(this);
        // The sprite keeps this source after the claim, hence the Ref: once the effect is gone it
        // yields 0 instead of reaching a dead object.
        sprite->SetRandom([self] { return self ? self->Random01() : 0.0f; });
        _playingGemOneAnimationList.emplace_back(sprite);
        const float delay = DelayMin + (DelayMax - DelayMin) * Random01();
        engine::Ref<engine::GameObject> spriteObject(object);
        sprite->PlayAnimation(startPoint, endPoint, delay, true, [self, claim, spriteObject, share] {
            if (auto* effect = self.Get()) effect->OnSpriteLanded(claim, spriteObject.Get(), share);
        });
    }
    // True here only when no sprite could be had at all. If 2 of 5 were missing, the count starts
    // at 2 and the three real landings end the claim.
    if (claim->Landed >= claim->SpriteCount) EndClaim();
    return true;
}

void UIGemAnimation::OnSpriteLanded(const std::shared_ptr<Claim>& claim, engine::GameObject* sprite, int share) {
    // The share is reported before the landing is counted, so during the last sprite's callback
    // the claim still counts as playing and a new one is refused.
    if (claim->OnSucked) claim->OnSucked(share);
    if (sprite && _effectPool) _effectPool->Return(sprite);
    // Entries whose sprite has died are dropped along with the one that landed.
    std::erase_if(_playingGemOneAnimationList,
                  [sprite](const auto& ref) { return !ref.IsAlive() || ref->GetGameObject() == sprite; });
    ++claim->Landed;
    // After a forced completion _claim no longer matches, so a landing from that claim cannot end
    // a later one.
    if (claim == _claim && claim->Landed >= claim->SpriteCount) EndClaim();
}

void UIGemAnimation::EndClaim() {
    if (!_bPlaying) return;
    _bPlaying = false;
    _claim.reset();
    // A loop not yet started never starts now.
    _claimLifetime.Cancel();
    FadeLoop();
}

void UIGemAnimation::ForceCompleteClaimAnimation() {
    if (!_bPlaying) return;
    auto claim = _claim;
    // Ending first clears _claim, so the landings forced below report their shares and return
    // their sprites but skip the end check in OnSpriteLanded.
    EndClaim();
    // Completing a sprite returns it to the pool and edits the list, so walk a copy.
    auto sprites = _playingGemOneAnimationList;
    for (auto& ref : sprites)
        if (auto* sprite = ref.Get()) sprite->ForceCompleteAnimation();
    _playingGemOneAnimationList.clear();
}

engine::Task<void> UIGemAnimation::StartLoopLater(engine::Ref<UIGemAnimation> self, engine::CancellationToken token) {
    try {
        // Counted in unscaled time, so a change of game speed does not shift the start.
        // Cancellation arrives as an exception, and catching it lets a claim that ended early
        // finish without a loop.
        co_await engine::Delay(LoopStartDelay, engine::DelayType::UnscaledDeltaTime, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (auto* effect = self.Get()) effect->StartLoop();
}

void UIGemAnimation::StartLoop() {
    auto* source = _loopSource.Get();
    auto* map = AudioMap::Instance();
    if (!source || !map || !map->CoinLoop()) return;
    // A fade left from the previous claim works on this same source and would pull the volume down
    // and then stop the new loop.
    _loopFade.Kill();
    // The sound setting is read only at the start; a change during the loop has to come through
    // SetLoopMute.
    source->SetMute(!SaveData::SettingDataSaver::Instance().Data().SoundEnabled);
    source->SetVolume(1.0f);
    source->SetClip(map->CoinLoop());
    source->Play();
}

void UIGemAnimation::FadeLoop() {
    auto* source = _loopSource.Get();
    // A claim that ended before its loop began has nothing to fade.
    if (!source || !source->IsPlaying()) return;
    _loopFade.Kill();
    // The tween callbacks hold a Ref to the source and check it on each use, since the source may
    // be gone before the fade completes.
    engine::Ref<engine::AudioSource> handle = _loopSource;
    _loopFade = engine::Tweens::To<float>([handle] { return handle ? handle->Volume() : 0.0f; },
                                          [handle](float volume) {
                                              if (handle) handle->SetVolume(volume);
                                          },
                                          0.0f, LoopFadeDuration)
                    .SetLink(GetGameObject())
                    .OnComplete([handle] {
                        if (handle) handle->Stop();
                    });
}

void UIGemAnimation::SetLoopMute(bool mute) {
    if (auto* source = _loopSource.Get()) source->SetMute(mute);
}

engine::AudioSource* UIGemAnimation::LoopSource() const { return _loopSource.Get(); }

void UIGemAnimation::OnDestroy() {
    // Cancelling first keeps a loop start that is still waiting from running during teardown.
    _claimLifetime.Cancel();
    _loopFade.Kill();
    _effectPool.reset();
}

}  // namespace Game
