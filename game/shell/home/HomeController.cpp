/*
 * Runs the home scene as a state machine: an enter action typically shows a screen, waits for the
 * player's choice and asks for the next state. The ChangeStateTo methods put their arguments in
 * _context, where the enter action reads them back. Choices come from a page's Result or from
 * OnFooterMenuClick, which WaitClick polls through the tab bar. Start builds the machine, so
 * changes of state take effect only from then on, and pages given to SetStatePage must be in place
 * before it. After waiting, the actions look their objects up again, since these may be gone by
 * then.
 */
#include "game/shell/home/HomeController.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/TaskRaceHelper.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/play/level/HomePuzzle.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelGroup.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/partner/LumadexMobileSDK.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/home/HomeLinks.h"
#include "game/shell/home/UITop.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"
#include "game/shell/levels/UIMyPuzzleLevelList.h"

namespace Game {

namespace {

// Home screens run at 30 frames per second, or 60 in a debug build. EnterPlayingGameAsync raises
// the rate to 60 for play and comes back to this value afterwards.
int HomeFrameRate() { return BuildFlags::Current().DebugBuild ? 60 : 30; }

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

}  // namespace

void HomeController::OnFooterMenuClick(FooterMenuClickType click) { _footerMenuClickType = click; }

// Answers Load until Start has built the machine, so callers need no null test of their own.
HomeController::State HomeController::CurrentState() const { return _sm ? _sm->State() : State::Load; }

// The port is stored first and the callback is then installed through the stored one. Play uses it
// to report a result, which lets OnShowResult move the home puzzle selection before the player is
// back on the top page.
void HomeController::SetPlayPort(PlayPort port) {
    _playPort = std::move(port);
    if (_playPort.SetOnShowResult) {
        Self self(this);
        _playPort.SetOnShowResult([self](LevelInfoPtr played) {
            if (auto* home = self.Get()) home->OnShowResult(std::move(played));
        });
    }
}

// The order here matters. Links are handled before the machine's first change of state, so a link
// already held at launch can set _bInterruptLumadex in time for EnterLoadAsync to see it. Every
// state is registered before the machine is sent to Load, and the default home puzzle is in
// _context before Top can read it.
void HomeController::Start() {
    engine::Log::Info("HomeController Start");
    engine::Application::SetTargetFrameRate(HomeFrameRate());
    engine::Application::SetFramePacing(true);
    AdManager::Instance().HideBanner();
    Self self(this);
    if (auto* object = GetGameObject()) {
        // The key press only sets a flag, which WaitClick polls; the state is not changed from
        // inside the key event. The receiver starts switched off and is switched on just while
        // EnterPendingTabAsync waits.
        auto* back = object->AddComponent<engine::BackKeyReceiver>();
        back->SetPriority(-1);
        (void)back->OnBack().AddListener([self] {
            if (auto* home = self.Get()) home->_tabBackPressed = true;
        });
        _tabBackKey = engine::Ref<engine::BackKeyReceiver>(back);
        SetTabBackKey(false);
    }

    if (_linkPort.Subscribe)
        _linkPort.Subscribe([self](const std::string& url) {
            if (auto* home = self.Get()) home->OnDeepLinkActivated(url);
        });
    if (_linkPort.HeldLink)
        if (auto held = _linkPort.HeldLink()) OnDeepLinkActivated(*held);

    // The machine is given this object's destroy token, which ties its waits to the life of the
    // controller.
    _sm = std::make_unique<Machine>(_context, GetCancellationTokenOnDestroy());
    // Binds a static coroutine to this controller. The coroutines are static and take Self by
    // value so that the handle lives in the coroutine frame and can be tested after a wait; a
    // member coroutine would keep a bare this, which may dangle by then.
    auto enter = [self](engine::Task<void> (*action)(Self, engine::CancellationToken)) {
        return EnterAction([self, action](engine::CancellationToken ct) { return action(self, ct); });
    };
    auto exit = [self](State state) {
        return ExitAction([self, state](engine::CancellationToken ct) { return ExitAsync(self, state, ct); });
    };
    auto pendingTab = [self](State state) {
        return EnterAction(
            [self, state](engine::CancellationToken ct) { return EnterPendingTabAsync(self, state, ct); });
    };
    auto pendingPage = [self](State state) {
        return EnterAction(
            [self, state](engine::CancellationToken ct) { return EnterPendingPageAsync(self, state, ct); });
    };
    _sm->RegisterAction(State::Load, enter(&EnterLoadAsync), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::Top, enter(&EnterTopAsync), nullptr, exit(State::Top), nullptr);
    _sm->RegisterAction(State::LevelGroupList, enter(&EnterLevelGroupListAsync), nullptr, exit(State::LevelGroupList),
                        nullptr);
    _sm->RegisterAction(State::LevelList, enter(&EnterLevelListAsync), nullptr, exit(State::LevelList), nullptr);
    _sm->RegisterAction(State::PlayingGame, enter(&EnterPlayingGameAsync), nullptr, nullptr, nullptr);
    _sm->RegisterAction(State::MyPuzzleLevelList, enter(&EnterMyPuzzleLevelListAsync), nullptr,
                        exit(State::MyPuzzleLevelList), nullptr);
    // An empty PageAction has to become an empty EnterAction. Wrapped in the lambda it would look
    // like a real action and fail when it is called.
    auto page = [self](const PageAction& action) {
        return action ? EnterAction([self, action](engine::CancellationToken ct) { return action(self, ct); })
                      : EnterAction{};
    };
    // A page supplied with an Enter action replaces the built-in handling completely: its own Exit
    // is used, or none, and ExitAsync is not run for it. Without such a page, the three tab states
    // get a wait that keeps the tab bar working, and the others go back to the top page.
    for (State state : {State::DailyChallenge, State::MyPuzzle, State::Skin, State::CustomPuzzle, State::Anniversary,
                        State::Event, State::Achievement}) {
        if (auto found = _pages.find(state); found != _pages.end() && found->second.Enter) {
            _sm->RegisterAction(state, page(found->second.Enter), nullptr,
                                found->second.Exit ? ExitAction(page(found->second.Exit)) : ExitAction{}, nullptr);
            continue;
        }
        const bool tab = state == State::DailyChallenge || state == State::MyPuzzle || state == State::Skin;
        _sm->RegisterAction(state, tab ? pendingTab(state) : pendingPage(state), nullptr, exit(state), nullptr);
    }

    const auto [group, difficulty] = HomePuzzle::GetDefaultHomePuzzleGroupData();
    _context->SelectedHomePuzzleLevelGroupNo = group;
    _context->SelectedHomePuzzleDifficulty = difficulty;
    _sm->ChangeState(State::Load, true);
}

// Start reads _pages once, while it registers the states. A page set later is stored but the
// machine does not pick it up, hence the warning.
void HomeController::SetStatePage(State state, StatePage page) {
    if (_sm) engine::Log::Warning("HomeController: the " + engine::EnumName(state) + " page was set after Start");
    _pages[state] = std::move(page);
}

void HomeController::Update() {
    if (!_sm) return;
    _sm->Update(engine::Time::DeltaTime());
    // Badges are polled every frame while the bar is shown, so a new level or a changed badge
    // callback shows up without anyone having to announce it.
    if (auto* footer = UITopFooter::Instance(); footer && footer->IsShow()) RefreshFooterBadges();
    if (_sm->State() == State::Top) {
        const Difficulty difficulty = SaveData::SettingDataSaver::Instance().Data().Difficulty;
        // EnterTopAsync stores the current difficulty on entry, so this fires only for a change
        // made while the top page is open, for example in the settings dialog.
        if (difficulty != _lastSettingDifficulty) {
            if (auto* top = UITop::Instance()) top->RefreshDifficulty(difficulty);
            _lastSettingDifficulty = difficulty;
        }
    }
}

// Before Start there is no machine and the request is dropped, though the ChangeStateTo method has
// already written its arguments to _context.
void HomeController::Change(State state, bool immediately) {
    if (_sm) _sm->ChangeState(state, immediately);
}

void HomeController::SetTabBackKey(bool listening) {
    // Cleared when switching on as well as off, so a press left over from an earlier screen cannot
    // end the next wait.
    _tabBackPressed = false;
    if (auto* back = _tabBackKey.Get()) back->SetEnabled(listening);
}

void HomeController::ChangeStateToTop(bool immediately) { Change(State::Top, immediately); }
void HomeController::ChangeStateToSkin(bool immediately) { Change(State::Skin, immediately); }
void HomeController::ChangeStateToMyPuzzle(bool immediately) { Change(State::MyPuzzle, immediately); }
void HomeController::ChangeStateToAnniversary(bool immediately) { Change(State::Anniversary, immediately); }
void HomeController::ChangeStateToAchievement(bool immediately) { Change(State::Achievement, immediately); }
// Like the other methods with arguments, it writes to _context before asking for the change. An
// enter action receives only the controller and a token, so in the reverse order an immediate
// change could start with the previous values.
void HomeController::ChangeStateToDailyChallenge(bool fromPlayingGame, bool immediately) {
    _context->FromPlayingGameForDailyChallenge = fromPlayingGame;
    Change(State::DailyChallenge, immediately);
}
void HomeController::ChangeStateToCustomPuzzle(std::optional<std::string> focusContentFileName, bool immediately) {
    _context->CustomPuzzleFocusContentFileName = std::move(focusContentFileName);
    Change(State::CustomPuzzle, immediately);
}
void HomeController::ChangeStateToPlayingGame(LevelInfoPtr playLevelInfo, bool immediately) {
    _context->PlayLevelInfoForPlayingGame = std::move(playLevelInfo);
    Change(State::PlayingGame, immediately);
}
void HomeController::ChangeStateToLevelGroupList(int groupNo, bool immediately) {
    _context->GroupNoForLevelGroupList = groupNo;
    Change(State::LevelGroupList, immediately);
}
void HomeController::ChangeStateToLevelList(int groupNo, int focusLevelIfIncluded, bool immediately) {
    _context->GroupNoForLevelList = groupNo;
    _context->FocusLevelForLevelList = focusLevelIfIncluded;
    Change(State::LevelList, immediately);
}
void HomeController::ChangeStateToMyPuzzleLevelList(PuzzlePackKey key, bool immediately) {
    _context->SelectedPuzzlePackKeyForPuzzlePackLevelList = key;
    Change(State::MyPuzzleLevelList, immediately);
}
void HomeController::ChangeStateToEvent(EventKey key, bool immediately) {
    _context->SelectedEventKeyForLevelList = key;
    Change(State::Event, immediately);
}

// Turns a tab click into a change of state. None is not a destination and throws, so callers must
// first rule out waits that ended by cancellation or by the back key.
void HomeController::ChangeStateFromMenuButton(FooterMenuClickType click) {
    switch (click) {
        case FooterMenuClickType::DailyChallenge: ChangeStateToDailyChallenge(false); return;
        case FooterMenuClickType::Skin: ChangeStateToSkin(); return;
        case FooterMenuClickType::Top: ChangeStateToTop(); return;
        case FooterMenuClickType::MyPuzzle: ChangeStateToMyPuzzle(); return;
        case FooterMenuClickType::CustomPuzzle: ChangeStateToCustomPuzzle(std::nullopt); return;
        case FooterMenuClickType::None: break;
    }
    throw engine::ArgumentOutOfRangeException("footerMenuClickType");
}

void HomeController::UnhandledResult(const std::string& what) {
    // A result nobody routes must not strand the player on a page nobody waits for.
    engine::Log::Error("No transition was made. Please do ChangeState. (" + what + ")");
    ChangeStateToTop();
}

// A badge without a callback counts as off. The lock falls back to the player's level, and the
// comparison is strict: a player exactly at DailyChallengeUnlockLevel already has the daily
// challenge open.
void HomeController::RefreshFooterBadges() {
    auto* footer = UITopFooter::Instance();
    if (!footer) return;
    footer->SetSkinNotification(_badges.Skin && _badges.Skin());
    footer->SetDailyChallengeNotification(_badges.DailyChallenge && _badges.DailyChallenge());
    footer->SetDailyChallengeLock(_badges.DailyChallengeLocked ? _badges.DailyChallengeLocked()
                                                               : Player().Level < Global::DailyChallengeUnlockLevel);
}

// With the sltdiff key on, Play means the player's current level with the difficulty and modes
// from the settings. Otherwise HomePuzzle picks both level and difficulty, and grayscale and
// rotation stay off.
HomeController::LevelInfoPtr HomeController::PlayLevelInfoForTopPlay() {
    if (RemoteSettings::IsAbKey(AbKeys::sltdiff)) {
        const auto& settings = SaveData::SettingDataSaver::Instance().Data();
        return LevelInfo::LevelMode(Player().Level, settings.Difficulty, settings.IsGrayscaleMode,
                                    settings.IsRotationMode, std::nullopt);
    }
    const auto [level, difficulty] = HomePuzzle::GetPlayTarget();
    return LevelInfo::LevelMode(level, difficulty, false, false, std::nullopt);
}

// Picks the first screen, and the order of the tests is the priority: a link grant first, then the
// very first level, then a saved unfinished board, and the top page last. A player on level 1
// therefore starts level 1 even when a board is saved.
engine::Task<void> HomeController::EnterLoadAsync(Self self, engine::CancellationToken) {
    auto* home = self.Get();
    if (!home) co_return;
    auto& player = Player();
    if (home->_bInterruptLumadex) {
        // Cleared before the change so that the grant steers a single load. After a link for 4
        // levels player.Level is 5, and level 5 is what starts here.
        home->_bInterruptLumadex = false;
        home->ChangeStateToPlayingGame(
            LevelInfo::LevelMode(player.Level, Difficulty::Normal, false, false, std::nullopt));
    } else if (player.Level == 1) {
        home->ChangeStateToPlayingGame(LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt));
    } else if (LevelBuilder::HasPlayingBoardData()) {
        home->ChangeStateToPlayingGame(LevelInfo::BoardData(SaveData::BoardDataSaver::Instance().Data()));
    } else {
        // Only this branch shows the tab bar; the others lead to play, which hides it.
        if (auto* footer = UITopFooter::Instance()) footer->Show();
        home->RefreshFooterBadges();
        home->ChangeStateToTop();
    }
}

engine::Task<HomeController::FooterMenuClickType> HomeController::WaitFooterMenuButtonClickAsync(
    engine::CancellationToken ct) {
    return WaitClick(Self(this), ct);
}

// Waits for a tab click or for the page's own decision, whichever comes first. The bool is true
// when the tab click won, and only then does the second value name a tab. Both sides wait on the
// token the race helper hands them, not directly on ct.
engine::Task<std::tuple<bool, HomeController::FooterMenuClickType>> HomeController::RaceTabAgainstPageAsync(
    Self self, std::function<bool()> decided, engine::CancellationToken ct) {
    return TaskRaceHelper::WhenAnyWithCancellation(
        TaskFunc<FooterMenuClickType>([self](engine::CancellationToken token) { return WaitClick(self, token); }),
        TaskFunc<void>([decided = std::move(decided)](engine::CancellationToken token) {
            return engine::WaitUntil(decided, token);
        }),
        ct);
}

// Waits until a tab is clicked or, with orTabBack, until the back key is pressed. The result is
// None when the back key or a cancellation ended the wait, so the caller has to check ct and
// _tabBackPressed before using it.
engine::Task<HomeController::FooterMenuClickType> HomeController::WaitClick(Self self, engine::CancellationToken ct,
                                                                            bool orTabBack) {
    auto* home = self.Get();
    auto* footer = UITopFooter::Instance();
    // With no tab bar there is no click to report, so this side must stay pending until it is
    // cancelled. Returning None at once would win the race against the page, and
    // ChangeStateFromMenuButton would throw on it.
    if (!home || !footer) {
        auto never = engine::WaitUntil([] { return false; }, ct);
        co_await never;
        co_return FooterMenuClickType::None;
    }
    // Forgets a click made before this wait, which would otherwise end it on the first check.
    home->_footerMenuClickType = FooterMenuClickType::None;
    // The tab bar takes touches only while this wait runs, cancelled or not.
    auto waiting = footer->WaitForTabClickAsync(
        [self, orTabBack] {
            auto* h = self.Get();
            return h && (h->_footerMenuClickType != FooterMenuClickType::None || (orTabBack && h->_tabBackPressed));
        },
        ct);
    co_await waiting;
    home = self.Get();
    co_return home ? home->_footerMenuClickType : FooterMenuClickType::None;
}

// Shows the top page with the puzzle selection kept in _context, then races its result against the
// tab bar. If the page or the controller is missing it returns without asking for another state.
engine::Task<void> HomeController::EnterTopAsync(Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* top = UITop::Instance();
    if (!home || !top) co_return;
    if (auto* footer = UITopFooter::Instance()) {
        footer->TurnOnTopToggle();
        if (!footer->IsShow()) footer->Show();
    }
    SDKProvider::Instance().GDPR().ShowGdprBannerIfNeed();
    // Brings the polled copy in Update up to date, so that opening the page does not count as a
    // change of difficulty.
    home->_lastSettingDifficulty = SaveData::SettingDataSaver::Instance().Data().Difficulty;
    const auto& context = *home->_context;
    auto showing = top->Show(context.SelectedHomePuzzleLevelGroupNo, context.SelectedHomePuzzleDifficulty,
                             Player().Level, true, ct);
    co_await showing;
    if (ct.IsCancellationRequested()) co_return;
    auto race = RaceTabAgainstPageAsync(
        self,
        [] {
            // A page that has disappeared counts as decided, which ends the race; the null check
            // after it then leaves without a change of state.
            auto* page = UITop::Instance();
            return !page || page->Result() != UITop::ResultType::None;
        },
        ct);
    auto [clicked, click] = co_await race;
    home = self.Get();
    top = UITop::Instance();
    if (ct.IsCancellationRequested() || !home || !top) co_return;
    SDKProvider::Instance().GDPR().HideGdprBanner();
    // Saved before either outcome is handled, so the puzzle the player scrolled to is the one
    // shown on the next visit, whichever way they leave.
    home->_context->SelectedHomePuzzleLevelGroupNo = top->SelectedHomePuzzleLevelGroupNo();
    home->_context->SelectedHomePuzzleDifficulty = top->SelectedHomePuzzleDifficulty();
    // The race result is tested before the page's Result, so when the tab click won, a page result
    // set at about the same time is ignored.
    if (clicked) {
        top->HideImmediately();
        home->ChangeStateFromMenuButton(click);
        co_return;
    }
    switch (top->Result()) {
        case UITop::ResultType::Play:
            top->StopTapPlayTutorial();
            top->HideImmediately();
            home->ChangeStateToPlayingGame(PlayLevelInfoForTopPlay());
            co_return;
        case UITop::ResultType::LevelList:
            top->HideImmediately();
            home->ChangeStateToLevelGroupList(home->_context->SelectedHomePuzzleLevelGroupNo);
            co_return;
        // The page stays visible here, because no other screen follows.
        case UITop::ResultType::Quit: home->QuitApplication(); co_return;
        case UITop::ResultType::Skin:
            top->HideImmediately();
            home->ChangeStateToSkin();
            co_return;
        case UITop::ResultType::Anniversary:
            top->HideImmediately();
            home->ChangeStateToAnniversary();
            co_return;
        case UITop::ResultType::None: break;
    }
    home->UnhandledResult("UITop " + std::to_string(static_cast<int>(top->Result())));
}

// Shows the groups without the tab bar, starting at the group in _context, and waits for a level
// group or Back. The other list states follow the same pattern: show, wait while Result is None,
// look the page up again, then route.
engine::Task<void> HomeController::EnterLevelGroupListAsync(Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UILevelGroupList::Instance();
    if (!home || !page) co_return;
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    page->Show(home->_context->GroupNoForLevelGroupList);
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UILevelGroupList::Instance();
            return p && p->Result() == UILevelGroupList::ResultType::None;
        },
        ct);
    co_await waiting;
    home = self.Get();
    page = UILevelGroupList::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UILevelGroupList::ResultType::SelectLevel: {
            page->Hide();
            const int g = page->SelectedGroupNo();
            const int level = Player().Level;
            // Focuses the player's own level when the chosen group contains it, otherwise the
            // group's first level. A player on level 25 who picks a group starting at 21 that
            // holds 25 lands on 25; in a group of levels 1 to 20 the focus is level 1.
            home->ChangeStateToLevelList(g,
                                         LevelGroup::IsLevelInGroup(level, g) ? level : LevelGroup::GetLevelBegin(g));
            co_return;
        }
        case UILevelGroupList::ResultType::Back:
            page->Hide();
            home->ChangeStateToTop();
            co_return;
        case UILevelGroupList::ResultType::None: break;
    }
    home->UnhandledResult("UILevelGroupList");
}

// Shows the levels of the group in _context around the focus level. Choosing one leads to play,
// and Back returns to the group list at the same group.
engine::Task<void> HomeController::EnterLevelListAsync(Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UILevelList::Instance();
    if (!home || !page) co_return;
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    page->Show(home->_context->GroupNoForLevelList, home->_context->FocusLevelForLevelList);
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UILevelList::Instance();
            return p && p->Result() == UILevelList::ResultType::None;
        },
        ct);
    co_await waiting;
    home = self.Get();
    page = UILevelList::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UILevelList::ResultType::SelectLevel: {
            page->Hide();
            if (auto* groups = UILevelGroupList::Instance()) groups->Hide();
            const auto& settings = SaveData::SettingDataSaver::Instance().Data();
            // The grayscale and rotation settings count only while the sltdiff key is on. Without
            // it both are passed as false, whatever the saved settings hold, while the difficulty
            // comes from the page in either case.
            const bool chosen = RemoteSettings::IsAbKey(AbKeys::sltdiff);
            home->ChangeStateToPlayingGame(LevelInfo::LevelMode(page->SelectedLevel(), page->SelectedDifficulty(),
                                                                chosen && settings.IsGrayscaleMode,
                                                                chosen && settings.IsRotationMode, std::nullopt));
            co_return;
        }
        case UILevelList::ResultType::Back:
            page->Hide();
            home->ChangeStateToLevelGroupList(home->_context->GroupNoForLevelList);
            co_return;
        case UILevelList::ResultType::None: break;
    }
    home->UnhandledResult("UILevelList");
}

// Clears the home screens away, hands the level to the play port and waits for the port to return.
// The level info that comes back, which may differ from the one sent, decides which screen the
// player returns to.
engine::Task<void> HomeController::EnterPlayingGameAsync(Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    if (!home) co_return;
    engine::Application::SetTargetFrameRate(60);
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    // Play needs the home puzzle gone, not merely hidden. The dialogs closed below sit apart from
    // the state pages, so no exit action takes care of them.
    if (auto* top = UITop::Instance()) top->DestroyHomePuzzle();
    if (auto* settings = UISettingDialogHandler::Instance()) settings->Hide();
    if (auto* dialog = UILevelDialog::Instance()) dialog->Hide();
    if (auto* message = UIMessageDialog::Instance()) message->Hide();
    LevelInfoPtr played = home->_context->PlayLevelInfoForPlayingGame;
    if (home->_playPort.PlayGameAsync) {
        auto playing = home->_playPort.PlayGameAsync(played, ct);
        played = co_await playing;
    } else {
        // played keeps the requested level in this case, so the routing below still finds a screen
        // and the player does not get stuck in this state.
        engine::Log::Error("HomeController: no play controller on this object");
    }
    home = self.Get();
    if (ct.IsCancellationRequested() || !home) co_return;
    engine::Application::SetTargetFrameRate(HomeFrameRate());
    home->RefreshFooterBadges();
    // Tested before the mode, because a null result has no mode to read and a player who left for
    // home should not land in a list.
    if (!played || (home->_playPort.LeftForHome && home->_playPort.LeftForHome())) {
        home->ChangeStateToTop();
        co_return;
    }
    switch (played->GameMode()) {
        case GameMode::Level:
            // A pending home puzzle check sends the player to the top page; otherwise the list of
            // the played level's own group opens, focused on that level.
            if (Player().IsWaitingHomePuzzleCheck)
                home->ChangeStateToTop();
            else
                home->ChangeStateToLevelList(LevelGroup::CalcGroupNo(played->Level()), played->Level());
            co_return;
        case GameMode::DailyChallenge: home->ChangeStateToDailyChallenge(true); co_return;
        case GameMode::PuzzlePack: home->ChangeStateToMyPuzzleLevelList(played->PuzzlePackKey()); co_return;
        case GameMode::CustomPuzzle: home->ChangeStateToCustomPuzzle(played->CustomBoardTextureFileName()); co_return;
        case GameMode::AnniversaryLimited:
            // The anniversary may have closed while the level was being played, in which case its
            // page is no longer a valid place to return to.
            if (AnniversaryUtils::IsOpenAnniversary())
                home->ChangeStateToAnniversary();
            else
                home->ChangeStateToTop();
            co_return;
        case GameMode::Event: home->ChangeStateToEvent(played->EventKey()); co_return;
    }
    // All listed modes return above, so only a value outside them gets here.
    throw engine::ArgumentOutOfRangeException("gameMode");
}

// Shows the levels of the puzzle pack whose key is in _context. Back leads to the MyPuzzle tab,
// not to a list of groups.
engine::Task<void> HomeController::EnterMyPuzzleLevelListAsync(Self self, engine::CancellationToken ct) {
    auto* home = self.Get();
    auto* page = UIMyPuzzleLevelList::Instance();
    if (!home || !page) co_return;
    if (auto* footer = UITopFooter::Instance()) footer->HideImmediate();
    page->Show(home->_context->SelectedPuzzlePackKeyForPuzzlePackLevelList);
    auto waiting = engine::WaitWhile(
        [] {
            auto* p = UIMyPuzzleLevelList::Instance();
            return p && p->Result() == UIMyPuzzleLevelList::ResultType::None;
        },
        ct);
    co_await waiting;
    home = self.Get();
    page = UIMyPuzzleLevelList::Instance();
    if (ct.IsCancellationRequested() || !home || !page) co_return;
    switch (page->Result()) {
        case UIMyPuzzleLevelList::ResultType::SelectLevel:
            // The page is not hidden here, unlike in the Back case; that is left to the exit
            // action registered for this state, after its selection has been read.
            home->ChangeStateToPlayingGame(LevelInfo::PuzzlePack(page->SelectedLevel(), page->SelectedDifficulty(),
                                                                 page->PuzzlePackKey(), page->IsGrayScaleMode(),
                                                                 page->IsRotationMode()));
            co_return;
        case UIMyPuzzleLevelList::ResultType::Back:
            page->Hide();
            home->ChangeStateToMyPuzzle();
            co_return;
        case UIMyPuzzleLevelList::ResultType::None: break;
    }
    home->UnhandledResult("UIMyPuzzleLevelList");
}

// Stands in for a tab whose page was not supplied: it lights the right tab, shows the bar and
// waits, so the player can still move to another tab or go back.
engine::Task<void> HomeController::EnterPendingTabAsync(Self self, State state, engine::CancellationToken ct) {
    auto* home = self.Get();
    if (!home) co_return;
    engine::Log::Warning("HomeController: the " + engine::EnumName(state) + " screen is not in this scene");
    if (auto* footer = UITopFooter::Instance()) {
        if (state == State::DailyChallenge) footer->TurnOnDailyChallengeToggle();
        if (state == State::MyPuzzle) footer->TurnOnMyPuzzleToggle();
        if (state == State::Skin) footer->TurnOnSkinToggle();
        if (!footer->IsShow()) footer->Show();
    }
    // The back key does what the page's Back will: hide, then the top page.
    home->SetTabBackKey(true);
    auto waiting = WaitClick(self, ct, true);
    auto click = co_await waiting;
    home = self.Get();
    if (ct.IsCancellationRequested() || !home) co_return;
    // Read before the next line, because SetTabBackKey clears the flag.
    const bool back = home->_tabBackPressed;
    home->SetTabBackKey(false);
    // A tab click wins when both happened before the wait was checked: the back key counts only if
    // no tab was chosen.
    if (click == FooterMenuClickType::None && back)
        home->ChangeStateToTop();
    else
        home->ChangeStateFromMenuButton(click);
}

// A page outside the tab bar has nothing to wait on when it is absent, so the state logs an error
// and goes to the top page at once.
engine::Task<void> HomeController::EnterPendingPageAsync(Self self, State state, engine::CancellationToken) {
    auto* home = self.Get();
    if (!home) co_return;
    home->UnhandledResult("the " + engine::EnumName(state) + " screen is not in this scene");
}

// Hides a state's page on the way out. Several enter actions have hidden it by then, but a change
// of state requested from elsewhere, while the page is still waiting, relies on this. For the tab
// states it also switches the back key off, which an interrupted wait would leave on.
engine::Task<void> HomeController::ExitAsync(Self self, State state, engine::CancellationToken) {
    switch (state) {
        case State::DailyChallenge:
        case State::MyPuzzle:
        case State::Skin:
            if (auto* home = self.Get()) home->SetTabBackKey(false);
            break;
        case State::Top:
            if (auto* top = UITop::Instance()) top->HideImmediately();
            break;
        case State::LevelGroupList:
            if (auto* page = UILevelGroupList::Instance()) page->Hide();
            break;
        case State::LevelList:
            if (auto* page = UILevelList::Instance()) page->Hide();
            break;
        case State::MyPuzzleLevelList:
            if (auto* page = UIMyPuzzleLevelList::Instance()) page->Hide();
            break;
        default: break;
    }
    co_return;
}

// After a normal level, makes that level's group the selected home puzzle, so the top page shows
// the picture the player has just worked on. Results from other modes leave the selection as it
// was.
void HomeController::OnShowResult(LevelInfoPtr played) {
    if (!played || played->GameMode() != GameMode::Level) return;
    const int group = LevelGroup::CalcGroupNo(played->Level());
    const Difficulty reached = HomePuzzle::GetMaxReachedHomePuzzleDifficulty(group);
    // Takes the lower of the two by enum value, so the selection does not go past what the group
    // has reached. Played 2 with 1 reached selects 1; played 0 with 1 reached selects 0.
    const Difficulty difficulty =
        static_cast<int>(played->Difficulty()) < static_cast<int>(reached) ? played->Difficulty() : reached;
    _context->SelectedHomePuzzleLevelGroupNo = group;
    _context->SelectedHomePuzzleDifficulty = difficulty;
    if (auto* top = UITop::Instance()) top->SetupCurSelectedHomePuzzle(group, difficulty);
}

// Sorts a link by its type. Custom puzzle links are recognised either by the type "custom" or by a
// texture name found in the URL, and only when a handler is set. Anything else is logged and then
// ignored.
void HomeController::OnDeepLinkActivated(const std::string& url) {
    const std::string type = HomeLinks::UrlType(url);
    engine::Log::Info("OnDeepLinkActivated: url: " + HomeLinks::ForLog(url) + ", urlType: " + type);
    if (type == "lumadex") {
        HandleLumadexDeepLink(url);
    } else if (OnCustomDeepLink &&
               (type == "custom" || !CustomPuzzleTextureFileUtility::GetTextureNameFromDeepLink(url).empty())) {
        OnCustomDeepLink(Self(this), url);
    }
}

// Gives a new player the levels a partner link grants, then reports the install. The steps run
// from refusing, to preparing, to storing, to changing memory, so each early return leaves the
// player's progress alone.
void HomeController::HandleLumadexDeepLink(const std::string& url) {
    engine::Log::Info("HandleLumadexDeepLink: " + HomeLinks::ForLog(url));
    auto check = HomeLinks::CheckLumadexLink(url);
    if (!check.StartLevel) {
        engine::Log::Warning(check.Warning);
        return;
    }
    auto& players = SaveData::PlayerDataSaver::Instance();
    // The grant is for players still on level 1. This also stops the same link from being applied
    // twice, since a grant of at least one level raises the level to 2 or more.
    if (players.Data().Level >= 2) {
        engine::Log::Warning(engine::Format("Already played level: {0}", players.Data().Level));
        return;
    }
    const int n = *check.StartLevel;
    // The request body and both records are made on copies before anything changes, and the
    // records go to the store in one transaction: a link that fails on the way changes nothing,
    // and the store never holds the levels without the player's new level.
    const std::string json = InstallParams{"deeplink", url}.ToJson();
    auto& levels = SaveData::LevelDataSaver::Instance();
    SaveData::LevelData granted = levels.Data();
    // For n = 4 this completes levels 1 to 4 at Normal, and the player's level below becomes 5,
    // the first level not yet played.
    for (int level = 1; level <= n; ++level) granted.SetCompleted(level, Difficulty::Normal);
    SaveData::PlayerData player = players.Data();
    player.Level = n + 1;
    const std::vector<engine::SaveStore::BatchWrite> writes{
        {SaveData::LevelDataSaver::Key(), engine::JsonWrite(granted).dump()},
        {SaveData::PlayerDataSaver::Key(), engine::JsonWrite(player).dump()}};
    bool saved = true;
    // Only an IOException is absorbed. Any other exception leaves from here, before the two
    // assignments below, and so with the records in memory unchanged.
    try {
        SaveData::SaverStore::Current().SaveMany(writes, {});
    } catch (const engine::IOException& e) {
        // As with any save on a full or read-only disk, play goes on with the grant in memory.
        engine::Log::Warning(std::string("Save failed.IOException ") + e.what());
        saved = false;
    }
    levels.Data() = std::move(granted);
    players.Data() = std::move(player);
    // Both records went in one transaction, so they share one outcome and each key is reported
    // with it.
    for (const auto& write : writes) SaveData::SaveHealth::ReportSaveResult(write.Key, !saved);
    // Tells EnterLoadAsync to go straight to the first level after the granted ones.
    _bInterruptLumadex = true;
    // Not awaited: the grant is already in place and does not depend on the answer.
    Lumadex::LumadexMobileSDK::RegisterInstall(json).Forget();
    engine::Log::Info("LumadexMobileSDK.RegisterInstall: " + HomeLinks::ForLog(url));
}

// Passes a Self to the static coroutine, which may still be waiting on the dialog when this
// controller is destroyed.
engine::Task<void> HomeController::ShowDailyNotificationSetting(bool isLevelProceeded, bool fromPlayingGame,
                                                                engine::CancellationToken ct) {
    return DailyNotificationSettingCore(Self(this), isLevelProceeded, fromPlayingGame, ct);
}

// Offers daily reminders through a dialog and pays a gem bonus once the permission is granted.
// Each step can end the offer: an earlier showing, a closed dialog without consent, or a refused
// permission.
engine::Task<void> HomeController::DailyNotificationSettingCore(Self self, bool isLevelProceeded, bool fromPlayingGame,
                                                                engine::CancellationToken ct) {
    auto& players = SaveData::PlayerDataSaver::Instance();
    // The offer needs a level that moved forward, an arrival from play, no earlier showing and no
    // permission yet. The early return leaves the shown flag alone, so a later call can still make
    // the offer.
    if (players.Data().DailyChallengeNotificationDialogShown || !isLevelProceeded || !fromPlayingGame ||
        LocalNotificationManager::GetPermissionAllowed())
        co_return;
    auto* message = UIMessageDialog::Instance();
    if (!message) co_return;
    auto& text = LocalizationManager::Instance();
    // Shared between this coroutine and the button's callback, so the callback has a valid place
    // to write even if the coroutine has already ended.
    auto allowed = std::make_shared<bool>(false);
    const auto ticket = message->ShowBlueButtonDialog(
        text.Get("DAILY_CHALLENGE_NOTIFY_SETTING_TITLE"),
        text.Get("DAILY_CHALLENGE_NOTIFY_SETTING_MESSAGE_1") + "\n\n" +
            text.Get("DAILY_CHALLENGE_NOTIFY_SETTING_MESSAGE_2"),
        [allowed] { *allowed = true; }, text.Get("DAILY_CHALLENGE_NOTIFY_SETTING_BUTTON"), nullptr);
    // Waits on this dialog's own ticket, so a different message shown afterwards does not prolong
    // the wait. If the dialog object goes away, the wait ends too.
    auto waiting = engine::WaitWhile(
        [ticket] {
            auto* m = UIMessageDialog::Instance();
            return m && m->IsShowing(ticket);
        },
        ct);
    co_await waiting;
    // Saved before the answer is looked at, so a player who closes the dialog without agreeing is
    // not asked again.
    players.Data().DailyChallengeNotificationDialogShown = true;
    players.Save();
    if (!*allowed) co_return;
    auto requesting = LocalNotificationManager::RequestAuthorizationAsync(ct);
    const bool granted = co_await requesting;
    if (!granted) co_return;
    // The controller may be gone after the waits, in which case the reminder is skipped; the bonus
    // below works on the saved player data and is paid all the same.
    if (auto* home = self.Get(); home && home->RegisterDailyReminder) home->RegisterDailyReminder();
    // The gems are credited and saved before the effect, so a busy effect cannot lose them.
    const int before = players.Data().GemNum;
    players.Data().GemNum += Global::DailyChallengeNotificationBonusGem;
    players.Save();
    if (auto* header = UITopHeaderV2::Instance()) {
        // The bonus is stored by now, so a failure to show it is only logged and does not reach
        // the caller.
        try {
            header->PlayGemClaimFromCenter(before, Global::DailyChallengeNotificationBonusGem);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Gem claim not shown: ") + e.what());
        }
    }
}

// Puts the unlock level into the localized message. Without a message callback the text goes to
// the log.
void HomeController::OnDailyChallengeLockClick() {
    const std::string text = engine::Format(LocalizationManager::Instance().Get("DAILY_CHALLENGE_UNLOCK_MESSAGE"),
                                            Global::DailyChallengeUnlockLevel);
    if (ShowMessageAndClose)
        ShowMessageAndClose(text);
    else
        engine::Log::Info(text);
}

// Ignored outside the top page, so a late tap during a change of state cannot open the settings
// over another screen.
void HomeController::OnSettingClick() {
    if (CurrentState() != State::Top) return;
    if (OpenSettings)
        OpenSettings();
    else
        engine::Log::Info("Settings are not available in this scene");
}

void HomeController::QuitApplication() { engine::Application::Quit(); }

}  // namespace Game
