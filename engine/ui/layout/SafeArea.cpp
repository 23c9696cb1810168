/*
 * Keeps one optional override rectangle for the whole program; without it, GetRect works out the
 * full screen anew on each call.
 */
#include "engine/ui/layout/SafeArea.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
std::optional<Rect>& Stored() {
    static std::optional<Rect> rect;
    return rect;
}
// Drops an override left from before the load.
ENGINE_ON_APPLICATION_LOAD("engine::SafeArea", [] { Stored().reset(); });
}  // namespace

Rect SafeArea::GetRect() {
    if (Stored()) return *Stored();
    return {0, 0, static_cast<float>(std::max(0, Screen::Width())), static_cast<float>(std::max(0, Screen::Height()))};
}

void SafeArea::SetRect(std::optional<Rect> rect) { Stored() = rect; }

}  // namespace engine
