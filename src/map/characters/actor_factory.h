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
    virtual void SetRandomCutScene(int cutSceneId, bool isSetPosIImm) = 0;
    virtual void SetActorMovingState(bool state) = 0;
};

class IActorFactory {
public:
    virtual ~IActorFactory() = default;
    virtual void Init(const std::string& confdataID) = 0;
    virtual void OnUpdate() = 0;
    virtual bool ActorIsLoad() const = 0;
    virtual IActor* GetActor(const Delegate<void(IActor&)>& onLoadSucCallBack,
                             const Delegate<void(const std::string&)>& onLoadFailCallBack) = 0;
    virtual void UnLoadAActor() = 0;
    virtual IActor* GetActor() const = 0;
    virtual void ActiveActor() = 0;
};

class ActorFactory : public IActorFactory {
public:
    void Init(const std::string& confdataID) override { m_roleId = confdataID; }
    // Loads the role's character if none is in use, and shows it. The failure callback takes the role id.
    IActor* GetActor(const Delegate<void(IActor&)>& onLoadSucCallBack,
                     const Delegate<void(const std::string&)>& onLoadFailCallBack) override;
    // Null when none is in use.
    IActor* GetActor() const override { return m_actor ? dynamic_cast<IActor*>(m_actor.Get()) : nullptr; }
    bool ActorIsLoad() const override { return bool(m_actor); }
    // These hide or show the character, and start the countdown to its destruction, which `OnUpdate` runs.
    void UnLoadAActor() override;
    void ActiveActor() override;
    void OnUpdate() override;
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
