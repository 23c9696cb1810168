/*
 * Two recursive walks over a subtree of transforms: the first lets groups compute preferred sizes,
 * the second applies fitters and places children. Both public calls run the same pair and differ
 * only in the force flag. The sizing walk has to finish first, because a group's PreferredSize is
 * valid only after its CalculateLayout.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

void CalculateTree(Transform* node) {
    GameObject* object = node->GetGameObject();
    if (!object->ActiveSelf() || object->IsDestroyed()) return;
    // Children first, so a parent group reads sizes its child groups computed in this pass.
    for (Transform* child : node->Children()) CalculateTree(child);
    for (auto* group : object->GetComponents<LayoutGroup>())
        if (group->Enabled()) group->CalculateLayout();
}

void PlaceTree(Transform* node, bool force) {
    GameObject* object = node->GetGameObject();
    if (!object->ActiveSelf() || object->IsDestroyed()) return;
    // Fitters run before groups, so a group places its children inside the size its rect has just
    // been given.
    for (auto* fitter : object->GetComponents<ContentSizeFitter>())
        if (fitter->Enabled()) fitter->Apply();
    for (auto* group : object->GetComponents<LayoutGroup>()) {
        if (!group->Enabled()) continue;
        bool needed = group->TakeNeedsLayout();
        if (!needed && !force) continue;
        group->SetLayout();
        group->TakeNeedsLayout();  // records what placing the children produced
    }
    auto children = node->Children();
    for (Transform* child : children) PlaceTree(child, force);
}

void Rebuild(RectTransform* root, bool force) {
    if (!root || !root->GetGameObject()->ActiveInHierarchy()) return;
    CalculateTree(root);
    PlaceTree(root, force);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) { Rebuild(root, true); }

void LayoutRebuilder::RebuildIfNeeded(RectTransform* root) { Rebuild(root, false); }

}  // namespace engine
