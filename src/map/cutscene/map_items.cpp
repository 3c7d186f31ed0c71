// The cut-scene items that act on the house, the camera and the screen.
#include "base/reflection/type_registry.h"
#include "core/scenes/transitions.h"
#include "core/scripting/script_events.h"
#include "core/utils/singleton.h"
#include "engine/animation/particles.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/video_player.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/shake.h"
#include "map/cutscene/story_items.h"
#include "map/house/map_config.h"
#include "map/house/map_manager.h"
#include "map/sound/sound_extensions.h"
#include "map/view/map_view_root.h"
#include "ui/bubbles/speech_bubbles.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::TimelineItem;

// Sets one fixed skin on the object. Unlike the two skin items below, it neither fades nor calls
// ChangeSkinIndex.
struct ResetSkinEvent : TimelineItem {
    void Trigger() override { MapManager::SetObjSkin(ObjId, index); }

    std::string ObjId;
    int index = 999;
};

// Chooses a skin for the player, and shows it.
struct SkinChange : TimelineItem {
    // Settles Index and fadeTime in place, so the derived items call it before they read either.
    // With IsBindSuit the Index from the template is overwritten by the one MapManager gives for
    // this skin; otherwise the template's Index stands. The results stay in the item for a later
    // trigger.
    void Choose(int skinId) {
        if (IsBindSuit) Index = MapManager::GetPreviousObjSelectingSkinIndex(skinId);
        // A fade above 2 becomes 1, not 2: 2 stays 2, while 2.5 becomes 1.
        if (fadeTime > 2) fadeTime = 1;
    }

    float fadeTime = 0;
    int Index = 0;
    // Takes the index that was chosen for the object which this one replaces.
    bool IsBindSuit = false;
};

// Changes the skin of an object that is named by its key. Choose and the index are settled first,
// then the change is shown in one of two ways: a fade through the view root, or a plain swap
// followed by the "appear" animation.
struct SetObjSkinIdx : SkinChange {
    void Trigger() override {
        // Choose works on skin ids, so the object's key is turned into one first.
        Choose(MapConfig::instance().GetSkinByObjectKey(ObjId));
        MapManager::ChangeSkinIndex(ObjId, Index);
        // The fading path returns here, so "appear" is not played after a fade.
        if (fadeTime > 0) return MapManager::ViewRoot()->TestSetObjSkin(ObjId, Index, fadeTime);
        // The new skin plays its appearance once it has come, not the one that it replaces.
        MapManager::SetObjSkin(ObjId, Index, [objId = ObjId] {
            // This runs once the skin is there, by which time the map may have been left, so it
            // asks again. The lambda holds its own copy of the id and does not depend on this item
            // still existing.
            if (MapManager::isInMap()) MapManager::PlayObjAnim(objId, "appear");
        });
    }

    std::string ObjId;
};

// The same change addressed by skin id, so no key has to be looked up. No "appear" animation is
// asked for on either path.
struct SetSkinBySkinID : SkinChange {
    void Trigger() override {
        Choose(SkinId);
        MapManager::ChangeSkinIndex(SkinId, Index);
        fadeTime > 0 ? MapManager::SetSkin2Fade(SkinId, Index, fadeTime) : MapManager::SetSkin(SkinId, Index);
    }

    int SkinId = 0;
};

// For the editing scene, which has no scripts to draw a task's bubble.
struct BuildingBubbleEvent : TimelineItem {
    void Trigger() override {
        // The flag comes from the item's own field, not from CutsceneManager as in the items
        // below.
        if (m_bIsInTheGame) return;
        m_BubbleUI = engine::Instantiate(*BubbleTemplate, m_canvas->GetTransform());
        m_BubbleUI->GetComponent<ui::UIEdirotTaskBubble>()->Init(m_TargetPos, *m_canvas);
    }

    int taskId = 0;
    std::string m_TargetPos;
    Ref<engine::Canvas> m_canvas;
    Ref<SceneObject> BubbleTemplate, m_BubbleUI;
    bool m_bIsInTheGame = false;
};

// The values index CameraShakeEvent::s_shakes, so a new camera needs a larger array as well.
enum class ShakeCamera { MapSceneCamera, UICamera };

struct CameraShakeEvent : TimelineItem {
    void Trigger() override {
        if (!CutsceneInGame(*this)) return;
        const bool isUi = mShakeCamera == ShakeCamera::UICamera;
        // The UI shake moves the "UICanvas/Common" node, not a camera; the map shake moves the map
        // camera itself.
        const auto shaken = isUi ? engine::FindByScenePath("UICanvas/Common") : MapManager::mapCamera()->GetTransform();
        // A shake that began in the middle of the earlier one would come to rest off centre, so that one ends first;
        // other tweens on the same object go on.
        Ref<engine::Tween>& earlier = s_shakes[static_cast<int>(mShakeCamera)];
        // Each camera has its own slot, so a shake of the map leaves one of the UI running.
        if (earlier && earlier->IsActive()) earlier->Kill(true);
        // `earlier` refers to the static slot, so this assignment keeps the new shake for the next
        // trigger, whichever item fires it. The strength is 100 for the UI and 1 for the map
        // camera, over the same duration of 1.
        earlier =
            TweenShakePosition(*shaken, 1, {.strength = Vector3(isUi ? 100 : 1)}).SetEase(engine::Ease::InOutQuad);
    }

    ShakeCamera mShakeCamera{};
    // The last shake of each kind.
    static inline Ref<engine::Tween> s_shakes[2];
};

// Covers the screen for a while by adding a BlackScreen component to the UI camera and removing it
// when its time is up. The component's presence on the camera also serves as the sign that a black
// screen is already running.
struct BlackScreenEvent : TimelineItem {
    void Trigger() override {
        if (!CutsceneManager::IsInGame()) return Log::Info("BlackScreenEvent");
        // No black screen for an item outside a cut-scene, or for a cut-scene whose
        // m_ClickSkipDialog is set.
        if (const auto cutscene = Cutscene::Of(*this); !cutscene || cutscene->m_ClickSkipDialog) return;
        SceneObject& camera = *engine::Scenes::FindWithTag("UI Camera");
        // Two never run together: a trigger that finds one calls DestroyWidges on it, logs an
        // error and starts none of its own.
        if (const auto playing = camera.GetComponent<core::BlackScreen>()) {
            playing->DestroyWidges();
            return Log::Error("already playing black screen!");
        }
        const auto iris = camera.AddComponent<core::BlackScreen>();
        iris->fadeTime = fadeTime;
        iris->waitTime = wait;
        // The time covers two fades and the wait between: a fadeTime of 0.5 and a wait of 1 give 2
        // seconds. The routine belongs to the RoutineManager, so stopping this item's routines
        // does not cancel the removal.
        core::RoutineManager::Instance().StartRoutine(RemoveAfter(iris, 2 * fadeTime + wait));
    }

    // Static, with all it needs passed by value, so that it can outlast the item that started it.
    static engine::Routine RemoveAfter(Ref<core::BlackScreen> iris, float seconds) {
        co_await engine::WaitForSeconds(seconds);
        // The component may have been destroyed during the wait, which leaves the reference empty.
        if (iris) engine::Destroy(iris);
    }

    float fadeTime = 0, wait = 0;
};

struct WaitingForOperationEvent : TimelineItem {
    void Trigger() override { StartRoutine(WaitForInput(Cutscene::Of(*this))); }
    // Ending the wait this way also drops the Play that would have followed it.
    void Stop() override { StopAllRoutines(); }

    static engine::Routine WaitForInput(Ref<Cutscene> cutscene) {
        // Input is looked at before the first wait, so a key or touch already present resumes the
        // cut-scene without waiting a frame.
        cutscene->Pause();
        while (!engine::Input::AnyKey() && engine::Input::TouchCount() == 0) co_await engine::NextFrame();
        cutscene->Play();
    }
};

// One body for two registered items: LoadRefEvent passes false to LoadReference and
// ResetModelEvent passes true.
template <bool kIsPlaying>
struct RebindEvent : TimelineItem {
    void Trigger() override { Cutscene::Of(*this)->LoadReference(kIsPlaying); }
};

struct PlaySoundAtPointAudioEvent : TimelineItem {
    void Trigger() override {
        if (!MapManager::isInMap()) return;
        // IsMusic decides only which of the two sound calls gets the clip.
        IsMusic ? TSSoundExtensions::PlayMusicSound(ClipID, true) : TSSoundExtensions::PlayUISound(ClipID, true);
    }

    std::string ClipID;
    float VolumeScale = 1;
    bool IsMusic = false;
};

struct SendEvent : TimelineItem {
    void Trigger() override {
        // The item passes itself along as the event's last argument, next to the id and message
        // set in the template.
        if (CutsceneManager::IsInGame()) core::FireScriptEvent(enventID, msg, this);
    }

    int enventID = 0;
    std::string msg;
};

struct NewDayEvent : TimelineItem {
    void Trigger() override {
        // Opens a fixed form by its name through the scripts' event. It asks for the map, where
        // SendEvent asks only for the game.
        if (MapManager::isInMap()) core::FireScriptEvent(core::HotFixBridgeEvents::OPEN_UI_EVENT, "UINewDay", this);
    }
};

struct PlayEffectEvent : TimelineItem {
    // There is no check for game or map here, so the effect plays in the editing scene too.
    void Trigger() override { ps->Play(); }

    Ref<engine::ParticleSystem> ps;
};

// These do nothing, but templates in the field still hold them.
struct ChangeAreaEvent : TimelineItem {
    int AreaId = 0;
};
struct ResetBuildingTimeEvent : TimelineItem {
    int taskId = 0;
};
struct PlayBGMusicEvent : TimelineItem {};
struct StopBGMusicEvent : TimelineItem {};

// Plays a file of the built-in "Videos" folder on the video player beside it.
struct CutSceneVideoPlayer : engine::Behaviour {
    // The built-in resources' folder, read when a video starts, since a test may change it.
    static std::string VideoRootPath() { return engine::Assets::Folders().front().string() + "/Videos/"; }

    // Needs a VideoPlayer on the same object, since the component is dereferenced unchecked. The
    // address is set before playing is switched on.
    void Start() override {
        engine::VideoPlayer& player = *GetComponent<engine::VideoPlayer>();
        // With the default type, a FileName of "intro" gives "/Videos/intro.mp4" below the first
        // asset folder.
        player.url = VideoRootPath() + FileName + "." + FileType;
        player.isPlaying = true;
    }

    std::string FileName, FileType = "mp4";
};

// The strings here are the names by which templates refer to items and fields, so renaming a C++
// member must leave its string as it is.
void DescribeHouseItems(TypeRegistry& types) {
    types.NativeClass<ResetSkinEvent, TimelineItem>("ResetSkinEvent")
        .Field("ObjId", &ResetSkinEvent::ObjId)
        .Field("index", &ResetSkinEvent::index);
    // The fields shared by both skin items are described once, on their base; the two below add
    // only their own key.
    types.NativeClass<SkinChange, TimelineItem>("SkinChange")
        .Field("fadeTime", &SkinChange::fadeTime)
        .Field("Index", &SkinChange::Index)
        .Field("IsBindSuit", &SkinChange::IsBindSuit);
    types.NativeClass<SetObjSkinIdx, SkinChange>("SetObjSkinIdx").Field("ObjId", &SetObjSkinIdx::ObjId);
    types.NativeClass<SetSkinBySkinID, SkinChange>("SetSkinBySkinID").Field("SkinId", &SetSkinBySkinID::SkinId);
    types.NativeClass<BuildingBubbleEvent, TimelineItem>("BuildingBubbleEvent")
        .Field("taskId", &BuildingBubbleEvent::taskId)
        .Field("m_TargetPos", &BuildingBubbleEvent::m_TargetPos)
        .Field("m_canvas", &BuildingBubbleEvent::m_canvas)
        .Field("BubbleTemplate", &BuildingBubbleEvent::BubbleTemplate)
        .Field("m_BubbleUI", &BuildingBubbleEvent::m_BubbleUI)
        .Field("m_bIsInTheGame", &BuildingBubbleEvent::m_bIsInTheGame);
    types.NativeClass<PlayEffectEvent, TimelineItem>("PlayEffectEvent").Field("ps", &PlayEffectEvent::ps);
    // Both names lead to the same template struct and differ only in its flag.
    types.NativeClass<RebindEvent<false>, TimelineItem>("LoadRefEvent");
    types.NativeClass<RebindEvent<true>, TimelineItem>("ResetModelEvent");
    types.NativeClass<ChangeAreaEvent, TimelineItem>("ChangeAreaEvent").Field("AreaId", &ChangeAreaEvent::AreaId);
    types.NativeClass<ResetBuildingTimeEvent, TimelineItem>("ResetBuildingTimeEvent")
        .Field("taskId", &ResetBuildingTimeEvent::taskId);
}

void DescribeScreenItems(TypeRegistry& types) {
    // Lets templates name the camera by text instead of by number.
    types.NativeEnum<ShakeCamera>(
        "ShakeCamera", {{"MapSceneCamera", ShakeCamera::MapSceneCamera}, {"UICamera", ShakeCamera::UICamera}});
    types.NativeClass<CameraShakeEvent, TimelineItem>("CameraShakeEvent")
        .Field("mShakeCamera", &CameraShakeEvent::mShakeCamera);
    types.NativeClass<BlackScreenEvent, TimelineItem>("BlackScreenEvent")
        .Field("fadeTime", &BlackScreenEvent::fadeTime)
        .Field("wait", &BlackScreenEvent::wait);
    types.NativeClass<WaitingForOperationEvent, TimelineItem>("WaitingForOperationEvent");
    types.NativeClass<PlaySoundAtPointAudioEvent, TimelineItem>("PlaySoundAtPointAudioEvent")
        .Field("ClipID", &PlaySoundAtPointAudioEvent::ClipID)
        .Field("VolumeScale", &PlaySoundAtPointAudioEvent::VolumeScale)
        .Field("IsMusic", &PlaySoundAtPointAudioEvent::IsMusic);
    types.NativeClass<PlayBGMusicEvent, TimelineItem>("PlayBGMusicEvent");
    types.NativeClass<StopBGMusicEvent, TimelineItem>("StopBGMusicEvent");
    types.NativeClass<SendEvent, TimelineItem>("SendEvent")
        .Field("enventID", &SendEvent::enventID)
        .Field("msg", &SendEvent::msg);
    types.NativeClass<NewDayEvent, TimelineItem>("NewDayEvent");
    // Registered as a Behaviour, not a TimelineItem: it acts from Start and has no Trigger.
    types.NativeClass<CutSceneVideoPlayer, engine::Behaviour>("CutSceneVideoPlayer")
        .Field("FileName", &CutSceneVideoPlayer::FileName)
        .Field("FileType", &CutSceneVideoPlayer::FileType);
}

}  // namespace

// The item types are private to this source file, so this is the way in for them: an item left out
// of both lists cannot be named by a template.
void DescribeMapItems(TypeRegistry& types) {
    DescribeHouseItems(types);
    DescribeScreenItems(types);
}

}  // namespace brannock::map
