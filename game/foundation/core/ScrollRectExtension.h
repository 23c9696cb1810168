#pragma once

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
class RectTransform;
}  // namespace engine

// Normalised scroll positions that bring a child of a scroll view to the top, the bottom or the
// centre of its viewport. The vertical form is exact for content pivoted on its top edge, the
// horizontal form for content pivoted at its horizontal centre.
class ScrollRectExtension {
public:
    static float ScrollToBeTop(engine::ScrollRect* scrollRect, engine::GameObject* go);
    static float ScrollToBeBottom(engine::ScrollRect* scrollRect, engine::GameObject* go);
    static float ScrollToCenteringVertical(engine::ScrollRect* scrollRect, engine::GameObject* go);
    static float ScrollToCenteringHorizontal(engine::ScrollRect* scrollRect, engine::GameObject* go);
    static float GetVerticalNormalizedPositionToScrollToCentering(engine::ScrollRect* scrollRect,
                                                                  engine::GameObject* go);
    static float GetHorizontalNormalizedPositionToScrollToCentering(engine::ScrollRect* scrollRect,
                                                                    engine::GameObject* go);

private:
    static float ScrollToCoreVertical(engine::ScrollRect* scrollRect, engine::GameObject* go, float align);
    static float ScrollToCoreHorizontal(engine::ScrollRect* scrollRect, engine::GameObject* go, float align);
    static float CalculateNormalizedPositionToScrollVertical(engine::ScrollRect* scrollRect, engine::GameObject* go,
                                                             float align);
    static float CalculateNormalizedPositionToScrollHorizontal(engine::ScrollRect* scrollRect, engine::GameObject* go,
                                                               float align);
    static float GetPosY(engine::RectTransform* transform, engine::RectTransform* content);
    static float GetPosX(engine::RectTransform* transform, engine::RectTransform* content);
};
