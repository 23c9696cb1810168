#pragma once

namespace engine {

class RectTransform;

// Runs layout over a subtree: first every group works out its preferred size (children first),
// then from the top down each fitter sizes its rect and each group places its children.
class LayoutRebuilder {
public:
    // Every group places its children, changed or not.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Only groups whose inputs changed place their children (the UI loop's per-frame pass).
    static void RebuildIfNeeded(RectTransform* root);
};

}  // namespace engine
