// Every request to the game server. The order of a field list is the order on the wire.
#pragma once

#include "base/collections.h"
#include "net/json/message.h"

namespace brannock::net {

// The two aliases differ just in the base they hand to `Message`, and that choice sets the family
// a request belongs to. The requests that `MessageTools` and its script methods put on the socket
// connection all use `SocketRequest`; a new one for that path should do the same.
template <class Self>
using HttpsRequest = Message<Self, C2SMessageBase>;
template <class Self>
using SocketRequest = Message<Self, C2SWSMessagebase>;

struct CSLogin final : HttpsRequest<CSLogin> {
    static constexpr auto MessageID = "CSLogin";
    // The initialiser belongs to `id` alone and runs each time a `CSLogin` is made. The request
    // therefore carries the user id of that moment, and one kept for later does not follow a
    // change of `MessageHeader::UserID`.
    OptionalText type, id = ToText(MessageHeader::UserID), deviceid, device;
    static void Fields(auto& self, auto&& field) {
        field("type", self.type);
        field("id", self.id);
        field("deviceid", self.deviceid);
        field("device", self.device);
    }
};

struct CSBindUser final : HttpsRequest<CSBindUser> {
    static constexpr auto MessageID = "CSBindUser";
    // The initialiser applies to `type` alone; the other three start without a value.
    OptionalText type = "", id, thirdtoken, authorizationCode;
    static void Fields(auto& self, auto&& field) {
        field("type", self.type);
        field("id", self.id);
        field("thirdtoken", self.thirdtoken);
        field("authorizationCode", self.authorizationCode);
    }
};

struct CSUnboundUser final : HttpsRequest<CSUnboundUser> {
    static constexpr auto MessageID = "CSUnboundUser";
    OptionalText type, authorizationCode, thirdtoken;
    // `authorizationCode` comes before `thirdtoken` here and after it in `CSBindUser`. As the list
    // order is the wire order, aligning the two would change what is sent.
    static void Fields(auto& self, auto&& field) {
        field("type", self.type);
        field("authorizationCode", self.authorizationCode);
        field("thirdtoken", self.thirdtoken);
    }
};

struct CSGetConst final : HttpsRequest<CSGetConst> {
    static constexpr auto MessageID = "CSGetConst";
    std::string consts = "client_all";
    static void Fields(auto& self, auto&& field) {
        // `MessageID` is a `const char*`, so it is wrapped in a string for `field`. That string is
        // a temporary, which suits writing a request; a value read into it would be lost.
        // `CSCheckDevice` and `CSGetMaintain` do the same.
        field("MessageID", std::string(MessageID));
        field("consts", self.consts);
    }
};

// Unlike `CSCheckDevice` and `CSGetMaintain`, it does not list `MessageID` among its own fields.
struct CSCheckVersion final : HttpsRequest<CSCheckVersion> {
    static constexpr auto MessageID = "CSCheckVersion";
};

struct CSCheckDevice final : HttpsRequest<CSCheckDevice> {
    static constexpr auto MessageID = "CSCheckDevice";
    OptionalText device;
    static void Fields(auto& self, auto&& field) {
        field("MessageID", std::string(MessageID));
        field("device", self.device);
    }
};

struct CSGetMaintain final : HttpsRequest<CSGetMaintain> {
    static constexpr auto MessageID = "CSGetMaintain";
    static void Fields(auto&, auto&& field) { field("MessageID", std::string(MessageID)); }
};

struct CSSyncPlayData final : HttpsRequest<CSSyncPlayData> {
    static constexpr auto MessageID = "CSSyncPlayData";
    // Nothing here computes `sign` from this. Whoever fills the request sets both from the same
    // text, and changing this afterwards leaves the signature stale.
    OptionalText playdata;
    OptionalText sign;  // The MD5 of `playdata`.
    static void Fields(auto& self, auto&& field) {
        field("playdata", self.playdata);
        field("sign", self.sign);
    }
};

// The player's rating of the game.
struct CSStar final : HttpsRequest<CSStar> {
    static constexpr auto MessageID = "CSStar";
    int uid = 0, level = 0;
    OptionalText content;
    static void Fields(auto& self, auto&& field) {
        field("uid", self.uid);
        field("level", self.level);
        field("content", self.content);
    }
};

struct CSGMGetPlayData final : HttpsRequest<CSGMGetPlayData> {
    static constexpr auto MessageID = "CSGMGetPlayData";
    int64_t uid = 0;
    static void Fields(auto& self, auto&& field) { field("uid", self.uid); }
};

struct CSWsLogin final : SocketRequest<CSWsLogin> {
    static constexpr auto MessageID = "CSWsLogin";
    OptionalText loginSession;
    static void Fields(auto& self, auto&& field) { field("loginSession", self.loginSession); }
};

// It is empty by itself. What the game connection uses is the reply, whose `time` sets the
// client's clock.
struct CSWsHeartBeat final : SocketRequest<CSWsHeartBeat> {
    static constexpr auto MessageID = "CSWsHeartBeat";
};

// Additions and removals travel together under one `opType` and one `version`, so changes that
// need different values of either take separate messages.
struct CSWsChangeItem final : SocketRequest<CSWsChangeItem> {
    static constexpr auto MessageID = "CSWsChangeItem";
    std::vector<Item> addItems, subItems;
    int opType = 0;
    // 64 bits wide, like the `version` that comes back in `SCWsItemChanged`, so the two can be
    // compared without narrowing.
    int64_t version = 0;
    static void Fields(auto& self, auto&& field) {
        field("addItems", self.addItems);
        field("subItems", self.subItems);
        field("opType", self.opType);
        field("version", self.version);
    }
};

struct CSWsChangeHeadicon final : SocketRequest<CSWsChangeHeadicon> {
    static constexpr auto MessageID = "CSWsChangeHeadicon";
    OptionalText headicon;
    static void Fields(auto& self, auto&& field) { field("headicon", self.headicon); }
};

struct CSWsChangeLevel final : SocketRequest<CSWsChangeLevel> {
    static constexpr auto MessageID = "CSWsChangeLevel";
    int level = 0;
    static void Fields(auto& self, auto&& field) { field("level", self.level); }
};

struct CSWsFirebaseSwitch final : SocketRequest<CSWsFirebaseSwitch> {
    static constexpr auto MessageID = "CSWsFirebaseSwitch";
    bool open = false;
    static void Fields(auto& self, auto&& field) { field("open", self.open); }
};

struct CSWsFirebaseToken final : SocketRequest<CSWsFirebaseToken> {
    static constexpr auto MessageID = "CSWsFirebaseToken";
    OptionalText token;
    static void Fields(auto& self, auto&& field) { field("token", self.token); }
};

struct CSWsGM final : SocketRequest<CSWsGM> {
    static constexpr auto MessageID = "CSWsGM";
    OptionalText gmContent;
    static void Fields(auto& self, auto&& field) { field("gmContent", self.gmContent); }
};

struct CSWsGetGoodCounts final : SocketRequest<CSWsGetGoodCounts> {
    static constexpr auto MessageID = "CSWsGetGoodCounts";
};

// It names no player and no task; apart from what the base adds, the message name is the whole
// request.
struct CSWsGetTaskData final : SocketRequest<CSWsGetTaskData> {
    static constexpr auto MessageID = "CSWsGetTaskData";
};

struct CSWsTaskSync final : SocketRequest<CSWsTaskSync> {
    static constexpr auto MessageID = "CSWsTaskSync";
    // The optional keeps "no map given" distinct from a map without entries.
    std::optional<OrderedMap<int, int>> taskMap;  // States by task id.
    int chapter = 0;
    // These two are the task manager's own tables, so a message that waits for the socket carries them as they are
    // when it leaves. `delayTask` says when each build ends, in Unix seconds.
    Ref<Dictionary<int, int64_t>> delayTask;
    // The wire key is `isAlldone`, matching `SCWsGetTaskData`, although the parameter that fills
    // it is `isAllDone`.
    bool isAlldone = false;
    // It may be null, as when a script leaves the list out. A caller that wants a fixed snapshot
    // has to pass a list of its own, which is what the script method does.
    Ref<List<int>> triggerDoneTaskInfo;
    static void Fields(auto& self, auto&& field) {
        field("taskMap", self.taskMap);
        field("chapter", self.chapter);
        field("delayTask", self.delayTask);
        field("isAlldone", self.isAlldone);
        field("triggerDoneTaskInfo", self.triggerDoneTaskInfo);
    }
};

// The answer does not echo `op`: `SCWsTaskOp` brings back the task id with a status and a time.
struct CSWsTaskOp final : SocketRequest<CSWsTaskOp> {
    static constexpr auto MessageID = "CSWsTaskOp";
    int taskId = 0, op = 0;
    static void Fields(auto& self, auto&& field) {
        field("taskId", self.taskId);
        field("op", self.op);
    }
};

// The script method for this request sends nothing while `IsTestNewTask` is set.
struct CSWsCompleteTask final : SocketRequest<CSWsCompleteTask> {
    static constexpr auto MessageID = "CSWsCompleteTask";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

// Scripts reach it as `SendCSWsTaskSpeedUpMessage`.
struct CSWsTaskDelaySpeed final : SocketRequest<CSWsTaskDelaySpeed> {
    static constexpr auto MessageID = "CSWsTaskDelaySpeed";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

// `CSWsCompleteTask`, `CSWsTaskDelaySpeed` and this one each hold a lone `taskId`. `SendTaskId`
// compiles with any of them, so a mix-up shows only in the message name that goes out.
struct CSWsTaskStatus final : SocketRequest<CSWsTaskStatus> {
    static constexpr auto MessageID = "CSWsTaskStatus";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

struct CSWsTaskVersion final : SocketRequest<CSWsTaskVersion> {
    static constexpr auto MessageID = "CSWsTaskVersion";
    // A list in spite of its singular name, and `taskId` is also its wire key; `CSWsGMFixTask`
    // sends its list as `taskIds`.
    std::optional<std::vector<int>> taskId;
    int cost = 0, version = 0;
    static void Fields(auto& self, auto&& field) {
        field("taskId", self.taskId);
        field("cost", self.cost);
        field("version", self.version);
    }
};

struct CSWsTriggerTask final : SocketRequest<CSWsTriggerTask> {
    static constexpr auto MessageID = "CSWsTriggerTask";
    // The name says set, but a vector keeps duplicates and order, so any removal of repeats is up
    // to the sender.
    std::optional<std::vector<int>> taskSet;
    static void Fields(auto& self, auto&& field) { field("taskSet", self.taskSet); }
};

struct CSWsGMClearTask final : SocketRequest<CSWsGMClearTask> {
    // The wire name differs from the type name, as it does for the other two task requests with
    // `GM` in their type. Never derive it from the struct: the server is addressed by this string.
    static constexpr auto MessageID = "CSWsTaskClear";
};

struct CSWsGMFixTask final : SocketRequest<CSWsGMFixTask> {
    static constexpr auto MessageID = "CSWsTaskFix";
    std::optional<std::vector<int>> taskIds;
    static void Fields(auto& self, auto&& field) { field("taskIds", self.taskIds); }
};

struct CSWsGMJumpTask final : SocketRequest<CSWsGMJumpTask> {
    static constexpr auto MessageID = "CSWsTaskJump";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

}  // namespace brannock::net
