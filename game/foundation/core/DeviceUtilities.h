#pragma once

#include "engine/core/Screen.h"

// Screen-orientation helpers for start-up, the settings dialog's rotate button and layouts.
class DeviceUtilities {
public:
    // A quarter turn: portrait -> landscape left -> portrait upside down -> landscape right ->
    // portrait; anything else goes to portrait. The new orientation is fixed and returned.
    static engine::ScreenOrientation RotateScreen();
    static engine::ScreenOrientation CurrentScreenOrientation();
    // Tablets keep the orientation they are held in; phones (and odd readings) get portrait.
    static void FixScreenOrientation();
    static bool IsPortrait();
    static bool IsPortrait(engine::ScreenOrientation screenOrientation);
};
