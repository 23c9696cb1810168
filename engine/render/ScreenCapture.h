#pragma once
// Screenshots for the developer tools: the current frame, or one camera alone with its alpha
// kept, rendered off screen and written as PNG. Relative paths ("Screenshot/Level_1_Normal.png")
// land under the capture folder (the command line's, else the data folder; never the working
// folder), with their folders made as needed; each file is written whole or not at all.
#include <string>

#include "engine/image/PixelImage.h"

namespace engine {

class Camera;

class ScreenCapture {
public:
    // Empty: the application's persistent data folder.
    static void SetOutputFolder(std::string folder);
    static std::string OutputFolder();

    // The full path `relativePath` is written to. ArgumentException for an absolute path, a ".."
    // step or an empty name, so a name from outside cannot leave the capture folder.
    static std::string ResolvePath(const std::string& relativePath);

    // The frame as the next render would draw it, opaque. Returns the written path; IOException
    // when the backend cannot render off screen or the file cannot be written.
    static std::string CaptureScreenshot(const std::string& relativePath);
    // One camera alone at its pixel size; what it leaves clear stays transparent.
    static std::string CaptureCamera(Camera& camera, const std::string& relativePath);

    // Encodes and writes atomically, making the folders.
    static void WritePng(const std::string& fullPath, const PixelImage& image);
};

}  // namespace engine
