// Binding the account to a Facebook or an Apple login, so that another device finds the same save.
#include "base/credentials.h"
#include "core/config/config_base.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"
#include "net/account/user_component.h"
#include "net/json/masking.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"
#include "platform/signin/apple_sdk_tools.h"
#include "platform/signin/facebook_sdk_tools.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;
using Text = const std::string&;

// What the server takes in place of a token, for an outside id that this device has stored. A deployment may give
// others; these are the ones the game server expects.
struct AccountBinding : core::ConfigBase<AccountBinding> {
    std::string facebookMarker = "xr_tuck_velmog_iq", appleMarker = "pemrox_tuck_velzy_iq";
};

// Sends one bind request for both channels and returns at once. The outcome comes later as an
// SCBindUser message, which UserComponent::BindAccountCallBack handles. The authorization code is
// set for Apple only, so a Facebook request leaves that field as constructed.
void BindThirdAccountSys(ThirdAccountSysType type, Text userID, Text token, Text authCode = {}) {
    const bool isApple = type == ThirdAccountSysType::apple;
    const auto request = MakeRef<CSBindUser>();
    request->type = isApple ? ChannelFlag::APPLE : ChannelFlag::FACEBOOK;
    request->id = userID;
    request->thirdtoken = token;
    if (isApple) request->authorizationCode = authCode;
    Client::NetworkConnection->SendMessage(request);
}

// With a stored id no sign-in is opened, and onFailure is never called: the server's reply alone
// decides the outcome. Null and "" both count as no stored id. The lambda copies onFailure,
// because the sign-in may answer after this function has returned.
void BindApple(const OptionalText& storedId, const Action& onFailure) {
    constexpr auto kType = ThirdAccountSysType::apple;
    if (!IsNullOrEmpty(storedId)) return BindThirdAccountSys(kType, *storedId, AccountBinding::Instance().appleMarker);
    platform::AppleSDKTools::Instance()->LoginApple([=](bool result, Text authorizationCode, Text userid, Text token) {
        result ? BindThirdAccountSys(kType, userid, token, authorizationCode) : onFailure();
    });
}

void BindFacebook(const OptionalText& storedId, const Action& onFailure) {
    constexpr auto kType = ThirdAccountSysType::facebook;
    if (!IsNullOrEmpty(storedId)) {
        return BindThirdAccountSys(kType, *storedId, AccountBinding::Instance().facebookMarker);
    }
    platform::FaceBookSdkTools::Login([=](bool isSuc, const engine::FacebookLoginResult& result) {
        // The user id is masked in the log, and is written only when the SDK reports success.
        core::Qel_Test::Log(
            fmt::format("Facebook login: {} {}", ToText(isSuc), isSuc ? MaskSecret(result.userId) : ""));
        // A login counts only if the flag is set and the error text is empty. With isSuc true and
        // a non-empty error, the log above says true, yet onFailure runs and no request is sent.
        const bool isSignedIn = isSuc && result.error.empty();
        isSignedIn ? BindThirdAccountSys(kType, result.userId, result.accessToken) : onFailure();
    });
}

// Carries no account id, only the channel and the two Apple credentials. The reply arrives as
// SCUnboundUser in OnUnBoundUserDoneCallBack.
void SendAppleUnbinding(Text token, Text authCode) {
    const auto request = MakeRef<CSUnboundUser>();
    request->type = ChannelFlag::APPLE;
    request->authorizationCode = authCode;
    request->thirdtoken = token;
    Client::NetworkConnection->SendMessage(request);
}

// Hands the other account's save to PublicTools, in one of two forms: without task data when the
// reply brings none, otherwise with the parsed task lists and the chapter.
void OfferOwnersSave(const SCBindUser& reply) {
    core::PublicTools& tools = core::PublicTools::Instance();
    // Any type other than Apple, null included, is passed on as Facebook.
    const std::string channel = reply.type == ChannelFlag::APPLE ? ChannelFlag::APPLE : ChannelFlag::FACEBOOK;
    const auto goods = MakeRef<Dictionary<int, int>>(reply.goodsCount);
    if (IsNullOrEmpty(reply.taskData)) return tools.OfferSave(reply.playdata, reply.id, channel, goods);

    // Parsing comes before SetTargetAccountData, so an error thrown here leaves the target account
    // data unset by this reply. The lists are then wrapped in new objects, because tasks ends with
    // this function.
    SCWsGetTaskData tasks;
    ReadJson(Json::Parse(*reply.taskData), tasks);
    tools.SetTargetAccountData(reply.playdata, reply.id, channel, goods, reply.chapterId,
                               MakeRef<List<int>>(tasks.unLockList), MakeRef<List<int>>(tasks.processList),
                               MakeRef<List<int>>(tasks.rewardList), MakeRef<Dictionary<int, int64_t>>(tasks.delayTask),
                               tasks.isAlldone, nullptr);
}

// The save is handed over before the dialog opens, so the dialog never appears for a save that
// failed to parse. The error is caught here so that BindAccountCallBack still goes on to tell its
// caller kOwnedByAnother.
void AskWhichSaveToKeep(const SCBindUser& reply) {
    try {
        OfferOwnersSave(reply);
        ui::TSUIExtensions::OpenUI("UIConfirMation");
    } catch (const Error& error) {
        Log::Error("The other account's save cannot be read, and is not offered: {}", MaskCredentials(error.what()));
    }
}

std::string CodeName(const S2CMessageBase& reply) { return ToText(S2CStatusCode(reply.ResponseCode())); }

}  // namespace

void UserComponent::BindThridAccountSys(ThirdAccountSysType type, const Delegate<void(int)>& callback) {
    // There is one callback slot, so a new call replaces an earlier callback still waiting. It is
    // filled before anything is sent, because both the server's reply and a failed sign-in read it
    // from the field.
    onOverCallBack = callback;
    core::Qel_Test::Log("Binding the account to " + ToText(type));
    const Action onFailure = [self = Ref(this)] {
        if (self) self->onOverCallBack.CallIfSet(kNotBound);
    };
    if (type == ThirdAccountSysType::apple) BindApple(AccountInfo().AppleID(), onFailure);
    if (type == ThirdAccountSysType::facebook) BindFacebook(AccountInfo().FbId(), onFailure);
}

// Every code other than the two tested leaves kNotBound. The callback takes an int: 0 for not
// bound, 1 for bound, 2 for an outside id that belongs to another account.
void UserComponent::BindAccountCallBack(S2CMessageBase& reply) {
    core::Qel_Test::Log("绑定消息回调:     " + CodeName(reply));
    BindResult result = kNotBound;
    if (reply.ResponseCode() == ERROR_CODE_THIRD_PASSPORT_BIND) {
        result = kOwnedByAnother;
        // Without play data there is no save to choose, so no dialog opens, but the callback is
        // still told 2.
        if (const auto& owner = reply.As<SCBindUser>(); !owner.playdata.empty()) AskWhichSaveToKeep(owner);
    } else if (reply.ResponseCode() == REQUEST_SUCCESS) {
        result = kBound;
        // Stored before the callback runs, so a callback that asks isBindFB or IsHasLoginAppleId
        // sees the new binding.
        SetLoginTypeAndId(reply.As<SCBindUser>().type, reply.As<SCBindUser>().id);
    }
    onOverCallBack.CallIfSet(result);
}

void UserComponent::SetLoginTypeAndId(const OptionalText& channel, const OptionalText& id) {
    // A guest, null or unknown channel changes nothing. Otherwise only the id of that channel is
    // written and the other one stays, so both can be stored at once; userLoginChannel then tells
    // LoginHttp which of them to use.
    if (channel != ChannelFlag::APPLE && channel != ChannelFlag::FACEBOOK) return;
    data::StorageAccountInfo& account = AccountInfo();
    account.userLoginChannel.Set(channel);
    (channel == ChannelFlag::APPLE ? account.AppleID : account.FbId).Set(id);
}

void UserComponent::UnBindThridAccountSys(ThirdAccountSysType type, const Delegate<void(bool)>& callback) {
    onOverUnBindCallBack = callback;
    if (type != ThirdAccountSysType::apple || IsNullOrEmpty(AccountInfo().AppleID())) return;
    // The server judges the sign-in: a failed one sends empty credentials, and the refusal answers the callback.
    platform::AppleSDKTools::Instance()->LoginApple(
        [](bool, Text authCode, Text, Text token) { SendAppleUnbinding(token, authCode); });
}

// The stored id stays until a login with it is refused.
void UserComponent::OnUnBoundUserDoneCallBack(S2CMessageBase& reply) {
    core::Qel_Test::Log("解绑回调:     " + CodeName(reply));
    // Any code but REQUEST_SUCCESS is told as false.
    onOverUnBindCallBack.CallIfSet(reply.ResponseCode() == REQUEST_SUCCESS);
}

bool UserComponent::isBindFB() { return AccountInfo().FbId().has_value(); }

bool UserComponent::IsHasLoginAppleId() { return !IsNullOrEmpty(AccountInfo().AppleID()); }

void DescribeUserBinding(TypeRegistry& types) {
    using Self = UserComponent;
    types.NativeClass<AccountBinding>("AccountBinding")
        .Field("facebookMarker", &AccountBinding::facebookMarker)
        .Field("appleMarker", &AccountBinding::appleMarker);
    types.Enum<ThirdAccountSysType>(
        "ThirdAccountSysType", {{"facebook", ThirdAccountSysType::facebook}, {"apple", ThirdAccountSysType::apple}});
    // Adds the binding part to the class name that the other Describe functions of UserComponent
    // use too. The reply handler is private, and reachable here through the friend declaration.
    // The names are the ones scripts look up, so their spelling must stay.
    types.Class<Self, framework::FrameworkComponent>("UserComponent")
        .Method("BindThridAccountSys", &Self::BindThridAccountSys, {"type", "callback"})
        .Method("BindAccountCallBack", &Self::BindAccountCallBack, {"reply"})
        .Method("UnBindThridAccountSys", &Self::UnBindThridAccountSys, {"type", "callback"})
        .Method("SetLoginTypeAndId", &Self::SetLoginTypeAndId, {"channel", "id"})
        .Property("isBindFB", &Self::isBindFB)
        .Method("IsHasLoginAppleId", &Self::IsHasLoginAppleId);
}

}  // namespace brannock::net
