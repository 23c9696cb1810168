#pragma once

#include <functional>
#include <optional>

#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/headers/UIHeaderComponents.h"

namespace Game {

// The header over a puzzle in play: the level (or the daily-challenge day, or the custom-puzzle
// label), the difficulty, a gauge of matched pieces, the hint button with its count, price or ad
// badge, the gem count, and the skin and settings buttons. Both layouts are kept up to date; the
// one matching the device's orientation is visible. Gem counts are plain digits.
class UIHeader : public SceneSingleton<UIHeader> {
public:
    static constexpr float GemDuration = 0.2f;

    // Wires both layouts' buttons once and starts hidden.
    void Bind(const UIHeaderComponents::Parts& portrait, const UIHeaderComponents::Parts& landscape);

    void Setup(GameMode mode, Difficulty difficulty, int level, int hintNum, int gemNum, bool bMenuEnabled);
    void Show();
    void Show(bool isPortrait);
    void Hide();
    void SetHintNum(int hintNum, int gemNum);
    void SetGemNum(int gemNum, bool withAnimation);
    void SetMaxPieceNum(int num);
    // Moves both gauges to `pieceNum` over 0.25 s; nothing when it is the count they last moved to.
    void PlayGauge(int pieceNum);
    void SetSkinNotification(bool bEnabled);
    void PlayHintButtonAnimation();
    void StopHintButtonAnimation();

    // Single slots, set by the play controller.
    std::function<void()> OnHintCLick;
    std::function<void()> OnSkinCLick;
    std::function<void()> OnSettingClick;

    // The screen pixels the header takes: the layout in view, else the one the screen's
    // orientation would show.
    std::optional<engine::Rect> ScreenRect() const;

    int PieceNum() const { return _pieceNum; }
    int ViewGemCount() const { return _viewGemCount; }
    UIHeaderComponents& Portrait() { return _portraitComponents; }
    UIHeaderComponents& Landscape() { return _landscapeComponents; }

protected:
    void OnDestroy() override;

private:
    void WriteGem(int gemNum);

    UIHeaderComponents _portraitComponents;
    UIHeaderComponents _landscapeComponents;
    int _pieceNum = 0;
    int _viewGemCount = 0;
    engine::Tween _gemTween;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
