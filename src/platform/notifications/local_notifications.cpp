/*
 * Schedules reminders with the device's notification centre and withdraws those that come due
 * while the game is running unpaused. `Schedule` keeps a copy of each reminder under the id that
 * the centre returns, and `Update` compares the copies with the clock. An entry leaves the map
 * when it is withdrawn, received or cancelled with the rest. `Initialize` registers the two
 * channels that the send methods name, so it has to come first.
 */
#include "platform/notifications/local_notifications.h"

#include "base/date_time.h"
#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/prefs/prefs.h"
#include "platform/push/push_component.h"

namespace brannock::platform {
namespace {

using engine::Notification;
using Text = const std::string&;

// Present once the battery settings page has been asked for, so that later runs do not open it
// again.
constexpr const char* kBatteryPageShownKey = "OpenApplicationNotificationBatterySettings";

engine::NotificationCenter& Center() { return *engine::Device().notifications; }

NewLocalNotificationComponent& Component() { return *core::BrannockGameClient::NewLocalNotification; }

// The delay is multiplied in 64 bits: 30 days are 2,592,000,000 ms, more than an `int` holds. The
// fire time also travels as text in whole seconds, which `OnReceived` logs as the time. Without an
// interval the reminder fires once.
Notification Reminder(Text title, Text body, int seconds, std::optional<int> interval = {}) {
    const int64_t fireTime = DeviceClock::UnixMilliseconds() + seconds * int64_t{1000};
    return {.title = title,
            .text = body,
            .smallIcon = "icon_0",
            .largeIcon = "icon_1",
            .group = NewLocalNotificationComponent::NOTIFICATION_GROUP,
            .intentData = ToText(fireTime / 1000),
            .fireUnixMilliseconds = fireTime,
            .repeatSeconds = interval,
            .isGroupSummary = true,
            .cancelsOnTap = true,
            .hasBigText = true};
}

}  // namespace

void NewLocalNotificationComponent::Start() {
    FrameworkComponent::Start();
    Initialize({});
}

void NewLocalNotificationComponent::Initialize(const std::vector<std::string>& /*channels*/) {
    // A second call must stop here, or it would forget the scheduled reminders and add the
    // `received` handler again.
    if (Initialized) return;
    Initialized = true;
    androidNotifications.Clear();
    // Every other setting of both channels keeps its default: off, empty, and private on the lock screen.
    Center().RegisterChannel({ChannelId, "Default Channel", "Generic notifications"});
    Center().RegisterChannel({RepeatsChannelId, "Repeats Channel", "Repeats notifications"});
    Center().received.Add({this, &NewLocalNotificationComponent::OnReceived});
    if (engine::Prefs::HasKey(kBatteryPageShownKey)) return;
    // Stored before the page is opened, so the page is asked for once even if opening it fails.
    engine::Prefs::SetInt(kBatteryPageShownKey, 1);
    OpenApplicationNotificationBatterySettings();
}

// A reminder due sooner than `MinimumNotificationTime` from now, or already overdue, is forgotten
// and cancelled. A repeating one is judged by its first fire time, and cancelling its id ends the
// repeats too.
void NewLocalNotificationComponent::Update() {
    if (isPaused || androidNotifications.empty()) return;
    const int64_t limit = DeviceClock::UnixMilliseconds() + std::chrono::milliseconds(MinimumNotificationTime).count();
    // The ids are gathered first because removing entries inside the loop over the map would
    // disturb the loop.
    androidNeedRomoveKeys.clear();
    for (const auto& [id, notification] : androidNotifications) {
        if (notification.fireUnixMilliseconds < limit) androidNeedRomoveKeys.push_back(id);
    }
    for (const int id : androidNeedRomoveKeys) {
        // This refers to the entry inside the map, so the log line has to come before `Remove`.
        const Notification& notification = androidNotifications.At(id);
        Log::Info("Notification RemoveId : {}\n\n .Title: {}\n .Body: {}\n .Time: {}", id, notification.title,
                  notification.text,
                  DateTime::Local(notification.fireUnixMilliseconds).Format("yyyy-MM-dd HH：mm：ss：ffff"));
        androidNotifications.Remove(id);
        Center().Cancel(id);
    }
}

void NewLocalNotificationComponent::OnDestroy() {
    // The same object and method as in `Initialize`, which is how the handler is found. Left in
    // place, it would call a destroyed component.
    Center().received.Remove({this, &NewLocalNotificationComponent::OnReceived});
}

void NewLocalNotificationComponent::OnApplicationPause(bool paused) {
    // While this is set, `Update` withdraws nothing and reminders are free to fire. After the
    // return, the next `Update` clears the overdue ones that are still in the map.
    isPaused = paused;
    Log::Info("Notification isPaused : " + ToText(paused));
}

int NewLocalNotificationComponent::SendNotification(Text title, Text body, int seconds) {
    return Schedule(Reminder(title, body, seconds), ChannelId);
}

// The first one comes after `seconds`, the next ones `interval` seconds apart. The id is not
// returned, so a caller can only stop the repeats by cancelling everything.
void NewLocalNotificationComponent::SendRepeatsNotification(Text title, Text body, int seconds, int interval) {
    Schedule(Reminder(title, body, seconds, interval), RepeatsChannelId);
}

int NewLocalNotificationComponent::Schedule(const Notification& notification, const char* channelId) {
    const int id = Center().Schedule(notification, channelId);
    androidNotifications.Set(id, notification);
    return id;
}

void NewLocalNotificationComponent::CancelAllNewNotifications() {
    androidNotifications.Clear();
    Center().CancelAll();
}

// The map lives in memory only, so a reminder from an earlier run is not found in it, and then the
// second line is not logged.
void NewLocalNotificationComponent::OnReceived(int id, const Notification& notification, Text channelId) {
    Log::Info(
        "Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}\n .Time: {}",
        id, notification.title, notification.text, channelId, notification.intentData);
    if (androidNotifications.Remove(id)) Log::Info("Remove andriod OnLocalAndroidNotificationReceived notification");
}

std::string NewLocalNotificationComponent::GetLastNotification() const {
    // A local notification is asked about first, and if one opened the game, Firebase is not
    // consulted. Neither source is reset here, so reading the answer does not use it up.
    const char* source = Center().WasOpenedFromNotification()                         ? "local"
                         : FireBaseSingletonComponent::Instance().isOnMessageReceived ? "firebase"
                                                                                      : nullptr;
    if (source) Log::Info("GetLastNotification Android {} : 1", source);
    const std::string answer = source ? "1" : "0";
    Log::Info("GetLastNotification: " + answer);
    return answer;
}

bool NewLocalNotificationComponent::GetNotificationsEnabled() const {
    const bool areEnabled = Center().AreEnabled();
    Log::Info("GetAndroidNotificationsEnabled : " + ToText(areEnabled));
    return areEnabled;
}

void NewLocalNotificationComponent::OpenApplicationNotificationBatterySettings() const {
    Center().OpenBatterySettings();
}

bool TSLocalNotificationExtension::GetNotificationEnabled() { return Component().GetNotificationsEnabled(); }

void DescribeLocalNotifications(TypeRegistry& types) {
    types.NativeClass<NewLocalNotificationComponent, framework::FrameworkComponent>("NewLocalNotificationComponent");
    // The lambda for `SendNotification` drops the id that the component returns, so callers of the
    // facade can cancel only all reminders at once.
    types.Facade("TSLocalNotificationExtension")
        .Static("SendNotification",
                [](Text title, Text body, int seconds) { Component().SendNotification(title, body, seconds); },
                {"title", "body", "seconds"})
        .Static("SendRepeatsNotification",
                [](Text title, Text body, int seconds, int interval) {
                    Component().SendRepeatsNotification(title, body, seconds, interval);
                },
                {"title", "body", "seconds", "interval"})
        .Static("CancelAllNewNotifications", [] { Component().CancelAllNewNotifications(); })
        .Static("GetLastNotificationData", [] { return Component().GetLastNotificationData(); })
        .Static("GetLastNotification", [] { return Component().GetLastNotification(); })
        .Static("GetNotificationEnabled", &TSLocalNotificationExtension::GetNotificationEnabled);
}

}  // namespace brannock::platform
