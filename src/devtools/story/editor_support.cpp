/*
 * Gives editor tools a way to send a chosen actor to a point or to play a clip on it. Both actions
 * of testAgent look up the components on m_Actor at each call, so another actor can be assigned
 * between calls.
 */
#include "devtools/story/editor_support.h"

#include "base/reflection/type_registry.h"
#include "engine/nav/agent.h"
#include "engine/scene/scene_object.h"
#include "map/characters/animation_controller.h"
#include "map/characters/locomotion.h"
#include "map/characters/map_actor.h"

namespace brannock::devtools {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void testAgent::Move2Target(Vector3 position) {
    m_ai = m_Actor->GetComponent<map::AICharacterControl>();
    m_ai->SetTarget(position);
}

void testAgent::PlayTargetAnimation(const std::string& clipName) {
    const engine::SceneObject& actor = m_Actor->GetSceneObject();
    m_ai = actor.GetComponent<map::AICharacterControl>();
    // Movement is stopped and the navigation agent switched off before the clip, so that neither
    // moves the actor while it plays.
    m_ai->StopMoving();
    actor.GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    m_sceneActor = actor.GetComponent<map::MapViewActor>();
    // An object without a MapViewActor has been halted by now but plays nothing.
    if (!m_sceneActor) return;
    const Ref<map::AnimationController> player = m_sceneActor->AnimationPlayer();
    // The name "Empty" is reserved: it returns the actor to its default animation, without the
    // fade time.
    clipName == "Empty" ? player->PlayDefault() : player->PlayAnimation(clipName, kFadeTime);
}

void DescribeEditorSupport(TypeRegistry& types) {
    types.NativeClass<EditorActorBehaviour, engine::Behaviour>("EditorActorBehaviour")
        .Field("ActorName", &EditorActorBehaviour::ActorName)
        .Field("OverrideActorId", &EditorActorBehaviour::OverrideActorId);
    types.NativeClass<TestBigmapCamera, engine::Behaviour>("TestBigmapCamera");
    types.NativeClass<testAgent, engine::Behaviour>("testAgent")
        .Field("m_Actor", &testAgent::m_Actor)
        .Field("m_animationName", &testAgent::m_animationName)
        .Field("IsMoving", &testAgent::IsMoving)
        .Method("OnMove", &testAgent::OnMove)
        .Method("OnPlayAnimation", &testAgent::OnPlayAnimation);
}

}  // namespace brannock::devtools
