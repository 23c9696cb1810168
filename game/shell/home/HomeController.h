#pragma once
// The root of the game scene: one state per home screen, each showing its page, waiting for its
// result (on the tab pages raced against a tab click) and moving on; the only way into play.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SimpleStateMachineAsync.h"
#include "game/foundation/levels/LevelInfo.h"

namespace engine {
class BackKeyReceiver;
}

namespace Game {

class HomeController : public engine::Component {
public:
    enum class State {
        Load,
        LevelList,
        LevelGroupList,
        DailyChallenge,
        Top,
        MyPuzzle,
        MyPuzzleLevelList,
        Skin,
        PlayingGame,
        CustomPuzzle,
        Anniversary,
        Event,
        Achievement,
    };
    enum class FooterMenuClickType { None, DailyChallenge, Skin, Top, MyPuzzle, CustomPuzzle };
    using LevelInfoPtr = std::shared_ptr<const LevelInfo>;

    struct Context {
        int SelectedHomePuzzleLevelGroupNo = 1;
        Game::Difficulty SelectedHomePuzzleDifficulty = Game::Difficulty::Normal;
        LevelInfoPtr PlayLevelInfoForPlayingGame;
        int GroupNoForLevelGroupList = 1;
        int GroupNoForLevelList = 1;
        int FocusLevelForLevelList = 1;
        std::optional<std::string> CustomPuzzleFocusContentFileName;
        Game::PuzzlePackKey SelectedPuzzlePackKeyForPuzzlePackLevelList = Game::PuzzlePackKey::None;
        Game::EventKey SelectedEventKeyForLevelList = Game::EventKey::None;
        bool FromPlayingGameForDailyChallenge = false;
    };

    // How the controller reaches the play controller of its object; the scene wires it.
    struct PlayPort {
        std::function<engine::Task<LevelInfoPtr>(LevelInfoPtr, engine::CancellationToken)> PlayGameAsync;
        // Hands the controller's result hook to the play controller.
        std::function<void(std::function<void(LevelInfoPtr)>)> SetOnShowResult;
        // Whether the last puzzle ended with the player asking for home (not finished or left):
        // then the top page follows, whatever the game mode.
        std::function<bool()> LeftForHome;
    };
    void SetPlayPort(PlayPort port);
    // The app links' receiver, set by the scene assembly: the controller subscribes when it
    // starts and first replays a link that came before (the launch link).
    struct LinkPort {
        std::function<void(std::function<void(const std::string&)>)> Subscribe;
        std::function<std::optional<std::string>()> HeldLink;
    };
    void SetLinkPort(LinkPort port) { _linkPort = std::move(port); }
    // Screens that other screens' owners provide, set by the scene assembly; one left unset logs.
    std::function<void()> OpenSettings;
    std::function<void(const std::string&)> ShowMessageAndClose;
    // The daily challenge's own reminder, scheduled once the player allows notifications.
    std::function<void()> RegisterDailyReminder;
    // The receive flow of shared custom puzzles (a feature's): the links of kind "custom" and the
    // share page's links go there; unset, they are only logged.
    std::function<void(engine::Ref<HomeController>, const std::string&)> OnCustomDeepLink;

    // The pages of the features live above the shell: each feature hands over the enter (and,
    // when it has one, exit) action of its state, and the scene assembly sets them before Start.
    // A state without a page keeps its stand-in (the tab turns; a page logs and goes to the top).
    using Self = engine::Ref<HomeController>;
    using PageAction = std::function<engine::Task<void>(Self, engine::CancellationToken)>;
    struct StatePage {
        PageAction Enter;
        PageAction Exit;
    };
    void SetStatePage(State state, StatePage page);
    bool HasStatePage(State state) const { return _pages.contains(state); }
    // The tab bar's badges and the daily tab's lock, read each frame the tab bar shows; the
    // features that own them set them, one left unset reads false (the lock: below the unlock level).
    struct FooterBadges {
        std::function<bool()> Skin;
        std::function<bool()> DailyChallenge;
        std::function<bool()> DailyChallengeLocked;
    };
    // Each owner sets its own; the others stay as they were.
    void SetSkinBadge(std::function<bool()> badge) { _badges.Skin = std::move(badge); }
    void SetDailyChallengeBadge(std::function<bool()> badge, std::function<bool()> locked) {
        _badges.DailyChallenge = std::move(badge);
        _badges.DailyChallengeLocked = std::move(locked);
    }

    State CurrentState() const;
    const Context& CurrentContext() const { return *_context; }
    // For the feature pages, which keep what they return with in the context.
    Context& MutableContext() { return *_context; }
    bool IsStarted() const { return _sm != nullptr; }

    void ChangeStateToTop(bool immediately = true);
    void ChangeStateToSkin(bool immediately = true);
    void ChangeStateToMyPuzzle(bool immediately = true);
    void ChangeStateToAnniversary(bool immediately = true);
    void ChangeStateToAchievement(bool immediately = true);
    void ChangeStateToDailyChallenge(bool fromPlayingGame, bool immediately = true);
    void ChangeStateToCustomPuzzle(std::optional<std::string> focusContentFileName, bool immediately = true);
    void ChangeStateToPlayingGame(LevelInfoPtr playLevelInfo, bool immediately = true);
    void ChangeStateToLevelGroupList(int groupNo, bool immediately = true);
    void ChangeStateToLevelList(int groupNo, int focusLevelIfIncluded, bool immediately = true);
    void ChangeStateToMyPuzzleLevelList(Game::PuzzlePackKey selectedPuzzlePackKey, bool immediately = true);
    void ChangeStateToEvent(Game::EventKey selectedEventKey, bool immediately = true);
    void ChangeStateFromMenuButton(FooterMenuClickType footerMenuClickType);

    // The puzzle the Top page's Play starts.
    static LevelInfoPtr PlayLevelInfoForTopPlay();
    engine::Task<FooterMenuClickType> WaitFooterMenuButtonClickAsync(engine::CancellationToken ct);
    // A tab page's race: a tab tapped, (true, the tab), against the page deciding its result
    // (`decided` turns true), (false, None).
    static engine::Task<std::tuple<bool, FooterMenuClickType>> RaceTabAgainstPageAsync(Self self,
                                                                                       std::function<bool()> decided,
                                                                                       engine::CancellationToken ct);
    // A tab of the tab bar was tapped; the page waiting for a tab takes it. The scene wires the
    // tab bar's buttons here, the lock of the daily tab to OnDailyChallengeLockClick and the top
    // page's settings button to OnSettingClick.
    void OnFooterMenuClick(FooterMenuClickType click);
    void OnShowResult(LevelInfoPtr playedLevelInfo);
    void OnDeepLinkActivated(const std::string& url);
    void HandleLumadexDeepLink(const std::string& url);
    void OnDailyChallengeLockClick();
    // Once per player, after a daily level was gained on the way back from play: asks to allow
    // reminders and, when allowed, gives the bonus gems.
    engine::Task<void> ShowDailyNotificationSetting(bool isLevelProceeded, bool fromPlayingGame,
                                                    engine::CancellationToken ct);
    void OnSettingClick();
    void QuitApplication();
    void RefreshFooterBadges();
    // A result nobody routes: logs and goes to the top page, so no page is left waiting.
    void UnhandledResult(const std::string& what);

protected:
    void Start() override;
    void Update() override;

private:
    using Machine = SimpleStateMachineAsync<State, std::shared_ptr<Context>>;
    static engine::Task<void> EnterLoadAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> EnterTopAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> EnterLevelGroupListAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> EnterLevelListAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> EnterPlayingGameAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> EnterMyPuzzleLevelListAsync(Self self, engine::CancellationToken ct);
    // The tab pages that have no screen in the scene: the tab turns; the tab bar and the back key
    // (to the top page) are the ways out.
    static engine::Task<void> EnterPendingTabAsync(Self self, State state, engine::CancellationToken ct);
    static engine::Task<void> EnterPendingPageAsync(Self self, State state, engine::CancellationToken ct);
    static engine::Task<void> DailyNotificationSettingCore(Self self, bool isLevelProceeded, bool fromPlayingGame,
                                                           engine::CancellationToken ct);
    static engine::Task<FooterMenuClickType> WaitClick(Self self, engine::CancellationToken ct, bool orTabBack = false);
    static engine::Task<void> ExitAsync(Self self, State state, engine::CancellationToken ct);
    void Change(State state, bool immediately);
    void SetTabBackKey(bool listening);

    std::unique_ptr<Machine> _sm;
    std::map<State, StatePage> _pages;
    FooterBadges _badges;
    std::shared_ptr<Context> _context = std::make_shared<Context>();
    PlayPort _playPort;
    LinkPort _linkPort;
    FooterMenuClickType _footerMenuClickType = FooterMenuClickType::None;
    bool _bInterruptLumadex = false;
    Game::Difficulty _lastSettingDifficulty = Game::Difficulty::Normal;
    // The back key of a tab that has no page: below every page and dialog, so it
    // hears only a press nothing else takes.
    engine::Ref<engine::BackKeyReceiver> _tabBackKey;
    bool _tabBackPressed = false;
};

ENGINE_ENUM_NAMES(HomeController::State, Load, LevelList, LevelGroupList, DailyChallenge, Top, MyPuzzle,
                  MyPuzzleLevelList, Skin, PlayingGame, CustomPuzzle, Anniversary, Event, Achievement)
ENGINE_ENUM_NAMES(HomeController::FooterMenuClickType, None, DailyChallenge, Skin, Top, MyPuzzle, CustomPuzzle)

}  // namespace Game
