#pragma once
// The 15 day pieces of one calendar page, cut from its picture as a 3 x 5 grid (day 1 at the top
// left, in reading order). A show reveals the cleared days, plays the piece of the day just
// cleared (its gift box flying into the gift dialog on a gift day), marks today, and turns to the
// whole picture once all 15 days are done.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Game {

class UIDailyChallengeContent;

class UIDailyChallengePiecesTemplate : public engine::Component {
public:
    static constexpr int Columns = 3;
    static constexpr int Rows = 5;
    static constexpr int PieceCount = Columns * Rows;
    static constexpr double MarkerWaitSeconds = 0.2;

    struct Parts {
        std::array<UIDailyChallengeContent*, PieceCount> DayList{};
        UIDailyChallengeContent* FrameContent = nullptr;
        engine::RectTransform* SelectedMark = nullptr;
        engine::GameObject* TryingObjRoot = nullptr;
        engine::GameObject* ClearObjRoot = nullptr;
        // The whole-picture pieces of the complete page.
        std::vector<UIDailyChallengeContent*> ClearContents;
    };
    void Setup(const Parts& parts);

    // The part of the page picture piece `index` (0 to 14, reading order) shows, in texture
    // coordinates with the origin at the picture's lower left.
    static engine::Rect PieceUv(int index);
    // The gems of a gift day's box: 100, 100, 150 and 200 for days 2, 5, 10 and 15 of a page.
    static int GetGiftGem(int day);

    // The pieces take a share of `texture` (null: no picture) and the days from `dayBegin` on.
    void Initialize(std::shared_ptr<engine::Texture2D> texture, int dayBegin);
    using Self = engine::Ref<UIDailyChallengePiecesTemplate>;
    // `onGiftGranted` runs when the gift of the day just cleared is credited, before it is saved.
    static engine::Task<void> Show(Self self, int today, bool playDoneAnim, engine::CancellationToken ct,
                                   std::function<void()> onGiftGranted = {});

    std::function<void()> OnFilledPieces;

    int DayBegin() const { return _dayBegin; }
    bool IsComplete() const;
    bool IsMarkerShown() const;
    // The day the today marker stands on, or -1 when it stands on none.
    int MarkedDay() const;
    UIDailyChallengeContent* Piece(int index) const;
    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }

private:
    void PlaceMarker(int today);
    void SetComplete(bool complete);

    std::array<engine::Ref<UIDailyChallengeContent>, PieceCount> _dayList{};
    engine::Ref<UIDailyChallengeContent> _frameContent;
    engine::Ref<engine::RectTransform> _selectedMark;
    engine::Ref<engine::GameObject> _tryingObjRoot;
    engine::Ref<engine::GameObject> _clearObjRoot;
    std::vector<engine::Ref<UIDailyChallengeContent>> _clearContents;
    std::shared_ptr<engine::Texture2D> _texture;
    int _dayBegin = 1;
    int _markedDay = -1;
};

}  // namespace Game
