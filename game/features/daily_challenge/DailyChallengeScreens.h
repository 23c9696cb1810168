#pragma once
// The daily challenge's screen objects, built in the game's theme: the calendar screen with its
// pages and day pieces (built again for each page), and the gift dialog.
namespace engine {
class Transform;
}  // namespace engine

namespace Game {

class UIDailyChallenge;
class UIDailyChallengeCalendar;
class UIDailyChallengeDialog;
class UIDailyChallengePiecesTemplate;

namespace DailyChallengeScreens {

// The calendar screen on the home pages' canvas (under the tab bar, so build it before the bar).
UIDailyChallenge* BuildScreen(engine::Transform* homeCanvas);
// The gift dialog on the dialogs' canvas.
UIDailyChallengeDialog* BuildDialog(engine::Transform* dialogCanvas);
// One page, centred in `parent`; and one set of day pieces filling `modelRoot`.
UIDailyChallengeCalendar* BuildCalendarPage(engine::Transform* parent);
UIDailyChallengePiecesTemplate* BuildPieces(engine::Transform* modelRoot);

}  // namespace DailyChallengeScreens
}  // namespace Game
