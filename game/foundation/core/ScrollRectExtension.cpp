/*
 * Turns a child's place inside a scroll view's content into a normalised scroll position from 0 to
 * 1. The public methods differ in axis, in alignment and in whether they also apply the result;
 * they all end in one of the two Calculate methods. Those check the arguments, measure content,
 * viewport and child, and get the child's lower or left edge from GetPosY or GetPosX. No state is
 * kept, so layout must be up to date when a call is made.
 */
#include "game/foundation/core/ScrollRectExtension.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;

namespace {

RectTransform* RectOf(GameObject* go) {
    auto* rect = go ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr;
    if (!rect) throw engine::ArgumentException("The child needs a RectTransform.", "go");
    return rect;
}

// Checked before anything is measured, so the callers below may use the scroll view, its content
// and its viewport without further tests.
void Require(ScrollRect* scrollRect) {
    if (!scrollRect || !scrollRect->Content() || !scrollRect->Viewport())
        throw engine::ArgumentException("The scroll view needs its content and viewport.", "scrollRect");
}

float Clamp01OrZero(float n) { return n < 0 ? 0.0f : std::min(n, 1.0f); }

}  // namespace

float ScrollRectExtension::ScrollToBeTop(ScrollRect* s, GameObject* go) { return ScrollToCoreVertical(s, go, 1.0f); }
float ScrollRectExtension::ScrollToBeBottom(ScrollRect* s, GameObject* go) { return ScrollToCoreVertical(s, go, 0.0f); }
float ScrollRectExtension::ScrollToCenteringVertical(ScrollRect* s, GameObject* go) {
    return ScrollToCoreVertical(s, go, 0.5f);
}
float ScrollRectExtension::ScrollToCenteringHorizontal(ScrollRect* s, GameObject* go) {
    return ScrollToCoreHorizontal(s, go, 0.5f);
}
float ScrollRectExtension::GetVerticalNormalizedPositionToScrollToCentering(ScrollRect* s, GameObject* go) {
    return CalculateNormalizedPositionToScrollVertical(s, go, 0.5f);
}
float ScrollRectExtension::GetHorizontalNormalizedPositionToScrollToCentering(ScrollRect* s, GameObject* go) {
    return CalculateNormalizedPositionToScrollHorizontal(s, go, 0.5f);
}

float ScrollRectExtension::ScrollToCoreVertical(ScrollRect* s, GameObject* go, float align) {
    float position = CalculateNormalizedPositionToScrollVertical(s, go, align);
    // The calculation must come first: it throws on a null or incomplete scroll view, so this
    // dereference is reached only with a checked one.
    s->SetVerticalNormalizedPosition(position);
    return position;
}

float ScrollRectExtension::ScrollToCoreHorizontal(ScrollRect* s, GameObject* go, float align) {
    float position = CalculateNormalizedPositionToScrollHorizontal(s, go, align);
    s->SetHorizontalNormalizedPosition(position);
    return position;
}

// With `align` 0 the lower edges of child and viewport meet, with 1 the upper edges, with 0.5 the
// middles.
float ScrollRectExtension::CalculateNormalizedPositionToScrollVertical(ScrollRect* s, GameObject* go, float align) {
    Require(s);
    RectTransform* child = RectOf(go);
    float content = s->Content()->Rect().height;
    float viewport = s->Viewport()->Rect().height;
    // With nothing to scroll the divisor below would be zero or negative.
    if (content <= viewport) return 0;
    float p = GetPosY(child, s->Content());
    float h = child->Rect().height;
    // `content + p` is the height of the child's lower edge above the content's lower edge. For
    // content 1000, viewport 400 and a child 100 high with p = -500, centring gives (1000 - 500 +
    // 50 - 200) / 600, about 0.58.
    return Clamp01OrZero((content + p + h * align - viewport * align) / (content - viewport));
}

float ScrollRectExtension::CalculateNormalizedPositionToScrollHorizontal(ScrollRect* s, GameObject* go, float align) {
    Require(s);
    RectTransform* child = RectOf(go);
    float content = s->Content()->Rect().width;
    float viewport = s->Viewport()->Rect().width;
    if (content <= viewport) return 0;
    float p = GetPosX(child, s->Content());
    float w = child->Rect().width;
    // Here p counts from the content's middle, so half the width moves the origin to its left
    // edge. With content 1000, viewport 400, p = 100 and w = 100, centring gives (500 + 100 + 50 -
    // 200) / 600 = 0.75.
    return Clamp01OrZero((content * 0.5f + p + w * align - viewport * align) / (content - viewport));
}

float ScrollRectExtension::GetPosY(RectTransform* transform, RectTransform* content) {
    float y = transform->LocalPosition().y;
    // A direct child's local position is already in the content's space; a deeper one is relative
    // to its own parent and has to be converted.
    if (transform->Parent() != content) {
        // Overlay canvases: world space is screen space.
        engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(transform->Position());
        engine::Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content, screen, local)) y = local.y;
    }
    // Moves from the pivot to the lower edge: a pivot at -450 in the middle of a child 100 high
    // gives -450 - 50 = -500.
    return y + transform->Rect().YMin();
}

float ScrollRectExtension::GetPosX(RectTransform* transform, RectTransform* content) {
    float x = transform->LocalPosition().x;
    if (transform->Parent() != content) {
        engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(transform->Position());
        engine::Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content, screen, local)) x = local.x;
    }
    return x + transform->Rect().XMin();
}
