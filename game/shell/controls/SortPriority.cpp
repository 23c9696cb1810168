/*
 * Reorders the prioritised children of a parent by moving them to the end one after another.
 */
#include "game/shell/controls/SortPriority.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void SortPriority::SortChildren(engine::Transform* parent) {
    if (!parent) return;
    std::vector<std::pair<int, engine::Transform*>> rows;
    for (auto* child : parent->Children())
        if (auto* priority = child->GetGameObject()->GetComponent<SortPriority>())
            rows.emplace_back(priority->Priority(), child);
    // Children with priorities 1, 3, none, 3 end up as none, 3, 3, 1, the two 3s in their old
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& row : rows) row.second->SetAsLastSibling();
}

}  // namespace Game
