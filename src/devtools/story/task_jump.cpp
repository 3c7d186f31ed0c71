/*
 * JumpToTask moves the current task and FinishJump brings the map objects and the task data in
 * line with the outcome; neither calls the other, so their order rests with the caller.
 */
#include "devtools/story/task_jump.h"

#include "base/log.h"
#include "map/house/map_manager.h"
#include "map/house/skin_state.h"
#include "progress/tasks/task_manager.h"

namespace brannock::devtools {

bool JumpToTask(int areaId, int taskId) {
    const bool hasJumped = progress::GameTaskManager::Instance().SetNowTaskId(areaId, taskId);
    if (!hasJumped) Log::Error("设置任务有误");
    return hasJumped;
}

void FinishJump(const tables::ConfTask::Records& tasks, const Delegate<bool(int)>& isDone) {
    std::vector<int> undone;
    for (const auto& task : tasks) {
        isDone(task->id) ? map::MapManager::OnTaskConfirmOverCallBack(task->id) : undone.push_back(task->id);
    }
    // The undone tasks are locked in one call after the callbacks of the done ones, so that the
    // refresh below sees both.
    map::MapManager::LockMapObjByTaskID(undone);
    map::MapManager::RefreshAllMapObj();
    progress::GameTaskManager::Instance().OnTaskLocalDataChange(true);
}

}  // namespace brannock::devtools
