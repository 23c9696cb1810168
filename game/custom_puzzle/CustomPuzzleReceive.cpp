/*
 * Takes a shared puzzle's link from the home controller to a running game. The link handler starts
 * the receive as a detached task, which downloads the picture, awaits the player's consent, stores
 * the puzzle and then either starts a level or interrupts the one in play. Each wait can outlast
 * the home screen or a dialog, so those are fetched again afterwards instead of being held. The
 * picture loader's cache is shared with the board in play, which decides when a refused picture
 * may be dropped.
 */
#include "game/custom_puzzle/CustomPuzzleReceive.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/PlayPorts.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/PiecePattern.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/analytics/Analytics.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/home/HomeLinks.h"

namespace Game {

namespace {

using Utility = CustomPuzzleTextureFileUtility;

std::string Text(const std::string& key) { return LocalizationManager::Instance().Get(key); }

// The play controller sits on the home controller's own game object. The result is null without a
// home or without that component, so callers test it.
GameController* PlayOf(HomeController* home) {
    return home ? home->GetGameObject()->GetComponent<GameController>() : nullptr;
}

// An exact, case-sensitive match against the template table. The receive checks this before
// LevelInfoFor looks up the name's shape and count.
bool KnownTemplate(const std::string& name) {
    for (const auto& row : BoardTemplateDefinition::Rows())
        if (row.TemplateName == name) return true;
    return false;
}

// A message with a close button; waits while it is up.
engine::Task<void> MessageAsync(std::string text, engine::CancellationToken ct) {
    auto* message = UIMessageDialog::Instance();
    if (!message) co_return;
    const auto ticket = message->ShowMessageAndCloseDialog(std::move(text), nullptr);
    // Looks the dialog up on every check, since it may be destroyed during the wait, and asks
    // about this ticket and not about the dialog in general.
    std::function<bool()> up = [ticket] {
        auto* m = UIMessageDialog::Instance();
        return m && m->IsShowing(ticket);
    };
    auto waiting = engine::WaitWhile(std::move(up), ct);
    co_await waiting;
}

void Message(const std::string& key) {
    if (auto* message = UIMessageDialog::Instance()) message->ShowMessageAndCloseDialog(Text(key), nullptr);
}

}  // namespace

// Replaces any handler set before. The lambda captures nothing, so it holds no pointer to the home
// controller that could go stale.
void CustomPuzzleReceive::Wire(HomeController* home) {
    if (!home) return;
    home->OnCustomDeepLink = [](HomeController::Self self, const std::string& url) { HandleCustomDeepLink(self, url); };
}

std::shared_ptr<LevelInfo> CustomPuzzleReceive::LevelInfoFor(const std::string& textureName,
                                                             const std::string& templateName) {
    // The template gives a shape and a piece count, and the pair gives the difficulty; a pair
    // without a piece pattern plays as Normal. Grayscale and rotation are off. The id "abc"
    // becomes the file "abc.jpg", the same name under which ReceiveAsync stores the picture.
    const auto [shape, count] = BoardTemplateDefinition::GetShapeAndCount(templateName);
    const Difficulty difficulty =
        PiecePattern::HasInfo(shape, count) ? PiecePattern::GetDifficulty(shape, count) : Difficulty::Normal;
    return LevelInfo::CustomPuzzle(difficulty, false, false, textureName + ".jpg");
}

void CustomPuzzleReceive::HandleCustomDeepLink(HomeController::Self home, const std::string& url) {
    engine::Log::Info("HandleCustomDeepLink: " + HomeLinks::ForLog(url));
    const int level = SaveData::PlayerDataSaver::Instance().Data().Level;
    if (level == 1 || level == 2) return;
    // A message left open would share the one message dialog with those the receive may show.
    if (auto* message = UIMessageDialog::Instance(); message && message->IsShow()) {
        message->Close();
        message->Hide();
    }
    auto* controller = home.Get();
    if (!controller) return;
    // The task is bound to the controller's lifetime by its destroy token. The url is a by-value
    // parameter there, so the task has its own copy after this call returns.
    ReceiveAsync(home, url, controller->GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<CustomPuzzleReceive::Outcome> CustomPuzzleReceive::ReceiveAsync(HomeController::Self home, std::string url,
                                                                             engine::CancellationToken ct) {
    // Id and maintenance are checked before the download, so a bad link costs no network traffic.
    const std::string id = Utility::GetTextureNameFromDeepLink(url);
    if (!Utility::CheckValidTextureName(id)) {
        Message("CUSTOM_PUZZLE_NOT_FOUND");
        co_return Outcome::NotFound;
    }
    if (CustomPuzzleSharing::IsMaintenance()) {
        Message("CUSTOM_PUZZLE_SHARE_MAINTENANCE");
        co_return Outcome::Maintenance;
    }
    auto loading = CustomPuzzlePictureLoader::Instance().LoadForCustomPuzzle(id);
    const auto data = co_await loading;
    if (ct.IsCancellationRequested()) co_return Outcome::Declined;
    // A picture that did not load, or came without one of our templates, is not a puzzle we can
    // cut: nothing of it is kept.
    if (!data || !data->Texture || !data->TemplateName || !KnownTemplate(*data->TemplateName)) {
        // Data that arrived but cannot be used is removed from the loader's cache again.
        if (data) CustomPuzzlePictureLoader::Instance().DestroyCache(id);
        Message("CUSTOM_PUZZLE_NOT_FOUND");
        co_return Outcome::NotFound;
    }
    const std::string templateName = *data->TemplateName;
    auto confirming = ConfirmPlayCustomPuzzleAsync(home, id, data->Texture, templateName, ct);
    const bool confirmed = co_await confirming;
    auto* controller = home.Get();
    if (!confirmed || ct.IsCancellationRequested()) {
        auto* play = PlayOf(controller);
        // The link may be for the very puzzle now on the board. Its picture then stays cached,
        // because dropping it would take it from the running game. The comparison uses the bare
        // id, without ".jpg".
        const bool onShow = play && play->BoardTextureName() == id;
        if (!onShow) CustomPuzzlePictureLoader::Instance().DestroyCache(id);
        co_return Outcome::Declined;
    }
    Analytics::PlayFriendCustomPuzzle(id);
    auto& saver = SaveData::CustomPuzzleDataSaver::Instance();
    // Opening the same link twice keeps the stored entry and its files as they are; only an
    // unknown id is written.
    if (!saver.Data().GetExistData(id + ".jpg")) {
        try {
            Utility::SaveDataAndTextureToLocal(id + ".jpg", *data->Texture, templateName, false, true);
        } catch (const std::exception& e) {
            // Nothing was kept; the puzzle still plays from the picture in hand.
            engine::Log::Warning(std::string("Received puzzle could not be saved: ") + e.what());
        }
    }
    auto levelInfo = LevelInfoFor(id, templateName);
    controller = home.Get();
    auto* play = PlayOf(controller);
    if (!controller) {
        // Kept; with no home screen there is nothing to start it on.
    } else if (play && play->IsPlaying()) {
        // The play controller reads the link it is to play next from its ports.
        auto ports = PlayPorts::Current();
        // Copies the current ports and changes just the link, so the other ports survive. This
        // must be set before InterruptCustomPuzzle, and the closure owns its copy of the url
        // because it outlives this coroutine.
        ports.DeeplinkURL = [url]() -> std::optional<std::string> { return url; };
        PlayPorts::Set(std::move(ports));
        play->InterruptCustomPuzzle();
    } else {
        controller->ChangeStateToPlayingGame(levelInfo);
    }
    // Played means that the player agreed; it is also the answer when saving failed or the home
    // screen has gone.
    co_return Outcome::Played;
}

engine::Task<bool> CustomPuzzleReceive::ConfirmPlayCustomPuzzleAsync(HomeController::Self home, std::string textureName,
                                                                     std::shared_ptr<engine::Texture2D> texture,
                                                                     std::string templateName,
                                                                     engine::CancellationToken ct) {
    // Without the dialog nobody can agree, so the answer is no.
    auto* dialog = UICustomPuzzleReceiveDialog::Instance();
    if (!dialog) co_return false;
    dialog->Show(textureName, std::move(texture), templateName);
    std::function<bool()> shown = [] {
        auto* d = UICustomPuzzleReceiveDialog::Instance();
        return d && d->IsShow();
    };
    auto waiting = engine::WaitWhile(std::move(shown), ct);
    co_await waiting;
    // The result is read once the dialog is hidden, so hiding must not reset it. Closing it
    // without Play leaves another result and counts as a refusal.
    dialog = UICustomPuzzleReceiveDialog::Instance();
    if (ct.IsCancellationRequested() || !dialog || dialog->Result() != UICustomPuzzleReceiveDialog::ResultType::Play)
        co_return false;
    // A count equal to the limit already refuses: with a limit of 10, the tenth puzzle is accepted
    // and the eleventh is not.
    if (SaveData::CustomPuzzleDataSaver::Instance().Data().GetCountDataFromWeb() >=
        Global::CustomPuzzleFromWebMaxCount) {
        auto full = MessageAsync(Text("CUSTOM_PUZZLE_SHARED_FULL_1") + "\n" + Text("CUSTOM_PUZZLE_SHARED_FULL_2"), ct);
        co_await full;
        co_return false;
    }
    auto* play = PlayOf(home.Get());
    // The warning appears only if the board has been moved; otherwise there is no progress to
    // lose.
    if (play && play->HasMovedBoard()) {
        auto* message = UIMessageDialog::Instance();
        if (!message) co_return false;
        // The button's callback may outlive this coroutine, so the flag is shared and not a local.
        // It becomes true only through OK; any other way of closing leaves it false.
        auto confirmed = std::make_shared<bool>(false);
        const auto ticket = message->ShowBlueButtonDialog(
            "", Text("CUSTOM_PUZZLE_CONFIRM_TRANSITION_ANNOTATION"), [confirmed] { *confirmed = true; },
            Text("MESSAGE_DIALOG_OK"), nullptr);
        std::function<bool()> up = [ticket] {
            auto* m = UIMessageDialog::Instance();
            return m && m->IsShowing(ticket);
        };
        auto asking = engine::WaitWhile(std::move(up), ct);
        co_await asking;
        // Cancellation overrules an OK that was already given.
        co_return !ct.IsCancellationRequested() && *confirmed;
    }
    co_return true;
}

}  // namespace Game
