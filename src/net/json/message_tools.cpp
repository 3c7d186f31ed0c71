/*
 * Builds one request object per call, fills it and hands it to the game's network connection
 * component. Native callers enter through the `MessageTools` functions, scripts through the
 * methods described for `ScriptTools`; both ways end in `Send`, so both use the component
 * reference that the one `ScriptTools` instance holds. Replies travel separately: a subscription
 * method files the script's handler with `MessageHandler` under the reply's `MessageID`, and
 * nothing here pairs a request with its answer.
 */
#include "net/json/message_tools.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"

namespace brannock::net {
namespace {

using TaskIds = std::optional<std::vector<int>>;

// What the scripts call these operations on. It is made at its first use, after start-up has made the facade.
struct ScriptTools : Object {
    // Read once, when the instance is made, so a component put into `NetworkConnection` later is
    // not picked up here.
    Ref<NetworkConnectionComponent> _networkConnectionComponent = core::BrannockGameClient::NetworkConnection;
};

// Native sends come through here as well as scripts, so either can be the first use that builds
// the instance. C++ builds a local static once even when two threads arrive together.
ScriptTools& Instance() {
    static ScriptTools instance;
    return instance;
}

// `fill` runs before the message is handed over and is not kept, which is why the callers' lambdas
// may capture their parameters by reference. Each call makes a new request, so one still waiting
// to be sent is not overwritten by the next.
template <class Request>
void Send(auto&& fill) {
    const auto request = MakeRef<Request>();
    fill(*request);
    Instance()._networkConnectionComponent->SendMessage(request);
}

// The three requests sent this way declare no fields of their own, so there is nothing to fill in.
template <class Request>
void SendEmpty() {
    Send<Request>([](Request&) {});
}

// The unused `ScriptTools&` gives the function the shape of a script method, so its address can be
// registered directly. `Request` needs an int member `taskId`; the id is passed on without a range
// check.
template <class Request>
void SendTaskId(ScriptTools&, int taskID) {
    Send<Request>([&](Request& request) { request.taskId = taskID; });
}

void SendTaskOp(ScriptTools&, int taskID, int op) {
    Send<CSWsTaskOp>([&](CSWsTaskOp& request) {
        request.taskId = taskID;
        request.op = op;
    });
}

// With `IsTestNewTask` set nothing is sent and the script is not told. The flag is read at each
// call, so a change takes effect at once.
void SendTaskComplete(ScriptTools& tools, int taskID) {
    if (!core::GameConfig::Instance().IsTestNewTask) SendTaskId<CSWsCompleteTask>(tools, taskID);
}

void SendTaskVersion(ScriptTools&, const TaskIds& taskIds, int cost, int version) {
    Send<CSWsTaskVersion>([&](CSWsTaskVersion& request) {
        request.taskId = taskIds;
        request.cost = cost;
        request.version = version;
    });
}

void SendGMFixTask(ScriptTools&, const TaskIds& taskIds) {
    Send<CSWsGMFixTask>([&](CSWsGMFixTask& request) { request.taskIds = taskIds; });
}

// The template argument alone decides which reply is heard; the two names are just what scripts
// call. Both lambdas ignore the instance, since the subscriptions live in `MessageHandler`.
template <class Reply>
void DescribeSubscription(TypeBuilder<ScriptTools>& tools, std::string_view subscribe, std::string_view unsubscribe) {
    tools
        .Method(subscribe,
                [](ScriptTools&, const ReplyHandler& handler) {
                    MessageHandler::RegisterMessageHandler(Reply::MessageID, handler);
                },
                {"handler"})
        .Method(unsubscribe,
                [](ScriptTools&, const ReplyHandler& handler) {
                    MessageHandler::UnRegisterMessageHandler(Reply::MessageID, handler);
                },
                {"handler"});
}

}  // namespace

void MessageTools::SendCSWsGetTaskDataMessage() { SendEmpty<CSWsGetTaskData>(); }

void MessageTools::SendCSWsGetGoodsDataMessage() { SendEmpty<CSWsGetGoodCounts>(); }

void MessageTools::SendWsTaskSyncMessage(std::optional<OrderedMap<int, int>> taskMap, int chapter,
                                         Ref<Dictionary<int, int64_t>> delayTask, bool isAllDone,
                                         Ref<List<int>> triggerDoneTaskInfo) {
    Send<CSWsTaskSync>([&](CSWsTaskSync& request) {
        // Moving out of the captured parameters works because `Send` calls `fill` exactly once; a
        // second call would find them emptied.
        request.taskMap = std::move(taskMap);
        request.chapter = chapter;
        request.delayTask = std::move(delayTask);
        request.isAlldone = isAllDone;
        request.triggerDoneTaskInfo = std::move(triggerDoneTaskInfo);
    });
}

void DescribeMessageTools(TypeRegistry& types) {
    auto tools = types.Class<ScriptTools>("MessageTools");
    tools.StaticProperty("Instance", &Instance)
        .Method("SendCSWsGetTaskDataMessage", [](ScriptTools&) { MessageTools::SendCSWsGetTaskDataMessage(); })
        .Method("SendCSWsGetGoodsDataMessage", [](ScriptTools&) { MessageTools::SendCSWsGetGoodsDataMessage(); })
        .Method("SendWsTaskSyncMessage",
                [](ScriptTools&, const std::optional<OrderedMap<int, int>>& taskMap, int chapter,
                   const std::optional<OrderedMap<int, int64_t>>& delayTask, bool isAllDone, const TaskIds& triggers) {
                    // Scripts pass plain maps and lists, so new tables are made for the message,
                    // and later changes on the script's side do not reach it. A missing
                    // `delayTask` becomes a null `Ref`, while an empty one becomes a table with no
                    // entries, so the two stay distinct.
                    const auto builds = delayTask ? MakeRef<Dictionary<int, int64_t>>(*delayTask) : nullptr;
                    const auto done = triggers ? MakeRef<List<int>>(*triggers) : nullptr;
                    MessageTools::SendWsTaskSyncMessage(taskMap, chapter, builds, isAllDone, done);
                },
                {"taskMap", "chapter", "delayTask", "isAllDone", "triggerDoneTaskInfo"})
        .Method("SendCSWsTaskOpMessage", &SendTaskOp, {"taskID", "op"})
        .Method("SendCSWsTaskCompleteMessage", &SendTaskComplete, {"taskID"})
        .Method("SendCSWsTaskSpeedUpMessage", &SendTaskId<CSWsTaskDelaySpeed>, {"taskID"})
        .Method("SendCSWsCheckTaskStateMessage", &SendTaskId<CSWsTaskStatus>, {"taskID"})
        .Method("SendCSWsTaskVersionMessage", &SendTaskVersion, {"taskId", "cost", "version"})
        .Method("SendGMFixTask", &SendGMFixTask, {"taskID"})
        .Method("SendGMClearTask", [](ScriptTools&) { SendEmpty<CSWsGMClearTask>(); })
        .Method("SendGMJumpTask", &SendTaskId<CSWsGMJumpTask>, {"taskID"});
    DescribeSubscription<SCWsGetTaskData>(tools, "RegisterOnScWsGetTaskDataMessageCallBack",
                                          "UnRegisterOnScWsGetTaskDataMessageCallBack");
    // The script name does not follow the type here: this pair listens for `SCWsGetGoodCounts`.
    // Scripts look the methods up by these strings, so renaming one breaks its callers.
    DescribeSubscription<SCWsGetGoodCounts>(tools, "RegisterCSWsTaskGoodsDataMessageCallBack",
                                            "UnRegisterCSWsTaskGoodsDataMessageCallBack");
    DescribeSubscription<SCWsTaskSync>(tools, "RegisterWsTaskSyncMessage", "UnRegisterWsTaskSyncMessage");
    DescribeSubscription<SCWsTaskOp>(tools, "RegisterCSWsTaskOpMessageCallBack", "UnRegisterCSWsTaskOpMessageCallBack");
    DescribeSubscription<SCWsCompleteTask>(tools, "RegisterCSWsTaskCompleteMessageCallBack",
                                           "UnRegisterCSWsTaskCompleteMessageCallBack");
    DescribeSubscription<SCWsTaskReward>(tools, "RegisterOnSCWsRewardMessageCallBack",
                                         "UnRegisterOnSCWsRewardMessageCallBack");
    DescribeSubscription<SCWsTaskStatus>(tools, "RegisterSCWsCheckTaskStateMessage",
                                         "UnRegisterSCWsCheckTaskStateMessage");
    DescribeSubscription<SCWsTaskVersion>(tools, "RegisterOnSCWsTaskVersionMessageCallBack",
                                          "UnRegisterOnSCWsTaskVersionMessageCallBack");
}

}  // namespace brannock::net
