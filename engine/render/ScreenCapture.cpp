/*
 * Saves rendered pictures as PNG files under one folder. Both captures take the same route:
 * ResolvePath checks the name, the renderer draws off screen, and WritePng encodes and stores the
 * result. The name is checked first, so a bad one throws before anything is drawn. The folder is
 * static state shared by all calls.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void ScreenCapture::SetOutputFolder(std::string folder) { Folder() = std::move(folder); }

std::string ScreenCapture::OutputFolder() { return Folder().empty() ? Application::PersistentDataPath() : Folder(); }

std::string ScreenCapture::ResolvePath(const std::string& relativePath) {
    namespace fs = std::filesystem;
    const fs::path path(relativePath);
    // On Windows "C:a.png" has a root name yet isn't absolute, and "/a.png" has a root directory
    // but no drive, so each is tested.
    if (relativePath.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        throw ArgumentException("A capture path must be relative to the capture folder: '" + relativePath + "'");
    // Refuses any ".." step, even in "a/../b.png", which would stay inside.
    for (const auto& step : path)
        if (step == "..") throw ArgumentException("A capture path may not leave its folder: '" + relativePath + "'");
    // Catches "Screenshot/", which names only a folder.
    if (!path.has_filename()) throw ArgumentException("A capture path needs a file name: '" + relativePath + "'");
    const std::string root = OutputFolder();
    if (root.empty()) throw InvalidOperationException("No folder for captures has been set");
    return (fs::path(root) / path).lexically_normal().string();
}

void ScreenCapture::WritePng(const std::string& fullPath, const PixelImage& image) {
    // Thrown before any folder is made, so an empty image leaves nothing on disk.
    if (image.Empty()) throw IOException("Nothing was drawn to capture into " + fullPath);
    const auto folder = std::filesystem::path(fullPath).parent_path();
    if (!folder.empty()) FileSystem::EnsureDirectory(folder.string());
    const auto bytes = EncodePng(image);
    FileSystem::WriteFileAtomic(fullPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ScreenCapture::CaptureScreenshot(const std::string& relativePath) {
    const std::string path = ResolvePath(relativePath);
    // A local list, so Renderer::LastDrawList() still gives the presented frame.
    DrawList list;
    Renderer::BuildDrawList(list);
    auto image = Renderer::Backend().RenderToImage(list);
    if (!image) throw IOException("This renderer cannot draw off screen; no screenshot was taken");
    // As the screen shows it: opaque.
    for (std::size_t i = 3; i < image->Pixels.size(); i += 4) image->Pixels[i] = 255;
    WritePng(path, *image);
    return path;
}

std::string ScreenCapture::CaptureCamera(Camera& camera, const std::string& relativePath) {
    const std::string path = ResolvePath(relativePath);
    auto image = Renderer::RenderCamera(camera);
    if (!image) throw IOException("This renderer cannot draw a camera off screen; no capture was taken");
    WritePng(path, *image);
    return path;
}

}  // namespace engine
