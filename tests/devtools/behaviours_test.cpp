/*
 * Drives the developer tools inside a running client: online level settings, a UDP listener for a
 * level editor, tuning items, automatic story play, the cutscene panel and small test helpers.
 * Most tests describe a few nodes as JSON and pass them to Open, where components refer to each
 * other by relative path. They then act as a developer would, by typing, dragging, tapping or
 * pressing keys, and check the effect on the game. Several tools are singletons that carry state
 * from one call to the next, so the order of steps within a test matters.
 */
#include <arpa/inet.h>

#include "core/events/event_controller.h"
#include "devtools/levels/level_editor.h"
#include "devtools/levels/online_levels.h"
#include "devtools/network/descriptor.h"
#include "devtools/network/udp_server.h"
#include "devtools/story/auto_play.h"
#include "devtools/story/cutscene_panels.h"
#include "devtools/story/editor_support.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "map/characters/locomotion.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/house/map_manager.h"
#include "progress/level/game_const.h"
#include "ui/form_fixture.h"

namespace brannock::devtools {
namespace {

using engine::SceneObject;
using DeveloperTools = FormTest;
using LevelListenerThread = FormTest;

TEST_F(DeveloperTools, TheLevelServersSettingsAreStoredOverTheRecords) {
    m_resources.Write("Settings/OnlineLevelConfig.json", R"({"m_isOnlineLevelMode": true})");
    Boot();
    OnlineLevelConfig& config = OnlineLevelConfig::Instance();
    EXPECT_TRUE(OnlineLevelComponent::Instance().CheckComponentNeedRegister());
    // The settings file says true. The value set here has to win over it on the next read.
    config.SetIsOnlineLevelMode(false);
    EXPECT_FALSE(config.IsOnlineLevelMode());
    EXPECT_EQ(config.OnlineLevelManifestDataUrl(), "http://127.0.0.1:9002/OnlineLevelManifest.json");
    EXPECT_TRUE(engine::Prefs::HasKey("EServer"));

    auto manifest =
        FromJson<OnlineLevelManifest>(Json::Parse(R"({"LevelInfo": [{"LevelID": 3, "LevelFilePath": "c"}]})"));
    EXPECT_EQ(manifest.GetLevelDataByLevelID(3)->LevelFilePath, "c");
    EXPECT_FALSE(manifest.GetLevelDataByLevelID(4));
    // A level listed twice is an error at every look, never a lookup that has lost the levels after it.
    auto twice = FromJson<OnlineLevelManifest>(
        Json::Parse(R"({"LevelInfo": [{"LevelID": 3}, {"LevelID": 3}, {"LevelID": 5, "LevelFilePath": "e"}]})"));
    // Asked twice, because a lookup table left half filled by the first failure would answer the
    // second look without an error.
    for (const int level : {5, 5})
        EXPECT_EQ(ErrorOf([&] { twice.GetLevelDataByLevelID(level); }), ErrorKind::DuplicateKey);
}

TEST_F(LevelListenerThread, HearsOnlyAtItsAddressAndOnlyWhileItLasts) {
    Boot();
    Eval("var heard = []; client.Event.Subscribe(60012, (sender, e) => heard.push(e.MessageContent))");
    std::vector<Ref<UDPServer>> listeners;
    // The empty address must be refused with a log line, and must not be taken to mean every
    // interface. The loopback listener beside it has to work all the same.
    for (const char* address : {"", "127.0.0.1"}) {
        const auto object = SceneObject::Create(address);
        const auto field = object->AddComponent<engine::InputField>();
        field->SetText(address);
        listeners.push_back(object->AddComponent<UDPServer>());
        listeners.back()->Text = field;
        // Port 0 lets the system pick a free one. The listener puts the chosen port back into this
        // field, so it can be read only after the frames below have started it.
        listeners.back()->ConnectPort = 0;
    }
    Frames();
    EXPECT_EQ(m_log.Count("':0' is no address to listen on"), 1);
    const Ref<UDPServer> listener = listeners.back();
    const sockaddr_in at{.sin_family = AF_INET,
                         .sin_port = htons(static_cast<uint16_t>(listener->ConnectPort)),
                         .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const Descriptor editor(socket(AF_INET, SOCK_DGRAM, 0));
    sendto(editor.Get(), "7", 1, 0, reinterpret_cast<const sockaddr*>(&at), sizeof at);
    ASSERT_TRUE(RunUntil([&] { return Eval("heard.join()") == "7"; }));

    // A script that heard it still holds the listener, but its thread and port are let go.
    engine::Destroy(Ref<SceneObject>(listener->GetSceneObject()));
    Frames();
    // The buffer starts zeroed and its last byte is never written, so it is a terminated string
    // even if nothing arrives. With MSG_DONTWAIT a missing farewell fails the comparison instead
    // of blocking the test.
    char farewell[4] = "";
    recv(editor.Get(), farewell, sizeof farewell - 1, MSG_DONTWAIT);
    EXPECT_STREQ(farewell, "1");
    const Descriptor successor(socket(AF_INET, SOCK_DGRAM, 0));
    // The same address can be bound only if the old socket is closed, even though the test still
    // holds references to the listener.
    EXPECT_EQ(bind(successor.Get(), reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
}

TEST_F(DeveloperTools, TuningItemsFollowDragsAndTypedNumbers) {
    Open(R"({"name": "Fall", "components": {"RectTransform": {}, "Image": {},
                "LevelEditorElementStartSpeedItem": {"input": "../Number"}}},
            {"name": "Number", "components": {"RectTransform": {}, "InputField": {}}},
            {"name": "Speed", "components": {"RectTransform": {}, "InputField": {}, "LevelEditorGameSpeedItem": {"input": ""}}},
            {"name": "Switch", "components": {"RectTransform": {"anchoredPosition": [0, 300]}, "Image": {}, "Button": {},
                "LevelEditorLevelDebugButton": {"SwitchBtn": "", "Go": "../Speed"}}})");
    EXPECT_EQ(Get<engine::InputField>("Number").GetText(), "4");
    Drag(kMiddle, kMiddle + Vector2(100, 0));
    // Dragging 100 to the right raises the value from 4 to 4.1, so one unit of movement is worth
    // 0.001.
    EXPECT_NEAR(progress::GameConst("GAME_ELEMENT_STARTUP_SPEED"), 4.1, 1e-4);
    // Only the 2 is a usable speed. The words for infinity and not-a-number matter because common
    // number parsers accept them, and each must leave the scale at 2.
    for (const char* typed : {"2", "abc", "nan", "inf", "-inf"}) Get<engine::InputField>("Speed").SetText(typed);
    EXPECT_EQ(engine::Time::Scale(), 2);
    for (const bool isShown : {false, true}) {
        Tap(Node("Switch"));
        EXPECT_EQ(Node("Speed").IsActiveSelf(), isShown);
    }
}

TEST_F(DeveloperTools, AutoPlayGoesOnOnlyWithWhatIsSwitchedOn) {
    using enum AutoType;
    Boot();
    AutoPlotTools& player = *AutoPlotTools::Instance();
    // The steps share one player, so their order counts. A normal task does not go on by itself
    // until one has been started from the board. After that the same call without the board runs
    // as well, but by the last step that permission is gone.
    const struct {
        bool isMainOn, isTriggerOn, isFromBoard;
        AutoType type;
        bool runs;
    } steps[] = {{false, false, false, Universal, false},  {false, true, false, Universal, true},
                 {true, false, false, triggerTask, false}, {true, false, false, normalTask, false},
                 {true, false, true, normalTask, true},    {true, false, false, normalTask, true},
                 {false, true, false, triggerTask, true},  {true, true, false, normalTask, false}};
    for (const auto& step : steps) {
        bool hasRun = false;
        player.SetIsStartAutoPlot(step.isMainOn);
        player.SetIsStartAutoTriggerPlot(step.isTriggerOn);
        player.CheckAndGoOn([&] { hasRun = true; }, step.isFromBoard, AutoFromStep::taskUi, 0, step.type);
        Frames();
        EXPECT_EQ(hasRun, step.runs) << &step - steps;
    }

    int failures = 0;
    // The 1 is a delay in seconds: nothing has run after 0.9, and one run has happened by 1.9. The
    // callback throws, and it must not be called again for that.
    player.CheckAndGoOn(
        [&] {
            ++failures;
            Throw(ErrorKind::Cast);
        },
        false, AutoFromStep::town, 1, Universal);
    Seconds(0.9);
    EXPECT_EQ(failures, 0);
    Seconds(1);
    EXPECT_EQ(failures, 1);
}

TEST_F(DeveloperTools, TheClickThroughKeepsItsPaceEvenWhenALookFails) {
    Open(R"({"name": "UIFinishTask", "children": [{"name": "Bg", "components": {"Button": {}}},
                {"name": "Button_NeedCoin", "components": {"Button": {}}}]},
            {"name": "UIDialog", "children": [{"name": "SkipDialogBtn", "components": {"Button": {}}}]})");
    int skips = 0, finishes = 0;
    Get<engine::Button>("UIDialog/SkipDialogBtn").onClick.Add([&] {
        ++skips;
        Throw(ErrorKind::Cast);
    });
    Get<engine::Button>("UIFinishTask/Button_NeedCoin").onClick.Add([&] { ++finishes; });
    CutsceneAutoRun::Instance().commonLayer = m_form->GetTransform();
    CutsceneAutoRun::Instance().startRunning();
    Seconds(1.1);
    // Every click on the skip button throws, yet there are three in 1.1 seconds. A failing look
    // neither ends the loop nor makes it repeat at once.
    EXPECT_EQ(skips, 3);

    // While the dialog was there the finish button was not clicked. With the dialog gone it gets
    // its turn, and the total is 1 after two seconds and 2 after a third.
    DestroyImmediate(Node("UIDialog"));
    Seconds(2);
    EXPECT_EQ(finishes, 1);
    Seconds(1);
    EXPECT_EQ(finishes, 2);
}

TEST_F(DeveloperTools, TheCutScenePanelCompletesTheNameAndHidesWhileOnePlays) {
    Open(R"({"name": "Panel", "components": {"CutsceneTest": {
                "controls": "Name", "taskInput": "Task", "cutsceneInput": "Name", "sideToggle": "Side"}}, "children": [
                {"name": "Task", "components": {"InputField": {}}}, {"name": "Name", "components": {"InputField": {}}},
                {"name": "Side", "components": {"Toggle": {"isOn": true}}}]})");
    const auto& started = Listen(60030);
    // The toggle is read as it was authored, before any change.
    for (const auto& [text, isSide] : {std::pair("12", true), {"T_hall", false}, {"101", false}, {"7", true}}) {
        Get<engine::InputField>("Panel/Name").SetText(text);
        Get<engine::Toggle>("Panel/Side").SetIsOn(isSide);
        Get<CutsceneTest>("Panel").playCutscene();
        Frames(5);
    }
    // A bare number is completed to a task name, with the toggle choosing the prefix: 12 becomes
    // T_side_task12 when it is on, and 101 becomes T_task101 when it is off. A text that is
    // already a name, such as T_hall, passes unchanged.
    EXPECT_THAT(started, testing::ElementsAre("T_side_task12", "T_hall", "T_task101", "T_side_task7"));
    // The event is sent by hand, so the hiding is tested without depending on how long a cutscene
    // plays.
    core::EventDispatcher::TriggerEvent("CutsceneStart", std::string("T_task101"));
    EXPECT_FALSE(Node("Panel/Name").IsActiveSelf());

    Get<CutsceneTest>("Panel").reloadTask();
    EXPECT_FALSE(map::CutsceneManager::isInMain() || map::MapManager::isInMap());
}

TEST_F(DeveloperTools, TheAgentTestWalksACharacterAndThenHaltsIt) {
    Open(R"({"name": "Test", "components": {"testAgent": {}}})");
    const auto walker = engine::Scenes::FindComponent<map::AICharacterControl>();
    testAgent& test = Get<testAgent>("Test");
    test.m_Actor = walker->GetTransform();
    const Vector3 start = test.m_Actor->Position();
    test.Move2Target({-21, 0, -9});
    Seconds(0.5);
    test.PlayTargetAnimation("Empty");
    // Taken right after the animation call, so half a second of further walking would show as a
    // difference. The comparison with the start proves that the character had moved at all; one
    // that never walked would pass the last check.
    const Vector3 halt = test.m_Actor->Position();
    Seconds(0.5);
    EXPECT_NE(halt, start);
    EXPECT_EQ(test.m_Actor->Position(), halt);
}

TEST_F(DeveloperTools, TheKeysMoveTheObjectAndRefuseATaskThatTheStoryLacks) {
    Open(R"({"name": "Keys", "components": {"Qel_Test": {"setpos": [1, 2, 3]}}})");
    // All three keys go down before a frame runs, so handling one must not keep the others from
    // being handled.
    for (const char* key : {"A", "J", "S"}) engine::Input::PressKey(key);
    Frames();
    EXPECT_NEAR(distance(Node("Keys").GetTransform().Position(), Vector3(1, 2, 3)), 0, 1e-2);
    EXPECT_GE(m_log.Count("设置任务有误"), 1);
    EXPECT_EQ(m_log.Count("获取当前随机剧情id任务：  29999"), 1);
    EXPECT_EQ(Eval("native.DebugOptions.Current.SkipGuide && native.PublicTools.Instance.SpecialSpeedUp"), "true");
}

}  // namespace
}  // namespace brannock::devtools
