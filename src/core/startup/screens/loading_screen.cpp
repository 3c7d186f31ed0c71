/*
 * Drives the loading bar, a row of segments that light up one after another, together with the
 * version text and the contact button. A list of steps is installed first; NextStep and MoveToEnd
 * choose a fill and a duration, SetProgress tweens the number of lit segments towards it, and the
 * stored callback runs when the tween completes. Start must have run before steps are installed,
 * since it looks up the progress root and the segments. Update handles two countdowns, one that
 * fills the bar and one that holds back closing during a relogin.
 */
#include "core/startup/screens/loading_screen.h"

#include "base/date_time.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/startup/version_helper.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/support/help_desk.h"

namespace brannock::core {
namespace {

constexpr int kSegmentCount = 18;
// The fill that one segment stands for, 1/18, so it has to change together with kSegmentCount.
// Fills are rounded up to whole segments: 0.1 is 1.8 segments and lights 2, while 0.5 lights 9.
constexpr float PROGRESS_LENGHT = 0.055555556f;
constexpr const char* kProgressRoot = "Main/loading_progress";
constexpr float kRandomStepSeconds = 5, kMoveToEndSeconds = 0.2f, kAutoFinishSeconds = 4, kReloginWaitSeconds = 1;
// Caps the list that InitializeLoadingWithStep builds, however large a count it is given.
constexpr int kMostRandomSteps = 1000;

// A fill above 1 lights them all; one below 0 lights none, and counts below 0.
int SegmentsFor(float fill) { return CeilToInt(std::min(fill, 1.f) / PROGRESS_LENGHT); }

void Trace(std::string_view call) {
    Qel_Test::Log(fmt::format(" UILoadingLogin ===>>> {}{}", call, DateTime::Now().Format("yyyy-MM-dd HH:mm:ss")));
}

void OnBtnContactUsClick() { platform::ZendeskComponent::Instance().SetZendeskActive(true); }

}  // namespace

engine::SceneObject& UILoadingLogic::Child(std::string_view path) const {
    const Ref<engine::Transform> child = GetTransform().Find(path);
    // Names the path, so that a screen whose layout lacks a child can be told from any other null
    // reference.
    if (!child) throw Error(ErrorKind::NullReference, fmt::format("The loading screen has no '{}'.", path));
    return child->GetSceneObject();
}

void UILoadingLogic::Awake() { m_instance = this; }

void UILoadingLogic::Start() {
    m_loadingProgressRootObject = Child(kProgressRoot);
    m_btnContactus = Child("Main/btn_contactus").GetComponent<engine::Button>();
    // The segments are the children named "0" to "17" of the progress root, and their order here
    // is the order in which they light up.
    for (int i = 0; i < kSegmentCount; ++i) m_segments.push_back(Child(fmt::format("{}/{}", kProgressRoot, i)));
    ShowVersionText("V " + engine::Application::Version());
    m_btnContactus->onClick.Add(&OnBtnContactUsClick);
    InitializeLoadingWithStep(4);
    // Has to follow the call above, which switches the progress root on. The bar's default steps
    // are thus installed and running, but out of sight.
    m_loadingProgressRootObject->SetActive(false);
}

void UILoadingLogic::Update() {
    const float elapsed = engine::Time::Delta();
    // The time runs down only while the flag is on, because the subtraction is skipped otherwise.
    if (isstartCountTime && (targetTime -= elapsed) <= 0) {
        // Passing the stored callback on keeps it, since MoveToEnd replaces it with its argument.
        MoveToEnd(m_onLoadingFinishCallback);
        targetTime = kAutoFinishSeconds;
        isstartCountTime = false;
    }
    if (iscountWaiting && (waitingtime -= elapsed) <= 0) {
        PublicTools::Instance().uiloadingIsNeedWaiting = false;
        // Must be cleared before Close, which returns without doing anything while the wait is on.
        iscountWaiting = false;
        Close();
    }
}

void UILoadingLogic::DropReferences() {
    // The tween's functions hold a reference to this screen, so a tween left running would keep it
    // alive.
    StopBar();
    m_segments.clear();
    m_loadingProgressRootObject = nullptr;
    m_btnContactus = nullptr;
    m_onLoadingFinishCallback = beforeReloadingInit = nullptr;
}

void UILoadingLogic::InitializeLoadingWithSteps(std::vector<LoadingStepParam> steps, const Action& onFinish) {
    m_loadingProgressRootObject->SetActive(true);
    // With steps in the list, NextStep replaces this tween at once. With an empty list it is the
    // one that stays, and its completion is what calls onFinish.
    SetProgress(0, 0);
    loadingStepParams = std::move(steps);
    // NextStep counts up before it reads, so -1 makes it begin with step 0.
    m_stepIndex = -1;
    NextStep(onFinish);
}

void UILoadingLogic::InitializeLoadingWithStep(int stepCount, const Action& onFinish) {
    stepCount = std::min(stepCount, kMostRandomSteps);
    std::vector<LoadingStepParam> steps;
    // The first target is random between 0.1 and 0.8. With a count of 1 it is the whole list, so
    // the bar stops short of full; a count of 0 or less gives no steps.
    if (stepCount > 0) steps.push_back({"Step1", Random::Range(0.1f, 0.8f), kRandomStepSeconds});
    // Each middle step starts its range at the target before it, so the bar never has to go back.
    // A count of 4 gives Step1, two of Step2, and Step3 at full.
    for (int i = 2; i < stepCount; ++i) {
        steps.push_back({"Step2", Random::Range(steps.back().StepProgress01, 0.9f), kRandomStepSeconds});
    }
    if (stepCount > 1) steps.push_back({"Step3", 1, kRandomStepSeconds});
    InitializeLoadingWithSteps(std::move(steps), onFinish);
}

void UILoadingLogic::NextStep(const Action& onFinish) {
    // Replaced even when no step is left. A tween that is still running reads the callback at its
    // end and so calls the new one, or nothing if the argument was left out.
    m_onLoadingFinishCallback = onFinish;
    Trace("NextStep()------*******");
    // With four steps, the fifth call raises the index to 4 and stops here. The index goes on
    // rising until SetToFront or a new list resets it.
    if (++m_stepIndex >= std::ssize(loadingStepParams)) return;
    const LoadingStepParam& step = loadingStepParams[m_stepIndex];
    SetProgress(step.StepProgress01, step.SetpDuration);
}

void UILoadingLogic::MoveToEnd(const Action& onFinish) {
    m_onLoadingFinishCallback = onFinish;
    Trace("MoveToEnd()------*******");
    // The step index is left alone, so a later NextStep goes on with the next step in the list.
    SetProgress(1, kMoveToEndSeconds);
}

// Even a tween of no length ends on the next frame: steps installed at once replace it before it can call back.
void UILoadingLogic::SetProgress(float fill, float seconds) {
    StopBar();
    const Ref<UILoadingLogic> self = this;
    const auto light = [self](float count) { self->LightUpTo(RoundToInt(count)); };
    // The tween runs over the count of segments, from the present one to the target: with 2 lit, a
    // fill of 0.5 goes from 2 to 9 over the given seconds.
    m_progressTweener =
        engine::TweenValue<float>(m_currentIndex, SegmentsFor(fill), seconds, light).SetOwner(self).OnComplete([self] {
            // Read at completion and not cleared, so a further SetProgress without a new callback
            // runs the same one again.
            self->m_onLoadingFinishCallback.CallIfSet();
        });
}

void UILoadingLogic::SetProgressImmediately(float fill) {
    if (fill < 1) GetSceneObject().SetActive(true);
    // A tween left running would go on from its own count and overwrite the one set here. The
    // finish callback is not called on this path.
    StopBar();
    LightUpTo(SegmentsFor(fill));
}

void UILoadingLogic::StopBar() {
    // The member is emptied before the kill, so nothing that runs during it finds the old tween
    // there. Calling this without a tween does nothing.
    if (const auto tween = std::exchange(m_progressTweener, nullptr)) tween->Kill();
}

void UILoadingLogic::LightUpTo(int count) {
    m_currentIndex = count;
    // Only ever switches on. A negative count skips the loop but is still stored as the start of
    // the next tween.
    for (int i = 0; i < count; ++i) At(m_segments, i)->SetActive(true);
}

void UILoadingLogic::SetToFront() {
    // The one place that switches segments off. The installed steps are kept, and with the index
    // at -1 they play again from the first.
    for (const Ref<engine::SceneObject>& segment : m_segments) segment->SetActive(false);
    m_currentIndex = 0;
    m_stepIndex = -1;
}

// The callback is not used.
void UILoadingLogic::ReLoading(const Action& /*onFinish*/) {
    // A second relogin during the wait does not restart it, so the screen is not held longer than
    // the first one asked for.
    if (PublicTools::Instance().uiloadingIsNeedWaiting && !iscountWaiting) {
        iscountWaiting = true;
        waitingtime = kReloginWaitSeconds;
    }
    SetToFront();
    beforeReloadingInit.CallIfSet();
    // Each call replaces the tween before it, so the bar heads straight for the last step reached:
    // from -1 the index ends at 2, the third step. The calls also clear the finish callback.
    for (int i = 0; i < 3; ++i) NextStep();
}

void UILoadingLogic::Close() {
    // During the relogin's wait the request to close is ignored; Update closes the screen itself
    // when the time is up.
    if (iscountWaiting) return;
    Trace("Close() **********************");
    GetSceneObject().SetActive(false);
    // The tween is not stopped here, so without this its end could still call back for a screen
    // that is already closed.
    m_onLoadingFinishCallback = nullptr;
}

void UILoadingLogic::SetVersion() { ShowVersionText(BrannockVersionHelper::VersionStr()); }

void UILoadingLogic::ShowVersionText(const std::string& text) const {
    Child("Version").GetComponent<engine::TextGraphic>()->SetText(text);
}

void DescribeLoadingScreen(TypeRegistry& types) {
    types.Class<LoadingStepParam>("LoadingStepParam")
        .Constructor<>()
        .Property("LoadingStepName", &LoadingStepParam::LoadingStepName)
        .Property("StepProgress01", &LoadingStepParam::StepProgress01)
        .Property("SetpDuration", &LoadingStepParam::SetpDuration);
    using Screen = UILoadingLogic;
    types.Class<Screen, engine::Behaviour>("UILoadingLogic")
        .StaticProperty("Instance", &Screen::Instance)
        .Property("beforeReloadingInit", &Screen::beforeReloadingInit)
        .Property("isstartCountTime", &Screen::isstartCountTime)
        .Property("targetTime", &Screen::targetTime)
        .Property("iscountWaiting", &Screen::iscountWaiting)
        .Property("waitingtime", &Screen::waitingtime)
        .Method("InitializeLoadingWithSteps", &Screen::InitializeLoadingWithSteps, {"steps", "onFinish"}, {nullptr})
        .Method("InitializeLoadingWithStep", &Screen::InitializeLoadingWithStep, {"stepCount", "onFinish"}, {nullptr})
        .Method("NextStep", &Screen::NextStep, {"onFinish"}, {nullptr})
        .Method("MoveToEnd", &Screen::MoveToEnd, {"onFinish"}, {nullptr})
        .Method("SetProgress", &Screen::SetProgress, {"fill", "seconds"})
        .Method("SetProgressImmediately", &Screen::SetProgressImmediately, {"fill"})
        .Method("SetToFront", &Screen::SetToFront)
        .Method("ReLoading", &Screen::ReLoading, {"onFinish"}, {nullptr})
        .Method("Close", &Screen::Close)
        .Method("SetVersion", &Screen::SetVersion);
}

}  // namespace brannock::core
