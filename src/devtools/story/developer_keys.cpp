/*
 * Polls the keyboard in each Update and runs a developer action for each key that went down in
 * that frame. The story actions go through GameTaskManager and the task jump helpers, while the
 * position keys act on this object's own transform.
 */
#include "devtools/story/developer_keys.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/tools/public_tools.h"
#include "devtools/options/debug_options.h"
#include "devtools/story/task_jump.h"
#include "engine/input/input.h"
#include "progress/tasks/task_manager.h"

namespace brannock::devtools {
namespace {

using progress::GameTaskManager;

constexpr int kShortcutTask = 10150;

Ref<Qel_Test> _instance;

// Both sets of finished tasks are worked out again before the change is announced, so listeners
// see the final state.
void RepairDoneTasks() {
    GameTaskManager& tasks = GameTaskManager::Instance();
    tasks.ResetTriggerDoneTaskBaseNowTaskId();
    tasks.ResetDoneTaskBaseNowTaskID();
    tasks.OnTaskLocalDataChange(true);
}

void JumpAhead() {
    DebugOptions::SetSkipGuide(true);
    // If the jump is refused, nothing is marked as finished, though the guide stays skipped.
    if (!JumpToTask(0, kShortcutTask)) return;
    Log::Info("设置任务成功");
    // The limit is inclusive: 10150 itself passes the test, 10151 does not.
    FinishJump(tables::ConfTask::GetAll(), [](int id) { return id <= kShortcutTask; });
}

}  // namespace

const Ref<Qel_Test>& Qel_Test::Instance() { return _instance; }

void Qel_Test::Awake() {
    _instance = this;
    core::PublicTools::Instance().SpecialSpeedUp = true;
}

void Qel_Test::Update() {
    using engine::Input::KeyWentDown;
    // Read before the keys, so if L and J go down in the same frame, L logs the place the object
    // is leaving.
    m_pos = GetTransform().Position();
    if (KeyWentDown("Space")) RepairDoneTasks();
    if (KeyWentDown("A")) JumpAhead();
    if (KeyWentDown("S")) GameTaskManager::Instance().PrintTest();
    if (KeyWentDown("L")) Log::Info(ToValue(m_pos).ToString());
    if (KeyWentDown("J")) GetTransform().SetPosition(setpos);
}

void DescribeDeveloperKeys(TypeRegistry& types) {
    types.NativeClass<Qel_Test, engine::Behaviour>("Qel_Test").Field("setpos", &Qel_Test::setpos);
}

}  // namespace brannock::devtools
