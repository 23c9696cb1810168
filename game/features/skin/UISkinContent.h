#pragma once
// One skin on the skin screen: its thumbnail in a toggle of the page's group. The toggle is on
// while the skin is in use and takes taps only while it is owned.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/features/skin/SkinThumbnail.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace Game {

class UISkinContent : public engine::Component {
public:
    using Self = engine::Ref<UISkinContent>;

    struct Parts {
        engine::Toggle* Toggle = nullptr;
        engine::Image* SkinImage = nullptr;
        engine::GameObject* SkinShadow = nullptr;
        // Shown while the skin is locked (the lock, a dimming).
        std::vector<engine::GameObject*> ActiveObjectsWhenLock;
        engine::GameObject* FakeSelectedImage = nullptr;
        engine::GameObject* BackLightEffect = nullptr;
        // Shown in place of the picture for the skins that have none (no frame, no trail).
        engine::GameObject* EmptyCaption = nullptr;
    };
    void Bind(const Parts& parts);

    // Takes the key, shows its state from the skin record and starts loading its thumbnail.
    void Initialize(SkinKey skinKey);
    // Follows the key's state in the skin record.
    void RefreshButton();
    void Setup(SkinUnlockType skinUnlockType) { _skinUnlockType = skinUnlockType; }

    static engine::Task<void> FakeSelectedAsync(Self self, int millisecondsDuration, engine::CancellationToken ct);
    static engine::Task<void> UnlockAsync(Self self, engine::CancellationToken ct);

    Game::SkinKey SkinKey() const { return _skinKey; }
    SkinUnlockType SkinUnlockContentType() const { return _skinUnlockType; }
    bool IsLock() const;
    bool IsSelected() const;
    bool IsFakeSelected() const;
    std::shared_ptr<engine::Sprite> SkinSprite() const;
    // Raised when the player turns the toggle on.
    std::function<void(Game::SkinKey)> OnToggleSelected;

private:
    static engine::Task<void> LoadThumbnailAsync(Self self, Game::SkinKey key, engine::CancellationToken ct);

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Image> _skinImage;
    engine::Ref<engine::GameObject> _skinShadow, _fakeSelectedImage, _backLightEffect, _emptyCaption;
    std::vector<engine::Ref<engine::GameObject>> _activeObjectWhenLock;
    Game::SkinKey _skinKey = Game::SkinKey::None;
    SkinUnlockType _skinUnlockType = SkinUnlockType::Random;
};

}  // namespace Game
