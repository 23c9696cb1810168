#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

// The part of the screen clear of notches and rounded corners, in screen pixels (bottom-left
// origin). The full screen unless a backend or a test sets one.
class SafeArea {
public:
    static Rect GetRect();
    // nullopt: back to the full screen.
    static void SetRect(std::optional<Rect> rect);
};

}  // namespace engine
