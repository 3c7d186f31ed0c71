/*
 * Sends analytics events from the game and its scripts to the data SDK, and returns the SDK's
 * answers as script events. Parameters come as ready `EventParams` or as text split at "|", and
 * most pass through `ConvertCustomParams` on the way out. `Initialize` hooks the engine log,
 * starts the SDK and sets its listeners; attribution and HTTP answers then wait in `actionlist`
 * until `Update` runs them. Through the log hook, engine errors are reported as events too, with a
 * limit on similar ones in a row. `Destroy` undoes the hook and the campaign handler.
 */
#include "platform/analytics/bi_component.h"

#include "base/number.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "core/utils/string_utils.h"
#include "data/player/data_manager.h"
#include "engine/frame.h"
#include "net/account/user_component.h"
#include "platform/analytics/common_params.h"
#include "platform/analytics/user_campaign.h"
#include "platform/datasdk/data_sdk.h"
#include "platform/sdkframe/describe_service.h"
#include "platform/sdkframe/sdk_frame.h"
#include "progress/player/user_info.h"

namespace brannock::platform {
namespace {

namespace Events = core::HotFixBridgeEvents;
using VekDSdk::Text;

constexpr int kMostSimilarReports = 5;
// A percentage, compared with `>=`, so a ratio of exactly 85 counts as similar.
constexpr float kSimilarPercent = 85;

// The SDK's callbacks from Java's threads, drained each frame.
ActionList actionlist;
// Belongs to the process and not to the component, so destroying the component does not reset it.
bool m_initializedOnlineCommomParam = false;

void FireToScripts(int id, Text payload) { core::FireScriptEvent(id, payload, &BIComponent::Instance()); }

// The scripts' form: keys and values in turn, with "|" between them. An odd number of pieces gives nothing.
EventParams Pairs(const std::string& text) {
    // "level|3|coins|20" gives level = 3 and coins = 20, while "level|3|coins" has three pieces
    // and gives nothing. There is no escape, so a value cannot contain "|" itself.
    const std::vector<std::string> pieces = Split(text, '|');
    EventParams params;
    if (pieces.size() % 2 != 0) return params;
    for (size_t i = 0; i < pieces.size(); i += 2) params.Add(pieces[i], pieces[i + 1]);
    return params;
}

// Scripts get the raw text first; then the parsed campaign goes to the handlers of
// `OnReceivedUserCampaign`, among them the one below.
void OnAttribution(const std::string& json) {
    FireToScripts(Events::BI_ATTRIBUTE_CHANGED, json);
    BIComponent::OnReceivedUserCampaign(ParseUserCampaign(json));
}

// A free function, so `Initialize` and `Destroy` can add and remove it by the same pointer.
void OnReceiveRawUserCampaignHandler(int userRawCampaign) {
    core::BrannockGameClient::User->OnReceivedUserCampaignHandler(
        &BIComponent::Instance(), *UserCampaignReceivedEventArgs::Create(userRawCampaign));
}

// Scripts get the code as text whatever it is; the log calls only 200 a success.
void OnHttpStatus(int code) {
    FireToScripts(Events::GET_BI_HTTP_INFO, ToText(code));
    core::DebugUtil::Log(code == 200 ? "BI HTTP SUCCESS." : "BI HTTP FAILED.");
}

void OnValidated() {
    FireToScripts(Events::PAY_VERIFY_SUCCEED, "");
    core::DebugUtil::Log("PayCallback: Success!");
}

void OnValidationFailed(const std::string& error) {
    FireToScripts(Events::PAY_VERIFY_FAILURE, error);
    core::DebugUtil::Log("PayCallback: Failure, error=:" + error);
}

// Absent text is logged as empty but passed to the scripts still absent, so they can tell the two
// apart.
void GeviceInfoCallBack(Text json) {
    Log::Info("deviceInfoJson=" + json.value_or(""));
    FireToScripts(Events::GET_DEVICE_INFO, json);
}

// Null means that the type is not reported, and `EngineLogCallback` stops on it.
const char* ReportedTypeOf(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
        default: return nullptr;
    }
}

}  // namespace

void BIComponent::LogCustomEvent(Text eventName, Text eventID, EventParams customParams) {
    VekDSdk::logCustomEvent(eventName, eventID, ConvertCustomParams(std::move(customParams)));
}

// Unlike the custom events, the parameters go out unconverted and may be absent.
void BIComponent::LogEventRegist(Text registChannel, Text name, const std::optional<EventParams>& customParams) {
    VekDSdk::logEventRegist(registChannel, name, customParams);
}

// If the text has an odd number of pieces, the event is still sent, just without parameters of its
// own.
void BIComponent::LogCustomEvent(Text eventName, Text eventID, const std::string& param) {
    LogCustomEvent(eventName, eventID, Pairs(param));
}

void BIComponent::InitializeOnlimeTimeParams(EventParams dic) {
    // Only the first call counts; later parameters are ignored. The flag is set after the SDK
    // call, so a call that throws can be repeated.
    if (m_initializedOnlineCommomParam) return;
    VekDSdk::setOnlineTimeParams(ConvertCustomParams(std::move(dic)));
    m_initializedOnlineCommomParam = true;
}

void BIComponent::LogAppsFlyerCustomEvent(Text eventName, const std::string& param) {
    VekDSdk::logAppsFlyerCustomEvent(eventName, ConvertCustomParams(Pairs(param)));
}

void BIComponent::LogEventPurchase(Text channel, Text itemid, Text itemName, int usdPrice, int price, Text currency,
                                   bool isTest, bool isTrial, bool isScalp, const std::string& param) {
    VekDSdk::logEventPurchase(channel, itemid, itemName, usdPrice, price, currency, isTest, isTrial, isScalp,
                              ConvertCustomParams(Pairs(param)));
}

void BIComponent::TrackAd(Text type, Text adtype, const std::string& entryid, Text adid, const std::string& adplatform,
                          Text positionid) {
    const Ref<net::UserComponent>& user = core::BrannockGameClient::User;
    // Player data is read only when there is a user. Without a player the level is empty and both
    // counts are 0.
    const Ref<progress::C_UserInfo> player = user ? data::DataManager::CUserInfo : nullptr;
    const std::string level = player ? ToText(player->Level()) : "";
    const int coins = player ? player->GetGoodsCount(progress::DataConst::Coin) : 0,
              stars = player ? player->GetGoodsCount(progress::DataConst::Star) : 0;
    // The level fills two arguments: a player at level 12 with 300 coins and 7 stars sends "12",
    // "", "12", 300, 0, 7. Without a user, an empty set goes out and `ConvertCustomParams` is not
    // called.
    VekDSdk::trackAd(type, adtype, entryid, adid, adplatform, positionid, level, "", level, coins, 0, stars,
                     user ? ConvertCustomParams({}) : EventParams());
}

// Returns nothing itself; the answer reaches the scripts as `GET_DEVICE_INFO`.
void BIComponent::GetDeviceInfo() { VekDSdk::getDeviceInfo(GeviceInfoCallBack); }

void BIComponent::TrackCCPA(bool isAgree, const std::string& param) { VekDSdk::trackCCPA(isAgree, Pairs(param)); }

void BIComponent::SetAgreePrivatePolicyState(bool isAgree) { VekDSdk::setUserIsAgreePrivatePolicy(isAgree); }

bool BIComponent::GetAgreePrivatePolicyState() { return VekDSdk::isUserAgreePrivatePolicy(); }

// The scripts may call it again: each step is repeated, but the log hook and the campaign handler are added once.
void BIComponent::Initialize() {
    // Removing first keeps a repeated call from hooking twice, which would count each error double
    // against the limit in `EngineLogCallback`.
    Log::RemoveHook({this, &BIComponent::EngineLogCallback});
    Log::AddHook({this, &BIComponent::EngineLogCallback});
    const core::GameConfig& config = core::GameConfig::Instance();
    VekDSdk::init(config.android_appId, config.android_appKey, config.android_signWay, isDebug);
    // These stand for the listeners `AttributionChanged`, `MyHttpCallback` and `MyPayVerifyCallback`.
    VekDSdk::setOnAttributeListener([](const std::string& json) { actionlist.Add([json] { OnAttribution(json); }); });
    // Only the status code is kept. It is copied into the action, as the attribution text is
    // above, because the action runs after the callback has returned.
    VekDSdk::setHttpCallback(
        [](int code, const std::string&, const std::string&) { actionlist.Add([code] { OnHttpStatus(code); }); });
    VekDSdk::setPayVerifyCallback({OnValidated, OnValidationFailed});
    Log::Info("BI初始化完成-------------------" + ToText(engine::Time::Realtime()));
    // With the handler added twice, `User` would receive each campaign twice.
    OnReceivedUserCampaign.Remove(&OnReceiveRawUserCampaignHandler);
    OnReceivedUserCampaign.Add(&OnReceiveRawUserCampaignHandler);
}

void BIComponent::Start() { core::PublicTools::LaunchGameState("0", "Empty"); }

// Queued attribution and HTTP answers run here, so their script events fire during the component's
// update.
void BIComponent::Update() { actionlist.Drain(Log::Exception); }

// The hook holds `this`, so it has to go before the component does, or the next log line would
// call into a destroyed object.
void BIComponent::Destroy() {
    Log::RemoveHook({this, &BIComponent::EngineLogCallback});
    OnReceivedUserCampaign.Remove(&OnReceiveRawUserCampaignHandler);
    GlobalService::Destroy();
}

// Marks a pause that happens during loading. Resuming does not clear the mark here.
void BIComponent::OnPause(bool isPause) {
    if (isPause && m_bIsLoading) OPEN_GAME_RETURN = 1;
}

// The equality test comes first and spares the costlier ratio for an exact repeat.
bool BIComponent::ErrorData::IsSimilar(const std::string& content) const {
    return content == errorMsg || core::StringUtils::GetSimilarityRatio(errorMsg, content) >= kSimilarPercent;
}

void BIComponent::EngineLogCallback(const std::string& message, const std::string&, LogType logType) {
    const char* type = ReportedTypeOf(logType);
    // Lines from other threads are ignored, so `errorData` is used on the main thread only and
    // needs no lock.
    if (!type || !engine::IsMainThread()) return;
    // A new type or a dissimilar message starts a new run. The comparison is with the message that
    // began the run, not the latest one. Of six similar errors in a row five are reported and the
    // sixth is dropped, but two different errors that alternate restart the count each time and
    // never reach the limit.
    if (errorData.type != type || !errorData.IsSimilar(message)) errorData = {type, message};
    if (errorData.errorNum >= kMostSimilarReports) return;
    // Counted before sending, so if the report itself logs a similar error, the limit still ends
    // the chain.
    ++errorData.errorNum;
    // The user's id follows as the first of the common parameters.
    LogCustomEvent("ErrorMsg", "ErrorMsg", {{"type", type}, {"msg", message}});
}

void DescribeAnalytics(TypeRegistry& types) {
    using Self = BIComponent;
    using Pieces = void (*)(Text, Text, const std::string&);
    using Params = void (*)(Text, Text, EventParams);
    // The casts pick one overload of `LogCustomEvent` each. Of the two, only the text form has a
    // default, so scripts may leave out its parameters.
    DescribeService<BIComponent>(types, "BIComponent")
        .Static("LogCustomEvent", static_cast<Pieces>(&Self::LogCustomEvent), {"eventName", "eventID", "param"}, {""})
        .Static("LogCustomEvent", static_cast<Params>(&Self::LogCustomEvent), {"eventName", "eventID", "customParams"})
        .Static("InitializeOnlimeTimeParams", &Self::InitializeOnlimeTimeParams, {"dic"}, {nullptr})
        .Static("LogAppsFlyerCustomEvent", &Self::LogAppsFlyerCustomEvent, {"eventName", "param"})
        .Static(
            "LogEventPurchase", &Self::LogEventPurchase,
            {"channel", "itemid", "itemName", "usdPrice", "price", "currency", "isTest", "isTrial", "isScalp", "param"})
        .Static("LogEventRegist", &Self::LogEventRegist, {"registChannel", "name", "customParams"})
        .Static("TrackAd", &Self::TrackAd, {"type", "adtype", "entryid", "adid", "adplatform", "positionid"})
        .Static("GetDeviceInfo", &Self::GetDeviceInfo)
        .Static("TrackCCPA", &Self::TrackCCPA, {"isAgree", "param"})
        .Static("SetAgreePrivatePolicyState", &Self::SetAgreePrivatePolicyState, {"isAgree"})
        .Static("GetAgreePrivatePolicyState", &Self::GetAgreePrivatePolicyState);
}

}  // namespace brannock::platform
