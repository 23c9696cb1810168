#pragma once

// The small dialogs of shared puzzles: the receive dialog (keep and play a friend's puzzle), the
// report dialog, and the dialog that tells where shared puzzles are found. Each is a scene
// singleton over a UISimpleDialog; the opener waits while it is shown and reads its result.

#include <functional>
#include <memory>
#include <string>

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace Game {

class UIMyButton;
class UISimpleDialog;

class UICustomPuzzleReceiveDialog : public SceneSingleton<UICustomPuzzleReceiveDialog> {
public:
    enum class ResultType { None = 0, Play = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* PlayButton = nullptr;
        UIMyButton* NoThanksButton = nullptr;
        UIMyButton* HamburgerMenuButton = nullptr;
        // Where the received picture is shown.
        engine::Image* Picture = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture, std::string templateName);
    void Hide();
    // In maintenance the maintenance message, and the dialog stays; otherwise Play and hide.
    void OnPlayButton();
    void OnHamburgerMenuButton(const std::string& textureName);

    bool IsShow() const;
    ResultType Result() const { return _result; }
    const std::string& TextureName() const { return _textureName; }

    // The live board preview, when the scene has one: shown with the dialog, hidden before it.
    std::function<void(const std::string&, std::shared_ptr<engine::Texture2D>, const std::string&)> ShowPreview;
    std::function<void()> HidePreview;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Image> _picture;
    std::string _textureName;
    ResultType _result = ResultType::None;
    engine::CompositeDisposable _subscriptions;
};

class UIReportDialog : public SceneSingleton<UIReportDialog> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* ReportButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(std::string textureName);
    void Hide();
    // Starts the report (not awaited) and hides; the report shows its own messages.
    void OnReportButton();

    bool IsShow() const;
    const std::string& TextureName() const { return _textureName; }

private:
    engine::Ref<UISimpleDialog> _dialog;
    std::string _textureName;
    engine::CompositeDisposable _subscriptions;
};

class UIFindCustomPuzzleDialog : public SceneSingleton<UIFindCustomPuzzleDialog> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* TwitterButton = nullptr;
    };
    void Bind(const Parts& parts);
    void Show();
    void Hide();
    bool IsShow() const;
    // The social network's live search for the share tag; empty when no social site is set.
    static std::string SearchUrl();

    // How a web page is opened (the system browser); unset, it is only logged.
    std::function<void(const std::string&)> OpenUrl;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
