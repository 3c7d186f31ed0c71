#include "core/config/game_config.h"
#include "core/resources/resource_loader.h"
#include "core/scripting/id_manager.h"
#include "core/scripting/script_loaders.h"
#include "data/config/script_tables.h"
#include "data/config/sqlite_database.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "support/client_test.h"
#include "support/engine_test.h"

namespace brannock::core {
namespace {

class Scripting : public ClientTest {
protected:
    Scripting() {
        m_resources.Write("Assets/Box.prefab",
                          R"({"children": [{"name": "Lid", "components": {"RectTransform": {}}}]})");
        Boot();
        Eval(R"(var bridge = native.TSEngineBridge, heard = [];
                var object = native.ResourceExtensions.LoadSceneObject('Assets/Box.prefab');
                var box = bridge.TSRegisterSceneObjectAndTransform(object);
                var place = bridge.GetTransformIdBySceneObjectId(box);)");
    }
};

using Handles = EngineTest;

TEST_F(Handles, AreReusedLastFreedFirst) {
    DefaultIdManager ids;
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(ids.AssignID(MakeRef<Object>()), id);
    for (const int id : {5, 3, 3, 0, -1, 99}) ids.FreeID(id);
    for (const int id : {3, 5, 6}) EXPECT_EQ(ids.AssignID(MakeRef<Object>()), id);
    bool isExistedId = false;
    EXPECT_EQ(ids.GetOrAssignObjectUniqueId(nullptr, isExistedId), 0);
    EXPECT_TRUE(isExistedId);
}

TEST_F(Handles, OutgrowTheFirstTableAndOnlyTheCleanUpFreesThoseOfDestroyedObjects) {
    DefaultIdManager ids;
    std::vector<Ref<engine::SceneObject>> objects;
    for (int id = 1; id <= 1100; ++id) {
        objects.push_back(engine::SceneObject::Create("Piece"));
        ASSERT_EQ(ids.AssignID(objects.back()), id);
    }
    EXPECT_TRUE(ids.GetObjectByID(7) == objects[6]);
    EXPECT_TRUE(ids.GetObjectByID(1100) == objects[1099]);

    DestroyImmediate(objects[9]);
    ids.Destroy();
    EXPECT_TRUE(ids.GetObjectByID(10) == objects[9]);
    ids.CleanupInvalidObjects();
    EXPECT_TRUE(ids.GetObjectByID(10).IsNull());
    EXPECT_EQ(m_log.Count("object id error"), 0);
    EXPECT_TRUE(ids.GetObjectByID(1101).IsNull());
    EXPECT_EQ(m_log.Count("object id error"), 1);
    EXPECT_EQ(ids.AssignID(MakeRef<Object>()), 10);
}

TEST_F(Scripting, HandlesLastUntilTheLastRegistrationIsFreed) {
    Eval("var lid = bridge.GetChildAtIndex(place, 0); bridge.GetParent(lid); bridge.FreeTSSceneObjectById(box)");
    EXPECT_EQ(Eval("bridge.GetName(box) + bridge.GetChildAtIndex(place, 1)"), "Box0");
    Eval("bridge.FreeTSSceneObject(object); bridge.FreeTSSceneObjectById(box)");
    EXPECT_EQ(Eval("bridge.GetName(box) === null"), "true");
    EXPECT_THAT(MessageOf([&] { Eval("bridge.SetPosition(place, 1, 2, 3)"); }), testing::HasSubstr("Null reference"));
    EXPECT_EQ(m_log.Count("Can't find Transform by UniqueId:"), 1);
}

// Each of the two gives the object a handle, which stays assigned.
TEST_F(Scripting, FreeingOrAskingAboutAnUnregisteredObjectFindsNoRecord) {
    Eval(R"(var load = () => native.ResourceExtensions.LoadSceneObject('Assets/Box.prefab');
            bridge.FreeTSSceneObject(load());)");
    EXPECT_EQ(m_log.Count("找不到SceneObject ID:Box,"), 1);
    EXPECT_EQ(Eval("bridge.GetEngineObjectIdDataBySceneObject(load())"), "null");
    EXPECT_EQ(Eval("bridge.TSRegisterSceneObjectAndTransform(load()) - place"), "3");
}

TEST_F(Scripting, TheTablesTemplateProviderLoadsThroughTheTypedLoads) {
    auto& provider = dynamic_cast<BrannockLoadAsset&>(data::DataTableExtension::LoadTemplateProvider());
    const Ref<engine::EngineObject> original = ResourceLoader::Instance().LoadAssetSync("Assets/Box.prefab", nullptr);
    ASSERT_TRUE(original == ResourceExtensions::LoadAssetSync("Assets/Box.prefab", nullptr));
    const Ref<engine::SceneObject> copy = provider.InstantiateSceneObject(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Box");
    EXPECT_FALSE(copy == original);
    EXPECT_TRUE(provider.InstantiateSceneObject(nullptr).IsNull());
    EXPECT_TRUE(provider.InstantiateSceneObject(MakeRef<engine::TextAsset>("")).IsNull());

    EXPECT_TRUE(provider.LoadAsset2AnimationClip("Assets/Box.prefab").IsNull());
    EXPECT_EQ(m_log.Count("找不到动画：Assets/Box.prefab"), 1);

    // A file that cannot be read is named once, as left out, and not called missing.
    m_resources.Write("Assets/Cut.anim", "{");
    EXPECT_TRUE(provider.LoadAsset2AnimationClip("Assets/Cut.anim").IsNull());
    EXPECT_EQ(m_log.Count("Assets/Cut.anim"), 1);
    EXPECT_EQ(m_log.Count("It is left out."), 1);
}

TEST_F(Scripting, SkeletonDataReachesItsCallbackAndAFailedLoadOnlyLogs) {
    m_resources.Write("Assets/Pet.asset", R"({"type": "SkeletonData", "animations": {"hop": {"duration": 1}}})");
    m_resources.Write("Assets/Cut.asset", "{");
    Eval(R"(var load = native.ResourceExtensions.LoadSkeletonDataAsync;
            load('Assets/Pet.asset', data => heard.push(data instanceof native.SkeletonData));
            load('Assets/Box.prefab', data => heard.push(data === null));
            for (const path of ['Assets/None.asset', 'None.asset', 'Assets/Cut.asset']) load(path, () => heard.push('called'));)");
    Frames(2);
    EXPECT_EQ(Eval("heard.join()"), "true,true");
    EXPECT_EQ(m_log.Count(" error,error message:"), 3);
    // A file that cannot be read is named in that one line, with its reason.
    EXPECT_EQ(m_log.Count("Assets/Cut.asset"), 1);
    // The screens' own load answers at once, and names a missing one.
    EXPECT_EQ(Eval(R"(var loadNow = native.ResourceExtensions.LoadSkeletonDataAssset;
                      [loadNow('Assets/Pet.asset') instanceof native.SkeletonData, loadNow('None.asset')].join())"),
              "true,");
    EXPECT_EQ(m_log.Count("找不到SkeletonDataAsset：None.asset"), 1);
}

// A downloaded file that has since gone, say: the database is there, and cannot be read.
TEST_F(Scripting, ADatabaseThatCannotBeReadIsNotCalledMissing) {
    engine::Assets::SetOverrides({{"Assets/Data.bytes", m_resources.Root() / "gone.bytes"}});
    EXPECT_THAT(MessageOf([] { data::SQLiteDatabaseLoader().LoadSQLiteDb("Assets/Data.bytes"); }),
                testing::EndsWith("Assets/Data.bytes cannot be read."));
    engine::Assets::SetOverrides({});
    EXPECT_THAT(MessageOf([] { data::SQLiteDatabaseLoader().LoadSQLiteDb("Assets/Data.bytes"); }),
                testing::HasSubstr("Can not load asset"));
}

TEST_F(Scripting, StoppingATransformsTweensLeavesItsRectTweensRunning) {
    Eval(R"(var lid = bridge.GetChildAtIndex(place, 0);
            bridge.PlayTweenLocalScale(lid, 1, 1, 1, 2, 2, 2, 1, 0, null, () => heard.push('scale'), 0);
            bridge.PlayTweenSizeDelta(lid, 0, 0, 9, 9, 1, null, id => heard.push(id === lid), null, 0, 0);
            bridge.StopTweenPosition(lid, true);)");
    EXPECT_EQ(Eval("heard + bridge.GetLocalScale(lid).x"), "scale2");
    Seconds(1);
    EXPECT_EQ(Eval("heard.join()"), "scale,true");
    EXPECT_TRUE(ErrorOf([&] { Eval("bridge.PlayTweenSizeDelta(place, 0, 0, 9, 9, 1, null, null, null, 0, 0)"); }));
}

// A handle that was freed and handed to another transform stops only that transform's tweens.
TEST_F(Scripting, StoppingTheTweensOfAReusedHandleLeavesThoseOfItsFormerTransform) {
    Eval(R"(var other = native.ResourceExtensions.LoadSceneObject('Assets/Box.prefab');
            bridge.GetEngineObjectIdDataBySceneObject(other);
            var first = native.ResourceExtensions.LoadSceneObject('Assets/Box.prefab');
            var firstPlace = bridge.GetTransformIdBySceneObjectId(bridge.TSRegisterSceneObjectAndTransform(first));
            bridge.PlayTweenPosition(firstPlace, 0, 0, 0, 5, 5, 5, 10, 0, null, () => heard.push('first'), 0);
            bridge.FreeTSSceneObject(first);
            var otherPlace = bridge.GetTransformIdBySceneObjectId(bridge.TSRegisterSceneObjectAndTransform(other));
            bridge.StopTweenPosition(otherPlace, true);)");
    EXPECT_EQ(Eval("(otherPlace === firstPlace) + ' ' + heard + first.Transform.Position.x"), "true 0");
}

TEST_F(Scripting, LoadResultsArriveAsEventsWhoseRecordsAreThenCleared) {
    Eval(R"(var kept;
            client.Event.Subscribe(60001, (sender, e) => { kept = e; heard.push(e.AssetObject.Name); });
            client.Event.Subscribe(60002, (sender, e) => heard.push(e.ErrorCode + e.AssetName));
            for (const name of ['Assets/Box.prefab', 'Assets/None.prefab', 'Box']) native.HotFixResourceHelper.Instance.TSLoadAsset(name);)");
    Frames();
    EXPECT_EQ(Eval("heard + ' ' + kept.AssetObject"), "1Box,Box,1Assets/None.prefab null");
}

TEST_F(Scripting, AnAssetLoadTakesAPriorityOrTheDefault) {
    Eval(R"(const noting = new native.LoadAssetCallbacks((name, asset, time, data) => heard.push(name + ' ' + data));
            const failing = new native.LoadAssetCallbacks(null, (name, status) => heard.push(status));
            client.Resource.LoadAsset('Assets/None.prefab', null, failing);
            client.Resource.LoadAsset('Assets/Box.prefab', native.SceneObject, noting, 'plain');
            client.Resource.LoadAsset('Assets/Box.prefab', 1, null, noting, 'first');)");
    Frames();
    EXPECT_EQ(Eval("heard.join()"), "Assets/Box.prefab first,1,Assets/Box.prefab plain");
}

TEST_F(Scripting, AFailingHandlerDoesNotKeepTheEventFromTheOthersAndAHandlerIsSubscribedOnce) {
    Eval(R"(const dropped = () => heard.push('dropped'), twice = () => heard.push('once');
            for (const handler of [() => { throw new Error('bad handler'); }, dropped, (s, e) => heard.push(e.Id), twice, twice]) client.Event.Subscribe(60000, handler);
            client.Event.Unsubscribe(60000, dropped);
            client.Event.Fire(null, native.TSEventArgs.Create(60000, ''));
            heard.push(native.TSEventArgs.Create(59999, '') === null);)");
    Frames();
    EXPECT_EQ(Eval("heard.join()"), "true,60000,once");
    EXPECT_EQ(m_log.Count("bad handler"), 1);
}

TEST_F(Scripting, TheDebugLogIsGatedAndFormatsOnlyWithArguments) {
    const std::string calls =
        "native.DebugUtil.Log('a {0} {1}', 5, true); native.DebugUtil.LogError('{0}'); native.DebugUtil.Log(4, "
        "'always');"
        "native.DebugUtil.LogWarning('{0}{1}{2}{3}{4}{5}', 1, 2, 3, 4, 5, 6); native.DebugUtil.Log('{1}', [7, 8]);"
        "native.DebugUtil.Log('x {0}', null); native.DebugUtil.Log('y {0}', null, 1);";
    Eval(calls);
    EXPECT_EQ(m_log.Count("123456"), 0);
    GameConfig::Instance().SetDebugEnable(true);
    Eval(calls);
    EXPECT_EQ(m_log.Count("[I]> a 5 True"), 1);
    EXPECT_EQ(m_log.Count("[E]> {0}"), 1);
    EXPECT_EQ(m_log.Count("always"), 2);
    EXPECT_EQ(m_log.Count("[W]> 123456"), 1);
    EXPECT_EQ(m_log.Count("[I]> 8"), 1);
    EXPECT_EQ(m_log.Count("[I]> x {0}"), 1);
    EXPECT_EQ(m_log.Count("[I]> y "), 1);
}

TEST_F(Scripting, ATableClassWithoutALoaderIsCheckedWithoutAnError) {
    EXPECT_EQ(Eval("[native.C_LanguageTool.CheckLoadConfig(native.TSEventArgs),"
                   " native.C_LanguageTool.CheckLoadConfig(native.TSEventArgs)].join()"),
              "false,false");
    EXPECT_EQ(Eval("const loaded = native.C_LanguageTool.loadMap;"
                   "[...loaded.keys()] + (loaded.get('TSEventArgs') === native.TSEventArgs)"),
              "TSEventArgstrue");
    EXPECT_EQ(Eval("native.C_LanguageTool.SetLangType(native.LangType.DE); native.C_LanguageTool._LangType"), "4");
}

TEST_F(Scripting, AServerTypeWithoutAnEntryHasNoAddress) {
    GameConfig& config = GameConfig::Instance();
    EXPECT_THAT(config.GetServerUrl(), testing::HasSubstr("127.0.0.1"));
    config.SetServerType(ServerType::None);
    EXPECT_EQ(config.GetClanServerUrl(), "");
    EXPECT_EQ(m_log.Count(" clan server None url is null"), 1);
}

TEST_F(Scripting, ABuiltInModuleIsReadOnceItWasLookedFor) {
    m_resources.Write("builtin/extra", "source");
    HotFixScriptLoader loader;
    std::string debugPath;
    EXPECT_EQ(loader.ReadFile("builtin/extra.mjs", debugPath), "");
    EXPECT_TRUE(loader.FileExists("builtin/extra.mjs"));
    EXPECT_EQ(loader.ReadFile("builtin/extra.mjs", debugPath), "source");
}

}  // namespace
}  // namespace brannock::core
