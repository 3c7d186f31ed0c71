// The behaviours of the level-editing scenes: number fields that tune a running level, and their trimmings.
#pragma once

#include "base/number.h"
#include "engine/input/event_system.h"

namespace brannock::engine {
class Button;
class InputField;
class WorldText;
}  // namespace brannock::engine

namespace brannock::devtools {

// A number that is typed, or dragged sideways. What it tunes stays so until the process ends.
class LevelEditorBaseDebugItem : public engine::Behaviour,
                                 public engine::PointerDownHandler,
                                 public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override { last = event.position.x; }
    void OnDrag(const engine::PointerEvent& event) override;

    float number = 0;
    Ref<engine::InputField> input;
    // For each pixel of a drag.
    float k = 0.001f;

private:
    virtual void Execute() {}

    void Start() override;
    void OnValueChanged(const std::string& text);

    // The pointer's x at the previous event.
    float last = 0;
};

// Hides its object at the first click, shows it at the second, and so on.
class LevelEditorLevelDebugButton : public engine::Behaviour {
public:
    void OnClickSwitch() { Go->SetActive(std::exchange(n, WrappingAdd(n, 1)) % 2 == 1); }

    Ref<engine::Button> SwitchBtn;
    Ref<engine::SceneObject> Go;

private:
    void Start() override;

    // The clicks so far.
    int n = 0;
};

// A tip that follows the pointer while that is over this object.
class LevelEditorArrowTip : public engine::Behaviour,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler {
public:
    void OnPointerEnter(const engine::PointerEvent&) override { ShowTip(true); }
    void OnPointerExit(const engine::PointerEvent&) override { ShowTip(false); }

    Ref<engine::Transform> tip;

private:
    void Start() override;
    void Update() override;
    void ShowTip(bool isShown) { tip->GetSceneObject().SetActive(isEnter = isShown); }
    // At the pointer, on the plane z = 0.
    void UpdateTipPos();

    Ref<engine::Camera> Camera;
    bool isEnter = false;
};

// The state of a board's cell, for an editor to show.
struct CellDebug : engine::Behaviour {
    bool isStable = false, isEnter = false, isFreeze = false, isLeave = false, isEmpty = false;
    float leaveSpeed = 0;
    Ref<engine::WorldText> CellText;
    int entityID = 0;
};

void DescribeLevelEditor(TypeRegistry& types);

}  // namespace brannock::devtools
