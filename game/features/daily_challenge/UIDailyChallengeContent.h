#pragma once
// One day piece of a calendar page: its part of the page picture (shown once the day is
// cleared), the day's number (shown until then), and a gift box on gift days or a gem otherwise.
// A piece holds only a share of the page picture; the page's picture loader owns it.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace Game {

class GiftAnimator;

class UIDailyChallengeContent : public engine::Component {
public:
    static constexpr double DoneDelaySeconds = 0.3;
    static constexpr double DoneSeconds = 0.8;

    struct Parts {
        engine::Text* Text = nullptr;       // optional
        GiftAnimator* Gift = nullptr;       // optional
        engine::GameObject* Gem = nullptr;  // optional
        engine::RawImage* Picture = nullptr;
        // The part of the page picture this piece shows.
        engine::Rect Uv{0, 0, 1, 1};
    };
    void Setup(const Parts& parts);

    using Self = engine::Ref<UIDailyChallengeContent>;
    // -1: the frame or the whole-picture piece of a complete page.
    void Initialize(std::shared_ptr<engine::Texture2D> texture, int day);
    void Show(int today);
    static engine::Task<void> JumpToHideGiftBoxAsync(Self self, engine::CancellationToken ct);
    // Grows from nothing to full size, out-back, after a short pause.
    static engine::Task<void> PlayDoneAnimAsync(Self self, engine::CancellationToken ct);

    int Day() const { return _day; }
    bool IsPictureShown() const;
    bool IsLabelShown() const;
    bool HasTexture() const;
    GiftAnimator* Gift() const;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<GiftAnimator> _giftAnimator;
    engine::Ref<engine::GameObject> _gem;
    engine::Ref<engine::RawImage> _picture;
    engine::Rect _uv{0, 0, 1, 1};
    int _day = -1;
};

}  // namespace Game
