#pragma once

// Sharing of custom puzzles through the cloud: the upload of an own puzzle and its share link, the
// removal of a shared copy when its puzzle is deleted, and the report of a received puzzle. The
// remote value "share_enable" = "0" (its default) puts all of it in maintenance.
//
// Every id is checked (exactly 22 characters of the id alphabet) before it becomes a cloud path,
// a link or a document field; every file name from the record is checked to be a bare stored name
// before it joins a path.

#include <functional>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Game {

class CustomPuzzleSharing {
public:
    static constexpr const char* CloudFolder = "CustomPuzzle/";
    static constexpr const char* ReportCollection = "ReportPuzzles";
    static constexpr double ReportLifetimeDays = 14.0;
    static constexpr const char* ShareHashTag = " #quorbin_share\n";
    static constexpr const char* SharePage = "quorbin_puzzles_preview.html";
    static constexpr const char* PolicyPage = "quorbin_upload_images_policy.html";
    static constexpr const char* SocialSearch = "search?q=%23quorbin_share&f=live";

    // True while sharing is in maintenance (the remote value "share_enable" is "0").
    static bool IsMaintenance();

    // The share site and the social network's site, from the "CustomPuzzleStorage" settings
    // resource ("shareSite", "socialSite"); each ends with "/". Empty when not set.
    static std::string ShareSite();
    static std::string SocialSite();
    // "<share site>quorbin_puzzles_preview.html?custom=<id>"; none for an id that is not an id or
    // when no share site is set.
    static std::optional<std::string> ComposeShareLink(const std::string& id);
    static std::string ShareText();

    // What the screen lends a flow: its back-key closing (off while the flow talks to the cloud)
    // and its message (which turns back-key closing on again when closed).
    struct ScreenHooks {
        std::function<void(bool)> SetBackKeyClosing;
        std::function<void(const std::string&)> ShowMessage;
    };

    // The file name once the puzzle has a valid cloud copy (at once when it has one already),
    // none on failure. The waiting cover is up while it talks to the cloud.
    static engine::Task<std::optional<std::string>> UploadFile(std::string fileName, ScreenHooks hooks,
                                                               engine::CancellationToken ct = {});
    // Upload, then the share sheet with the link; "CUSTOM_PUZZLE_UPLOAD_FAILED" on failure. True
    // when the share sheet was handed the link.
    static engine::Task<bool> UploadFileAndShare(std::string fileName, ScreenHooks hooks,
                                                 engine::CancellationToken ct = {});
    // Asks the cloud to remove the shared copy of a puzzle the player deletes. When the cloud does
    // not confirm it, the puzzle's entry joins the pending list (saved) for a later try. True when
    // confirmed.
    static engine::Task<bool> DeleteFromCloud(std::string fileName, engine::CancellationToken ct = {});
    // Tries the pending removals again; entries whose copy has expired are dropped.
    static engine::Task<void> RetryPendingCloudDeletes(engine::CancellationToken ct = {});

    enum class ReportResult { Maintenance, InvalidId, AlreadyReported, Failed, Reported };
    // The report of a received puzzle, with its messages: one document in "ReportPuzzles" with
    // {puzzleId, reporter, expireAt = UTC now + 14 days}; a second report of the same id from this
    // device is refused. The id is recorded only once the document is written.
    static engine::Task<ReportResult> Report(std::string id, engine::CancellationToken ct = {});

    // The local side of a delete: the record entry (saved), the picture and its thumbnail. A name
    // that is not a bare stored name only leaves the record.
    static void DeleteLocal(const std::string& fileName);

    // The message dialog's close-button form, when the scene has one.
    static void ShowMessage(const std::string& key, std::function<void()> onClose = nullptr);
};

}  // namespace Game
