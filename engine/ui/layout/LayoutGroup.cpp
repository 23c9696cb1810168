/*
 * Provides what the concrete groups build on: the list of children to lay out, change detection,
 * alignment arithmetic and the placing of one child on one axis. LayoutUtility answers size
 * questions about a single rect, and may in turn ask a nested group for its PreferredSize.
 * TakeNeedsLayout compares a hash of settings, own size and children with the last one, so changes
 * that never call SetDirty can still be noticed.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <bit>
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

namespace {

// Depends on order, so the same values mixed in another sequence give a different hash.
void Mix(std::size_t& hash, std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }
void MixFloat(std::size_t& hash, float value) { Mix(hash, std::bit_cast<std::uint32_t>(value)); }

}  // namespace

RectTransform* LayoutGroup::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    if (!GetTransform()) return children;
    for (Transform* child : GetTransform()->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Looks at the child's own active flag, not at its parents'.
        if (!rect || !rect->GetGameObject()->ActiveSelf() || rect->GetGameObject()->IsDestroyed()) continue;
        if (auto* element = rect->GetGameObject()->GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout())
            continue;
        children.push_back(rect);
    }
    return children;
}

// Asking uses up the answer: the dirty flag is cleared and the hash stored, so a second call with
// nothing changed returns false.
bool LayoutGroup::TakeNeedsLayout() {
    std::size_t hash = SettingsHash();
    MixFloat(hash, _padding.Left);
    MixFloat(hash, _padding.Right);
    MixFloat(hash, _padding.Top);
    MixFloat(hash, _padding.Bottom);
    Mix(hash, static_cast<std::size_t>(_childAlignment));
    if (auto* rect = GetRectTransform()) {
        Vector2 size = rect->Size();
        MixFloat(hash, size.x);
        MixFloat(hash, size.y);
    }
    for (RectTransform* child : RectChildren()) {
        // The child's address makes adding, removing or reordering children show up even when all
        // sizes are equal.
        Mix(hash, std::hash<const void*>{}(child));
        Vector2 size = child->Size();
        MixFloat(hash, size.x);
        MixFloat(hash, size.y);
        // Catches content that wants another size while the child's rect is still the old one.
        MixFloat(hash, LayoutUtility::GetPreferredSize(child, 0));
        MixFloat(hash, LayoutUtility::GetPreferredSize(child, 1));
    }
    bool needed = _dirty || hash != _lastHash;
    _dirty = false;
    _lastHash = hash;
    return needed;
}

// Reads the alignment as a 3 by 3 table in row order and returns 0, 0.5 or 1. Slot 5 is column 2,
// row 1: 1.0 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int slot = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(slot % 3) * 0.5f : static_cast<float>(slot / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    auto* rect = GetRectTransform();
    float size = rect ? rect->Size()[axis] : 0;
    float available = size - (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float surplus = available - requiredSpace;
    // Size 300 with padding 10 on both sides and 200 required leaves a surplus of 80; centred, the
    // block starts at 10 + 40 = 50.
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

// `position` is the distance from the parent's left or top edge to the child's near edge. The
// child is anchored to that edge, which replaces its former anchors on this axis only.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    Vector2 anchorMin = child->AnchorMin(), anchorMax = child->AnchorMax();
    Vector2 sizeDelta = child->SizeDelta(), anchored = child->AnchoredPosition();
    Vector2 pivot = child->Pivot();
    float anchor = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // Moves from the near edge to the pivot. Position 20, size 100 and pivot 0.5 give 70 on x and
    // -70 on y, where up is positive.
    anchored[axis] = axis == 0 ? position + size * pivot.x : -position - size * (1.0f - pivot.y);
    // Unchanged values are not written back to the child.
    if (child->AnchorMin() != anchorMin || child->AnchorMax() != anchorMax) child->SetAnchors(anchorMin, anchorMax);
    if (child->SizeDelta() != sizeDelta) child->SetSizeDelta(sizeDelta);
    if (child->AnchoredPosition() != anchored) child->SetAnchoredPosition(anchored);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (!rect) return 0;
    const GameObject* object = rect->GetGameObject();
    if (auto* element = object->GetComponent<LayoutElement>(); element && element->Enabled()) {
        float value = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (value >= 0) return value;
    }
    // The first enabled group settles the size, even at 0; graphics are asked only when there is
    // none.
    for (auto* group : object->GetComponents<LayoutGroup>())
        if (group->Enabled()) return group->PreferredSize()[axis];
    for (auto* graphic : object->GetComponents<Graphic>())
        if (graphic->Enabled())
            if (auto size = graphic->PreferredSize()) return (*size)[axis];
    return 0;
}

// Only an enabled LayoutElement can make a child flexible; the default of 0 gives it no share of
// spare room.
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    if (!rect) return 0;
    if (auto* element = rect->GetGameObject()->GetComponent<LayoutElement>(); element && element->Enabled()) {
        float value = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (value >= 0) return value;
    }
    return 0;
}

}  // namespace engine
