// The game's reminders. One that falls due while the player is playing is cancelled before it shows.
#pragma once

#include "engine/device/device.h"
#include "framework/framework_component.h"

namespace brannock::platform {

class NewLocalNotificationComponent final : public framework::FrameworkComponent {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* RepeatsChannelId = "repeats_channel1";

    // Returns the notification's id.
    int SendNotification(const std::string& title, const std::string& body, int seconds);
    void SendRepeatsNotification(const std::string& title, const std::string& body, int seconds, int interval);
    void CancelAllNewNotifications();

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

    // Those scheduled in this run, by id.
    OrderedMap<int, engine::Notification> m_tracked;
    bool m_isPaused = false;
};

namespace TSLocalNotificationExtension {

bool GetNotificationEnabled();

}  // namespace TSLocalNotificationExtension

void DescribeLocalNotifications(TypeRegistry& types);

}  // namespace brannock::platform
