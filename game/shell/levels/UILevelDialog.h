#pragma once
// The level start dialog: "Level N" with a Normal, Hard and Expert row, each with its reward, a
// play or lock mark and a star once completed. A playable row sets Play with its difficulty and
// hides the dialog; closing only hides it.
#include <array>

#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace Game {
class UIMyButton;
class UISimpleDialog;

class UILevelDialog : public SceneSingleton<UILevelDialog> {
public:
    enum class ResultType { None = 0, Play = 1 };
    struct Row {
        UIMyButton* Button = nullptr;
        engine::Text* Label = nullptr;
    };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Text* LevelText = nullptr;
        std::array<Row, 3> Rows{};  // Normal, Hard, Expert
    };
    struct RowState {
        int Reward = 0;
        bool CanPlay = false;
        bool IsCompleted = false;
    };
    void Setup(const Parts& parts);
    void Show(int level);
    void Show(int level, PuzzlePackKey puzzlePackKey);
    void Show(int level, EventKey eventKey);
    void Hide();
    void OnClick(Game::Difficulty difficulty);

    bool IsShow() const;
    ResultType Result() const { return _result; }
    Game::Difficulty SelectedDifficulty() const { return _selectedDifficulty; }
    int Level() const { return _level; }
    const RowState& Row(Game::Difficulty difficulty) const { return _rows.at(static_cast<std::size_t>(difficulty)); }

private:
    template <class Rules>
    void ShowWith(int level, Rules rules);
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Text> _levelText;
    std::array<engine::Ref<UIMyButton>, 3> _buttons;
    std::array<engine::Ref<engine::Text>, 3> _labels;
    std::array<RowState, 3> _rows{};
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    int _level = 0;
};

}  // namespace Game
