#pragma once
// The screens play shows in the game scene: a header with the level and the matched pieces, and
// a result screen whose Next button ends the puzzle. Dialogs not built here read as closed.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/play/PlayScreens.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Game {
class UIMyButton;

class ScenePlayScreens : public PlayScreens {
public:
    // Builds the header and the result screen under `canvas`.
    static std::shared_ptr<ScenePlayScreens> Build(engine::Transform* canvas);

    void HeaderSetup(GameMode mode, Game::Difficulty difficulty, int level, int hintNum, int gemNum,
                     bool menu) override;
    void HeaderShow() override;
    void HeaderShow(bool isPortrait) override;
    void HeaderHide() override;
    void HeaderSetMaxPieceNum(int maxPieceNum) override;
    void HeaderPlayGauge(int pieceNum) override;
    void HeaderSetGemNum(int gemNum, bool withAnimation) override;
    void ResultShow(int level, int ownGem, int rewardGem, int ownStar, int rewardStar, bool isPortrait) override;
    bool ResultIsShow() override { return _resultShown; }
    void ResultHide() override;

    UIMyButton* NextButton() const;
    std::string HeaderText() const;
    std::string ResultText() const;

private:
    void RefreshHeader();
    engine::Ref<engine::GameObject> _header, _result;
    engine::Ref<engine::Text> _headerText, _resultText;
    engine::Ref<UIMyButton> _nextButton;
    engine::Disposable _nextSubscription;
    std::string _levelLabel;
    int _maxPieceNum = 0;
    int _pieceNum = 0;
    int _gemNum = 0;
    bool _resultShown = false;
};

}  // namespace Game
