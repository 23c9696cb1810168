#pragma once

// Builds the shared-puzzle dialogs in the game's theme, each hidden, under the given canvas.

namespace engine {
class Transform;
}

namespace Game {

class UICustomPuzzleReceiveDialog;
class UIReportDialog;
class UIFindCustomPuzzleDialog;
class UICustomPuzzleLevelDialog;
class UIPhotoListDialog;

namespace CustomPuzzleDialogBuilder {

UICustomPuzzleReceiveDialog* CreateReceiveDialog(engine::Transform* canvas);
UIReportDialog* CreateReportDialog(engine::Transform* canvas);
UIFindCustomPuzzleDialog* CreateFindDialog(engine::Transform* canvas);
UICustomPuzzleLevelDialog* CreateLevelDialog(engine::Transform* canvas);
UIPhotoListDialog* CreatePhotoListDialog(engine::Transform* canvas);
// All of them, the report dialog over the receive dialog it opens from.
void CreateAll(engine::Transform* canvas);

}  // namespace CustomPuzzleDialogBuilder
}  // namespace Game
