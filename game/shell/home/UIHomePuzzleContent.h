#pragma once
// One cell of a home puzzle: a numbered panel over the picture that opens once its level is
// cleared at the card's difficulty, orange while it is the frontier.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class UIHomePuzzleContent : public engine::Component {
public:
    static constexpr double DoneAnimSeconds = 1.2;
    // 64 for one or two digits, 12 less for every further digit.
    static int FontSizeFor(int level);
    void Build(float cellWidth, float cellHeight);
    void Setup(int level, Game::Difficulty difficulty);
    void Show(bool isEnableBevel);
    void SetSelected(bool isSelected);
    void HideBevel();
    // The reveal of a just-cleared cell: the panel shows again, then opens over 1.2 s.
    engine::Task<void> PlayDoneAnimAsync(engine::CancellationToken ct);

    int Level() const { return _level; }
    Game::Difficulty Difficulty() const { return _difficulty; }
    bool IsPanelShown() const;
    bool IsSelected() const { return _selected; }
    bool IsBevelShown() const;
    bool IsComingSoon() const;

private:
    static engine::Task<void> DoneAnim(engine::Ref<UIHomePuzzleContent> self, engine::CancellationToken ct);
    engine::Ref<engine::Image> _panel;
    engine::Ref<engine::Image> _bevel;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _comingSoonText;
    int _level = 0;
    Game::Difficulty _difficulty = Game::Difficulty::Normal;
    bool _selected = false;
    float _fontScale = 0.5f;
};

}  // namespace Game
