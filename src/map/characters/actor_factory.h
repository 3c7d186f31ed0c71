// What is asked of a character on the map, and a factory that keeps one for as long as it is wanted.
#pragma once

#include <optional>
#include <string>

#include "map/view/map_view.h"

namespace brannock::map {

// What the scripts know of a character: the behaviour on the root of its template.
class IActor : public MapView {
public:
    // Binds it to a role.
    virtual void Init(const std::string& dataID) = 0;
    virtual void UnLoad() = 0;
    virtual void OnDestory(const Action& destoryDoneCallBack) = 0;
    virtual std::string GetActorId() const = 0;
    virtual void SetActorTrsActive(bool active) = 0;
    virtual void SetRandomCutScene(int cutSceneId, bool placeAtOnce) = 0;
    virtual void SetActorMovingState(bool state) = 0;
};

// The one kind of `IActorFactory`, which has no other.
class ActorFactory {
public:
    void Init(const std::string& confdataID) { m_roleId = confdataID; }
    // Loads the role's character if none is in use, and shows it. The failure callback takes the role id.
    IActor* GetActor(const Delegate<void(IActor&)>& onLoaded, const Delegate<void(const std::string&)>& onFailed);
    // Null when none is in use.
    IActor* GetActor() const { return m_actor ? dynamic_cast<IActor*>(m_actor.Get()) : nullptr; }
    bool ActorIsLoad() const { return bool(m_actor); }
    // These hide or show the character, and start the countdown to its destruction, which `OnUpdate` runs.
    void UnLoadAActor();
    void ActiveActor();
    void OnUpdate();
    void DestoryActor();

private:
    Ref<engine::Behaviour> Load() const;

    // `m_confdataID`.
    std::string m_roleId;
    // `inUseActors`.
    Ref<engine::Behaviour> m_actor;
    // `destoryTime`, while `isStartCountDestroyActor`.
    std::optional<float> m_secondsLeft;
};

}  // namespace brannock::map
