#pragma once

#include "engine/core/Transform.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"

namespace Game::PhotoCropperBuilder {

// The cropper's full-screen overlay in the game's theme: the photo in a clipped viewport, the
// dimmed surround, the frame with its corner handles, and Cancel, Rotate, Flip and Use. Hidden.
PhotoCropper* Create(engine::Transform* parent);

}  // namespace Game::PhotoCropperBuilder
