/*
 * Fades the house between day and night, for cut-scene items or in a repeating cycle. Night
 * collects the rooms and lamps, switches them over and then fades; day fades first and switches
 * back when the fade ends. The controller's lists and blend tween serve one change at a time, so a
 * new change first brings the old one to its end, callback included. The cycle is a chain of such
 * callbacks, kept going by a flag.
 */
#include "map/cutscene/day_cycle.h"

#include "base/reflection/type_registry.h"
#include "core/events/game_events.h"
#include "core/utils/scene_object_util.h"
#include "engine/timeline/timeline.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

using core::GameEvents::CameraEvents::OnMainCameraSizeChangedEvent;
using engine::SpriteRenderer;

// Rooms go to this layer when day returns, whatever layer they were on before the night.
constexpr int kDefaultLayer = 0;

void SetAlpha(SpriteRenderer& light, float alpha) { light.SetColor(light.GetColor().WithAlpha(alpha)); }

class DayMode : public engine::TimelineItem {
public:
    void Trigger() override { DayCycleController::Instance().ChangeToDayMode(FadeDuration); }

    float FadeDuration = 0.6f;
};

// Its list has no say in what turns dark, but it has its place among the cut-scene's stored references.
class NightMode : public engine::TimelineItem, public engine::ReferenceHolder {
public:
    void Trigger() override {
        std::vector<Ref<engine::SceneObject>> objects;
        for (const Ref<engine::Transform>& transform : NightModeTransformList) {
            if (transform) objects.emplace_back(&transform->GetSceneObject());
        }
        DayCycleController::Instance().ChangeToNightMode(objects, FadeDuration);
    }

    std::vector<std::string> Serialize() const override {
        std::vector<std::string> paths;
        std::ranges::transform(NightModeTransformList, std::back_inserter(paths), &engine::ScenePathOf);
        return paths.empty() ? std::vector<std::string>{kNothing} : paths;
    }
    // The list is replaced only while playing. Paths that lead to no object are dropped, so it can
    // end up shorter than the stored one.
    void Deserialize(const std::vector<std::string>& paths, bool isPlaying) override {
        if (!isPlaying) return;
        NightModeTransformList.clear();
        for (const std::string& path : paths) {
            if (const auto found = engine::FindByScenePath(path)) NightModeTransformList.push_back(found);
        }
    }

    float FadeDuration = 0.6f;
    std::vector<Ref<engine::Transform>> NightModeTransformList;
};

}  // namespace

void DayCycleController::ChangeToNightMode(const std::vector<Ref<engine::SceneObject>>& objects, float fadeTime,
                                           const Action& callback) {
    // Has to come before the rebuild: a day fade that is cut short here puts the rooms of the old
    // list back on the default layer, and the lamps' tweens are found through the old list too.
    CompleteChange();
    m_isDirty = true;
    SetUpNightCamera();
    m_nightModeObjectList = objects;
    if (m_isDirty) ReBuildNightModeWidgets();
    // Comes after the rebuild, whose lists it works on, and before the fade, so that the night
    // camera and the volume are on for all of it.
    SetNight(true);
    Blend(0, 1, fadeTime, callback);
}

void DayCycleController::ChangeToDayMode(float fadeTime, const Action& callback) {
    CompleteChange();
    // Night ends before the callback runs: in the cycle the callback starts the next night, which
    // a later switch would turn off again.
    Blend(1, 0, fadeTime, [self = Ref(this), callback] {
        self->SetNight(false);
        callback.CallIfSet();
    });
}

void DayCycleController::SetUpNightCamera() {
    const engine::Camera& main = *MapManager::mapCamera();
    if (!m_nightModeCamera) {
        const auto object = engine::SceneObject::Create("NightCamera", main.GetTransform());
        m_nightModeCamera = object->AddComponent<engine::Camera>();
        m_postEffectController = object->AddComponent<engine::PostProcessVolume>();
        m_postEffectController->isGlobal = true;
        m_postEffectController->weight = 0;
    }
    // Copied again for each night, since the map camera may have changed while it was day.
    m_nightModeCamera->isOrthographic = main.isOrthographic;
    m_nightModeCamera->orthographicSize = main.orthographicSize;
    m_nightModeCamera->nearClipPlane = main.nearClipPlane;
    m_nightModeCamera->farClipPlane = main.farClipPlane;
    m_nightModeCamera->depth = main.depth + 1;
    // It paints the whole picture anew, since the rooms alone would cover the characters.
    m_nightModeCamera->backgroundColor = main.backgroundColor;
    // With a night layer of 8, for example, this adds the bit 256 to what the map camera draws.
    m_nightModeCamera->cullingMask = main.cullingMask | static_cast<int>(1u << NightModeLayer);
}

void DayCycleController::ReBuildNightModeWidgets() {
    m_isDirty = false;
    m_nightModeObjectList = MapManager::ViewRoot()->GetMapAllRoomObjects();
    m_nightModeLightRenders.clear();
    for (const Ref<engine::SceneObject>& object : engine::Scenes::FindAllWithTag("NightModeLight")) {
        if (const auto light = object->GetComponent<SpriteRenderer>())
            SetAlpha(*m_nightModeLightRenders.emplace_back(light), 0);
    }
}

void DayCycleController::SetNight(bool isNight) {
    engine::Shader::SetGlobalKeyword("DARK_NIGHT_ON", isNight);
    if (m_nightModeCamera) m_nightModeCamera->SetEnabled(isNight);
    if (m_postEffectController) m_postEffectController->SetEnabled(isNight);
    for (const Ref<engine::SceneObject>& object : m_nightModeObjectList) {
        if (object) core::SceneObjectUtil::SetLayer(*object, isNight ? NightModeLayer : kDefaultLayer);
    }
    // After the rooms, so that a lamp which is also in their list still ends on the default layer.
    for (const Ref<SpriteRenderer>& light : m_nightModeLightRenders) {
        if (light) light->GetSceneObject().SetLayer(kDefaultLayer);
    }
    // One registration at most: one more for every night would outlive the days that follow.
    OnMainCameraSizeChangedEvent.Remove({this, &DayCycleController::OnCameraSizeChangedHandler});
    if (isNight) OnMainCameraSizeChangedEvent.Add({this, &DayCycleController::OnCameraSizeChangedHandler});
}

// The volume goes from `from` to `to`, but each lamp starts at its present alpha. Before the first
// night there is no volume, and the blend then only times `onComplete`.
void DayCycleController::Blend(float from, float to, float fadeTime, const Action& onComplete) {
    for (const Ref<SpriteRenderer>& light : m_nightModeLightRenders) {
        if (!light) continue;
        engine::TweenValue(light->GetColor().a, to, fadeTime, [light](float alpha) {
            SetAlpha(*light, alpha);
        }).SetTarget(light);
    }
    m_cycleBlendTweener = engine::TweenValue(from, to, fadeTime, [volume = m_postEffectController](float weight) {
                              if (volume) volume->weight = weight;
                          }).OnComplete(onComplete);
}

// The lamps come first, because completing the blend runs its callback, which may start a new
// change with lamp tweens of its own. The member is emptied before the kill for the same reason:
// emptying it afterwards would lose the new blend.
void DayCycleController::CompleteChange() {
    for (const Ref<SpriteRenderer>& light : m_nightModeLightRenders) {
        if (light) engine::KillTweens(*light, true);
    }
    if (const Ref<engine::Tween> blend = std::exchange(m_cycleBlendTweener, nullptr)) blend->Kill(true);
}

void DayCycleController::OnCameraSizeChangedHandler(float size) {
    if (m_nightModeCamera) m_nightModeCamera->orthographicSize = size;
}

void DayCycleController::EnableDayNightCycle(float cycleDuration) {
    // Or the end of a half that is under way would start a second cycle.
    m_enableDayNightCycle = false;
    CompleteChange();
    m_cycleDuration = cycleDuration;
    m_enableDayNightCycle = true;
    ExecuteDayNightCycle();
}

// With a duration of 5, night is reached after 5 seconds and day after 10, and then this runs
// again. The flag is asked at both turns, so a cycle disabled during the first half stays at
// night.
void DayCycleController::ExecuteDayNightCycle() {
    if (!m_enableDayNightCycle) return;
    ChangeToNightMode({}, m_cycleDuration, [self = Ref(this)] {
        if (self->m_enableDayNightCycle)
            self->ChangeToDayMode(self->m_cycleDuration, {self.Get(), &DayCycleController::ExecuteDayNightCycle});
    });
}

void DayCycleController::DisableDayNightCycle(bool immediately) {
    // Lowered first, since the change to day completes the half under way, whose callback would
    // otherwise carry the cycle on.
    m_enableDayNightCycle = false;
    if (immediately) ChangeToDayMode(0);
}

void DescribeDayCycle(TypeRegistry& types) {
    types.NativeClass<DayMode, engine::TimelineItem>("DayMode").Field("FadeDuration", &DayMode::FadeDuration);
    types.NativeClass<NightMode, engine::TimelineItem>("NightMode")
        .Field("FadeDuration", &NightMode::FadeDuration)
        .Field("NightModeTransformList", &NightMode::NightModeTransformList);
}

}  // namespace brannock::map
