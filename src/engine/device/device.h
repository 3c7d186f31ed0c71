// The services of the device, shaped for an Android back end. Calls and answers are on the main thread, and an
// answer never comes inside its call, unless a service says otherwise.
#pragma once

#include "engine/device/java.h"

namespace brannock::engine {

class Behaviour;

struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    std::string id, name, description;
    int importance = kHighImportance;
    bool showsBadge = false, enablesLights = false, enablesVibration = false, bypassesDoNotDisturb = false;
    std::vector<int64_t> vibrationPattern;
    // 0 is private.
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string title, text, smallIcon, largeIcon, group, intentData;
    int64_t fireUnixMilliseconds = 0;
    std::optional<int> repeatSeconds;
    bool isGroupSummary = false, cancelsOnTap = false, hasBigText = false;
};

class NotificationCenter : public Object {
public:
    // A channel has no badge, lights or vibration, respects do-not-disturb and is private on the lock screen.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual bool WasOpenedFromNotification() = 0;
    virtual bool AreEnabled() = 0;
    virtual void OpenBatterySettings() = 0;

    // For one that falls due while the process runs: its id, itself and its channel.
    Event<void(int, const Notification&, const std::string&)> received;
};

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// How a pattern is played.
struct HapticOptions {
    // A plain vibration where the device has no patterns.
    bool defaultToRegularVibrate = false;
    bool alsoRumble = false;
    // May run the timed work.
    Ref<Behaviour> mono;
    int controllerId = -1;
};

struct ContinuousHapticRequest {
    float intensity = 1, sharpness = 1, duration = 0;
    // For devices without continuous haptics.
    HapticTypes fallback = HapticTypes::None;
    // May run the timed work.
    Ref<Behaviour> mono;
    bool alsoRumble = false;
    int controllerId = -1;
    bool threaded = false, fullIntensity = true;
};

class Vibrator : public Object {
public:
    // Switching off stops a continuous haptic, and nothing plays until it is on again.
    virtual void SetActive(bool isActive) = 0;
    virtual void Play(HapticTypes pattern, const HapticOptions& options) = 0;
    virtual void Vibrate() = 0;
    virtual void PlayContinuous(const ContinuousHapticRequest& request) = 0;
    virtual void StopContinuous(bool alsoRumble) = 0;
    virtual void StopAll(bool alsoRumble) = 0;
    // The library's own version line.
    virtual std::string Version() const = 0;
};

struct FacebookLoginResult {
    std::string userId, accessToken, error;
    bool isCancelled = false;
};

struct FacebookShare {
    std::string recipientId, link, title, caption, description, picture, mediaSource;
};

struct FacebookShareResult {
    std::string postId, error;
    bool isCancelled = false;
};

class FacebookClient : public Object {
public:
    using ShareCallback = Delegate<void(const FacebookShareResult&)>;

    // `onGameShown` hears when one of the library's own screens hides the game, and when it shows it again.
    virtual void Initialize(Action onComplete, Delegate<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const std::vector<std::string>& permissions,
                       Delegate<void(const FacebookLoginResult&)> done) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void ShareLink(const FacebookShare& share, ShareCallback done) = 0;
    virtual void FeedShare(const FacebookShare& share, ShareCallback done) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum,
                             const OrderedMap<std::string, std::string>& parameters) = 0;
};

struct AppleLoginResult {
    struct Credential {
        std::string userId;
        Bytes authorizationCode, identityToken;
    };

    std::optional<Credential> credential;
    OptionalText error;
};

class AppleSignIn : public Object {
public:
    // Asks for the user's full name and e-mail, with no nonce and no state.
    virtual void LogIn(Delegate<void(const AppleLoginResult&)> done) = 0;
    // Delivers the answers that have arrived. For the main thread, each frame.
    virtual void Update() = 0;

    Event<void(const std::string&)> credentialsRevoked;
};

struct PushMessage {
    struct Alert {
        std::string title, body;
        OptionalText channelId;
    };

    std::string from;
    std::optional<Alert> notification;
    OptionalText link;
    OrderedMap<std::string, std::string> data;
};

class PushMessaging : public Object {
public:
    // Called on any thread.
    struct Listener {
        Delegate<void(const std::string&)> onToken;
        Delegate<void(const PushMessage&)> onMessage;
    };

    virtual void SetListener(Listener listener) = 0;
    virtual void CheckDependencies(Delegate<void(bool isAvailable)> done) = 0;
    virtual void RequestPermission(Delegate<void(bool completed)> done) = 0;
    // The token is absent when the request did not complete.
    virtual void RequestToken(Delegate<void(const OptionalText&)> done) = 0;
};

class HelpDesk : public Object {
public:
    // Never calls back when it fails.
    virtual void Initialize(Action onSucceeded) = 0;
    virtual bool IsInitialized() = 0;
    virtual std::string UserName() = 0;
    virtual void SetAnonymousIdentity(const std::string& email, const std::string& userName) = 0;
    virtual void OpenHelpCenter() = 0;
    virtual void Close() = 0;
};

// What the operating system offers every app.
class SystemShell : public Object {
public:
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

struct Hardware {
    std::string platform, graphicsName;
    int apiLevel = 0, cores = 0;
    // In megabytes.
    int systemMemory = 0, graphicsMemory = 0;
};

// A back end fills these in before the first scene loads.
struct DeviceServices {
    Hardware hardware;
    Ref<JavaRuntime> java;
    Ref<NotificationCenter> notifications;
    Ref<Vibrator> vibrator;
    Ref<FacebookClient> facebook;
    // Absent where the platform has none.
    Ref<AppleSignIn> appleSignIn;
    Ref<PushMessaging> push;
    Ref<HelpDesk> helpDesk;
    Ref<SystemShell> shell;
};

inline DeviceServices& Device() {
    static DeviceServices services;
    return services;
}

}  // namespace brannock::engine
