// Small test panels that play a story cut-scene by its task's number.
#pragma once

#include "engine/scene/component.h"

namespace brannock::engine {
class InputField;
class Toggle;
}  // namespace brannock::engine

namespace brannock::devtools {

// Hides its controls from the named event "CutsceneStart" to "CutsceneEnd".
class CutsceneTest : public engine::Behaviour {
public:
    // A name that starts with "T_h" or "T_f" is played as it stands.
    void playCutscene();
    // Stops every cut-scene and leaves the house, if the task field holds a number.
    void reloadTask();

    // Reads 0, and takes no value.
    static int Task() { return 0; }
    static void SetTask(int) {}

    // Nothing uses `currentModified`.
    Ref<engine::SceneObject> controls, currentModified;
    Ref<engine::InputField> taskInput, cutsceneInput;
    // On for side tasks.
    Ref<engine::Toggle> sideToggle;

private:
    void Start() override;
    void OnDestroy() override;
    void showControls(std::string cutsceneName);
    void hideControls(std::string cutsceneName);
    void onSideToggleChange(bool isOn) { isSide = isOn; }

    bool isSide = false;
};

class TestTaskPlay : public engine::Behaviour {
public:
    void TaskPlay();

    Ref<engine::InputField> inputTaskIDField;
};

void DescribeCutscenePanels(TypeRegistry& types);

}  // namespace brannock::devtools
