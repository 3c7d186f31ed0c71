/*
 * Turns a role id into a character on the map: a request loads the role's prefab if none is held,
 * binds it to the role and shows it. A hidden character stays held, so that it can be shown again
 * without a load, until the countdown in `OnUpdate` runs out and it is destroyed.
 */
#include "map/characters/actor_factory.h"

#include "core/resources/resource_extensions.h"
#include "engine/frame.h"
#include "map/house/map_const.h"
#include "tables/characters.h"

namespace brannock::map {
namespace {

constexpr float kSecondsToDestruction = 20;

}  // namespace

Ref<engine::Behaviour> ActorFactory::Load() const {
    Ref<engine::SceneObject> object;
    Guarded([&] {
        object = core::ResourceExtensions::LoadSceneObject(
            MapConst::getActorPath(tables::ConfRole::Get(m_roleId)->ModelId) + ".prefab");
    });
    const Ref<engine::Behaviour> actor =
        dynamic_cast<engine::Behaviour*>(object ? object->FindComponent<IActor>() : nullptr);
    // A prefab without an `IActor` cannot be driven from here, and would otherwise be left behind.
    if (!actor) Destroy(object);
    return actor;
}

IActor* ActorFactory::GetActor(const Delegate<void(IActor&)>& onLoadSucCallBack,
                               const Delegate<void(const std::string&)>& onLoadFailCallBack) {
    if (!m_actor) m_actor = Load();
    if (!m_actor) {
        onLoadFailCallBack.CallIfSet(m_roleId);
        return nullptr;
    }
    // A character that was kept is bound again too, before the callback receives it.
    GetActor()->Init(m_roleId);
    onLoadSucCallBack.CallIfSet(*GetActor());
    GetActor()->SetActorTrsActive(true);
    return GetActor();
}

void ActorFactory::UnLoadAActor() {
    if (!m_actor) return;
    m_secondsLeft = kSecondsToDestruction;
    GetActor()->SetActorTrsActive(false);
}

void ActorFactory::ActiveActor() {
    m_secondsLeft = kSecondsToDestruction;
    Require(GetActor()).SetActorTrsActive(true);
}

void ActorFactory::OnUpdate() {
    if (m_secondsLeft && (*m_secondsLeft -= engine::Time::Delta()) <= 0) DestoryActor();
}

void ActorFactory::DestoryActor() {
    m_secondsLeft.reset();
    // The member is emptied first, so that a call back into the factory finds no character in use.
    if (const Ref<engine::Behaviour> actor = std::move(m_actor)) dynamic_cast<IActor&>(*actor).OnDestory(nullptr);
}

}  // namespace brannock::map
