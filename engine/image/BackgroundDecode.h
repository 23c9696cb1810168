#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/PixelImage.h"

namespace engine {

// Decodes a JPEG or PNG (as DecodeImage) on the engine's worker thread, so a large picture costs
// the frame loop nothing. The result, or the ImageFormatException, reaches the task through the
// main-thread queue at the start of a later frame; it never completes inside the call. The picture
// comes as a handle, never copied on the way: the awaiter may move its pixels out.
Task<std::shared_ptr<PixelImage>> DecodeImageInBackground(std::string bytes, ImageLimits limits = {});

// Runs `job` on that worker thread, after the jobs given before it. The job may touch nothing the
// main thread owns: what it makes goes back through MainThreadDispatcher::Post.
void RunOnWorkerThread(std::function<void()> job);

}  // namespace engine
