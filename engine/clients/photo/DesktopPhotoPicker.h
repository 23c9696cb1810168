#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clients/photo/PhotoPicker.h"

namespace engine {

// A desktop has no photo library dialog: the player hands a file over by dropping it on the
// window, by `--photo FILE`, or from the in-game list of the pictures folder. A file that arrives
// while nobody picks is kept for the next pick and announced through OnPhotoOffered, so the game
// can start a new puzzle from it. There is no camera.
class DesktopPhotoPicker : public PhotoPicker {
public:
    bool IsSourceAvailable(PhotoSource source) const override { return source == PhotoSource::Library; }
    Task<PhotoPickResult> PickAsync(PhotoSource source, CancellationToken ct) override;

    // Reads and decodes the file. A pick waiting now completes with it (or with the reason it
    // could not be read); otherwise it waits for the next pick. Returns the error, "" on success.
    std::string DeliverFile(const std::string& path);
    // Cancels a waiting pick (the player closed the list).
    void CancelPick();
    bool IsPicking() const { return _waiting && !_waiting->IsCompleted(); }
    bool HasOfferedPhoto() const override { return _offered.Photo != nullptr; }
    // Called when a file arrives while nobody picks.
    void SetOnPhotoOffered(std::function<void()> listener) { _onPhotoOffered = std::move(listener); }

    // The JPEG and PNG files directly in the pictures folder, by name.
    std::vector<std::string> ListPictureFiles() const;
    // $XDG_PICTURES_DIR from the user-dirs file of $XDG_CONFIG_HOME (else ~/.config), else ~/Pictures.
    static std::string PicturesFolder();

private:
    PhotoPickResult _offered;
    std::shared_ptr<TaskCompletionSource<PhotoPickResult>> _waiting;
    std::function<void()> _onPhotoOffered;
};

}  // namespace engine
