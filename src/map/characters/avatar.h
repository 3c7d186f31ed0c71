// The heroine's avatar, and the shader switch with which characters fade.
#pragma once

#include "base/ordered_map.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace brannock::map {

enum class EAvatarPolyType { E_AVATAR_TYPE_LOW, E_AVATAR_TYPE_HIGH };

// The scripts' record of a set of avatar parts.
struct AvatarData : Object {
    int m_AvatarConfigID = 0;
};

class AvatarSystem : public Object {
public:
    static constexpr float FIXED_AVATAR_HEIGHT = 0.01f;

    AvatarSystem(std::string actorID, EAvatarPolyType avatarSystemType)
        : AvatarSystemActorId(std::move(actorID)), m_avatarSystemType(avatarSystemType) {}

    // Readies a model for combined parts: it indexes the m_baseBoneDict, and makes the two objects that hold the
    // renderers. `m_avatarObject` and `m_combinedAvatarRendererObject`, the root and its "AvatarCombinedRenderer"
    // child, are found again under the root's transform rather than kept: nothing reads them later.
    void SetAvatarBaseObject(engine::SceneObject& avatarBaseObject);
    // The parts are not taken apart here, and no set of avatar parts is worn.
    void DestroyAvatarSystem() {}

    // `m_avatarSystemActorId`.
    std::string AvatarSystemActorId;
    EAvatarPolyType m_avatarSystemType;
    Ref<engine::SkinnedMeshRenderer> m_mainSkinedMeshRenderer, m_baseSkinedMeshRenderer;
    OrderedMap<std::string, Ref<engine::Transform>> m_baseBoneDict;

private:
    void InitialAvatarBoneInfo(engine::SceneObject& root);
};

class Actor : public Object {
public:
    Actor(engine::SceneObject& actorRootObject, const std::string& actorId,
          EAvatarPolyType type = EAvatarPolyType::E_AVATAR_TYPE_HIGH);

    const Ref<engine::SceneObject>& ActorObject() const { return m_actorRootObject; }
    const Ref<AvatarSystem>& ActorAvatarSystem() const { return m_actorAvatarSystem; }

    void Destroy() { m_actorAvatarSystem->DestroyAvatarSystem(); }
    // The heroine's avatar plays no clips of its own; the map's characters have their players.
    void PlayAnimation(const std::string& /*animationName*/, float /*fadeTime*/) {}
    void PlayDefaultAnimation() {}
    void SetCurrentAnimationToEnd() {}
    void SetAnimationControllerActive(bool /*isActive*/) {}

private:
    Ref<engine::SceneObject> m_actorRootObject;
    Ref<AvatarSystem> m_actorAvatarSystem;
};

// The heroine as the map shows her.
class SceneActor : public Actor {
public:
    static constexpr const char* ZERARU_BODY_LOW_PATH =
        "Assets/Art/Avatar/Zeraru_low/AvatarPart/bace/zeraru_body_0_low.FBX";

    // The player's own, which the scripts set through the map's root.
    static inline Ref<SceneActor> MainActor;

    explicit SceneActor(engine::SceneObject& obj);

    static void SyncSceneActor() { HideActorPartsForSceneActor(); }
    // The main actor, or else a new one with the bare body.
    static Ref<SceneActor> HideActorPartsForSceneActor();
    // Moves the transparent materials' queues together, so that the highest is the first transparent one.
    void RefreshSceneActorRenderQueue();
};

class SwitchShader : public engine::Behaviour {
public:
    bool RefindRender();
    // 1 is B, and all else A. It changes the shared material.
    void SwitchTo(int index);
    void SwitchToA() { SwitchTo(0); }
    void SwitchToB() { SwitchTo(1); }

    Ref<engine::Shader> shaderA, shaderB;
    Ref<engine::Renderer> renderer;
};

void DescribeAvatars(TypeRegistry& types);

}  // namespace brannock::map
