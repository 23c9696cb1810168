#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/custom_puzzle/template_choice/UIPuzzleTemplatePreview.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class UIMyButton;
class UISimpleDialog;

// The preview of a finished custom puzzle: its board as the game will cut and shuffle it, with
// Play, Share (refused while sharing is in maintenance), the upload policy and a report menu.
class UICustomPuzzlePreviewDialog : public SceneSingleton<UICustomPuzzlePreviewDialog> {
public:
    enum class ResultType { None = 0, Play = 1, Share = 2 };
    enum class TitleType { Created = 0, MyPuzzle = 1, Friend = 2 };

    static constexpr const char* UploadPolicyPage = "quorbin_upload_images_policy.html";

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* PlayButton = nullptr;
        UIMyButton* ShareButton = nullptr;
        UIMyButton* DisclaimerButton = nullptr;
        UIMyButton* HamburgerMenuButton = nullptr;
        engine::GameObject* TitleCreated = nullptr;
        engine::GameObject* TitleMyPuzzle = nullptr;
        engine::GameObject* TitleFriendPuzzle = nullptr;
        engine::GameObject* SharingNote = nullptr;
        UIPuzzleTemplatePreview* UITemplatePreview = nullptr;
    };

    // What sharing and reporting need from the services, set by the scene assembly. Unset: sharing
    // is on, the maintenance note and the report menu only log, the policy page opens through the
    // shell's link opener at the maker's address.
    struct Hooks {
        std::function<bool()> IsShareEnabled;
        std::function<void(const std::string& message)> ShowMaintenanceMessage;
        std::function<void(const std::string& textureName)> OpenReport;
        std::string MakerWebAddress;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    ENGINE_CLONEABLE(UICustomPuzzlePreviewDialog)

    void Bind(const Parts& parts);
    void Show(std::shared_ptr<engine::Texture2D> puzzleTexture, std::string textureName, std::string templateName,
              bool bShareButton, bool bHamburgerButton, TitleType titleType);
    void Hide();
    bool IsShow() const;
    ResultType Result() const { return _result; }
    std::string PreviewTextureName() const;
    UIPuzzleTemplatePreview* Preview() const { return _parts.UITemplatePreview; }

    void OnPlayButton();
    void OnShareButton();
    void OnDisclaimerButton();
    void OnHamburgerMenuButton();

private:
    Parts _parts;
    ResultType _result = ResultType::None;
    std::string _textureName;
};

}  // namespace Game
