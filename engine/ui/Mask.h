#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the children of its object to the object's rect, for drawing and for hit tests. The
// object's own graphic is the mask's shape in spirit; we clip to its rect, and draw the graphic
// itself only when ShowMaskGraphic is on.
class Mask : public Component {
public:
    ENGINE_CLONEABLE(Mask)
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine
