// A story task in hand or ahead, and the chains that such tasks form.
#pragma once

#include <span>

#include <boost/container/small_vector.hpp>

#include "base/collections.h"
#include "base/delegate.h"
#include "tables/tasks.h"

namespace brannock::progress {

// Saved and sent as these numbers, except that a task which is building goes as `Completed`.
enum class GameTaskStateType { None, NotActive, Processing, Completed, GetRewardOver, ConfirmOver, Building };

class GameTask;
// The head is the task that the chain is at; behind it stands its line of first successors.
using TaskChain = List<Ref<GameTask>>;
using TaskChains = List<Ref<TaskChain>>;

class GameTask : public Object {
public:
    // Takes the task's id.
    using OnTaskDataChangeCallBack = Delegate<void(int)>;

    // A null-reference error for an id without a row.
    explicit GameTask(int taskID);
    // Shares the cached row; sharing only counts references, the row stays as it is.
    explicit GameTask(const tables::ConfTask& row) : m_row(Ref(const_cast<tables::ConfTask*>(&row))) {}
    GameTask(const GameTask&) = delete;
    ~GameTask() override;

    const tables::ConfTask& Row() const { return *m_row; }
    int GameTaskID() const { return m_row->id; }
    int ChapterID() const { return m_row->Chapter; }

    GameTaskStateType State() const { return m_state; }
    void SetState(GameTaskStateType state);
    // Neither waiting nor without a state.
    bool IsInHand() const { return m_state != GameTaskStateType::None && m_state != GameTaskStateType::NotActive; }
    void Init() { m_state = GameTaskStateType::NotActive; }

    // Whether the player can pay for the task. Nothing is deducted.
    bool CheckEventIsDone();

    // Grows `chain`, which ends with this task. Each further successor that heads none of `chains` yet gets a chain
    // there, the deepest first. Successors that lead in a circle are an error.
    void SetNextData(TaskChain& chain, TaskChains& chains);

private:
    friend class ChainGrower;
    friend void DescribeGameTask(TypeRegistry& types);

    // `confTask`.
    tables::ConfTask::Record m_row;
    // `nextTask`. Most tasks lead to one other, and a chapter restores thousands of them.
    boost::container::small_vector<Ref<GameTask>, 1> m_nextTasks;
    // `stateChangeCallback`; `onProgressChangeCallBack` would never be called, so it is not kept.
    OnTaskDataChangeCallBack m_stateChangeCallback;
    // `gameTaskStateType` and `gameTaskProgress`.
    GameTaskStateType m_state = GameTaskStateType::None;
    int m_progress = 0;
};

// Scripts can reach into the chains, so one may be absent or empty, and then has no head.
Ref<GameTask> HeadOf(const Ref<TaskChain>& chain);
// Of the first chain that the task heads.
Ref<GameTask> FindHead(const TaskChains& chains, int taskID);

// A null-reference error for an id without a row.
inline const tables::ConfTask& TaskRow(int taskID) { return *tables::ConfTask::Get(taskID); }
// Up to the first 0.
std::span<const int> SuccessorsOf(const tables::ConfTask& task);
inline bool IsMainTask(const tables::ConfTask& task) { return task.Type <= 2; }
// A side task, which counts towards no chapter.
inline bool IsTriggerTask(const tables::ConfTask& task) { return task.Type == 4; }

void DescribeGameTask(TypeRegistry& types);

}  // namespace brannock::progress
