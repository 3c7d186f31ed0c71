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

    bool IsStartAutoPlot() const { return m_isStartAutoPlot; }
    void SetIsStartAutoPlot(bool isOn);

    bool IsStartAutoTriggerPlot = false;
    // These two tell the scripts what to choose.
    int TriggerTaskHouseID = 1;
    int nowChooseSkinIndex = 0;

private:
    struct AutoPlotEvent {
        Action callback;
        float delayTime = 0, nowTime = 0;
    };

    void Awake() override;
    void Update() override;
    void DropReferences() override { m_events.clear(); }

    bool m_isStartAutoPlot = false, m_hasEnteredTaskBoard = false;
    std::vector<AutoPlotEvent> m_events;
};

// Clicks through the dialogues and task screens of a cut-scene.
class CutsceneAutoRun : public core::D_MonoSingleton<CutsceneAutoRun> {
public:
    void startRunning() {
        m_isStarted = true;
        m_counter = clickDelta;
    }
    void stopRunning() { m_isStarted = false; }

    // A screen that is done is left alone, until another comes or the lock runs out.
    bool topDone() const { return m_isTopDone; }
    void SetTopDone(bool isDone) {
        m_isTopDone = isDone;
        m_lockCounter = lockDetectDelta;
    }

    // In unscaled seconds: between two looks, and of the lock.
    float clickDelta = 0.3f, lockDetectDelta = 2;
    // Its last child is the topmost screen.
    Ref<engine::Transform> commonLayer;

private:
    void Update() override;
    void LookAtTop();

    float m_counter = 0, m_lockCounter = 0;
    bool m_isStarted = false, m_isTopDone = false;
    std::string m_topName;
};

void DescribeAutoPlay(TypeRegistry& types);

}  // namespace brannock::devtools
