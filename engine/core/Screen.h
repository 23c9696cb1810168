#pragma once

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    Landscape = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

const char* ScreenOrientationName(ScreenOrientation orientation);

// The screen in pixels. On the desktop the window stands for the screen, and the orientation is
// emulated from the window's shape unless a fixed one has been set.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Set by the backend when the window changes, or by tests.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    // The requested orientation; AutoRotation reports the one the window's shape gives.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // What the device is showing now (never AutoRotation).
    static ScreenOrientation CurrentOrientation();

    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();
    static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

    // A device-class setting; phone unless told otherwise.
    static bool IsTablet();
    static void SetIsTablet(bool tablet);

    static void Reset();
};

}  // namespace engine
