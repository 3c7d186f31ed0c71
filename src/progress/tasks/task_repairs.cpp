// Working out from the task table what the player has left behind, and jumping to another task.
#include <ranges>

#include <boost/unordered/unordered_flat_set.hpp>

#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"
#include "progress/tasks/task_manager.h"

namespace brannock::progress {
namespace {

using tables::ConfChapter;
using tables::ConfTask;

// The kind of main task from which a jump takes its chapter.
constexpr int kChapterTask = 1;

// Gathers the tasks in hand and those that follow them in their chains, as neither have reached
// ConfirmOver. The walks below treat a reachable task that is missing from this set as passed.
boost::unordered_flat_set<int> UnfinishedTasks(const TaskChains& chains) {
    boost::unordered_flat_set<int> ids;
    for (const Ref<TaskChain>& chain : chains) {
        if (!chain) continue;
        for (const Ref<GameTask>& task : *chain) {
            if (task->State() != GameTaskStateType::ConfirmOver) ids.insert(task->GameTaskID());
        }
    }
    return ids;
}

// From `first` along first successors, up to but without `stop`. A line that comes back to a task ends there, or a
// jump in a chapter whose chains were never built would walk it for ever.
std::vector<int> LineOfTasks(int first, int stop, int limit = INT_MAX) {
    std::vector<int> line;
    // With 10, 11 and 12 in line, a stop of 12 gives 10 and 11, and a first task equal to the stop
    // gives an empty line. An id of 0 ends the line, since a task without a successor may list a
    // single 0.
    for (int id = first; id != 0 && id != stop && std::ssize(line) < limit && !Contains(line, id);) {
        line.push_back(id);
        const std::span<const int> successors = SuccessorsOf(TaskRow(id));
        id = successors.empty() ? 0 : successors.front();
    }
    return line;
}

// Keeps the order of ids and appends at the end. Each id is checked against the growing list, so a
// repeat within more is dropped too.
void AddMissing(std::vector<int>& ids, const std::vector<int>& more) {
    for (const int id : more) {
        if (!Contains(ids, id)) ids.push_back(id);
    }
}

}  // namespace

// What can be reached from the chapter's start and is neither in hand nor ahead.
std::vector<int> GameTaskManager::PassedTasks(const ConfChapter& chapter, const TaskChains& chains) {
    const boost::unordered_flat_set<int> unfinished = UnfinishedTasks(chains);
    boost::unordered_flat_set<int> met;
    std::vector<int> passed, lines = chapter.firstTaskID;
    // The list grows during the walk, so the loop goes by index; an iterator could be invalidated
    // by the insert below.
    for (size_t line = 0; line < lines.size(); ++line) {
        // An id met before ends the line, which covers both converging branches and loops. Say 1
        // leads to 2 and 3, and both lead to 4, which is in hand: the first line takes 1 and 2 and
        // queues 3, the second takes 3 and ends at 4, giving 1, 2, 3.
        for (int id = lines[line]; id != 0 && met.insert(id).second;) {
            const ConfTask& task = TaskRow(id);
            // Trigger tasks and tasks in hand or ahead are left out of the result but still walked
            // through, so that whatever lies behind them is reached.
            if (!unfinished.contains(id) && !IsTriggerTask(task)) passed.push_back(id);
            const std::span<const int> successors = SuccessorsOf(task);
            if (successors.empty()) break;
            lines.insert(lines.end(), successors.begin() + 1, successors.end());
            id = successors.front();
        }
    }
    return passed;
}

void GameTaskManager::SetCurChapterDoneTask() {
    // Appends without looking for ids that are already there, so a second call adds the same ids
    // again.
    std::ranges::copy(PassedTasks(*ConfChapter::Get(nowChapterID), *m_tasks), std::back_inserter(*doneTaskInfo));
}

void GameTaskManager::ResetDoneTaskBaseNowTaskID() {
    const Tasks open = GetProcessingTaskIDs_mainTask();
    if (open.empty()) return;
    // Doubles as the set of visited ids. The insert below fails for an unfinished task as well as
    // for one already seen, so this walk, unlike that of PassedTasks, stops at a task in hand.
    boost::unordered_flat_set<int> ends = UnfinishedTasks(*m_tasks);
    std::vector<int> done, pending{At(ConfChapter::Get(open.front()->ChapterID())->firstTaskID, 0)};
    // Each turn stands for `GetDoneMainTask_updateDate`, one step of the walk.
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        if (id == 0 || !ends.insert(id).second) continue;
        const ConfTask& task = TaskRow(id);
        if (!IsTriggerTask(task)) done.push_back(id);
        const std::span<const int> successors = SuccessorsOf(task);
        // Pushed in reverse so that the first successor is popped next: 2 and 3 go in as 3, 2, and
        // 2 comes out first.
        pending.insert(pending.end(), successors.rbegin(), successors.rend());
    }
    // Swapped in after the walk, so that a missing row leaves the old list whole.
    doneTaskInfo->swap(done);
}

void GameTaskManager::ResetTriggerDoneTaskBaseNowTaskId() {
    boost::unordered_flat_set<int> chapters;
    std::vector<int> done = *triggerDoneTaskInfo;
    for (const Ref<GameTask>& task : GetProcessingTaskIDs_triggerTask()) {
        // Several tasks in hand may share a chapter, which is then worked out once. Ids already
        // recorded stay in the list.
        if (chapters.insert(task->ChapterID()).second) AddMissing(done, GetDoneTriggerTaskNotInData(task->ChapterID()));
    }
    triggerDoneTaskInfo->swap(done);
}

// The chapter of a trigger task is one line of tasks: those before the one in hand are passed.
std::vector<int> GameTaskManager::GetDoneTriggerTaskNotInData(int chapter) const {
    const Tasks open = GetProcessingTaskIDs_triggerTask();
    const auto inHand =
        std::ranges::find_if(open, [&](const Ref<GameTask>& task) { return task->ChapterID() == chapter; });
    // With no trigger task of this chapter in hand, -1 gives the line nothing to stop at, and it
    // runs for up to TotleTaskCounts tasks.
    const int stop = inHand == open.end() ? -1 : (*inHand)->GameTaskID();
    const ConfChapter::Record row = ConfChapter::Get(chapter);
    if (row->TotleTaskCounts <= 0) return {};
    return LineOfTasks(At(row->firstTaskID, 0), stop, row->TotleTaskCounts);
}

void GameTaskManager::SetNowTaskInfo(const std::vector<int>& temp,
                                     const std::optional<std::vector<GameTaskStateType>>& taskstateType) {
    Starts starts;
    for (int i = 0; i < std::ssize(temp); ++i) {
        if (!starts.Contains(temp[i]))
            starts.Add(temp[i], taskstateType ? At(*taskstateType, i) : GameTaskStateType::Processing);
    }
    // The first task of the chapter kind, in the order given, decides the chapter; without one it
    // is 0.
    const auto lead = std::ranges::find_if(temp, [](int id) { return TaskRow(id).Type == kChapterTask; });
    Instance().ResumeChapter(lead == temp.end() ? 0 : TaskRow(*lead).Chapter, starts);
    Instance().OnTaskLocalDataChange(true);
}

bool GameTaskManager::SetNowTaskId(int areaID, int taskID) {
    const ConfTask::Records areaTasks = ConfTask::FindByCondition(fmt::format("triggerAreaId='{}'", areaID));
    // Passing this check also means that areaTasks has a record, which front() below relies on.
    if (std::ranges::none_of(areaTasks, [&](const auto& task) { return task->id == taskID; })) return false;

    const Tasks heads = Heads();
    std::vector<int> ids;
    std::vector<GameTaskStateType> states;
    // Keeps the heads outside the area, last chain first. That order matters, as SetNowTaskInfo
    // takes the first state given for an id and the first chapter task.
    for (const Ref<GameTask>& head : std::views::reverse(heads)) {
        if (head->Row().AreaID == areaID) continue;
        ids.push_back(head->GameTaskID());
        states.push_back(head->State());
    }
    // If no head was dropped, the area has no task in hand to replace, and nothing is changed.
    if (ids.size() == heads.size()) return false;
    ids.push_back(taskID);
    states.push_back(GameTaskStateType::Processing);

    const ConfTask& target = TaskRow(taskID);
    std::vector<int> triggersDone = *triggerDoneTaskInfo;
    // The target's chapter is recorded anew. With a line of 5, 6, 7 and all three done, a jump to
    // trigger task 6 removes them and puts back 5.
    std::erase_if(triggersDone, [&](int id) { return TaskRow(id).Chapter == target.Chapter; });
    if (IsTriggerTask(target)) AddMissing(triggersDone, LineOfTasks(areaTasks.front()->id, taskID));

    SetNowTaskInfo(ids, states);
    // SetNowTaskInfo has saved with the old list, so this one reaches the text with the caller's
    // own save.
    triggerDoneTaskInfo->swap(triggersDone);
    return true;
}

void GameTaskManager::PrintTest() const {
    std::string line = "获取当前随机剧情id任务：  ";
    for (const auto& [id, state] : *m_taskIdAndType) line += fmt::format("{}   {}  |", id, ToText(state));
    line += "       已完成的任务：  ";
    for (const int id : *doneTaskInfo) line += fmt::format("{}  |", id);
    line += "     链表存档:  ";
    for (const auto& head : Heads()) line += fmt::format("{}  {}  |", head->GameTaskID(), ToText(head->State()));
    line += "    触发完成的任务: ";
    for (const int id : *triggerDoneTaskInfo) line += fmt::format("{}  |", id);
    core::Qel_Test::Log(line);
}

}  // namespace brannock::progress
