#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/PixelImage.h"

namespace engine {

// Decodes a JPEG or PNG (as DecodeImage) on the engine's worker thread, so a large picture costs
// the frame loop nothing. The result, or the ImageFormatException, reaches the task through the
// main-thread queue at the start of a later frame; it never completes inside the call.
Task<PixelImage> DecodeImageInBackground(std::string bytes, ImageLimits limits = {});

}  // namespace engine
