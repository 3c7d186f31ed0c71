#include "core/tools/public_tools.h"

#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "support/client_test.h"

namespace brannock::core {
namespace {

using PublicToolsTest = ClientTest;

TEST_F(PublicToolsTest, StoredGoodsChangesAreReplayedOnceAsOneMessage) {
    Boot();
    PublicTools& tools = PublicTools::Instance();
    net::CSWsChangeItem change;
    for (const int version : {9, 7}) {
        change.addItems = {{version, 1, 0}};
        change.version = version;
        tools.SetChangeGoodCountSave(change);
    }
    EXPECT_EQ(ErrorOf([&] { tools.SetChangeGoodCountSave(change); }), ErrorKind::DuplicateKey);

    tools.CheckIsNeedSendItemChangeMessage();
    tools.CheckIsNeedSendItemChangeMessage();
    const std::string merged =
        R"({"addItems":[{"id":9,"num":1,"subId":0},{"id":7,"num":1,"subId":0}],"subItems":[],"opType":0,)"
        R"("version":9,"name":"CSWsChangeItem"})";
    EXPECT_EQ(m_log.Count(merged), 1);
    EXPECT_EQ(Json::Parse(engine::Prefs::GetString("goodchangeSave"))["9"].AsText(), merged);

    net::SCWsItemChanged confirmation;
    confirmation.version = 9;
    tools.RemoveChangeGoodCountSave(confirmation);
    EXPECT_EQ(engine::Prefs::GetString("goodchangeSave"), "{}");
}

TEST_F(PublicToolsTest, MovesEndLastFirstAndOneWhoseObjectIsGoneIsDropped) {
    m_resources.Write("Assets/Piece.prefab", R"({"name": "Piece", "components": {"RectTransform": {}}})");
    Boot();
    Eval(R"(
        var tools = native.PublicTools.Instance, ended = [];
        var piece = () => native.ResourceExtensions.LoadSceneObject('Assets/Piece.prefab');
        var move = (object, id, then) => tools.TweenPoisition(object.GetComponent('RectTransform'),
            piece().GetComponent('RectTransform'), null, 1, 0, id => (ended.push(id), then?.()), id);
        var doomed = piece();
        doomed.Name = 'Doomed';
        move(piece(), 1, () => move(piece(), 4));
        move(doomed, 2);
        move(piece(), 3);
        move(piece(), 5, () => { throw new Error('The fifth fails'); });)");
    engine::DestroyImmediate(*engine::Scenes::Find("Doomed"));
    Frames(3);
    // The failing move is the first stepped; the others still step, and it fails only once.
    EXPECT_EQ(Eval("ended.join()"), "5,3,1,4");
    EXPECT_EQ(m_log.Count("The fifth fails"), 1);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(PublicToolsTest, APointIsConvertedWithTheMainCamera) {
    Boot();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(ErrorOf([] { PublicTools::Instance().WorldPosToUiPos({1, 2, 3}); }), std::nullopt);
    camera->GetSceneObject().SetActive(false);
    EXPECT_EQ(ErrorOf([] { PublicTools::Instance().WorldPosToUiPos({1, 2, 3}); }), ErrorKind::NullReference);
}

TEST_F(PublicToolsTest, ScriptsFormatAndParseTexts) {
    Boot();
    const std::pair<const char*, const char*> cases[] = {
        {"StringFormat('{1}-{0}', 7, 'a')", "a-7"},
        {"StringFormat('{0}{1}{2}', [1.5, true, null])", "1.5True"},
        {"StringFormat('<{0}>', 'one')", "<one>"},
        {"string2List_Triangle_int_int_int('1:2:3,4:5,x').get(1).V2", "5"},
        {"string2List_Triangle_int_int_int('') === null", "true"}};
    for (const auto& [call, result] : cases) EXPECT_EQ(Eval(std::string("native.PublicTools.") + call), result) << call;
}

}  // namespace
}  // namespace brannock::core
