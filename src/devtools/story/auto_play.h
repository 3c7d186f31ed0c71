// Running through the story without playing it by hand.
#pragma once

#include "core/utils/singleton.h"

namespace brannock::devtools {

enum class AutoType { normalTask, triggerTask, Universal };
enum class AutoFromStep { mainState, taskUi, getRewardPackage, boyFriendPackage, dialogUi, setSkinUi, town };

// At each step of the story the scripts offer it what a player would do next. It does that only while it is on.
class AutoPlotTools : public engine::Behaviour {
public:
    // The one that woke last, or null.
    static const Ref<AutoPlotTools>& Instance();

    // The main story goes on by itself only from the first time that the task board asks.
    void CheckAndGoOn(const Action& callback, bool isFromTaskBoard, AutoFromStep step, float delay, AutoType type);

    bool IsStartAutoPlot() const { return isStartAutoPlot; }
    void SetIsStartAutoPlot(bool isOn);

    bool IsStartAutoTriggerPlot() const { return isStartAutoTriggerPlot; }
    void SetIsStartAutoTriggerPlot(bool isOn) { isStartAutoTriggerPlot = isOn; }
    // These two tell the scripts what to choose.
    int TriggerTaskHouseID() const { return triggerTaskHouseID; }
    void SetTriggerTaskHouseID(int houseId) { triggerTaskHouseID = houseId; }
    int nowChooseSkinIndex = 0;

private:
    struct AutoPlotEvent {
        // Advances by the frame's time; once due, runs the callback and is true.
        bool UpdateAndCheck();

        Action callback;
        float delayTime = 0, nowTime = 0;
    };

    void Awake() override;
    void Update() override;
    void DropReferences() override { m_events.clear(); }

    bool isStartAutoPlot = false, isStartAutoTriggerPlot = false, isHasBeenEnterTaskboardUi = false;
    int triggerTaskHouseID = 1;
    std::vector<AutoPlotEvent> m_events;
    // Made empty and never used.
    std::vector<AutoPlotEvent> m_events_triggerTask;
    // Set by the first continuation; from then on the queue is served every frame.
    bool isStartCheck = false;
    // The queue's last index when this frame's pass began.
    int eventLengthTemp = 0;
};

// Clicks through the dialogues and task screens of a cut-scene.
class CutsceneAutoRun : public core::D_MonoSingleton<CutsceneAutoRun> {
public:
    void startRunning() {
        started = true;
        counter = clickDelta;
    }
    void stopRunning() { started = false; }

    // A screen that is done is left alone, until another comes or the lock runs out.
    bool topDone() const { return mTopDone; }
    void SetTopDone(bool isDone) {
        mTopDone = isDone;
        lockCounter = lockDetectDelta;
    }

    // In unscaled seconds: between two looks, and of the lock.
    float clickDelta = 0.3f, lockDetectDelta = 2;
    // Its last child is the topmost screen.
    Ref<engine::Transform> commonLayer;

private:
    void Update() override;
    void LookAtTop();

    float counter = 0, lockCounter = 0;
    bool started = false, mTopDone = false;
    Ref<engine::Transform> topUI;
    std::string topName;
};

void DescribeAutoPlay(TypeRegistry& types);

}  // namespace brannock::devtools
