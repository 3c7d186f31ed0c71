/*
 * Plays the story by itself in two independent ways. AutoPlotTools takes callbacks through
 * CheckAndGoOn, queues those that its switches allow, and runs each from Update when its delay is
 * over. CutsceneAutoRun instead looks at the topmost child of commonLayer at intervals and clicks
 * the button that fits the screen's name. A done mark with a timed lock keeps it from clicking a
 * finished screen at every look.
 */
#include "devtools/story/auto_play.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"
#include "engine/frame.h"
#include "engine/ui/selectable.h"

namespace brannock::devtools {
namespace {

Ref<AutoPlotTools> g_autoPlotTools;

void Click(const Ref<engine::Transform>& button) { button->GetComponent<engine::Button>()->onClick(); }

void FinishTask(engine::Transform& screen) {
    Click(screen.Find("Bg"));
    Click(screen.Find("Button_NeedCoin"));
}

}  // namespace

const Ref<AutoPlotTools>& AutoPlotTools::Instance() { return g_autoPlotTools; }

// A later instance replaces an earlier one, so callers of Instance always reach the newest.
void AutoPlotTools::Awake() { g_autoPlotTools = this; }

// Switching off forgets the visit to the task board, so the next run waits for the board again.
// Callbacks already in the queue stay there and still run.
void AutoPlotTools::SetIsStartAutoPlot(bool isOn) {
    isStartAutoPlot = isOn;
    if (!isOn) isHasBeenEnterTaskboardUi = false;
}

void AutoPlotTools::CheckAndGoOn(const Action& callback, bool isFromTaskBoard, AutoFromStep step, float delay,
                                 AutoType type) {
    // Noted before any switch is tested, so a visit to the board counts even while the main
    // story's switch is off.
    isHasBeenEnterTaskboardUi |= isFromTaskBoard;
    const bool isMainStep = type == AutoType::normalTask && isStartAutoPlot && isHasBeenEnterTaskboardUi;
    if (isMainStep) core::Qel_Test::Log("自动剧情:     " + ToText(step));
    // A callback that passes none of the three cases is dropped, not kept for later. Universal
    // needs either switch and, unlike normalTask, no visit to the board.
    if (isMainStep || (type == AutoType::triggerTask && isStartAutoTriggerPlot) ||
        (type == AutoType::Universal && (isStartAutoPlot || isStartAutoTriggerPlot))) {
        m_events.push_back({callback, delay});
        isStartCheck = true;
    }
}

bool AutoPlotTools::AutoPlotEvent::UpdateAndCheck() {
    nowTime += engine::Time::Delta();
    // With a delay of 0.5 and frames of 0.2, the sum reaches 0.2, 0.4 and 0.6, so the callback
    // runs in the third frame. A delay of 0 runs at the first check.
    if (nowTime < delayTime) return false;
    callback.CallIfSet();
    return true;
}

// Newest first. What a callback queues waits for the next frame. An entry is out of the list while its callback
// runs, since the callback may change the list, and so one whose callback fails does not run again every frame.
void AutoPlotTools::Update() {
    if (!isStartCheck) return;
    eventLengthTemp = static_cast<int>(m_events.size()) - 1;
    // Counting down from the old end keeps new entries out of this pass. With three events, the
    // one at 2 is taken out, its callback appends another at 2, and the loop goes on with 1. A
    // callback may also destroy this object, which ends the loop.
    for (int i = eventLengthTemp; i >= 0 && !IsDestroyed(); --i) {
        if (static_cast<size_t>(i) >= m_events.size()) continue;  // A callback emptied the list.
        AutoPlotEvent event = std::move(m_events[i]);
        m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(i));
        // Only an event that is not yet due comes back, and its callback has not run, so the list
        // is unchanged since the erase and the event regains its old place.
        if (!event.UpdateAndCheck())
            m_events.insert(m_events.begin() + static_cast<std::ptrdiff_t>(i), std::move(event));
    }
}

// Two countdowns run here: counter spaces the looks, and lockCounter limits how long a done mark
// holds. While a look is due but the layer is empty, the early return holds the lock still as
// well.
void CutsceneAutoRun::Update() {
    if (!started || !commonLayer) return;
    if (counter > 0) {
        counter -= engine::Time::UnscaledDelta();
    } else if (commonLayer->ChildCount() == 0) {
        return;
    } else {
        counter = clickDelta;  // First, so that a look that fails is not repeated in every frame.
        LookAtTop();
    }
    // When the lock runs out, the mark is cleared and the lock starts anew, so a finished screen
    // that is still on top gets clicked again.
    lockCounter > 0 ? void(lockCounter -= engine::Time::UnscaledDelta()) : SetTopDone(false);
}

void CutsceneAutoRun::LookAtTop() {
    topUI = commonLayer->Children().back();
    const Ref<engine::Transform> top = topUI;
    const std::string name = top->Name();
    // Stores the new name and compares the old one in a single step. Two screens of the same name
    // in a row count as one, so the second waits for the lock if the first was done.
    if (std::exchange(topName, name) != name) SetTopDone(false);
    if (mTopDone) return;

    if (name == "UIDialog") {
        // Not marked as done, so a dialogue is clicked again at each look until it is gone.
        Click(top->Find("SkipDialogBtn"));
    } else if (name == "UITaskTip") {
        // The button belongs to the screen just below the tip: with three children in the layer,
        // that is the one at index 1.
        Click(commonLayer->GetChild(commonLayer->ChildCount() - 2).Find("SkipDialogBtn"));
    } else if (name == "UIFinishTask") {
        FinishTask(*top);
        SetTopDone(true);
    } else if (name == "UIMainGameView" || name == "UISetName" || name == "UIBindFacebook" || name == "UIRateTips") {
        // These screens get no click; they are only marked, which leaves them to the player.
        SetTopDone(true);
    }
}

void DescribeAutoPlay(TypeRegistry& types) {
    using enum AutoType;
    using enum AutoFromStep;
    types.Enum<AutoType>("AutoType",
                         {{"normalTask", normalTask}, {"triggerTask", triggerTask}, {"Universal", Universal}});
    types.Enum<AutoFromStep>("AutoFromStep", {{"mainState", mainState},
                                              {"taskUi", taskUi},
                                              {"getRewardPackage", getRewardPackage},
                                              {"boyFriendPackage", boyFriendPackage},
                                              {"dialogUi", dialogUi},
                                              {"setSkinUi", setSkinUi},
                                              {"town", town}});
    // IsStartAutoPlot goes through its setter, so switching it off from a script also forgets the
    // visit to the board.
    types.Class<AutoPlotTools, engine::Behaviour>("AutoPlotTools")
        .StaticProperty("Instance", &AutoPlotTools::Instance)
        .Method("CheckAndGoOn", &AutoPlotTools::CheckAndGoOn, {"callback", "isFromTaskBoard", "step", "delay", "type"})
        .Property("IsStartAutoPlot", &AutoPlotTools::IsStartAutoPlot, &AutoPlotTools::SetIsStartAutoPlot)
        .Property("IsStartAutoTriggerPlot", &AutoPlotTools::IsStartAutoTriggerPlot,
                  &AutoPlotTools::SetIsStartAutoTriggerPlot)
        .Property("TriggerTaskHouseID", &AutoPlotTools::TriggerTaskHouseID, &AutoPlotTools::SetTriggerTaskHouseID)
        .Property("nowChooseSkinIndex", &AutoPlotTools::nowChooseSkinIndex);
    types.Class<CutsceneAutoRun, engine::Behaviour>("CutsceneAutoRun")
        .StaticProperty("Instance", &CutsceneAutoRun::Instance)
        .Field("clickDelta", &CutsceneAutoRun::clickDelta)
        .Field("lockDetectDelta", &CutsceneAutoRun::lockDetectDelta)
        .Property("commonLayer", &CutsceneAutoRun::commonLayer)
        .Stored()
        .Property("topDone", &CutsceneAutoRun::topDone, &CutsceneAutoRun::SetTopDone)
        .Method("startRunning", &CutsceneAutoRun::startRunning)
        .Method("stopRunning", &CutsceneAutoRun::stopRunning);
}

}  // namespace brannock::devtools
