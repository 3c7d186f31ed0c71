// Putting the story, and the house with it, at a task that the player has not reached.
#pragma once

#include "base/delegate.h"
#include "tables/tasks.h"

namespace brannock::devtools {

// False, after an error line, when the task is not one of that area's.
bool JumpToTask(int areaId, int taskId);
// Builds the furniture of those of the tasks that are done and un-builds the rest, then saves and tells the server.
void FinishJump(const tables::ConfTask::Records& tasks, const Delegate<bool(int)>& isDone);

}  // namespace brannock::devtools
