#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace Game {

class Board;

// A live preview of a custom puzzle's board: the picture cut by a template and shuffled with the
// seed of the picture's id, so it shows exactly the game the picture will start. The board stands
// away from the play board, and a camera of its own draws it into the image the dialog shows.
class UIPuzzleTemplatePreview : public engine::Component {
public:
    ENGINE_CLONEABLE(UIPuzzleTemplatePreview)

    static constexpr float PreviewOriginX = 500;
    static constexpr int ImageWidth = 360;
    static constexpr int ImageHeight = 540;

    // `image` shows the camera's picture (from the first Show); the camera is made here, beside
    // the preview board.
    void Bind(engine::RawImage* image);
    void Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture, std::string templateName);
    void ChangeBoardTemplate(std::string templateName);
    void Hide();

    bool IsShow() const { return _isShow; }
    const std::string& TextureName() const { return _textureName; }
    const std::string& BoardTemplateName() const { return _boardTemplateName; }
    std::int32_t RandomSeed() const { return _randomSeed; }
    Board* PreviewBoard() const;
    // Builds started, for tests of the newest-wins rule.
    int BuildCount() const { return _buildCount; }
    // Done when the build last started has finished (or stopped).
    bool IsBuilding() const { return _building; }

protected:
    void OnDestroy() override;

private:
    using Self = engine::Ref<UIPuzzleTemplatePreview>;
    static engine::Task<void> CreateTemplateAsync(Self self, std::string templateName,
                                                  std::shared_ptr<engine::Texture2D> texture,
                                                  engine::CancellationToken ct);
    void StartBuild(std::string templateName);
    void DestroyBoard();
    void EnsureTarget();

    engine::Ref<engine::RawImage> _image;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::CancellationTokenSource> _createTemplateCTSource;
    std::shared_ptr<engine::Texture2D> _puzzleTexture;
    std::shared_ptr<engine::Texture2D> _target;
    engine::Ref<Board> _previewBord;
    std::string _boardTemplateName;
    std::int32_t _randomSeed = 0;
    bool _isShow = false;
    bool _building = false;
    int _buildCount = 0;
    std::string _textureName;
};

}  // namespace Game
