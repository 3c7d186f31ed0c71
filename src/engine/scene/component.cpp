/*
 * Drives behaviours through their life and through the steps of each frame. `FollowState` compares
 * what a behaviour is with what its object and its enabled flag ask, wakes it, and enlists it when
 * it goes live; one static list per step then visits it in that step's phase. Two masks in the
 * behaviour join these halves: the steps it still wants and the lists that hold it. A behaviour
 * leaves a list only at the end of that list's run.
 */
#include "engine/scene/component.h"

#include <array>
#include <typeinfo>

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/scene_object.h"

namespace brannock::engine {
namespace {

// A step may destroy its own behaviour, and still runs on to its next wait.
Routine KeepingInMemory([[maybe_unused]] Ref<Behaviour> owner, Routine routine) { co_await std::move(routine); }

}  // namespace

// The behaviours that one step of the frame visits.
class BehaviourList {
public:
    // A class's steps that only its first behaviour was listed for: a house of furniture is made of thousands.
    using Steps = std::array<bool, Behaviour::kStepCount>;
    // Keyed by the dynamic class, so a class that forgoes a step does not silence a derived one
    // that overrides it.
    static boost::unordered_flat_map<const std::type_info*, Steps>& Forgone() {
        static boost::unordered_flat_map<const std::type_info*, Steps> forgone;
        return forgone;
    }

    static void Enlist(Behaviour& behaviour) {
        // Made on the first call and never moved, since each list registers its own address with
        // its phase.
        static BehaviourList lists[] = {{Behaviour::kFixedUpdate, Phase::FixedStep, &Behaviour::FixedUpdate},
                                        {Behaviour::kStart, Phase::Start, &Behaviour::Start},
                                        {Behaviour::kUpdate, Phase::Update, &Behaviour::Update},
                                        {Behaviour::kAnimate, Phase::Animation, &Behaviour::Animate},
                                        {Behaviour::kLateUpdate, Phase::LateUpdate, &Behaviour::LateUpdate}};
        const auto forgone = Forgone().find(&typeid(behaviour));
        for (BehaviourList& list : lists) {
            if (forgone != Forgone().end() && forgone->second[list.m_step])
                Behaviour::Mark(behaviour.m_wantsSteps, list.m_step, false);
            // One that was disabled and enabled again before the list's next run is still in it,
            // and keeps its place.
            if (!behaviour.WantsStep(list.m_step) || behaviour.IsListed(list.m_step)) continue;
            Behaviour::Mark(behaviour.m_listedSteps, list.m_step, true);
            // Not straight into `m_behaviours`, since a visit may enable others while `Run`
            // iterates over it.
            list.m_newcomers.push_back(behaviour);
        }
    }

private:
    BehaviourList(Behaviour::Step step, Phase phase, void (Behaviour::*notice)()) : m_step(step), m_notice(notice) {
        OnPhase(phase).Add({this, &BehaviourList::Run});
    }

    void Run() {
        // What a `Start` enables starts in the same frame.
        do {
            Admit();
            for (const Ref<Behaviour>& behaviour : m_behaviours) Visit(*behaviour.Get());
            // Writes only to those that leave, so that the others' memory stays as it is.
            std::erase_if(m_behaviours, [&](const Ref<Behaviour>& listed) {
                Behaviour& behaviour = *listed.Get();
                // A visit by the `Start` list clears that step's bit, so a started behaviour
                // leaves here. One disabled before its start leaves with the bit still set, and is
                // listed again when next enabled.
                if (behaviour.m_isLive && behaviour.WantsStep(m_step)) return false;
                Behaviour::Mark(behaviour.m_listedSteps, m_step, false);
                return true;
            });
        } while (m_step == Behaviour::kStart && !m_newcomers.empty());
    }

    void Admit() {
        if (m_newcomers.empty()) return;
        std::ranges::move(m_newcomers, std::back_inserter(m_behaviours));
        m_newcomers.clear();
        const auto order = [](const Ref<Behaviour>& behaviour) { return behaviour.Get()->UpdateOrder(); };
        // With orders 0, 0, 5 and a newcomer of 0, the newcomer goes third, ahead of the 5. Orders
        // are read only here, so a changed one has no effect until another newcomer is admitted.
        if (!std::ranges::is_sorted(m_behaviours, {}, order)) std::ranges::stable_sort(m_behaviours, {}, order);
    }

    void Visit(Behaviour& behaviour) const {
        const bool awaitsStart = behaviour.WantsStep(Behaviour::kStart);
        // Until `Start` has run, only the `Start` list gets past this; afterwards only the others
        // do. A behaviour enabled during the update phase thus has its `Start` before its first
        // `Update`.
        if (!behaviour.m_isLive || awaitsStart != (m_step == Behaviour::kStart)) return;
        // Cleared before the call, so that a `Start` that throws is not repeated.
        Behaviour::Mark(behaviour.m_wantsSteps, Behaviour::kStart, false);
        Guarded([&] { (behaviour.*m_notice)(); });
    }

    Behaviour::Step m_step;
    void (Behaviour::*m_notice)();
    std::vector<Ref<Behaviour>> m_behaviours, m_newcomers;
};

void Behaviour::Forgo(Step step) {
    Mark(m_wantsSteps, step, false);
    BehaviourList::Forgone()[&typeid(*this)][step] = true;
}

SceneObject& Component::GetSceneObject() const { return *m_sceneObject; }

Transform& Component::GetTransform() const { return m_sceneObject->GetTransform(); }

const std::string& Component::Name() const { return m_sceneObject->Name(); }

void Component::SetName(const std::string& name) { m_sceneObject->SetName(name); }

void Component::DestroyNow() {
    // `Finish` marks the component destroyed before `Detach`, so a second call ends here, even one
    // made from within `Detach`.
    if (IsDestroyed()) return;
    Finish();
    if (m_sceneObject) m_sceneObject->Detach(*this);
}

void Behaviour::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // Before `Awake` the flag is only stored; `FollowState` reads it when the object is first
    // active.
    if (m_isAwake) FollowState();
}

void Behaviour::FollowState() {
    // Asked anew each time, because `Awake` may itself deactivate the object or retire this
    // behaviour.
    const auto isActive = [&] { return !m_isRetired && GetSceneObject().IsActiveInHierarchy(); };
    if (!m_isAwake && isActive()) {
        m_isAwake = true;
        Guarded([&] { Awake(); });
    }
    // Disabling the behaviour alone does not stop its routines; an inactive object or retirement
    // does.
    if (!isActive()) StopAllRoutines();

    if (m_isLive == (m_isEnabled && isActive())) return;
    // Changed before the notice, so that a `SetEnabled(false)` inside `OnEnable` finds the
    // behaviour live and sends `OnDisable` at once. It is listed by then, but visits pass over it.
    m_isLive = !m_isLive;
    if (m_isLive) BehaviourList::Enlist(*this);
    Guarded([&] { m_isLive ? OnEnable() : OnDisable(); });
}

void Behaviour::Retire() {
    // Set first, so that `FollowState` sees an inactive behaviour: it stops the routines, sends
    // `OnDisable` if live, and can no longer wake it.
    if (std::exchange(m_isRetired, true)) return;
    FollowState();
    if (m_isAwake) Guarded([&] { OnDestroy(); });
}

void Behaviour::DestroyNow() {
    Retire();
    Component::DestroyNow();
}

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    if (m_isRetired || !GetSceneObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '{}'.", Name());
        return nullptr;
    }
    if (!m_routines) m_routines = std::make_unique<std::vector<Ref<RunningRoutine>>>();
    std::erase_if(*m_routines, [](const Ref<RunningRoutine>& running) { return !running->IsRunning(); });
    // Listed before it starts, so that `StopAllRoutines` called from its first step reaches it
    // too.
    const Ref<RunningRoutine> running = m_routines->emplace_back(MakeRef<RunningRoutine>());
    running->Start(KeepingInMemory(this, std::move(routine)));
    return running;
}

void Behaviour::StopAllRoutines() {
    if (!m_routines) return;
    // The list is emptied first, so that a routine started or stopped meanwhile does not disturb
    // the loop.
    for (const Ref<RunningRoutine>& routine : std::exchange(*m_routines, {})) routine->Stop();
}

void DescribeComponents(TypeRegistry& types) {
    types.Class<Component, EngineObject>("Component")
        .Property("SceneObject", &Component::GetSceneObject)
        .Property("Transform", &Component::GetTransform)
        .Method("GetComponent",
                [](Component& self, const Type& type) { return self.GetSceneObject().GetComponent(type); }, {"type"});
    types.Class<Behaviour, Component>("Behaviour")
        .Field("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("Enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("IsActiveAndEnabled", &Behaviour::IsActiveAndEnabled);
}

}  // namespace brannock::engine
