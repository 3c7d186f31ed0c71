/*
 * Prepares a character model for a combined avatar, and adjusts how its materials are drawn.
 * Constructing an `Actor` hands its root to an `AvatarSystem`, which indexes the bones and finds
 * or makes the two renderer objects. A `SceneActor` also listens for avatar changes through one
 * static handler, which works on `MainActor` when that is set. `SwitchShader` stands apart from
 * these and swaps the shader of a renderer's shared material. The last function registers the
 * types by name for the scripts and the scene data.
 */
#include "map/characters/avatar.h"

#include "base/reflection/type_registry.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "core/resources/resource_extensions.h"
#include "engine/scene/instantiate.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::SkinnedMeshRenderer;

// A shader is written as its name.
template <auto kShader>
std::string ShaderName(const SwitchShader& self) {
    // A shader that is not set is written as an empty name. The member pointer is a template
    // argument, so that one pair of functions serves both shader fields.
    return self.*kShader ? (self.*kShader)->Name() : "";
}
template <auto kShader>
void SetShaderName(SwitchShader& self, const std::string& name) {
    self.*kShader = engine::Shader::Find(name);
}

}  // namespace

void AvatarSystem::SetAvatarBaseObject(SceneObject& avatarBaseObject) {
    constexpr char kCombined[] = "AvatarCombinedRenderer", kBase[] = "BaseAvatarRenderer";
    InitialAvatarBoneInfo(avatarBaseObject);

    Ref<engine::Transform> combined = avatarBaseObject.GetTransform().Find(kCombined);
    if (combined) {
        // The child is there when the model was prepared before, so its renderer is taken over and
        // nothing is destroyed.
        m_mainSkinedMeshRenderer = combined->GetComponent<SkinnedMeshRenderer>();
    } else {
        for (const auto& renderer : avatarBaseObject.GetComponentsInChildren<SkinnedMeshRenderer>())
            DestroyImmediate(renderer);
        combined = SceneObject::Create(kCombined, avatarBaseObject.GetTransform())->GetTransform();
        combined->SetAsFirstSibling();
        // The lift of 0.01 is set before the copy below is made, so that both objects sit at the
        // same height.
        combined->SetLocalPosition(kUp * FIXED_AVATAR_HEIGHT);
    }
    // Looked up by name, so that preparing the same root twice does not add a second copy.
    if (!avatarBaseObject.GetTransform().Find(kBase)) {
        const Ref<SceneObject> copy = Instantiate(combined->GetSceneObject(), avatarBaseObject.GetTransform());
        // The copy must carry this name, since the lookup below and any later call find it by
        // that.
        copy->SetName(kBase);
        copy->SetActive(false);
    }
    m_baseSkinedMeshRenderer = avatarBaseObject.GetTransform().Find(kBase)->GetComponent<SkinnedMeshRenderer>();
}

void AvatarSystem::InitialAvatarBoneInfo(SceneObject& root) {
    // Bones of an earlier root must not remain in the index. A root with no "Bip001" child
    // directly under it leaves the index empty.
    m_baseBoneDict.Clear();
    if (const Ref<engine::Transform> skeleton = root.GetTransform().Find("Bip001"))
        skeleton->GetSceneObject().Walk(
            true, [&](SceneObject& bone) { m_baseBoneDict.Add(bone.Name(), bone.GetTransform()); });
}

Actor::Actor(SceneObject& actorRootObject, const std::string& actorId, EAvatarPolyType type)
    : m_actorRootObject(actorRootObject), m_actorAvatarSystem(MakeRef<AvatarSystem>(actorId, type)) {
    m_actorAvatarSystem->SetAvatarBaseObject(actorRootObject);
}

SceneActor::SceneActor(SceneObject& obj) : Actor(obj, "1", EAvatarPolyType::E_AVATAR_TYPE_LOW) {
    // The handler is shared by all, and held once: a copy for every construction would run it once per actor ever
    // made at each change.
    core::EventDispatcher::RemoveEventListener<>(core::EventKey::OnRoleAvatarChanged, &SyncSceneActor);
    // The handler is a static function, so the registration does not tie the dispatcher to this
    // actor.
    core::EventDispatcher::AddEventListener<>(core::EventKey::OnRoleAvatarChanged, &SyncSceneActor);
}

// A newly made actor is not stored in `MainActor`; it belongs to whoever takes the result, and the
// next call without a main actor loads another body.
Ref<SceneActor> SceneActor::HideActorPartsForSceneActor() {
    const Ref<SceneActor> actor =
        MainActor ? MainActor : MakeRef<SceneActor>(*core::ResourceExtensions::LoadSceneObject(ZERARU_BODY_LOW_PATH));
    actor->ActorAvatarSystem()->DestroyAvatarSystem();
    return actor;
}

// Works in two passes, because the shift depends on the highest queue of all the renderers. With
// queues 3000, 3005 and 3010 the shift is -10, which gives 2990, 2995 and 3000, so their order is
// kept. A second run finds 3000 as the highest and changes nothing.
void SceneActor::RefreshSceneActorRenderQueue() {
    constexpr int kAlphaTestQueue = 2450, kTransparentQueue = 3000;
    std::vector<Ref<engine::Material>> materials;
    int highest = engine::Material::kOpaqueQueue;
    for (const auto& renderer : ActorObject()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        for (const Ref<engine::Material>& material : renderer->OwnMaterials()) {
            // Opaque and alpha-tested materials, up to 2450, keep their queues. Those from 2451 to
            // 2999 pass this test but are not collected below, so they stay put as well.
            if (!material || material->RenderQueue() <= kAlphaTestQueue) continue;
            highest = std::max(highest, material->RenderQueue());
            if (material->RenderQueue() >= kTransparentQueue) materials.push_back(material);
        }
    }
    // A material in the list has a queue of at least 3000, and so has `highest`; the shift is
    // therefore zero or downwards, and no result exceeds 3000.
    for (const auto& material : materials)
        material->SetRenderQueue(material->RenderQueue() - highest + kTransparentQueue);
}

// Replaces whatever renderer was set, also with null when the search finds none.
bool SwitchShader::RefindRender() {
    renderer = GetSceneObject().GetComponentInChildren<engine::Renderer>();
    return bool(renderer);
}

void SwitchShader::SwitchTo(int index) {
    const Ref<engine::Shader>& shader = index == 1 ? shaderB : shaderA;
    // A renderer that is already set is kept, and the search runs only when there is none. Without
    // a renderer, a shader or a material, the look stays as it was.
    if ((renderer || RefindRender()) && shader && renderer->SharedMaterial())
        renderer->SharedMaterial()->SetShader(shader);
}

void DescribeAvatars(TypeRegistry& types) {
    types.Enum<EAvatarPolyType>("EAvatarPolyType", {{"E_AVATAR_TYPE_LOW", EAvatarPolyType::E_AVATAR_TYPE_LOW},
                                                    {"E_AVATAR_TYPE_HIGH", EAvatarPolyType::E_AVATAR_TYPE_HIGH}});
    types.Class<AvatarData>("AvatarData").Constructor<>().Property("m_AvatarConfigID", &AvatarData::m_AvatarConfigID);
    // No constructor is registered for this type or for `Actor`: scripts construct a `SceneActor`,
    // and reach its avatar system through `ActorAvatarSystem`.
    types.Class<AvatarSystem>("AvatarSystem")
        .Property("AvatarSystemActorId", &AvatarSystem::AvatarSystemActorId)
        // The ids of the parts worn: none, since no set is worn here.
        .Property("CurrentAvatarIdSet", [](AvatarSystem&) -> std::optional<std::vector<int>> { return std::nullopt; });
    types.Class<Actor>("Actor")
        .Property("ActorObject", &Actor::ActorObject)
        .Property("ActorAvatarSystem", &Actor::ActorAvatarSystem)
        .Method("Destroy", &Actor::Destroy)
        .Method("PlayAnimation", &Actor::PlayAnimation, {"animationName", "fadeTime"})
        .Method("PlayDefaultAnimation", &Actor::PlayDefaultAnimation)
        .Method("SetCurrentAnimationToEnd", &Actor::SetCurrentAnimationToEnd)
        .Method("SetAnimationControllerActive", &Actor::SetAnimationControllerActive, {"isActive"});
    types.Class<SceneActor, Actor>("SceneActor")
        .Constructor<SceneObject&>({"obj"})
        .Static("SyncSceneActor", &SceneActor::SyncSceneActor)
        .Static("HideActorPartsForSceneActor", &SceneActor::HideActorPartsForSceneActor)
        .Method("RefreshSceneActorRenderQueue", &SceneActor::RefreshSceneActorRenderQueue);
    // The shaders pass through the name functions above, so the data holds names for them, while
    // `renderer` is registered as the member itself.
    types.NativeClass<SwitchShader, engine::Behaviour>("SwitchShader")
        .Field("shaderA", &ShaderName<&SwitchShader::shaderA>, &SetShaderName<&SwitchShader::shaderA>)
        .Field("shaderB", &ShaderName<&SwitchShader::shaderB>, &SetShaderName<&SwitchShader::shaderB>)
        .Field("renderer", &SwitchShader::renderer);
}

}  // namespace brannock::map
