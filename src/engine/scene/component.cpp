#include "engine/scene/component.h"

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
    static void Enlist(Behaviour& behaviour) {
        static BehaviourList lists[] = {{Behaviour::kFixedUpdate, Phase::FixedStep, &Behaviour::FixedUpdate},
                                        {Behaviour::kStart, Phase::Start, &Behaviour::Start},
                                        {Behaviour::kUpdate, Phase::Update, &Behaviour::Update},
                                        {Behaviour::kAnimate, Phase::Animation, &Behaviour::Animate},
                                        {Behaviour::kLateUpdate, Phase::LateUpdate, &Behaviour::LateUpdate}};
        for (BehaviourList& list : lists) {
            if (behaviour.m_wantsStep[list.m_step] && !std::exchange(behaviour.m_isListed[list.m_step], true)) {
                list.m_newcomers.push_back(behaviour);
            }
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
            std::erase_if(m_behaviours, [&](const Ref<Behaviour>& listed) {
                Behaviour& behaviour = *listed.Get();
                return !(behaviour.m_isListed[m_step] = behaviour.m_isLive && behaviour.m_wantsStep[m_step]);
            });
        } while (m_step == Behaviour::kStart && !m_newcomers.empty());
    }

    void Admit() {
        if (m_newcomers.empty()) return;
        std::ranges::move(m_newcomers, std::back_inserter(m_behaviours));
        m_newcomers.clear();
        const auto order = [](const Ref<Behaviour>& behaviour) { return behaviour.Get()->UpdateOrder(); };
        if (!std::ranges::is_sorted(m_behaviours, {}, order)) std::ranges::stable_sort(m_behaviours, {}, order);
    }

    void Visit(Behaviour& behaviour) const {
        bool& awaitsStart = behaviour.m_wantsStep[Behaviour::kStart];
        if (!behaviour.m_isLive || awaitsStart != (m_step == Behaviour::kStart)) return;
        awaitsStart = false;
        Guarded([&] { (behaviour.*m_notice)(); });
    }

    Behaviour::Step m_step;
    void (Behaviour::*m_notice)();
    std::vector<Ref<Behaviour>> m_behaviours, m_newcomers;
};

SceneObject& Component::GetSceneObject() const { return *m_sceneObject; }

Transform& Component::GetTransform() const { return m_sceneObject->GetTransform(); }

const std::string& Component::Name() const { return m_sceneObject->Name(); }

void Component::SetName(const std::string& name) { m_sceneObject->SetName(name); }

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    Finish();
    if (m_sceneObject) m_sceneObject->Detach(*this);
}

void Behaviour::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    if (m_isAwake) FollowState();
}

void Behaviour::FollowState() {
    const auto isActive = [&] { return !m_isRetired && GetSceneObject().IsActiveInHierarchy(); };
    if (!m_isAwake && isActive()) {
        m_isAwake = true;
        Guarded([&] { Awake(); });
    }
    if (!isActive()) StopAllRoutines();

    if (m_isLive == (m_isEnabled && isActive())) return;
    m_isLive = !m_isLive;
    if (m_isLive) BehaviourList::Enlist(*this);
    Guarded([&] { m_isLive ? OnEnable() : OnDisable(); });
}

void Behaviour::Retire() {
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
    std::erase_if(m_routines, [](const Ref<RunningRoutine>& running) { return !running->IsRunning(); });
    const Ref<RunningRoutine> running = m_routines.emplace_back(MakeRef<RunningRoutine>());
    running->Start(KeepingInMemory(this, std::move(routine)));
    return running;
}

void Behaviour::StopAllRoutines() {
    for (const Ref<RunningRoutine>& routine : std::exchange(m_routines, {})) routine->Stop();
}

void DescribeComponents(TypeRegistry& types) {
    types.Class<Component, EngineObject>("Component")
        .Property("SceneObject", &Component::GetSceneObject)
        .Property("Transform", &Component::GetTransform)
        .Method("GetComponent",
                [](Component& self, const Type& type) { return self.GetSceneObject().GetComponent(type); });
    types.Class<Behaviour, Component>("Behaviour")
        .Field("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("Enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Property("IsActiveAndEnabled", &Behaviour::IsActiveAndEnabled);
}

}  // namespace brannock::engine
