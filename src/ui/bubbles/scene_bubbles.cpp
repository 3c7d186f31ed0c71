/*
 * Each scene bubble signs itself in with the shared `BubbleTool` when it starts, and the tool
 * files its transform by bubble id and, for a task's bubble, by task id as well. Task callbacks
 * then use the second map to show or hide bubbles as tasks begin and end. Apart from that, a
 * watcher on the bubble's renderer passes its coming into view and leaving it on to the scripts as
 * events.
 */
#include "ui/bubbles/scene_bubbles.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/scripting/script_events.h"
#include "progress/tasks/task_manager.h"
#include "tables/characters.h"

namespace brannock::ui {
namespace {

using progress::GameTaskManager;
using TaskState = progress::GameTaskStateType;

constexpr int kTaskBubble = 0;

}  // namespace

// These callbacks cover only what happens from now on. A bubble that signs in after its task was
// triggered gets its state from the check in `SignIn`.
BubbleTool::BubbleTool() {
    using enum progress::CallBackInvokeType;
    GameTaskManager::Instance().SetOnTaskCallBack(
        OnGetRewardDoneCallBack, [](const std::string&) { Instance().HideFinishedTriggerTasks(); }, false);
    GameTaskManager::Instance().SetOnTaskCallBack(
        OnTriggerNewTask, [](const std::string& taskId) { Instance().ShowTaskBubble(Parse<int>(taskId), true); },
        false);
}

std::optional<int> BubbleTool::Register(int bubbleId, engine::Transform& bubble) {
    bubbleid_trs.Set(bubbleId, bubble);
    const tables::ConfBubble::Record row = tables::ConfBubble::Get(bubbleId);
    // Any bubble is already filed by its own id at this point, even one without a row. Only type 0
    // goes on to the task map: a row of that type with `taskID` 12 files the bubble under 12 and
    // returns 12.
    if (!row || row->bubbleType != kTaskBubble) return std::nullopt;
    taskID_trs.Set(row->taskID, bubble);
    return row->taskID;
}

void BubbleTool::SignIn(int bubbleId, engine::Transform& bubble) {
    // The comparison rests on the order of the enumerators: states before `Processing` hide the
    // bubble, that one and all later ones show it.
    if (const std::optional<int> taskId = Register(bubbleId, bubble))
        ShowTaskBubble(*taskId, GameTaskManager::Instance().GetGameTaskType(*taskId) >= TaskState::Processing);
}

Vector3 BubbleTool::GetWorldPos(int bubbleId) const {
    const Ref<engine::Transform> bubble = bubbleid_trs.ValueOr(bubbleId);
    return bubble ? bubble->Position() : Vector3(0);
}

void BubbleTool::ShowTaskBubble(int taskId, bool isShown) {
    if (const Ref<engine::Transform> bubble = taskID_trs.ValueOr(taskId)) bubble->GetSceneObject().SetActive(isShown);
}

void BubbleTool::HideFinishedTriggerTasks() {
    for (const Ref<progress::GameTask>& task : GameTaskManager::Instance().GetProcessingTaskIDs_triggerTask()) {
        // A `Completed` task keeps its bubble, and only a state other than these two hides it.
        if (task->State() != TaskState::Processing && task->State() != TaskState::Completed)
            ShowTaskBubble(task->GameTaskID(), false);
    }
}

// A bubble without a renderer is still signed in, without its visibility events: the scripts place their icons at the
// places of such bubbles.
void Bubble_Universal::Start() {
    if (const auto renderer = GetSceneObject().GetComponentInChildren<engine::Renderer>()) {
        // The watcher sits on the renderer's own object, which may be a child of the bubble, since
        // visibility is reported to the object that is drawn.
        renderBubbleItem = renderer->GetSceneObject().AddComponent<RenderBubbleItem>();
        // The handlers are virtual, so a derived bubble that overrides them is called here too.
        renderBubbleItem->onvisible = {this, &Bubble_Universal::OnVisible};
        renderBubbleItem->oninvisible = {this, &Bubble_Universal::OnInvisible};
    }
    BubbleTool::Instance().SignIn(bubbleID, GetTransform());
    // Bubble 7 named "Bubble" becomes "Bubble_7".
    SetName(fmt::format("{}_{}", Name(), bubbleID));
}

void Bubble_Universal::OnVisible() { Report(core::HotFixBridgeEvents::ON_BUBBLE_INSIDECAMERA_EVENT); }

void Bubble_Universal::OnInvisible() { Report(core::HotFixBridgeEvents::ON_BUBBLE_OUTSIDECAMERA_EVENT); }

void Bubble_Universal::Report(int eventId) {
    // The id travels as text, with the bubble itself as the event's last argument.
    if (bubbleID != -1) core::FireScriptEvent(eventId, std::to_string(bubbleID), this);
}

void DescribeSceneBubbles(TypeRegistry& types) {
    types.Class<BubbleTool>("BubbleTool")
        .StaticProperty("Instance", &BubbleTool::Instance)
        .Method("SignIn", &BubbleTool::SignIn, {"bubbleId", "bubble"})
        .Method("SetBubbleOnInsideCamera", &BubbleTool::SetBubbleOnInsideCamera, {"bubbleId", "bubble"})
        .Method("GetWorldPos", &BubbleTool::GetWorldPos, {"bubbleId"});
    types.NativeClass<RenderBubbleItem, engine::Behaviour>("RenderBubbleItem");
    types.NativeClass<Bubble_Universal, engine::Behaviour>("Bubble_Universal")
        .Field("bubbleID", &Bubble_Universal::bubbleID);
}

}  // namespace brannock::ui
