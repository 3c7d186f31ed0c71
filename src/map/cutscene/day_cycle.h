// Turns the house to night and back: the rooms move to the night camera, a volume blends in, and the lamps light up.
#pragma once

#include "core/utils/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace brannock::map {

class DayCycleController : public core::Singleton<DayCycleController> {
public:
    // A change that is still under way is completed first. Night always takes all the rooms of the map, whatever the
    // objects given.
    void ChangeToNightMode(const std::vector<Ref<engine::SceneObject>>& objects, float fadeTime,
                           const Action& callback = {});
    void ChangeToDayMode(float fadeTime, const Action& callback = {});

    // Night and day in turn, each reached in that many seconds.
    void EnableDayNightCycle(float cycleDuration);
    // Either at day now, or wherever the present half ends.
    void DisableDayNightCycle(bool immediately);

    // The lists are taken anew at the next night.
    bool IsDirty() const { return m_isDirty; }

    // These two stand on a child of the map camera, from the first night on.
    const Ref<engine::Camera>& NightCamera() const { return m_nightModeCamera; }
    const Ref<engine::PostProcessVolume>& Volume() const { return m_postEffectController; }

private:
    void ExecuteDayNightCycle();
    void ReBuildNightModeWidgets();
    void SetUpNightCamera();
    void SetNight(bool isNight);
    void Blend(float from, float to, float fadeTime, const Action& onComplete);
    // Ends a change under way at once, so that its end cannot undo the change asked for after it.
    void CompleteChange();
    void OnCameraSizeChangedHandler(float size);

    // Resources without a "NightLayer" have their nights on the default layer, since no other layer can be drawn.
    const int NightModeLayer = std::max(engine::NameToLayer("NightLayer"), 0);
    Ref<engine::Camera> m_nightModeCamera;
    Ref<engine::PostProcessVolume> m_postEffectController;
    std::vector<Ref<engine::SceneObject>> m_nightModeObjectList;
    std::vector<Ref<engine::SpriteRenderer>> m_nightModeLightRenders;
    // The lamps' own tweens are found by their targets, and stand for `m_fakeLightTweener`.
    Ref<engine::Tween> m_cycleBlendTweener;
    bool m_isDirty = true;
    float m_cycleDuration = 0.6f;
    bool m_enableDayNightCycle = false;
};

void DescribeDayCycle(TypeRegistry& types);

}  // namespace brannock::map
