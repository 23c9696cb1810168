/*
 * Keeps the notification state in a JSON file and caches none of it, so an edit by hand counts
 * from the next call. Methods that change something load the whole document, alter it and store it
 * again, which preserves members they do not know as long as the file is usable. Load moves due
 * notifications to "shown" only in the copy it returns; the move reaches the disk with the next
 * Store. A permission request is answered some frames later by a callback that writes the
 * permission back.
 */
#include "engine/clients/notifications/LocalNotificationPlatform.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/clients/FrameDelivery.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

// Fixed width with the largest unit first, so comparing two of these texts as strings also orders
// them in time: "09:59:00" sorts before "10:00:00". Load relies on this.
constexpr const char* TimeFormat = "yyyy-MM-ddTHH:mm:ss";

// PermissionStatus compares against these spellings, so the two must change together.
const char* PermissionName(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::Allowed: return "allowed";
        case NotificationPermission::Denied: return "denied";
        case NotificationPermission::NotDetermined: return "notDetermined";
    }
    return "notDetermined";
}

// The file is edited by hand: a member that is missing or of another type reads as its default.
std::string TextOr(const nlohmann::json& json, const char* key, const std::string& fallback) {
    if (!json.is_object()) return fallback;
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The range is checked on the 64-bit value, because get<int> would convert a larger number without
// complaint: with a 32-bit int, 3000000000 gives the fallback, as does 1.5. Unsigned values have
// their own branch since one above the signed 64-bit maximum would read as negative.
int IntOr(const nlohmann::json& json, const char* key, int fallback) {
    if (!json.is_object()) return fallback;
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return fallback;
    if (it->is_number_unsigned()) return std::in_range<int>(it->get<std::uint64_t>()) ? it->get<int>() : fallback;
    return std::in_range<int>(it->get<std::int64_t>()) ? it->get<int>() : fallback;
}

std::string ApplicationText(const nlohmann::json& schedule, const char* key, const std::string& fallback) {
    auto it = schedule.find("application");
    return it == schedule.end() ? fallback : TextOr(*it, key, fallback);
}

// The status sits in its own shared block so that the delayed callback can refer to it weakly,
// without keeping the request alive.
class LocalPermissionRequest : public IPermissionRequest {
public:
    PermissionRequestStatus Status() const override { return *_status; }
    std::shared_ptr<PermissionRequestStatus> _status =
        std::make_shared<PermissionRequestStatus>(PermissionRequestStatus::Pending);
};

}  // namespace

LocalNotificationPlatform::LocalNotificationPlatform(std::string schedulePath) : _path(std::move(schedulePath)) {}

// Guarantees that "scheduled" and "shown" are arrays and that "permission" and "channel" exist,
// which the other methods count on when they index the result.
nlohmann::json LocalNotificationPlatform::Load() const {
    nlohmann::json schedule = nlohmann::json::object();
    try {
        if (auto text = FileSystem::ReadFile(_path)) schedule = nlohmann::json::parse(*text);
        // Thrown into the catch below, so a root of the wrong type is handled just like text that
        // does not parse.
        if (!schedule.is_object()) throw FormatException("not an object");
    } catch (const std::exception& e) {
        Log::Warning(std::string("notifications.json is not usable, starting empty: ") + e.what());
        schedule = nlohmann::json::object();
    }
    for (const char* list : {"scheduled", "shown"})
        if (!schedule.contains(list) || !schedule[list].is_array()) schedule[list] = nlohmann::json::array();
    if (!schedule.contains("permission")) schedule["permission"] = "allowed";
    if (!schedule.contains("channel")) schedule["channel"] = nullptr;
    // Due notifications have been shown by now.
    const std::string now = DateTime::Now().ToString(TimeFormat);
    const std::string utcNow = DateTime::UtcNow().ToString(TimeFormat);
    nlohmann::json waiting = nlohmann::json::array();
    for (auto& entry : schedule["scheduled"]) {
        // With a UTC time, only that decides: an entry for 10:00 UTC still waits at 09:30 UTC,
        // even where the local clock reads 11:30. A time equal to now is due. An entry with
        // neither time reads as empty text, which sorts before any time, so it counts as due.
        const std::string utc = TextOr(entry, "fireTimeUtc", "");
        if (!utc.empty() ? utc <= utcNow : TextOr(entry, "fireTimeLocal", "") <= now)
            schedule["shown"].push_back(entry);
        else
            waiting.push_back(entry);
    }
    schedule["scheduled"] = waiting;
    return schedule;
}

void LocalNotificationPlatform::Store(const nlohmann::json& schedule) const {
    const auto folder = std::filesystem::path(_path).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) FileSystem::EnsureDirectory(folder.string());
    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw and the change would not be stored.
    FileSystem::WriteFileAtomic(_path, schedule.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::json LocalNotificationPlatform::Schedule() const { return Load(); }

void LocalNotificationPlatform::RegisterChannel(const NotificationChannel& channel) {
    auto schedule = Load();
    // There is a single channel slot, so registering again overwrites the earlier channel.
    schedule["channel"] = {{"id", channel.Id},
                           {"name", channel.Name},
                           {"description", channel.Description},
                           {"group", channel.Group ? nlohmann::json(*channel.Group) : nlohmann::json(nullptr)},
                           {"importance", channel.Importance},
                           {"canBypassDnd", channel.CanBypassDoNotDisturb},
                           {"canShowBadge", channel.CanShowBadge},
                           {"enableLights", channel.EnableLights},
                           {"enableVibration", channel.EnableVibration},
                           {"vibrationPattern", channel.VibrationPattern ? nlohmann::json(*channel.VibrationPattern)
                                                                         : nlohmann::json(nullptr)},
                           {"lockScreenVisibility", channel.LockScreenVisibility}};
    Store(schedule);
}

void LocalNotificationPlatform::SendNotification(const LocalNotificationRequest& notification,
                                                 const std::string& channelId) {
    auto schedule = Load();
    // Goes under "scheduled" even when already due; the next Load moves it. Sending the same
    // notification twice makes two entries.
    schedule["scheduled"].push_back({{"channel", channelId},
                                     {"title", notification.Title},
                                     {"text", notification.Text},
                                     {"smallIcon", notification.SmallIcon},
                                     {"largeIcon", notification.LargeIcon},
                                     {"fireTimeLocal", notification.FireTime.ToString(TimeFormat)},
                                     {"fireTimeUtc", notification.FireTimeUtc.ToString(TimeFormat)},
                                     {"tag", notification.Tag}});
    Store(schedule);
}

void LocalNotificationPlatform::CancelAllNotifications() {
    auto schedule = Load();
    schedule["scheduled"] = nlohmann::json::array();
    schedule["shown"] = nlohmann::json::array();
    Store(schedule);
}

void LocalNotificationPlatform::CancelAllDisplayedNotifications() {
    // Load has already moved due entries to "shown", so one that came due since the last store is
    // cleared here too.
    auto schedule = Load();
    schedule["shown"] = nlohmann::json::array();
    Store(schedule);
}

void LocalNotificationPlatform::CancelNotifications(const std::string& tag) {
    auto schedule = Load();
    for (const char* list : {"scheduled", "shown"}) {
        nlohmann::json kept = nlohmann::json::array();
        // An entry without a text tag reads as an empty one, so an empty tag removes exactly the
        // entries of no kind.
        for (auto& entry : schedule[list])
            if (TextOr(entry, "tag", "") != tag) kept.push_back(entry);
        schedule[list] = kept;
    }
    Store(schedule);
}

void LocalNotificationPlatform::CancelDisplayedNotifications(const std::string& tag) {
    auto schedule = Load();
    nlohmann::json kept = nlohmann::json::array();
    // Entries of this kind that are still waiting stay scheduled.
    for (auto& entry : schedule["shown"])
        if (TextOr(entry, "tag", "") != tag) kept.push_back(entry);
    schedule["shown"] = kept;
    Store(schedule);
}

NotificationPermission LocalNotificationPlatform::PermissionStatus() const {
    // Any other text, a misspelling included, reads as NotDetermined, but a value that is not
    // text, such as 5, takes the "allowed" fallback.
    const std::string permission = TextOr(Load(), "permission", "allowed");
    if (permission == "allowed") return NotificationPermission::Allowed;
    if (permission == "denied") return NotificationPermission::Denied;
    return NotificationPermission::NotDetermined;
}

std::shared_ptr<IPermissionRequest> LocalNotificationPlatform::RequestPermission() {
    auto schedule = Load();
    auto request = std::make_shared<LocalPermissionRequest>();
    // Answer and delay are fixed at this point; editing them in the file while the request is
    // pending affects only later requests.
    const std::string answer = TextOr(schedule, "requestAnswer", "allowed");
    const int frames = IntOr(schedule, "requestAfterFrames", 1);
    // If the caller drops the request before the frames have passed, the callback finds no status
    // and returns, leaving the stored permission as it was.
    std::weak_ptr<PermissionRequestStatus> status = request->_status;
    const std::string path = _path;
    // Captures the path rather than `this`, so the callback does not need this object; it builds a
    // temporary platform on the same file.
    DeliverAfterFrames(frames, [status, answer, path] {
        auto target = status.lock();
        if (!target) return;
        NotificationPermission permission = NotificationPermission::NotDetermined;
        if (answer == "allowed") {
            *target = PermissionRequestStatus::Allowed;
            permission = NotificationPermission::Allowed;
        } else if (answer == "denied") {
            *target = PermissionRequestStatus::Denied;
            permission = NotificationPermission::Denied;
        } else {
            *target = PermissionRequestStatus::Dismissed;
        }
        // The status is already set, so a failed write loses only the stored permission and the
        // caller still gets its answer.
        try {
            LocalNotificationPlatform platform(path);
            // Loaded afresh rather than reusing the earlier copy, which would undo whatever was
            // stored while the request was pending.
            auto stored = platform.Load();
            stored["permission"] = PermissionName(permission);
            platform.Store(stored);
        } catch (const std::exception& e) {
            Log::Warning(std::string("notifications.json could not be written: ") + e.what());
        }
    });
    return request;
}

std::string LocalNotificationPlatform::ApplicationIdentifier() const {
    // The fallback also applies when "application" is not an object or its member is not text.
    return ApplicationText(Load(), "id", "app.local.picturepuzzle");
}

std::string LocalNotificationPlatform::ProductName() const {
    return ApplicationText(Load(), "productName", "Picture Puzzle");
}

}  // namespace engine
