/*
 * Lets a tester type a task and play its cut-scene through CutsceneManager, by building the
 * scene's name from a prefix and the typed text. CutsceneTest also listens for the start and end
 * events to hide its controls in between, and can clear the cut-scenes and leave the map.
 * TestTaskPlay is the bare form, with one field and one prefix.
 */
#include "devtools/story/cutscene_panels.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/house/map_manager.h"

namespace brannock::devtools {

using core::EventDispatcher;
using core::EventKey::CutsceneEnd;
using core::EventKey::CutsceneStart;

void CutsceneTest::Start() {
    EventDispatcher::AddEventListener<std::string>(CutsceneStart, {this, &CutsceneTest::hideControls});
    EventDispatcher::AddEventListener<std::string>(CutsceneEnd, {this, &CutsceneTest::showControls});
    // A valid number from the start, so reloadTask works before anyone types.
    taskInput->SetText("0");
    // The toggle is optional; without it isSide stays false and the main tasks' prefix is used.
    if (sideToggle) {
        // From the start, so that what plays is what the toggle shows.
        isSide = sideToggle->IsOn();
        sideToggle->onValueChanged.Add({this, &CutsceneTest::onSideToggleChange});
    }
}

// Mirrors the two calls in Start with the same event, object and method. A listener left behind
// would be called on a destroyed panel.
void CutsceneTest::OnDestroy() {
    EventDispatcher::RemoveEventListener<std::string>(CutsceneStart, {this, &CutsceneTest::hideControls});
    EventDispatcher::RemoveEventListener<std::string>(CutsceneEnd, {this, &CutsceneTest::showControls});
}

void CutsceneTest::showControls(std::string) { controls->SetActive(true); }

void CutsceneTest::hideControls(std::string) { controls->SetActive(false); }

void CutsceneTest::playCutscene() {
    const std::string& text = cutsceneInput->GetText();
    const bool isWholeName = text.starts_with("T_h") || text.starts_with("T_f");
    // Typing 120 plays "T_task120", or "T_side_task120" with the toggle on, while "T_h120" goes
    // through unchanged.
    map::CutsceneManager::Play(isWholeName ? text : (isSide ? "T_side_task" : "T_task") + text);
}

void CutsceneTest::reloadTask() {
    // The number is only a condition; its value is not passed on.
    if (!TryParse<int>(taskInput->GetText())) return;
    map::CutsceneManager::clearAll();
    map::MapManager::ExitMap(true);
}

// Adds the prefix to whatever is typed, so the field takes the bare number and not a whole name.
void TestTaskPlay::TaskPlay() { map::CutsceneManager::Play("T_task" + inputTaskIDField->GetText()); }

void DescribeCutscenePanels(TypeRegistry& types) {
    types.NativeClass<CutsceneTest, engine::Behaviour>("CutsceneTest")
        .Field("controls", &CutsceneTest::controls)
        .Field("currentModified", &CutsceneTest::currentModified)
        .StaticProperty("Task", &CutsceneTest::Task, &CutsceneTest::SetTask)
        .Field("taskInput", &CutsceneTest::taskInput)
        .Field("cutsceneInput", &CutsceneTest::cutsceneInput)
        .Field("sideToggle", &CutsceneTest::sideToggle)
        .Method("playCutscene", &CutsceneTest::playCutscene)
        .Hidden()
        .Method("reloadTask", &CutsceneTest::reloadTask)
        .Hidden();
    types.NativeClass<TestTaskPlay, engine::Behaviour>("TestTaskPlay")
        .Field("inputTaskIDField", &TestTaskPlay::inputTaskIDField)
        .Method("TaskPlay", &TestTaskPlay::TaskPlay)
        .Hidden();
}

}  // namespace brannock::devtools
