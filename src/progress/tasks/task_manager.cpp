// The steps of a task, the questions about it and its listeners.
#include "progress/tasks/task_manager.h"

#include <unordered_set>

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "net/clock/system_clock.h"
#include "net/json/replies.h"
#include "net/json/status_code.h"
#include "platform/analytics/bi_component.h"

namespace brannock::progress {
namespace {

using enum GameTaskStateType;
using enum CallBackInvokeType;
using tables::ConfChapter;
using tables::ConfTask;

// Chapters beyond this one hold side stories, and stand in no order.
constexpr int kLastOrderedChapter = 999;
// CountTasksLeft passes over this id, as it does the new player's task, so finishing it brings the
// chapter's end no nearer.
constexpr int kUncountedTask = 20000;
// AddATask sets the chapter back to 0 when it is given this id.
constexpr int kTaskThatRestartsTheStory = 10001;

int64_t ServerTime() { return core::BrannockGameClient::SystemClock->ServerTime(); }

// Reads every row that activating the task's successors will need.
void RequireSuccessorRows(const ConfTask& task) {
    // Makes a missing row fail here, while nothing has changed yet. Found later, in
    // ActiveNextGameTask, it would leave the task retired with its successors not activated.
    for (const int successor : SuccessorsOf(task)) {
        for (const int prerequisite : TaskRow(successor).Active) {
            if (prerequisite != 0) TaskRow(prerequisite);
        }
    }
}

// Takes the list by value, so it filters its own copy, and the order of the chains is kept.
GameTaskManager::Tasks Keep(GameTaskManager::Tasks tasks, auto&& isWanted) {
    std::erase_if(tasks, [&](const Ref<GameTask>& task) { return !isWanted(*task); });
    return tasks;
}

// Keeps the callback that scripts leave here, which nothing calls.
struct ChapterManager : core::LazySingleton<ChapterManager> {
    void SetOnChapterDoneCallBack(const Action& callback) { OnChapterDoneCallBack = callback; }
    Action OnChapterDoneCallBack;
};

}  // namespace

// Returns references of its own, so a caller can go through them while listeners or state changes
// alter m_tasks. Two chains with the same head task id both contribute.
GameTaskManager::Tasks GameTaskManager::Heads() const {
    Tasks heads;
    for (const Ref<TaskChain>& chain : *m_tasks) {
        if (Ref<GameTask> head = HeadOf(chain)) heads.push_back(std::move(head));
    }
    return heads;
}

// Reaches only the first chain with that head, and does nothing for a task that heads none.
// Successors further down a chain cannot be changed this way.
void GameTaskManager::SetHeadState(int taskID, GameTaskStateType state) {
    if (const Ref<GameTask> head = FindHead(*m_tasks, taskID)) head->SetState(state);
}

void GameTaskManager::RemoveHead(int taskID) {
    const Ref<GameTask> head = FindHead(*m_tasks, taskID);
    if (!head) return;
    // Looks for the very task object and not for its id, so it is the chain that FindHead chose.
    // Erasing the head moves the next task up: 5, 6 becomes 6, while a chain of 5 alone leaves the
    // list.
    const auto chain = std::ranges::find_if(*m_tasks, [&](const auto& each) { return HeadOf(each) == head; });
    (*chain)->erase((*chain)->begin());
    if ((*chain)->empty()) m_tasks->erase(chain);
}

// Success takes the same path as an answer from the server, through a reply built on the spot.
// Failure only tells the listeners. Data is passed on in both cases, but not for a task that heads
// no chain.
void GameTaskManager::UpdateTask(int taskID) {
    const Ref<GameTask> task = FindHead(*m_tasks, taskID);
    if (!task) return;
    if (task->CheckEventIsDone()) {
        OnTaskOpMessageCallBack(TaskOpReply(task->Row(), kCompleted));
    } else {
        OnTaskStateChange(onTaskCanNotFinish, "");
    }
    OnTaskLocalDataChange(true);
}

// The reply that the server would give, built here so that a task moves on without waiting for the network.
net::SCWsTaskOp GameTaskManager::TaskOpReply(const ConfTask& task, int status) {
    net::SCWsTaskOp reply;
    reply.taskId = task.id;
    reply.status = status;
    // The moment when the build ends: at server time 1000 with a build time of 60 it is 1060.
    // Without a build time the field keeps its default.
    if (task.BuildTime > 0) reply.timeStamp = ServerTime() + task.BuildTime;
    return reply;
}

void GameTaskManager::OnTaskOpMessageCallBack(const net::S2CMessageBase& value) {
    // This code is not 0, so the next line ends the call; the listeners hear of the shortage and
    // no state changes.
    if (value.ResponseCode() == net::ERROR_CODE_TASK_STAR_NOT_ENOUGH) OnTaskStateChange(onTaskCanNotFinish, "");
    if (value.ResponseCode() != 0) return;
    // Throws std::bad_cast for a message of another type, so only task replies may be routed here.
    const auto& reply = dynamic_cast<const net::SCWsTaskOp&>(value);
    const ConfTask& task = TaskRow(reply.taskId);
    // Comes before the status is looked at, so a locally built reward reply for a task with a
    // build time also passes through here: the end time is written, and then removed again by the
    // reward branch unless the task already counts as done.
    if (reply.timeStamp > 0) {
        SetHeadState(task.id, Building);
        costTimeTaskTimeStamp->Set(task.id, reply.timeStamp);
    }
    if (reply.status == kRewardTaken) {
        // A task that counts as done keeps its build.
        if (CheckTaskIsDone(task.id)) return;
        m_taskIdAndType->Set(task.id, GetRewardOver);
        SetHeadState(task.id, GetRewardOver);
        if (task.BuildTime != 0) costTimeTaskTimeStamp->Remove(task.id);
        OnTaskStateChange(OnGetRewardDoneCallBack, ToText(task.id));
    } else if (reply.status == kCompleted) {
        m_taskIdAndType->Set(task.id, Completed);
        // The saved map says Completed while the head shows Building, so the two differ on purpose
        // during a build. What tells a running build from a finished one is the time in
        // costTimeTaskTimeStamp.
        SetHeadState(task.id, task.BuildTime != 0 ? Building : Completed);
        OnTaskStateChange(OnTaskCompleteCallBack, ToText(task.id));
    }
}

void GameTaskManager::SetCostTaskDone(int taskID) {
    // Moves the end of the build to the present instead of removing the entry, so the task still
    // has a build on record, one that ends now.
    costTimeTaskTimeStamp->Set(taskID, ServerTime());
    OnTaskLocalDataChange(true);
}

void GameTaskManager::OnGetRewardOver(int taskID) {
    // An id without a row fails in TaskRow before anything is changed.
    OnTaskOpMessageCallBack(TaskOpReply(TaskRow(taskID), kRewardTaken));
    OnTaskLocalDataChange(true);
}

void GameTaskManager::OnConfirmOver(int taskID) {
    net::SCWsCompleteTask reply;
    reply.taskId = taskID;
    OnTaskCompleteMessageCallBack(reply);
}

void GameTaskManager::OnTaskCompleteMessageCallBack(const net::S2CMessageBase& value) {
    if (value.ResponseCode() != 0) return;
    const int taskID = dynamic_cast<const net::SCWsCompleteTask&>(value).taskId;
    const ConfTask& task = TaskRow(taskID);
    // Works on a copy that already includes this task, to learn whether it ends the chapter while
    // the real list is still untouched. The steps below may throw, and the task must then not be
    // recorded as done.
    std::vector<int> done = *doneTaskInfo;
    if (!Contains(done, taskID)) done.push_back(taskID);
    // A trigger task never ends a chapter. With a total of 3 and two counted tasks done,
    // confirming the third leaves 3 - 3 = 0.
    const bool endsChapter = !IsTriggerTask(task) && CountTasksLeft(done) == 0;
    if (endsChapter) {
        FinishChapter(task);
    } else {
        RequireSuccessorRows(task);
        // Must come before the successors are activated: their prerequisites are looked up in the
        // done lists, and only once this head is gone does its first successor head the chain,
        // where SetHeadState can find it.
        Retire(task);
        ActiveNextGameTask(taskID);
    }
    // Listeners get "1" when the chapter ended and "0" otherwise, and they run with the new state
    // already in place.
    OnTaskStateChange(OnConfirmOverCallBack, endsChapter ? "1" : "0");
    OnTaskLocalDataChange(true);
}

void GameTaskManager::Retire(const ConfTask& task) {
    m_taskIdAndType->Remove(task.id);
    RemoveHead(task.id);
    // Trigger tasks go to a list of their own, because CountTasksLeft counts the entries of
    // doneTaskInfo against the chapter's total. A duplicate entry would be counted twice, hence
    // the check below.
    List<int>& done = IsTriggerTask(task) ? *triggerDoneTaskInfo : *doneTaskInfo;
    if (!Contains(done, task.id)) done.push_back(task.id);
}

void GameTaskManager::FinishChapter(const ConfTask& lastTask) {
    const int next = ConfChapter::Get(nowChapterID)->nextChapterID;
    // After the last chapter nowChapterID stays where it is, and isAllDone takes over: the
    // questions below then answer without looking at chapters.
    if (next == kNoNextChapter) {
        Retire(lastTask);
        isAllDone = true;
        return;
    }
    // A trial run, so that a faulty chapter fails while the player is still in this one.
    if (const ConfChapter::Record chapter = ConfChapter::Get(next)) BuildChains(FirstTasksOf(*chapter));
    Retire(lastTask);
    nowChapterID = next;
    UpdateTaskInfoOnChapterDone();
}

bool GameTaskManager::ActiveNextGameTask(int taskID) {
    const ConfTask& task = TaskRow(taskID);
    // True only for a list that is exactly one 0: {0} gives true, {5, 0} gives false.
    const bool isLast = task.RearTaskIDs == std::vector{0};
    for (const int successor : SuccessorsOf(task)) {
        // A successor that still waits for another task is passed over, and gets its turn when
        // that one is confirmed. If 9 needs 7 and 8 and follows both, confirming 7 does nothing
        // for it and confirming 8 activates it.
        if (IsActiveTaskDone(successor)) Activate(successor);
    }
    if (task.Chapter >= 1) RemoveConvergedChains();
    return isLast;
}

void GameTaskManager::Activate(int taskID) {
    m_taskIdAndType->Set(taskID, Processing);
    // The saved map already says Processing when listeners hear of the task, but its head changes
    // only on the next line, so a listener that asks GetGameTaskType still gets the former state.
    OnTaskStateChange(OnTriggerNewTask, ToText(taskID));
    SetHeadState(taskID, Processing);
    for (const Ref<GameTask>& head : Heads()) {
        // Goes over all heads, not just the new one, so each task with a build time has an entry.
        // 0 means that no end is known yet; the check keeps the time of a running build from being
        // overwritten.
        if (head->Row().BuildTime != 0 && !costTimeTaskTimeStamp->Contains(head->GameTaskID()))
            costTimeTaskTimeStamp->Add(head->GameTaskID(), 0);
    }
    BITaskAccept(taskID);
}

void GameTaskManager::BITaskAccept(int taskID) {
    platform::BIComponent::LogCustomEvent("Maintask_Accept", "Maintask_Accept", {{"taskID", ToText(taskID)}});
}

// Where branches join, each of their chains arrives at the same task.
void GameTaskManager::RemoveConvergedChains() {
    std::unordered_set<int> heads;
    TaskChains kept;
    for (const Ref<TaskChain>& chain : *m_tasks) {
        const Ref<GameTask> head = HeadOf(chain);
        if (!head && !kept.empty()) Log::Error("打印:    --------------");
        // The first chain with a given head stays and later ones go, unless their head is
        // Processing. SetHeadState marks the first such chain, so with two chains at 9 the first
        // is Processing and stays, and the waiting second is dropped. Chains without a head are
        // kept.
        if (!head || heads.insert(head->GameTaskID()).second || head->State() == Processing) kept.push_back(chain);
    }
    // Swaps the contents and not the list itself, so whoever holds a reference to m_tasks sees the
    // result.
    m_tasks->swap(kept);
}

void GameTaskManager::AddATask(int taskID) {
    // A trial run: once saved, a faulty task would fail every restore.
    BuildChains({{taskID, Processing}});
    // Stands after the trial run, so a faulty task leaves the chapter as it was.
    if (taskID == kTaskThatRestartsTheStory) nowChapterID = 0;
    m_taskIdAndType->Set(taskID, Processing);
    OnTaskStateChange(OnTriggerNewTask, ToText(taskID));
    OnTaskLocalDataChange(true);
    Init();
}

// The questions in the loop can end it early, so the order of the row's list matters when it names
// a trigger task: what stands behind that one is not looked at. A list of nothing but zeros, or an
// empty one, gives true.
bool GameTaskManager::IsActiveTaskDone(int taskID) const {
    for (const int id : TaskRow(taskID).Active) {
        if (id == 0) continue;
        const ConfTask& prerequisite = TaskRow(id);
        // A trigger task decides alone.
        if (IsTriggerTask(prerequisite)) return Contains(*triggerDoneTaskInfo, id);
        // With the player in chapter 3, a prerequisite from chapter 4 fails, one from chapter 2
        // passes unseen, and one from chapter 3 must be in doneTaskInfo.
        if (prerequisite.Chapter > nowChapterID) return false;
        if (prerequisite.Chapter == nowChapterID && !Contains(*doneTaskInfo, id)) return false;
    }
    return true;
}

bool GameTaskManager::IsConfirmed(int taskID) const {
    return Contains(*doneTaskInfo, taskID) || Contains(*triggerDoneTaskInfo, taskID);
}

bool GameTaskManager::CheckTaskIsDone(int taskID) const {
    // Both cases are answered before the row is read, so they need none. Any other id without a
    // row is an error.
    if (taskID == 0 || isAllDone) return true;
    const int chapter = TaskRow(taskID).Chapter;
    // Having passed a chapter's number proves something only for the ordered chapters. A task from
    // chapter 1001 counts as done only when it is listed, whatever the current chapter.
    return (chapter <= kLastOrderedChapter && chapter < nowChapterID) || IsConfirmed(taskID);
}

bool GameTaskManager::CheckTaskIsGetRewardDone(int taskID) const {
    if (taskID == 0 || isAllDone || TaskRow(taskID).Chapter < nowChapterID || IsConfirmed(taskID)) return true;
    // Looks at every chain and not just the first match, since two chains can have the same head
    // task in different states.
    return std::ranges::any_of(*m_tasks, [&](const Ref<TaskChain>& chain) {
        const Ref<GameTask> head = HeadOf(chain);
        return head && head->GameTaskID() == taskID && head->State() == GetRewardOver;
    });
}

bool GameTaskManager::IsHaveGetRewardDoneTask() const {
    return !isAllDone && std::ranges::any_of(Heads(), [](const auto& head) { return head->State() == GetRewardOver; });
}

GameTaskStateType GameTaskManager::GetGameTaskType(int taskID) const {
    const Ref<GameTask> head = FindHead(*m_tasks, taskID);
    // NotActive is also the answer for a task that heads no chain, and for every task once all is
    // done, so it does not prove that the task is waiting.
    return head && !isAllDone ? head->State() : NotActive;
}

// Takes the list as an argument so that the confirmation of a task can be tried out before it is
// stored. With a total of 5 and a list of the new player's task and two others, 3 are left.
int GameTaskManager::CountTasksLeft(const std::vector<int>& done) const {
    const auto counted =
        std::ranges::count_if(done, [](int id) { return id != kNewPlayerTask && id != kUncountedTask; });
    return WrappingSubtract(totleTaskCount, static_cast<int>(counted));
}

int GameTaskManager::GetLeftTaskCount() const { return CountTasksLeft(*doneTaskInfo); }

GameTaskManager::Tasks GameTaskManager::GetProcessingTaskIDs() const {
    return Keep(Heads(), [](const GameTask& task) { return task.IsInHand(); });
}

GameTaskManager::Tasks GameTaskManager::GetProcessingTaskIDs_mainTask() const {
    // Types up to 2 come here and type 4 goes to the trigger list. A task of type 3 appears only
    // in GetProcessingTaskIDs.
    return Keep(GetProcessingTaskIDs(), [](const GameTask& task) { return IsMainTask(task.Row()); });
}

GameTaskManager::Tasks GameTaskManager::GetProcessingTaskIDs_triggerTask() const {
    return Keep(GetProcessingTaskIDs(), [](const GameTask& task) { return IsTriggerTask(task.Row()); });
}

std::vector<int> GameTaskManager::GetNowTaskInfo() {
    std::vector<int> ids;
    for (const Ref<GameTask>& head : Instance().Heads()) {
        // Leaves out only NotActive. A head in state None is listed here, while
        // GetProcessingTaskIDs drops it.
        if (head->State() != NotActive) ids.push_back(head->GameTaskID());
    }
    return ids;
}

// The flag chooses between two separate lists, so the same callback can stand in both. Removing it
// or asking for it needs the same flag as adding it.
void GameTaskManager::SetOnTaskCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback,
                                        bool isDelAfterUse) {
    (isDelAfterUse ? m_listeners[kind].oneShot : m_listeners[kind].kept).Add(callback);
}

void GameTaskManager::RemoveTaskChangeCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback,
                                               bool isDelAfterUse) {
    (isDelAfterUse ? m_listeners[kind].oneShot : m_listeners[kind].kept).Remove(callback);
}

bool GameTaskManager::HasTaskCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback,
                                      bool isDelAfterUse) const {
    // Uses find because the method is const and the index operator would create an entry for a
    // kind nobody listens to.
    const auto listeners = m_listeners.find(kind);
    if (listeners == m_listeners.end()) return false;
    return (isDelAfterUse ? listeners->second.oneShot : listeners->second.kept).Contains(callback);
}

// Clears the listeners of one kind, whoever added them; each flag acts on its own list.
void GameTaskManager::RemoveTaskCallBack(CallBackInvokeType kind, bool isRemoveDelCallBack,
                                         bool isRemoveNotDelCallBack) {
    if (isRemoveDelCallBack) m_listeners[kind].oneShot.Clear();
    if (isRemoveNotDelCallBack) m_listeners[kind].kept.Clear();
}

void GameTaskManager::OnTaskStateChange(CallBackInvokeType kind, const std::string& parms) {
    Listeners& listeners = m_listeners[kind];
    // The lasting listeners go first. A one-shot listener that one of them adds meanwhile is in
    // the list by the time it is taken out below, so it still hears this raise.
    RaiseGuarded(listeners.kept, parms);
    // Taken out before the first one runs: a one-shot listener that raises its own kind again would otherwise hear
    // that raise, and every other one-shot listener with it, a second time, and one that always raises would recurse.
    RaiseGuarded(std::exchange(listeners.oneShot, {}), parms);
    // One that a one-shot listener has added is dropped unheard.
    listeners.oneShot.Clear();
}

void DescribeTaskManager(TypeRegistry& types) {
    using Self = GameTaskManager;
    using Ids = std::optional<std::vector<int>>;
    types.Enum<CallBackInvokeType>("CallBackInvokeType", {{"onTaskCanNotFinish", onTaskCanNotFinish},
                                                          {"OnConfirmOverCallBack", OnConfirmOverCallBack},
                                                          {"OnGetRewardDoneCallBack", OnGetRewardDoneCallBack},
                                                          {"OnTaskCompleteCallBack", OnTaskCompleteCallBack},
                                                          {"OnTaskRewardCallBack", OnTaskRewardCallBack},
                                                          {"OnTaskCheckDone", OnTaskCheckDone},
                                                          {"OnTriggerNewTask", OnTriggerNewTask}});
    // Names are registered as scripts spell them, "totleTaskCount" and "InitWhitFirstTask"
    // included, so they must not be tidied up here alone. OnConfirmOver answers to two names, and
    // Init has two forms told apart by their arguments.
    types.Class<Self>("GameTaskManager")
        .StaticProperty("Instance", &Self::Instance)
        .Property("TaskVersion", &Self::TaskVersion)
        .Property("doneTaskInfo", &Self::doneTaskInfo)
        .Property("triggerDoneTaskInfo", &Self::triggerDoneTaskInfo)
        .Property("nowChapterID", &Self::nowChapterID)
        .Property("isAllDone", &Self::isAllDone)
        .Property("m_taskIdAndType", &Self::m_taskIdAndType)
        .Property("costTimeTaskTimeStamp", &Self::costTimeTaskTimeStamp)
        .Property("totleTaskCount", &Self::totleTaskCount)
        .Property("m_tasks", &Self::m_tasks)
        .Property("IsSpecialTask", &Self::IsSpecialTask)
        .Method("UpdateTask", &Self::UpdateTask, {"taskID"})
        .Method("OnGetRewardOver", &Self::OnGetRewardOver, {"taskID"})
        .Method("OnConfirmOver", &Self::OnConfirmOver, {"taskID"})
        .Method("SetTaskAllDone", &Self::OnConfirmOver, {"taskID"})
        .Method("SetCostTaskDone", &Self::SetCostTaskDone, {"taskID"})
        .Method("AddATask", &Self::AddATask, {"taskID"})
        // Scripts have no table classes, so they name the row by its id.
        .Method("GetATask", [](Self& self, int taskID) { return self.GetATask(TaskRow(taskID)); }, {"taskID"})
        .Method("IsActiveTaskDone", &Self::IsActiveTaskDone, {"taskID"})
        .Method("CheckTaskIsDone", &Self::CheckTaskIsDone, {"taskID"})
        .Method("CheckTaskIsGetRewardDone", &Self::CheckTaskIsGetRewardDone, {"taskID"})
        .Method("IsHaveGetRewardDoneTask", &Self::IsHaveGetRewardDoneTask)
        .Method("GetGameTaskType", &Self::GetGameTaskType, {"taskID"})
        .Method("GetLeftTaskCount", &Self::GetLeftTaskCount)
        .Method("TaskCostTime", &Self::TaskCostTime, {"gameTaskId"})
        .Method("GetProcessingTaskIDs", &Self::GetProcessingTaskIDs)
        .Method("GetProcessingTaskIDs_mainTask", &Self::GetProcessingTaskIDs_mainTask)
        .Method("GetProcessingTaskIDs_triggerTask", &Self::GetProcessingTaskIDs_triggerTask)
        .Static("GetNowTaskInfo", [] { return MakeRef<List<int>>(Self::GetNowTaskInfo()); })
        .Method("IsAllTaskOver", [](Self& self) { return self.isAllDone; })
        .Method("GetChapterId", [](Self& self) { return self.nowChapterID; })
        .Method("SetOnTaskCallBack", &Self::SetOnTaskCallBack, {"gameTaskStateType", "callback", "isDelAfterUse"})
        .Method("RemoveTaskChangeCallBack", &Self::RemoveTaskChangeCallBack,
                {"gameTaskStateType", "callback", "isDelAfterUse"})
        .Method("RemoveTaskCallBack", &Self::RemoveTaskCallBack,
                {"gameTaskStateType", "isRemoveDelCallBack", "isRemoveNotDelCallBack"})
        .Method("OnTaskStateChange", &Self::OnTaskStateChange, {"gameTaskStateType", "parms"})
        .Method("GetTaskData", &Self::GetTaskData)
        .Method("Init", [](Self& self) { self.Init(); })
        .Method("Init",
                [](Self& self, int chapterId, const Ids& open, const Ids& completed, const Ids& rewarded,
                   const std::optional<OrderedMap<int, int64_t>>& builds, bool isAlldone,
                   const Ref<List<int>>& triggerDone) {
                    // Stands in for each list that a script leaves out, so an absent list and an
                    // empty one have the same effect.
                    const std::vector<int> none;
                    self.Init(chapterId, open.value_or(none), completed.value_or(none), rewarded.value_or(none),
                              builds.value_or(OrderedMap<int, int64_t>()), isAlldone, triggerDone);
                },
                {"chapterId", "open", "completed", "rewarded", "builds", "isAlldone", "triggerDone"})
        .Method("InitWhitFirstTask", &Self::InitWhitFirstTask)
        .Method("OnTaskLocalDataChange", &Self::OnTaskLocalDataChange, {"isSendMessage"})
        .Method("SetLocalDataBaseSerData", &Self::SetLocalDataBaseSerData)
        .Method("SetCurChapterDoneTask", &Self::SetCurChapterDoneTask)
        .Method("UpdateTaskInfoOnChapterDone", &Self::UpdateTaskInfoOnChapterDone)
        .Method("ClearLocalData", [](Self&) {})
        .Static("SetNowTaskInfo", &Self::SetNowTaskInfo, {"temp", "taskstateType"}, {nullptr})
        .Method("SetNowTaskId", &Self::SetNowTaskId, {"areaID", "taskID"})
        .Method("ResetDoneTaskBaseNowTaskID", &Self::ResetDoneTaskBaseNowTaskID)
        .Method("ResetTriggerDoneTaskBaseNowTaskId", &Self::ResetTriggerDoneTaskBaseNowTaskId)
        .Method("PrintTest", &Self::PrintTest);
    // The class is local to this file, so it has to be registered here, where its members can be
    // named.
    types.Class<ChapterManager>("ChapterManager")
        .StaticProperty("Instance", &ChapterManager::Instance)
        .Method("SetOnChapterDoneCallBack", &ChapterManager::SetOnChapterDoneCallBack, {"callback"});
}

}  // namespace brannock::progress
