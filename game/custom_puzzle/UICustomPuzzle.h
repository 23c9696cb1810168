#pragma once

// The screen of the player's custom puzzles: two tabs, the own puzzles (at most 9) and the ones
// received from friends (at most 18), each a scrolling grid of thumbnails. From it the player
// makes a puzzle from a photo, opens one (preview, then play or share), deletes puzzles after a
// long press, and learns where shared puzzles are found. The home controller shows it, waits for
// Result and reads the selection.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIMyToggle;
class UISimpleDialog;

// One thumbnail: play (tap), delete mode (hold 1 s), delete (in delete mode). It owns its texture
// and sprite.
class UICustomPuzzleContent : public engine::Component {
public:
    static constexpr double LongPressSeconds = 1.0;
    struct Parts {
        UIMyButton* PlayButton = nullptr;
        UIMyButton* DeleteButton = nullptr;
        engine::Image* Image = nullptr;
    };
    void Bind(const Parts& parts);

    void Setup(std::shared_ptr<engine::Texture2D> texture, std::string fileName, bool isFromWebType);
    void SwitchDeleteMode();
    void SwitchPlayMode();
    bool IsDeleteMode() const;
    // A short grow and settle, as a new puzzle arrives.
    void PlayAddEffect();
    void Rename(std::string newFileName) { _fileName = std::move(newFileName); }

    const std::string& FileName() const { return _fileName; }
    bool IsFromWebType() const { return _isFromWebType; }
    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }

    std::function<void(const std::string&, bool)> OnPlay;
    std::function<void()> OnLongPressPlay;
    std::function<void(const std::string&)> OnDelete;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<UIMyButton> _playButton, _deleteButton;
    engine::Ref<engine::Button> _playPress;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Texture2D> _texture;
    std::shared_ptr<engine::Sprite> _sprite;
    std::string _fileName;
    bool _isFromWebType = false;
    // The hold on the play button: its time, and whether it became a long press (then the
    // release is no tap).
    double _held = 0;
    bool _holding = false;
    bool _longPressed = false;
    double _effectTime = -1;
    engine::CompositeDisposable _subscriptions;
};

class UICustomPuzzle : public SceneSingleton<UICustomPuzzle> {
public:
    enum class ResultType { None = 0, Back = 1, Play = 2 };

    // A new puzzle from the photo flow (pick, crop, template choice): the cropped picture and the
    // board template chosen for it.
    struct NewPuzzle {
        std::shared_ptr<engine::Texture2D> Picture;
        std::string TemplateName;
        // The name the picture is kept under, chosen before the template (whose preview shuffles
        // by it); empty: one is made at saving.
        std::string FileName;
    };
    enum class PreviewTitle { Created = 0, MyPuzzle = 1, Friend = 2 };
    enum class PreviewChoice { None = 0, Play = 1, Share = 2 };
    struct PreviewRequest {
        std::shared_ptr<engine::Texture2D> Picture;
        std::string TextureName;
        std::string TemplateName;
        bool ShareButton = false;
        bool ReportMenu = false;
        PreviewTitle Title = PreviewTitle::Created;
    };

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* BackButton = nullptr;
        UIMyButton* AddButton = nullptr;
        UIMyButton* SearchButton = nullptr;
        std::vector<UIMyButton*> ViewBackButtons;
        UIMyToggle* MyPuzzleToggle = nullptr;
        UIMyToggle* SharedPuzzleToggle = nullptr;
        engine::ScrollRect* MyPuzzleScrollRect = nullptr;
        engine::ScrollRect* SharedScrollRect = nullptr;
        engine::RectTransform* MyPuzzlesContentRoot = nullptr;
        engine::RectTransform* SharedPuzzlesContentRoot = nullptr;
        // Shown while a tab's list is empty.
        engine::Text* MyEmptyText = nullptr;
        engine::Text* SharedEmptyText = nullptr;
        // Makes one thumbnail under a list's content root.
        std::function<UICustomPuzzleContent*(engine::Transform*)> MakeContent;
    };
    void Bind(const Parts& parts);

    // The photo flow, up to the chosen template; none when the player gave up on the way. The
    // photo picker and cropper fill it; unset, the add button only logs.
    std::function<engine::Task<std::optional<NewPuzzle>>(engine::CancellationToken)> CreateNewPuzzleAsync;
    // The preview dialog with its play and share choice; unset, an opened puzzle plays at once and
    // a created one is only listed.
    std::function<engine::Task<PreviewChoice>(PreviewRequest, engine::CancellationToken)> ShowPreviewAsync;

    void Show(std::optional<std::string> focusContentFileName);
    void Hide();
    bool IsShow() const;

    bool CanAddMyPuzzle() const;
    bool CanAddPuzzleFromWeb() const;
    void RefreshAddButton();
    void RefreshSearchButton();
    void SwitchContentsPlayMode();
    void SwitchContentsDeleteMode();
    void Play(const std::string& fileName);
    void ShowMessageDialog(const std::string& message);
    void OnBackClick() { _result = ResultType::Back; }
    void SetBackKeyClosing(bool enabled);

    // The flows behind the buttons, started without waiting; they return for callers that follow.
    engine::Task<void> StartCreate();
    engine::Task<void> OnPlay(std::string fileName, bool isFromWeb);
    engine::Task<void> OnDelete(std::string contentFileName);
    void DestroyPuzzleContentAndRemoveData(const std::string& contentFileName);

    ResultType Result() const { return _result; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    bool IsGrayScaleMode() const { return _isGrayScaleMode; }
    bool IsRotationMode() const { return _isRotationMode; }
    const std::string& SelectedBoardTemplateName() const { return _selectedBoardTemplateName; }
    const std::string& SelectedBoardTextureFileName() const { return _selectedBoardTextureFileName; }

    std::vector<UICustomPuzzleContent*> Contents() const;
    UICustomPuzzleContent* FindContent(const std::string& fileName) const;
    bool IsMyTabOn() const;
    bool IsAddButtonShown() const;
    bool IsSearchButtonShown() const;
    bool IsDeleteMode() const;
    bool IsCreating() const { return _creating; }

private:
    using Self = engine::Ref<UICustomPuzzle>;
    static engine::Task<void> CreateAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> CreateSteps(Self self, engine::CancellationToken ct);
    static engine::Task<void> OpenAsync(Self self, std::string fileName, bool isFromWeb, engine::CancellationToken ct);
    static engine::Task<void> DeleteAsync(Self self, std::string fileName, engine::CancellationToken ct);
    UICustomPuzzleContent* CreatePuzzleContent(std::shared_ptr<engine::Texture2D> texture, const std::string& fileName,
                                               bool withPlayAddEffect, bool isFromWebType);
    void FocusContent(const std::optional<std::string>& name);
    void ShowTab(bool own);
    void Layout();
    int Count(bool fromWeb) const;

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _addButton, _searchButton;
    std::vector<engine::Ref<UIMyButton>> _viewBackButtons;
    engine::Ref<UIMyToggle> _myToggle, _sharedToggle;
    engine::Ref<engine::ScrollRect> _myScroll, _sharedScroll;
    engine::Ref<engine::RectTransform> _myRoot, _sharedRoot;
    engine::Ref<engine::Text> _myEmpty, _sharedEmpty;
    std::function<UICustomPuzzleContent*(engine::Transform*)> _makeContent;
    std::vector<engine::Ref<UICustomPuzzleContent>> _puzzleContentList;
    bool _deleteMode = false;
    bool _creating = false;

    ResultType _result = ResultType::None;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    bool _isGrayScaleMode = false;
    bool _isRotationMode = false;
    std::string _selectedBoardTemplateName;
    std::string _selectedBoardTextureFileName;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
