/*
 * Splits a claimed amount into shares and flies one pooled sprite per share, handing the share to
 * a callback as its sprite lands. Play creates a Claim that the landing callbacks hold in common;
 * OnSpriteLanded counts on it, and EndClaim runs at the last landing. The coin loop starts after a
 * delay bound to _claimLifetime and fades out when the claim ends. Setup must supply a template
 * before Play, and Awake must create the audio source before the loop can sound.
 */
#include "game/shell/effects/ClaimFlight.h"

#include <algorithm>
#include <cmath>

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

// Kept on the heap and shared by the callbacks, so sprites that land after their claim was ended
// still count on their own claim and not on a newer one.
struct ClaimFlight::Claim {
    std::function<void(int)> OnSucked;
    int SpriteCount = 0;
    int Landed = 0;
};

ClaimFlight::ClaimFlight(engine::Component* owner, Options options) : _owner(owner), _options(options) {
    _generator.seed(engine::SecureRandomUInt32());
}

void ClaimFlight::Awake() {
    auto* source = _owner->GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    _loopSource = engine::Ref<engine::AudioSource>(source);
}

void ClaimFlight::Setup(UIGemOneAnimation* templateSprite) {
    // A null template drops the pool, after which Play refuses to start.
    if (!templateSprite) {
        _pool.reset();
        return;
    }
    templateSprite->GetGameObject()->SetActive(false);
    _pool = std::make_unique<UIObjectPool>(templateSprite->GetGameObject(), templateSprite->GetTransform()->Parent(),
                                           PoolCapacity, PoolMaxSize);
}

float ClaimFlight::Random01() {
    // An injected source may return exactly 1; the clamp keeps the result below 1, the same
    // half-open range as the generator's.
    if (_random) return std::clamp(_random(), 0.0f, std::nextafter(1.0f, 0.0f));
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_generator);
}

std::vector<int> ClaimFlight::Shares(int amount, int effectNum) {
    if (amount <= 0) return {};
    // Capped by the amount too, so no sprite carries zero: 2 with 30 effects gives 1 and 1. An
    // amount of 100 with 50 effects gives 30 sprites, 29 with 3 and the last with 100 - 87 = 13.
    const int n = std::min(std::min(effectNum, MaxEffectNum), amount);
    if (n <= 0) return {};
    std::vector<int> shares(static_cast<std::size_t>(n), amount / n);
    shares.back() = amount - (amount / n) * (n - 1);
    return shares;
}

bool ClaimFlight::Play(int amount, int effectNum, engine::Vector3 startPoint, engine::Vector3 endPoint,
                       std::function<void(int)> onSucked) {
    if (_bPlaying) {
        Logging::Warning("Can not play. Animation is not completed");
        return false;
    }
    const std::vector<int> shares = Shares(amount, effectNum);
    // An effectNum of 0 or less also ends here, before the pool is looked at.
    if (shares.empty()) return false;
    if (!_pool) {
        Logging::Warning("The claim effect has no sprite to fly.");
        return false;
    }

    // Set before the loop below, where onSucked can already be called; a Play made from inside
    // that callback is refused.
    _bPlaying = true;
    _playing.clear();
    auto claim = std::make_shared<Claim>();
    claim->OnSucked = std::move(onSucked);
    claim->SpriteCount = static_cast<int>(shares.size());
    _claim = claim;

    // Cancelled either by EndClaim or by the owner's destruction, whichever comes first.
    _claimLifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(_owner->GetCancellationTokenOnDestroy());
    if (_options.StartSounds) {
        if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Coin());
        StartLoopLater(engine::Ref<engine::Component>(_owner), this, _claimLifetime.Token()).Forget();
    }

    // Every sprite is set flying before any can land, so the landed count only ever meets the
    // whole count at the very end.
    const engine::Ref<engine::Component> owner(_owner);
    for (int share : shares) {
        auto* object = _pool->Get();
        auto* sprite = object ? object->GetComponent<UIGemOneAnimation>() : nullptr;
        if (!sprite) {
            // Counted as landed at once, so the claim still ends and its amount still arrives.
            ++claim->Landed;
            if (claim->OnSucked) claim->OnSucked(share);
            continue;
        }
        // The owner is tested before this is used, because the flight belongs to the owner and may
        // be gone with it.
        sprite->SetRandom([owner, this] { return owner ? Random01() : 0.0f; });
        _playing.emplace_back(sprite);
        // Staggers the departures: a random value of 0.5 gives 0.3 + 0.5 * 0.5 = 0.55 s.
        const float delay = DelayMin + (DelayMax - DelayMin) * Random01();
        engine::Ref<engine::GameObject> spriteObject(object);
        sprite->PlayAnimation(startPoint, endPoint, delay, _options.Spread, [owner, this, claim, spriteObject, share] {
            if (owner) OnSpriteLanded(claim, spriteObject.Get(), share);
        });
    }
    // If no share got a sprite, no landing will ever come, so the claim has to end here.
    if (claim->Landed >= claim->SpriteCount) EndClaim();
    return true;
}

// The share is reported before the count goes up, so during the last callback IsPlaying is still
// true and a new Play is refused.
void ClaimFlight::OnSpriteLanded(const std::shared_ptr<Claim>& claim, engine::GameObject* sprite, int share) {
    if (claim->OnSucked) claim->OnSucked(share);
    if (sprite && _pool) _pool->Return(sprite);
    // Liveness is tested first, so a dead reference is dropped without being followed.
    std::erase_if(_playing, [sprite](const auto& ref) { return !ref.IsAlive() || ref->GetGameObject() == sprite; });
    ++claim->Landed;
    // After ForceComplete _claim is empty, so those landings pay out their shares without ending
    // anything.
    if (claim == _claim && claim->Landed >= claim->SpriteCount) EndClaim();
}

void ClaimFlight::EndClaim() {
    if (!_bPlaying) return;
    _bPlaying = false;
    _claim.reset();
    // A loop not yet started never starts now.
    _claimLifetime.Cancel();
    FadeLoop();
}

void ClaimFlight::ForceComplete() {
    if (!_bPlaying) return;
    // Ended first, so the landings forced below find no current claim and cannot end it a second
    // time.
    EndClaim();
    // Completing a sprite returns it to the pool and edits the list, so walk a copy.
    auto sprites = _playing;
    for (auto& ref : sprites)
        if (auto* sprite = ref.Get()) sprite->ForceCompleteAnimation();
    _playing.clear();
}

engine::Task<void> ClaimFlight::StartLoopLater(engine::Ref<engine::Component> owner, ClaimFlight* flight,
                                               engine::CancellationToken token) {
    try {
        co_await engine::Delay(LoopStartDelay, engine::DelayType::UnscaledDeltaTime, token);
    } catch (const engine::OperationCanceledException&) {
        // The claim ended or the owner went before the delay ran out, so a short claim plays no
        // loop.
        co_return;
    }
    // The flight lives as long as its owner.
    if (owner) flight->StartLoop();
}

void ClaimFlight::StartLoop() {
    auto* source = _loopSource.Get();
    auto* map = AudioMap::Instance();
    // A missing source, map or clip only leaves the loop silent; the claim itself goes on.
    if (!source || !map || !map->CoinLoop()) return;
    // A fade left from the previous claim would pull the volume down and then stop the new loop.
    // The volume is set back to 1 below for the same reason.
    _loopFade.Kill();
    // Read afresh at each start; SetLoopMute covers a change made while the loop plays.
    source->SetMute(!SaveData::SettingDataSaver::Instance().Data().SoundEnabled);
    source->SetVolume(1.0f);
    source->SetClip(map->CoinLoop());
    source->Play();
}

void ClaimFlight::FadeLoop() {
    auto* source = _loopSource.Get();
    if (!source || !source->IsPlaying()) return;
    _loopFade.Kill();
    // The tween's callbacks hold the source itself, so they never reach back into the flight.
    engine::Ref<engine::AudioSource> handle = _loopSource;
    _loopFade = engine::Tweens::To<float>([handle] { return handle ? handle->Volume() : 0.0f; },
                                          [handle](float volume) {
                                              if (handle) handle->SetVolume(volume);
                                          },
                                          0.0f, LoopFadeDuration)
                    .SetLink(_owner->GetGameObject())
                    .OnComplete([handle] {
                        if (handle) handle->Stop();
                    });
}

void ClaimFlight::SetLoopMute(bool mute) {
    if (auto* source = _loopSource.Get()) source->SetMute(mute);
}

engine::AudioSource* ClaimFlight::LoopSource() const { return _loopSource.Get(); }

void ClaimFlight::Dispose() {
    // StartLoopLater holds a raw pointer to this flight, so its wait is cancelled before the
    // flight goes away.
    _claimLifetime.Cancel();
    _loopFade.Kill();
    _pool.reset();
}

}  // namespace Game
