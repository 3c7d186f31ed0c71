// The task text, and the chains that are rebuilt from it or for a new chapter.
#include "base/log.h"
#include "data/storage/storage_component.h"
#include "engine/prefs/prefs.h"
#include "net/json/message_tools.h"
#include "progress/tasks/task_data.h"
#include "progress/tasks/task_manager.h"

namespace brannock::progress {
namespace {

using enum GameTaskStateType;
using tables::ConfChapter;

// While this key exists, GetTaskData lets its text replace the one in the user's storage. The key
// is then deleted, so a later save is not overwritten by it.
constexpr const char* kOldTaskTextKey = "TaskData";

auto& TaskText() { return data::Saved<data::StorageUserInfo>().taskData; }

// Turns an unreadable text into a logged error and an empty result, so that Init stops with
// m_hasRestoreFailed still set and the text stays as it was.
std::optional<TaskData> ReadTaskText(const std::string& text) {
    try {
        return TaskData::Parse(text);
    } catch (const Error& error) {
        Log::Error("The saved tasks cannot be read: {}", error.what());
        return std::nullopt;
    }
}

// Building is not saved as a state of its own. The task is written as Completed, and its entry in
// costTimeTaskTimeStamp tells the rest: Completed with an end of 500 comes back from Init as
// Building, Completed without an entry stays Completed.
GameTaskStateType AsSaved(GameTaskStateType state) { return state == Building ? Completed : state; }

}  // namespace

void GameTaskManager::OnTaskLocalDataChange(bool isSendMessage) {
    // After a failed restore the members do not reflect the saved text, and writing them would
    // replace it.
    if (m_hasRestoreFailed) return;
    const TaskData saved{*m_taskIdAndType, nowChapterID, *costTimeTaskTimeStamp, isAllDone, *triggerDoneTaskInfo};
    if (isSendMessage) {
        OrderedMap<int, int> taskMap;
        for (const auto& [id, state] : saved.taskStates) taskMap.Add(id, static_cast<int>(AsSaved(state)));
        net::MessageTools::SendWsTaskSyncMessage(std::move(taskMap), nowChapterID, costTimeTaskTimeStamp, isAllDone,
                                                 triggerDoneTaskInfo);
    }
    TaskText().Set(ToJson(saved));
}

void GameTaskManager::SetLocalDataBaseSerData() {
    // Clearing first drops the ids that are no longer in hand. Set also accepts an id that occurs
    // in two chains; the later one's state stays.
    m_taskIdAndType->Clear();
    for (const auto& task : GetProcessingTaskIDs()) m_taskIdAndType->Set(task->GameTaskID(), AsSaved(task->State()));
    OnTaskLocalDataChange(true);
}

bool GameTaskManager::GetTaskData() {
    if (engine::Prefs::HasKey(kOldTaskTextKey)) {
        TaskText().Set(engine::Prefs::GetString(kOldTaskTextKey));
        engine::Prefs::DeleteKey(kOldTaskTextKey);
    }
    return !IsNullOrEmpty(TaskText()());
}

void GameTaskManager::Init() {
    const OptionalText text = TaskText()();
    if (IsNullOrEmpty(text)) return;
    m_hasRestoreFailed = true;  // Until the chains stand.
    if (const std::optional<TaskData> saved = ReadTaskText(*text)) {
        // The lists go by saved state, not by parameter name: unLockList takes the tasks in
        // Processing, processList the Completed ones and rewardList those in GetRewardOver.
        Init(saved->chapterID, saved->TasksIn(Processing), saved->TasksIn(Completed), saved->TasksIn(GetRewardOver),
             saved->delayTimeTask, saved->isAllDone, MakeRef<List<int>>(saved->triggerDoneTask));
    }
}

// Gathers starts and builds in locals, has ResumeChapter or ResumeAfterChapter set up the chains,
// and replaces the remaining members last. A missing row therefore throws while the build times
// and the trigger list are still the old ones.
void GameTaskManager::Init(int chapterId, const std::vector<int>& unLockList, const std::vector<int>& processList,
                           const std::vector<int>& rewardList, const OrderedMap<int, int64_t>& delayTask,
                           bool isAlldone, const Ref<List<int>>& triggerDoneTask) {
    const bool isChapterOver =
        isAlldone || (unLockList.empty() && processList.empty() && rewardList.empty() && delayTask.empty());
    Starts starts;
    Dictionary<int, int64_t> builds;
    // Only trigger tasks outlast their chapter.
    const auto start = [&](int id, GameTaskStateType state) {
        // The first list to name an id wins: one that is in both unLockList and rewardList starts
        // in Processing.
        if (starts.Contains(id) || (isChapterOver && !IsTriggerTask(TaskRow(id)))) return;
        starts.Add(id, state);
        // An open task that has a build is entered with 0, for not begun. The loop over delayTask
        // below overwrites this if a time was saved, so 0 may become 500.
        if (state == Processing && TaskRow(id).BuildTime != 0) builds.Add(id, 0);
    };
    for (const int id : unLockList) start(id, Processing);
    for (const int id : processList) start(id, delayTask.Contains(id) ? Building : Completed);
    for (const int id : rewardList) start(id, GetRewardOver);
    for (const auto& [id, end] : delayTask) {
        // After a finished chapter, the times of tasks that were not carried over are dropped.
        // Otherwise each saved time is kept, even for an id in none of the lists.
        if (!isChapterOver || starts.Contains(id)) builds.Set(id, end);
    }

    bool hasMovedOn = false;
    if (isChapterOver) {
        hasMovedOn = ResumeAfterChapter(chapterId, starts);
    } else {
        ResumeChapter(chapterId, starts);
        std::ranges::sort(*doneTaskInfo);
    }
    // A story saved as finished counts as open again once ResumeAfterChapter has opened a further
    // chapter.
    isAllDone = isChapterOver && !hasMovedOn;
    *costTimeTaskTimeStamp = std::move(builds);
    triggerDoneTaskInfo = triggerDoneTask ? triggerDoneTask : MakeRef<List<int>>();
    // A plain restore writes nothing back. A newly opened chapter differs from the save, so it is
    // stored here, after the members that the save reads have been set.
    if (hasMovedOn) OnTaskLocalDataChange(true);
}

void GameTaskManager::InitWhitFirstTask() {
    m_hasRestoreFailed = true;  // Until the chains stand.
    // The one open task keeps Init from taking chapter 0 for finished.
    Init(0, {kNewPlayerTask}, {}, {}, {}, false, nullptr);
    OnTaskLocalDataChange(true);
}

void GameTaskManager::ResumeChapter(int chapterId, const Starts& starts) {
    const ConfChapter::Record chapter = ConfChapter::Get(chapterId);
    // PassedTasks needs the new chains to tell what is in hand or ahead, so it has to run before
    // SetChains, into which they are moved.
    TaskChains chains = BuildChains(starts);
    *doneTaskInfo = List<int>(PassedTasks(*chapter, chains));
    SetChains(starts, std::move(chains));
    nowChapterID = chapterId;
    totleTaskCount = chapter->TotleTaskCounts;
}

// True when there is a further chapter, which a finished story may have gained since it was saved. Without one, the
// chains and states are those of the given trigger tasks, not whatever was in hand before: that may be another save's.
bool GameTaskManager::ResumeAfterChapter(int chapterId, const Starts& triggerTasks) {
    const int next = ConfChapter::Get(chapterId)->nextChapterID;
    if (next != kNoNextChapter) {
        OpenChapter(*ConfChapter::Get(next), triggerTasks);
        return true;
    }
    SetChains(triggerTasks, BuildChains(triggerTasks));
    nowChapterID = chapterId;
    totleTaskCount = 0;
    doneTaskInfo->clear();
    return false;
}

// nowChapterID must already name the chapter to open. That chapter begins at its first tasks, and
// of the chains in hand just the trigger tasks are carried over, with their live states. Nothing
// is saved here.
void GameTaskManager::UpdateTaskInfoOnChapterDone() {
    const ConfChapter::Record chapter = isAllDone ? nullptr : ConfChapter::Get(nowChapterID);
    if (!chapter) return;
    Starts triggerTasks;
    for (const Ref<GameTask>& head : Heads()) {
        if (IsTriggerTask(head->Row()) && !triggerTasks.Contains(head->GameTaskID()))
            triggerTasks.Add(head->GameTaskID(), head->State());
    }
    OpenChapter(*chapter, triggerTasks);
}

void GameTaskManager::OpenChapter(const ConfChapter& chapter, const Starts& triggerTasks) {
    Starts starts = FirstTasksOf(chapter);
    // Taken before the trigger tasks join, so that tasks carried over from earlier are not passed
    // to BITaskAccept.
    const std::vector<int> firstTasks = starts.Keys();
    for (const auto& [id, state] : triggerTasks) {
        // A task that is also a first task of the chapter begins anew in Processing, whatever
        // state was carried over.
        if (!starts.Contains(id)) starts.Add(id, state);
    }
    TaskChains chains = BuildChains(starts);

    for (const int id : firstTasks) BITaskAccept(id);
    SetChains(starts, std::move(chains));
    nowChapterID = chapter.id;
    totleTaskCount = chapter.TotleTaskCounts;
    doneTaskInfo->clear();
}

GameTaskManager::Starts GameTaskManager::FirstTasksOf(const ConfChapter& chapter) {
    Starts starts;
    for (const int id : chapter.firstTaskID) starts.Set(id, Processing);
    return starts;
}

TaskChains GameTaskManager::BuildChains(const Starts& starts) {
    TaskChains chains;
    for (const auto& [id, state] : starts) {
        const auto task = MakeRef<GameTask>(id);
        task->SetState(state);
        // An earlier start may have branched to this task, and look-ups will find that chain first.
        if (const Ref<GameTask> twin = FindHead(chains, id)) twin->SetState(state);
        const auto chain = MakeRef<TaskChain>(Tasks{task});
        task->SetNextData(*chain, chains);
        chains.push_back(chain);
    }
    return chains;
}

void GameTaskManager::SetChains(const Starts& starts, TaskChains chains) {
    // The list object stays the same and its contents change, so other holders of m_tasks see the
    // new chains.
    m_tasks->swap(chains);
    m_taskIdAndType->Clear();
    // The ids in starts are unique and the dictionary was just cleared, so Add meets no duplicate.
    for (const auto& [id, state] : starts) m_taskIdAndType->Add(id, AsSaved(state));
    m_hasRestoreFailed = false;
}

}  // namespace brannock::progress
