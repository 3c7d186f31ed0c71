// The cut-scene items that open the scripts' forms, and the hooks by which the scripts say that a form has closed.
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "map/cutscene/story_items.h"
#include "map/house/map_manager.h"
#include "map/selection/selector.h"

namespace brannock::map {
namespace {

using core::HotFixBridgeEvents::CLOSE_UI_EVENT;
using core::HotFixBridgeEvents::OPEN_UI_EVENT;
using engine::TimelineAction;
using engine::TimelineItem;

// Pauses its cut-scene until the scripts call the hook of its kind. One form of each kind is open at a time.
template <class Kind, bool kStopsSkip = false>
class FormEvent : public TimelineItem {
public:
    // Called `curCutscene` in the name and photo events.
    static inline Ref<Cutscene> CurrentCutScene;

    // `CurrentCutScene` exists once for each `Kind`, so a hook resumes the cut-scene of its own
    // kind of form. The local reference holds on to it while `Play` runs, even if an item replaces
    // the static one meanwhile.
    static void Resume() {
        if (const Ref<Cutscene> cutscene = CurrentCutScene) cutscene->Play();
    }
    static void EndSkipAndResume() {
        // Cleared before playing on, because a dialogue triggered while this is set neither opens
        // nor pauses.
        if (CurrentCutScene) CurrentCutScene->m_ClickSkipDialog = false;
        Resume();
    }

protected:
    void Awake() override {
        // Set on waking as well as in `Hold`, so the hooks have a cut-scene to work on even before
        // the item is triggered.
        CurrentCutScene = Cutscene::Of(*this);
        // Kinds with `kStopsSkip` force this on; for the others a value that is already set stays.
        intteruptSkipDialog |= kStopsSkip;
    }
    // Whether there was one to pause.
    static bool Hold(const Ref<Cutscene>& cutscene) {
        // With null, nothing is paused and `CurrentCutScene` keeps what it had.
        if (cutscene) (CurrentCutScene = cutscene)->Pause();
        return bool(cutscene);
    }
    void Open(const std::string& form) { core::FireScriptEvent(OPEN_UI_EVENT, form, this); }
    // The pause comes before the form is opened, so that a hook called while it opens finds the
    // cut-scene already paused and its resume is not undone. Without a cut-scene in the game,
    // neither happens.
    void HoldAndOpen(const std::string& form) {
        if (Hold(CutsceneInGame(*this))) Open(form);
    }
};

struct DialogEvent : FormEvent<DialogEvent> {
    // That of the dialogue which woke last.
    static inline bool EventSkippable = true;

    // While dialogues are being skipped, a form that closes leaves the cut-scene as it is;
    // otherwise it plays on.
    static void Close() {
        if (CurrentCutScene && !CurrentCutScene->m_ClickSkipDialog) Resume();
    }
    // The cut-scene is asked only if the dialogue allows skipping and there is one; in other cases
    // the answer is false.
    static bool AskForSkip() { return EventSkippable && CurrentCutScene && CurrentCutScene->OnClickSkipDialog(); }
    // Tells the scripts whether a skip was started. False means that nothing was changed.
    static bool Skip() {
        const Ref<Cutscene> cutscene = EventSkippable ? CurrentCutScene : nullptr;
        if (!cutscene) return false;
        cutscene->SkipDialog();
        return true;
    }

    void Awake() override {
        FormEvent::Awake();
        EventSkippable = DialogEventSkippable;
    }
    void Trigger() override {
        const Ref<Cutscene> cutscene = CutsceneInGame(*this);
        // During a skip the dialogue is passed over: no form opens, and the cut-scene is not
        // paused.
        if (!cutscene || cutscene->m_ClickSkipDialog) return;
        // The scripts get the values by position. Dialogue 12 with the other numbers at their
        // defaults gives "UIDialog,12,0,0,1," followed by the text of the flag.
        HoldAndOpen(fmt::format("UIDialog,{},{},{},{},{}", DialogId, ConfPostfixId, ChooseGroupID,
                                ChooseAppearAtDialogIndex, ToText(DialogEventSkippable)));
    }

    int DialogId = 0, ConfPostfixId = 0, ChooseGroupID = 0, ChooseAppearAtDialogIndex = 1;
    bool DialogEventSkippable = true;
};

struct SetNameEvent : FormEvent<SetNameEvent, true> {
    void Trigger() override { HoldAndOpen("UISetName"); }
};

struct SetSkinEvent : FormEvent<SetSkinEvent, true> {
    void Trigger() override {
        const Ref<Cutscene> cutscene = CutsceneInGame(*this);
        if (!cutscene) return;
        // This form is asked for through the game client's event, not through `OPEN_UI_EVENT` as
        // the others are, and so `HoldAndOpen` is not used.
        core::BrannockGameClient::Event->Fire(this, OpenSetSkinUIEventArgs::Create(SkinId, "Cutscene"));
        CutsceneManager::SetMapChangingSkinBlinkEF(VFX);
        Hold(cutscene);
    }
    // Takes the effect back, so that the manager does not keep one from a cut-scene that has been
    // stopped.
    void Stop() override {
        if (CutsceneManager::IsInGame()) CutsceneManager::SetMapChangingSkinBlinkEF(nullptr);
    }

    int SkinId = 0;
    bool CanCancel = false;
    Ref<engine::SceneObject> VFX;
};

struct ShowRewardEvent : FormEvent<ShowRewardEvent> {
    // Unlike `HoldAndOpen`, this does not ask whether there was a cut-scene to pause: the form
    // opens in either case.
    void Trigger() override {
        Hold(Cutscene::Of(*this));
        Open(fmt::format("UIShowReward,{}", RewardID));
    }

    int RewardID = 0;
};

struct PopPhotoEvent : FormEvent<PopPhotoEvent> {
    void Trigger() override {
        if (MapManager::isInMap()) Open(fmt::format("UIPopPhoto,{},1", PhotoId));
        Hold(Cutscene::Of(*this));
    }

    int PhotoId = 0;
};

struct GiveBFGiftEvent : FormEvent<GiveBFGiftEvent, true> {
    void Trigger() override { HoldAndOpen("UIBoyFriends"); }
};

struct ChoiceStoryEvent : FormEvent<ChoiceStoryEvent> {
    // Only type 0 plays the cut-scene on; after any other type it stays paused.
    static void Close(int type) {
        if (type == 0) Resume();
    }
    void Trigger() override { HoldAndOpen("CutsceneChangeToChoice," + StoryClip); }

    std::string StoryClip;
};

struct ChooseHeroEvent : FormEvent<ChooseHeroEvent, true> {
    // What follows depends on the hero, and so is another cut-scene.
    static void Close() {
        if (const Ref<Cutscene> cutscene = CurrentCutScene) cutscene->Stop();
    }
    void Trigger() override { HoldAndOpen("UIChooseHero"); }
};

struct TriggerSpecialVisitEvent : FormEvent<TriggerSpecialVisitEvent> {
    void Trigger() override { HoldAndOpen(fmt::format("TriggerSpecialVisitEvent,{}", VisitTaskId)); }

    int VisitTaskId = 0;
};

// Keeps a form open while it runs, and pauses nothing.
class OverlayAction : public TimelineAction {
public:
    explicit OverlayAction(std::string form) : m_form(std::move(form)) {}

    // The arguments are put together here and not in the constructor, because the fields get their
    // values only after the item has been made.
    void Trigger() override {
        if (CutsceneInGame(*this)) core::FireScriptEvent(OPEN_UI_EVENT, m_form + Arguments(), this);
    }
    void End() override {
        // Closing sends the bare name, without the arguments that opening added.
        if (CutsceneManager::IsInGame()) core::FireScriptEvent(CLOSE_UI_EVENT, m_form, this);
    }
    // A cut-scene that is broken off has to close the form too, or it would stay open.
    void Stop() override { End(); }

private:
    // With the mark before them, which is ":" for some forms and "," for others: the scripts split on it.
    virtual std::string Arguments() const { return ""; }

    std::string m_form;
};

// The scripts get these as numbers, from `Left` as 0 to `CenterFade` as 3, so a new value belongs
// at the end.
enum class SpineEntrance { Left, Right, CenterScale, CenterFade };

struct ActorSpineEvent : OverlayAction {
    ActorSpineEvent() : OverlayAction("UIActorSpine") {}
    // Hero 7 with "idle", entering by `Right` and leaving by `CenterFade`, is opened as
    // "UIActorSpine:7,idle,1,3".
    std::string Arguments() const override {
        return fmt::format(":{},{},{},{}", HeroID, spineAnimalName, static_cast<int>(enterType),
                           static_cast<int>(exitType));
    }

    int HeroID = 0, DialogGroupId = 0;
    std::string spineAnimalName = "idle";
    SpineEntrance enterType{}, exitType{};
};

struct BgSpineEvent : OverlayAction {
    BgSpineEvent() : OverlayAction("UIBgSpine") {}
    std::string Arguments() const override { return fmt::format(":{},{},{}", FolderName, SpineName, Animation); }

    std::string FolderName, SpineName, Animation;
};

struct BlackBarAction : OverlayAction {
    BlackBarAction() : OverlayAction("UIBlackBar") {}
};

struct DreamEvent : OverlayAction {
    DreamEvent() : OverlayAction("UIDream") {}
    // The comma is sent even when there is no icon, which gives "UIDream,".
    std::string Arguments() const override { return "," + iconName; }

    std::string iconName;
};

struct InterludeEvent : OverlayAction {
    InterludeEvent() : OverlayAction("UIInterlude") {}
    // Here an empty text leaves out the comma as well: "UIInterlude" alone, but
    // "UIInterlude,Later" for the content "Later".
    std::string Arguments() const override { return content.empty() ? "" : "," + content; }

    std::string content;
};

void DescribeFormEvents(TypeRegistry& types) {
    // The quoted names stand apart from the C++ ones, so renaming a member does not rename what is
    // registered.
    types.NativeClass<DialogEvent, TimelineItem>("DialogEvent")
        .Field("DialogId", &DialogEvent::DialogId)
        .Field("ConfPostfixId", &DialogEvent::ConfPostfixId)
        .Field("ChooseGroupID", &DialogEvent::ChooseGroupID)
        .Field("ChooseAppearAtDialogIndex", &DialogEvent::ChooseAppearAtDialogIndex)
        .Field("DialogEventSkippable", &DialogEvent::DialogEventSkippable);
    types.NativeClass<SetNameEvent, TimelineItem>("SetNameEvent");
    types.NativeClass<SetSkinEvent, TimelineItem>("SetSkinEvent")
        .Field("SkinId", &SetSkinEvent::SkinId)
        .Field("CanCancel", &SetSkinEvent::CanCancel)
        .Field("VFX", &SetSkinEvent::VFX);
    types.NativeClass<ShowRewardEvent, TimelineItem>("ShowRewardEvent").Field("RewardID", &ShowRewardEvent::RewardID);
    types.NativeClass<PopPhotoEvent, TimelineItem>("PopPhotoEvent").Field("PhotoId", &PopPhotoEvent::PhotoId);
    types.NativeClass<GiveBFGiftEvent, TimelineItem>("GiveBFGiftEvent");
    types.NativeClass<ChoiceStoryEvent, TimelineItem>("ChoiceStoryEvent")
        .Field("StoryClip", &ChoiceStoryEvent::StoryClip);
    types.NativeClass<ChooseHeroEvent, TimelineItem>("ChooseHeroEvent");
    // Its closing hook, `CloseCallBack`, sits on the type itself and not among the hooks below.
    types.Class<TriggerSpecialVisitEvent, TimelineItem>("TriggerSpecialVisitEvent")
        .Property("VisitTaskId", &TriggerSpecialVisitEvent::VisitTaskId)
        .Stored()
        .Static("CloseCallBack", &TriggerSpecialVisitEvent::Resume);

    // Several hooks are the same inherited function taken from different kinds. The kind named
    // here decides which `CurrentCutScene` is used; a mix-up would still compile, but would resume
    // the cut-scene of another form.
    types.Facade("TSCutsceneeExtensions")
        .Static("UIDialogHideEnd", &DialogEvent::Close)
        .Static("CheckUIDialogClickSkip", &DialogEvent::AskForSkip)
        .Static("UIDialogClickSkip", &DialogEvent::Skip)
        .Static("UISetNameHideEnd", &SetNameEvent::EndSkipAndResume)
        .Static("UISetSkin2CutsceneHideEnd", &SetSkinEvent::EndSkipAndResume)
        .Static("UIPopPhotoHideEnd", &PopPhotoEvent::Resume)
        .Static("UIShowRewardHideEnd", &ShowRewardEvent::Resume)
        .Static("UIChooseHeroHideEnd", &ChooseHeroEvent::Close)
        .Static("UIEDUGuideGiveGiftHideEnd", &GiveBFGiftEvent::Resume)
        .Static("UICloseCallType", &ChoiceStoryEvent::Close, {"type"});
}

void DescribeOverlays(TypeRegistry& types) {
    using enum SpineEntrance;
    types.NativeEnum<SpineEntrance>(
        "SpineEntrance", {{"Left", Left}, {"Right", Right}, {"CenterScale", CenterScale}, {"CenterFade", CenterFade}});
    types.NativeClass<ActorSpineEvent, TimelineAction>("ActorSpineEvent")
        .Field("HeroID", &ActorSpineEvent::HeroID)
        .Field("spineAnimalName", &ActorSpineEvent::spineAnimalName)
        .Field("DialogGroupId", &ActorSpineEvent::DialogGroupId)
        .Field("enterType", &ActorSpineEvent::enterType)
        .Field("exitType", &ActorSpineEvent::exitType);
    types.NativeClass<BgSpineEvent, TimelineAction>("BgSpineEvent")
        .Field("FolderName", &BgSpineEvent::FolderName)
        .Field("SpineName", &BgSpineEvent::SpineName)
        .Field("Animation", &BgSpineEvent::Animation);
    types.NativeClass<BlackBarAction, TimelineAction>("BlackBarAction");
    types.NativeClass<DreamEvent, TimelineAction>("DreamEvent").Field("iconName", &DreamEvent::iconName);
    types.NativeClass<InterludeEvent, TimelineAction>("InterludeEvent").Field("content", &InterludeEvent::content);
}

}  // namespace

void DescribeFormItems(TypeRegistry& types) {
    DescribeFormEvents(types);
    DescribeOverlays(types);
}

}  // namespace brannock::map
