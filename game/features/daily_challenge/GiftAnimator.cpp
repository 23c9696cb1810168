/*
 * Keeps a gift box at rest on its calendar piece and flies it to the gift dialog. Setup records
 * the rest pose, Show restores it, and JumpToHideAsync moves, turns and enlarges the box, raises
 * its canvas and hides the object at the end. Since the flight leaves all of that changed, a box
 * has to go through Show before it is seen again.
 */
#include "game/features/daily_challenge/GiftAnimator.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/features/daily_challenge/UIDailyChallengeDialog.h"

namespace Game {

namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Catmull-Rom through p0, p1, p2 (the ends repeated), u from 0 to 1 over the whole path.
engine::Vector3 CatmullRom(const engine::Vector3 (&p)[3], float u) {
    // The first half of u covers p0 to p1 and the second p1 to p2: 0.25 is the middle of the first
    // stretch, 0.75 that of the second. At 0.5 the second stretch starts with t = 0, which gives
    // exactly p1, so the path has no jump.
    const int segment = u < 0.5f ? 0 : 1;
    const float t = std::fmin(1.0f, std::fmax(0.0f, u * 2.0f - static_cast<float>(segment)));
    const engine::Vector3 a = segment == 0 ? p[0] : p[0];
    const engine::Vector3 b = segment == 0 ? p[0] : p[1];
    const engine::Vector3 c = segment == 0 ? p[1] : p[2];
    const engine::Vector3 d = segment == 0 ? p[2] : p[2];
    auto axis = [t](float a0, float b0, float c0, float d0) {
        const float t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.0f * b0 + (-a0 + c0) * t + (2.0f * a0 - 5.0f * b0 + 4.0f * c0 - d0) * t2 +
                       (-a0 + 3.0f * b0 - 3.0f * c0 + d0) * t3);
    };
    return {axis(a.x, b.x, c.x, d.x), axis(a.y, b.y, c.y, d.y), axis(a.z, b.z, c.z, d.z)};
}

float CanvasScale(engine::GameObject* object) {
    auto* canvas = object ? object->GetComponentInParent<engine::Canvas>() : nullptr;
    auto* root = canvas ? canvas->RootCanvas() : nullptr;
    const float scale = root ? root->ScaleFactor() : 1.0f;
    // Callers multiply and divide by this, so a missing canvas or a scale of zero or less gives 1.
    return scale > 0 ? scale : 1.0f;
}

}  // namespace

void GiftAnimator::Setup(engine::Image* box, engine::Image* shadow, engine::Canvas* layer) {
    _boxSprite = engine::Ref<engine::Image>(box);
    _shadowSprite = engine::Ref<engine::Image>(shadow);
    _layer = engine::Ref<engine::Canvas>(layer);
    // Awake may have run when the component was added, with the references still empty, so the
    // rest pose is read again here.
    Awake();
}

void GiftAnimator::Awake() {
    if (auto* box = _boxSprite.Get()) {
        _defaultLocalPosition = box->GetTransform()->LocalPosition();
        _defaultLocalScale = box->GetTransform()->LocalScale();
    }
    if (auto* layer = _layer.Get()) _defaultSortingOrder = layer->SortingOrder();
}

double GiftAnimator::FlightSeconds(float referencePixels) {
    return static_cast<double>(referencePixels / PixelsPerUnit / JumpSpeed);
}

void GiftAnimator::Show() {
    GetGameObject()->SetActive(true);
    // Also keeps the Landing guard of a flight cut short from hiding the box after this show.
    _flying = false;
    if (auto* box = _boxSprite.Get()) {
        // First of all, or a tween still running on the box could overwrite the pose set below.
        engine::Tweens::Kill(box->GetTransform());
        box->GetTransform()->SetLocalPosition(_defaultLocalPosition);
        box->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        box->GetTransform()->SetLocalScale(_defaultLocalScale);
        box->SetAlpha(1.0f);
    }
    if (auto* layer = _layer.Get()) {
        layer->SetSortingOrder(_defaultSortingOrder);
        layer->SetOverrideSorting(false);
    }
    if (auto* shadow = _shadowSprite.Get()) shadow->SetAlpha(0.23f);
}

void GiftAnimator::Hide() { GetGameObject()->SetActive(false); }

engine::Task<void> GiftAnimator::JumpToHideAsync(Self self, engine::CancellationToken ct) {
    auto* gift = self.Get();
    auto* dialog = UIDailyChallengeDialog::Instance();
    if (!gift || !gift->_boxSprite.Get()) co_return;
    auto* box = gift->_boxSprite.Get()->GetTransform();
    const engine::Vector3 p0 = box->Position();
    // Without a dialog the target is the box's own place: the distance is 0, the flight takes 0 s,
    // and only the pulse is seen before the box is hidden.
    const engine::Vector3 target = dialog ? dialog->GetGiftBoxPosition() : p0;
    const float scale = CanvasScale(gift->GetGameObject());
    // The middle point is halfway across but already at the target's height, and lifted in z, so
    // the box climbs first and then swings in.
    const engine::Vector3 path[3] = {
        p0, {p0.x + (target.x - p0.x) * 0.5f, target.y, p0.z + JumpPower * PixelsPerUnit * scale}, target};
    gift->_flying = true;
    if (auto* shadow = gift->_shadowSprite.Get()) shadow->CrossFadeAlpha(0.0f, 0.5f);
    if (auto* layer = gift->_layer.Get()) {
        layer->SetOverrideSorting(true);
        layer->SetSortingOrder(MovingSortingOrder);
    }
    const engine::Vector3 d{target.x - p0.x, target.y - p0.y, target.z - p0.z};
    // Positions are in scaled canvas units, so the distance is divided by the scale to keep the
    // time equal on all screen sizes: 500 at scale 2 is 250 reference pixels, or 0.5 s.
    const double seconds = FlightSeconds(d.Magnitude() / scale);
    const engine::Vector3 startScale = box->LocalScale();
    const engine::Vector3 endScale{startScale.x * 2, startScale.y * 2, startScale.z * 2};
    const engine::Vector3 pulse{startScale.x * 1.2f, startScale.y * 1.2f, startScale.z * 1.2f};
    engine::Ref<engine::Transform> boxRef(box);
    auto sequence = engine::Tweens::CreateSequence();
    // Two yoyo loops go up to 1.2 and back in 0.2 s, ending at the scale from which the flight's
    // growth starts.
    sequence.Append(engine::Tweens::Scale(box, pulse, PulseSeconds).SetLoops(2, engine::LoopType::Yoyo));
    sequence.Append(engine::Tweens::FromTo<float>(
        [boxRef, path, startScale, endScale](float u) {
            auto* t = boxRef.Get();
            if (!t) return;
            // In-sine along the path; the wobble and the growth run evenly.
            const float eased = 1.0f - std::cos(u * std::numbers::pi_v<float> / 2.0f);
            // The easing delays the path: the middle point is reached at u = 2/3, while the tilt
            // peaks at 15 degrees at u = 0.5 and is back to 0 on landing.
            t->SetPosition(CatmullRom(path, eased));
            t->SetLocalEulerAngles({0, 0, 15.0f * (1.0f - std::fabs(2.0f * u - 1.0f))});
            t->SetLocalScale(Lerp(startScale, endScale, u));
        },
        0.0f, 1.0f, seconds));
    sequence.SetLink(gift->GetGameObject());
    // A flight cut short leaves no box hanging over the screens; the next show brings it back.
    struct Landing {
        Self Gift;
        ~Landing() {
            if (auto* g = Gift.Get(); g && g->_flying) {
                g->_flying = false;
                g->GetGameObject()->SetActive(false);
            }
        }
    };
    const Landing landing{self};
    auto flying = sequence.AwaitCompletion(ct);
    co_await flying;
    gift = self.Get();
    if (!gift) co_return;
    // Cleared before the coroutine ends, so the Landing guard finds nothing left to do.
    gift->_flying = false;
    gift->GetGameObject()->SetActive(false);
}

}  // namespace Game
