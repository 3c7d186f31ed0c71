/*
 * Turns parsed requests into reply text or clan frames, and keeps the accounts behind them in
 * memory. Login finds or makes an account and files it under a fresh session id. Later POSTs carry
 * that id in a header, the game websocket sends it in CSWsLogin, and the clan websocket finds the
 * account by identifier if a session points to it. Saves and task syncs are stored as they came,
 * and later replies are read out of them. Sessions and sockets hold plain pointers into the
 * account deque, so accounts must stay where they are.
 */
#include "dev_server/backend.h"

#include "base/codec.h"
#include "base/date_time.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/json/status_code.h"

namespace brannock::dev_server {
namespace {

using enum net::S2CStatusCode;

// The number of accounts is added to this: the first gets pid 10001, the third 10003.
constexpr int kFirstPid = 10'001;
constexpr size_t kRandomIdBytes = 16;
// Task states, as the client reports them.
constexpr int kProcessing = 2, kCompleted = 3, kRewarded = 4;

// Builds one JSON reply as a chain: the constructor opens the object, With adds members in the
// order of the calls, and the conversion to std::string closes it and takes the text out. That
// conversion ends the reply, so it comes once, at the end.
class Reply {
public:
    explicit Reply(std::string_view name, int code = REQUEST_SUCCESS) {
        m_writer.BeginObject().Key("name").Text(name).Key("code").Integer(code);
    }
    template <class T>
    Reply& With(std::string_view key, const T& value) {
        WriteJson(m_writer.Key(key), value);
        return *this;
    }
    // Implicit, so that a function that returns text can return the chain as it is.
    operator std::string() { return m_writer.EndObject().Take(); }

private:
    JsonWriter m_writer;
};

std::string TextOf(const Json& request, std::string_view key) { return FromJson<std::string>(request[key]); }

// 16 random bytes make 32 hex digits. Session ids and the identifiers of new accounts come from
// here.
std::string RandomId() { return ToHex(AsText(SecureRandomBytes(kRandomIdBytes))); }

// Null without a save.
Json GoodsOf(const Account& account) {
    // A save is a run of items parted by semicolons. In
    // `A:1;StorageUserInfo:{"m_goodsCount":{"5":2}}` the second item matches, its first 16
    // characters are cut off, and the rest is parsed to give {"5":2}. A save without this item
    // gives null too.
    constexpr std::string_view kKey = "StorageUserInfo:";
    for (const std::string& item : Split(account.playdata, ';')) {
        if (item.starts_with(kKey)) return Json::Parse(item.substr(kKey.size()))["m_goodsCount"];
    }
    return {};
}

// The last task sync, told back.
std::string TaskDataOf(const Account& account) {
    const Json& sync = account.lastTaskSync;
    if (sync.IsNull()) return Reply("SCWsGetTaskData", ERROR_CODE_ARCHIVE_NOT_EXIST);
    // Looking up a state that has no tasks makes an empty list, so the three lists are in the
    // reply even with nothing in them. A taskMap of {"7":2,"8":4} gives unLockList [7],
    // processList [] and rewardList [8]. Tasks in other states are left out.
    std::map<int, std::vector<int>> tasksByState;
    for (const auto& [id, state] : FromJson<OrderedMap<int, int>>(sync["taskMap"])) tasksByState[state].push_back(id);
    return Reply("SCWsGetTaskData")
        .With("chapterId", sync["chapter"])
        .With("unLockList", tasksByState[kProcessing])
        .With("processList", tasksByState[kCompleted])
        .With("rewardList", tasksByState[kRewarded])
        .With("delayTask", sync["delayTask"])
        .With("isAlldone", sync["isAlldone"])
        .With("hasDoneTriggerTask", sync["triggerDoneTaskInfo"]);
}

std::string StoreSave(Account& account, const Json& request) {
    std::string playdata = TextOf(request, "playdata");
    // The sign is the MD5 of the save text itself. On a mismatch the earlier save stays as it was.
    if (TextOf(request, "sign") != Md5(playdata)) return Reply("SCSyncPlayData", ERROR_CODE_SYNC_SIGN);
    account.playdata = std::move(playdata);
    return Reply("SCSyncPlayData");
}

std::string Unbind(Account& account, const Json& request) {
    const bool wasBound = account.bindings.Remove(TextOf(request, "type"));
    return Reply("SCUnboundUser", wasBound ? REQUEST_SUCCESS : ERROR_CODE_BIND_NOT_EXIST).With("type", request["type"]);
}

// Answers for a socket that has logged in; AnswerGame deals with heartbeats and logins before it
// comes here. A name that is not listed gives nullopt, which leaves the request without a reply.
OptionalText AnswerPlayer(Account& account, const std::string& name, const Json& request) {
    if (name == "CSWsTaskSync") {
        // Kept whole, because TaskDataOf and Bind read its fields later. A new sync replaces the
        // one before.
        account.lastTaskSync = request;
        return Reply("SCWsTaskSync");
    }
    if (name == "CSWsGetTaskData") return TaskDataOf(account);
    if (name == "CSWsGetGoodCounts") {
        const Json goods = GoodsOf(account);
        return Reply("SCWsGetGoodCounts", goods.IsNull() ? ERROR_CODE_ARCHIVE_NOT_EXIST : REQUEST_SUCCESS)
            .With("goodsCount", goods);
    }
    if (name == "CSWsChangeItem") {
        // Tells four fields of the request back and changes nothing in the account.
        Reply reply("SCWsItemChanged");
        for (const char* key : {"addItems", "subItems", "opType", "version"}) reply.With(key, request[key]);
        return reply;
    }
    if (name == "CSWsFirebaseToken") return Reply("SCWsFirebaseToken").With("success", true);
    return std::nullopt;
}

// The wire id of a clan message stands in its proto definition as the msgid option. Reading it
// through the descriptor means that no second table of ids has to be kept in step here.
template <class Message>
int IdOf() {
    return Message::descriptor()->options().GetExtension(msgid);
}

template <class Message>
net::ClanFrame ToFrame(const Message& message) {
    return {IdOf<Message>(), message.SerializeAsString()};
}

}  // namespace

// The size is read before the new element goes in, so pids count up without a gap as long as no
// account is removed. The deque matters: growing at the end leaves the addresses of earlier
// accounts valid, and sessions and sockets hold those addresses. A vector could move the accounts.
Account& Backend::AddAccount() {
    return accounts.emplace_back(Account{kFirstPid + static_cast<int>(accounts.size()), RandomId()});
}

// Gives the first match in order of creation, or null. The pointer leads into the deque, so
// callers can change the account through it and keep it.
Account* Backend::FindAccount(auto&& matches) {
    const auto found = std::ranges::find_if(accounts, matches);
    return found == accounts.end() ? nullptr : &*found;
}

// An empty id matches nobody, so an account without a binding at this provider cannot be found by
// one.
Account* Backend::FindBound(const std::string& provider, const std::string& id) {
    return FindAccount([&](const Account& account) { return !id.empty() && account.bindings.ValueOr(provider) == id; });
}

// The hashed text is the appid header, the time header and the key, run together: appid 7 and time
// 100 give the MD5 of `7100` followed by the key. The client has to join them in the same order.
bool Backend::IsSigned(const HttpCall& call) const {
    return call.Header("sign") == Md5(call.Header("appid") + call.Header("time") + signingKey);
}

// The order is the rule here: the signature is checked first, then come the four requests that
// work without a session, and past the session lookup `account` is not null. A reply takes the
// request's name with SC in place of the first two letters, so CSStar is answered as SCStar.
std::string Backend::AnswerPost(const HttpCall& call, const Json& request) {
    const std::string name = TextOf(request, "name"), replyName = "SC" + name.substr(2);
    if (!IsSigned(call)) return Reply(replyName, ERROR_CODE_AUTH_APP_ID_FAILED);
    if (name == "CSLogin") return Login(request);
    if (name == "CSCheckVersion") return CheckVersion(request);
    if (name == "CSCheckDevice") return Reply(replyName).With("status", int{isDebugDevice});
    if (name == "CSGetConst") return ListConstants();

    Account* account = sessions.ValueOr(call.Header("session"));
    if (!account) return Reply(replyName, ERROR_CODE_CANNOT_FIND_SESSION);
    if (name == "CSSyncPlayData") return StoreSave(*account, request);
    if (name == "CSBindUser") return Bind(*account, request);
    if (name == "CSUnboundUser") return Unbind(*account, request);
    if (name == "CSGMGetPlayData") return GetPlayData(request);
    // CSStar succeeds with nothing stored. Other names get an error reply, whereas an unknown
    // request on the game websocket gets none.
    return Reply(replyName, name == "CSStar" ? REQUEST_SUCCESS : ERROR_CODE_GM_COMMON);
}

std::string Backend::AnswerMaintenanceQuery(const HttpCall& call) const {
    return Reply("SCGetMaintain", IsSigned(call) ? REQUEST_SUCCESS : ERROR_CODE_AUTH_APP_ID_FAILED)
        .With("startTimeStamp", 0)
        .With("endTimeStamp", 0);
}

// A guest is given an account on first sight, while a provider login must find one that Bind has
// tied to the id. A guest with the unknown id "a1" gets a new account under "a1" and status 0; the
// next login with "a1" gets the same pid and status 1.
std::string Backend::Login(const Json& request) {
    const std::string type = TextOf(request, "type"), id = TextOf(request, "id"),
                      deviceId = TextOf(request, "deviceid");
    // A guest who has reinstalled has no identifier, and is known by the device.
    const auto isThisGuest = [&](const Account& known) {
        return id.empty() ? known.deviceId == deviceId : known.identifier == id;
    };
    Account* account = type == "guest" ? FindAccount(isThisGuest) : FindBound(type, id);
    if (!account && type != "guest") return Reply("SCLogin", ERROR_CODE_BIND_NOT_EXIST);

    const bool isKnown = account != nullptr;
    if (!isKnown) {
        // This has already set a random identifier, which stands when the client sends none.
        account = &AddAccount();
        account->deviceId = deviceId;
        // The client remembers its identifier for longer than this server lives.
        if (!id.empty()) account->identifier = id;
    }
    // A new login adds a session and leaves the earlier ones in place, so several sessions may
    // lead to one account.
    const std::string session = RandomId();
    sessions.Set(session, account);
    return Reply("SCLogin")
        .With("session", session)
        .With("type", type)
        .With("pid", account->pid)
        .With("status", int{isKnown})
        .With("id", account->identifier)
        .With("abTag", std::string());
}

// The client's own version goes back as the newest one, so a client of whatever version is told
// that it is current.
std::string Backend::CheckVersion(const Json& request) const {
    return Reply("SCCheckVersion")
        .With("forceUpdate", false)
        .With("appVersion", request["appVer"])
        .With("appNewestVersion", request["appVer"])
        .With("assetUrl", assetUrl);
}

std::string Backend::ListConstants() const {
    // The reply holds a list of pairs, not one object keyed by name: InMaintenance becomes
    // {"key":"InMaintenance","value":"0"}.
    std::vector<OrderedMap<std::string, std::string>> data;
    for (const auto& [key, value] : constants) data.push_back({{"key", key}, {"value", value}});
    return Reply("SCGetConst").With("data", data);
}

std::string Backend::GetPlayData(const Json& request) {
    // The account is picked by the uid in the request, not by the session.
    const Account* account = FindAccount([&](const Account& known) { return known.pid == request["uid"].AsInt64(); });
    if (!account) return Reply("SCGMGetPlayData", ERROR_CODE_USER_NOT_EXIT);
    return Reply("SCGMGetPlayData").With("playData", account->playdata).With("goodsCount", GoodsOf(*account));
}

std::string Backend::Bind(Account& account, const Json& request) {
    const std::string type = TextOf(request, "type"), id = TextOf(request, "id");
    if (id.empty() || TextOf(request, "thirdtoken").empty()) return Reply("SCBindUser", ERROR_CODE_AUTH_3RD_FAILED);
    // A free id, or one that this account holds already, is bound, so repeating the request
    // succeeds again. This lookup is what keeps one id from leading to two accounts.
    const Account* owner = FindBound(type, id);
    if (!owner || owner == &account) {
        account.bindings.Set(type, id);
        return Reply("SCBindUser").With("type", type).With("id", id);
    }

    // The id stays with its owner, and neither account changes. The reply describes the owner's
    // progress instead.
    Reply conflict("SCBindUser", ERROR_CODE_THIRD_PASSPORT_BIND);
    conflict.With("type", type).With("id", id).With("playdata", owner->playdata).With("goodsCount", GoodsOf(*owner));
    // Without a sync, TaskDataOf would put an error reply into taskData, so both task fields are
    // left out.
    if (owner->lastTaskSync.IsNull()) return conflict;
    return conflict.With("chapterId", owner->lastTaskSync["chapter"]).With("taskData", TaskDataOf(*owner));
}

// `login` is the socket's own slot at the caller, so setting it here is what logs the socket in
// for its later messages. Until then heartbeats are answered and other requests, apart from the
// login, get no reply.
OptionalText Backend::AnswerGame(SocketLogin& login, const Json& request) {
    const std::string name = TextOf(request, "name");
    if (name == "CSWsHeartBeat") return Reply("SCWsHeartBeat").With("time", DeviceClock::UnixSeconds());
    if (name != "CSWsLogin") return login ? AnswerPlayer(*login, name, request) : std::nullopt;

    // An unknown session sets the slot to null, so a failed login also ends an earlier one on the
    // same socket.
    login = sessions.ValueOr(TextOf(request, "loginSession"));
    if (!login) return Reply("SCWsLogin", ERROR_CODE_CANNOT_FIND_SESSION);
    return Reply("SCWsLogin").With("playdata", login->playdata);
}

// A message other than a ping or a login, or a login that does not parse, gives nullopt and leaves
// `login` as it was.
std::optional<net::ClanFrame> Backend::AnswerClan(SocketLogin& login, const net::ClanFrame& frame) {
    if (frame.id == IdOf<CSPing>()) return ToFrame(SCPing());
    CSLoginV2 request;
    if (frame.id != IdOf<CSLoginV2>() || !request.ParseFromString(frame.payload)) return std::nullopt;

    // Some session must already point to the account, so the login over HTTP has to come before
    // this one. A failure sets the slot to null.
    login = FindAccount(
        [&](const Account& known) { return known.identifier == request.id() && Contains(sessions.Values(), &known); });
    SCLoginV2 reply;
    reply.set_code(login ? REQUEST_SUCCESS : ERROR_CODE_USER_NOT_EXIT);
    reply.set_id(request.id());
    reply.set_type(request.type());
    if (login) {
        reply.set_pid(login->pid);
        reply.set_humanid("human-" + ToText(login->pid));
    }
    return ToFrame(reply);
}

}  // namespace brannock::dev_server
