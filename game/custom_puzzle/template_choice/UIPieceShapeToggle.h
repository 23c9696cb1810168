#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

class UIMyToggle;
class UIPieceShapeScroll;

// One choice of the piece-shape carousel: a shape and a piece count at a difficulty. It is drawn
// more focused the nearer it stands to the carousel's centre (fully within a few units, not at
// all from 160 on).
class UIPieceShapeToggle : public engine::Component {
public:
    struct Parts {
        UIMyToggle* Toggle = nullptr;
        engine::Image* Image = nullptr;
        engine::Text* CountText = nullptr;
        engine::GameObject* Recommended = nullptr;
        // Posed by the focus time: its tint takes the difficulty's colour as the item nears the centre.
        engine::Image* Focus = nullptr;
    };

    ENGINE_CLONEABLE(UIPieceShapeToggle)

    static constexpr float FocusDistance = 160;

    void Bind(const Parts& parts, UIPieceShapeScroll* scroll);
    void Show(PieceShapeType shapeType, int count, Difficulty difficulty, bool isDefaultOn, bool isRecommend);
    void TurnOn();
    bool IsMatchShapeAndCount(PieceShapeType shapeType, int count) const {
        return _shapeType == shapeType && _pieceCount == count;
    }
    bool IsMatchDifficulty(Difficulty difficulty) const { return _difficulty == difficulty; }
    // 1 at the centre, falling to 0 at FocusDistance and beyond (1 for a negative offset).
    static float GetFocusNormalizedTime(float scrollBaseOffsetX);

    PieceShapeType ShapeType() const { return _shapeType; }
    int PieceCount() const { return _pieceCount; }
    Difficulty GetDifficulty() const { return _difficulty; }
    bool IsRecommended() const { return _isRecommended; }
    bool IsOn() const;
    float ScrollBaseOffsetX() const { return _scrollBaseOffsetX; }
    // The focus pose last applied: the state name ("FocusNormal", ...) and its normalised time.
    const std::string& FocusState() const { return _focusState; }
    float FocusTime() const { return _focusTime; }

    std::function<void(PieceShapeType, int)> OnTapped;
    std::function<void(PieceShapeType, int, Difficulty)> OnSelected;

    // Recomputes the offset and the pose now (the frame does it too).
    void Refresh();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LoadImage();

    Parts _parts;
    engine::Ref<UIPieceShapeScroll> _scroll;
    PieceShapeType _shapeType = PieceShapeType::Square;
    int _pieceCount = 0;
    Difficulty _difficulty = Difficulty::Normal;
    bool _isRecommended = false;
    bool _isFirstLoad = true;
    float _scrollBaseOffsetX = 0;
    std::string _focusState;
    float _focusTime = 0;
    std::shared_ptr<engine::CancellationTokenSource> _loadImageCancellationTokenSource;
};

}  // namespace Game
