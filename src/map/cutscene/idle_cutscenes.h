// Which idle cut-scenes the characters play: those of the task that the story of the shown area has reached.
#pragma once

#include "base/collections.h"
#include "core/utils/singleton.h"
#include "tables/tasks.h"

namespace brannock::map {

class RandomCutSceneManager : public core::LazySingleton<RandomCutSceneManager> {
public:
    static constexpr int kNone = -1;

    RandomCutSceneManager();

    // The task now decides for its trigger area.
    void OnTaskGetRewardDone(const std::string& taskId);
    // Null for an area that has no such task.
    tables::ConfTask::Record GetRandomCutSceneTaskData();
    // Rows of `ConfRandomCutScene`, with at most one more for the chosen hero.
    std::vector<int> GetRandomCutSceneIds();
    int GetRandomCutSceneIdBaseActorId(const std::string& actorId);
    std::vector<std::string> GetRandomCutSceneActorIds();

private:
    friend void DescribeIdleCutscenes(TypeRegistry& types);

    Ref<Dictionary<int, int>> m_taskByArea = MakeRef<Dictionary<int, int>>();
};

void DescribeIdleCutscenes(TypeRegistry& types);

}  // namespace brannock::map
