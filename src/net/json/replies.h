// Every reply of the game server that native code reads. A new one is also marked in message_parser.cpp.
#pragma once

#include "net/json/message.h"

namespace brannock::net {

// A reply passes itself to its base, which gives the base compile-time access to the static
// `MessageID` and `Fields`. The base also supplies what the replies share, such as the
// `ResponseCode()` that `SCSyncPlayData` prints. A reply that declares no `Fields` adds no members
// of its own.
template <class Self>
using Reply = Message<Self, S2CMessageBase>;

// One server constant.
struct ConstData {
    std::string key;
    OptionalText value;
    // `self` is deduced, so the same list serves a const object and one being filled. `field` is
    // called once for each member with its JSON key. The string is the protocol and the member
    // name is not: renaming the member is harmless, changing the string is not.
    static void Fields(auto& self, auto&& field) {
        field("key", self.key);
        field("value", self.value);
    }
};

struct SCLogin final : Reply<SCLogin> {
    static constexpr auto MessageID = "SCLogin";
    std::string session;
    OptionalText type;
    // A number beside the separate text member `id`; the two are listed under different keys and
    // are not interchangeable.
    int pid = 0;
    // Since 0 is a meaning of its own, the default cannot serve as a mark for a status that was
    // never set.
    int status = 0;  // 0 a new account, 1 a known one, 2 refused.
    OptionalText id, abTag;
    static void Fields(auto& self, auto&& field) {
        field("session", self.session);
        field("type", self.type);
        field("pid", self.pid);
        field("status", self.status);
        field("id", self.id);
        field("abTag", self.abTag);
    }
};

struct SCBindUser final : Reply<SCBindUser> {
    static constexpr auto MessageID = "SCBindUser";
    std::string playdata, id, type;
    int chapterId = 0;
    OrderedMap<int, int> goodsCount;
    // It is text inside the message, so reading it takes a second parse after the reply's own.
    OptionalText taskData;  // JSON with the members of `SCWsGetTaskData`.
    static void Fields(auto& self, auto&& field) {
        field("playdata", self.playdata);
        field("id", self.id);
        field("type", self.type);
        field("chapterId", self.chapterId);
        field("goodsCount", self.goodsCount);
        field("taskData", self.taskData);
    }
};

struct SCUnboundUser final : Reply<SCUnboundUser> {
    static constexpr auto MessageID = "SCUnboundUser";
    // All three are optional here, whereas `SCBindUser` holds the same three as plain strings.
    // Code that moves between the two replies has to handle a missing value.
    OptionalText playdata, type, id;
    static void Fields(auto& self, auto&& field) {
        field("playdata", self.playdata);
        field("type", self.type);
        field("id", self.id);
    }
};

struct SCGetConst final : Reply<SCGetConst> {
    static constexpr auto MessageID = "SCGetConst";
    // A list and not a map: the order is kept, and the type does not rule out two entries with the
    // same key.
    std::vector<ConstData> data;
    static void Fields(auto& self, auto&& field) { field("data", self.data); }
};

struct SCGetMaintain final : Reply<SCGetMaintain> {
    static constexpr auto MessageID = "SCGetMaintain";
    // A double holds whole numbers exactly up to 9007199254740992, so whole timestamps below that
    // lose nothing.
    double startTimeStamp = 0, endTimeStamp = 0;
    static void Fields(auto& self, auto&& field) {
        field("startTimeStamp", self.startTimeStamp);
        field("endTimeStamp", self.endTimeStamp);
    }
};

struct SCCheckVersion final : Reply<SCCheckVersion> {
    static constexpr auto MessageID = "SCCheckVersion";
    bool forceUpdate = false;
    // Versions are plain text. Comparing them as strings would put "1.10" before "1.9", so an
    // order between them needs the parts compared as numbers.
    std::string appUrl, appVersion, assetUrl, assetUrlTest, assetVersion;
    bool official = false;
    std::string appNewestVersion;
    static void Fields(auto& self, auto&& field) {
        field("forceUpdate", self.forceUpdate);
        field("appUrl", self.appUrl);
        field("appVersion", self.appVersion);
        field("assetUrl", self.assetUrl);
        field("assetUrlTest", self.assetUrlTest);
        field("assetVersion", self.assetVersion);
        field("official", self.official);
        field("appNewestVersion", self.appNewestVersion);
    }
};

struct SCCheckDevice final : Reply<SCCheckDevice> {
    static constexpr auto MessageID = "SCCheckDevice";
    int status = 0;  // 1 for a debug device.
    static void Fields(auto& self, auto&& field) { field("status", self.status); }
};

struct SCSyncPlayData final : Reply<SCSyncPlayData> {
    static constexpr auto MessageID = "SCSyncPlayData";
    // `ToString` prints this in full, so the log line grows with it.
    std::string playdata;
    // How the upload's answer reads in a log.
    std::string ToString() const { return fmt::format("rev  code {}  playdata: {} ", ResponseCode(), playdata); }
    static void Fields(auto& self, auto&& field) { field("playdata", self.playdata); }
};

struct SCGMGetPlayData final : Reply<SCGMGetPlayData> {
    static constexpr auto MessageID = "SCGMGetPlayData";
    // A result code of this reply's own, apart from the `ResponseCode()` of the base.
    int retCode = 0;
    std::string playData;
    OrderedMap<int, int> goodsCount;
    static void Fields(auto& self, auto&& field) {
        field("retCode", self.retCode);
        // JSON keys are case-sensitive: the key is `playData` here, but `playdata` in
        // `SCSyncPlayData`, `SCBindUser` and `SCWsLogin`.
        field("playData", self.playData);
        field("goodsCount", self.goodsCount);
    }
};

struct SCWsLogin final : Reply<SCWsLogin> {
    static constexpr auto MessageID = "SCWsLogin";
    std::string playdata;
    static void Fields(auto& self, auto&& field) { field("playdata", self.playdata); }
};

struct SCWsHeartBeat final : Reply<SCWsHeartBeat> {
    static constexpr auto MessageID = "SCWsHeartBeat";
    // The connection reads this value from the raw JSON as soon as the text arrives, using the key
    // `time` and this struct's `MessageID`. A change to either key or name has to be made in
    // `TakeServerTime` too.
    int64_t time = 0;
    static void Fields(auto& self, auto&& field) { field("time", self.time); }
};

// It has no members, so its arrival is the whole news.
struct SCWsKickOffClient final : Reply<SCWsKickOffClient> {
    static constexpr auto MessageID = "SCWsKickOffClient";
};

// The first four keys repeat those of `CSWsChangeItem` in the same order, and `goodsCount` is
// added. Keep the two structs in step when an item field changes.
struct SCWsItemChanged final : Reply<SCWsItemChanged> {
    static constexpr auto MessageID = "SCWsItemChanged";
    std::vector<Item> addItems, subItems;
    int opType = 0;
    int64_t version = 0;
    OrderedMap<int, int> goodsCount;
    static void Fields(auto& self, auto&& field) {
        field("addItems", self.addItems);
        field("subItems", self.subItems);
        field("opType", self.opType);
        field("version", self.version);
        field("goodsCount", self.goodsCount);
    }
};

struct SCWsFirebaseToken final : Reply<SCWsFirebaseToken> {
    static constexpr auto MessageID = "SCWsFirebaseToken";
    // It starts as false, so a reply that was never filled does not read as a success.
    bool success = false;
    static void Fields(auto& self, auto&& field) { field("success", self.success); }
};

struct SCWsGetGoodCounts final : Reply<SCWsGetGoodCounts> {
    static constexpr auto MessageID = "SCWsGetGoodCounts";
    OrderedMap<int, int> goodsCount;
    static void Fields(auto& self, auto&& field) { field("goodsCount", self.goodsCount); }
};

// The same members also arrive as text in `SCBindUser::taskData`, so a key changed here affects
// how both are read.
struct SCWsGetTaskData final : Reply<SCWsGetTaskData> {
    static constexpr auto MessageID = "SCWsGetTaskData";
    int chapterId = 0;
    std::vector<int> unLockList, processList, rewardList;
    OrderedMap<int, int64_t> delayTask;
    // The key has a small "d" after "All", unlike the `isAllDone` parameter of the senders; the
    // spelling is part of the protocol.
    bool isAlldone = false;
    std::vector<int> hasDoneTriggerTask;
    static void Fields(auto& self, auto&& field) {
        field("chapterId", self.chapterId);
        field("unLockList", self.unLockList);
        field("processList", self.processList);
        field("rewardList", self.rewardList);
        field("delayTask", self.delayTask);
        field("isAlldone", self.isAlldone);
        field("hasDoneTriggerTask", self.hasDoneTriggerTask);
    }
};

struct SCWsTaskOp final : Reply<SCWsTaskOp> {
    static constexpr auto MessageID = "SCWsTaskOp";
    int taskId = 0;
    // The default 0 already means completed, so it says nothing about whether the server sent a
    // status.
    int status = 0;         // 0 completed, 1 reward taken.
    int64_t timeStamp = 0;  // When the build ends; 0 without one.
    static void Fields(auto& self, auto&& field) {
        field("taskId", self.taskId);
        field("status", self.status);
        field("timeStamp", self.timeStamp);
    }
};

struct SCWsCompleteTask final : Reply<SCWsCompleteTask> {
    static constexpr auto MessageID = "SCWsCompleteTask";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

// It has the same single member as `SCWsCompleteTask`. Only `MessageID` tells the two apart, and
// with it which handlers run.
struct SCWsTaskReward final : Reply<SCWsTaskReward> {
    static constexpr auto MessageID = "SCWsTaskReward";
    int taskId = 0;
    static void Fields(auto& self, auto&& field) { field("taskId", self.taskId); }
};

// Scripts know this reply by another name: they subscribe with
// `RegisterSCWsCheckTaskStateMessage`.
struct SCWsTaskStatus final : Reply<SCWsTaskStatus> {
    static constexpr auto MessageID = "SCWsTaskStatus";
    int taskId = 0, status = 0;
    static void Fields(auto& self, auto&& field) {
        field("taskId", self.taskId);
        field("status", self.status);
    }
};

// It names no task and no chapter, so a handler cannot tell from its own members which sync it
// belongs to.
struct SCWsTaskSync final : Reply<SCWsTaskSync> {
    static constexpr auto MessageID = "SCWsTaskSync";
};

struct SCWsTaskVersion final : Reply<SCWsTaskVersion> {
    static constexpr auto MessageID = "SCWsTaskVersion";
    // False until filled, so `version` should be read together with it.
    bool result = false;
    int version = 0;
    static void Fields(auto& self, auto&& field) {
        field("result", self.result);
        field("version", self.version);
    }
};

struct SCTriggerTask final : Reply<SCTriggerTask> {
    static constexpr auto MessageID = "SCTriggerTask";
};

}  // namespace brannock::net
