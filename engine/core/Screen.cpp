/*
 * Stores the screen's size, density and orientation settings in one process-wide record that the
 * setters write and the getters read. Nothing here asks a window for its size; the values are the
 * defaults until someone sets them. The emulated orientation is worked out at each read, so a new
 * size shows at the next call.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int Width = 720;
    int Height = 1280;
    float Dpi = 160;
    ScreenOrientation Requested = ScreenOrientation::AutoRotation;
    bool Portrait = true, PortraitUpsideDown = true, LandscapeLeft = true, LandscapeRight = true;
    bool Tablet = false;
};
ScreenState s_screen;
}  // namespace

const char* ScreenOrientationName(ScreenOrientation orientation) {
    // `Landscape` has the same value as `LandscapeLeft`, so it can't have a case of its own and
    // comes out as "LandscapeLeft".
    switch (orientation) {
        case ScreenOrientation::Unknown: return "Unknown";
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

int Screen::Width() { return s_screen.Width; }
int Screen::Height() { return s_screen.Height; }
float Screen::Dpi() { return s_screen.Dpi; }

void Screen::SetSize(int width, int height) {
    s_screen.Width = width;
    s_screen.Height = height;
}

void Screen::SetDpi(float dpi) { s_screen.Dpi = dpi; }

ScreenOrientation Screen::Orientation() {
    return s_screen.Requested == ScreenOrientation::AutoRotation ? CurrentOrientation() : s_screen.Requested;
}

void Screen::SetOrientation(ScreenOrientation orientation) { s_screen.Requested = orientation; }

ScreenOrientation Screen::CurrentOrientation() {
    if (s_screen.Requested != ScreenOrientation::AutoRotation) return s_screen.Requested;
    // 1280 by 720 gives LandscapeLeft; 720 by 1280 gives Portrait, as does a square. The other two
    // directions are reported only when requested, since the shape can't tell them apart. The
    // autorotate flags play no part in this choice.
    return s_screen.Width > s_screen.Height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::AutorotateToPortrait() { return s_screen.Portrait; }
bool Screen::AutorotateToPortraitUpsideDown() { return s_screen.PortraitUpsideDown; }
bool Screen::AutorotateToLandscapeLeft() { return s_screen.LandscapeLeft; }
bool Screen::AutorotateToLandscapeRight() { return s_screen.LandscapeRight; }

void Screen::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    s_screen.Portrait = portrait;
    s_screen.PortraitUpsideDown = portraitUpsideDown;
    s_screen.LandscapeLeft = landscapeLeft;
    s_screen.LandscapeRight = landscapeRight;
}

bool Screen::IsTablet() { return s_screen.Tablet; }
void Screen::SetIsTablet(bool tablet) { s_screen.Tablet = tablet; }

// Brings back every default, including the 720 by 1280 size, so a real window's size has to be set
// again afterwards.
void Screen::Reset() { s_screen = ScreenState{}; }

}  // namespace engine
