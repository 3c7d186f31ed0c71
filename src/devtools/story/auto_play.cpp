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

// The button may lie on the background, which need not be a button itself.
void FinishTask(engine::Transform& screen) {
    const Ref<engine::Transform> background = screen.Find("Bg"), onBackground = background->Find("Button_NeedCoin");
    if (background->GetComponent<engine::Button>()) Click(background);
    Click(onBackground ? onBackground : screen.Find("Button_NeedCoin"));
}

}  // namespace

const Ref<AutoPlotTools>& AutoPlotTools::Instance() { return g_autoPlotTools; }

void AutoPlotTools::Awake() { g_autoPlotTools = this; }

void AutoPlotTools::SetIsStartAutoPlot(bool isOn) {
    m_isStartAutoPlot = isOn;
    if (!isOn) m_hasEnteredTaskBoard = false;
}

void AutoPlotTools::CheckAndGoOn(const Action& callback, bool isFromTaskBoard, AutoFromStep step, float delay,
                                 AutoType type) {
    m_hasEnteredTaskBoard |= isFromTaskBoard;
    const bool isMainStep = type == AutoType::normalTask && m_isStartAutoPlot && m_hasEnteredTaskBoard;
    if (isMainStep) core::Qel_Test::Log("自动剧情:     " + ToText(step));
    if (isMainStep || (type == AutoType::triggerTask && IsStartAutoTriggerPlot) ||
        (type == AutoType::Universal && (m_isStartAutoPlot || IsStartAutoTriggerPlot)))
        m_events.push_back({callback, delay});
}

// Newest first. What a callback queues waits for the next frame.
void AutoPlotTools::Update() {
    for (size_t i = m_events.size(); i-- > 0 && !IsDestroyed();) {
        AutoPlotEvent& event = m_events[i];
        event.nowTime += engine::Time::Delta();
        if (event.nowTime < event.delayTime) continue;
        const Action callback = event.callback;
        m_events.erase(m_events.begin() + i);
        Guarded([&] { callback.CallIfSet(); });
    }
}

void CutsceneAutoRun::Update() {
    if (!m_isStarted || !commonLayer) return;
    if (m_counter > 0) {
        m_counter -= engine::Time::UnscaledDelta();
    } else if (commonLayer->ChildCount() == 0) {
        return;
    } else {
        m_counter = clickDelta;  // First, so that a look that fails is not repeated in every frame.
        LookAtTop();
    }
    m_lockCounter > 0 ? void(m_lockCounter -= engine::Time::UnscaledDelta()) : SetTopDone(false);
}

void CutsceneAutoRun::LookAtTop() {
    const Ref<engine::Transform> top = commonLayer->Children().back();
    const std::string name = top->Name();
    if (std::exchange(m_topName, name) != name) SetTopDone(false);
    if (m_isTopDone) return;

    if (name == "UIDialog") {
        Click(top->Find("SkipDialogBtn"));
    } else if (name == "UITaskTip") {
        Click(commonLayer->GetChild(commonLayer->ChildCount() - 2).Find("SkipDialogBtn"));
    } else if (name == "UIFinishTask") {
        FinishTask(*top);
        SetTopDone(true);
    } else if (name == "UIMainGameView" || name == "UISetName" || name == "UIBindFacebook" || name == "UIRateTips") {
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
    types.Class<AutoPlotTools, engine::Behaviour>("AutoPlotTools")
        .StaticProperty("Instance", &AutoPlotTools::Instance)
        .Method("CheckAndGoOn", &AutoPlotTools::CheckAndGoOn)
        .Property("IsStartAutoPlot", &AutoPlotTools::IsStartAutoPlot, &AutoPlotTools::SetIsStartAutoPlot)
        .Property("IsStartAutoTriggerPlot", &AutoPlotTools::IsStartAutoTriggerPlot)
        .Property("TriggerTaskHouseID", &AutoPlotTools::TriggerTaskHouseID)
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
