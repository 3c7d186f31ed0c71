#include "map/cutscene/cutscene_manager.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/resources/resource_extensions.h"
#include "core/scripting/script_events.h"
#include "core/utils/debug_util.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/timeline/items.h"
#include "framework/resource_component.h"
#include "map/characters/map_actor.h"
#include "map/cutscene/cutscene.h"
#include "map/house/map_actors.h"
#include "map/house/map_const.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
#include "progress/player/user_info.h"

namespace brannock::map {
namespace CutsceneManager {
namespace {

namespace Events = core::HotFixBridgeEvents;
using core::DebugUtil::LogError;

// So that the item at which the player left fires again.
constexpr float kResumeLead = 0.1f;

Dictionary<std::string, Ref<Cutscene>> PlayingCutscenes;
OptionalText _mainCutscene;
bool _isInMain = false;
Ref<engine::SceneObject> g_skinEffect;

bool IsMainName(std::string_view name) {
    return name.size() >= 2 && name[1] == '_' && std::string_view("TCOEFD").find(name[0]) != name.npos;
}

OptionalText NameOf(const Cutscene& cutscene) {
    for (const auto& [name, playing] : PlayingCutscenes) {
        if (playing == &cutscene) return name;
    }
    return std::nullopt;
}

// The map hears of the end while the instance is still tracked. The handling is detached first, so that a stop from
// inside the map's end step is not handled twice, and the entry goes only if a new play has not taken the name over.
void OnFinished(Cutscene& cutscene) {
    const OptionalText name = NameOf(cutscene);
    if (!name) return;
    cutscene.CutsceneFinished.Remove(&OnFinished);
    const bool isMain = IsMainName(cutscene.Name());
    if (MapManager::isInMap()) MapManager::CutsceneEnd(cutscene, isMain);
    if (isMain) {
        _isInMain = false;
        _mainCutscene.reset();
        core::FireScriptEvent(Events::PLAY_CUTSCENE_END_EVENT, ReplaceAll(cutscene.Name(), "_Clone", ""), cutscene);
    }
    if (PlayingCutscenes.ValueOr(*name) == &cutscene) PlayingCutscenes.Remove(*name);
    engine::Destroy(cutscene.GetSceneObject());
    if (isMain) Play(cutscene.LinkCutscene);
}

// A main cut-scene that starts over has not ended, so nobody hears of the instance that goes.
void ClearStageFor(const std::string& name) {
    if (const Ref<Cutscene> same = PlayingCutscenes.ValueOr(name)) {
        PlayingCutscenes.Remove(name);
        same->Stop();
        engine::Destroy(same->GetSceneObject());
    }
    StopAll();
    core::FireScriptEvent(Events::PLAY_CUTSCENE_START_EVENT, name);
}

Ref<Cutscene> Instantiate(const Ref<engine::EngineObject>& asset) {
    const auto original = asset.As<Cutscene>();
    return original ? engine::InstantiateUnmarked(original->GetSceneObject())->GetComponent<Cutscene>() : nullptr;
}

Ref<Cutscene> LoadCutscene(const std::string& name) {
    std::string path;
    Ref<Cutscene> cutscene;
    // A name that gives no path and a path without a template end alike, in the two lines below.
    try {
        path = MapConst::getCutscenePathNew(name);
        Log::Info("加载资源:    " + path);
        cutscene = Instantiate(core::ResourceExtensions::LoadAssetSync(path, &TypeOf<Cutscene>()));
    } catch (const Error&) {
    }
    if (!cutscene) {
        LogError("加载Play剧情失败！ cutscene 为null" + name);
        LogError("剧情路径：" + path);
        return nullptr;
    }
    cutscene->GetTransform().SetPosition(Vector3(0));
    cutscene->CutsceneFinished.Add(&OnFinished);
    return cutscene;
}

// The map is told, and the instance tracked and recorded as the main one, before the play, because a resumed cut-scene
// steps, and may even end, inside that call. A main name counts as playing only once its instance is there, so that
// neither a template that fails nor the end of the main one it replaces leaves the flag wrong.
void PlayCallBack(const std::string& name, Cutscene& cutscene, std::optional<float> resumeTime) {
    const bool isMain = IsMainName(name);
    PlayingCutscenes.Set(name, cutscene);
    if (isMain) {
        _isInMain = true;
        _mainCutscene = name;
    }
    // Outside the map there is no cast to prepare, and the cut-scene still plays to its end.
    if (MapManager::isInMap()) MapManager::ViewRoot()->prepareCast(cutscene, isMain);
    cutscene.LoadReference(true);
    if (isMain && resumeTime) {
        cutscene.SetRunningTime(*resumeTime - kResumeLead);
        cutscene.SetState(CutsceneState::Paused);
        ++cutscene.pauseCount;
    }
    if (MapManager::isInMap()) MapManager::CutsceneStart(cutscene, isMain);
    cutscene.Play();
}

// Brings the house to the state that the cut-scene leaves it in, at once and unannounced.
void Replay(const std::string& name) {
    const std::string path = MapConst::getCutscenePathNew(name);
    const auto onFailed = [=](auto&&...) {
        LogError("加载Replay剧情失败！ " + name);
        LogError("剧情路径：" + path);
    };
    const auto onLoaded = [=](auto&, const Ref<engine::EngineObject>& asset, float, auto&) {
        const Ref<Cutscene> cutscene = Instantiate(asset);
        // A template that holds no cut-scene is reported as one that failed to load.
        if (!cutscene) return onFailed();
        cutscene->LoadReference(false);
        if (MapManager::isInMap()) MapManager::CutsceneStart(*cutscene, true);
        cutscene->Replay();
        if (MapManager::isInMap()) MapManager::CutsceneEnd(*cutscene, true);
    };
    core::BrannockGameClient::Resource->LoadAsset(path, &TypeOf<Cutscene>(), {onLoaded, onFailed});
}

void PreWarm(const std::string& name) {
    core::ResourceExtensions::LoadAssetAsync<engine::SceneObject>(MapConst::getCutscenePathNew(name), nullptr);
}

template <void (Cutscene::*kOperation)()>
void OnMain() {
    if (const Ref<Cutscene> main = Main()) (*main.*kOperation)();
}

void TryShowMapSkinBlinkEF() {
    if (g_skinEffect) g_skinEffect->SetActive(true);
}

Ref<List<std::string>> GetCutsceneFilterMapActors(const std::string& name) {
    const Ref<Cutscene> cutscene = PlayingCutscenes.ValueOr(name);
    return cutscene ? MakeRef<List<std::string>>(cutscene->filterMapActors()) : nullptr;
}

bool AreSoundEffectsMuted() { return IsInGame() && progress::Player().UserData().SoundEffect(); }

}  // namespace

void Play(const OptionalText& givenName, bool isResume, float runningTime,
          const Delegate<void(const Ref<Cutscene>&)>& callback) {
    const std::string name = givenName.value_or("");
    if (name.empty()) return callback.CallIfSet(nullptr);
    if (IsMainName(name)) {
        ClearStageFor(name);
    } else if (const Ref<Cutscene> same = PlayingCutscenes.ValueOr(name)) {
        same->Stop();
    }

    const Ref<Cutscene> cutscene = LoadCutscene(name);
    if (!cutscene) return callback.CallIfSet(nullptr);
    PlayCallBack(name, *cutscene, isResume ? std::optional(runningTime) : std::nullopt);
    callback.CallIfSet(cutscene);
    core::FireScriptEvent(Events::PLAY_CUTSCENE_LOADOVER_EVENT, name, cutscene);
}

bool IsPlaying(const std::string& name) { return bool(PlayingCutscenes.ValueOr(name)); }

bool isInMain() { return _isInMain; }

Ref<Cutscene> Main() { return _mainCutscene ? PlayingCutscenes.ValueOr(*_mainCutscene) : nullptr; }

// A cut-scene ended from outside starts no linked one: that one would begin inside the stop, lose its tracking when
// the list is emptied, and leave the main flag set.
void Abort(Cutscene& cutscene) {
    cutscene.LinkCutscene.clear();
    cutscene.Stop();
}

void StopAll() {
    const std::vector<Ref<Cutscene>> playing = PlayingCutscenes.Values();
    for (auto cutscene = playing.rbegin(); cutscene != playing.rend(); ++cutscene) {
        if (*cutscene) Abort(**cutscene);
    }
    PlayingCutscenes.Clear();
}

bool IsInGame() { return engine::Scenes::Active().Name().find("MapEditor") == std::string::npos; }

void SetMapChangingSkinBlinkEF(const Ref<engine::SceneObject>& effect) { g_skinEffect = effect; }

}  // namespace CutsceneManager

void DescribeCutsceneManager(TypeRegistry& types) {
    namespace Manager = CutsceneManager;
    engine::AudioClipItem::isMuted = &Manager::AreSoundEffectsMuted;
    types.Facade("CutsceneManager")
        .StaticProperty("PlayingCutscenes", [] { return Ref(&Manager::PlayingCutscenes); })
        .StaticProperty("MainCutsene", &Manager::_mainCutscene)
        .StaticProperty("isInMain", &Manager::_isInMain)
        .StaticProperty("mapSkinEFCache", &Manager::g_skinEffect)
        .Static("Play", &Manager::Play, {"name", "isResume", "runningTime", "callback"}, {false, 0.f, nullptr})
        .Static("PreWarm", &Manager::PreWarm, {"name"})
        .Static("Replay", &Manager::Replay, {"name"})
        .Static("IsInGame", &Manager::IsInGame)
        .Static("IsPlaying", &Manager::IsPlaying, {"name"})
        .Static("Stop", &Manager::OnMain<&Cutscene::Stop>)
        .Static("Pause", &Manager::OnMain<&Cutscene::Pause>)
        .Static("Resum", &Manager::OnMain<&Cutscene::Play>)
        .Static("StopAll", &Manager::StopAll)
        .Static("clearAll", &Manager::clearAll)
        .Static("SetMapChangingSkinBlinkEF", &Manager::SetMapChangingSkinBlinkEF, {"effect"})
        .Static("TryShowMapSkinBlinkEF", &Manager::TryShowMapSkinBlinkEF)
        .Static("GetCutsceneFilterMapActors", &Manager::GetCutsceneFilterMapActors, {"name"})
        // Scripts in the field still call these.
        .Static("Init", [] {})
        .Static("SetLockRoomActive", [](bool) {}, {"active"})
        // The two callbacks of a cast's preparation, which ask nothing more of the player.
        .Static("OnActorLoadDone", [](const Ref<MapViewActor>&) {}, {"actor"})
        .Static("OnActorLoadFail", [](const std::string&) {}, {"actorId"});
}

}  // namespace brannock::map
