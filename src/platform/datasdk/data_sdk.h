// The client half of the data and attribution SDK. Before `init`, an event is logged and then lost.
#pragma once

#include "base/delegate.h"
#include "platform/datasdk/event_params.h"

namespace brannock::engine {
class Behaviour;
class JavaObject;
}

namespace brannock::platform {

// The callbacks that the game implements, each made from the function that serves its operation. These two are
// called on a Java thread.
struct VekOnattributeChangedListener {
    VekOnattributeChangedListener() = default;
    template <class F>
    requires std::is_invocable_v<F&, const std::string&> VekOnattributeChangedListener(F function)
        : onAttributionChanged(std::move(function)) {}
    explicit operator bool() const { return static_cast<bool>(onAttributionChanged); }

    Delegate<void(const std::string& jsonAttr)> onAttributionChanged;
};

struct VekHttpCallback {
    VekHttpCallback() = default;
    template <class F>
    requires std::is_invocable_v<F&, int, const std::string&, const std::string&> VekHttpCallback(F function)
        : onReponse(std::move(function)) {}
    explicit operator bool() const { return static_cast<bool>(onReponse); }

    Delegate<void(int code, const std::string& request, const std::string& mResponse)> onReponse;
};

struct VekPayVerifyCallback {
    Action onSuccess;
    Delegate<void(const std::string& error)> onValidateInAppFailure;
};

// The iOS build's configuration.
namespace vekDSdk::IOS {

struct Facebook {
    std::string appID, appName;
};

struct VekDConfigBean {
    Facebook facebook;
};

}  // namespace vekDSdk::IOS

// The data SDK's own log, which is on at the start.
namespace Utils {

inline bool isLog = true;
void Log(const std::string& msg);
// Each absent or empty entry becomes the empty text.
void null2Empty(std::vector<OptionalText>& strs);

}  // namespace Utils

namespace VekDSdk {

enum class AttributeChannel { AppsFlyer, Adjust };

using Text = const OptionalText&;
using Params = const std::optional<EventParams>&;

// A JSON object in ASCII. An absent map is the empty text.
std::string dic2json(Params dictionary);
// The parameters for the log line and the journal: the SDK is sent the player's id, which logs the player in alone
// (the guest identifier or a sign-in id), but they say only that there is one.
std::string MaskPlayer(std::string_view json);

// Makes sure of the facade's scene object, which drains the answers each frame.
engine::Behaviour& getInstance();
void init(Text appId, Text appKey, Text signWay, bool isDebug = false);
void initAndroid(Text appId, Text appKey, Text signWay, bool isDebug = false);
// The iOS build's init: here it only makes sure of the facade.
void initIos(Text appId, Text appKey, Text signWay, bool isDebug = false);

void EnginePrint(const std::string& message);
bool IsEditor();

void setOnAttributeListener(const VekOnattributeChangedListener& changedListener);
void setHttpCallback(const VekHttpCallback& vekHttpCallback);
void setPayVerifyCallback(const VekPayVerifyCallback& payVerifyCallback);
// The answer comes on the main thread; an empty one is absent.
void getDeviceInfo(const Delegate<void(Text)>& deviceInfoCallback);

void logCustomEvent(Text eventName, Text eventId, Params customParams);
void logAppsFlyerCustomEvent(Text eventName, Params customParams);
void logEventLogin(Text type, Text channel, Text name, int64_t intime, int64_t outtime, Text toplevelid, Text userlevel,
                   int coinnum, int diamondnum, int starnum, Params customParams);
void logEventRegist(Text registChannel, Text name, Params customParams);
void logEventPurchase(Text channel, Text itemid, Text itemName, int usdPrice, int price, Text currency, bool isTest,
                      bool isTrial, bool isScalp, Params customParams);
void logEventCompletedTutorial(Text type, Text state, Text channel, Text levelid, Text userlevel, Text abtest,
                               int length, Text userfrom, Params customParams);
void trackAd(Text type, Text adtype, Text entryid, Text adid, Text adplatform, Text positionid, Text levelid,
             Text userlevel, Text toplevelid, int coinnum, int diamondnum, int starnum, Params customParams);
void trackLevel(Text type, Text levelid, Text userlevel, Text activityid, int playtimes, Text leveltype, Text result,
                Text source, Text abtest, int usepropcont, Text toplevelid, int coinnum, int diamondnum, int starnum,
                Params customParams);
void trackProduct(Text type, Text proptype, Text propid, Text propname, int propnum, int propnewnum, Text scene,
                  Text levelid, Text userlevel, Text uniqueid, Text source, Text abtest, Text toplevelid, Text inlevel,
                  Params customParams);
void trackEventLoading(bool isSuccess, Params customParams);
void sendNewUserEvent(Params customParams);
void sendAttributeData(Text channel, Text jsonAttr);
void setTags(const std::vector<std::string>& tags);

// These also work before `init`.
std::string getAttributeWithChannel(AttributeChannel channel);
void setOnlineTimeParams(Params onlineTimeParams);
void trackCCPA(bool isAgree, Params customPatams);
void setUserIsAgreePrivatePolicy(bool isAgree);
bool isUserAgreePrivatePolicy();

}  // namespace VekDSdk

// Turns the facade's calls into Java calls, and offers one that the facade does not wrap.
namespace VekDAndroid {

// The Java side's init, and the fetch of the SDK's object when there is none yet.
void vekdSdkInit(const Ref<engine::JavaObject>& activity, VekDSdk::Text appId, VekDSdk::Text appKey,
                 const std::string& signWay, bool isDebug);

// The result goes to the pay-verify callback of this moment. Before the SDK's object is there, a null-reference
// error.
void afValidateAndTrackInAppPurchase(VekDSdk::Text publicKey, VekDSdk::Text dataSignature, VekDSdk::Text purchaseData,
                                     VekDSdk::Text price, VekDSdk::Text currency, VekDSdk::Params eventParams);

}  // namespace VekDAndroid

}  // namespace brannock::platform
