/*
 * Connects the player's stored puzzle pictures with cloud storage: it uploads and shares them,
 * deletes them, retries failed deletes and sends reports about received ones. The save record is
 * the shared state; it tells what is uploaded, which deletes are pending and which ids were
 * reported, and each change to it here is followed by a save. Sign-in comes before every cloud
 * call. Coroutines copy what they need from the record before they suspend, since its lists may
 * change meanwhile.
 */
#include "game/custom_puzzle/CustomPuzzleSharing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Resources.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/ShareController.h"
#include "game/services/hub/ClientWait.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UINativeWaiting.h"

namespace Game {

namespace {

using Utility = CustomPuzzleTextureFileUtility;

SaveData::CustomPuzzleDataSaver& Saver() { return SaveData::CustomPuzzleDataSaver::Instance(); }

// A site setting as a base address: empty, or http(s) ending with "/".
std::string SiteSetting(const char* member) {
    auto asset = engine::Resources::Load<engine::TextAsset>(CustomPuzzlePictureLoader::SettingsResourceName);
    if (!asset) return {};
    // Parsing with exceptions off yields a discarded value for broken text, which is not an
    // object, so a damaged settings file reads like a missing setting.
    auto json = nlohmann::json::parse(asset->Text(), nullptr, false);
    if (!json.is_object() || !json.contains(member) || !json[member].is_string()) return {};
    std::string site = json[member].get<std::string>();
    if (!site.starts_with("https://") && !site.starts_with("http://")) return {};
    // The prefix test above guarantees a non-empty string, so back() is valid. The closing slash
    // lets callers append a page name directly.
    if (site.back() != '/') site += '/';
    return site;
}

void ShowWaiting() {
    if (auto* waiting = UINativeWaiting::Instance()) waiting->Show();
}

void HideWaiting() {
    if (auto* waiting = UINativeWaiting::Instance()) waiting->Hide();
}

// The cloud path of a stored picture, none for a name that must not become one.
std::optional<std::string> CloudPathOf(const std::string& fileName) {
    // Both the whole file name and its stem must pass, because the name becomes part of a storage
    // path. Upload and delete both come through here and so agree on the path.
    if (!Utility::IsValidStoredFileName(fileName) || !Utility::CheckValidTextureName(Utility::StemOf(fileName)))
        return std::nullopt;
    return std::string(CustomPuzzleSharing::CloudFolder) + fileName;
}

void SaveRecord() { Saver().Save(); }

}  // namespace

bool CustomPuzzleSharing::IsMaintenance() {
    // Only the exact value "0" closes sharing; any other value leaves it open.
    return RemoteSettings::GetRemoteValue(RemoteConfigKey::share_enable) == "0";
}

std::string CustomPuzzleSharing::ShareSite() { return SiteSetting("shareSite"); }

std::string CustomPuzzleSharing::SocialSite() { return SiteSetting("socialSite"); }

std::optional<std::string> CustomPuzzleSharing::ComposeShareLink(const std::string& id) {
    // An invalid id and an unset site both give no link, but only the unset site is logged, being
    // an error of setup.
    if (!Utility::CheckValidTextureName(id)) return std::nullopt;
    const std::string site = ShareSite();
    if (site.empty()) {
        engine::Log::Error("No share site is set.");
        return std::nullopt;
    }
    // The id alphabet is URL-safe: it needs no escaping.
    return site + SharePage + "?custom=" + id;
}

std::string CustomPuzzleSharing::ShareText() {
    // The tag is joined without a separator, so any space has to come from the message or from the
    // tag itself.
    return LocalizationManager::Instance().Get("SHARE_MESSAGE") + ShareHashTag;
}

void CustomPuzzleSharing::ShowMessage(const std::string& key, std::function<void()> onClose) {
    // onClose also runs when there is no dialog, at once, so a caller that continues from it is
    // not left hanging.
    if (auto* message = UIMessageDialog::Instance())
        message->ShowMessageAndCloseDialog(LocalizationManager::Instance().Get(key), std::move(onClose));
    else if (onClose)
        onClose();
}

// ---- upload and share ----

engine::Task<std::optional<std::string>> CustomPuzzleSharing::UploadFile(std::string fileName, ScreenHooks hooks,
                                                                         engine::CancellationToken ct) {
    // Returns the file name when the picture is in the cloud, whether it was uploaded now or
    // earlier, and nothing on any failure. This method shows no message of its own;
    // UploadFileAndShare does that.
    auto* entry = Saver().Data().GetData(fileName);
    if (!entry) co_return std::nullopt;
    if (entry->HasValidFileInWebStorage()) co_return fileName;
    const auto cloudPath = CloudPathOf(fileName);
    if (!cloudPath) co_return std::nullopt;
    // Copied now because entry points into the record, which may change while the coroutine is
    // suspended.
    const std::string templateName = entry->TemplateName();

    // The reference is valid across the waits: hooks is a by-value parameter and lives in the
    // coroutine's frame.
    auto setBackKey = [&hooks](bool on) {
        if (hooks.SetBackKeyClosing) hooks.SetBackKeyClosing(on);
    };
    // From here on the back key is off and the waiting overlay is up. Every exit below must undo
    // both, or the player is stuck on the screen.
    setBackKey(false);
    ShowWaiting();
    std::optional<std::string> bytes;
    // A read that throws leaves bytes empty and so takes the same exit as a file that gave no
    // content.
    try {
        bytes = engine::FileSystem::ReadFile(Utility::GetSaveDirectoryPath() + fileName);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Custom puzzle picture could not be read: ") + e.what());
    }
    if (!bytes) {
        setBackKey(true);
        HideWaiting();
        co_return std::nullopt;
    }
    auto& cloud = SDKProvider::Instance().FirebaseCloud();
    auto signingIn = cloud.AuthAsync(ct);
    const std::optional<std::string> userId = co_await signingIn;
    if (!userId) {
        Logging::Warning("AuthAsync failed.");
        setBackKey(true);
        HideWaiting();
        co_return std::nullopt;
    }
    // The uploader's id stays in the store's own metadata; only the template is public.
    engine::StorageMetadata metadata{"image/jpeg", {{"template", templateName}, {"userId", *userId}}};
    auto uploading = cloud.UploadToStorageAsync(*cloudPath, std::vector<std::uint8_t>(bytes->begin(), bytes->end()),
                                                std::move(metadata), ct);
    const std::optional<std::string> stored = co_await uploading;
    // Undone before the result is examined, so success and failure share these two calls.
    setBackKey(true);
    HideWaiting();
    if (!stored) {
        Logging::Warning("UploadToStorageAsync failed.");
        co_return std::nullopt;
    }
    // Marked only after the store has confirmed the upload; marking it earlier would make the next
    // share skip the upload and send a link to nothing. The entry is found again by name, not
    // through the old pointer.
    Saver().Data().ChangeToUploadedState(fileName);
    SaveRecord();
    Analytics::UploadCustomPuzzle(Utility::StemOf(fileName));
    co_return fileName;
}

engine::Task<bool> CustomPuzzleSharing::UploadFileAndShare(std::string fileName, ScreenHooks hooks,
                                                           engine::CancellationToken ct) {
    auto uploading = UploadFile(fileName, hooks, ct);
    const std::optional<std::string> uploaded = co_await uploading;
    // A missing link is reported like a failed upload. If the picture did get through, the next
    // attempt finds it marked as uploaded and goes straight to the link.
    const auto link = uploaded ? ComposeShareLink(Utility::StemOf(*uploaded)) : std::nullopt;
    if (!link) {
        // The calling screen's own way of showing a message goes first; the common dialog is the
        // fallback.
        if (hooks.ShowMessage)
            hooks.ShowMessage(LocalizationManager::Instance().Get("CUSTOM_PUZZLE_UPLOAD_FAILED"));
        else
            ShowMessage("CUSTOM_PUZZLE_UPLOAD_FAILED");
        co_return false;
    }
    if (auto* share = ShareController::Instance()) {
        share->Share(ShareText(), *link);
    } else {
        engine::Log::Error("No share controller in the scene.");
        co_return false;
    }
    // True means that the share was handed over, not that the player sent it.
    co_return true;
}

// ---- cloud delete ----

engine::Task<bool> CustomPuzzleSharing::DeleteFromCloud(std::string fileName, engine::CancellationToken ct) {
    auto* entry = Saver().Data().GetData(fileName);
    if (!entry) co_return false;
    // A copy, because the local entry may be removed while the cloud delete is running, and a
    // failed delete still needs its data for the pending list. The entry must still be in the
    // record when this method looks it up, so DeleteLocal may not run before that.
    const SaveData::CustomPuzzleData copy = *entry;
    const auto cloudPath = CloudPathOf(fileName);
    if (!cloudPath) co_return false;
    auto& cloud = SDKProvider::Instance().FirebaseCloud();
    auto signingIn = cloud.AuthAsync(ct);
    // The sign-in result is not examined: without a user the delete is still tried, and if it
    // fails the entry goes to the pending list.
    co_await signingIn;
    auto deleting = cloud.DeleteFromStorageAsync(*cloudPath, ct);
    const bool deleted = co_await deleting;
    if (!deleted) {
        // The upload is not forgotten: the entry waits for another try.
        auto& pending = Saver().Data().PendingCloudDeleteList;
        // An older entry of the same name is removed first, so repeated failures leave one entry
        // per file.
        std::erase_if(pending, [&](const SaveData::CustomPuzzleData& p) { return p.FileName() == fileName; });
        pending.push_back(copy);
        SaveRecord();
    }
    co_return deleted;
}

engine::Task<void> CustomPuzzleSharing::RetryPendingCloudDeletes(engine::CancellationToken ct) {
    auto& list = Saver().Data().PendingCloudDeleteList;
    if (list.empty()) co_return;
    // Iterates over a copy, because the record's list can change at each co_await and would
    // invalidate the iterators.
    std::vector<SaveData::CustomPuzzleData> pending = list;
    auto& cloud = SDKProvider::Instance().FirebaseCloud();
    std::vector<std::string> done;
    for (const auto& entry : pending) {
        const auto cloudPath = CloudPathOf(entry.FileName());
        // An entry without a usable cloud path, or not marked as uploaded, has nothing to delete
        // and is dropped without a network call.
        if (!cloudPath || !entry.HasValidFileInWebStorage()) {
            done.push_back(entry.FileName());
            continue;
        }
        auto signingIn = cloud.AuthAsync(ct);
        co_await signingIn;
        auto deleting = cloud.DeleteFromStorageAsync(*cloudPath, ct);
        const bool deleted = co_await deleting;
        if (deleted) done.push_back(entry.FileName());
        // Checked after the result is noted, so a delete that succeeded just before cancellation
        // is still removed from the list.
        if (ct.IsCancellationRequested()) break;
    }
    // Removes finished names from the current list instead of writing the copy back, so entries
    // added meanwhile survive. With A, B and C pending, A deleted, B failed and C without a path,
    // done holds A and C; the list shrinks from 3 to 1 and is saved.
    auto& now = Saver().Data().PendingCloudDeleteList;
    const auto before = now.size();
    std::erase_if(now, [&](const SaveData::CustomPuzzleData& p) {
        return std::find(done.begin(), done.end(), p.FileName()) != done.end();
    });
    if (now.size() != before) SaveRecord();
}

// The record is cleaned even for a name that fails the check below, but such a name touches no
// file, since it would be joined to the folder path. The cloud copy is left alone.
void CustomPuzzleSharing::DeleteLocal(const std::string& fileName) {
    Saver().Data().RemoveData(fileName);
    SaveRecord();
    if (!Utility::IsValidStoredFileName(fileName)) return;
    const std::string folder = Utility::GetSaveDirectoryPath();
    Utility::DeleteFile(folder + fileName);
    Utility::DeleteFile(folder + Utility::ThumbnailFileNameOf(fileName));
}

// ---- report ----

engine::Task<CustomPuzzleSharing::ReportResult> CustomPuzzleSharing::Report(std::string id,
                                                                            engine::CancellationToken ct) {
    // The checks that need no network come first, and each ends with its own message and result.
    if (IsMaintenance()) {
        ShowMessage("CUSTOM_PUZZLE_SHARE_MAINTENANCE");
        co_return ReportResult::Maintenance;
    }
    if (!Utility::CheckValidTextureName(id)) {
        ShowMessage("CUSTOM_PUZZLE_REPORTED_FAILED");
        co_return ReportResult::InvalidId;
    }
    // One report per id for each save record.
    if (Saver().Data().HasReportedName(id)) {
        ShowMessage("CUSTOM_PUZZLE_ALREADY_REPORTED");
        co_return ReportResult::AlreadyReported;
    }
    auto& cloud = SDKProvider::Instance().FirebaseCloud();
    auto signingIn = cloud.AuthAsync(ct);
    const std::optional<std::string> userId = co_await signingIn;
    if (!userId) {
        engine::Log::Info("Reported Failed.");
        ShowMessage("CUSTOM_PUZZLE_REPORTED_FAILED");
        co_return ReportResult::Failed;
    }
    auto store = cloud.GetFirebaseFirestore();
    if (!store) {
        engine::Log::Info("Reported Failed.");
        ShowMessage("CUSTOM_PUZZLE_REPORTED_FAILED");
        co_return ReportResult::Failed;
    }
    // Every way on from here reaches HideWaiting below; a throw from the store is caught for that
    // reason too.
    if (auto* waiting = UINativeWaiting::Instance()) waiting->Show();
    // Typed fields, written as one document: nothing of the id or the user is ever query text.
    engine::DocumentFields fields{
        {"puzzleId", id}, {"reporter", *userId}, {"expireAt", engine::DateTime::UtcNow().AddDays(ReportLifetimeDays)}};
    struct Answer {
        bool Done = false;
        engine::DocumentResult Result;
    };
    // Shared with the store's callback, which may come after the timeout, when this coroutine has
    // finished; it then still has a valid object to write to.
    auto answer = std::make_shared<Answer>();
    try {
        const std::string documentId = store->NewDocumentId(ReportCollection);
        store->SetInTransaction(ReportCollection, documentId, std::move(fields),
                                [answer](engine::DocumentResult result) {
                                    // The first answer counts; a later one must not overwrite it.
                                    if (answer->Done) return;
                                    answer->Result = std::move(result);
                                    answer->Done = true;
                                });
    } catch (const std::exception& e) {
        // A throw is turned into an ordinary failed answer, so the wait ends at once and the
        // handling below stays the same.
        answer->Result.Status = engine::CloudTaskStatus::Faulted;
        answer->Result.Error = e.what();
        answer->Done = true;
    }
    std::function<bool()> answered = [answer] { return answer->Done; };
    auto writing = WaitForClientAsync(std::move(answered), ClientTimeoutSeconds, ct);
    const bool inTime = co_await writing;
    // On a timeout the shared answer is not read and a failure takes its place. The write may
    // still arrive later, but the player is told that it failed.
    const engine::DocumentResult result =
        inTime ? answer->Result : engine::DocumentResult{engine::CloudTaskStatus::Faulted, "timed out"};
    HideWaiting();
    if (result.Status != engine::CloudTaskStatus::Completed) {
        engine::Log::Info("Reported Failed.");
        ShowMessage("CUSTOM_PUZZLE_REPORTED_FAILED");
        co_return ReportResult::Failed;
    }
    engine::Log::Info("Reported Success.");
    ShowMessage("CUSTOM_PUZZLE_REPORTED_SUCCESS");
    // Noted only after success, so a failed or timed-out report can be sent again.
    Saver().Data().AddReportedName(id);
    SaveRecord();
    co_return ReportResult::Reported;
}

}  // namespace Game
