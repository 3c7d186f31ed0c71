/*
 * Starts the client from its launch scene and follows it through splash, maintenance notice,
 * version check and resource update to the main procedure, mostly against a local development
 * server. A test first sets the options, scene edits and server answers, and then launches,
 * because the start reads them. From there Seconds moves game time to reach timeouts, while Until
 * waits for network replies with game time standing still. Results are read from the current
 * procedure, the texts on the screen and the numbered steps that the launch writes to its journal.
 */
#include <future>

#include "app/launch.h"
#include "base/codec.h"
#include "base/date_time.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/announcement.h"
#include "core/startup/screens/loading_screen.h"
#include "core/startup/screens/splash.h"
#include "core/startup/screens/update_resource_form.h"
#include "core/tools/public_tools.h"
#include "dev_server/dev_server.h"
#include "engine/assets/assets.h"
#include "framework/localization_component.h"
#include "framework/procedure_component.h"
#include "framework/updates/resource_updater.h"
#include "net/account/server_constants.h"
#include "support/client_test.h"
#include "support/journal.h"
#include "support/touch.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {
namespace {

using engine::NetworkReachability;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLaunchScene = "Assets/Brannock/Scenes/Launch.scene";
constexpr const char* kRecord = "/files/AndroidVersion.txt";

Ref<engine::SceneObject> Shown(const std::string& path) { return engine::Scenes::Find("/Brannock/Loading/" + path); }

// Gives an empty string when the object is not on the screen, so it can be polled. An object that
// is there must carry a text.
std::string TextAt(const std::string& path) {
    return Shown(path) ? Shown(path)->GetComponent<engine::TextGraphic>()->GetText() : "";
}

std::string DialogTitle() { return TextAt("DialogForm(Clone)/Panel/Title"); }

// The dialog must be open with this button in it, because the object found is used without a
// check.
void Press(const std::string& button) { Tap(*Shown("DialogForm(Clone)/Panel/" + button)); }

class StartupTest : public ClientTest {
protected:
    // The journal has to be set before the launch, so that the steps from the first one on end up
    // in it.
    StartupTest() { m_options.journal = m_journal.File(); }

    // Edits add up: each one changes m_scene and writes the whole text again. They have to be made
    // before Launch().
    void EditScene(const std::string& from, const std::string& to) {
        m_scene = ReplaceAll(m_scene, from, to);
        m_resources.Write(kLaunchScene, m_scene);
    }
    void Launch() {
        app::Launch(m_options);
        Frames();
    }
    static std::string Procedure() {
        return PlainClassName(typeid(*BrannockGameClient::Procedure->CurrentProcedure()));
    }
    // Game time stands still, so that no wait runs out on a busy machine.
    bool Until(const Delegate<bool()>& condition) { return RunUntil(condition, 0); }
    bool Reaches(const std::string& procedure) {
        return Until([&] { return Procedure() == procedure; });
    }
    // Joined with spaces so that a test can look for a run of steps as one piece of text, such as
    // "3 3.1 4".
    std::string Reports() const { return Join(m_journal.LaunchReports(), " "); }

    Journal m_journal{m_data / "journal"};
    // Read while the fixture is built, from the original resource folder. EditorStartupTest later
    // points m_options.resources elsewhere.
    std::string m_scene = ReadFile(m_options.resources / kLaunchScene);
};

class StartupThreadTest : public StartupTest {
protected:
    StartupThreadTest() {
        m_server.WriteOverlay(m_resources.Root());
        m_options.network = NetworkReachability::ViaLocalNetwork;
    }

    // Takes JSON members without the outer braces and puts them behind the fixed ones:
    // "forceUpdate":true becomes the last member of the reply. It must not be empty, as a comma
    // already stands before it.
    void ReplyToVersion(const std::string& members) {
        m_server.AnswerWith("CSCheckVersion", fmt::format(R"({{"name":"SCCheckVersion","code":0,"assetUrl":"{}",{}}})",
                                                          m_server.FilesUrl(), members));
    }
    // Waits for exactly this number of requests. If more have already arrived, the wait cannot
    // succeed.
    bool Receives(const std::string& name, size_t count) {
        return Until([&] { return m_server.Requests(name).size() == count; });
    }
    bool ShowsDialog(const std::string& title) {
        return Until([&] { return DialogTitle() == title; });
    }

    dev_server::DevServer m_server;
};

TEST_F(StartupThreadTest, ASilentServerIsAskedEveryThreeSecondsAndGivenUpAfterTwelve) {
    m_server.SetSilent(true);
    Launch();
    // Requests go out at 0, 3, 6 and 9 s, which makes four after 11.5 s. One more second passes
    // the limit of 12 s, and the start goes on to the main procedure without an answer.
    Seconds(11.5);
    ASSERT_TRUE(Receives("CSCheckVersion", 4));
    EXPECT_EQ(Procedure(), "ProcedureCheckVersion");
    EXPECT_THAT(m_server.Requests("CSCheckVersion")[0].text,
                HasSubstr(R"("assetVer":"0","isDebug":"0","language":"EN")"));
    Seconds(1);
    ASSERT_TRUE(Reaches("ProcedureMain"));
    EXPECT_EQ(ProcedureTools::Instance().forceUpdateState(), GetResultType::GetResultFail);
    EXPECT_EQ(PublicTools::Instance().m_NeedUpdateVersion, 2);
}

TEST_F(StartupThreadTest, AnUnparsableRecordIsAMissingAnswer) {
    // The request succeeds but its text is no JSON. The start must still go on, and it ends with
    // the same m_NeedUpdateVersion as with a silent server.
    m_server.AnswerWith(kRecord, "<html>");
    Launch();
    ASSERT_TRUE(Reaches("ProcedureMain"));
    EXPECT_EQ(m_log.Count("Orv ProcedureOfflineResourceIniter: "), 1);
    EXPECT_EQ(PublicTools::Instance().m_NeedUpdateVersion, 2);
}

TEST_F(StartupThreadTest, AnOptionalUpdateHoldsTheStartAndALateFailureKeepsTheRecord) {
    m_server.AnswerWith("CSCheckVersion", std::nullopt);
    m_server.Publish(dev_server::PackUpdate(dev_server::Files{}, 0));
    m_server.AnswerWith(kRecord, std::nullopt);
    Launch();
    // A device check that ends after the reply would let the start go on without the player.
    ASSERT_TRUE(Until([] { return ProcedureTools::Instance().CheckDeviceResultType() == GetResultType::GettingDone; }));
    ASSERT_TRUE(Receives("CSCheckVersion", 1));
    ReplyToVersion(R"("appVersion":"1","appNewestVersion":"2")");
    // The first request stays unanswered. Three seconds of game time bring the resend, which gets
    // the reply set just above. The record request is handled the same way below.
    Seconds(3);
    ASSERT_TRUE(Receives(kRecord, 1));
    m_server.Answer(kRecord, {});
    Seconds(3);
    ASSERT_TRUE(Until([] { return ProcedureTools::Instance().HotFixUpdateMessageInfo().has_value(); }));
    // Makes the first record request, which is still open, fail after the second has delivered the
    // record. The late failure must not overwrite it.
    m_server.DropConnections();
    ASSERT_TRUE(Until([&] { return m_log.Count("获取热更协议") == 2; }));
    EXPECT_EQ(m_log.Count("发送热更协议"), 1);  // The resend writes no line of its own.

    // Longer than the twelve seconds after which the check gives up on a server, so the dialog is
    // shown to wait for the player and not for a timeout.
    Seconds(13);
    ASSERT_EQ(DialogTitle(), "New Version!");
    Press("Mode2/Confirm");  // There is no store to go to.
    ASSERT_TRUE(Reaches("ProcedureMain"));
    EXPECT_EQ(PublicTools::Instance().m_NeedUpdateVersion, 1);
    EXPECT_THAT(Reports(), HasSubstr("3 3.3 3.2 5 5.2 7"));
}

TEST_F(StartupThreadTest, AForcedUpdateWithoutAStoreComesBack) {
    ReplyToVersion(R"("forceUpdate":true)");
    Launch();
    ASSERT_TRUE(ShowsDialog("Update and Continue"));
    Press("Mode1/Confirm");
    // Confirm cannot lead to a store, and the player may not pass either. The dialog is there
    // again, and the journal stops at 3.4 instead of reaching 7.
    Seconds(13);
    EXPECT_EQ(DialogTitle(), "Update and Continue");
    EXPECT_EQ(Reports(), "0 1 2 3 3.4");
}

TEST_F(StartupThreadTest, ADebugDeviceTakesTheTestAddressAndALostListIsPassedOver) {
    m_server.WithBackend([](auto& backend) { backend.isDebugDevice = true; });
    // The test address replaces the normal one for a debug device, so the record is fetched from
    // the test folder. The address ends with a slash because the record's file name follows it
    // directly.
    ReplyToVersion(fmt::format(R"("assetUrlTest":"{}test/")", m_server.FilesUrl()));
    m_server.AnswerWith("/files/test/AndroidVersion.txt", R"({"InternalResourceVersion":4})");
    Launch();
    ASSERT_TRUE(ShowsDialog("Tips"));
    EXPECT_TRUE(GameConfig::Instance().DebugEnable());
    Press("Mode1/Confirm");
    ASSERT_TRUE(Reaches("ProcedureMain"));
    EXPECT_THAT(Reports(), HasSubstr("3 3.1 4 4.2 4.1 5 5.2 7"));
}

TEST_F(StartupThreadTest, TheDownloadProgressCountsStartedResourcesAndATriedAgainOneFromNothing) {
    const std::string contents(3000, 'x');
    m_server.Publish(dev_server::PackUpdate(dev_server::Files{{"Assets/a.txt", contents}}, 1));
    // Holding back the packed file keeps the client in the update procedure, so that the events
    // fired by hand below are what moves the progress. The file is requested under the hash of its
    // unpacked contents.
    m_server.AnswerWith("/files/Android/" + Sha256(contents) + ".gz", std::nullopt);
    Launch();
    ASSERT_TRUE(Reaches("ProcedureUpdateResources"));
    // The version check and the resource check hand their values on through the machine, which keeps none.
    for (const char* key : {"VersionListLength", "VersionListCompressedHashCode", "UpdateResourceCount"})
        EXPECT_FALSE(BrannockGameClient::Procedure->GetData<int>(key)) << key;

    const auto fire = [](auto record, const std::string& name, auto&& fill) {
        record->Name = name;
        fill(*record);
        // FireNow calls the listeners at once, so the text can be read in the next line without
        // running a frame.
        BrannockGameClient::Event->FireNow(nullptr, record);
    };
    const auto changed = [&](const std::string& name, int bytes) {
        fire(MakeRef<framework::ResourceUpdateChangedEventArgs>(), name, [&](auto& r) { r.CurrentLength = bytes; });
    };
    const auto failed = [&](const std::string& name, int retries) {
        fire(MakeRef<framework::ResourceUpdateFailureEventArgs>(), name, [&](auto& r) {
            r.RetryCount = retries;
            r.TotalRetryCount = 3;
        });
    };
    // Cuts out what stands between the first bracket and the slash after it, that is the amount
    // already loaded, such as "7 Bytes".
    const auto counted = [] { return Split(Split(TextAt("UpdateResourceForm(Clone)"), '(').at(1), '/').at(0); };
    changed("Assets/a.txt", 7);
    EXPECT_EQ(counted(), "7 Bytes");
    // No start was announced for "ghost", so its 100 bytes are not counted. After the start event
    // they are: 7 + 100 = 107.
    changed("ghost", 100);
    EXPECT_EQ(counted(), "7 Bytes");
    fire(MakeRef<framework::ResourceUpdateStartEventArgs>(), "ghost", [](auto&) {});
    changed("ghost", 100);
    EXPECT_EQ(counted(), "107 Bytes");
    // Retry 1 of 3 means that the resource is loaded again from the beginning, so its 100 bytes
    // are taken off. The failure at 3 of 3 below is final and leaves the 7 bytes in the sum.
    failed("ghost", 1);
    EXPECT_EQ(counted(), "7 Bytes");
    failed("Assets/a.txt", 3);
    EXPECT_EQ(counted(), "7 Bytes");
}

TEST_F(StartupThreadTest, PackageModeWaitsForTheSplashAndForTheServer) {
    EditScene("Updatable", "Package");
    m_options.network = NetworkReachability::NotReachable;
    Launch();
    // The splash still holds the start after one second, although the server cannot be reached.
    // The dialog about the missing server appears when another second has gone by.
    Seconds(1);
    EXPECT_EQ(Procedure(), "ProcedureSplash");
    Seconds(1);
    ASSERT_EQ(DialogTitle(), "Tips");
    EXPECT_EQ(m_journal.Events("CheckResourcesTimeOut").size(), 1);
    engine::Application::SetReachability(NetworkReachability::ViaCarrier);
    Press("Mode1/Confirm");
    ASSERT_TRUE(Reaches("ProcedureMain"));
    // The steps go from 2 to 7 without a 3, so package mode passes no version check.
    EXPECT_THAT(Reports(), HasSubstr("0 1 2 2 7"));
}

TEST_F(StartupThreadTest, MaintenanceIsAnnouncedInTheZoneOffsetOfItsOwnTime) {
    // Western European time: no offset in winter, one hour ahead from the last Sunday in March to
    // the last Sunday in October. tzset makes the C library take up the new value.
    setenv("TZ", "WET0WEST,M3.5.0,M10.5.0", 1);
    tzset();
    // 2023-07-01 08:30 UTC, in summer time: taken from an epoch in winter time, the window would have ended.
    m_options.clock = 1'688'200'200;
    m_resources.Write("Settings/GameConfig.json", fmt::format(R"({{"GLOBAL_GM":"{}gm"}})", m_server.HttpUrl()));
    m_server.AnswerWith("/gm/v1/gm/getMaintain",
                        R"({"name":"SCGetMaintain","code":0,"startTimeStamp":1688198400,"endTimeStamp":1688200800})");
    EditScene("ProcedureLaunch", "ProcedureInMaintenance");
    Launch();
    ASSERT_TRUE(Receives("CSGetConst", 1));
    // The window runs from 08:00 to 08:40 UTC, which is 09:00 to 09:40 in summer time. The clock
    // stands at 09:30 local time and is therefore inside it.
    EXPECT_THAT(TextAt("Announcement(Clone)/Panel/Message"), HasSubstr("7/1 09:00 to 7/1 09:40"));
    EXPECT_FALSE(engine::Scenes::Find("/Brannock/Splash"));
    Tap(*Shown("Announcement(Clone)/Panel/Confirm"));
    EXPECT_EQ(Procedure(), "ProcedureCheckVersion");
    EXPECT_FALSE(UIAnnouncement::GetVisible());
}

// The constants that the login fetches come back under the same name as those that the notice was waiting for.
TEST_F(StartupThreadTest, AConstantsReplyAfterTheNoticeWasConfirmedDoesNotRestartTheStart) {
    // The clock stands on the very first second of the window, which already counts as
    // maintenance.
    m_options.clock = 1'688'198'400;
    m_resources.Write("Settings/GameConfig.json", fmt::format(R"({{"GLOBAL_GM":"{}gm"}})", m_server.HttpUrl()));
    m_server.AnswerWith("/gm/v1/gm/getMaintain",
                        R"({"name":"SCGetMaintain","code":0,"startTimeStamp":1688198400,"endTimeStamp":1688202000})");
    m_server.AnswerWith("CSGetConst", std::nullopt);
    EditScene("ProcedureLaunch", "ProcedureInMaintenance");
    Launch();
    ASSERT_TRUE(Receives("CSGetConst", 1));
    Tap(*Shown("Announcement(Clone)/Panel/Confirm"));
    // Gives the server its normal answer back once the notice is gone, so that the constants
    // arrive while no notice is waiting for them.
    m_server.Answer("CSGetConst", {});

    // Without the launch's requests the version check waits out its time.
    ASSERT_TRUE(RunUntil([&] { return Procedure() == "ProcedureMain"; }));
    ASSERT_TRUE(Until([] { return net::TSServerConstExtension::HasConst("NetheardFrequence"); }));
    // Two more frames give a wrong restart the time to show. The single "3" in the journal then
    // proves that the version check was entered once.
    Frames(2);
    EXPECT_EQ(Procedure(), "ProcedureMain");
    EXPECT_EQ(std::ranges::count(m_journal.LaunchReports(), "3"), 1);
}

// Its "Try" would have nothing left to send.
TEST_F(StartupThreadTest, AWindowThatComesAfterItsTimeOutTakesTheDialogAway) {
    // Holds the server's answer back until it is let go, and lets it go at the latest when the test ends.
    struct HeldAnswer {
        ~HeldAnswer() { LetGo(); }
        void LetGo() {
            // A promise can be fulfilled once, and a second set_value throws. The flag lets the
            // destructor call this again after the test has already done so.
            if (!std::exchange(isGone, true)) gate.set_value();
        }
        std::promise<void> gate;
        bool isGone = false;
    } held;
    m_resources.Write("Settings/GameConfig.json", fmt::format(R"({{"GLOBAL_GM":"{}gm"}})", m_server.HttpUrl()));
    // The future is shared because the handler may be copied and called more than once, and each
    // call has to be able to wait. The wait blocks the server's answer, not the test.
    m_server.Answer("/gm/v1/gm/getMaintain", [late = held.gate.get_future().share()](const Json&) {
        late.wait();
        return OptionalText(R"({"name":"SCGetMaintain","code":0})");
    });
    EditScene("ProcedureLaunch", "ProcedureInMaintenance");
    Launch();
    Seconds(6);
    ASSERT_EQ(DialogTitle(), "Tips");
    // The late answer names no window, so there is no maintenance. The start must go on by itself
    // and close the dialog that the timeout had opened.
    held.LetGo();
    ASSERT_TRUE(Reaches("ProcedureCheckVersion"));
    EXPECT_FALSE(Shown("DialogForm(Clone)"));
}

TEST_F(StartupThreadTest, TheNoticeOfAPastWindowAsksForTheConstantsEveryTenSecondsOffline) {
    m_options.network = NetworkReachability::NotReachable;
    // Without an entrance no procedure runs, so a request for the constants can come from the
    // notice alone.
    EditScene(R"("entrance": "ProcedureLaunch")", "");
    Launch();
    UIAnnouncement::Instance().Show(0, 200'000, {});
    Frames(2);
    engine::Application::SetReachability(NetworkReachability::ViaCarrier);
    // The network is back by now, but the notice does not ask at once. Nothing is sent after 9.5
    // s, and one request is there after 10.5 s.
    Seconds(9.5);
    EXPECT_EQ(m_log.Count("CSGetConst"), 0);
    Seconds(1);
    EXPECT_TRUE(Receives("CSGetConst", 1));
}

class EditorStartupTest : public StartupTest {
protected:
    EditorStartupTest() {
        EditScene(R"("BaseComponent": {})", R"("BaseComponent": {"editorResourceMode": true})");
        // The project folder takes the place of the resource folder, and the shipped resources
        // become an overlay. The reversal then moves them from the end of the list to its front.
        // The scene edit above has to come first.
        m_options.overlays.push_back(std::exchange(m_options.resources, m_project / "Game"));
        std::ranges::reverse(m_options.overlays);
        create_directories(m_options.resources);
        // The script writes its start argument into the key it sets: no suffix after a normal
        // boot, and "started1" when the editing scene passes "1".
        m_project.Write("BrannockScriptProj/output/GameMain.js", R"(const native = require('native');
            native.BrannockGameClient.HotFix.SetScriptStartup(data => native.Prefs.SetInt('started' + data, 1));)");
    }

    TempFolder m_project;
};

TEST_F(EditorStartupTest, EditorResourceModeSkipsTheVersionCheck) {
    Boot();
    // The step after 2 is 7, so neither the version check nor the resource update is reported.
    EXPECT_THAT(Reports(), HasSubstr("0 1 2 7 8"));
    EXPECT_EQ(Eval("native.Prefs.GetInt('started')"), "1");
}

TEST_F(EditorStartupTest, AnEditingSceneStartsItsScriptsAfterASecond) {
    EditScene("ProcedureLaunch", "EditorProcedureInitResources");
    Launch();
    const auto& entered = Listen(60020);
    Seconds(0.9);
    EXPECT_TRUE(entered.empty());
    Seconds(2);
    EXPECT_THAT(entered, ElementsAre("1"));
    EXPECT_EQ(Eval("native.Prefs.GetInt('started1')"), "1");
}

TEST_F(StartupTest, TheBarOnlyGrowsAndAReloginKeepsTheScreenUpForASecond) {
    Boot();
    UILoadingLogic& screen = *UILoadingLogic::Instance();
    // Counts the graphics under the bar, less one that is there even when the bar is empty. A full
    // bar gives 18.
    const auto lit = [] {
        return Shown("Main/loading_progress")->GetComponentsInChildren<engine::Graphic>().size() - 1;
    };
    screen.SetToFront();
    screen.SetProgressImmediately(0);
    screen.SetProgress(0.5f, 1);
    Seconds(1);
    // A lower target must not pull the bar back: it stays at 0.5, which is 9 of 18. The 7 below is
    // far above the full value and lights 18, no more.
    screen.SetProgress(0.2f, 1);
    Seconds(1);
    EXPECT_EQ(lit(), 9);
    screen.SetProgress(7, 0);
    Frames(1);
    EXPECT_EQ(lit(), 18);

    PublicTools::Instance().uiloadingIsNeedWaiting = true;
    screen.ReLoading();
    // Closing right after a relogin began does not take the screen away at once. The bar is empty
    // but still there, and about a second later the screen is gone and the waiting flag is
    // cleared.
    screen.Close();
    EXPECT_EQ(lit(), 0);
    Seconds(1.1);
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(PublicTools::Instance().uiloadingIsNeedWaiting);
}

TEST_F(StartupTest, TheBuiltInDictionaryIsReadByTheHelperThatTheSceneNames) {
    m_resources.Write("Assets/Default.xml", R"(<Dictionaries>
        <Dictionary Language="English"><String Key="Quit" Value="Quit"/></Dictionary></Dictionaries>)");
    // Puts the new field in front of an existing key and repeats that key, so the scene stays
    // valid JSON.
    EditScene(R"("m_UIAnnouncement")", R"("m_DefaultDictionaryTextAsset": "Assets/Default.xml", "m_UIAnnouncement")");
    Boot();
    EXPECT_EQ(BrannockGameClient::Localization->GetRawString("Quit"), "Quit");
}

TEST_F(StartupTest, NewStepsDropTheCallbackOfTheBarOnItsWay) {
    Boot();
    UILoadingLogic& screen = *UILoadingLogic::Instance();
    int finished = 0;
    screen.MoveToEnd([&] { ++finished; });
    // Sets up new steps while the bar is still on its way to the end. The callback of that move
    // must be forgotten, not called late, and eleven seconds are at least twice what the step
    // below needs to finish.
    screen.InitializeLoadingWithStep(2);
    Seconds(11);
    EXPECT_EQ(finished, 0);
    screen.NextStep([&] { ++finished; });
    Seconds(5.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(StartupTest, ScriptsCannotExhaustTheBarOrTheNoticeWithHugeNumbers) {
    Boot();
    // The largest 32-bit integer as the number of steps. The call has to come back without working
    // through them one by one, and the notice must accept times far outside any calendar.
    Eval("native.UILoadingLogic.Instance.InitializeLoadingWithStep(2147483647, null)");
    EXPECT_NO_THROW(UIAnnouncement::Instance().Show(-1e300, 1e300, {}));
    EXPECT_TRUE(UIAnnouncement::GetVisible());
}

// The parameter holds the JSON members that start the fade and the seconds that the template waits
// before it.
class SplashTest : public StartupTest, public testing::WithParamInterface<std::pair<const char*, float>> {};

// A template starts the fade at once, or after a wait of its own.
TEST_P(SplashTest, ASplashThatFadesEndsByItself) {
    const auto [start, waited] = GetParam();
    EditScene(R"("entrance": "ProcedureLaunch")", "");
    // Closes the prefab's string early and adds component settings behind it. The last colour has
    // an alpha of 00, so the fade ends fully transparent.
    EditScene(R"(Splash.prefab")", fmt::format(R"(Splash.prefab", "components": {{"UISplash": {{{},
        "color_start": "#FFFFFF", "color_appearState": "#FFFFFF", "nowTargetColor": "#FFFFFF",
        "color_disappearState": "#FFFFFF00"}}}})",
                                               start));
    Launch();
    // The splash is still there one second after its wait and gone half a second later: at 1 and
    // 1.5 s for the first template, at 1.75 and 2.25 s for the second.
    Seconds(1 + waited);
    EXPECT_TRUE(UISplash::Instance());
    Seconds(0.5);
    EXPECT_EQ(UISplash::Instance().Get(), nullptr);
}

// The names are given by index, since a test name may not contain the quotes and spaces of the
// JSON parameter.
INSTANTIATE_TEST_SUITE_P(Templates, SplashTest,
                         testing::Values(std::pair{R"("isStartLerpAlpha": true)", 0.f},
                                         std::pair{R"("isStartToWait": true, "waitTime": 0.75)", 0.75f}),
                         [](const auto& info) { return std::string(info.index == 0 ? "AtOnce" : "AfterAWait"); });

TEST_F(StartupTest, ADialogPausesTheGameUntilItClosesAndItsCallbackMayShowItAgain) {
    Boot();
    UILoadingLogic::Instance()->SetProgressImmediately(0);
    // Reads the user data without a check, so the dialog must be given some, as the "Next" below.
    const auto again = [](const OptionalText& data) { ui::DialogForm::GetInstance().SetData({1, *data}); };
    ui::DialogForm::GetInstance().SetData({.Mode = 1, .PauseGame = true});
    // Filled again without a pause, it keeps the game paused until it hides.
    ui::DialogForm::GetInstance().SetData({.Mode = 2, .OnClickCancel = again, .UserData = "Next"});
    EXPECT_TRUE(BrannockGameClient::Base->IsGamePaused());
    EXPECT_FALSE(Shown("DialogForm(Clone)/Panel/Mode1"));
    EXPECT_EQ(TextAt("DialogForm(Clone)/Panel/Mode2/Cancel/Label"), "NO");
    // The dialog has to hide before it calls back. Otherwise it would hide what the callback has
    // just shown, and "Next" would not be the title. The new dialog asks for no pause, so the game
    // runs again.
    Press("Mode2/Cancel");
    EXPECT_EQ(DialogTitle(), "Next");
    EXPECT_FALSE(BrannockGameClient::Base->IsGamePaused());
}

TEST(SizeText, TakesTheLargestUnitThatFits) {
    // The unit is chosen before rounding: 1048575 bytes are less than a megabyte, so they are
    // divided by 1024 and shown as 1024.00 KB, not as 1.00 MB. The largest 64-bit value gives just
    // under 8 EB and rounds up.
    const std::pair<int64_t, const char*> cases[] = {{1023, "1023 Bytes"},          {1024, "1.00 KB"},
                                                     {(1 << 20) - 1, "1024.00 KB"}, {1 << 20, "1.00 MB"},
                                                     {1 << 30, "1.00 GB"},          {INT64_MAX, "8.00 EB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(SizeText(bytes), text);
}

}  // namespace
}  // namespace brannock::core
