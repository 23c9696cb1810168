#pragma once
// One home-puzzle card: its picture under a 5 x 8 grid of the group's 40 level cells, the play
// button when the frontier lies on this card, else a nameplate. A newer Setup cancels an older
// one, and a picture that arrives for a cancelled setup is handed back at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class RawImage;
class Text;
class RectTransform;
}  // namespace engine

namespace Game {
class UIHomePuzzleContent;
class UIMyButton;
class UITopPlayButton;

class UIHomePuzzle : public engine::Component {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 8;
    // Builds the card's objects inside its own rect.
    void Build();
    engine::Task<void> Setup(int levelGroupNo, Game::Difficulty difficulty);
    engine::Task<void> Show(int lastNewClearedLevel, bool withAnimation, engine::CancellationToken ct);
    void RefreshButtonsAndNameplate();
    // Relabels the play button with what Play starts (the arguments are the settings' choice,
    // which the rule reads itself).
    void RefreshDifficulty(int level, Game::Difficulty difficulty);
    bool HasLevel(int level, Game::Difficulty difficulty) const;
    bool IsEndLevel(int level) const;
    bool IsCompleted() const;
    void Hide();
    void DestroyTexture();

    std::function<void()> OnTappedPlayButton;
    int LevelGroupNo() const { return _levelGroupNo; }
    Game::Difficulty Difficulty() const { return _difficulty; }
    const std::string& TextureName() const { return _textureName; }
    bool IsSetupComplete() const { return _isSetupComplete; }
    bool HasPicture() const { return _texture != nullptr; }
    UIMyButton* PlayButton() const;
    UITopPlayButton* TopPlayButton() const;
    std::string PlayButtonText() const;
    bool IsPlayButtonShown() const;
    std::string NameplateText() const;
    const std::vector<engine::Ref<UIHomePuzzleContent>>& Cells() const { return _cells; }

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> SetupCore(engine::Ref<UIHomePuzzle> self, int groupNo, Game::Difficulty difficulty,
                                        std::string textureName, engine::CancellationToken ct);
    static engine::Task<void> ShowCore(engine::Ref<UIHomePuzzle> self, int lastNewClearedLevel, bool withAnimation,
                                       engine::CancellationToken ct);
    void ApplyPicture(std::shared_ptr<engine::Texture2D> texture);
    UIHomePuzzleContent* FrontierCell() const;

    engine::Ref<engine::RawImage> _picture;
    engine::Ref<UIMyButton> _playButton;
    engine::Ref<UITopPlayButton> _topPlayButton;
    engine::Ref<engine::Text> _playText;
    engine::Ref<engine::Text> _nameplate;
    std::vector<engine::Ref<UIHomePuzzleContent>> _cells;
    engine::CancellationTokenSource _setupCancel;
    std::shared_ptr<engine::Texture2D> _texture;
    engine::Disposable _playSubscription;
    int _levelGroupNo = 1;
    Game::Difficulty _difficulty = Game::Difficulty::Normal;
    bool _isSetupComplete = false;
    std::string _textureName;
};

}  // namespace Game
