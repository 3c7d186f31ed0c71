// The marker bubbles that stand in a map's scene. The scripts draw their icons.
#pragma once

#include "base/ordered_map.h"
#include "core/utils/singleton.h"
#include "engine/render/renderer.h"

namespace brannock::ui {

// Knows the bubbles by id, and shows those of tasks for as long as their tasks are on.
class BubbleTool : public core::LazySingleton<BubbleTool> {
public:
    BubbleTool();

    void SignIn(int bubbleId, engine::Transform& bubble);
    // Registers it without showing or hiding it.
    void SetBubbleOnInsideCamera(int bubbleId, engine::Transform& bubble) { Register(bubbleId, bubble); }
    // Zero for a bubble that is unknown or gone.
    Vector3 GetWorldPos(int bubbleId) const;

private:
    // Gives the task, if it is a task's bubble.
    std::optional<int> Register(int bubbleId, engine::Transform& bubble);
    void ShowTaskBubble(int taskId, bool isShown);
    void HideFinishedTriggerTasks();

    OrderedMap<int, Ref<engine::Transform>> bubbleid_trs, taskID_trs;
};

class RenderBubbleItem : public engine::VisibilityWatcher {
public:
    Action onvisible, oninvisible;

private:
    void OnBecameVisible() override { onvisible.CallIfSet(); }
    void OnBecameInvisible() override { oninvisible.CallIfSet(); }
    void DropReferences() override { onvisible = oninvisible = nullptr; }
};

// Tells the scripts when its first renderer comes into view and leaves it, unless its id is -1.
class Bubble_Universal : public engine::Behaviour {
public:
    int bubbleID = -1;

protected:
    virtual void OnVisible();
    virtual void OnInvisible();

private:
    void Start() override;
    void Report(int eventId);

    Ref<RenderBubbleItem> renderBubbleItem;
};

void DescribeSceneBubbles(TypeRegistry& types);

}  // namespace brannock::ui
