// The loading screen, with its bar of segments. It stays in the launch scene, and comes back for a relogin.
#pragma once

#include "base/delegate.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
class Button;
class Tween;
}

namespace brannock::core {

struct LoadingStepParam {
    std::string LoadingStepName;
    float StepProgress01 = 0;
    // The seconds that the bar takes to get there.
    float SetpDuration = 0;
};

class UILoadingLogic : public engine::Behaviour {
public:
    // The one that woke last. Null in a scene without one.
    static const Ref<UILoadingLogic>& Instance() { return m_instance; }

    // These start the first step. The segments that are lit stay lit.
    void InitializeLoadingWithSteps(std::vector<LoadingStepParam> steps, const Action& onFinish = {});
    void InitializeLoadingWithStep(int stepCount, const Action& onFinish = {});
    // Both replace the callback that runs when the bar has arrived. Past the last step nothing moves.
    void NextStep(const Action& onFinish = {});
    void MoveToEnd(const Action& onFinish = {});

    // Neither of these switches a segment off.
    void SetProgress(float fill, float seconds);
    // A fill below 1 also shows the screen.
    void SetProgressImmediately(float fill);
    void SetToFront();

    // Starts the bar again for a relogin, which may ask that the screen stay up for a second.
    void ReLoading(const Action& onFinish = nullptr);
    void Close();
    void SetVersion();

    Action beforeReloadingInit;

private:
    friend void DescribeLoadingScreen(TypeRegistry& types);

    void Awake() override;
    void Start() override;
    void Update() override;
    void DropReferences() override;

    engine::SceneObject& Child(std::string_view path) const;
    void ShowVersionText(const std::string& text) const;
    void StopBar();
    void LightUpTo(int count);

    static inline Ref<UILoadingLogic> m_instance;

    // `m_uiRoot` is the screen's own object, and `m_loadingProgressTransform` the transform of the progress root.
    Ref<engine::SceneObject> m_loadingProgressRootObject;
    Ref<engine::Button> m_btnContactus;
    // `m_loadingProgressObjectList`.
    std::vector<Ref<engine::SceneObject>> m_segments;
    std::vector<LoadingStepParam> loadingStepParams;
    int m_stepIndex = -1;
    // How many segments count as lit.
    int m_currentIndex = 0;
    Action m_onLoadingFinishCallback;
    Ref<engine::Tween> m_progressTweener;

    // A script may switch on this countdown, at whose end the bar fills by itself.
    bool isstartCountTime = false;
    float targetTime = 4;
    // The relogin's wait, and what is left of it while it runs.
    bool iscountWaiting = false;
    float waitingtime = 0;
};

void DescribeLoadingScreen(TypeRegistry& types);

}  // namespace brannock::core
