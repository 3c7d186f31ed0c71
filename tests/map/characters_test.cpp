/*
 * Steps characters, dialogue portraits and skeleton animations through frames, then looks at
 * positions, callbacks and the log. CharacterThreadTest builds one character with a clip player,
 * an agent and a mesh builder; tests that walk add slabs as ground and update the mesh. Where a
 * ClientTest case needs tables or prefabs, it writes them before Boot. Completion callbacks are
 * mostly counted, since a report that comes twice or too early is as wrong as none.
 */
#include "base/reflection/type_registry.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/characters/actor_factory.h"
#include "map/characters/animation_controller.h"
#include "map/characters/avatar.h"
#include "map/characters/locomotion.h"
#include "map/characters/nav_mesh_builder.h"
#include "map/characters/role_controller.h"
#include "map/characters/spine_action.h"
#include "progress/dialogue/dialog_data.h"
#include "support/client_test.h"
#include "support/tables.h"

namespace brannock::map {
namespace {

using namespace engine;
using testing::ElementsAre;

// Has every clip: half a second long, and looping if its name says so.
struct AnyClips : IAnimationClipParser {
    Ref<AnimationClip> LoadDefaultAnimationClip() override { return GetAnimationClip("idleloop"); }
    // Each call makes a new clip, so two requests for one name give two objects. wave and bow end
    // by themselves after 0.5 seconds; idleloop and runloop go on until something replaces them.
    Ref<AnimationClip> GetAnimationClip(const std::string& name) override {
        const auto clip = MakeRef<AnimationClip>();
        clip->SetName(name);
        clip->length = 0.5f;
        clip->isLooping = name.ends_with("loop");
        return clip;
    }
};

// One character, standing at x = -4, to which a test adds the control or agent it needs. There is
// no ground until AddSlab is called and the mesh updated.
class CharacterThreadTest : public EngineTest {
protected:
    CharacterThreadTest() {
        m_object->AddComponent<Animator>();
        m_player->InitAnimationController(*m_object);
        m_object->AddComponent<AnimationControllerBehaviour>()->m_animationController = m_player;
        m_object->AddComponent<NavMeshAgent>()->stoppingDistance = 0.05f;
        m_object->AddComponent<ThirdPersonCharacter>();
        m_object->GetTransform().SetPosition({-4, 0, 0});
    }

    static void AddSlab(float halfSize, float height) {
        const auto mesh = MakeRef<Mesh>();
        for (const float x : {-halfSize, halfSize}) {
            for (const float z : {-halfSize, halfSize}) mesh->vertices.emplace_back(x, height, z);
        }
        // The vertices run (-,-), (-,+), (+,-), (+,+) in x and z. Taken in this order both
        // triangles have their normal pointing up; the other way round they would face down.
        mesh->triangles = {0, 1, 2, 2, 1, 3};
        const auto slab = SceneObject::Create("Slab");
        slab->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        slab->AddComponent<NavMeshSourceTag>();
    }

    // Members are initialised in the order of their declaration and m_player is built from
    // *m_object, so m_object has to stay above it.
    Ref<SceneObject> m_object = SceneObject::Create("1");
    Ref<AnimationController> m_player = MakeRef<SceneActorAnimationPlayer>(*m_object, MakeRef<AnyClips>());
    Ref<LocalNavMeshBuilder> m_builder = SceneObject::Create("Map")->AddComponent<LocalNavMeshBuilder>();
};

// With no slab there is nothing to walk on, so the character keeps its target and stays at -4.
// Once there is ground it walks, turns to the direction given as SetTarget's second argument and
// reports once.
TEST_F(CharacterThreadTest, WaitsForTheMeshWalksRoundATableAndTurns) {
    const auto control = m_object->AddComponent<AICharacterControl>();
    control->character = m_object->GetComponent<ThirdPersonCharacter>();
    int arrivals = 0;
    control->moveDone = [&] { ++arrivals; };
    control->SetTarget({4, 0, 0}, {0, 0, -1});
    m_builder->UpdateNavMesh(false);
    Seconds(0.5);
    EXPECT_EQ(m_object->GetTransform().Position().x, -4);

    AddSlab(6, 0);
    // The table: a raised square of side 3 in the middle of the ground, right across the straight
    // line from (-4, 0, 0) to (4, 0, 0).
    AddSlab(1.5f, 1);
    m_builder->UpdateNavMesh(true);
    // UpdateNavMesh(true) need not be finished when it returns; a negative progress marks the end
    // of the build. The other tests pass false and use the mesh at once.
    ASSERT_TRUE(RunUntil([&] { return m_builder->UpdateProgress() < 0; }));
    Seconds(0.5);
    EXPECT_EQ(m_player->CurrentClip()->Name(), "runloop");
    // Switching the character off and on in mid-walk must neither lose the target nor have it
    // reported twice.
    m_object->SetActive(false);
    m_object->SetActive(true);
    for (int frame = 0; frame < 500; ++frame) {
        Frames();
        const Vector3 at = glm::abs(m_object->GetTransform().Position());
        // The larger of |x| and |z| stays above 1.6 while the character keeps clear of the table,
        // whose edge is at 1.5.
        ASSERT_GT(std::max(at.x, at.z), 1.6f);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(m_object->GetTransform().Position(), {4, 0, 0}), 0.11f);
    EXPECT_NEAR(m_object->GetTransform().Forward().z, -1, 1e-4);
    EXPECT_EQ(m_player->CurrentClip()->Name(), "idleloop");
    EXPECT_FALSE(control->agent->IsEnabled());

    // A new target given during a turn is not reported reached as the turn ends.
    control->SetTurnTarget({1, 0, 0});
    control->moveDone = [&] { ++arrivals; };
    control->SetTarget({4, 0, -3}, {0, 0, -1});
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    // The character is switched off when the scene goes, after this test's counter.
    control->moveDone = nullptr;
}

TEST_F(CharacterThreadTest, ACharacterSentOffWhileHiddenSetsOutWhenShown) {
    AddSlab(6, 0);
    m_builder->UpdateNavMesh(false);
    m_object->SetActive(false);
    const auto control = m_object->AddComponent<AICharacterControl>();
    control->character = m_object->GetComponent<ThirdPersonCharacter>();
    int arrivals = 0;
    control->moveDone = [&] { ++arrivals; };
    control->SetTarget({4, 0, 0}, {0, 0, 0});
    m_object->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return arrivals == 1; }));
}

// No slab is laid here: turning on the spot needs no mesh.
TEST_F(CharacterThreadTest, ATurnEndsOnTheGroundWhateverItsSlopeAndItsCallbackMayStartTheNext) {
    const auto control = m_object->AddComponent<AICharacterControl>();
    control->character = m_object->GetComponent<ThirdPersonCharacter>();
    std::string done;
    control->moveDone = [&] {
        done += 'a';
        // The next turn starts from within the report of the first. moveDone is replaced as well,
        // so the end of the second turn is heard by the new callback: a, then b.
        control->SetTurnTarget({0, 0, -1});
        control->moveDone = [&] { done += 'b'; };
    };
    // A character turns about the vertical only, so it can never face up the slope.
    control->SetTurnTarget({1, 1, 0});
    EXPECT_TRUE(RunUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done, "ab");
    EXPECT_NEAR(m_object->GetTransform().Forward().z, -1, 1e-4);
}

TEST_F(CharacterThreadTest, AMapAgentReportsAReplacedMoveAndStopsAtTheEdgeOfTheMesh) {
    AddSlab(6, 0);
    m_builder->UpdateNavMesh(false);
    const auto agent = m_object->AddComponent<MapAgent>();
    std::vector<int> finished;
    agent->SetDestination({0, 0, 3}, [&](bool) { finished.push_back(1); });
    // This replaces the first destination, whose callback is called at once, before a frame has
    // passed. The new one lies beyond the slab, which ends at 6, so the agent goes as far as the
    // mesh allows, to about 5.4, and counts that as finished.
    agent->SetDestination({9, 0, 0}, [&](bool) { finished.push_back(2); });
    EXPECT_THAT(finished, ElementsAre(1));
    Seconds(4);
    EXPECT_THAT(finished, ElementsAre(1, 2));
    EXPECT_TRUE(agent->isStopped());
    EXPECT_NEAR(m_object->GetTransform().Position().x, 5.4f, 0.3f);
}

TEST_F(CharacterThreadTest, ClipsChainAndThenGiveWayToTheDefaultWhichIsNotRestarted) {
    std::vector<std::string> ended;
    m_player->PlayAnimation("wave", 0, [&](const std::string& name) {
        ended.push_back(name);
        m_player->PlayAnimation("bow", 0, [&](const std::string& next) { ended.push_back(next); });
    });
    // wave ends at about 0.5 seconds and bow at 1.0, so by 1.25 idleloop has run for about a
    // quarter of a second. Asking for it again must leave it alone: restarted, its time would be 0
    // and not above 0.1.
    Seconds(1.25);
    EXPECT_THAT(ended, ElementsAre("wave", "bow"));
    m_player->PlayAnimation("idleloop", 0);
    EXPECT_GT(m_object->GetComponent<ClipMixer>()->CurrentState()->Time(), 0.1f);
}

TEST_F(CharacterThreadTest, ACharacterOutOfSightStillPlaysItsClipsToTheEnd) {
    const auto unseen = SceneObject::Create("2");
    // CullCompletely stops an animator whose renderers are out of sight, and Body supplies such a
    // renderer. The clip must end all the same, or whoever waits for its callback would wait for
    // ever.
    unseen->AddComponent<Animator>()->cullingMode = AnimatorCullingMode::CullCompletely;
    SceneObject::Create("Body", unseen->GetTransform())->AddComponent<SpriteRenderer>();
    const Ref<AnimationController> player = MakeRef<SceneActorAnimationPlayer>(*unseen, MakeRef<AnyClips>());
    player->InitAnimationController(*unseen);
    bool hasEnded = false;
    player->PlayAnimation("wave", 0, [&](const std::string&) { hasEnded = true; });
    Seconds(1);
    EXPECT_TRUE(hasEnded);
}

// A clip that the character's folder lacks is reported missing on any device, and is no error for whoever asked
// for it.
TEST_F(ClientTest, AClipThatIsNotThereIsReportedMissing) {
    Boot();
    SceneActorAnimationClipParser parser("1", "name_1", "");
    Ref<AnimationClip> clip;
    EXPECT_NO_THROW(clip = parser.GetAnimationClip("nosuchclip"));
    EXPECT_FALSE(clip);
    EXPECT_EQ(m_log.Count("找不到角色：Heroine，动作:nosuchclip，完整路径为：" + parser.RootPath() +
                          "/Animation/nosuchclip.anim"),
              1);
}

// The fixed roles keep their folders whatever the language table says.
TEST_F(ClientTest, ARolesClipFolderComesFromTheFixedTableOrTheLanguageTable) {
    WriteSampleTables(m_resources.Root(), R"({"ConfLanguage": [{"id": "name_7", "EN": "Ada"},
                                                               {"id": "name_42", "EN": "Gus"}]})");
    Boot();
    // Role 13 has no row and still gets a folder, under number 2; role 42 has a row that says Gus
    // and is given Augustin. Role 7 is not fixed: its EN, Ada, is joined with the part of 46_Old
    // after the underscore.
    EXPECT_TRUE(SceneActorAnimationClipParser("13", "name_13", "").RootPath().ends_with("/Actions/2s/Tobias"));
    EXPECT_TRUE(SceneActorAnimationClipParser("42", "name_42", "").RootPath().ends_with("/Actions/42s/Augustin"));
    EXPECT_TRUE(SceneActorAnimationClipParser("7", "name_7", "46_Old").RootPath().ends_with("/Actions/7s/AdaOld"));
}

TEST_F(ClientTest, EverySceneActorSharesOneHandlerOfAvatarChanges) {
    Boot();
    const auto handlers = [] {
        return core::EventDispatcher::GetListenerInfo().ValueOr(core::EventKey::OnRoleAvatarChanged).size();
    };
    const auto first = MakeRef<SceneActor>(*SceneObject::Create("First"));
    const size_t one = handlers();
    const auto second = MakeRef<SceneActor>(*SceneObject::Create("Second"));
    EXPECT_EQ(handlers(), one);
    // Without this the comparison above would also hold if no handler were there at all, as 0
    // equals 0.
    EXPECT_GE(one, 1u);
}

// The least a factory needs to find on a prefab as a character. OnDestory does not call the action
// it is given.
struct Doll : IActor {
    void Init(const std::string&) override {}
    void UnLoad() override {}
    void OnDestory(const Action&) override { Destroy(GetSceneObject()); }
    std::string GetActorId() const override { return Name(); }
    void SetActorTrsActive(bool active) override { GetSceneObject().SetActive(active); }
    void SetRandomCutScene(int, bool) override {}
    void SetActorMovingState(bool) override {}
};

TEST_F(ClientTest, AFactorysCountdownEndsWithItsCharacter) {
    TypeRegistry::Instance().NativeClass<Doll, IActor>("Doll");
    WriteSampleTables(m_resources.Root(), R"({"ConfRole": [{"id": "70", "ModelId": "Doll_2"},
                                                           {"id": "72", "ModelId": "Doll_3"}]})");
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/Dolls/Doll_2/Doll_2.prefab",
                      R"({"components": {"Doll": {}}})");
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/Dolls/Doll_3/Doll_3.prefab", R"({"components": {}})");
    Boot();
    ActorFactory factory;
    std::string failed;
    factory.Init("71");
    EXPECT_FALSE(factory.GetActor(nullptr, [&](const std::string& id) { failed = id; }));
    EXPECT_EQ(failed, "71");
    // A template without a character is not left standing in the house.
    const size_t roots = Scenes::AllRoots().size();
    factory.Init("72");
    EXPECT_FALSE(factory.GetActor(nullptr, [&](const std::string& id) { failed = id; }));
    EXPECT_EQ(failed, "72");
    // A frame of no length lets a pending destruction take effect before the roots are counted.
    Frames(1, 0);
    EXPECT_EQ(Scenes::AllRoots().size(), roots);

    factory.Init("70");
    ASSERT_TRUE(factory.GetActor(nullptr, nullptr));
    factory.UnLoadAActor();
    // This frame sets the time step to 0.25 seconds; the 80 updates after it then make up 20
    // seconds of countdown.
    Frames(1, 0.25);
    for (int step = 0; step < 80; ++step) factory.OnUpdate();
    EXPECT_FALSE(factory.ActorIsLoad());
    // Asked for again, the character must not be taken down by what is left of the old countdown,
    // so it is still loaded after an update.
    factory.GetActor(nullptr, nullptr);
    factory.OnUpdate();
    EXPECT_TRUE(factory.ActorIsLoad());
}

TEST_F(EngineTest, ASkeletonGroupCompletesWithItsLastSkeletonDespiteMissingEntries) {
    const auto data = MakeRef<SkeletonData>();
    data->animations.Add("appear", {.duration = 1, .tracks = {}, .events = {}});
    const auto action = SceneObject::Create("Action")->AddComponent<SpineAction>();
    for (int i = 0; i < 3; ++i) {
        action->skeleAnims.push_back(SceneObject::Create("Part")->AddComponent<SkeletonAnimation>());
        action->skeleAnims[i]->SetData(data);
        action->skeleAnims[i]->Initialize(true);
    }
    // An empty entry in the list must be neither played nor counted: the totals stay at 3.
    action->skeleAnims.emplace_back();
    action->deltaTime = 0.5f;
    const auto group = SceneObject::Create("Group")->AddComponent<SpineActionGroup>();
    group->spineActionArr = {nullptr, action};
    int completions = 0;
    group->PlaySkinAnimationNew(
        "appear", [&] { ++completions; }, false);
    // Each skeleton starts 0.5 seconds after the one before, so the third is hidden until 1.0 and
    // ends at 2.0. Counting the empty entry would make it 2.5.
    EXPECT_EQ(action->GetSpineActionDuration(), 2);
    EXPECT_FALSE(action->skeleAnims[2]->GetSceneObject().IsActiveSelf());
    Seconds(1.75);
    EXPECT_EQ(completions, 0);
    Seconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(action->TotalCountOfSpine, 3);
    EXPECT_EQ(action->CountOfSpine, 3);
    // Played again, each skeleton's end is counted once.
    group->PlaySkinAnimationNew(
        "appear", [&] { ++completions; }, false);
    Seconds(2.25);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(action->CountOfSpine, 3);
    group->PlaySkinAnimationNew(
        "unknown", [&] { completions = 10; }, false);
    // No skeleton has this animation, so no end would ever come; the callback is called before
    // PlaySkinAnimationNew returns.
    EXPECT_EQ(completions, 10);

    // With nothing to play, the callback given is the one that hears so.
    const auto empty = SceneObject::Create("Empty")->AddComponent<SpineAction>();
    std::vector<int> heard;
    empty->PlayAnim(SpineAction::FinishCallback([&](const std::string&) { heard.push_back(1); }));
    empty->PlayAnim(SpineAction::FinishCallback([&](const std::string&) { heard.push_back(2); }));
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

// A portrait whose skeleton is missing says so, and still slides in and out.
TEST_F(ClientTest, APortraitSlidesOutOnlyForAnotherSpeaker) {
    WriteSampleTables(m_resources.Root(),
                      R"({"ConfRole": [{"id": "5", "Name": "Ada", "Sex": 2, "HeadSpineName": "ada"}]})");
    Boot();
    const auto add = [](const std::string& name, Transform& parent) -> Transform& {
        return SceneObject::CreateRect(name, parent)->AddComponent<Image>()->GetTransform();
    };
    // The controller is given the head, the name and the plate and reaches the rest from them, so
    // names and nesting matter here: Root above Bg above Head, and the samples under
    // spriteSort/woman for the row's Sex of 2.
    Transform& form = SceneObject::CreateRect("Form")->GetTransform();
    Transform& root = add("Root", form);
    Transform& background = add("Bg", root);
    add("Frame", background);
    Transform& samples = add("woman", add("spriteSort", form));
    for (const char* part : {"SpineBg", "Frame", "NameBg"}) add(part, samples);
    const auto skeleton = SceneObject::CreateRect("Head", background)->AddComponent<SkeletonGraphic>();
    const auto name = SceneObject::CreateRect("Name", form)->AddComponent<Text>();
    std::vector<std::string> shown;
    Ref<RoleController> portrait;
    // The content is shown and cleared while the change is being set going.
    std::vector<bool> animating;
    // The callbacks read portrait, so it is declared before it is made, and they may not run until
    // the assignment is done.
    portrait = MakeRef<RoleController>(
        skeleton->GetTransform(), name->GetTransform(), add("Plate", form), 1,
        [&](const std::string& text) {
            shown.push_back(text);
            animating.push_back(portrait->Animating);
        },
        [&] { animating.push_back(portrait->Animating); });
    // A line that nobody speaks brings no portrait in, even after another such line.
    const auto narration = MakeRef<progress::DialogData>();
    for (int i = 0; i < 2; ++i) portrait->Speak(*narration, nullptr);
    Seconds(0.4);
    EXPECT_TRUE(shown.empty());
    const auto line = MakeRef<progress::DialogData>();
    line->RoleId = "5";
    line->Content = "Hello";
    portrait->Speak(*line, nullptr);
    // The text is held back until the slide in has begun. The same speaker's next line needs no
    // slide, so it is shown within the call to Speak.
    EXPECT_TRUE(shown.empty());
    Seconds(0.7);
    EXPECT_EQ(root.GetSceneObject().GetRectTransform().AnchoredPosition().x, 180);
    EXPECT_EQ(m_log.Count("找不到SkeletonDataAsset：Assets/Brannock/Res/DialogHeadSpine/ada.asset"), 1);
    portrait->Speak(*line, nullptr);
    EXPECT_THAT(shown, ElementsAre("Hello", "Hello"));
    portrait->UnActive();
    Seconds(0.4);
    EXPECT_EQ(root.GetSceneObject().GetRectTransform().AnchoredPosition().x, -450);
    EXPECT_EQ(root.LocalScale(), Vector3(0.8f));
    // Two lines shown and one clearing, each while Animating was still set.
    EXPECT_THAT(animating, ElementsAre(true, true, true));
    EXPECT_FALSE(portrait->Animating);

    // A speaker without a row of its own still comes in, under "Unknown", and whoever waits for the line hears it.
    int begun = 0;
    const auto unknown = MakeRef<progress::DialogData>();
    unknown->RoleId = "8";
    portrait->Speak(*unknown, [&] { ++begun; });
    Seconds(0.7);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(name->GetText(), "Unknown");
    // UnActive had left the portrait at -450, so it has slid in again to the same place.
    EXPECT_EQ(root.GetSceneObject().GetRectTransform().AnchoredPosition().x, 180);
}

}  // namespace
}  // namespace brannock::map
