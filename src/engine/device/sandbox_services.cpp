// The sandbox's device services, other than Java.
#include "base/date_time.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "engine/device/sandbox.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

using Sandbox::Journal;
using Sandbox::Refuses;

// Keeps the scheduled notifications in memory and shows none. `ShowDue` runs in each arrivals
// phase and raises `received` for those whose time has come.
class SandboxNotifications final : public NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        Journal(kService, "RegisterChannel", channel.id, channel.name, channel.description, channel.importance);
    }
    int Schedule(const Notification& notification, const std::string& channelId) override {
        // The id is raised within the arguments, which are evaluated even when there is no
        // journal. The first id is 1, and `CancelAll` does not start the count again.
        Journal(kService, "Schedule", ++m_lastId, channelId, notification.title, notification.text,
                notification.intentData, notification.repeatSeconds);
        m_scheduled.Add(m_lastId, {notification, channelId});
        return m_lastId;
    }
    void Cancel(int id) override {
        Journal(kService, "Cancel", id);
        m_scheduled.Remove(id);
    }
    void CancelAll() override {
        Journal(kService, "CancelAll");
        m_scheduled.Clear();
    }
    bool WasOpenedFromNotification() override {
        Journal(kService, "WasOpenedFromNotification");
        return m_wasOpenedFromOne;
    }
    bool AreEnabled() override {
        Journal(kService, "AreEnabled");
        return !Refuses("notifications");
    }
    void OpenBatterySettings() override { Journal(kService, "OpenBatterySettings"); }

    void ShowDue() {
        const int64_t now = DeviceClock::UnixMilliseconds();
        for (const int id : m_scheduled.Keys()) {
            // Looked up anew for each id, because a handler of `received` may have cancelled a
            // later one in the meantime.
            Scheduled* entry = m_scheduled.Find(id);
            if (!entry || entry->notification.fireUnixMilliseconds > now) continue;
            // A copy, as the entry is changed or removed before the handlers hear of it.
            const Scheduled due = *entry;
            // An absent interval compares as less than 0, so it counts as a single notification,
            // just like an interval of 0.
            if (due.notification.repeatSeconds > 0) {
                // Counts from now and not from the time it was due, so missed repeats shrink to
                // one. Due at 10,000 and seen at 10,500 with 60 seconds, it comes next at 70,500.
                // The 64-bit factor matters for long intervals: 30 days are 2,592,000,000
                // milliseconds, more than an `int` holds.
                entry->notification.fireUnixMilliseconds = now + *due.notification.repeatSeconds * int64_t{1000};
            } else {
                m_scheduled.Remove(id);
            }
            // Raised last, when the entry is already up to date, so a handler can cancel a
            // repeating notification by its id.
            RaiseGuarded(received, id, due.notification, due.channelId);
        }
    }

private:
    static constexpr const char* kService = "notifications";

    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    OrderedMap<int, Scheduled> m_scheduled;
    int m_lastId = 0;
    // Read while the object is built, which is how `CheckSandboxSettings` finds a member of the
    // wrong kind.
    bool m_wasOpenedFromOne = FromJson<bool>(Sandbox::Settings()["openedFromNotification"]);
};

// Plays nothing and only journals. While it is switched off, requests to play leave no line, but
// the two stop calls still do.
class SandboxVibrator final : public Vibrator {
public:
    void SetActive(bool isActive) override {
        Journal(kService, "SetActive", isActive);
        Log::Info("Haptics active : " + ToText(isActive));
        m_isActive = isActive;
    }
    void Play(HapticTypes pattern, const HapticOptions& options) override {
        if (m_isActive)
            Journal(kService, "Play", pattern, options.defaultToRegularVibrate, options.alsoRumble,
                    options.controllerId);
    }
    void Vibrate() override {
        if (m_isActive) Journal(kService, "Vibrate");
    }
    void PlayContinuous(const ContinuousHapticRequest& request) override {
        if (!m_isActive) return;
        Journal(kService, "PlayContinuous", request.intensity, request.sharpness, request.duration, request.fallback,
                request.alsoRumble, request.controllerId, request.threaded, request.fullIntensity);
    }
    void StopContinuous(bool alsoRumble) override { Journal(kService, "StopContinuous", alsoRumble); }
    void StopAll(bool alsoRumble) override { Journal(kService, "StopAll", alsoRumble); }
    std::string Version() const override { return "Sandbox haptics 1.0"; }

private:
    static constexpr const char* kService = "haptics";

    bool m_isActive = true;
};

// Answers go through `Post`, so that they come after the call has returned. Those that set a flag
// hold a reference to the client, which keeps it alive until then.
class SandboxFacebook final : public FacebookClient {
public:
    void Initialize(Action onComplete, Delegate<void(bool)>) override {
        Journal(kService, "Initialize");
        Post([self = Ref(this), onComplete] {
            // `onComplete` is called for a refusal too, so only `IsInitialized` tells the outcome.
            // The flag is set first, for a callback that asks at once.
            self->m_isInitialized = !Refuses("facebook.init");
            onComplete();
        });
    }
    bool IsInitialized() override { return m_isInitialized; }
    void ActivateApp() override { Journal(kService, "ActivateApp"); }
    void LogIn(const std::vector<std::string>& permissions, Delegate<void(const FacebookLoginResult&)> done) override {
        Journal(kService, "LogIn", permissions);
        Post([self = Ref(this), done] {
            // A refusal arrives as a cancelled login without an error text, and `IsLoggedIn` gives
            // false from then on.
            self->m_isLoggedIn = !Refuses("facebook.login");
            done(self->m_isLoggedIn ? FacebookLoginResult{"sandbox-facebook-user", "sandbox-facebook-token"}
                                    : FacebookLoginResult{.isCancelled = true});
        });
    }
    bool IsLoggedIn() override { return m_isLoggedIn; }
    void ShareLink(const FacebookShare& share, ShareCallback done) override {
        Journal(kService, "ShareLink", share.link, share.title, share.description, share.picture);
        AnswerShare(done);
    }
    void FeedShare(const FacebookShare& share, ShareCallback done) override {
        Journal(kService, "FeedShare", share.recipientId, share.link, share.title, share.caption, share.description,
                share.picture, share.mediaSource);
        AnswerShare(done);
    }
    void LogAppEvent(const std::string& name, float valueToSum,
                     const OrderedMap<std::string, std::string>& parameters) override {
        Journal(kService, "LogAppEvent", name, valueToSum, parameters);
    }

private:
    static constexpr const char* kService = "facebook";

    // Both ways of sharing end here. Unlike a login, a refused share carries an error and does not
    // count as cancelled.
    static void AnswerShare(const ShareCallback& done) {
        Post([done] {
            done(Refuses("facebook.share") ? FacebookShareResult{.error = "refused"}
                                           : FacebookShareResult{.postId = "sandbox-post"});
        });
    }

    bool m_isInitialized = false, m_isLoggedIn = false;
};

// Holds each request until the game calls `Update`; without that call no login is ever answered.
class SandboxAppleSignIn final : public AppleSignIn {
public:
    void LogIn(Delegate<void(const AppleLoginResult&)> done) override {
        Journal("apple", "LogIn");
        m_pending.push_back(done);
    }

    void Update() override {
        // The list is emptied before the first answer, so a callback that logs in again adds to a
        // new list, not to the one being walked, and is answered by the next `Update`.
        for (const auto& done : std::exchange(m_pending, {})) {
            if (Refuses("apple.login")) {
                done({.error = "refused"});
            } else if (Refuses("apple.credential")) {
                // Neither a credential nor an error, the case a caller meets when it looks only at
                // `error`.
                done({});
            } else {
                // The braces build, from the outside in, the result, its optional and the
                // credential.
                done({{{"sandbox-apple-user", ToBytes("sandbox-apple-code"), ToBytes("sandbox-apple-token")}}});
            }
        }
    }

private:
    std::vector<Delegate<void(const AppleLoginResult&)>> m_pending;
};

PushMessage ReadPushMessage(const Json& json) {
    PushMessage message;
    ReadJson(json["from"], message.from);
    ReadJson(json["link"], message.link);
    ReadJson(json["data"], message.data);
    // The title alone decides whether there is an alert. A message with only a body or data
    // arrives without one.
    if (json.Has("title")) {
        message.notification = {FromJson<std::string>(json["title"]), FromJson<std::string>(json["body"]),
                                FromJson<OptionalText>(json["channelId"])};
    }
    return message;
}

// Holds the tokens and messages of the settings until the first `RequestToken`, then passes them
// to the listener on the worker thread, as a real service may call from any thread.
class SandboxPush final : public PushMessaging {
public:
    SandboxPush() {
        ReadJson(Sandbox::Settings()["pushTokens"], m_laterTokens);
        for (const Json& json : Sandbox::Settings()["pushMessages"].Items()) m_inbox.push_back(ReadPushMessage(json));
    }

    void SetListener(Listener listener) override { m_listener = std::move(listener); }
    void CheckDependencies(Delegate<void(bool)> done) override {
        Journal(kService, "CheckDependencies");
        Post([done] { done(!Refuses("push.init")); });
    }
    void RequestPermission(Delegate<void(bool)> done) override {
        Journal(kService, "RequestPermission");
        Post([done] { done(!Refuses("push.permission")); });
    }
    void RequestToken(Delegate<void(const OptionalText&)> done) override {
        Journal(kService, "RequestToken");
        // A refusal gives an absent token, but the tokens and messages below are sent all the
        // same.
        Post([done] { done(Refuses("push.token") ? OptionalText() : "sandbox-push-token"); });
        // Taken out of the member, so a second request sends none again. The worker keeps the
        // order: all the tokens come before the first message.
        for (const std::string& token : std::exchange(m_laterTokens, {})) {
            // The job has its own copy of the listener and never touches the member from the other
            // thread. `SetListener` must therefore come before `RequestToken`: a listener set
            // later does not get these.
            Sandbox::OnWorker([listener = m_listener, token] { listener.onToken.CallIfSet(token); });
        }
        for (const PushMessage& message : std::exchange(m_inbox, {})) {
            Sandbox::OnWorker([listener = m_listener, message] { listener.onMessage.CallIfSet(message); });
        }
    }

private:
    static constexpr const char* kService = "push";

    Listener m_listener;
    std::vector<std::string> m_laterTokens;
    std::vector<PushMessage> m_inbox;
};

class SandboxHelpDesk final : public HelpDesk {
public:
    void Initialize(Action onSucceeded) override {
        Journal(kService, "Initialize");
        // Only the journal shows a refused start: no callback comes and `IsInitialized` stays
        // false.
        if (Refuses("helpDesk")) return;
        Post([self = Ref(this), onSucceeded] {
            self->m_isInitialized = true;
            onSucceeded();
        });
    }
    bool IsInitialized() override { return m_isInitialized; }
    std::string UserName() override { return m_userName; }
    void SetAnonymousIdentity(const std::string& email, const std::string& userName) override {
        Journal(kService, "SetAnonymousIdentity", email, userName);
        m_userName = userName;
    }
    void OpenHelpCenter() override { Journal(kService, "OpenHelpCenter"); }
    void Close() override { Journal(kService, "Close"); }

private:
    static constexpr const char* kService = "helpDesk";

    bool m_isInitialized = false;
    std::string m_userName;
};

// The clipboard is a text of this object, empty at first, so the desktop's own is neither read nor
// changed. Opening an address only leaves a line in the journal.
class SandboxShell final : public SystemShell {
public:
    void OpenUrl(const std::string& url) override { Journal("system", "OpenUrl", url); }
    std::string Clipboard() override { return m_clipboard; }
    void SetClipboard(const std::string& text) override {
        Journal("system", "SetClipboard", text);
        m_clipboard = text;
    }

private:
    std::string m_clipboard;
};

// A strong phone rather than this machine, so that the game behaves alike wherever it is run.
Hardware ReadHardware(const Json& json) {
    // The settings can replace the cores and the two memory sizes, but not the platform, the
    // graphics name or the API level.
    Hardware hardware{"Android", "Sandbox", 33, 8, 8192, 4096};
    ReadJson(json["cores"], hardware.cores);
    ReadJson(json["systemMemory"], hardware.systemMemory);
    ReadJson(json["graphicsMemory"], hardware.graphicsMemory);
    return hardware;
}

}  // namespace

// Builds the services that read settings in their constructors and drops them at once, just to let
// a wrong member fail. `Install` calls this while it reads the file, so such an error leads to the
// defaults. A new service that reads settings needs its line here, or its error would come after
// that point.
void CheckSandboxSettings() {
    ReadHardware(Sandbox::Settings()["hardware"]);
    MakeRef<SandboxNotifications>();
    MakeRef<SandboxPush>();
}

void InstallSandboxServices() {
    const auto notifications = MakeRef<SandboxNotifications>();
    // The same object goes into `Device()` below, so what the game schedules there is what
    // `ShowDue` looks through.
    OnPhase(Phase::Arrivals).Add({notifications.Get(), &SandboxNotifications::ShowDue});

    DeviceServices& device = Device();
    device.hardware = ReadHardware(Sandbox::Settings()["hardware"]);
    device.notifications = notifications;
    device.vibrator = MakeRef<SandboxVibrator>();
    device.facebook = MakeRef<SandboxFacebook>();
    // Refusing "apple" leaves the service absent, as on a platform without it, whereas
    // "apple.login" keeps it and fails each login.
    if (!Refuses("apple")) device.appleSignIn = MakeRef<SandboxAppleSignIn>();
    device.push = MakeRef<SandboxPush>();
    device.helpDesk = MakeRef<SandboxHelpDesk>();
    device.shell = MakeRef<SandboxShell>();
}

}  // namespace brannock::engine
