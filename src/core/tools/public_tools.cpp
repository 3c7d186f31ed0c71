/*
 * Implements the shared start-up state and the script helpers of one singleton. Flags that outlive
 * a run are cached in members over the preference store, with -1 marking a value not yet read.
 * Goods changes go into a map by version, and each change of the map is written out whole; once
 * per run the stored map is read back, merged into one message, sent, and put in place of the
 * queue. Position moves wait in a list until the frame update steps them. The functions at the end
 * register these members for the scripts, in two parts that share one class builder.
 */
#include "core/tools/public_tools.h"

#include "base/date_time.h"
#include "core/startup/screens/loading_screen.h"
#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"
#include "engine/animation/clip_players.h"
#include "engine/frame.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "framework/resource_component.h"
#include "map/view/map_view_root.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"
#include "net/transport/web_socket_network_component.h"
#include "platform/analytics/bi_component.h"
#include "progress/player/triangle.h"

namespace brannock::core {
namespace {

namespace Prefs = engine::Prefs;
using Client = BrannockGameClient;
using platform::BIComponent;

// The keys under which values already lie on players' devices; with another spelling, what earlier
// runs stored would no longer be found.
constexpr auto kMustLoginKey = "isMustLogin", kPromptShownKey = "ishasPopDataDifferent",
               kGoodsQueueKey = "goodchangeSave";

// Null when nothing is stored.
Ref<net::CSWsChangeItem> MergeStoredChanges() {
    // An empty text is not valid JSON, so it never reaches Parse; a default Json goes to FromJson
    // instead.
    const std::string stored = Prefs::GetString(kGoodsQueueKey);
    const auto queue = FromJson<OrderedMap<int64_t, std::string>>(stored.empty() ? Json() : Json::Parse(stored));
    if (queue.empty()) return nullptr;

    const auto merged = MakeRef<net::CSWsChangeItem>();
    // Below any version of 0 or more, so the first such key replaces it in the maximum below.
    // Stored versions 4 and 7 give a merged version of 7.
    merged->version = -1;
    // Each value is itself a JSON text inside the stored JSON, so it is parsed a second time. The
    // lists are joined, not summed: an item changed in two messages appears twice in the merged
    // one.
    for (const auto& [version, json] : queue) {
        net::CSWsChangeItem change;
        ReadJson(Json::Parse(json), change);
        std::ranges::copy(change.addItems, std::back_inserter(merged->addItems));
        std::ranges::copy(change.subItems, std::back_inserter(merged->subItems));
        // The version comes from the map's key, which SetChangeGoodCountSave took from the message
        // when it queued it.
        merged->version = std::max(merged->version, version);
    }
    return merged;
}

// Lets the scripts build a goods change and read the server's reply, the two types that the queue
// methods of PublicTools take.
void DescribeGoodsMessages(TypeRegistry& types) {
    using net::CSWsChangeItem, net::Item, net::SCWsItemChanged;
    types.Class<Item>("Item")
        .Constructor<int, int, int>({"id", "num", "subId"}, {0, 0, 0})
        .Property("id", &Item::id)
        .Property("num", &Item::num)
        .Property("subId", &Item::subId);
    types.Class<CSWsChangeItem, net::C2SWSMessagebase>("CSWsChangeItem")
        .Constructor<>()
        .Property("addItems", &CSWsChangeItem::addItems)
        .Property("subItems", &CSWsChangeItem::subItems)
        .Property("opType", &CSWsChangeItem::opType)
        .Property("version", &CSWsChangeItem::version);
    types.Class<SCWsItemChanged, net::S2CMessageBase>("SCWsItemChanged")
        .Constructor<>()
        .Property("version", &SCWsItemChanged::version);
}

// Adds to the builder that DescribePublicTools has opened, so these helpers land in the same
// script class as the rest.
void DescribeUtilities(TypeBuilder<PublicTools>& tools) {
    using Self = PublicTools;
    using V = const Value&;
    using S = const std::string&;
    // StringFormat is overloaded, and the address of an overloaded function has no single type, so
    // each cast picks one signature. An overload added to the class stays unknown to the scripts
    // until it gets an entry here.
    tools
        .Static("StringFormat", static_cast<std::string (*)(S, const std::vector<Value>&)>(&Self::StringFormat),
                {"format", "args"})
        .Static("StringFormat", static_cast<std::string (*)(S, V)>(&Self::StringFormat), {"format", "a0"})
        .Static("StringFormat", static_cast<std::string (*)(S, V, V)>(&Self::StringFormat), {"format", "a0", "a1"})
        .Static("StringFormat", static_cast<std::string (*)(S, V, V, V)>(&Self::StringFormat),
                {"format", "a0", "a1", "a2"})
        .Static("StringFormat", static_cast<std::string (*)(S, V, V, V, V)>(&Self::StringFormat),
                {"format", "a0", "a1", "a2", "a3"})
        .Static("string2List_Triangle_int_int_int", &Self::string2List_Triangle_int_int_int, {"text"})
        .Static("string2_Triangle_int_int_int", &Self::string2_Triangle_int_int_int, {"text"})
        .Static("GetTimeStamp", &Self::GetTimeStamp)
        .Static("GameVersion", &Self::GameVersion)
        .Static("AssetVersion", &Self::AssetVersion)
        .Method("GetTimeStr", &Self::GetTimeStr)
        .Method("GetNetState", &Self::GetNetState)
        .Method("QuitGame", &Self::QuitGame)
        .Method("RestAAnimation", &Self::RestAAnimation, {"animation", "clip"})
        .Method("SetAAnimationState", &Self::SetAAnimationState, {"animation", "clip", "flag"})
        .Method("EqualObjNull", &Self::EqualObjNull, {"object"})
        .Method("GetIOSSystemVersion", &Self::GetIOSSystemVersion)
        .Method("WorldPosToUiPos", &Self::WorldPosToUiPos, {"position"})
        .Method("CheckLoginATT", &Self::CheckLoginATT)
        .Method("SetUseNewDataAndReloginCallBack", &Self::SetUseNewDataAndReloginCallBack, {"action"})
        .Static("OpenGameBI", &Self::OpenGameBI, {"progress"});
}

}  // namespace

// The other overloads all end here. A null value is given an empty text and its ToString is not
// called; each other value passes its text along with itself to AsFormatArgument.
std::string PublicTools::StringFormat(const std::string& format, const std::vector<Value>& args) {
    std::vector<FormatArgument> texts;
    for (const Value& value : args) texts.push_back(value.AsFormatArgument(value.IsNull() ? "" : value.ToString()));
    return FormatComposite(format, texts);
}

std::string PublicTools::StringFormat(const std::string& format, const Value& a0) {
    // Naming the vector selects the list overload. With a bare a0 the call would resolve to this
    // same function and recurse without end.
    return StringFormat(format, std::vector{a0});
}

std::string PublicTools::StringFormat(const std::string& format, const Value& a0, const Value& a1) {
    return StringFormat(format, std::vector{a0, a1});
}

std::string PublicTools::StringFormat(const std::string& format, const Value& a0, const Value& a1, const Value& a2) {
    return StringFormat(format, std::vector{a0, a1, a2});
}

std::string PublicTools::StringFormat(const std::string& format, const Value& a0, const Value& a1, const Value& a2,
                                      const Value& a3) {
    return StringFormat(format, std::vector{a0, a1, a2, a3});
}

Ref<List<progress::Triangle<>>> PublicTools::string2List_Triangle_int_int_int(const OptionalText& text) {
    // An absent text has nothing to dereference, so this test must stay ahead of `*text`. Callers
    // get null here, not an empty list, and have to check for it.
    if (IsNullOrEmpty(text)) return nullptr;
    return MakeRef<List<progress::Triangle<>>>(progress::Triangle<>::ParseList(*text));
}

progress::Triangle<> PublicTools::string2_Triangle_int_int_int(const std::string& text) {
    return progress::Triangle<>::Parse(text);
}

int64_t PublicTools::GetTimeStamp() { return DeviceClock::UnixMilliseconds(); }

std::string PublicTools::GameVersion() { return engine::Application::Version(); }

std::string PublicTools::AssetVersion() { return ToText(Client::Resource->InternalResourceVersion()); }

std::string PublicTools::GetTimeStr() const { return LogTimestamp(); }

bool PublicTools::GetNetState() const { return net::IsNetworkReachable(); }

void PublicTools::QuitGame() { engine::Application::Quit(); }

void PublicTools::RestAAnimation(engine::Animation& animation, const std::string& clip) {
    // Play returns false when it cannot start the clip; throwing at once keeps the steps below
    // from working on the state of some other clip.
    if (!animation.Play(clip)) Throw(ErrorKind::NullReference);
    const Ref<engine::ClipState> state = animation.CurrentState();
    state->SetTime(0);
    // A step of zero length applies the pose of time 0 without moving the clip on. It has to come
    // after SetTime and before Stop, which ends the playback.
    state->Advance(0);
    animation.Stop();
}

void PublicTools::SetAAnimationState(engine::Animation& animation, const std::string& clip, bool /*flag*/) {
    animation.Freeze(clip);
}

void PublicTools::WorldPosToUiPos(Vector3 position) {
    static_cast<void>(Require(engine::Camera::Main()).WorldToScreenPoint(position));
}

std::string PublicTools::GetIOSSystemVersion() const { return {}; }

void PublicTools::TweenPoisition(const Ref<engine::RectTransform>& tweenTrs,
                                 const Ref<engine::RectTransform>& targetTrs, const Value& /*startPos*/, float during,
                                 float delay, const Delegate<void(int)>& callBack, int id) {
    // Only queues the move; its first step comes with a later OnUpdate. A callback of a running
    // move may call this, because OnUpdate works on a list of its own.
    tweens.emplace_back(tweenTrs, targetTrs, during, delay, callBack, Vector3(), id);
}

bool PublicTools::EqualObjNull(const Value& object) const { return object.IsNull(); }

void PublicTools::SetUseNewDataAndReloginCallBack(const Action& action) { UseNewDataAndReloginCallBack = action; }

void PublicTools::SetBackLoginProcedureLogin(const Action& action) { BackLoginProcedureLoginCallback = action; }

void PublicTools::LaunchGameState(const std::string& progress, const std::string& state) {
    // The size and the return flag are read at the moment of the call, so they must be up to date
    // before a step is reported.
    BIComponent::LogCustomEvent("LaunchGameState", "LaunchGameState",
                                {{"time", ToText(engine::Time::Realtime())},
                                 {"progress", progress},
                                 {"state", state},
                                 {"updateSize", ToText(BIComponent::UPDATE_RES_SIZE)},
                                 {"is_return", ToText(BIComponent::OPEN_GAME_RETURN)}});
}

void PublicTools::LaunchEnterGame() {
    LaunchGameState("13", "Main");
    BIComponent::InitializeOnlimeTimeParams();
    BIComponent::m_bIsLoading = false;
}

// Closing the loading screen is handed to MoveToEnd as a callback and is not done directly here.
void PublicTools::OnEnterMainGame() {
    const Ref<UILoadingLogic>& screen = UILoadingLogic::Instance();
    screen->MoveToEnd({screen.Get(), &UILoadingLogic::Close});
    // UseNewDataAndRelogin sets this flag, so the entry that follows a switch of account is not
    // reported as a launch. The map's loading flag is cleared in both cases.
    if (!isFacebookReLogin) LaunchEnterGame();
    map::MapViewRoot::isShowLoading = false;
}

void PublicTools::BackLoginPro(bool wait) {
    // Set before the callback, so that a login started by it already sees the new value.
    uiloadingIsNeedWaiting = wait;
    BackLoginProcedureLoginCallback.CallIfSet();
}

// Despite its name, the stored setting is 0 when the player must log in.
bool PublicTools::isMustLogin() {
    // The store is read once; later calls use the cached result. A missing key is stored as 1,
    // which gives false, and a stored 0 gives true.
    if (mustloginTemp == -1) {
        mustloginTemp = Prefs::GetOrSetInt(kMustLoginKey, 1);
        mustloginresult = mustloginTemp == 0;
    }
    return mustloginresult;
}

void PublicTools::SetIsMustLogin(bool mustLogin) {
    // The test for -1 matters: mustloginresult starts as false, so without it a first call with
    // false would return here, and a later isMustLogin could still load a stored 0 and answer
    // true.
    if (mustloginTemp != -1 && mustLogin == mustloginresult) return;
    mustloginresult = mustLogin;
    // Written in the inverted form of the stored setting. Leaving -1 behind also stops isMustLogin
    // from reading the store over the value set here.
    mustloginTemp = mustLogin ? 0 : 1;
}

bool PublicTools::IshasPopDataDifferent() {
    // Runs on each call, so the key is created with 0 if it is missing, but the stored number
    // counts only while the cache still holds -1.
    const int stored = Prefs::GetOrSetInt(kPromptShownKey, 0);
    if (ishasPopDataDifferent == -1) ishasPopDataDifferent = stored;
    return ishasPopDataDifferent == 1;
}

void PublicTools::SetIshasPopDataDifferent(bool wasShown) {
    // While the cache is -1 neither 0 nor 1 equals it, so the first call always writes. After that
    // a repeated value costs no write. Unlike SetIsMustLogin, this setter does reach the store.
    if (ishasPopDataDifferent == int{wasShown}) return;
    ishasPopDataDifferent = wasShown;
    Prefs::SetInt(kPromptShownKey, wasShown);
}

void PublicTools::SetChangeGoodCountSave(const net::CSWsChangeItem& message) {
    // Add fails on a version already queued, and SaveData is then not reached, so the stored queue
    // keeps its earlier content.
    goodsdata->Add(message.version, message.Serialize());
    SaveData();
}

void PublicTools::RemoveChangeGoodCountSave(const net::SCWsItemChanged& reply) {
    // After a replay the earlier changes share one entry under the highest of their versions, so a
    // single reply with that version clears them all.
    goodsdata->Remove(reply.version);
    SaveData();
}

void PublicTools::SaveData() const {
    // The cast presents the dictionary as the plain map type that MergeStoredChanges reads back;
    // the two have to stay the same type.
    Prefs::SetString(kGoodsQueueKey, ToJson(static_cast<const OrderedMap<int64_t, std::string>&>(*goodsdata)));
}

void PublicTools::CheckIsNeedSendItemChangeMessage() {
    // The flag is raised before any work, so a run that finds nothing stored, or fails further
    // down, is not repeated in this process.
    if (std::exchange(ishasCheckItemChange, true)) return;
    const Ref<net::CSWsChangeItem> merged = MergeStoredChanges();
    if (!merged) return;
    Client::NetworkConnection->SendMessage(merged);
    // Empties the queue so that the merged message takes the place of the separate ones. It is
    // sent before this, from its own object, and does not depend on the queue.
    goodsdata->Clear();
    // Kept for a reply only when its version is not behind the saved goods version. A merged
    // version of 7 stays queued while the save is at 7, but is sent and then dropped when the save
    // is at 8.
    if (merged->version >= data::Saved<data::StorageUserInfo>().goodsVersion()) {
        goodsdata->Add(merged->version, merged->Serialize());
    }
    // Runs in both cases: the store ends up with the one merged entry or with none, in place of
    // the separate messages.
    SaveData();
}

void PublicTools::SetNetBiLogState(const OptionalText& text) {
    const std::vector<std::string> pieces = Split(text.value_or(""), '|');
    // A missing piece and one that is no integer both give nullopt, so "1|0" is refused as a
    // whole. Pieces after the third are ignored.
    const auto piece = [&](size_t i) { return i < pieces.size() ? TryParse<int>(pieces[i]) : std::nullopt; };
    const std::optional<int> close = piece(0), error = piece(1), overTime = piece(2);
    if (!close || !error || !overTime) {
        return Log::Error("The server constant NetStateBiLog is not three integers: \"{}\"", text.value_or(""));
    }
    // The flags are written only after all three numbers have been read, so they change together.
    // "1|0|1" turns on the first and third; a number other than 1, such as 2, counts as off.
    isLogClose = close == 1;
    isLogError = error == 1;
    isLogOverTime = overTime == 1;
    Qel_Test::Log(fmt::format("设置网络状态的bi打印；   close: {}      error  :{}     overtime: {}", ToText(isLogClose),
                              ToText(isLogError), ToText(isLogOverTime)));
}

void PublicTools::SetConnectTimeOut(const OptionalText& text) {
    if (const auto seconds = TryParse<int>(text.value_or(""))) {
        Client::NetworkConnection->WebSocketComponent().SetTimeOut(*seconds);
    } else {
        Log::Error("The server constant WebSocketConnectTimeOutLimit is no integer: \"{}\"", text.value_or(""));
    }
}

void PublicTools::SendNotSendMessage() { Client::NetworkConnection->WebSocketComponent().SendNotSendYetMessages(); }

void PublicTools::OnUpdate(float deltaTime) {
    // Taken out of the queue, since a callback may add to it.
    std::vector<TweenData> moves = std::exchange(tweens, {});
    // Backwards, so that erasing a move shifts only those already stepped: after erasing index 1
    // of three, index 0 is still in its place. The move queued last is therefore stepped first.
    for (size_t i = moves.size(); i-- > 0;) {
        TweenData& move = moves[i];
        // Starts as true, so a move goes unless StepTween says otherwise: one whose transform is
        // missing is never stepped and is dropped without its step running.
        bool isOver = true;
        // A move whose step fails is dropped, and the others still step: left queued, it would fail every frame.
        if (move.tweenTrs && move.targetTrs) Guarded([&] { isOver = move.StepTween(deltaTime); });
        if (isOver) moves.erase(moves.begin() + i);
    }
    // Moves queued by callbacks during the loop are placed behind the survivors and get their
    // first step in the next call.
    std::ranges::move(tweens, std::back_inserter(moves));
    tweens = std::move(moves);
}

void DescribePublicTools(TypeRegistry& types) {
    using Self = PublicTools;
    DescribeGoodsMessages(types);
    auto tools = types.Class<Self>("PublicTools");
    // Some names come in pairs: isMustLogin and IshasPopDataDifferent go through the methods that
    // load and update the cache, while mustloginTemp, mustloginresult and ishasPopDataDifferent
    // expose the raw cache, where a script sees -1 before the first read.
    tools.StaticProperty("Instance", &Self::Instance)
        .StaticProperty("testid", &Self::testid)
        .Property("TestFBID", &Self::TestFBID)
        .Property("TestAppleID", &Self::TestAppleID)
        .Static("LaunchGameState", &Self::LaunchGameState, {"progress", "state"})
        .Method("LaunchEnterGame", &Self::LaunchEnterGame)
        .Method("OnEnterMainGame", &Self::OnEnterMainGame)
        .Property("BackLoginProcedureLoginCallback", &Self::BackLoginProcedureLoginCallback)
        .Method("SetBackLoginProcedureLogin", &Self::SetBackLoginProcedureLogin, {"action"})
        .Method("BackLoginPro", &Self::BackLoginPro, {"wait"})
        .Property("mustloginTemp", &Self::mustloginTemp)
        .Property("mustloginresult", &Self::mustloginresult)
        .Property("isMustLogin", &Self::isMustLogin, &Self::SetIsMustLogin)
        .Property("ishasPopDataDifferent", &Self::ishasPopDataDifferent)
        .Property("IshasPopDataDifferent", &Self::IshasPopDataDifferent, &Self::SetIshasPopDataDifferent)
        .Property("isShowCG", &Self::isShowCG)
        .Property("SpecialSpeedUp", &Self::SpecialSpeedUp)
        .Property("m_NeedUpdateVersion", &Self::m_NeedUpdateVersion)
        .Property("isLocalDataDifferentCloud", &Self::isLocalDataDifferentCloud)
        .Property("uiloadingIsNeedWaiting", &Self::uiloadingIsNeedWaiting)
        .Property("isneedReLoadScene", &Self::isneedReLoadScene)
        .Property("isFacebookReLogin", &Self::isFacebookReLogin)
        .Property("isLogClose", &Self::isLogClose)
        .Property("isLogError", &Self::isLogError)
        .Property("isLogOverTime", &Self::isLogOverTime)
        .Property("goodsdata", &Self::goodsdata)
        .ReadOnly()
        .Property("ishasCheckItemChange", &Self::ishasCheckItemChange)
        .Method("SetChangeGoodCountSave", &Self::SetChangeGoodCountSave, {"message"})
        .Method("RemoveChangeGoodCountSave", &Self::RemoveChangeGoodCountSave, {"reply"})
        .Method("SaveData", &Self::SaveData)
        .Method("CheckIsNeedSendItemChangeMessage", &Self::CheckIsNeedSendItemChangeMessage)
        .Method("SetNetBiLogState", &Self::SetNetBiLogState, {"text"})
        .Method("SetConnectTimeOut", &Self::SetConnectTimeOut, {"text"})
        .Method("SendNotSendMessage", &Self::SendNotSendMessage)
        .Method("TweenPoisition", &Self::TweenPoisition,
                {"tweenTrs", "targetTrs", "startPos", "during", "delay", "callBack", "id"})
        .Method("OnUpdate", &Self::OnUpdate, {"deltaTime"});
    // Passes the same builder on, so the scripts see a single PublicTools class.
    DescribeUtilities(tools);
}

}  // namespace brannock::core
