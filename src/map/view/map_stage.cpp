/*
 * Keeps a house's characters in a registry by role id and drives them through cut-scenes. Both
 * loading methods go through Load, which wakes a character already present or builds one from the
 * model in its role row, while ChangeModel loads another model and lets Replace swap it in. The
 * registry is the shared state: a null in it marks a load that did not succeed, and GetActor and
 * LoadedActors keep such marks from their callers. For a main cut-scene prepareCast has to come
 * before StartCutscene, whose cast holds just the characters already loaded; EndCutscene then
 * gives the camera back.
 */
#include "map/view/map_stage.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/resources/resource_extensions.h"
#include "core/utils/debug_util.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "framework/resource_component.h"
#include "map/camera/map_camera.h"
#include "map/characters/avatar.h"
#include "map/characters/map_actor.h"
#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/house/map_const.h"

namespace brannock::map {
namespace {

using core::DebugUtil::LogError;
using engine::SceneObject;

constexpr float kCutsceneCameraSize = 5.5f, kOpeningZoomSeconds = 0.5f;
constexpr std::string_view kNoModel = "load map actor null ！！  path：";

std::string ModelPath(const std::string& modelId) { return MapConst::getActorPath(modelId) + ".prefab"; }

tables::ConfRole::Record RoleOf(const std::string& actorId) {
    // The missing row is logged here, so callers need only test the result and leave.
    const tables::ConfRole::Record role = tables::ConfRole::Get(actorId);
    if (!role) LogError("can not find tableRole , actorId : " + actorId);
    return role;
}

// An instance that is no character is destroyed: nobody would ever take it out of the scene again.
Ref<MapViewActor> CharacterOf(SceneObject& instance, const std::string& modelId) {
    const auto actor = instance.GetComponent<MapViewActor>();
    if (actor) return actor;
    LogError("GetComponent actor null ！！  path：" + ModelPath(modelId));
    engine::Destroy(instance);
    return nullptr;
}

}  // namespace

// Wants the registry's own key, such as "7"; the cut at the underscore is made in Load, not here.
Ref<MapViewActor> MapStage::GetActor(const std::string& actorId) const {
    const Ref<MapViewActor> actor = m_actors->ValueOr(actorId);
    // A reference that tests false without being null is handed out as a plain null, so callers
    // need one kind of test.
    return actor ? actor : nullptr;
}

// Gives a list of its own, so a caller can load or unload characters while walking it without
// disturbing the loop.
std::vector<Ref<MapViewActor>> MapStage::LoadedActors() const {
    std::vector<Ref<MapViewActor>> actors = m_actors->Values();
    std::erase_if(actors, [](const Ref<MapViewActor>& actor) { return !actor; });
    return actors;
}

void MapStage::LoadMapActor(const std::string& actorId, bool initShow, bool isShow) {
    // The two flags become one, which matters only for a character already present. A new one is
    // set up in the same way whatever they say.
    Load(actorId, initShow || isShow, [](const std::string& path) {
        Ref<SceneObject> instance;
        // It logs its own error for a missing template.
        Guarded([&] { instance = core::ResourceExtensions::LoadSceneObject(path); });
        if (!instance) Log::Error("加载地图玩家失败：" + path);
        return instance;
    });
}

// Straight from the resource manager: a missing template is only the set-up's line.
void MapStage::LoadActorSync(const std::string& actorId, bool initShow, bool isShow) {
    Load(actorId, initShow || isShow, [](const std::string& path) {
        framework::ResourceComponent& resources = *core::BrannockGameClient::Resource;
        const auto original =
            resources.HasAsset(path) ? resources.LoadAssetSync(path, &TypeOf<SceneObject>()) : nullptr;
        // An asset that is no SceneObject ends as a null instance, like a missing one, and gets
        // the same error line.
        const Ref<SceneObject> instance =
            original.As<SceneObject>() ? engine::InstantiateUnmarked(*original.As<SceneObject>()) : nullptr;
        if (!instance) LogError("{}{}", kNoModel, path);
        return instance;
    });
}

// Tries three things in order: wake the character that is there, leave an id alone whose load has
// failed, or build a new one. The way of getting the instance is the caller's `load`; the rest is
// shared.
void MapStage::Load(const std::string& actorId, bool show, const Delegate<Ref<SceneObject>(const std::string&)>& load) {
    if (actorId.find('/') != actorId.npos) return;
    // Without an underscore find gives npos, and substr then keeps the whole id.
    const std::string id = actorId.substr(0, actorId.find('_'));
    if (const Ref<MapViewActor> present = GetActor(id)) {
        present->SetLive();
        present->SetEnabled(true);
        if (show) present->SetActorActive(true);
        return;
    }
    // Only a true null stops here. An id without a key goes on to the load, and so does one whose
    // reference tests false but is not null.
    if (const Ref<MapViewActor>* known = m_actors->Find(id); known && known->IsNull()) return;

    // Written before the load, so each early return below leaves the mark of a failure behind, and
    // success overwrites it. A nested call for the same id during the load also stops at the mark.
    m_actors->Set(id, nullptr);
    const auto role = RoleOf(id);
    if (!role) return;
    const Ref<SceneObject> instance = load(ModelPath(role->ModelId));
    const Ref<MapViewActor> actor = instance ? CharacterOf(*instance, role->ModelId) : nullptr;
    if (!actor) return;

    // Registered before the set-up, so GetActor already finds the character while Bind and Init
    // run.
    m_actors->Set(id, actor);
    actor->Bind(*role, role->ModelId, actorParent);
    actor->PlaceAtIdleSpot();
    actor->Init();
    actor->repairShader();
}

void MapStage::UnLoadActor(const std::string& actorId) {
    const Ref<MapViewActor> actor = GetActor(actorId);
    // The local reference keeps hold of the character while its key goes, so GetActor no longer
    // finds it during Destroy. The key is removed even when there is no character, which clears
    // the mark of a failed load.
    m_actors->Remove(actorId);
    if (actor) actor->Destroy();
}

void MapStage::UnLoadAllActor() {
    // Goes by the keys and not by LoadedActors, so ids whose load failed lose their marks too.
    for (const std::string& actorId : m_actors->Keys()) UnLoadActor(actorId);
}

void MapStage::ChangeModel(const std::string& actorId, const std::string& modelId,
                           const Delegate<void(bool)>& loadedCall) {
    if (const auto actor = GetActor(actorId); actor && actor->ModelName() == modelId) return loadedCall.CallIfSet(true);

    // Runs after this call has returned, so it captures copies of the ids and the callback. The
    // stage is tested before use; if it is gone by then, the caller hears false.
    const auto onLoaded = [=, self = Ref(this)](auto&, const Ref<engine::EngineObject>& model, float, auto&) {
        const Ref<SceneObject> original = model.As<SceneObject>();
        if (!original) return LogError("{}{}", kNoModel, ModelPath(modelId));
        // Starts as false, so a Replace that does not finish counts as a change that did not
        // happen.
        bool isReplaced = false;
        if (self) Guarded([&] { isReplaced = self->Replace(actorId, modelId, *original); });
        loadedCall.CallIfSet(isReplaced);
    };
    const auto onFailed = [=](const std::string& assetName, auto&&...) {
        Log::Error("==资源" + assetName + "加载失败==");
        loadedCall.CallIfSet(false);
    };
    core::BrannockGameClient::Resource->LoadAsset(ModelPath(modelId), &TypeOf<SceneObject>(), {onLoaded, onFailed});
}

// Without a role row or a character on the model, nothing changes and the caller hears false, rather than never.
bool MapStage::Replace(const std::string& actorId, const std::string& modelId, SceneObject& model) {
    const auto role = RoleOf(actorId);
    // The copy is made only once the role row is found, so a missing row leaves no instance to
    // clear away.
    const auto actor = role ? CharacterOf(*engine::InstantiateUnmarked(model), modelId) : nullptr;
    if (!actor) return false;

    actor->GetSceneObject().SetActive(true);
    actor->Bind(*role, modelId, actorParent);
    actor->Init();
    actor->SceneActorAnimationController()->PlayDefault();
    const Ref<MapViewActor> old = GetActor(actorId);
    // The old character must still be there at this point, which is why it is unloaded only after
    // its state has been copied.
    if (old) actor->CopyState(*old);

    if (actorId == MapViewActor::kHeroine && modelId != MapViewActor::kHeroine && isCurrentMainActor()) {
        // The player's own avatar is put aside, for the scripts to use again.
        old->UnLoad();
        old->GetTransform().SetParent(nullptr);
    } else {
        UnLoadActor(actorId);
    }
    // Comes after the branches because UnLoadActor works by id: with the new character already
    // registered, it would destroy that one. In the first branch the key still holds the old
    // avatar and is overwritten here.
    m_actors->Set(actorId, actor);
    actor->repairShader();
    return true;
}

bool MapStage::isCurrentMainActor() const {
    const Ref<MapViewActor> heroine = GetActor(std::string(MapViewActor::kHeroine));
    // Compares scene objects by address, so another character with the same model does not count
    // as the main actor.
    return heroine && SceneActor::MainActor && SceneActor::MainActor->ActorObject() == &heroine->GetSceneObject();
}

void MapStage::ChangeModelAndSetReadyState(const std::string& actorId, const std::string& modelId) {
    ChangeModel(actorId, modelId, nullptr);
    // The new model usually arrives in a later frame, so this reaches the character registered
    // now. Replace later hands that one's state on through CopyState.
    if (const Ref<MapViewActor> actor = GetActor(actorId)) actor->CutsceneEnd(nullptr);
}

void MapStage::SetAllActorObjState(bool active) {
    for (const Ref<MapViewActor>& actor : LoadedActors()) actor->SetActorActive(active);
}

void MapStage::SetActorsActive(bool active) {
    for (const Ref<MapViewActor>& actor : LoadedActors()) {
        if (actor->hasCutscene()) actor->SetActorActive(active);
    }
}

void MapStage::ActiveMapActors(bool isActive) {
    for (const Ref<MapViewActor>& actor : LoadedActors()) {
        // First, since the end of a cut-scene wakes its whole cast.
        if (const Ref<Cutscene> cutscene = actor->CurrentCutscene(); cutscene && !isActive)
            CutsceneManager::Abort(*cutscene);
    }
    // The list is taken anew, because aborting cut-scenes in the first pass may have changed who
    // is loaded.
    for (const Ref<MapViewActor>& actor : LoadedActors()) {
        if (!isActive) actor->freeze();
        actor->SetEnabled(isActive);
        actor->GetSceneObject().SetActive(isActive);
    }
}

void MapStage::RefreshAllMapActors() {
    // The null names no particular cut-scene, unlike EndCutscene, which passes the one that has
    // ended.
    for (const Ref<MapViewActor>& actor : LoadedActors()) actor->CutsceneEnd(nullptr);
}

void MapStage::PlayActorAnim(const std::string& actorId, const std::string& animName) {
    if (const Ref<MapViewActor> actor = GetActor(actorId))
        actor->SceneActorAnimationController()->PlayAnimation(animName, 0.01f);
}

std::vector<Ref<MapViewActor>> MapStage::CastOf(Cutscene& cutscene) const {
    std::vector<Ref<MapViewActor>> cast;
    // Keeps the order of filterMapActors and leaves out ids without a loaded character, so the
    // cast may be shorter than the cut-scene's own list, or empty.
    for (const std::string& actorId : cutscene.filterMapActors()) {
        if (const Ref<MapViewActor> actor = GetActor(actorId)) cast.push_back(actor);
    }
    return cast;
}

void MapStage::prepareCast(Cutscene& cutscene, bool isMain) {
    // A lesser cut-scene loads nobody and plays with the characters that happen to be there.
    if (!isMain) return;
    for (const std::string& actorId : cutscene.filterMapActors()) LoadMapActor(actorId, true);
    // Freezes everyone and not just the cast, and does so after the loading, so that newcomers are
    // frozen as well.
    for (const Ref<MapViewActor>& actor : LoadedActors()) actor->freeze();
}

void MapStage::StartCutscene(Cutscene& cutscene, bool isMain) {
    const std::vector<Ref<MapViewActor>> cast = CastOf(cutscene);
    if (isMain) {
        // With characters 1, 2 and 3 loaded and a cast of 1 and 3, only 2 is hidden. A cut-scene
        // that is not main hides nobody.
        for (const Ref<MapViewActor>& actor : LoadedActors()) {
            if (!Contains(cast, actor)) actor->SetActorActive(false);
        }
        // The control goes at the end of the zoom.
        mapCamera->SetOrthographicSize(kCutsceneCameraSize, kOpeningZoomSeconds, false);
    }
    for (const Ref<MapViewActor>& actor : cast) actor->CutsceneStart(cutscene);
}

void MapStage::EndCutscene(Cutscene& cutscene, bool isMain) {
    // Set before the test of isMain, so lesser cut-scenes count too, and before the cast hears of
    // the end.
    miduse = &cutscene;
    if (isMain) {
        // An opening zoom that is still under way would take the control away again at its end.
        engine::KillTweens(*mapCamera->camera, true);
        mapCamera->SetCanControl(true);
        UpdateNavMesh(false);
    }
    // The cast is looked up again by id and not kept from the start: a character whose model was
    // replaced meanwhile is reached in its new form, and an unloaded one is left out.
    for (const Ref<MapViewActor>& actor : CastOf(cutscene)) actor->CutsceneEnd(&cutscene);
}

void DescribeMapStage(TypeRegistry& types) {
    using Self = MapStage;
    using Text = const std::string&;
    // The last braces hold defaults for the trailing parameters, so {false} stands for isShow
    // alone. PlayActorAnim accepts a transition and a layer but ignores both. isActorInScene asks
    // the cut-scene's own list and not the registry, so it can be true for a character that is not
    // loaded.
    types.NativeClass<Self, AreaRoot>("MapStage")
        .Property("actorParent", &Self::actorParent)
        .Stored()
        .Property("actors", &Self::m_actors)
        .Method("LoadMapActor", &Self::LoadMapActor, {"actorId", "initShow", "isShow"}, {false})
        .Method("LoadActorSync", &Self::LoadActorSync, {"actorId", "initShow", "isShow"}, {false})
        .Method("ChangeModel", &Self::ChangeModel, {"actorId", "modelId", "loadedCall"}, {nullptr})
        .Method("ChangeModelAndSetReadyState", &Self::ChangeModelAndSetReadyState, {"actorId", "modelId"})
        .Method("UnLoadActor", &Self::UnLoadActor, {"actorId"})
        .Method("UnLoadAllActor", &Self::UnLoadAllActor)
        .Method("SetAllActorObjState", &Self::SetAllActorObjState, {"active"})
        .Method("SetActorsActive", &Self::SetActorsActive, {"active"})
        .Method("ActiveMapActors", &Self::ActiveMapActors, {"isActive"})
        .Method("RefreshAllMapActors", [](Self& self, const OptionalText&) { self.RefreshAllMapActors(); }, {"ignored"},
                {nullptr})
        .Method("GetActorHead",
                [](Self& self, Text id) { return self.GetActor(id) ? self.GetActor(id)->Head : nullptr; }, {"id"})
        .Method("PlayActorAnim", [](Self& self, Text id, Text name, float, int) { self.PlayActorAnim(id, name); },
                {"id", "name", "transition", "layer"}, {0.f, 0})
        .Method("isActorInScene",
                [](Self&, Cutscene& cutscene, Text id) { return Contains(cutscene.filterMapActors(), id); },
                {"cutscene", "id"})
        .Method("prepareCast", &Self::prepareCast, {"cutscene", "isMain"})
        .Method("StartCutscene", &Self::StartCutscene, {"cutscene", "isMain"})
        .Method("EndCutscene", &Self::EndCutscene, {"cutscene", "isMain"});
}

}  // namespace brannock::map
