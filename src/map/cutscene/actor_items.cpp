// The cut-scene items that act on a character, or on the actor of their group.
#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/utils/scene_object_util.h"
#include "core/utils/singleton.h"
#include "map/characters/avatar.h"
#include "map/characters/locomotion.h"
#include "map/characters/map_actor.h"
#include "map/characters/spine_action.h"
#include "map/cutscene/story_items.h"
#include "map/house/map_actors.h"
#include "map/house/map_manager.h"
#include "map/view/furniture.h"
#include "map/view/map_view_root.h"
#include "ui/bubbles/speech_bubbles.h"

namespace brannock::map {
namespace {

using engine::Routine;
using engine::SceneObject;
using engine::SkeletonAnimation;
using engine::TimelineAction;
using engine::TimelineItem;
using engine::Transform;

std::string AnyOf(const std::vector<std::string>& texts) {
    // Three texts give an index from 0 to 2, as the upper end is not drawn. An empty list gives an
    // empty text.
    return texts.empty() ? "" : texts[Random::Range(0, static_cast<int>(texts.size()))];
}

// Drops pitch and roll, so that a tilted marker still gives a level heading: angles of (20, 90, 5)
// become (0, 90, 0).
Quaternion YawOf(const Transform& transform) { return FromEuler({0, transform.EulerAngles().y, 0}); }

// Clips go through the character's animation player.
auto PlayerOf(SceneObject& actor) {
    // Null for an object without an `AnimatedCharacter`. The callers here use the result untested,
    // so their actors must have one.
    const auto* character = actor.FindComponent<AnimatedCharacter>();
    return character ? character->AnimationPlayer() : nullptr;
}

// Without a name, a character returns to its default clip.
void PlayClip(SceneObject& actor, const std::string& name, float fadeTime) {
    const auto player = PlayerOf(actor);
    // The default clip takes no fade time; `fadeTime` counts only for a named clip.
    name.empty() ? player->PlayDefault() : player->PlayAnimation(name, fadeTime);
}

// Called before an actor is placed or sent elsewhere, so that an earlier walk or turn does not go
// on pulling at it.
void Halt(AICharacterControl& control) {
    control.StopMoving();
    control.StopTurning();
}

// An item that waits for its actor. An actor that goes away or is hidden ends the wait too, at the next frame, or the
// cut-scene would wait for ever; and a cut-scene that has been stopped meanwhile is not set going again.
template <class Item>
class Awaiting : public Item {
protected:
    // Gives the callback that ends the wait, once.
    Action Await(SceneObject& actor, void (Cutscene::*then)()) {
        // Shared by the returned callback and the watching routine. Whichever comes first empties
        // it and then calls what it held, so the other finds nothing and `then` runs at most once,
        // even if the call leads back here. The cut-scene's state is tested when the wait ends,
        // not when it begins.
        const auto end = std::make_shared<Action>([cutscene = Cutscene::Of(*this), then] {
            if (cutscene && cutscene->State() != CutsceneState::Inactive) (*cutscene.*then)();
        });
        this->StartRoutine(WhileThere(actor, end));
        return [end] { std::exchange(*end, nullptr).CallIfSet(); };
    }

private:
    // The parameters are held by value because the routine outlives the call that starts it. A
    // frame passes before the first test, which gives the caller time to start what is being
    // waited for. If the callback has already run, the loop ends and the last line does nothing.
    static Routine WhileThere(Ref<SceneObject> actor, std::shared_ptr<Action> end) {
        do {
            co_await engine::NextFrame();
        } while (*end && actor && actor->IsActiveInHierarchy());
        std::exchange(*end, nullptr).CallIfSet();
    }
};

struct ActorBubbleEvent : TimelineItem {
    void Trigger() override {
        const Ref<Cutscene> cutscene = CutsceneInGame(*this);
        if (!cutscene) return;
        // While dialogue is being skipped, the cut-scene jumps ahead instead of showing a bubble.
        if (cutscene->m_ClickSkipDialog) return cutscene->CutToNextMilestone();
        const std::string line = AnyOf(ContextRange);
        // An error only when both are empty: an actor without a line, or a line without an actor,
        // is still passed on.
        if (line.empty() && ActorId.empty()) return Log::Error("ActorId|Context is null !");
        ui::BubbleItemCtrl::ShowUIBubbleDialog(line, ActorId);
    }

    std::string ActorId;
    std::vector<std::string> ContextRange;
};

// Stores its speaker as a scene path and finds it again from that path when loaded. The inherited
// `Trigger` does not read it: the bubble still goes by `ActorId`.
struct BubbleEvent : ActorBubbleEvent, engine::ReferenceHolder {
    std::vector<std::string> Serialize() const override { return {ScenePathOf(speaker)}; }
    void Deserialize(const std::vector<std::string>& paths, bool) override { Rebind(speaker, paths); }

    Ref<Transform> speaker;
};

// `CurrentCutScene`: each change keeps its own, so that a second one begun before the first has loaded does not leave
// the first cut-scene paused for ever.
struct ChangeModleTMPEvent : TimelineItem {
    void Trigger() override {
        const Ref<Cutscene> cutscene = CutsceneInGame(*this);
        if (!cutscene) return;
        MapViewRoot& root = *MapManager::ViewRoot();
        cutscene->Pause();
        // A skip asked for earlier ends here; otherwise the bubbles after the change would still
        // cut ahead.
        cutscene->m_ClickSkipDialog = false;
        root.ChangeModel(actorId, modleId, [cutscene](bool hasChanged) {
            if (!hasChanged) Log::Error(" CutsceneItem GameEvent ChangeModleTMPEvent ----- change failure !!! ");
            // Started on failure too, so that a model that cannot be changed does not leave the
            // cut-scene paused. It runs on the routine manager and holds only the cut-scene, so it
            // does not depend on this item.
            core::RoutineManager::Instance().StartRoutine(GoOn(cutscene));
        });
    }

    static Routine GoOn(Ref<Cutscene> cutscene) {
        co_await engine::WaitForEndOfFrame();
        // The cut-scene may have gone during the load or the wait, and there is then nothing to
        // resume.
        if (!cutscene) co_return Log::Warning(" ChangeModleTMPEvent ---------->>> Coroutine CurrentCutScene==null !!!");
        // Before `Play`, so that the items that follow act on the new model and not on the one
        // just replaced.
        cutscene->LoadReference(true);
        cutscene->Play();
    }

    std::string actorId, modleId;
};

// Hands the actor, a prop, to a character.
struct ChangeModelSetParent : TimelineItem {
    void Trigger() override {
        // The id is a number here and is turned into text for the lookup. The character and the
        // bone must both be there, since the results are used untested.
        SceneObject& holder = MapManager::GetActor(ToText(ActorID))->GetSceneObject();
        Actor()->GetTransform().SetParent(core::SceneObjectUtil::GetSceneObjectByName(holder, BoneName)->GetTransform(),
                                          false);
    }

    int ActorID = 0;
    std::string BoneName;
};

struct UnloadActorEvent : TimelineItem {
    void Trigger() override { MapManager::ViewRoot()->UnLoadActor(ActorId); }

    std::string ActorId;
};

// To where the item stands, and facing its way.
struct MoveToTargetAction : Awaiting<TimelineAction> {
    // Taken once, so the goal stays put even if the item itself is moved afterwards.
    void Initialize() override {
        position = GetTransform().Position();
        facing = YawOf(GetTransform()) * kForward;
    }
    void Trigger() override {
        AICharacterControl& control = *ShowActor().GetComponent<AICharacterControl>();
        Halt(control);
        if (CutIdle) control.SetCutEmpty();
        // Set before the target, so that an actor already standing there cannot arrive unheard.
        // This item does not pause the cut-scene, so the end of the wait calls `reduceMoving` and
        // not `Play`.
        control.moveDone = Await(control.GetSceneObject(), &Cutscene::reduceMoving);
        control.SetTarget(position, facing);
    }

    bool CutIdle = true;
    Vector3 position{0}, facing{0};
};

// Puts the actor in place at once, with nothing to wait for. It takes the item's whole rotation,
// where `MoveToTargetAction` uses only the heading.
struct MoveToTransfromEvent : TimelineItem {
    void Trigger() override {
        SceneObject& actor = ShowActor();
        AICharacterControl& control = *actor.GetComponent<AICharacterControl>();
        Halt(control);
        if (AnimIdle) control.SetCutEmpty();
        if (Position) actor.GetTransform().SetPosition(GetTransform().Position());
        if (Rotation) actor.GetTransform().SetRotation(GetTransform().Rotation());
    }

    bool Position = true, Rotation = true, AnimIdle = true;
};

struct TurnToTransfromEvent : TimelineItem {
    // Takes a direction, not a point to look at, and the cut-scene does not wait for the turn.
    void Trigger() override { ShowActor().GetComponent<AICharacterControl>()->SetTurnTarget(GetTransform().Forward()); }
};

// The same walk for an actor with a `MapAgent`, which is put there if the time runs out first.
struct SetDestinationAction : TimelineAction {
    void Initialize() override {
        position = GetTransform().Position();
        rotation = GetTransform().Rotation();
    }
    void Trigger() override {
        Agent().SetDestination(position);
        PlayerOf(*Actor())->PlayAnimation(MoveName, 0);
        hasArrived = false;
    }
    void UpdateTime(float, float) override {
        // Arrival is polled at each update. `End` then moves the actor onto the exact spot: with a
        // stopping distance of 0.5, up to the last half unit is jumped.
        if (!hasArrived && Agent().remainingDistance() <= Agent().Agent().stoppingDistance) End();
    }
    // A jump in time starts the walk anew from where the actor stands; it does not work out a
    // point along the way. With a duration of 4, a jump to 2 sets it walking, and a jump to 5 puts
    // it at the goal.
    void SetTime(float time) override {
        Trigger();
        if (time >= duration) End();
    }
    void End() override {
        // Reached on arrival and again when the time runs out. Only the first call acts, so an
        // actor that has arrived is not put back or its clip restarted.
        if (std::exchange(hasArrived, true)) return;
        Actor()->GetTransform().SetPosition(position);
        Actor()->GetTransform().SetRotation(rotation);
        Agent().SetStopped(true);
        // An empty name too is looked up as a clip: only a cross-fade takes it for the default.
        PlayerOf(*Actor())->PlayAnimation(ArriveName, 0);
    }
    MapAgent& Agent() const { return *Actor()->GetComponent<MapAgent>(); }

    std::string MoveName = "Walk", ArriveName;
    float PreviewModeSpeed = 2;
    Vector3 position{0};
    Quaternion rotation;
    bool hasArrived = false;
};

struct ActorCrossFadeEvent : TimelineItem {
    void Trigger() override {
        // Blank names are removed from the item's own list, so that they cannot be drawn. A list
        // of " " and "Wave" always plays "Wave".
        std::erase_if(AnimationNames, [](const std::string& name) { return Trim(name).empty(); });
        // "Empty" marks the default clip, whether the list has nothing left or names it itself;
        // `PlayClip` then gets an empty name and ignores the fade time.
        stateName = AnimationNames.empty() ? "Empty" : AnyOf(AnimationNames);
        PlayClip(ShowActor(), stateName == "Empty" ? "" : stateName, normalizedTransitionDuration);
    }

    std::vector<std::string> AnimationNames;
    std::string stateName;
    float normalizedTransitionDuration = 0, normalizedTimeOffset = 0;
    int layer = 0;
};

struct FadeTransparent : TimelineAction {
    void Trigger() override {
        isMainRole = Actor()->Name() == MapViewActor::kHeroine;
        // A character without a shader switch, as the sample's are, still fades.
        switchShader = Actor()->GetComponent<SwitchShader>();
        if (switchShader) switchShader->SwitchToB();
        // Sets the starting alpha at once, so that the actor is not seen at its old one until the
        // first update.
        SetTime(0);
    }
    void UpdateTime(float time, float) override { SetTime(time); }
    // The last update may fall short of the duration; this lands exactly on `To`.
    void End() override { SetTime(duration); }
    void SetTime(float time) override {
        // From 1 to 0 over 2 seconds, a time of 0.5 gives 0.75. Testing the end first also keeps a
        // duration of zero from dividing by zero: it goes straight to `To`.
        const float alpha = time >= duration ? To : Lerp(From, To, time / duration);
        // Looked up at each step, so that a part added during the fade is included. Alpha is set
        // outright and not scaled: a part that was at 0.5 goes to the same value as the rest.
        for (const auto& renderer : Actor()->GetComponentsInChildren<engine::Renderer>(true)) {
            if (const auto sprite = renderer.As<engine::SpriteRenderer>()) {
                sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
            } else if (const auto skeleton = renderer.As<SkeletonAnimation>()) {
                skeleton->SetColor(skeleton->GetColor().WithAlpha(alpha));
            } else {
                // Other renderers have no colour of their own here, so it is set on each
                // material's "_Color"; empty material slots are skipped.
                for (const Ref<engine::Material>& material : renderer->OwnMaterials()) {
                    if (material) material->SetColor("_Color", material->GetColor("_Color").WithAlpha(alpha));
                }
            }
        }
    }

    float From = 0, To = 0;
    Ref<SwitchShader> switchShader;
    bool isMainRole = false;
};

struct PalySpineActionGroup : Awaiting<TimelineItem> {
    void Trigger() override {
        const Ref<Cutscene> cutscene = CutsceneInGame(*this);
        if (!cutscene) return;
        SpineActionGroup& group = *ShowActor().GetComponentInChildren<SpineActionGroup>();
        // Paused before the group is started, because a group without actions reports at once, and
        // `Play` must come after the pause. A group that is inactive reports nothing; the watch
        // set up by `Await` then resumes the cut-scene at the next frame.
        cutscene->Pause();
        group.PlaySkinAnimationNew(PlaySpineAnimName, Await(group.GetSceneObject(), &Cutscene::Play), false);
    }

    std::string PlaySpineAnimName;
};

// Plays the name that the group already holds, and the cut-scene runs on without waiting for it.
struct SpineActionPlayEvent : TimelineItem {
    void Trigger() override { ShowActor().GetComponentInChildren<SpineActionGroup>()->PlayAnim(); }
};

struct SkeletonAnimationPlayEvent : TimelineItem {
    void Trigger() override {
        SceneObject& actor = ShowActor();
        // A `MapViewObject` plays the clip in its own way and comes first. Failing that, the
        // actor's own skeleton is used, and then one among its children, which must exist.
        if (const auto slot = actor.GetComponent<MapViewObject>()) return void(slot->PlayAnim(animName, loop));
        const auto own = actor.GetComponent<SkeletonAnimation>();
        SkeletonAnimation& skeleton = own ? *own : *actor.GetComponentInChildren<SkeletonAnimation>();
        // The number tells where the skeleton was found: 1 on the actor itself, 2 among its
        // children.
        if (!skeleton.IsValid()) return Log::Error("skeleton {} state is null , {}", own ? 1 : 2, skeleton.Name());
        skeleton.SetAnimation(0, animName, loop);
    }

    std::string animName;
    bool loop = false;
    // Kept from the template; playing does not read it.
    bool stopAnim = false;
};

void DescribeCastItems(TypeRegistry& types) {
    types.NativeClass<ActorBubbleEvent, TimelineItem>("ActorBubbleEvent")
        .Field("ActorId", &ActorBubbleEvent::ActorId)
        .Field("ContextRange", &ActorBubbleEvent::ContextRange);
    // Registered after its base, whose fields it shares. `speaker` goes by the name "Actor" in the
    // data.
    types.NativeClass<BubbleEvent, ActorBubbleEvent>("BubbleEvent").Field("Actor", &BubbleEvent::speaker);
    types.NativeClass<ChangeModleTMPEvent, TimelineItem>("ChangeModleTMPEvent")
        .Field("actorId", &ChangeModleTMPEvent::actorId)
        .Field("modleId", &ChangeModleTMPEvent::modleId);
    types.NativeClass<ChangeModelSetParent, TimelineItem>("ChangeModelSetParent")
        .Field("ActorID", &ChangeModelSetParent::ActorID)
        .Field("BoneName", &ChangeModelSetParent::BoneName);
    types.NativeClass<UnloadActorEvent, TimelineItem>("UnloadActorEvent").Field("ActorId", &UnloadActorEvent::ActorId);
}

void DescribeMoves(TypeRegistry& types) {
    // Registered under `TimelineAction`, as `Awaiting` adds no fields and is not a registered
    // type. `position` and `facing` are left out because `Initialize` works them out from the
    // item's transform.
    types.NativeClass<MoveToTargetAction, TimelineAction>("MoveToTargetAction")
        .Field("CutIdle", &MoveToTargetAction::CutIdle);
    types.NativeClass<MoveToTransfromEvent, TimelineItem>("MoveToTransfromEvent")
        .Field("Position", &MoveToTransfromEvent::Position)
        .Field("Rotation", &MoveToTransfromEvent::Rotation)
        .Field("AnimIdle", &MoveToTransfromEvent::AnimIdle);
    types.NativeClass<TurnToTransfromEvent, TimelineItem>("TurnToTransfromEvent");
    types.NativeClass<SetDestinationAction, TimelineAction>("SetDestinationAction")
        .Field("MoveName", &SetDestinationAction::MoveName)
        .Field("ArriveName", &SetDestinationAction::ArriveName)
        .Field("PreviewModeSpeed", &SetDestinationAction::PreviewModeSpeed);
}

void DescribeAnimationItems(TypeRegistry& types) {
    types.NativeClass<ActorCrossFadeEvent, TimelineItem>("ActorCrossFadeEvent")
        .Field("stateName", &ActorCrossFadeEvent::stateName)
        .Field("normalizedTransitionDuration", &ActorCrossFadeEvent::normalizedTransitionDuration)
        .Field("layer", &ActorCrossFadeEvent::layer)
        .Field("normalizedTimeOffset", &ActorCrossFadeEvent::normalizedTimeOffset)
        .Field("AnimationNames", &ActorCrossFadeEvent::AnimationNames);
    // `Trigger` writes `switchShader` and `isMainRole` anew, so values stored for them do not
    // change the fade.
    types.NativeClass<FadeTransparent, TimelineAction>("FadeTransparent")
        .Field("From", &FadeTransparent::From)
        .Field("To", &FadeTransparent::To)
        .Field("switchShader", &FadeTransparent::switchShader)
        .Field("isMainRole", &FadeTransparent::isMainRole);
    types.NativeClass<PalySpineActionGroup, TimelineItem>("PalySpineActionGroup")
        .Field("PlaySpineAnimName", &PalySpineActionGroup::PlaySpineAnimName);
    types.NativeClass<SpineActionPlayEvent, TimelineItem>("SpineActionPlayEvent");
    types.NativeClass<SkeletonAnimationPlayEvent, TimelineItem>("SkeletonAnimationPlayEvent")
        .Field("animName", &SkeletonAnimationPlayEvent::animName)
        .Field("loop", &SkeletonAnimationPlayEvent::loop)
        .Field("stopAnim", &SkeletonAnimationPlayEvent::stopAnim);
}

}  // namespace

// The one way into these items from outside: their types are local to this file and are reached
// through the registry by name.
void DescribeActorItems(TypeRegistry& types) {
    DescribeCastItems(types);
    DescribeMoves(types);
    DescribeAnimationItems(types);
}

}  // namespace brannock::map
