// The game's reminders. One that falls due while the player is playing is cancelled before it shows.
#pragma once

#include <chrono>

#include "engine/device/device.h"
#include "framework/framework_component.h"

namespace brannock::platform {

class NewLocalNotificationComponent final : public framework::FrameworkComponent {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* RepeatsChannelId = "repeats_channel1";
    static constexpr const char* NOTIFICATION_GROUP = "Default Channel Group";
    // A notification due sooner than this while the game is in the foreground is cancelled.
    static constexpr std::chrono::seconds MinimumNotificationTime{10};

    // Once per component; the channels are always the two above.
    void Initialize(const std::vector<std::string>& channels);
    void Initialize() {}

    // Returns the notification's id.
    int SendNotification(const std::string& title, const std::string& body, int seconds);
    void SendRepeatsNotification(const std::string& title, const std::string& body, int seconds, int interval);
    // The iOS build's form, which does nothing here.
    void SendIOSRepeatsNotification(const std::string& /*title*/, const std::string& /*body*/, int /*seconds*/) {}
    void CancelAllNewNotifications();

    // Always the empty text: nothing sets it.
    const std::string& GetLastNotificationData() const { return lastNotificationTime; }

    // "1" when a notification or a push message opened the app, otherwise "0".
    std::string GetLastNotification() const;
    bool GetNotificationsEnabled() const;
    void OpenApplicationNotificationBatterySettings() const;

    void OnApplicationPause(bool isPaused) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int Schedule(const engine::Notification& notification, const char* channelId);
    void OnReceived(int id, const engine::Notification& notification, const std::string& channelId);

public:
    bool Initialized = false;
    std::string lastNotificationTime;

private:
    // Those scheduled in this run, by id.
    OrderedMap<int, engine::Notification> androidNotifications;
    // Those to cancel in this frame.
    std::vector<int> androidNeedRomoveKeys;
    bool isPaused = false;
};

namespace TSLocalNotificationExtension {

bool GetNotificationEnabled();

}  // namespace TSLocalNotificationExtension

void DescribeLocalNotifications(TypeRegistry& types);

}  // namespace brannock::platform
