#pragma once
// Our look of the older mode's screens, built in code under a canvas laid out at the 540 x 960
// reference size, each hidden until opened. Fixed captions are English: the text table has no
// keys for them.
namespace engine {
class Transform;
}

namespace Game {

class UIAchieved;
class UIAdBreak;
class UIBonus;
class UIBonusResult;
class UIBoosterShop;
class UIChallenge;
class UIDailyBonus;
class UIExitConfirm;
class UIFooter;
class UIGetMoreLives;
class UIOffline;
class UIOutOfMoves;

struct LegacyScreens {
    UIGetMoreLives* GetMoreLives = nullptr;
    UIChallenge* Challenge = nullptr;
    UIAchieved* Achieved = nullptr;
    UIBonus* Bonus = nullptr;
    UIBonusResult* BonusResult = nullptr;
    UIOutOfMoves* OutOfMoves = nullptr;
    UIFooter* Footer = nullptr;
    UIBoosterShop* BoosterShop = nullptr;
    UIDailyBonus* DailyBonus = nullptr;
    UIExitConfirm* ExitConfirm = nullptr;
    UIOffline* Offline = nullptr;
    UIAdBreak* AdBreak = nullptr;
};

class LegacyScreenBuilder {
public:
    // Sorting orders of the canvases made: the footer with the screens, the dialogs over them,
    // the get-more-lives dialog over the challenge list, the ad break over everything.
    static constexpr int FooterOrder = 10;
    static constexpr int DialogOrder = 20;
    static constexpr int OverDialogOrder = 24;
    static constexpr int EffectOrder = 40;
    static constexpr int AdBreakOrder = 90;

    static LegacyScreens CreateAll(engine::Transform* canvas);

    static UIGetMoreLives* CreateGetMoreLives(engine::Transform* canvas);
    static UIChallenge* CreateChallenge(engine::Transform* canvas);
    static UIAchieved* CreateAchieved(engine::Transform* canvas);
    static UIBonus* CreateBonus(engine::Transform* canvas);
    static UIBonusResult* CreateBonusResult(engine::Transform* canvas);
    static UIOutOfMoves* CreateOutOfMoves(engine::Transform* canvas);
    static UIFooter* CreateFooter(engine::Transform* canvas);
    static UIBoosterShop* CreateBoosterShop(engine::Transform* canvas);
    static UIDailyBonus* CreateDailyBonus(engine::Transform* canvas);
    static UIExitConfirm* CreateExitConfirm(engine::Transform* canvas);
    static UIOffline* CreateOffline(engine::Transform* canvas);
    static UIAdBreak* CreateAdBreak(engine::Transform* canvas);
};

}  // namespace Game
