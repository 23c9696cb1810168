/*
 * Plays a chime and flies one pooled glitter sprite per call, returning it to the pool when its
 * animation completes. Setup builds the pool from a template; calls share nothing else, so flights
 * can overlap.
 */
#include "game/shell/effects/UIGlitterAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/shell/effects/UIGlitterOneAnimation.h"

namespace Game {

void UIGlitterAnimation::Setup(UIGlitterOneAnimation* templateSprite) {
    if (!templateSprite) {
        // With the pool gone, later claims take the no-sprite path below and report at once.
        _effectPool.reset();
        return;
    }
    templateSprite->GetGameObject()->SetActive(false);
    _effectPool = std::make_unique<UIObjectPool>(templateSprite->GetGameObject(),
                                                 templateSprite->GetTransform()->Parent(), PoolCapacity, PoolMaxSize);
}

void UIGlitterAnimation::PlayClaimAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                            std::function<void()> onSucked) {
    // Played before a sprite is looked for, so the chime is heard even when nothing can fly.
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Glitter());
    auto* object = _effectPool ? _effectPool->Get() : nullptr;
    auto* sprite = object ? object->GetComponent<UIGlitterOneAnimation>() : nullptr;
    if (!sprite) {
        // Nothing to draw: the caller still hears the landing.
        Logging::Warning("UIGlitterAnimation has no sprite to fly.");
        if (onSucked) onSucked();
        return;
    }
    engine::Ref<UIGlitterAnimation> self(this);
    engine::Ref<engine::GameObject> spriteObject(object);
    sprite->PlayAnimation(startPoint, endPoint, [self, spriteObject, onSucked = std::move(onSucked)] {
        // The caller is told whether or not the effect still exists. The pool is checked again
        // because Setup may have dropped it during the flight.
        if (onSucked) onSucked();
        if (auto* effect = self.Get(); effect && effect->_effectPool && spriteObject)
            effect->_effectPool->Return(spriteObject.Get());
    });
}

void UIGlitterAnimation::OnDestroy() { _effectPool.reset(); }

}  // namespace Game
