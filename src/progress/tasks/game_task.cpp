/*
 * Builds the tree of tasks that follow a given task, lays it out as chains, and keeps each task's
 * state and progress. Growing starts at the last task of a chain: the line of first successors
 * extends that chain, and each further successor starts a chain of its own unless one already
 * starts with it. A task is held both by its chain and by the task before it, so taking it off a
 * chain does not free it while its predecessor lives. State changes reach the outside through one
 * guarded hook per task.
 */
#include "progress/tasks/game_task.h"

#include <boost/unordered/unordered_flat_set.hpp>

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"

namespace brannock::progress {

// A depth-first walk with a stack of its own, since a chapter can be thousands of tasks long.
class ChainGrower {
public:
    // Chains that exist before the growth count too, so their heads are not given a second chain.
    explicit ChainGrower(TaskChains& chains) : m_chains(chains) {
        for (const Ref<TaskChain>& chain : chains) {
            if (const Ref<GameTask> head = HeadOf(chain)) m_heads.insert(head->GameTaskID());
        }
    }

    // Say 1 leads to 2 and 3, and both lead to 4. The first line makes the given chain 1, 2, 4.
    // Walking back, 4 and 2 have nothing more to offer, while 1 still has 3, which opens a branch
    // 3, 4. When 3 is left, that branch joins the list. Task 4 is built twice, once for each
    // chain.
    void Grow(GameTask& task, TaskChain& chain) {
        LayLine(task, chain, nullptr);
        while (!m_path.empty()) {
            Step& step = m_path.back();
            const std::span<const int> successors = SuccessorsOf(step.task->Row());
            // A successor that heads a chain already ends the list, whatever follows it.
            if (step.nextSuccessor < successors.size() && !m_heads.contains(successors[step.nextSuccessor])) {
                const auto branch = MakeRef<TaskChain>();
                // `step` points into m_path, which LayLine enlarges, so it must not be used after
                // this call. The index is advanced while the arguments are evaluated, before that
                // happens.
                LayLine(AddSuccessor(*step.task, successors[step.nextSuccessor++], *branch), *branch, branch);
            } else {
                Leave();
            }
        }
    }

private:
    struct Step {
        GameTask* task;
        // The chain that the task heads, which joins the list once it is fully grown.
        Ref<TaskChain> branch;
        // Starts at 1 because LayLine has already followed successor 0.
        size_t nextSuccessor = 1;
    };

    static GameTask& AddSuccessor(GameTask& task, int successorID, TaskChain& chain) {
        auto successor = MakeRef<GameTask>(successorID);
        successor->Init();
        task.m_nextTasks.push_back(successor);
        return *chain.emplace_back(std::move(successor));
    }

    void LayLine(GameTask& first, TaskChain& chain, Ref<TaskChain> branch) {
        Enter(first, std::move(branch));
        for (GameTask* task = &first; !SuccessorsOf(task->Row()).empty();) {
            task = &AddSuccessor(*task, task->Row().RearTaskIDs.front(), chain);
            Enter(*task, nullptr);
        }
    }

    void Enter(GameTask& task, Ref<TaskChain> branch) {
        // Holds the ids on the current path only, so a task may recur on separate branches but not
        // behind itself. Without this check, 1 to 2 to 1 would lay a line without end.
        if (!m_idsOnPath.insert(task.GameTaskID()).second)
            throw Error(ErrorKind::InvalidOperation, fmt::format("Task {} follows itself.", task.GameTaskID()));
        m_path.push_back({&task, std::move(branch)});
    }

    void Leave() {
        const Step& step = m_path.back();
        if (step.branch) {
            // Joining the list on the way back puts deeper branches first. From here on, the head
            // is known and a later successor with the same id opens no second chain.
            m_chains.push_back(step.branch);
            m_heads.insert(step.task->GameTaskID());
        }
        m_idsOnPath.erase(step.task->GameTaskID());
        m_path.pop_back();
    }

    TaskChains& m_chains;
    std::vector<Step> m_path;
    boost::unordered_flat_set<int> m_heads, m_idsOnPath;
};

GameTask::GameTask(int taskID) : m_row(tables::ConfTask::Get(taskID)) {
    if (!m_row) Throw(ErrorKind::NullReference);
}

// Frees the tasks behind this one in a loop, where their destructors would nest as deep as the chain is long.
GameTask::~GameTask() {
    while (!m_nextTasks.empty()) {
        const Ref<GameTask> next = std::move(m_nextTasks.back());
        m_nextTasks.pop_back();
        // A task that someone else still holds keeps its successors. One held only here hands them
        // over first, so its own destructor finds nothing left to free.
        if (!next.IsOnlyReference()) continue;
        std::ranges::move(next->m_nextTasks, std::back_inserter(m_nextTasks));
        next->m_nextTasks.clear();
    }
}

// A hook that fails is logged: raised, it would leave the manager's operation half done and unsaved.
void GameTask::SetState(GameTaskStateType state) {
    // Setting the same state again calls nothing. The new state is already in place when the hook
    // runs.
    if (std::exchange(m_state, state) != state) Guarded([&] { m_stateChangeCallback.CallIfSet(GameTaskID()); });
}

bool GameTask::CheckEventIsDone() {
    // Only the first price counts, and a task without one can never pass. Each successful check
    // raises the progress by one, so asking twice counts twice.
    if (m_row->Star.empty() || !Player().IsEnough(m_row->CurrencyType, m_row->Star.front())) return false;
    m_progress = WrappingAdd(m_progress, 1);
    return true;
}

void GameTask::SetNextData(TaskChain& chain, TaskChains& chains) { ChainGrower(chains).Grow(*this, chain); }

Ref<GameTask> HeadOf(const Ref<TaskChain>& chain) { return chain && !chain->empty() ? chain->front() : nullptr; }

Ref<GameTask> FindHead(const TaskChains& chains, int taskID) {
    for (const Ref<TaskChain>& chain : chains) {
        if (Ref<GameTask> head = HeadOf(chain); head && head->GameTaskID() == taskID) return head;
    }
    return nullptr;
}

std::span<const int> SuccessorsOf(const tables::ConfTask& task) {
    // A view into the row, valid only as long as the row is: {5, 6, 0, 7} gives 5 and 6, {0} gives
    // nothing, and a list without 0 is taken whole.
    return {task.RearTaskIDs.begin(), std::ranges::find(task.RearTaskIDs, 0)};
}

void DescribeGameTask(TypeRegistry& types) {
    using enum GameTaskStateType;
    using Hook = GameTask::OnTaskDataChangeCallBack;
    types.Enum<GameTaskStateType>("GameTaskStateType", {{"None", None},
                                                        {"NotActive", NotActive},
                                                        {"Processing", Processing},
                                                        {"Completed", Completed},
                                                        {"GetRewardOver", GetRewardOver},
                                                        {"ConfirmOver", ConfirmOver},
                                                        {"Building", Building}});
    types.Class<GameTask>("IGameTask")
        .Property("GameTaskStateType", &GameTask::State, &GameTask::SetState)
        .Property("GameTaskProgress", &GameTask::m_progress)
        .Property("GameTaskID", &GameTask::GameTaskID)
        .Property("ChapterID", &GameTask::ChapterID)
        .Property("BuildTime", [](GameTask& self) { return self.Row().BuildTime; })
        .Property("GameTaskEndBuild", [](GameTask& self) { return self.Row().EndBuild; })
        .Property("GameTaskType", [](GameTask& self) { return self.Row().Type; })
        .Property("AreaId", [](GameTask& self) { return self.Row().AreaID; })
        .Property("TriggerAreaId", [](GameTask& self) { return self.Row().triggerAreaId; })
        .Property("NextGameTask",
                  [](GameTask& self) { return std::vector(self.m_nextTasks.begin(), self.m_nextTasks.end()); })
        .Method("Init", &GameTask::Init)
        .Method("CheckEventIsDone", &GameTask::CheckEventIsDone)
        .Method("SetNextData",
                [](GameTask& self, const Ref<TaskChain>& chain) {
                    // Scripts pass just the chain; the list that receives the branches is the
                    // manager's own.
                    self.SetNextData(*chain, *GameTaskManager::Instance().m_tasks);
                },
                {"gameTasks"})
        // A change of progress is announced to nobody.
        .Method("SetOnTaskDataChangeCallBack",
                [](GameTask& self, const Hook& onState, const Hook&) { self.m_stateChangeCallback = onState; },
                {"stateChangeCallback", "onProgressChangeCallBack"});
}

}  // namespace brannock::progress
