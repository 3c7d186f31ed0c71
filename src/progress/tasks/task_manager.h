// The player's way through the story. Each change is announced, then saved as one JSON text and sent to the server.
// An id without a row is an error, raised before anything has changed.
#pragma once

#include "core/utils/singleton.h"
#include "progress/tasks/game_task.h"

namespace brannock::net {
class S2CMessageBase;
struct SCWsTaskOp;
}  // namespace brannock::net

namespace brannock::progress {

enum class CallBackInvokeType {
    onTaskCanNotFinish,       // With "".
    OnConfirmOverCallBack,    // With "1" when that finished the chapter, else "0".
    OnGetRewardDoneCallBack,  // With the task's id.
    OnTaskCompleteCallBack,   // With the task's id.
    OnTaskRewardCallBack,     // Only scripts raise this and the next.
    OnTaskCheckDone,
    OnTriggerNewTask,  // With the task's id.
};

using TaskEventCallBack = Delegate<void(const std::string&)>;

class GameTaskManager : public core::LazySingleton<GameTaskManager> {
public:
    using Tasks = std::vector<Ref<GameTask>>;

    // The three steps of a task. None of them looks at the state that the task is in, and paying is the caller's job.
    void UpdateTask(int taskID);
    void OnGetRewardOver(int taskID);
    void OnConfirmOver(int taskID);
    // Ends the task's build now.
    void SetCostTaskDone(int taskID);
    void AddATask(int taskID);
    // A new task object over the row, in no chain.
    Ref<GameTask> GetATask(const tables::ConfTask& info) const { return MakeRef<GameTask>(info); }

    // Whether the task's prerequisites are done.
    bool IsActiveTaskDone(int taskID) const;
    bool CheckTaskIsDone(int taskID) const;
    bool CheckTaskIsGetRewardDone(int taskID) const;
    bool IsHaveGetRewardDoneTask() const;
    GameTaskStateType GetGameTaskType(int taskID) const;
    int GetLeftTaskCount() const;
    // When the task's build ends; 0 before it has begun, and -1 for a task that has none.
    int64_t TaskCostTime(int taskID) const { return costTimeTaskTimeStamp->ValueOr(taskID, -1); }
    // The tasks in hand, in the order of their chains.
    Tasks GetProcessingTaskIDs() const;
    Tasks GetProcessingTaskIDs_mainTask() const;
    Tasks GetProcessingTaskIDs_triggerTask() const;
    static std::vector<int> GetNowTaskInfo();

    // Listeners may call the manager again. One that fails is logged, and the operation goes on.
    void SetOnTaskCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback, bool isDelAfterUse);
    void RemoveTaskChangeCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback, bool isDelAfterUse);
    void RemoveTaskCallBack(CallBackInvokeType kind, bool isRemoveDelCallBack, bool isRemoveNotDelCallBack);
    // For a native owner that registers at every start and wants to be called once.
    bool HasTaskCallBack(CallBackInvokeType kind, const TaskEventCallBack& callback, bool isDelAfterUse) const;
    void OnTaskStateChange(CallBackInvokeType kind, const std::string& parms);

    // Whether the save holds a task text, after moving there the one that old versions kept in the key-value store.
    bool GetTaskData();
    // Restores from that text. If it cannot be used, nothing is saved or sent until a later restore succeeds.
    void Init();
    // Restores from the open, the completed and the rewarded tasks. With none at all, the chapter is finished.
    void Init(int chapterId, const std::vector<int>& unLockList, const std::vector<int>& processList,
              const std::vector<int>& rewardList, const OrderedMap<int, int64_t>& delayTask, bool isAlldone,
              const Ref<List<int>>& triggerDoneTask);
    void InitWhitFirstTask();
    // Saves, and on request also tells the server.
    void OnTaskLocalDataChange(bool isSendMessage);
    // Takes the saved states from the chains' heads, then saves and sends.
    void SetLocalDataBaseSerData();
    void SetCurChapterDoneTask();
    void UpdateTaskInfoOnChapterDone();

    // Jumps and repairs. They raise nothing, and their callers save afterwards.
    static void SetNowTaskInfo(const std::vector<int>& temp,
                               const std::optional<std::vector<GameTaskStateType>>& taskstateType);
    bool SetNowTaskId(int areaID, int taskID);
    void ResetDoneTaskBaseNowTaskID();
    void ResetTriggerDoneTaskBaseNowTaskId();
    void PrintTest() const;

    int nowChapterID = -1;
    int totleTaskCount = 0;
    bool isAllDone = false;
    // Confirmed tasks: those of this chapter, which a restore works out again, and the trigger tasks of all chapters.
    Ref<List<int>> doneTaskInfo = MakeRef<List<int>>(), triggerDoneTaskInfo = MakeRef<List<int>>();
    // The states as they are saved.
    Ref<Dictionary<int, GameTaskStateType>> m_taskIdAndType = MakeRef<Dictionary<int, GameTaskStateType>>();
    Ref<Dictionary<int, int64_t>> costTimeTaskTimeStamp = MakeRef<Dictionary<int, int64_t>>();
    // An id stands for the first chain that it heads.
    Ref<TaskChains> m_tasks = MakeRef<TaskChains>();
    // Kept for the scripts.
    int TaskVersion = 0;
    bool IsSpecialTask = false;

    // Where a new player begins.
    static constexpr int kNewPlayerTask = 29999;

private:
    static constexpr int kNoNextChapter = -2;
    // The `status` of a task-operation reply.
    static constexpr int kCompleted = 0, kRewardTaken = 1;

    // The heads of new chains, with their states.
    using Starts = OrderedMap<int, GameTaskStateType>;
    // `TaskStateChangeCallBack`: `notDelAfterUsecallback` and `delAfterUsecallback`.
    struct Listeners {
        Event<void(const std::string&)> kept, oneShot;
    };

    Tasks Heads() const;
    // `SetLinkListData` and `RemoveLinkList`.
    void SetHeadState(int taskID, GameTaskStateType state);
    void RemoveHead(int taskID);
    bool IsConfirmed(int taskID) const;
    int CountTasksLeft(const std::vector<int>& done) const;
    // The trigger tasks that the player has passed in a chapter.
    std::vector<int> GetDoneTriggerTaskNotInData(int chapter) const;

    static net::SCWsTaskOp TaskOpReply(const tables::ConfTask& task, int status);
    void OnTaskOpMessageCallBack(const net::S2CMessageBase& value);
    void OnTaskCompleteMessageCallBack(const net::S2CMessageBase& value);
    void Retire(const tables::ConfTask& task);
    // True only when the task has no successor (its list is the single 0).
    bool ActiveNextGameTask(int taskID);
    void Activate(int taskID);
    // `ReSetData`.
    void RemoveConvergedChains();
    void FinishChapter(const tables::ConfTask& lastTask);
    static void BITaskAccept(int taskID);

    // These three change nothing, so that a faulty table fails before the rest does. `SetLinkBaseStartID` is
    // `BuildChains`, then `SetChains`.
    static TaskChains BuildChains(const Starts& starts);
    static Starts FirstTasksOf(const tables::ConfChapter& chapter);
    static std::vector<int> PassedTasks(const tables::ConfChapter& chapter, const TaskChains& chains);
    void SetChains(const Starts& starts, TaskChains chains);
    void ResumeChapter(int chapterId, const Starts& starts);
    void OpenChapter(const tables::ConfChapter& chapter, const Starts& triggerTasks);
    bool ResumeAfterChapter(int chapterId, const Starts& triggerTasks);

    // `taskStateChangeCallBacks`.
    std::unordered_map<CallBackInvokeType, Listeners> m_listeners;
    bool m_hasRestoreFailed = false;
};

void DescribeTaskManager(TypeRegistry& types);

}  // namespace brannock::progress
