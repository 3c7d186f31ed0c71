// The task manager's state, as the save's task text holds it.
#pragma once

#include "base/json_record.h"
#include "progress/tasks/game_task.h"

namespace brannock::progress {

struct TaskData {
    OrderedMap<int, GameTaskStateType> taskStates;
    int chapterID = 0;
    OrderedMap<int, int64_t> delayTimeTask;
    bool isAllDone = false;
    std::vector<int> triggerDoneTask;

    static void Fields(auto& self, auto&& field) {
        field("taskStates", self.taskStates);
        field("chapterID", self.chapterID);
        field("delayTimeTask", self.delayTimeTask);
        field("isAllDone", self.isAllDone);
        field("triggerDoneTask", self.triggerDoneTask);
    }

    // A format error for a text that is not this record.
    static TaskData Parse(std::string_view text) {
        TaskData saved;
        JsonCodec<TaskData>::Read(Json::Parse(text), saved);
        return saved;
    }

    std::vector<int> TasksIn(GameTaskStateType wanted) const {
        std::vector<int> ids;
        for (const auto& [id, state] : taskStates) {
            if (state == wanted) ids.push_back(id);
        }
        return ids;
    }
};

}  // namespace brannock::progress
