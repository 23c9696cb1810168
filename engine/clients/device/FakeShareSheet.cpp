/*
 * Keeps each share in Calls, unless a message is set to throw; a share that throws is not
 * recorded.
 */
#include "engine/clients/device/FakeShareSheet.h"

#include "engine/storage/FileSystem.h"

namespace engine {

void FakeShareSheet::Share(const std::string& text, const std::string& url,
                           const std::optional<std::string>& filePath) {
    if (ThrowMessage) throw std::runtime_error(*ThrowMessage);
    // The file is looked up during the call, so deleting it afterwards does not change
    // FileExisted.
    Calls.push_back({text, url, filePath, filePath && FileSystem::FileExists(*filePath)});
}

}  // namespace engine
