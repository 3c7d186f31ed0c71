/*
 * Shows and hides entities, which are copies of loaded assets, and keeps hidden ones in a pool for
 * each group and asset. ShowEntity takes an idle instance or loads the asset, and both ways end in
 * Show, which records the entity, calls its logic and fires an event with the outcome. HideEntity
 * cancels a load or returns the instance to its pool. The logic's callbacks may themselves show,
 * hide or destroy entities, so the records are updated before a callback runs and references are
 * checked again after it.
 */
#include "framework/entity_component.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/instantiate.h"
#include "framework/resource_component.h"

namespace brannock::framework {
namespace {

using engine::SceneObject;

// A logic of another kind stays on the instance unused, since it may hold the template's settings.
Ref<EntityLogic> LogicOf(SceneObject& instance, const Type& type) {
    // Compares the exact type, so a logic of a derived type does not match and a new component is
    // added.
    for (const Ref<engine::Component>& component : instance.Components()) {
        if (&component->GetType() == &type) return component.As<EntityLogic>();
    }
    return instance.AddComponent(type).As<EntityLogic>();
}

// The copy is switched off while still detached, before it is placed under the parent.
Ref<SceneObject> MakeIdleInstance(SceneObject& original, const Ref<engine::Transform>& parent) {
    const Ref<SceneObject> instance = engine::CopyDetached(original);
    instance->SetActive(false);
    instance->Place(parent);
    return instance;
}

}  // namespace

void EntityComponent::Awake() {
    FrameworkComponent::Awake();
    for (const std::string& name : m_groupNames)
        m_groups[name].root = SceneObject::Create(name, GetTransform())->GetTransform();
}

template <class Record>
void EntityComponent::Report(int id) {
    const Ref<Record> record = ReferencePool::Acquire<Record>();
    record->EntityId = id;
    GetFrameworkComponent<EventComponent>()->Fire(this, record);
}

void EntityComponent::ShowEntity(int id, const Type& logic, const std::string& assetName, const std::string& groupName,
                                 const Ref<Object>& userData) {
    Group& group = m_groups.At(groupName);
    if (m_shown.Contains(id) || IsLoadingEntity(id))
        throw Error(ErrorKind::DuplicateKey, fmt::format("The entity id {} is in use.", id));

    // Requests and shown entities keep plain pointers to the group and this pool, so both must
    // stay where they are as long as either exists.
    Pool& pool = group.idleByAsset[assetName];
    const Request request{id, &logic, {.group = &group, .pool = &pool}, userData};
    // A pooled instance may have been destroyed meanwhile, and its reference is then null and is
    // dropped. The instance leaves the pool before Show runs any callback, so it cannot be handed
    // out twice.
    while (!pool.empty()) {
        const Ref<SceneObject> instance = std::move(pool.back());
        pool.pop_back();
        if (instance) return Show(*instance, request);
    }
    Load(assetName, request);
}

void EntityComponent::Load(const std::string& assetName, const Request& request) {
    // The number tells apart two loads for the same id. If id 7 is loading as number 1, is hidden
    // and shown again as number 2, the first load finds 2 in m_loading and knows that it is no
    // longer wanted. The entry is made before LoadAsset is called, so it is there even if the load
    // finishes at once.
    const auto finish = [self = Ref(this), request,
                         number = m_loading[request.id] = ++m_loadCount](const Ref<SceneObject>& original) {
        const auto waiting = self->m_loading.find(request.id);
        const bool isWanted = waiting != self->m_loading.end() && waiting->second == number;
        if (isWanted) self->m_loading.erase(waiting);
        if (!original) return self->Report<ShowEntityFailureEventArgs>(request.id);

        const Ref<SceneObject> instance = MakeIdleInstance(*original, request.place.group->root);
        // An instance that nobody waits for any more goes to the pool, where the next request for
        // the asset finds it.
        isWanted ? self->Show(*instance, request) : request.place.pool->push_back(instance);
    };
    GetFrameworkComponent<ResourceComponent>()->LoadAsset(
        assetName, &TypeOf<SceneObject>(),
        {[=](const std::string&, const Ref<engine::EngineObject>& asset, float, const Value&) {
             finish(asset.As<SceneObject>());
         },
         [=](const std::string&, LoadResourceStatus, const std::string& reason, const Value&) {
             Log::Warning(reason);
             finish(nullptr);
         }});
}

void EntityComponent::Show(SceneObject& instance, const Request& request) {
    // Recorded before the callbacks run, so the logic can already find or hide its own entity from
    // within them.
    const Ref<EntityLogic> logic = m_shown.Add(request.id, request.place).logic = LogicOf(instance, *request.logic);
    logic->m_id = request.id;
    logic->m_isShown = true;
    const bool succeeded = Guarded([&] {
        // Runs OnInit once for each logic, however often its instance is shown from the pool. The
        // flag is set before the call, so a failed OnInit is not repeated.
        if (!std::exchange(logic->m_isInitialized, true)) logic->OnInit(request.userData);
        logic->OnShow(request.userData);
    });
    if (succeeded) return Report<ShowEntitySuccessEventArgs>(request.id);
    // Left shown, it would fail again in every update.
    if (m_shown.Contains(request.id)) HideEntity(request.id);
    // Reported after the hiding, so the entity is already gone from m_shown when the handlers run.
    Report<ShowEntityFailureEventArgs>(request.id);
}

void EntityComponent::HideEntity(int id) {
    // Erasing the entry is all that cancelling takes: the load runs on, and its instance ends up
    // in the pool.
    if (m_loading.erase(id)) return;
    // A copy, because the record is removed before OnHide runs. The callback may thus show the
    // same id again.
    const Entity entity = m_shown.ValueOr(id);
    if (!m_shown.Remove(id)) throw Error(ErrorKind::KeyNotFound, fmt::format("There is no entity with the id {}.", id));
    // The instance was destroyed while shown, so there is nothing to call or to pool.
    if (!entity.logic) return;

    entity.logic->m_isShown = false;
    Guarded([&] { entity.logic->OnHide(false, nullptr); });
    // Checked again, since OnHide may have destroyed the instance. It is pooled after the
    // callback, so a ShowEntity inside OnHide cannot pick the instance that is just being hidden.
    if (entity.logic) entity.pool->push_back(entity.logic->GetSceneObject());
}

std::vector<int> EntityComponent::GetEntityIds(const std::string& groupName) const {
    const Group& group = m_groups.At(groupName);
    std::vector<int> ids;
    for (const auto& [id, entity] : m_shown) {
        if (entity.group == &group) ids.push_back(id);
    }
    return ids;
}

void EntityComponent::ReleaseAllUnused(const std::string& groupName) {
    for (auto& [assetName, pool] : m_groups.At(groupName).idleByAsset) {
        // The pool is emptied before the first instance is destroyed. Shown entities are not
        // touched and return to the pool when they are hidden.
        for (const Ref<SceneObject>& instance : std::exchange(pool, {})) engine::Destroy(instance);
    }
}

void EntityComponent::Update() {
    // Iterates over a snapshot, because OnUpdate may show or hide entities and so change m_shown.
    // Entities shown during the pass get their first update in the next one.
    for (const auto& [id, entity] : m_shown) m_updating.emplace_back(id, entity.logic);
    for (const auto& [id, logic] : m_updating) {
        // A null logic means that the instance was destroyed from outside, and the entity is
        // dropped without OnHide. The id is compared as well as the flag: if entity 3 is hidden
        // during this pass and its instance shown again as 8, the snapshot's entry for 3 must not
        // update it.
        if (!logic) {
            m_shown.Remove(id);
        } else if (logic->m_isShown && logic->m_id == id) {
            Guarded([&] { logic->OnUpdate(engine::Time::Delta(), engine::Time::UnscaledDelta()); });
        }
    }
    // Lets go of the references, so the snapshot keeps no logic beyond the pass.
    m_updating.clear();
}

void EntityComponent::DropReferences() {
    // Goes first, since its records point into the groups.
    m_shown.Clear();
    m_groups.Clear();
}

void DescribeEntityComponent(TypeRegistry& types) {
    types.Class<EntityLogic, engine::Behaviour>("EntityLogic").Property("Id", &EntityLogic::Id);
    types.Class<EntityComponent, FrameworkComponent>("EntityComponent")
        .Field("groups", &EntityComponent::m_groupNames)
        .Method("GetEntity", &EntityComponent::GetEntity, {"id"})
        .Method("IsLoadingEntity", &EntityComponent::IsLoadingEntity, {"id"})
        .Method("HideEntity", &EntityComponent::HideEntity, {"id"});
}

}  // namespace brannock::framework
