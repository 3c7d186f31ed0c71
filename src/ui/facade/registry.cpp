// The live components by id, the kinds by mediator id, and the operations that make and destroy components.
#include "core/scripting/engine_bridge.h"
#include "engine/scene/instantiate.h"
#include "ui/components/animated_kinds.h"
#include "ui/components/display_kinds.h"
#include "ui/components/interactive_kinds.h"
#include "ui/facade/operations.h"

namespace brannock::ui {
namespace {

using engine::SceneObject;
using engine::Transform;
namespace Bridge = core::TSEngineBridge;

// What the registry keeps for one id. The reference to the component keeps it alive while it is
// registered, so removing the entry may drop the last one.
struct Registration {
    Ref<GameUIComponent> component;
    // Of its scene object. Each registration holds one reference to them.
    Ref<core::EngineObjectIdData> handles;
};

// `m_uiComponentDict` and `m_uiComponentIdToEngineObjectIdDataDict` in one.
OrderedMap<int, Registration> g_components;
// `m_tsUIComponentMediatorDict`.
OrderedMap<int, const Type*> g_kindsByMediatorId;

// Turns a missing kind into an error, where GetUIComponentTypeByMediatorID only logs and returns
// null. For example, 1108 is a constant that the scripts know but no kind is registered under it,
// so making a component with it ends here.
const Type& KindOf(int mediatorId) {
    const Type* kind = TSUIComponentExtension::GetUIComponentTypeByMediatorID(mediatorId);
    if (!kind) throw Error(ErrorKind::NotImplemented, fmt::format("UI组件：{} 未实现", mediatorId));
    return *kind;
}

// Only the children made by their parent's id go with it; the scripts destroy the others by their own ids.
void DestroyComponent(int id) {
    // Held by reference because RemoveGameUIComponent drops the registry's own reference and then
    // still uses the component.
    const Ref<GameUIComponent> component = AnyComponent(id);
    // Fetched before the removal, while the component is still intact, since it is needed after
    // it.
    const Ref<SceneObject> object = component->UIComponentSceneObject();
    TSUIComponentExtension::RemoveGameUIComponent(*component);
    // Only this object is destroyed here; for the child components, RemoveGameUIComponent has
    // ended the registrations but destroyed no scene objects.
    Destroy(object);
}

// Gives the scripts 0 where nothing was made, as RegisterTSUIComponent does.
int IdOf(const Ref<GameUIComponent>& component) { return component ? component->UniqueID() : 0; }

// No parent component is involved, so the result joins no component's children and has to be
// destroyed by its own id.
int MakeOverSceneObject(const Ref<SceneObject>& sceneObject, int uiComponentMediatorId, const std::string& child) {
    return IdOf(TSUIComponentExtension::MakeGameUIComponent(sceneObject, uiComponentMediatorId, child));
}

// The variant for scripts that hold the bridge's id of a scene object rather than a component id.
int MakeBySceneObjectId(int sceneObjectId, int uiComponentMediatorId) {
    return MakeOverSceneObject(Bridge::GetEngineSceneObjectById(sceneObjectId), uiComponentMediatorId, "");
}

// The parent is checked before the kind, so when both are wrong the missing parent is the error
// that is reported.
int MakeUnder(int parentUIComponentID, int uiComponentMediatorId, const std::string& child) {
    const Ref<GameUIComponent> parent = TSUIComponentExtension::GetGameUIComponentByComponentID(parentUIComponentID);
    if (!parent) throw Error(fmt::format("找不到父级:{}", parentUIComponentID));
    const Ref<GameUIComponent> made =
        TSUIComponentExtension::MakeGameUIComponent(parent->UIComponentSceneObject(), uiComponentMediatorId, child);
    // Comes after the registration, which throws on a duplicate id, so a refused component is not
    // added to the parent. This link is what lets RemoveGameUIComponent reach the child when the
    // parent is destroyed.
    if (made) parent->AddChild(*made);
    return IdOf(made);
}

int MakeChildByIndex(int parentId, int mediatorId, int childIndex, const std::string& childPath) {
    // Resolved first, so an unknown kind is reported before an unknown parent id.
    const Type& kind = KindOf(mediatorId);
    SceneObject& parent = *AnyComponent(parentId).UIComponentSceneObject();
    // The parent's component is not told of the child, unlike in MakeUnder, so destroying the
    // parent does not unregister it through this call.
    return TSUIComponentExtension::RegisterTSUIComponent(GameUIComponent::Make(parent, childIndex, kind, childPath));
}

// Looks no deeper than the direct children.
int GetGameUIComponentInChildren(int parentId, int mediatorId) {
    // Fails on an unknown kind before the parent is looked up or any object is searched.
    const Type& kind = KindOf(mediatorId);
    SceneObject& parent = *AnyComponent(parentId).UIComponentSceneObject();
    Ref<GameUIComponent> found = GameUIComponent::Make(parent, "", kind);
    // Runs only if the first try found nothing, and stops at the first match in index order: with
    // three children and a match at index 1, index 2 is not tried.
    for (int i = 0, count = parent.GetTransform().ChildCount(); !found && i < count; ++i)
        found = GameUIComponent::Make(parent, i, kind, "");
    // Nothing found gives 0. A found component whose id is already registered is a duplicate-key
    // error.
    return TSUIComponentExtension::RegisterTSUIComponent(found);
}

// Walks up the transforms and registers the first match. The walk begins at the component's own
// transform, so its own scene object is tried before those above it.
int GetGameUIComponentInParent(int id, int mediatorId) {
    const Type& kind = KindOf(mediatorId);
    for (Ref<Transform> at = AnyComponent(id).UIComponentTransform(); at; at = at->Parent()) {
        if (const auto found = GameUIComponent::Make(at->GetSceneObject(), "", kind))
            return TSUIComponentExtension::RegisterTSUIComponent(found);
    }
    // Reached once a transform without a parent has been tried in vain.
    return 0;
}

// The copy goes under the same parent transform as the source. Its component gets the source's
// run-time type, so a source found as a plain GameUIComponent is still cloned as, say, a
// GameButton. The clone joins no component's children here.
int Clone(GameUIComponent& source) {
    const Ref<SceneObject> copy = Instantiate(*source.UIComponentSceneObject(), source.UIComponentTransform().Parent());
    return TSUIComponentExtension::RegisterTSUIComponent(GameUIComponent::Make(*copy, "", source.GetType()));
}

// A second call fails, since the template is registered by then.
int MakeCollectionItemTemplate(GameUICollection& collection, const std::string& templateName) {
    // Has to come first, as the next line registers the template that the collection then holds.
    collection.MakeCollectionTemplate(templateName);
    return TSUIComponentExtension::RegisterTSUIComponent(collection.Template());
}

}  // namespace

// The body is here and not in the header, so kinds can be registered only from this file, and K
// must be a type that the included headers define.
template <class T>
void TSUIComponentExtension::RegisterTSUIComponentMediator(int tsUIComponent) {
    g_kindsByMediatorId.Add(tsUIComponent, &TypeOf<T>());
}

namespace {

// Describes the kind to the scripts, with the facade's constant for its mediator id, and registers it under that id.
template <class K, class Base = GameBehaviour>
void DescribeKind(TypeRegistry& types, std::string_view name, std::string_view constant, int tsUIComponent) {
    // The one number serves twice, as the constant that the scripts read and as the key that
    // KindOf looks up. For GameText, 1101 becomes GAME_TEXT and leads to TypeOf<GameText>().
    types.Class<K, Base>(name);
    types.Facade(kFacadeName).Constant(constant, tsUIComponent);
    TSUIComponentExtension::RegisterTSUIComponentMediator<K>(tsUIComponent);
}

// Each base stands above the kinds that name it, such as GameSelectable above GameButton and
// GameLayoutGroup above the VH and grid groups. A kind without a second template argument is
// described as derived from GameBehaviour. A new kind needs a number that no other entry uses.
void DescribeKinds(TypeRegistry& types) {
    DescribeKind<GameUIComponent, Object>(types, "GameUIComponent", "GAME_UICOMPONENT", 1000);
    DescribeKind<GameBehaviour, GameUIComponent>(types, "GameBehaviour", "GAME_BEHAVIOUR", 1120);
    DescribeKind<GameSelectable>(types, "GameSelectable", "GAME_SELECTABLE", 1121);
    DescribeKind<GameUIRoot, GameUIComponent>(types, "GameUIRoot", "GAME_UIROOT", 1001);
    DescribeKind<GameText>(types, "GameText", "GAME_TEXT", 1101);
    DescribeKind<GameButton, GameSelectable>(types, "GameButton", "GAME_BUTTON", 1102);
    DescribeKind<GameImage>(types, "GameImage", "GAME_IMAGE", 1103);
    DescribeKind<GameTexture>(types, "GameTexture", "GAME_TEXTURE", 1104);
    DescribeKind<GameInput, GameSelectable>(types, "GameInput", "GAME_INPUT", 1105);
    DescribeKind<GameToggle, GameSelectable>(types, "GameToggle", "GAME_TOGGLE", 1106);
    DescribeKind<GameSlider, GameSelectable>(types, "GameSlider", "GAME_SLIDER", 1107);
    DescribeKind<GameMeshText>(types, "GameMeshText", "GAME_TMP_TEXT", 1109);
    DescribeKind<GameScrollRect>(types, "GameScrollRect", "GAME_SCROLLRECT", 1110);
    DescribeKind<GameSpineAnimation>(types, "GameSpineAnimation", "GAME_SPINE", 1111);
    DescribeKind<GameRectMask2D>(types, "GameRectMask2D", "GAME_RECTMASK2D", 1112);
    DescribeKind<GameAnimator>(types, "GameAnimator", "GAME_ANIMATOR", 1113);
    DescribeKind<GameTimeLine>(types, "GameTimeLine", "GAME_TIMELINE", 1114);
    DescribeKind<GameOutline>(types, "GameOutline", "GAME_OUTLINE", 1115);
    DescribeKind<GameShadow>(types, "GameShadow", "GAME_SHADOW", 1116);
    DescribeKind<GameUIParticle, GameUIComponent>(types, "GameUIParticle", "GAME_PARTICLE", 1117);
    DescribeKind<GameCanvasGroup>(types, "GameCanvasGroup", "GAME_CANVAS_GROUP", 1118);
    DescribeKind<GameAnimation, GameUIComponent>(types, "GameAnimation", "GAME_ANIMATION", 1119);
    DescribeKind<GameUICollection, GameUIComponent>(types, "GameUICollection", "GAME_COLLECTION", 1130);
    DescribeKind<GameParticleSystem, GameUIComponent>(types, "GameParticleSystem", "GAME_PARTICLESYSTEM", 1222);
    DescribeKind<GameSpriteRenderer>(types, "GameSpriteRenderer", "GAME_SPRITERENDERER", 1223);
    DescribeKind<GameLayoutGroup>(types, "GameLayoutGroup", "GAME_LAYOUTGROUP", 1224);
    DescribeKind<GameVHLayoutGroup, GameLayoutGroup>(types, "GameVHLayoutGroup", "GAME_VH_LAYOUTGROUP", 1225);
    DescribeKind<GameGridLayoutGroup, GameLayoutGroup>(types, "GameGridLayoutGroup", "GAME_GRID_LAYOUTGROUP", 1226);
    DescribeKind<GameContentSizeFitter>(types, "GameContentSizeFitter", "GAME_CONTENTSIZEFITTER", 1227);
    // The scripts know these two, which have no kind.
    types.Facade(kFacadeName).Constant("GAME_SCROLLVIEW", 1108).Constant("GAME_TEXTMESHPRO", 1228);
}

}  // namespace

// The pointer is borrowed from the registry. A caller that may cause the component's removal has
// to take a reference of its own first, as DestroyComponent does.
GameUIComponent* TSUIComponentExtension::GetGameUIComponentByComponentID(int uiComponentID) {
    const Registration* registration = g_components.Find(uiComponentID);
    return registration ? registration->component.Get() : nullptr;
}

// An unknown id gives null rather than a failed call, so the scripts must check the result.
Ref<SceneObject> TSUIComponentExtension::GetUIComponentSceneObject(int uiComponentUniqueId) {
    const GameUIComponent* component = GetGameUIComponentByComponentID(uiComponentUniqueId);
    if (!component) Log::Error("找不到ID:{}，对应的 UI组件", uiComponentUniqueId);
    return component ? component->UIComponentSceneObject() : nullptr;
}

// Called once the typed lookup has come up empty. It looks the id up again without a type to tell
// the two causes apart: another kind throws, while an unknown id only warns and returns, which
// leaves the typed lookup to give null.
void TSUIComponentExtension::RefuseTypedLookup(int uiComponentID) {
    if (const GameUIComponent* other = GetGameUIComponentByComponentID(uiComponentID))
        throw Error(ErrorKind::Cast,
                    fmt::format("ID:{}，对应的UI组件类型错误,实际类型为：{}", uiComponentID, other->GetType().name));
    Log::Warning("找不到组件：{}", uiComponentID);
}

// A missing kind is only an information line here, since scripts may ask directly; KindOf adds the
// error for operations that cannot go on without one.
const Type* TSUIComponentExtension::GetUIComponentTypeByMediatorID(int tsuiComponentMediatorId) {
    const Type* kind = g_kindsByMediatorId.ValueOr(tsuiComponentMediatorId);
    if (!kind) Log::Info("找不到组件类型为：{}的实现", tsuiComponentMediatorId);
    return kind;
}

// Expects the bridge to have a record of the scene object already. If there is none, it logs an
// error and still adds the component, with null handles. The check for duplicates is the caller's,
// in RegisterTSUIComponent.
void TSUIComponentExtension::AddGameUIComponent(const Ref<GameUIComponent>& uiComponent) {
    const int id = uiComponent->UniqueID();
    const Ref<core::EngineObjectIdData> handles =
        Bridge::GetEngineObjectIdDataBySceneObject(uiComponent->UIComponentSceneObject());
    if (!handles) Log::Error("找不到GameUIComponentID:{}对应的场景对象记录", id);
    g_components.Add(id, {uiComponent, handles});
}

// A duplicate is refused before the bridge takes a reference for it, since destroying the component gives back only
// one, and its handle and ids would never be freed.
int TSUIComponentExtension::RegisterTSUIComponent(const Ref<GameUIComponent>& gameUIComponent) {
    // Callers pass on whatever Make gave them, so null is an ordinary case and becomes the
    // scripts' 0.
    if (!gameUIComponent) return 0;
    const int id = gameUIComponent->UniqueID();
    if (g_components.Contains(id)) {
        Log::Error("已存在相同ID的 UI组件：{}，UI类型为：{}", id, gameUIComponent->GetType().name);
        Throw(ErrorKind::DuplicateKey);
    }
    // Must precede AddGameUIComponent, which asks the bridge for the record of this scene object.
    Bridge::TSRegisterSceneObjectAndTransform(gameUIComponent->UIComponentSceneObject());
    AddGameUIComponent(gameUIComponent);
    return id;
}

// The children first. The order decides which ids are handed out next.
void TSUIComponentExtension::RemoveGameUIComponent(UIComponentBase& uiComponent) {
    for (const auto& [id, child] : uiComponent.ChildComponentDict()) {
        // A child whose id is 0, the facade's number for no component, is passed over; the lookup
        // by id below would fail for it.
        if (child->UniqueID() != 0) RemoveGameUIComponent(*child);
    }
    // Read once, before anything is torn down, as both the lookup and the removal need it.
    const int id = uiComponent.UniqueID();
    // Gives back the reference that registering took. It finds the component through the registry,
    // so it must run before the entry is removed, and a component that is not registered fails
    // here with a null-reference error.
    Bridge::FreeTSSceneObject(AnyComponent(id).UIComponentSceneObject());
    g_components.Remove(id);
    // Last, when the id no longer leads to the component. The reference may go, so a caller has to
    // hold the component until this returns.
    uiComponent.Destroy();
}

// The object is looked at after the kind, so that a kind without an implementation is the error that is reported.
Ref<GameUIComponent> TSUIComponentExtension::MakeGameUIComponent(const Ref<SceneObject>& sceneObject,
                                                                 int uiComponentMediatorId, const std::string& child) {
    const Type& kind = KindOf(uiComponentMediatorId);
    const Ref<GameUIComponent> made = GameUIComponent::Make(*sceneObject, child, kind);
    // Does nothing for null, so a component that could not be made comes back as null without an
    // error.
    RegisterTSUIComponent(made);
    return made;
}

// The kinds go first, then the operations. Both functions named "Make" are told apart by their
// first parameter, a component id or a scene object. The two that read ids from the handles go
// straight to the registry's entry, not through AnyComponent.
void DescribeComponentRegistry(TypeRegistry& types) {
    DescribeKinds(types);
    types.Facade(kFacadeName)
        .Static("Make", &MakeUnder, {"parentUIComponentID", "uiComponentMediatorId", "child"})
        .Static("Make", &MakeOverSceneObject, {"sceneObject", "uiComponentMediatorId", "child"})
        .Static("MakeBySceneObjectId", &MakeBySceneObjectId, {"sceneObjectId", "uiComponentMediatorId"})
        .Static("MakeChildByIndex", &MakeChildByIndex,
                {"parentUIComponentID", "uiComponentMediatorId", "childIndex", "childPath"})
        .Static("GetGameUIComponentInChildren", &GetGameUIComponentInChildren,
                {"parentUIComponentID", "uiComponentMediatorId"})
        .Static("GetGameUIComponentInParent", &GetGameUIComponentInParent, {"uiComponentID", "uiComponentMediatorId"})
        .Static("Destroy", &DestroyComponent, {"uiComponentId"})
        .Static("GetUIComponentSceneObject", &TSUIComponentExtension::GetUIComponentSceneObject,
                {"uiComponentUniqueId"})
        .Static("GetGameUIComponentOwnerId", [](int id) { return g_components.At(id).handles->SceneObjectUniqueId; },
                {"uiComponentID"})
        .Static("GetGameUIComponentTransformId", [](int id) { return g_components.At(id).handles->TransformUniqueId; },
                {"uiComponentID"})
        .Static("GetUIComponentTypeByMediatorID", &TSUIComponentExtension::GetUIComponentTypeByMediatorID,
                {"tsuiComponentMediatorId"});
    // Clone takes a component, so OperationsOn turns the id into one, fails the call for an
    // unknown id, and holds a reference to the source while the copy is made.
    OperationsOn<AnyComponent>(types).NamingTheId("srcGameUIComponentId").Add<&Clone>("Clone");
    // The typed lookup accepts only the id of a collection; the result is the template's id, not
    // the collection's.
    OperationsOn<ComponentOf<GameUICollection>>(types)
        .NamingTheId("uiCollectionComponent")
        .Add<&MakeCollectionItemTemplate>("MakeCollectionItemTemplate", {"templateName"});
}

}  // namespace brannock::ui
