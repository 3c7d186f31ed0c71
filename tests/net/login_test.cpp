/*
 * Boots the whole client beside a development server and follows a login from the first request to
 * the choice between the device's save and the cloud's. A test either hands replies and saves
 * straight to the client or connects and runs frames until a condition holds. Results are read
 * from the requests the server received, the log, events and scripts. User, tools, storage and
 * task manager are shared by native code and scripts, so the order of steps within a test matters:
 * answers, constants and listeners are set up before the step that uses them.
 */
#include "core/tools/public_tools.h"
#include "data/storage/storage_component.h"
#include "dev_server/dev_server.h"
#include "engine/prefs/prefs.h"
#include "engine/web/web_settings.h"
#include "net/account/login_events.h"
#include "net/account/login_state.h"
#include "net/account/server_constants.h"
#include "net/account/user_component.h"
#include "net/json/message_handler.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "support/client_test.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;
using testing::ElementsAre;
using TSServerConstExtension::GetServerConst;

// The arguments come in the opposite order to the text: SaveText(5, 9) writes
// m_localStorageVersion 9 and m_localLastSavedVersion 5. The extra text goes in ahead of
// StorageVersion. The 77 coins tell an adopted save from the device's 500.
std::string SaveText(int lastSaved, int version, const std::string& between = "") {
    return fmt::format(R"(StorageUserInfo:{{"m_goodsCount":{{"1":77}}}};{})"
                       R"(StorageVersion:{{"m_localStorageVersion":{},"m_localLastSavedVersion":{}}};)",
                       between, version, lastSaved);
}

class LoginThreadTest : public ClientTest {
protected:
    void SetUp() override {
        // The server's overlay has to be among the resources before the client boots from them.
        m_server.WriteOverlay(m_resources.Root());
        Boot();
        Frames(2);
    }

    static UserComponent& User() { return *Client::User; }
    static core::PublicTools& Tools() { return core::PublicTools::Instance(); }
    static int Coins() { return progress::Player().GetGoodsCount(progress::DataConst::Coin); }
    // Takes the reply through parser and handlers at once, with no transport, so it works without
    // a connection. What the parser throws reaches the test.
    static void Receive(const std::string& reply) {
        const auto message = MessageParser::ParseMessage(reply);
        MessageHandler::Call(*message->name, *message);
    }

    // The login follows from the network becoming reachable, so canned answers and constants are
    // set before this call.
    void Connect() { engine::Application::SetReachability(engine::NetworkReachability::ViaLocalNetwork); }
    bool Until(const Delegate<bool()>& condition) { return RunUntil(condition, 0); }
    size_t Count(std::string_view request) const { return m_server.Requests(request).size(); }
    // Counts log lines, not requests at the server, so an upload made without a connection is
    // counted as well.
    int UploadsSent() const { return m_log.Count(R"("name":"CSSyncPlayData")"); }

    dev_server::DevServer m_server;
};

TEST_F(LoginThreadTest, TheCloudWinsOnlyWhenACounterIsAhead) {
    // The device stands at last-saved 5 and version 9. One counter ahead is enough even if the
    // other is behind, as in (6, 6) and (4, 30), while equal counters leave the device its save.
    // The extra semicolon in the last case makes an empty entry before StorageVersion, and the 99s
    // after it do not count.
    const struct {
        std::string cloud;
        bool cloudWins;
    } cases[] = {{SaveText(5, 9), false}, {SaveText(4, 8), false}, {SaveText(6, 6), true},
                 {SaveText(5, 10), true}, {SaveText(4, 30), true}, {SaveText(99, 99, ";"), false}};
    for (const auto& [cloud, cloudWins] : cases) {
        // Both counters and the flag are set anew in each round, so that no case sees what the one
        // before it left.
        Client::LocalStorage->GetstorageVersionData()->LocalLastSavedVersion.Set(5);
        Client::LocalStorage->GetstorageVersionData()->LocalStorageVersion.Set(9);
        Tools().isLocalDataDifferentCloud = false;
        const int uploads = UploadsSent();
        User().OnReceiveUserDataHandler(cloud, false);
        EXPECT_EQ(Tools().isLocalDataDifferentCloud, cloudWins) << cloud;
        // The bool stands for a number: one upload when the device's save wins, none when the
        // cloud's does.
        EXPECT_EQ(UploadsSent() - uploads, !cloudWins) << cloud;
        // Winning merely raises the flag here. The tests that see a save adopted from this handler
        // call SetIshasPopDataDifferent(true) first.
        EXPECT_EQ(Coins(), 500);
    }
}

TEST_F(LoginThreadTest, ABadCloudSaveIsNeitherAdoptedNorReplaced) {
    Tools().SetIshasPopDataDifferent(true);
    // In turn: broken JSON, an entry without a name, a member of the wrong type, a module that is
    // null, and a sound module whose task text is itself broken. The counters of 999 are far
    // ahead, so nothing but the fault can keep the save out.
    const std::string faults[] = {"StorageMapInfo:{;", "nameless;", R"(StorageTaskInfo:{"m_ChapterID":[]};)",
                                  "StorageUserInfo:null;", R"(StorageUserInfo:{"m_taskData":"{"};)"};
    for (const std::string& fault : faults) {
        User().OnReceiveUserDataHandler(SaveText(999, 999, fault), false);
        // Saving by force must not get past the hold either, or the device's save would replace a
        // cloud save nobody could read.
        Client::LocalStorage->ForceSave();
        EXPECT_EQ(Coins(), 500) << fault;
        EXPECT_LT(Client::LocalStorage->LocalVersion(), 999u) << fault;
    }
    // Nor is one whose version reads as nothing, which the device's save would otherwise replace.
    User().OnReceiveUserDataHandler(R"(StorageUserInfo:{"m_goodsCount":{"1":77}};StorageVersion:null;)", false);
    Client::LocalStorage->ForceSave();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(m_log.Count("neither adopted nor replaced"), std::ssize(faults) + 1);
    EXPECT_EQ(UploadsSent(), 0);

    // A good save afterwards is adopted and ends the hold, so the same forced save now uploads
    // once.
    User().OnReceiveUserDataHandler(SaveText(999, 999), false);
    Client::LocalStorage->ForceSave();
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(UploadsSent(), 1);
}

// A connection that drops once the login has chosen the save leaves the choice made: a module first read then is
// repaired as a change, so that the next login does not prefer the cloud save to what was played since.
TEST_F(LoginThreadTest, AModuleRepairedAfterADroppedConnectionCountsAsAChange) {
    // The device keeps an account's save under its id. The damaged text is stored before the
    // login, which gives the account 10001 and picks up that save.
    engine::Prefs::SetString("10001", R"(StorageVisitInfo:{"m_RoomSk;)");
    Connect();
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));
    ASSERT_EQ(User().GetUID(), 10001);
    m_server.DropConnections();
    ASSERT_TRUE(Until([] { return !LoginState::Instance().IsLoggedIn(); }));
    const uint64_t before = Client::LocalStorage->LocalVersion();
    ASSERT_GT(before, 0u);
    // This read is the first of the module and is what triggers the repair, so the version must be
    // taken before it.
    EXPECT_FALSE(data::Saved<data::StorageVisitInfo>().NpcEduInfo());
    EXPECT_EQ(m_log.Count("StorageVisitInfo starts afresh"), 1);
    EXPECT_EQ(Client::LocalStorage->LocalVersion(), before + 1);
}

// Otherwise the task manager would go on with the device's tasks and write them over the adopted ones.
TEST_F(LoginThreadTest, AnAdoptedCloudSaveBringsItsTasksToTheTaskManager) {
    Tools().SetIshasPopDataDifferent(true);
    // The backslashes are part of the text, because the tasks are JSON inside a JSON string. Of
    // the two, 101 in state 2 is being processed and 29999 in state 5 is not.
    const std::string tasks = R"({\"taskStates\":{\"29999\":5,\"101\":2},\"chapterID\":0})";
    User().OnReceiveUserDataHandler(SaveText(999, 999, R"(StorageUserInfo:{"m_taskData":")" + tasks + R"("};)"), false);
    progress::GameTaskManager& manager = progress::GameTaskManager::Instance();
    std::vector<int> processing;
    for (const auto& task : manager.GetProcessingTaskIDs()) processing.push_back(task->GameTaskID());
    EXPECT_THAT(processing, ElementsAre(101));
    // Makes the manager write its tasks back to the save. Had it kept the device's tasks, 101
    // would be gone from the text below.
    manager.OnTaskLocalDataChange(false);
    EXPECT_THAT(ToJson(progress::Player().UserData().taskData()), testing::HasSubstr(R"(\"101\":2)"));
}

// A script may have supplied the session, so that no HTTPS reply is held when the game login holds.
TEST_F(LoginThreadTest, AGameLoginWithoutAnHttpsReplyStillCountsAndGoesOn) {
    const int logins = User().m_nLoginTimes;
    // The event is fired by hand, with no login reply before it, and its handlers have run by the
    // time FireNow returns.
    Client::Event->FireNow(&User(), UserGameWebsocketLoginSuccessEventArgs::Create(""));
    EXPECT_EQ(User().m_nLoginTimes, logins + 1);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(LoginThreadTest, APauseBeforeTheCloudSaveHasArrivedUploadsNothing) {
    // With nullopt the server takes the request but gives no answer, so the client stays between
    // asking for the cloud save and having it.
    m_server.AnswerWith("CSWsLogin", std::nullopt);
    Connect();
    ASSERT_TRUE(Until([&] { return Count("CSWsLogin") > 0; }));
    Client::LocalStorage->OnApplicationPause(true);
    EXPECT_EQ(UploadsSent(), 0);
}

TEST_F(LoginThreadTest, ANewSessionWhileLoggedInHoldsUploadsOnlyForAnotherAccount) {
    Connect();
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));
    // Both ids are worked out before the first reply arrives, so the second is certain to differ
    // from the account logged in. The same account comes first, because the other one starts a
    // hold.
    for (const int pid : {User().GetUID(), User().GetUID() + 1}) {
        Receive(fmt::format(R"({{"name":"SCLogin","code":0,"status":1,"session":"new","pid":{}}})", pid));
        const int uploads = UploadsSent();
        Client::LocalStorage->ForceSave();
        EXPECT_EQ(UploadsSent() - uploads, pid == User().GetUID());
    }
    // No frame has run since the replies, so the socket has not logged in again yet. The next test
    // lets the frames run.
    EXPECT_EQ(Count("CSWsLogin"), 1u);
}

// Otherwise the socket would stay logged in as the former account, and the hold would last for the rest of the run.
TEST_F(LoginThreadTest, ASessionOfAnotherAccountLogsTheSocketInAnewAndUploadsGoOn) {
    Connect();
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));
    Receive(fmt::format(R"({{"name":"SCLogin","code":0,"status":1,"session":"new","pid":{}}})", User().GetUID() + 1));
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 2; }));
    EXPECT_GE(Count("CSWsLogin"), 2u);
    // The hold ends with the second login, once the new account's cloud save has been read.
    EXPECT_FALSE(LoginState::Instance().isCloudSaveUnread);
    const int uploads = UploadsSent();
    Client::LocalStorage->ForceSave();
    EXPECT_EQ(UploadsSent() - uploads, 1);
}

TEST_F(LoginThreadTest, AnAccountSwitchReachesTheLoginAlthoughTheTablesLackItsTask) {
    // The text includes its outer quotes, so it serves both as the JSON value in the save and as
    // the exact text expected from ToJson. The unknown task must survive the switch unchanged.
    const std::string taskText = R"("{\"taskStates\":{\"424242\":2}}")";
    Tools().OfferSave(R"(StorageAccountInfo:{"m_Uid":7};StorageVersion:{"m_localStorageVersion":9};)"
                      R"(StorageUserInfo:{"m_taskData":)" +
                          taskText + "};",
                      "7", "apple", nullptr);
    // Listening begins before the switch, so that the event cannot pass unheard.
    const auto& relogins = Listen(63001);
    Tools().UseNewDataAndRelogin();
    EXPECT_TRUE(Until([&] { return !relogins.empty(); }));
    EXPECT_EQ(User().GetUID(), 7);
    EXPECT_EQ(ToJson(progress::Player().UserData().taskData()), taskText);
}

// A save without tasks is that of a player who has not begun the story, not of one who has finished its chapter.
TEST_F(LoginThreadTest, AnAccountSwitchToASaveWithoutTasksBeginsTheStory) {
    Tools().OfferSave(R"(StorageAccountInfo:{"m_Uid":7};StorageUserInfo:{};)", "7", "apple", nullptr);
    const auto& relogins = Listen(63001);
    Tools().UseNewDataAndRelogin();
    EXPECT_TRUE(Until([&] { return !relogins.empty(); }));
    const progress::GameTaskManager& tasks = progress::GameTaskManager::Instance();
    EXPECT_EQ(tasks.nowChapterID, 0);
    // The empty record yields chapter 0 and the single task 29999, not an empty list, which would
    // leave the player nothing to do.
    ASSERT_EQ(tasks.GetProcessingTaskIDs().size(), 1u);
    EXPECT_EQ(tasks.GetProcessingTaskIDs()[0]->GameTaskID(), 29999);
}

// However the scripts' action replaces the modules, the bag holds the goods of the save on offer.
TEST_F(LoginThreadTest, TheBagTakesTheGoodsOfTheCloudSave) {
    Eval(R"(const {PublicTools} = require('native');
        PublicTools.Instance.SetCloudData('StorageUserInfo:{"m_goodsCount":{"1":77}}', () => {});
        PublicTools.Instance.UseCloudDataAndRelogin();)");
    EXPECT_EQ(Coins(), 77);
}

TEST_F(LoginThreadTest, ACloudSaveThatCannotBeOfferedLeavesTheEarlierOfferAndItsAction) {
    // The second offer throws and the script catches it. Save and action must be replaced together
    // or not at all, since otherwise the first save would run the action of the refused one. The
    // last expression, used, is the result of Eval.
    EXPECT_EQ(Eval(R"(const tools = require('native').PublicTools.Instance;
        let used = '';
        tools.SetCloudData('StorageUserInfo:{"m_goodsCount":{"1":77}}', () => { used += 'offered'; });
        try { tools.SetCloudData('StorageMapInfo:{}', () => { used += 'refused'; }); } catch {}
        tools.UseCloudDataAndRelogin();
        used)"),
              "offered");
    EXPECT_EQ(Coins(), 77);
}

TEST_F(LoginThreadTest, RefusalsAreRetriedAndALostSessionIsRenewed) {
    // A code of 0 is not enough for a login: with status 2 the client asks again, here at least
    // three times until the canned answer is removed.
    m_server.AnswerWith("CSLogin", R"({"name":"SCLogin","code":0,"status":2})");
    Connect();
    ASSERT_TRUE(Until([&] { return Count("CSLogin") >= 3; }));
    m_server.Answer("CSLogin", {});
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));

    const std::string session = LoginState::Instance().GetSessionKey();
    // The server forgets its sessions while the client still holds its key, so going on means
    // noticing the refusal and fetching a new key.
    m_server.WithBackend([](auto& backend) { backend.sessions.Clear(); });
    Tools().BackLoginPro(false);
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 2; }));
    EXPECT_NE(LoginState::Instance().GetSessionKey(), session);

    const auto& forms = Listen(60014);
    m_server.Push(dev_server::Service::Game, R"({"name":"SCWsKickOffClient","code":0})");
    ASSERT_TRUE(Until([&] { return !forms.empty() && !LoginState::Instance().IsLoggedIn(); }));
    EXPECT_THAT(forms, ElementsAre("UIAccountConfirm"));
    // Being kicked off shows the form and logs out, but at this point no further login has been
    // counted.
    EXPECT_EQ(User().m_nLoginTimes, 2);
}

// The time-out comes after the log switches, and must not be lost to them.
TEST_F(LoginThreadTest, ABadConstantKeepsThePreviousValueAndTheNextIsStillTaken) {
    // The three fields set isLogClose, isLogError and isLogOverTime in that order. These values
    // and the 7 differ from what the server sends, which shows whether a constant was kept or
    // replaced.
    Tools().SetNetBiLogState("1|0|1");
    Tools().SetConnectTimeOut("7");
    m_server.WithBackend([](auto& backend) {
        backend.constants = {
            {"NetheardFrequence", "0.5"}, {"NetStateBiLog", "0|0"}, {"WebSocketConnectTimeOutLimit", "9"}};
    });
    Connect();
    ASSERT_TRUE(Until([&] { return m_log.Count("heartbeat period of 0.5 s") > 0; }));
    // The server's "0|0" lacks the third field and is refused whole: isLogClose would be false if
    // its first field had been taken.
    EXPECT_TRUE(Tools().isLogClose && !Tools().isLogError && Tools().isLogOverTime);
    EXPECT_EQ(engine::WebSettings::Instance().connectTimeout, std::chrono::seconds(9));
    Tools().SetConnectTimeOut("soon");
    EXPECT_EQ(engine::WebSettings::Instance().connectTimeout, std::chrono::seconds(9));
    EXPECT_EQ(m_log.Count("is no integer: \"soon\""), 1);
}

// A heartbeat period that is no number keeps the period and costs neither of the settings after it.
TEST_F(LoginThreadTest, AHeartbeatPeriodThatIsNoNumberIsNamedAndTheOtherConstantsAreTaken) {
    Tools().SetNetBiLogState("1|0|1");
    Tools().SetConnectTimeOut("7");
    m_server.WithBackend([](auto& backend) {
        backend.constants = {
            {"NetheardFrequence", "fast"}, {"NetStateBiLog", "0|0"}, {"WebSocketConnectTimeOutLimit", "9"}};
    });
    Connect();
    // The time-out is the last of the three constants, so its arrival means that the other two
    // have been dealt with.
    ASSERT_TRUE(Until([] { return engine::WebSettings::Instance().connectTimeout == std::chrono::seconds(9); }));
    EXPECT_TRUE(Tools().isLogClose && !Tools().isLogError && Tools().isLogOverTime);
    EXPECT_EQ(m_log.Count("NetheardFrequence is no number: \"fast\""), 1);
    EXPECT_EQ(m_log.Count("heartbeat period of"), 0);
    // A period with no whole number of milliseconds, an endless one among them, is refused as one under a second.
    for (const auto& [period, written] : {std::pair{"1e39", "inf"}, {"3e9", "3000000000"}}) {
        // 1e39 exceeds a single-precision float, which ends near 3.4e38, and is therefore logged
        // as inf. 3e9 s would be 3e12 ms, more than a 32-bit integer holds.
        Receive(fmt::format(R"({{"name":"SCGetConst","code":0,"data":[{{"key":"NetheardFrequence","value":"{}"}}]}})",
                            period));
        EXPECT_EQ(m_log.Count(fmt::format("A heartbeat period of {} s is unusable; it stays 10000 ms.", written)), 1)
            << period;
    }
}

TEST_F(LoginThreadTest, ConstantsComeFromTheFirstLayerThatHasThem) {
    TSServerConstExtension::SetServerConstData({{"InMaintenance", "1"}, {"gone", "x"}});
    // The second set replaces the stored one entirely, so "gone" is lost. The repeated key keeps
    // its first place and takes its last value, and a null value is stored as null.
    TSServerConstExtension::SetServerConstData({{"a", "1"}, {"NetStateBiLog", std::nullopt}, {"a", "2"}});
    EXPECT_EQ(engine::Prefs::GetString("GameServerConst"), R"({"keys":["a","NetStateBiLog"],"values":["2",null]})");

    // As after a restart.
    Eval("native.TSServerConstExtension.serverConstDic = new Map([['b', '3']])");
    TSServerConstExtension::Init();
    // HasConst looks at the current dictionary, which now holds b alone, whereas GetServerConst
    // goes on to the stored layer and then to the built-in defaults.
    EXPECT_FALSE(TSServerConstExtension::HasConst("a"));
    // One key per layer: b from the dictionary, a from the store, InMaintenance from the defaults.
    // The stored null for NetStateBiLog counts as an answer and hides the default "0|0|0".
    const std::pair<std::string, OptionalText> cases[] = {
        {"b", "3"}, {"a", "2"}, {"NetStateBiLog", {}}, {"InMaintenance", "0"}, {"gone", {}}};
    for (const auto& [key, value] : cases) EXPECT_EQ(GetServerConst(key), value) << key;

    // Without its values the stored layer answers nothing.
    engine::Prefs::SetString("GameServerConst", R"({"keys":["a","NetStateBiLog"]})");
    TSServerConstExtension::Init();
    EXPECT_EQ(GetServerConst("NetStateBiLog"), "0|0|0");
    EXPECT_EQ(GetServerConst("a"), std::nullopt);
    EXPECT_EQ(m_log.Count("cannot be read"), 0);
}

TEST_F(LoginThreadTest, RefusedGoodsAndTaskRepliesChangeNothing) {
    // The task text is emptied first, so that a refused reply which wrote something would show.
    Eval("client.User.SetTaskInfo(''); client.User.GetUserData()");
    Receive(R"({"name":"SCWsGetGoodCounts","code":-101})");
    Receive(R"({"name":"SCWsGetTaskData","code":-101})");
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Eval("client.User.GetTaskInfo()"), "");

    Eval("client.User.GetUserData()");
    Receive(R"({"name":"SCWsGetGoodCounts","code":0,"goodsCount":{"1":9}})");
    Receive(R"({"name":"SCWsGetTaskData","code":0,"chapterId":1,"unLockList":[201]})");
    // The reply for chapter 0 comes after that for chapter 1 and must not displace it. An unlocked
    // task is entered with state 2, as 201 is below.
    Receive(R"({"name":"SCWsGetTaskData","code":0,"chapterId":0,"unLockList":[101]})");
    EXPECT_EQ(Coins(), 9);
    EXPECT_THAT(Eval("client.User.GetTaskInfo()"), testing::StartsWith(R"({"taskStates":{"201":2},"chapterID":1)"));
}

TEST_F(LoginThreadTest, AnOwnersSaveIsOfferedWithItsOwnTasksUnlessItIsBad) {
    const auto& forms = Listen(60014);
    const auto offer = [](const std::string& id, const std::string& playdata) {
        // ToJson quotes the save, since it travels as a string inside the reply.
        Receive(R"({"name":"SCBindUser","code":-10010,"type":"apple","id":")" + id + R"(","playdata":)" +
                ToJson(playdata) + "}");
    };
    offer("6", "");
    offer("6", "StorageUserInfo:{;");
    offer("7", R"(StorageUserInfo:{"m_taskData":"{\"taskStates\":{\"202\":3,\"203\":2},\"chapterID\":1}"};)");
    // A bad save that comes later leaves the offer wholly that of the account before.
    EXPECT_EQ(ErrorOf([] {
                  Tools().SetTargetAccountData("StorageVersion:{};", "8", "facebook", nullptr, 3, nullptr, nullptr,
                                               nullptr, nullptr, false, nullptr);
              }),
              ErrorKind::Format);
    Frames(2);
    // Three offers open one form: neither the empty save nor the broken one may show anything.
    EXPECT_THAT(forms, ElementsAre("UIConfirMation"));
    EXPECT_EQ(Eval("const offered = require('native').PublicTools.Instance;"
                   "[offered.targetAccountUserID, offered.loginChannel, offered.chapterID].join()"),
              "7,apple,1");
    EXPECT_EQ(Tools().GetTargetAccountData().day, 1);
    // Of the two tasks in the offered save only 202, in state 3, is listed here; 203, in state 2,
    // is not.
    EXPECT_THAT(*Tools().GetTargetAccountData().processList, ElementsAre(202));

    // It has no account record, so there is nobody to switch to, and the device keeps its account and save.
    Connect();
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));
    const int uid = User().GetUID();
    ASSERT_NE(uid, 0);
    // The switch must fail before it changes anything, so both the account and the stored goods
    // are checked afterwards.
    EXPECT_EQ(ErrorOf([] { Tools().UseNewDataAndRelogin(); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(User().GetUID(), uid);
    EXPECT_EQ(data::Saved<data::StorageUserInfo>().goodsCount().ValueOr(progress::DataConst::Coin), 500);
}

TEST_F(LoginThreadTest, ABindingIsAnsweredEvenWhenTheOwnersSaveCannotBeRead) {
    Eval("var bound = []; client.User.BindThridAccountSys(0, result => bound.push(result))");
    Receive(R"({"name":"SCBindUser","code":-10010,"playdata":"StorageUserInfo:{;"})");
    // The script waits for its callback, so a broken save must not swallow the result. It comes
    // exactly once, as 2.
    EXPECT_EQ(Eval("bound.join()"), "2");
}

TEST_F(LoginThreadTest, AStoredIdIsBoundWithItsMarkerEvenWhenTheSettingsNameNone) {
    m_resources.Write("Settings/AccountBinding.json", "{}");
    Connect();
    ASSERT_TRUE(Until([] { return User().m_nLoginTimes == 1; }));
    // Each after the answer to the one before, which stores the id.
    Eval("var bound = []");
    // Each type is bound twice: the first answer stores the id, and the second binding then sends
    // the stored one. Without the wait the second could leave before there is anything stored.
    for (int answered = 1; const int type : {0, 0, 1, 1}) {
        Eval(fmt::format("client.User.BindThridAccountSys({}, result => bound.push(result))", type));
        ASSERT_TRUE(Until([&] { return Eval("bound.length") == ToText(answered); })) << answered;
        ++answered;
    }
    std::vector<std::string> tokens;
    for (const auto& binding : m_server.Requests("CSBindUser")) tokens.emplace_back(binding["thirdtoken"].AsText());
    // Positions 1 and 3 are the second bindings of types 0 and 1, the ones made from a stored id.
    EXPECT_EQ(tokens.at(1), "xr_tuck_velmog_iq");
    EXPECT_EQ(tokens.at(3), "pemrox_tuck_velzy_iq");
}

TEST_F(LoginThreadTest, TheClockCountsAsTurnedBackUpToTheLastQuit) {
    // A login in the same second as the last quit still counts as cheating, and one a second later
    // does not. With the true case first, the second round also shows that the flag is cleared
    // again.
    for (const auto& [lead, isCheating] : {std::pair(0, "true"), {-1, "false"}}) {
        engine::Prefs::SetInt("LogoutTimeStamp", Parse<int>(Eval("client.User.LoginTimeStamp")) + lead);
        EXPECT_EQ(Eval("client.User.LoginCheatCheck(), client.User.IsCheating"), isCheating);
    }
}

}  // namespace
}  // namespace brannock::net
