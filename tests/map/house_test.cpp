/*
 * Runs the client on sample tables and templates and checks the house map: furniture skins,
 * selection, long presses, the camera, travel between areas, bubbles and light maps. A test writes
 * content of its own before it boots, then acts through the C++ classes or through scripts, and
 * steps time before it looks at the outcome. Much of the state is global, such as the current root
 * in MapManager, the area manager and static callbacks, so the order of steps inside a test
 * matters. Work of no fixed length is awaited with a condition instead of a count of frames.
 */
#include "base/reflection/function.h"
#include "core/config/game_config.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "core/events/game_events.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/scenes/scene_manager.h"
#include "core/scenes/transitions.h"
#include "data/storage/storage_component.h"
#include "engine/animation/particles.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/characters/map_actor.h"
#include "map/characters/nav_mesh_builder.h"
#include "map/cutscene/cutscene.h"
#include "map/house/map_actors.h"
#include "map/house/map_manager.h"
#include "map/selection/selected_effect.h"
#include "map/selection/selector.h"
#include "map/view/activity_entries.h"
#include "map/view/big_map.h"
#include "map/view/light_maps.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"
#include "progress/tasks/task_manager.h"
#include "support/client_test.h"
#include "support/tables.h"
#include "support/touch.h"
#include "ui/bubbles/scene_bubbles.h"
#include "ui/bubbles/speech_bubbles.h"

namespace brannock {
namespace {

using namespace engine;
using namespace map;
using testing::ElementsAre;

const std::string kMap = "Assets/Brannock/Res/OrchelMap/";

// The navigation mesh is built on a thread.
class HouseThreadTest : public ClientTest {
protected:
    static core::ReSceneManager& Areas() { return core::ReSceneManager::Instance(); }
    // Looked up afresh at each call, through whichever root is current. It can be used only while
    // that root has a Garden with a Gate, so not while the orchard or another area is shown.
    static MapViewObject& Gate() { return *MapManager::ViewRoot()->GetMapViewRoomByRoomID("Garden")->GetObj("Gate"); }
    static Vector2 GateOnScreen() {
        // Aims above the gate's origin, so that the touch lands on the furniture and not at its
        // foot.
        return MapManager::mapCamera()->WorldToScreenPoint(Gate().GetTransform().Position() + kUp);
    }
    // One child of the gate is not a skin and stays when the skins go, hence the one taken off.
    // The result is unsigned: without any child it would wrap round to a huge number.
    static size_t GateSkins() { return Gate().GetTransform().Children().size() - 1; }
    static Ref<SceneObject> Make(const std::string& path) { return Instantiate(*Assets::Load(path).As<SceneObject>()); }

    // Changes the count of goods 13 first, then takes the task through its three steps in order.
    // The script's loop has no braces, because fmt would read them as a placeholder.
    void Finish(int task) {
        Eval(
            fmt::format("native.TSDataExtensions.UserInfo().ChangeGoodsCount(13, 5, 0);"
                        "for (const step of ['UpdateTask', 'OnGetRewardOver', 'OnConfirmOver'])"
                        "    native.GameTaskManager.Instance[step]({});",
                        task));
    }
    // Returns as soon as the area has been activated, with its rooms still to come.
    void Go(int area) {
        bool isLoaded = false;
        // Either a true result or the callback ends the wait below.
        isLoaded = Areas().LoadScene(
            area, false, {}, [&](bool) { isLoaded = true; }, nullptr, nullptr);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
        Areas().RefreshActiveSceneState(area);
        Areas().ReSetMapCamera(0);
    }
    // Areas 2 and 3 are like the orchard; 3 has no rooms, and the scene of 4 is missing.
    void AddAreas(const std::string& moreRows = "") {
        // The extra rows are put straight behind the ConfArea list, inside the same JSON object,
        // so they must begin with a comma. Call this before Boot, as the tests do.
        WriteSampleTables(m_resources.Root(), R"({"ConfArea": [
            {"id": 2, "MapRootName": "OrchardRoot", "RoomIdList": [4], "sceneName": "Two"},
            {"id": 3, "sceneName": "Three"}, {"id": 4, "sceneName": "Absent"}])" +
                                                  moreRows + "}");
        // Both scenes hold one root made from the same template and with the same MapId; no file
        // is written for "Absent", which makes loading area 4 fail.
        for (const char* name : {"Two", "Three"}) {
            m_resources.Write(core::ScenePath(name),
                              R"({"objects": [{"template": ")" + kMap + R"(Parts/HouseRoot.prefab",
                "components": {"MapViewConfig": {"camSize": 5}, "MapViewRoot": {"MapId": "OrchardRoot"}}}]})");
        }
    }
};

TEST_F(HouseThreadTest, OneCanWalkFromTheLaneToTheHearth) {
    Boot();
    // The mesh is finished on another thread after an unknown number of frames; a progress below
    // zero is taken as the sign that no update is running.
    ASSERT_TRUE(RunUntil([] { return MapManager::ViewRoot()->navMeshBuilder->UpdateProgress() < 0; }));
    const Vector3 hearth{-22.3f, 0, -0.8f};
    const auto path = NavMesh::FindPath({-21, 0, -19}, hearth);
    ASSERT_TRUE(path);
    // The end may be moved slightly to lie on the mesh, hence the tolerance. A straight line would
    // have two points, so more than three show that the path leads round something.
    EXPECT_LT(glm::distance(path->back(), hearth), 0.2f);
    EXPECT_GT(path->size(), 3u);
}

TEST_F(HouseThreadTest, TheSkinAskedForLastIsShownAndEveryRequestIsAnswered) {
    // The cases share one gate, and each begins with the skin that the one before it left. There
    // is no skin 7, so {7} leaves 2 in place; {0, 7} ends at 2 as well, since the request for 0
    // has been overtaken even though 7 brings nothing.
    const struct {
        std::vector<int> requests;
        int shown;
    } cases[] = {{{0, 1}, 1}, {{2, 1}, 1}, {{2, 2}, 2}, {{7}, 2}, {{0, 7}, 2}};
    Boot();
    for (const auto& [requests, shown] : cases) {
        size_t answers = 0;
        for (const int index : requests) MapManager::SetSkin(1, index, [&] { ++answers; });
        Frames(2);
        EXPECT_EQ(Gate().SkinIndex(), shown);
        // A request that was overtaken still gets its answer. A caller that waits for its callback
        // would otherwise hang.
        EXPECT_EQ(answers, requests.size());
        EXPECT_EQ(GateSkins(), 1u);
    }

    // The destruction follows while the request for skin 0 is under way, so the late skin must not
    // appear on a gate that has been taken away.
    Gate().SetSkin(0);
    Gate().Destroy();
    Frames(2);
    EXPECT_EQ(GateSkins(), 0u);
    EXPECT_FALSE(Gate().CommonColliders[0]->IsActiveSelf());
}

// Loads that are still under way: the last request is shown, with its own fade, and the others' skins are let go.
TEST_F(HouseThreadTest, OfSeveralSkinRequestsInFlightTheLastIsShownWithItsOwnFade) {
    // A missing fade time means a plain SetSkin. In the second case the same skin is asked for
    // twice, first plainly and then with a fade: the later request decides about the fade even
    // when the skin is the same.
    const struct {
        std::vector<std::pair<int, std::optional<float>>> requests;
        int shown;
        bool fades;
    } cases[] = {{{{1, 1.f}, {2, std::nullopt}}, 2, false},
                 {{{2, std::nullopt}, {2, 1.f}}, 2, true},
                 {{{1, std::nullopt}, {2, 0.5f}}, 2, true},
                 {{{2, 1.f}, {1, std::nullopt}}, 1, false}};
    Boot();
    for (const auto& [requests, shown, fades] : cases) {
        Gate().SetSkin(0);
        // Gives a fade from the previous case time to end, so that each case starts from skin 0 at
        // rest.
        Seconds(1);
        ASSERT_EQ(Gate().SkinIndex(), 0);
        for (const auto& [index, fadeTime] : requests)
            fadeTime ? Gate().TestSetSkin(index, *fadeTime) : Gate().SetSkin(index);
        Frames(2);
        EXPECT_EQ(Gate().SkinIndex(), shown);
        EXPECT_EQ(GateSkins(), 1u);
        // Two frames into a fade of half a second or more the sprite is still nearly transparent;
        // without a fade it is opaque at once.
        EXPECT_EQ(Gate().SkinObject()->GetComponentInChildren<SpriteRenderer>()->GetColor().a < 0.2f, fades);
    }
}

// Copies hold their template's id until one of them is given another; each refers to colliders of its own.
TEST_F(HouseThreadTest, ASlotsCopiesShareItsIdUntilOneIsWrittenAndReferToTheirOwnColliders) {
    // The null between the two names checks that an empty entry keeps its place in the list and is
    // not dropped.
    m_resources.Write("Assets/Seat.prefab", R"({"components": {"MapViewObject": {"ObjId": "Stove",
        "CommonColliders": ["Body", null, "Legs"]}}, "children": [{"name": "Body"}, {"name": "Legs"}]})");
    Boot();
    const Ref<SceneObject> seat = Assets::Load("Assets/Seat.prefab").As<SceneObject>();
    const auto copy = [](SceneObject& original, const std::string& name) {
        const Ref<SceneObject> made = Instantiate(original);
        made->SetName(name);
        return made->GetComponent<MapViewObject>();
    };
    // Slots are found by the name of their object, which is why the copies are renamed. The
    // variable stays in the script's global scope for later calls.
    const auto script = [&](const std::string& name, const std::string& code) {
        return Eval("var slot = native.SceneObject.Find('" + name + "').GetComponent('MapViewObject');" + code);
    };
    const Ref<MapViewObject> original = seat->GetComponent<MapViewObject>(), first = copy(*seat, "First"),
                             second = copy(*seat, "Second");
    for (const Ref<MapViewObject>& slot : {original, first, second}) {
        ASSERT_EQ(slot->CommonColliders.size(), 3u);
        // Addresses are compared, not names: a copy that still referred to the template's children
        // would have equal names and yet fail here.
        EXPECT_TRUE(slot->CommonColliders[0] == &slot->GetTransform().Find("Body")->GetSceneObject());
        EXPECT_TRUE(slot->CommonColliders[1].IsNull());
        EXPECT_TRUE(slot->CommonColliders[2] == &slot->GetTransform().Find("Legs")->GetSceneObject());
    }

    // Writing the id of one copy must not reach its sibling or the template, although all of them
    // showed the same id until now.
    EXPECT_EQ(script("First", "slot.ObjId = 'Sink'; slot.ObjId"), "Sink");
    EXPECT_EQ(script("Second", "slot.ObjId"), "Stove");
    EXPECT_EQ(original->ObjId.Get(), "Stove");
    // Copied from the slot that was written, so it takes "Sink" and not the template's "Stove".
    const Ref<MapViewObject> third = copy(first->GetSceneObject(), "Third");
    // Emptying the template's id leaves the existing copies as they are, while a copy made
    // afterwards takes the empty one. Scripts must see an empty id as a string, not as null or
    // undefined.
    original->ObjId = "";
    EXPECT_EQ(script("First", "slot.ObjId"), "Sink");
    EXPECT_EQ(script("Second", "typeof slot.ObjId + ':' + slot.ObjId"), "string:Stove");
    EXPECT_EQ(script("Third", "slot.ObjId"), "Sink");
    EXPECT_EQ(copy(*seat, "Fourth")->ObjId.Get(), "");
    EXPECT_EQ(script("Fourth", "typeof slot.ObjId"), "string");

    DestroyImmediate(second->GetSceneObject());
    // The reference keeps the destroyed component in memory, so its list can still be read: it has
    // let go of its own colliders and left the sibling's alone.
    EXPECT_TRUE(second.Get()->CommonColliders.empty());
    EXPECT_EQ(first->CommonColliders.size(), 3u);
}

TEST_F(HouseThreadTest, AResetDuringAResetCountsTheLateSlotsAndARemovedSkinStillEndsItsAnimation) {
    Boot();
    // With both tasks done the gate is built and has skin 0 to load, which gives the resets below
    // a slot to wait for.
    Finish(29999);
    Finish(101);
    MapViewRoom& garden = *MapManager::ViewRoot()->GetMapViewRoomByRoomID("Garden");
    int completions = 0;
    garden.AsyncLoadRoomWidgets([&](const std::string&) { ++completions; });
    // Called before a frame has passed, so the first load is still under way. The completion must
    // come once for the two together, and the gate must not end up with two skins.
    garden.ResetSkins();
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Gate().SkinIndex(), 0);
    EXPECT_EQ(GateSkins(), 1u);

    bool hasAppeared = false;
    Gate().SetSelectedSkinAppear([&] { hasAppeared = true; });
    // Destroys the skin whose appearance is being animated. The callback still has to come, or
    // whoever waits for the end of the animation would be stuck.
    Gate().Destroy();
    Seconds(1);
    EXPECT_TRUE(hasAppeared);
}

// A group chosen again from a callback of the first replaces it: the two groups' slots are never selected together.
TEST_F(HouseThreadTest, AGroupChosenFromTheCallbackOfAnotherIsTheOnlyOneSelected) {
    Boot();
    Finish(29999);
    Finish(101);
    MapViewRoom& garden = *MapManager::ViewRoot()->GetMapViewRoomByRoomID("Garden");
    // Reads the material that the gate's sprite uses at this moment, so it follows the swap
    // between the plain and the blinking one.
    const auto blink = [] {
        return Gate().SkinObject()->GetComponentInChildren<SpriteRenderer>()->SharedMaterial()->GetFloat(
            "_BlinkFactor");
    };
    for (const bool isChosenAgain : {false, true}) {
        SCOPED_TRACE(isChosenAgain);
        // The gate's skin is there, so its callback comes inside the call.
        garden.SetSkin(1, 0, [&] {
            if (isChosenAgain) garden.SetSkin(2, 0, {});
        });
        // In the first round the gate's group is still the chosen one and blinks. In the second,
        // group 2 has taken its place from within the callback, and the gate must stay still.
        garden.SetSkinSelected();
        Seconds(0.5);
        EXPECT_EQ(blink() > 0.5f, !isChosenAgain);
        // Without this the blink of the first round would still be running in the second, where
        // the gate is expected not to blink.
        garden.CancelSkinSelected();
    }
}

// Scripts may keep a slot or a room past the house; what they ask then meets no null.
TEST_F(HouseThreadTest, ASlotOrRoomKeptByAScriptPastTheHouseAnswersWithoutANull) {
    Boot();
    // Held here because the room can no longer be looked up through the current root once the map
    // has been left.
    const Ref<MapViewRoom> garden = MapManager::ViewRoot()->GetMapViewRoomByRoomID("Garden");
    EXPECT_EQ(Eval("var slot = native.SceneObject.Find('Gate').GetComponent('MapViewObject');"
                   "var room = slot.OwnerRoom; room.PreloadRoomSkin(); room.RoomId"),
              "Garden");
    MapManager::ExitMap(true);
    // Reads the variable set by the earlier script. The text "null" shows that the property
    // answers with null instead of raising an error.
    EXPECT_EQ(Eval("String(slot.OwnerRoom)"), "null");
    // Gone before its preload ends.
    DestroyImmediate(garden->GetSceneObject());
    Frames(3);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(HouseThreadTest, ASkinThatIsStillToLoadFadesInOrBlinksWhenItComes) {
    Boot();
    const auto sprite = [] { return Gate().SkinObject()->GetComponentInChildren<SpriteRenderer>(); };
    MapManager::SetSkin2Fade(1, 1, 1);
    // The new skin has not arrived yet, so the old one must stay visible in the meantime; hiding
    // it now would leave a gap.
    EXPECT_TRUE(Gate().SkinObject()->IsActiveInHierarchy());
    Frames(2);
    EXPECT_EQ(Gate().SkinIndex(), 1);
    EXPECT_LT(sprite()->GetColor().a, 0.2f);
    Seconds(1);
    EXPECT_EQ(sprite()->GetColor().a, 1);

    // Taken from skin 1 but compared below with the sprite of skin 2, which works because both
    // draw with the same material.
    const Ref<Material> plain = sprite()->SharedMaterial();
    MapManager::PreviewSkin(1, 2);
    Seconds(0.5);
    EXPECT_GT(sprite()->SharedMaterial()->GetFloat("_BlinkFactor"), 0.5f);
    bool hasAppeared = false;
    // Ends the blink at once, so the plain material is back before a frame has passed, whereas the
    // callback waits for the animation, which ends between 0.3 and 0.5 s.
    MapManager::ViewRoot()->SetSkinAppear(1, [&] { hasAppeared = true; });
    EXPECT_EQ(sprite()->SharedMaterial(), plain);
    Seconds(0.3);
    EXPECT_FALSE(hasAppeared);
    Seconds(0.2);
    EXPECT_TRUE(hasAppeared);
}

TEST_F(HouseThreadTest, ABlinkGivesEachSpriteBackTheMaterialItHadAndDrivesTheMeshesOfTheSkin) {
    const auto skin = SceneObject::Create("Skin"), trimmings = SceneObject::Create("Trimmings");
    trimmings->GetTransform().SetParent(skin->GetTransform());
    // Two materials with the same shader: giving a sprite back its neighbour's material would look
    // alike, but the comparisons at the end would catch it.
    const Ref<Material> plain = MakeRef<Material>(Shader::Find("Sprite")),
                        own = MakeRef<Material>(Shader::Find("Sprite"));
    const Ref<SpriteRenderer> body = skin->AddComponent<SpriteRenderer>(),
                              trim = trimmings->AddComponent<SpriteRenderer>();
    body->SetSharedMaterial(plain);
    trim->SetSharedMaterial(own);
    // Meshes blink through the block, hidden ones too; a trail beside them is no skin's.
    const auto mesh = SceneObject::Create("Mesh", skin->GetTransform())->AddComponent<MeshRenderer>();
    const auto trail = SceneObject::Create("Trail", skin->GetTransform())->AddComponent<TrailRenderer>();
    mesh->GetSceneObject().SetActive(false);
    MapObjectSeletedEffect::Selected(*skin);
    Seconds(0.1);
    EXPECT_TRUE(mesh->PropertyBlock().HasProperty("_BlinkFactor"));
    EXPECT_FALSE(trail->PropertyBlock().HasProperty("_BlinkFactor"));
    // While selected, the sprites share one material, so a single animated value drives them
    // together.
    EXPECT_EQ(trim->SharedMaterial(), body->SharedMaterial());
    MapObjectSeletedEffect::CancelSelect(skin);
    EXPECT_EQ(body->SharedMaterial(), plain);
    EXPECT_EQ(trim->SharedMaterial(), own);
}

TEST_F(HouseThreadTest, ASecondBlinkTakesThePlaceOfTheFirstAndTheCancelEndsIt) {
    const auto skin = SceneObject::Create("Skin");
    const Ref<Material> plain = MakeRef<Material>(Shader::Find("Sprite"));
    const auto sprite = skin->AddComponent<SpriteRenderer>();
    sprite->SetSharedMaterial(plain);
    MapObjectSeletedEffect::Selected(*skin);
    Seconds(0.3);
    const Ref<Material> selection = sprite->SharedMaterial();
    // Selected again while the sprite already wears the blinking material. If that were remembered
    // as the original, the cancel would restore it in place of the plain one.
    MapObjectSeletedEffect::Selected(*skin);
    Seconds(0.3);
    MapObjectSeletedEffect::CancelSelect(skin);
    EXPECT_EQ(sprite->SharedMaterial(), plain);
    Seconds(0.3);
    // The reference kept above shows that the animation itself has ended: had it only been
    // detached from the sprite, the factor would still be moving.
    EXPECT_EQ(selection->GetFloat("_BlinkFactor"), 0);
}

TEST_F(HouseThreadTest, ARendererDestroyedDuringABlinkLeavesTheRestBlinkingAndTheCancelWhole) {
    const auto skin = SceneObject::Create("Skin");
    const Ref<Material> plain = MakeRef<Material>(Shader::Find("Sprite"));
    const auto body = skin->AddComponent<SpriteRenderer>();
    body->SetSharedMaterial(plain);
    const auto trim = SceneObject::Create("Trim", skin->GetTransform())->AddComponent<SpriteRenderer>();
    const auto mesh = SceneObject::Create("Mesh", skin->GetTransform())->AddComponent<MeshRenderer>();
    MapObjectSeletedEffect::Selected(*skin);
    Seconds(0.1);
    const Ref<Material> selection = body->SharedMaterial();
    // A mesh and a sprite go in the middle of the blink, since the two kinds are driven in
    // different ways. The object itself stays, so its blink must go on.
    Destroy(mesh->GetSceneObject());
    Destroy(trim->GetSceneObject());
    Seconds(0.1);
    // Measured after the renderers have gone. A different value 0.3 s later proves that the
    // animation still runs.
    const float factor = selection->GetFloat("_BlinkFactor");
    Seconds(0.3);
    EXPECT_NE(selection->GetFloat("_BlinkFactor"), factor);
    EXPECT_NO_THROW(MapObjectSeletedEffect::CancelSelect(skin));
    EXPECT_EQ(body->SharedMaterial(), plain);
}

TEST_F(HouseThreadTest, MissingRoomsAndNullSlotsDoNotHoldTheHouseUpAndAReplacedRoomIsDestroyed) {
    // The row names a room that has no template; the Kitchen's template has a slot that is null.
    // Neither may keep the house from being finished.
    WriteSampleTables(m_resources.Root(), R"({"ConfMapRoom": [{"id": "Cellar", "num": 1, "IsOpen": true}]})");
    m_resources.Write(kMap + "MapRooms/MapRoot/Kitchen/Kitchen.prefab",
                      R"({"components": {"MapViewRoom": {"RoomId": "Kitchen", "objects": [null]}}})");
    Boot();
    EXPECT_GT(m_log.Count("Cellar.prefab' could not be loaded"), 0);

    // Kept to see what becomes of the old room when the rooms are loaded again: it has to be
    // destroyed, so this reference reads as empty afterwards.
    const Ref<MapViewRoom> first = MapManager::ViewRoot()->GetMapViewRoomByNum(2);
    MapManager::ViewRoot()->LoadAllRoom();
    Frames(3);
    // A room that cannot be loaded at once is reported once, as it is when loaded in the background.
    const int reports = m_log.Count("Cellar.prefab");
    MapManager::ViewRoot()->LoadAllRoomSync();
    EXPECT_EQ(m_log.Count("Cellar.prefab"), reports + 1);
    Frames(3);
    EXPECT_FALSE(first);
    // Three loads have run by now, and there is still one copy of each of the three rooms.
    EXPECT_EQ(MapManager::ViewRoot()->GetSceneObject().GetComponentsInChildren<MapViewRoom>().size(), 3u);
}

// The scene of area 2 from `AddAreas`, whose tables below take the place of its own, asks for the orchard and then
// the shed, whose template calls itself the orchard. A given orchard template takes the place of the sample's.
void AddAShedThatCallsItselfTheOrchard(const TempFolder& resources, const std::string& orchard = "") {
    WriteSampleTables(resources.Root(), R"({"ConfArea": [
        {"id": 2, "MapRootName": "OrchardRoot", "RoomIdList": [4, 7], "sceneName": "Two"}],
        "ConfMapRoom": [{"id": "Shed", "num": 7, "IsOpen": true}]})");
    // The file is found through the row's id, "Shed", but the room registers under the RoomId in
    // its template. The two rooms therefore claim the same key.
    resources.Write(kMap + "MapRooms/OrchardRoot/Shed/Shed.prefab",
                    R"({"components": {"MapViewRoom": {"RoomId": "Orchard", "objects": [null]}}})");
    if (!orchard.empty()) resources.Write(kMap + "MapRooms/OrchardRoot/Orchard/Orchard.prefab", orchard);
}

TEST_F(HouseThreadTest, ARoomWhoseIdIsTakenByAnotherReplacesAndDestroysIt) {
    AddAreas();
    AddAShedThatCallsItselfTheOrchard(m_resources);
    Boot();
    Go(2);
    Seconds(1);
    const auto rooms = MapManager::ViewRoot()->GetSceneObject().GetComponentsInChildren<MapViewRoom>();
    const Ref<MapViewRoom> orchard = MapManager::ViewRoot()->GetMapViewRoomByRoomID("Orchard");
    // One room is left under the root, and the object's name tells which: the shed has taken over
    // the id and the orchard is gone.
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0], orchard);
    EXPECT_EQ(orchard->GetSceneObject().Name(), "Shed");
}

// The shed arrives before the orchard's gate has its skin, and the area has no "Room1" to be released by.
TEST_F(HouseThreadTest, ARoomReplacedWhileItsSkinsLoadCountsAsDoneAndTheHouseIsReleasedOnce) {
    AddAreas();
    // The slot gives the orchard a skin to wait for, so it is still unfinished when the shed
    // replaces it. If it then never counted as done, the release would not come.
    AddAShedThatCallsItselfTheOrchard(m_resources, R"({"components": {"MapViewRoom": {"RoomId": "Orchard",
        "objects": ["Gate"]}}, "children": [{"name": "Gate", "components": {"MapViewObject": {"ObjId": "Gate"}}}]})");
    Boot();
    Go(2);
    // As a script sets it, in place of the facade's handler, which would empty it.
    int releases = 0;
    MapViewRoot::OnAllRoomLoadedCallback.Clear();
    MapViewRoot::OnAllRoomLoadedCallback.Add([&] { ++releases; });
    Seconds(1);
    EXPECT_EQ(MapManager::ViewRoot()->GetSceneObject().GetComponentsInChildren<MapViewRoom>().size(), 1u);
    EXPECT_EQ(releases, 1);
}

TEST_F(HouseThreadTest, ALaterLoadCountsOnFromTheRoomsOfTheFirstAndSoDoesNotReleaseTheHouseAgain) {
    Boot();
    int releases = 0;
    MapViewRoot::OnAllRoomLoadedCallback.Add([&] { ++releases; });
    // Boot has already brought the rooms in and released the house. The listener was added after
    // that, so it would hear nothing but a second release.
    MapManager::ViewRoot()->LoadAllRoom();
    Seconds(1);
    EXPECT_EQ(MapManager::ViewRoot()->GetSceneObject().GetComponentsInChildren<MapViewRoom>().size(), 3u);
    EXPECT_EQ(releases, 0);
}

TEST_F(HouseThreadTest, TheScriptsMakeTheDialogsRecordForAnObjectOrForAnOpenType) {
    Boot();
    // The type of the first argument picks the form of the record. In the joined text a field that
    // was not set is empty: "Gate,3," is the first record without an open type, and ",4,Shop" the
    // second without an object.
    EXPECT_EQ(Eval("var make = native.OpenSetSkinUIEventArgs.Create, a = make('Gate', 3), b = make(4, 'Shop');"
                   "[a.MapObjID, a.SkinID, a.OpenType, b.MapObjID, b.SkinID, b.OpenType].join()"),
              "Gate,3,,,4,Shop");
}

TEST_F(HouseThreadTest, OnlyAnUndisturbedPressOnBuiltFurnitureOpensTheDialog) {
    Boot();
    int opened = 0;
    Ref<SelectionMapObjectInfo> sender;
    Ref<OpenSetSkinUIEventArgs> record;
    core::BrannockGameClient::Event->Subscribe(OpenSetSkinUIEventArgs::EventId(), [&](auto& from, auto& args) {
        ++opened;
        sender = from.template As<SelectionMapObjectInfo>();
        // The arguments come as a plain reference, so a counted one is taken in order to look at
        // the record after the event.
        record = Ref<OpenSetSkinUIEventArgs>(static_cast<OpenSetSkinUIEventArgs&>(args));
    });
    // The height of the bar 0.3 s into the press.
    float early = 0;
    // Returns how often the dialog was opened by one full press. The extra action runs 0.3 s in,
    // before the bar is full, and the touch is held 2 s longer, so a press that was not cancelled
    // has time to complete.
    const auto press = [&](const Action& meanwhile = {}) {
        opened = 0;
        const Vector2 at = GateOnScreen();
        Input::PressPointer(at);
        Seconds(0.3);
        early = MapManager::ViewRoot()->m_longPressProBar->GetComponent<SpriteRenderer>()->Size().y;
        meanwhile.CallIfSet();
        Seconds(2);
        Input::ReleasePointer(at);
        Seconds(1);
        // Checked after each press, whether it was completed or cancelled: the bar may not be left
        // on the screen.
        EXPECT_FALSE(MapManager::ViewRoot()->m_longPressProBar->IsExist());
        return opened;
    };
    // Nothing has been built yet, so a long press on the gate's place opens nothing.
    EXPECT_EQ(press(), 0);
    Finish(29999);
    Finish(101);
    // Neither a second switching on nor the selector of the orchard, hidden with its root, makes it count twice or
    // fill the bar faster: a selector presses only on furniture below its own root.
    MapManager::ViewRoot()->SetSelectHandler();
    Go(1);
    Seconds(1);
    Go(0);
    EXPECT_EQ(press(), 1);
    // The bar grows by 2 units per second, which is 0.6 after 0.3 s. Had two selectors been
    // filling it, it would stand near 1.2.
    EXPECT_NEAR(early, 2 * 0.3f, 0.05f);

    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->m_currentSkinIndex, Gate().SkinIndex());
    EXPECT_FALSE(sender->m_currentSelectionMapObject);
    ASSERT_TRUE(record);
    // The record is handed back after the event although the test still holds it.
    EXPECT_FALSE(record->isInUse);
    EXPECT_EQ(record->MapObjID, "Gate");

    // A jerk of the finger holds the press back, though the finger comes back and stays.
    EXPECT_EQ(press([this] {
                  Input::MovePointer(GateOnScreen() + Vector2(25, 0));
                  Frames(1);
                  Input::MovePointer(GateOnScreen());
              }),
              0);
    // A second finger elsewhere, even for a moment, also cancels the press.
    EXPECT_EQ(press([] {
                  Input::PressPointer({9, 9}, 1);
                  Input::ReleasePointer({9, 9}, 1);
              }),
              0);
    // Presses have no effect after event 60030. Event 60031 is fired before the next check, so
    // there it is view mode alone that holds the press back, and the last press shows that both
    // are lifted.
    Eval("client.Event.FireNow(null, native.TSEventArgs.Create(60030, ''))");
    EXPECT_EQ(press(), 0);
    Eval("client.Event.FireNow(null, native.TSEventArgs.Create(60031, ''))");
    MapManager::IsInViewModel = true;
    EXPECT_EQ(press(), 0);
    MapManager::IsInViewModel = false;
    EXPECT_EQ(press(), 1);
}

// The orchard's selector heard touches before the house's: left behind, it would fail on each and end its round.
TEST_F(HouseThreadTest, AHouseThatIsUnloadedHearsNoMoreTouches) {
    Boot();
    Finish(29999);
    Finish(101);
    int opened = 0;
    core::BrannockGameClient::Event->Subscribe(OpenSetSkinUIEventArgs::EventId(), [&](auto&, auto&) { ++opened; });
    Go(1);
    Seconds(1);
    // Switched on once more, as a script may; the orchard's root is let go all the same.
    MapManager::ViewRoot()->SetSelectHandler();
    Ref<engine::Transform> orchard = MapManager::ViewRoot()->GetTransform();
    // The house is unloaded while another could still be listening with it. The orchard must have
    // taken its handlers off by itself, including those from the extra call above.
    Scenes::GetByName("Orchard")->Unload();
    Go(0);
    Frames(2);
    // The test's own reference is the last one, so no handler still holds on to the unloaded root.
    EXPECT_TRUE(orchard.IsOnlyReference());
    const Vector2 at = GateOnScreen();
    Input::PressPointer(at);
    Seconds(2);
    Input::ReleasePointer(at);
    Frames(2);
    // Counts the press on the gate: a handler that failed before the house's selector was reached
    // would have left this at 0.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(HouseThreadTest, ThePressBarGrowsInHeightAloneUntilItIsFull) {
    Boot();
    LongPressProBar& bar = *MapManager::ViewRoot()->m_longPressProBar;
    SpriteRenderer& sprite = *bar.GetComponent<SpriteRenderer>();
    const Vector2 full = sprite.GetSprite()->GetRect().Size() / Sprite::kDefaultPixelsPerUnit;
    // Starts 0.05 below the full height and at half the width. Adding 0.01 gives full height less
    // 0.04 with the width unchanged; adding 0.1 would overshoot by 0.06, so the bar stops at its
    // full size, and a further call changes nothing.
    sprite.SetSize({full.x / 2, full.y - 0.05f});
    bar.SetPro(0.01f);
    EXPECT_FLOAT_EQ(sprite.Size().x, full.x / 2);
    EXPECT_FLOAT_EQ(sprite.Size().y, full.y - 0.04f);
    for (int call = 0; call < 2; ++call) {
        bar.SetPro(0.1f);
        EXPECT_EQ(sprite.Size(), full);
    }
    EXPECT_TRUE(bar.IsExist());
}

TEST_F(HouseThreadTest, AFingerLiftedAfterTheMapWasLeftEndsThePressQuietly) {
    Boot();
    Finish(29999);
    Finish(101);
    const Vector2 at = GateOnScreen();
    Input::PressPointer(at);
    Seconds(0.3);
    // The map is left with the finger still down, so the release arrives when the press no longer
    // has a house to act on.
    MapManager::ExitMap(true);
    Input::ReleasePointer(at);
    Frames(2);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(HouseThreadTest, AFlickGlidesToRestUnlessFurnitureIsTouchedOrControlIsOff) {
    Boot();
    MapCamera& view = *Areas().mapCamera;
    // The last argument leaves control switched off once the zoom has ended, so the first drag
    // below must not move the view.
    view.SetOrthographicSize(4, 0.5f, false);
    Seconds(0.6);
    const Vector3 start = view.target->LocalPosition();
    Drag({500, 900}, {200, 900});
    EXPECT_EQ(view.target->LocalPosition(), start);

    MapManager::SetCamControl(true);
    Drag({500, 900}, {200, 900});
    // The position at the moment of release. Dragging left moves the view to the right, and the
    // glide carries it further by itself until the inertia switches off.
    const float released = view.target->LocalPosition().x;
    EXPECT_TRUE(RunUntil([&] { return !view.enableInertia; }));
    EXPECT_GT(view.target->LocalPosition().x, released + 0.1f);

    view.SetTargetLocal({-21, 0, -40}, 0);
    view.enableInertia = true;
    // Brings the gate into view of the camera, which now glides because the flag was set by hand.
    // Touching the furniture has to stop the glide within one frame.
    Gate().GetTransform().SetPosition({-21, 0, -36});
    Input::PressPointer(GateOnScreen());
    Frames(1);
    EXPECT_FALSE(view.enableInertia);
}

// On 1080 x 1920 at size 4 the view is 2.25 wide on each side, so both areas lose that much at each end along x; once
// the window is resized to 1440 x 1920 the view is 3 wide.
TEST_F(HouseThreadTest, ADragStopsAtTheBorderAndTheViewSpringsBackIntoItsRange) {
    const struct {
        int width;
        float halfView;
    } screens[] = {{1080, 2.25f}, {1440, 3}};
    Boot();
    MapCamera& view = *Areas().mapCamera;
    const float springback = view.Springback;
    for (const auto& [width, halfView] : screens) {
        Screen::SetSize(width, 1920);
        Frames(1);
        view.SetOrthographicSize(4, 0);
        view.camBorder = {-24, -60, 10, 40};
        view.camRange = {-23, -60, 8, 40};
        MapManager::SetCamControl(true);
        view.SetTargetLocal({-19, 0, -40}, 0);
        // Called once the size, border and range are in place, since the limits depend on the
        // three together.
        view.refreshBorder();

        // Neither a glide nor a spring after the release, so that the drag's own end stays to be seen.
        view.Springback = 0;
        view.MaxInertia = 0;
        // Pulls the view left by 1000 pixels, about 4.2 units at 1920 pixels to a height of 8.
        // From -19 that would pass the border, so the view stops at -24 + 2.25 = -21.75 on the
        // narrow screen and at -24 + 3 = -21 on the wide one.
        Drag({50, 900}, {1050, 900});
        EXPECT_FLOAT_EQ(view.target->LocalPosition().x, -24 + halfView) << width;
        // The spring is put back and started by hand. It takes the view from the border into the
        // narrower range, to -20.75 and -20.
        view.Springback = springback;
        view.enableInertia = true;
        EXPECT_TRUE(RunUntil([&] { return !view.enableInertia; }));
        EXPECT_NEAR(view.target->LocalPosition().x, -23 + halfView, 0.01f) << width;
    }
}

// The big map's own camera goes with its scene, and its zoom with it, unfinished; the map camera is then put away and
// brought back.
TEST_F(HouseThreadTest, AZoomThatDiesWithItsCameraLeavesTheSizeCorrectionToTheNextCamera) {
    Boot();
    MapCamera& view = *Areas().mapCamera;
    const auto bigMap = SceneObject::Create("BigMapCamera");
    view.SetCameraForBigMap(bigMap->AddComponent<Camera>(), bigMap->GetTransform());
    // The zoom takes a second, and its camera is destroyed two frames in, so it is far from
    // finished.
    view.SetOrthographicSize(7.5f, 1);
    Frames(2);
    Destroy(bigMap);
    Frames(1);
    view.SetEnabled(false);
    view.ResetDefaultCamera();
    view.SetEnabled(true);
    Frames(2);
    // The expected size is the goal of the zoom that was cut short, not the size it had reached
    // when its camera went away.
    EXPECT_FLOAT_EQ(view.OrthographicSize(), 7.5f);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

// A quick settle with control on, overtaken by a cut-scene's opening zoom with control off.
TEST_F(HouseThreadTest, TheNewerOfTwoZoomsRunsToItsEndAndSetsTheControl) {
    Boot();
    MapCamera& view = *Areas().mapCamera;
    view.SetOrthographicSize(6, 0);
    view.SetCanControl(false);
    Frames(1);
    // On its own this zoom would end after 0.2 s and switch control on. It is overtaken after 0.06
    // s.
    view.SetOrthographicSize(7, 0.2f, true);
    Seconds(0.06);
    view.SetOrthographicSize(4, 0.5f, false);
    // By now the first zoom's time is over. The size is still on its way to 4 and control is still
    // off, so the older zoom has not run its ending.
    Seconds(0.3);
    EXPECT_GT(view.OrthographicSize(), 4.1f);
    EXPECT_FALSE(view.CanControl());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(view.OrthographicSize(), 4);
    EXPECT_FALSE(view.CanControl());
}

// The big map takes no pinch, but it settles into its zoom range when the fingers lift.
TEST_F(HouseThreadTest, TheBigMapSettlesIntoItsZoomRangeAtTheEndOfAPinch) {
    Boot();
    MapCamera& view = *Areas().mapCamera;
    const auto bigMap = SceneObject::Create("BigMapCamera");
    view.SetCameraForBigMap(bigMap->AddComponent<Camera>(), bigMap->GetTransform());
    view.ZoomRang = {3, 8};
    // Below the lower end of the range. The size must come to exactly 3 after the pinch, whatever
    // the pinch itself asked for.
    view.SetOrthographicSize(2.6f, 0);
    MapManager::SetCamControl(true);
    Frames(1);
    Pinch({540, 960}, 200, 400);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(view.OrthographicSize(), 3);
}

// What the editor's camera writes back is what the area manager gives it again, on a screen of any shape; it takes
// the big map's settings first.
TEST_F(HouseThreadTest, TheEditorsCameraWritesBackTheSizeThatItWasGiven) {
    Boot();
    Screen::SetSize(1440, 1920);
    const auto holder = SceneObject::Create("EditorCamera");
    // Kept inactive until camera and target are set, so that the component does not wake without
    // them.
    holder->SetActive(false);
    const auto pivot = SceneObject::Create("Target", holder->GetTransform());
    StoryEditorCamera& editor = *holder->AddComponent<StoryEditorCamera>();
    editor.camera = SceneObject::Create("Lens", pivot->GetTransform())->AddComponent<Camera>();
    editor.target = &pivot->GetTransform();
    holder->SetActive(true);
    MapViewConfig& config = *MapManager::ViewRoot()->GetComponent<MapViewConfig>();
    config.camSize = 5;
    editor.SetUpBefore();
    // On this screen a configured size of 5 becomes 3.75 at the camera. Writing back has to undo
    // the conversion, or the stored size would shrink with each round.
    EXPECT_FLOAT_EQ(editor.camera->orthographicSize, 3.75f);
    editor.SetUp();
    EXPECT_FLOAT_EQ(config.camSize, 5);

    // A big map's root comes before a house's, wherever it lies among the roots.
    const auto bigMap = SceneObject::Create("BigMapRoot");
    bigMap->AddComponent<MapViewConfig>()->camSize = 7;
    bigMap->AddComponent<TestBigMapRoot>();
    MapManager::ViewRoot()->GetSceneObject().SetActive(true);
    editor.SetUpBefore();
    // This accessor gives the size before it is converted for the screen, so it equals the
    // configured 7, unlike the camera's own field above.
    EXPECT_FLOAT_EQ(editor.OrthographicSize(), 7);
}

// Scripts hear the camera's taps with what was picked, and a listener added twice hears each tap once.
TEST_F(HouseThreadTest, ScriptsHearTheCamerasTapsWithWhatWasPicked) {
    Boot();
    // The same function is added twice, yet each tap below appears once in the list. The tap in
    // the corner meets nothing and is still reported, with an empty pick.
    Eval(R"(var heard = [], hear = (picked, at) => heard.push((picked ? 'picked' : 'none') + '@' + at.x);
            native.ReSceneManager.Instance.mapCamera.onClickObject.AddListener(hear);
            native.ReSceneManager.Instance.mapCamera.onClickObject.AddListener(hear);)");
    const Vector2 at = GateOnScreen();
    Tap(at);
    Tap({1, 1});
    EXPECT_EQ(Eval("heard.join()"), fmt::format("picked@{},none@1", at.x));
}

TEST_F(HouseThreadTest, AMapCameraThatIsDestroyedStopsListeningForTheMapRoot) {
    Boot();
    const auto listeners = [] {
        return core::EventDispatcher::GetListenerInfo().ValueOr(core::EventKey::OnShowMapRoot).size();
    };
    const size_t before = listeners();
    const auto holder = SceneObject::Create("SecondCamera");
    // The camera and target are assigned while the object is inactive; the listener is registered
    // when it is switched on, as the count below shows.
    holder->SetActive(false);
    MapCamera& second = *holder->AddComponent<MapCamera>();
    second.camera = SceneObject::Create("Lens", holder->GetTransform())->AddComponent<Camera>();
    second.target = &holder->GetTransform();
    holder->SetActive(true);
    EXPECT_EQ(listeners(), before + 1);
    Destroy(holder);
    Frames(1);
    // Without the removal, the next event for the map root would reach a camera that no longer
    // exists.
    EXPECT_EQ(listeners(), before);
}

TEST_F(HouseThreadTest, TheDelayedExitSparesAMapThatWasEnteredAgain) {
    Boot();
    MapManager::ExitMapWithDelay();
    // Entering again before the delay is over must call off the exit. The same delay without an
    // entry then shows that the exit does take place.
    MapManager::EntryMap(nullptr);
    Seconds(1.5);
    EXPECT_TRUE(MapManager::isInMap());
    MapManager::ExitMapWithDelay();
    Seconds(1.5);
    EXPECT_FALSE(MapManager::isInMap());
    EXPECT_FALSE(MapManager::mapCamera()->IsEnabled());
}

// The hook is registered at every entry, and one removal takes it away: no entry has left a second copy.
TEST_F(HouseThreadTest, EveryEntryLeavesOneFurnitureHookWithTheTasks) {
    Boot();
    MapManager::EntryMap(nullptr);
    MapManager::EntryMap(nullptr);
    auto& tasks = progress::GameTaskManager::Instance();
    constexpr auto kind = progress::CallBackInvokeType::OnTaskCompleteCallBack;
    // Proves that the hook is at work: finishing task 102 changes the fireplace's state and what
    // is saved for it.
    tasks.OnTaskStateChange(kind, "102");
    EXPECT_EQ(MapManager::GetSkinIndex("Fireplace"), -2);
    EXPECT_EQ(data::Saved<data::StorageMapInfo>().MapObjTaskProc().Get("Fireplace"), 1);
    // One removal with the same function. If a second registration were left, the next task would
    // still give the house its gate.
    tasks.RemoveTaskChangeCallBack(kind, Overload<const std::string&>(&MapManager::OnTaskConfirmOverCallBack), false);
    tasks.OnTaskStateChange(kind, "101");
    EXPECT_FALSE(MapManager::HaveMapObj("Gate"));
}

// The main procedure waits here too, behind whatever the scripts have added.
TEST_F(HouseThreadTest, ALoadPassRunsEachWaitingCallbackOnceEvenPastOneThatFails) {
    Boot();
    std::vector<std::string> heard;
    MapManager::SetOnMapAndActorLoadDone([&] { heard.push_back("first"); });
    MapManager::SetOnMapAndActorLoadDone([] { throw Error(ErrorKind::NullReference, "no bubble"); });
    MapManager::SetOnMapAndActorLoadDone([&] {
        // Added while the waiting callbacks are being run, so it belongs to the following pass.
        // Running it at once could keep a callback that adds itself going for ever.
        heard.push_back("last");
        MapManager::SetOnMapAndActorLoadDone([&] { heard.push_back("next pass"); });
    });
    MapManager::EntryMap(nullptr);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    MapManager::EntryMap(nullptr);
    EXPECT_THAT(heard, ElementsAre("first", "last", "next pass"));
    EXPECT_EQ(m_log.Count("no bubble"), 1);
}

// A house whose parts were left out may lack both what its rooms need and its camera's target: the load still ends.
TEST_F(HouseThreadTest, AnEntryWhoseRoomsAndTheirEndBothFailStillEndsItsLoad) {
    Boot();
    const Ref<MapViewRoot>& root = MapManager::ViewRoot();
    // Takes away a part that the rooms need; together with the target removed below, both halves
    // of the entry fail.
    Destroy(Ref<SceneObject>(&root->GetTransform().Find("LongPress")->GetSceneObject()));
    Frames(1);
    root->isFirst = true;
    const Ref<Transform> target = std::exchange(root->mapCamera->target, nullptr);
    int passes = 0;
    MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
    MapManager::EntryMap(nullptr);
    // Put back straight after the entry, so that later frames find the camera whole.
    root->mapCamera->target = target;
    EXPECT_EQ(passes, 1);
}

// The rooms come in, and then setting the camera fails (a camera without its target): the load still ends.
TEST_F(HouseThreadTest, AnEntryWhoseRoomsComeButWhoseEndFailsStillEndsItsLoad) {
    AddAreas();
    Boot();
    bool isLoaded = false;
    // The steps of Go are done by hand because Go would also set the camera, while this test must
    // take the target away between the activation and the arrival of the rooms.
    Areas().LoadScene(
        2, false, {}, [&](bool) { isLoaded = true; }, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
    core::GameConfig::Instance().ZeraruMapRootConfId = 2;
    int passes = 0, loadingEnds = 0;
    MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
    // Kept in a variable so that the same delegate can be removed again. The event is static and
    // the delegate refers to locals, so it must not stay registered after the test.
    const Delegate<void()> loadingEnd = [&] { ++loadingEnds; };
    core::GameEvents::LoadingEvents::EndLoadingSceneEvent += loadingEnd;
    Areas().RefreshActiveSceneState(2);
    const Ref<Transform> target = std::exchange(Areas().mapCamera->target, nullptr);
    // The rooms are still loading, so the failure comes later, inside the second that follows.
    EXPECT_EQ(passes, 0);
    Seconds(1);
    Areas().mapCamera->target = target;
    core::GameEvents::LoadingEvents::EndLoadingSceneEvent -= loadingEnd;
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(loadingEnds, 1);
}

// Damaged content: the camera stays where it is, and the house is still entered at every visit. The chapter's row has
// a short position (reported once), or there is none (the table reports it, as it does a row that cannot be read).
struct ChapterCase {
    const char* name;
    const char* rows;
};

class HouseChapterTest : public HouseThreadTest, public testing::WithParamInterface<ChapterCase> {};

TEST_P(HouseChapterTest, AChapterWithoutItsCameraPositionLeavesTheHouseOpenToEveryVisit) {
    AddAreas(GetParam().rows);
    Boot();
    core::GameConfig::Instance().ZeraruMapRootConfId = 2;
    int passes = 0;
    for (int visit = 1; visit <= 3; ++visit) {
        // A waiting callback runs once, so it is set again for each visit; the total then equals
        // the number of visits so far.
        MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
        Go(2);
        Seconds(1);
        EXPECT_EQ(passes, visit);
        // Makes sure that the visit really led into the area's own scene and did not stay in the
        // orchard.
        EXPECT_EQ(MapManager::ViewRoot()->GetSceneObject().GetScene()->Name(), "Two");
        Go(1);
        Seconds(1);
    }
    // Three visits still give one report of the short position. In the other case the count is 0,
    // as the complaint comes from the table.
    const bool isShort = std::string_view(GetParam().name) == "Short";
    EXPECT_EQ(m_log.Count("The chapter 0 has no camera position to look at."), isShort ? 1 : 0);
}

// The first set shortens the position to a single number; the second points task 29999 at chapter
// 7. Both texts begin with the comma that AddAreas relies on.
INSTANTIATE_TEST_SUITE_P(
    Rows, HouseChapterTest,
    testing::Values(ChapterCase{"Short", R"(, "ConfChapter_0": [{"id": 0, "CameraLookAtPos": [-21]}])"},
                    ChapterCase{"Missing",
                                R"(, "ConfTask": [{"id": 29999, "Type": 1, "Chapter": 7, "RearTaskIDs": [101],
                                                   "CurrencyType": 13, "TaskName": "task_29999"}])"}),
    [](const auto& info) { return std::string(info.param.name); });

// A house entered again while its rooms load finishes its pass at once; its rooms' arrival must not finish the next.
TEST_F(HouseThreadTest, AHouseIsReportedLoadedOnlyOnceItsOwnRoomsAreIn) {
    AddAreas();
    Boot();
    Go(2);
    MapManager::EntryMap(nullptr);
    Seconds(1);
    int passes = 0;
    // Set after the second entry has ended its own pass, so it waits for the orchard. It may be
    // called neither by the rooms of area 2 nor by Go itself, but only once the orchard's rooms
    // are in.
    MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
    Go(1);
    EXPECT_EQ(passes, 0);
    Seconds(1);
    EXPECT_EQ(passes, 1);
}

TEST_F(HouseThreadTest, ASpeechBubbleForACharacterWithoutAHeadIsReported) {
    Boot();
    // The character comes in its own time after the start, so it is awaited before its head is
    // taken away.
    ASSERT_TRUE(RunUntil([] { return bool(MapManager::GetActor("1")); }));
    MapManager::GetActor("1")->GetComponent<MapViewActor>()->Head = nullptr;
    core::GameConfig::Instance().SetDebugEnable(true);
    Eval("native.MapManager.ShowActorBubble('1', 'hello'); native.MapManager.ShowActorBubble('77', 'hello')");
    // The text says that the actor cannot be found. A character without a head and an unknown id
    // give the same message, once for each call.
    EXPECT_EQ(m_log.Count("UIBubble 找不到 actor:1   bubble:hello"), 1);
    EXPECT_EQ(m_log.Count("UIBubble 找不到 actor:77   bubble:hello"), 1);
}

// A house without rooms is usable at once, after the short wait of the release.
TEST_F(HouseThreadTest, ARootSwitchedOffAndOnDuringItsReleaseReportsItsRoomsOnce) {
    AddAreas();
    Boot();
    Go(3);
    // As a script sets it, in place of the facade's handler, which would empty it.
    int reports = 0;
    MapViewRoot::OnAllRoomLoadedCallback.Clear();
    MapViewRoot::OnAllRoomLoadedCallback.Add([&] { ++reports; });
    MapViewRoot& root = *MapManager::ViewRoot();
    // Switched off and on before the short wait of the release is over. Neither may the first
    // release be lost for good nor a second one be added to it.
    root.SetEnabled(false);
    root.SetEnabled(true);
    Seconds(1);
    EXPECT_EQ(reports, 1);
}

// Left by force while its rooms load, a house's last room still ends the load, and the waiting callbacks run.
TEST_F(HouseThreadTest, AHouseLeftByForceWhileItsRoomsLoadStillEndsItsLoad) {
    AddAreas();
    Boot();
    Go(2);
    int passes = 0;
    MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
    // Leaves while the rooms of area 2 are still on their way; Go returns before they arrive.
    MapManager::ExitMap(true);
    Seconds(1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(HouseThreadTest, AreasLeftInTheMiddleOfTheirLoadAreFinishedLaterOrUnloaded) {
    AddAreas();
    Boot();
    Go(1);
    // Copied, not bound by reference, because the current root changes with the area while this
    // test goes on asking about the orchard.
    const Ref<MapViewRoot> orchard = MapManager::ViewRoot();
    // Leaves for the big map before the orchard has its rooms. The path found after the return
    // shows that the interrupted load was taken up again and the mesh built.
    Go(100);
    Seconds(1);
    Go(1);
    EXPECT_TRUE(RunUntil([] { return NavMesh::FindPath({0, 0, -5}, {0, 0, -3}).has_value(); }));

    orchard->LoadAllRoom();
    Go(2);
    // The orchard was unloaded with its second load still running, which leaves the reference
    // empty.
    EXPECT_FALSE(orchard);
    int passes = 0;
    MapManager::SetOnMapAndActorLoadDone([&] { ++passes; });
    Go(3);
    EXPECT_EQ(passes, 0);
    Seconds(1);
    EXPECT_EQ(passes, 1);
    // The areas that were left are gone from the list of active scenes, while the main scene and
    // the big map stay in it.
    EXPECT_EQ(Eval("[...native.ReSceneManager.Instance.activesceneNames].join()"), "Main,BigmapNew,Three");
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(HouseThreadTest, ALoadStartedFromACallbackKeepsItsOwnAndAFailureKeepsTheArea) {
    AddAreas();
    Boot();
    // Each load starts the next from its own callback, so the callbacks of the new load must not
    // be cleared or called by the end of the old one. Area 4 has no scene: it ends in the failure
    // callback, and its null continuation is not reached.
    Eval(R"(
        var heard = [], scenes = native.ReSceneManager.Instance;
        const load = (area, next) => scenes.LoadScene(area, true, null, () => (heard.push(area), next()),
                                                      () => heard.push('failed'), null);
        load(2, () => load(3, () => load(4, null)));)");
    Frames(10);
    EXPECT_EQ(Eval("heard.join()"), "2,3,failed");
    // Loading did not activate an area here, and the failure at the end does not change the
    // current one either.
    EXPECT_EQ(AreaManager::Instance().currentAreaID, 0);
}

TEST_F(HouseThreadTest, TheBigMapHearsTheEndOfAPinchOnlyWhileObserved) {
    Boot();
    // An id without a row, so a pinch that gets through leaves a message that the id cannot be
    // found. Two pinches are sent, one of them while not observed, and one message is expected.
    Areas().ActiveSceneConfId = 77;
    CameraSceneMapManager& chooser = CameraSceneMapManager::Instance();
    for (const bool isObserving : {true, false}) {
        chooser.SetObserveState(isObserving);
        core::BrannockGameClient::Input->OnPinchCallBack({});
    }
    EXPECT_EQ(m_log.Count("找不到id:77"), 1);
}

TEST_F(HouseThreadTest, ABigMapThatIsLoadedAgainReplacesItsHouses) {
    Boot();
    Go(100);
    Scenes::GetByName("BigmapNew")->Unload();
    // Asked while the big map is unloaded, the position must still come as an answer and not as a
    // script error.
    EXPECT_EQ(Eval("native.MapManager.GetBigMapRoomPosition(1).y"), "10001");
    Go(100);
    // Two houses after the second load, not four. The change of state below must reach the new
    // objects, since those of the first load went with their scene.
    ASSERT_EQ(MapHouseManager::Instance().HouseData()->size(), 2u);
    MapHouseManager::Instance().ChangeHouseState(1, MapHouseStateType::old_house);
    EXPECT_TRUE(Scenes::Find("Orchard_2/Shabby"));
    EXPECT_FALSE(Scenes::Find("Orchard_2/Restored"));
}

TEST_F(HouseThreadTest, AnAreaMarkerBouncesItsSignOnlyWhileCurrentAndReportsTaps) {
    const auto marker = SceneObject::Create("Marker");
    std::vector<Ref<SceneObject>> signs;
    for (const char* name : {"Con", "Lock", "Current", "Area"})
        signs.push_back(SceneObject::Create(name, marker->GetTransform()));
    const auto button = SceneObject::Create("Button", marker->GetTransform())->AddComponent<Button>();
    // Inactive while the signs and the area are assigned, so the marker wakes with its references
    // complete and shows the right signs at once.
    marker->SetActive(false);
    const auto block = marker->AddComponent<AreaBlock>();
    block->areaID = 7;
    block->signCon = signs[0];
    block->signLock = signs[1];
    block->currentSign = signs[2];
    block->areaSign = signs[3];
    marker->SetActive(true);
    // Lists the visible signs by name, each followed by a space, in the order in which they were
    // made.
    const auto shown = [&] {
        std::string names;
        for (const auto& sign : signs) names += sign->IsActiveSelf() ? sign->Name() + " " : "";
        return names;
    };
    EXPECT_EQ(shown(), "Lock Area ");

    // The big map's scripts drive the marker and hear its taps.
    const auto script = [&](const std::string& call) {
        return Eval("var block = native.SceneObject.Find('Marker').GetComponent('AreaBlock');" + call);
    };
    Transform& sign = signs[0]->GetTransform();
    // Unlocking swaps the lock for the content sign, and being current swaps the area's sign for
    // the current one. A quarter of a second later the bounce has lifted the sign by more than 1.
    script("block.setActive(true); block.setCurrent(true)");
    Seconds(0.25);
    EXPECT_EQ(shown(), "Con Current ");
    EXPECT_GT(sign.LocalPosition().y, 1);
    script("block.setCurrent(false)");
    Seconds(0.25);
    EXPECT_EQ(shown(), "Con Area ");
    // Ending the bounce has to put the sign back to its starting place, not leave it wherever the
    // animation stood.
    EXPECT_EQ(sign.LocalPosition(), Vector3(0));

    script("var tapped = []; block.clickEvent.AddListener(area => tapped.push(area))");
    button->onClick();
    EXPECT_EQ(script("tapped.join()"), "7");
    // Made current again while current, it bounces once.
    block->setCurrent(true);
    Seconds(0.1);
    block->setCurrent(true);
    // The count of animations that were stopped shows that two of them did not pile up on the
    // sign.
    EXPECT_EQ(KillTweens(sign), 1);
    block->setCurrent(true);
    // Destroyed in the middle of a bounce, so the frames that follow must cope with an animation
    // whose target has gone.
    Destroy(marker);
    Frames(2);
    EXPECT_FALSE(Scenes::Find("Marker"));
}

TEST_F(HouseThreadTest, ATaskBubbleComesWithItsTaskAndReportsItsVisibility) {
    Boot();
    // Both lists go on filling as the events come in, which is why they are taken before the first
    // task.
    const auto &seen = Listen(80000), &lost = Listen(80001);
    Finish(29999);
    Frames(3);
    // Finishing the first task is not enough; the bubble of task 901 appears after 101.
    EXPECT_THAT(seen, ElementsAre());
    Finish(101);
    Frames(3);
    EXPECT_THAT(seen, ElementsAre("901"));
    // The position is asked for by the task's id. The bubble is on the screen at this point, in
    // contrast to the one below.
    EXPECT_EQ(ui::BubbleTool::Instance().GetWorldPos(901).y, 2);
    // The door's bubble has no renderer, and is still known by its place.
    EXPECT_EQ(ui::BubbleTool::Instance().GetWorldPos(29999).y, 1);
    Finish(901);
    Frames(3);
    EXPECT_THAT(lost, ElementsAre("901"));
}

TEST_F(HouseThreadTest, SpeechBubblesFollowAHeadForTenSecondsAndStayHiddenWithoutOne) {
    WriteSampleTables(m_resources.Root(), R"({"ConfLanguageBubble": [{"id": "hi", "EN": "Hi"}]})");
    m_resources.Write("Assets/Bubble.prefab", R"({"components": {"RectTransform": {}, "BubbleItem": {}}, "children": [
        {"name": "bubble", "components": {"RectTransform": {"sizeDelta": [300, 170]}},
         "children": [{"name": "dialogText", "components": {"RectTransform": {}, "Text": {}}}]},
        {"name": "pos", "components": {"RectTransform": {}}}]})");
    Boot();
    const auto& requests = Listen(60014);
    SceneObject& canvas = *Scenes::Find("UIRoot");
    ui::BubbleItemCtrl::Init(*Assets::Load("Assets/Bubble.prefab").As<SceneObject>(), canvas.GetTransform(), "hi",
                             "77");
    ui::BubbleItemCtrl::ShowUIBubbleDialog("hi", "77");
    Frames(1);
    // The request goes out as one event that names the dialog, the line and the character. The
    // bubble itself exists but stays hidden until it is told whom to follow.
    EXPECT_THAT(requests, ElementsAre("UIBubbleDialog,hi,77"));
    const auto bubbles = canvas.GetComponentsInChildren<ui::BubbleItem>(true);
    ASSERT_EQ(bubbles.size(), 1u);
    SceneObject& bubble = bubbles[0]->GetSceneObject();
    EXPECT_FALSE(bubble.IsActiveSelf());
    EXPECT_EQ(bubble.GetComponentInChildren<Text>()->GetText(), "Hi   ");

    bubbles[0]->Follow(Areas().mapCamera->target);
    const auto placeOf = [&](const char* part) {
        return bubble.GetTransform().Find(part).As<RectTransform>()->AnchoredPosition();
    };
    EXPECT_LT(glm::distance(placeOf("bubble"), Vector2(30, 235)), 0.5f);
    EXPECT_LT(glm::distance(placeOf("pos"), Vector2(-12.5f, 147)), 0.5f);
    // At 9.5 s the bubble is still shown and at 10.5 s it is gone, which places its end between
    // the two.
    Seconds(9.5);
    EXPECT_TRUE(bubble.IsActiveSelf());
    Seconds(1);
    EXPECT_FALSE(bubble.IsActiveSelf());

    // A bubble whose head goes away closes, and one asked for with no line is not shown.
    const Ref<SceneObject> head = SceneObject::Create("Head");
    bubbles[0]->Follow(head->GetTransform());
    // The head goes while the bubble follows it, so the bubble has to notice within a frame and
    // close itself.
    DestroyImmediate(*head);
    Frames(1);
    EXPECT_FALSE(bubble.IsActiveSelf());
    ui::BubbleItemCtrl::ShowUIBubbleDialog("", "77");
    EXPECT_FALSE(bubble.IsActiveSelf());

    // With the bubble destroyed behind the controller's back, its records have to be dropped as
    // well. A new request must then make a new bubble and not reuse the old one.
    DestroyImmediate(bubble);
    ui::BubbleItemCtrl::DestoryAllItem();
    ui::BubbleItemCtrl::ShowUIBubbleDialog("hi", "77");
    EXPECT_EQ(canvas.GetComponentsInChildren<ui::BubbleItem>(true).size(), 1u);
}

TEST_F(HouseThreadTest, LightMapsAreSharedAndTheirPlacesUsedAgain) {
    // Two templates with different textures, so that sharing a place and taking a new one can be
    // told apart.
    for (const std::string name : {"Tree", "Bush"}) {
        m_resources.Write("Assets/" + name + ".prefab", R"({"components": {"MeshRenderer": {}, "LightMapDataLoader": {
            "asset": {"type": "CustomLightMapDataMap", "LightMapDatas": [{"LightmapData": {"LightmapColor": ")" +
                                                            kMap + "Art/" + name + R"(.svg"}}]}}}})");
    }
    Boot();
    const auto indexOf = [](const Ref<SceneObject>& lit) { return lit->GetComponent<MeshRenderer>()->LightMapIndex(); };
    const auto first = Make("Assets/Tree.prefab"), second = Make("Assets/Tree.prefab");
    // The second tree uses the place of the first instead of adding the same map again.
    EXPECT_EQ(indexOf(second), 0);
    DestroyImmediate(first);
    // One of the two users is gone, but the map must stay as long as the other needs it.
    EXPECT_TRUE(LightMaps().at(0).color);
    DestroyImmediate(second);
    // Place 0 is free once the last tree has gone, so the bush takes it. The bush stays in the
    // scene although its reference is dropped, so the next tree gets place 1.
    EXPECT_EQ(indexOf(Make("Assets/Bush.prefab")), 0);
    EXPECT_EQ(indexOf(Make("Assets/Tree.prefab")), 1);
}

TEST_F(HouseThreadTest, AnActivityEntryIsSetUpOnceAndRefreshedOnlyThen) {
    // Notes the calls it receives, so that the string at the end shows their order and number.
    struct Entry : BaseDynamicMap {
        bool Init() override {
            calls += "init ";
            return true;
        }
        void Destroy() override { calls += "destroy "; }
        void Refresh() override { calls += "refresh "; }
        std::string calls;
    };
    Boot();
    const auto entry = MapManager::ViewRoot()->GetSceneObject().AddComponent<Entry>();
    entry->activityTypeId = ActivityId(3);
    // Clears the entries first, so the steps below begin with nothing set up.
    MapManager::ViewRoot()->dynamicMapManager->DestroyAllActivityType();
    Eval(
        "for (const step of ['Refresh', 'Show', 'Show', 'Refresh', 'Hide'])"
        "    native.MapManager[step + 'ActivityEntryByActivityType'](3);"
        "native.MapManager.ShowActivityEntryByActivityType(4);");
    // The first refresh comes before the set-up and is ignored, as is the second show. What
    // remains is one set-up, one refresh and one destruction. Type 4 has no entry and is reported.
    EXPECT_EQ(entry->calls, "init refresh destroy ");
    EXPECT_EQ(m_log.Count(" Init : ActivityID :4 don't Match "), 1);
}

TEST_F(HouseThreadTest, TheIrisClosesWaitsAndOpensAndTakesEveryTouchMeanwhile) {
    Boot();
    const auto iris = Scenes::FindWithTag("UI Camera")->AddComponent<core::BlackScreen>();
    iris->fadeTime = iris->waitTime = 0.5f;
    // Samples every 0.25 s: the radius closes from 1.5 over 0.5 s, passing 0.75, stays at 0 for
    // another 0.5 s, opens again through 0.75 and then holds at 1.5.
    for (const float radius : {0.75f, 0.f, 0.f, 0.f, 0.75f, 1.5f, 1.5f}) {
        Seconds(0.25);
        EXPECT_NEAR(iris->ma->GetFloat("_Radius"), radius, 0.01f);
    }
    // Two opposite corners and the middle: the mask is hit first in all three places, even with
    // the iris open again.
    for (const Vector2& at : {Vector2{5, 5}, Vector2{540, 960}, Vector2{1075, 1915}})
        EXPECT_EQ(RaycastGraphics(at).at(0)->Name(), "MaskObj");
    // Only the component is destroyed here, not the camera that carries it, so it has to remove
    // the mask object by itself. A mask left behind would go on taking touches.
    Destroy(iris);
    Frames(2);
    EXPECT_FALSE(Scenes::Find("MaskObj"));
}

}  // namespace
}  // namespace brannock
