/*
 * Boots the game client and drives its debug options panel the way a tester would: rows are set,
 * read and pressed by name, and the effect is then looked up where it lands, in prefs, player
 * data, events, the log or server requests. Options works offline, and OptionsOnlineThread adds a
 * local dev server with accounts and a clan connection. Whatever Boot reads, such as prefs,
 * resources, network settings and the server's view of the device, has to be in place before Boot.
 * Effects that take time are awaited with Frames, Seconds or RunUntil, and those that must survive
 * a quit are checked after Shutdown. The ping tests swap the sending function for scripted echoes,
 * except two that send real ones to this machine.
 */
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "data/storage/storage_component.h"
#include "dev_server/dev_server.h"
#include "devtools/network/ping.h"
#include "devtools/options/debug_options.h"
#include "devtools/story/auto_play.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/panel.h"
#include "map/house/skin_state.h"
#include "net/account/user_component.h"
#include "net/clan/msg.proto3.pb.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "support/client_test.h"
#include "support/journal.h"
#include "support/tables.h"

namespace brannock::devtools {
namespace {

namespace Prefs = engine::Prefs;
using Client = core::BrannockGameClient;
using core::GameConfig;
using core::ServerType;
using dev_server::Backend;
using engine::Panel;
using progress::Player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The helpers look the panel up by its title at each call and keep no reference to it, so they
// work only after a Boot that has put the panel on screen.
class Options : public ClientTest {
protected:
    // As a device that the server has marked in an earlier run.
    void BootAsDebugDevice() {
        // The data folder comes first, so that the mark is written to this test's folder and not
        // to one left from elsewhere. Boot comes last because the client must find the mark
        // already stored.
        engine::Application::SetDataFolder(m_data.Root());
        Prefs::SetInt("IsDebug", 1);
        Prefs::Save();
        Boot();
    }
    static Ref<Panel> ThePanel() { return Panel::FindShown(DebugOptions::kPanelTitle); }
    // ToValue turns the argument into the panel's own value type, so numbers, flags, texts and
    // enum values pass through one helper.
    static void Set(std::string_view name, auto value) { ThePanel()->Set(name, ToValue(value)); }
    static std::string Shown(std::string_view name) { return ThePanel()->Get(name).ToString(); }
    static void Press(std::string_view name) { ThePanel()->Press(name); }
};

TEST_F(Options, RowsStandInTheirCategoriesAndOrderAndAllCanBeRead) {
    BootAsDebugDevice();
    // Labels of one group are joined in the order of its rows, so a single comparison covers both
    // which rows there are and how they are sorted.
    OrderedMap<std::string, std::string> labels;
    for (const Panel::Group& group : ThePanel()->Groups()) {
        for (const Panel::Row& row : group.rows) {
            labels[group.title] += row.front().label + "|";
            // Reading is part of the test: a getter that throws on a freshly booted client fails
            // it here. Rows whose first control has no getter are passed over.
            if (row.front().get) row.front().get();
        }
    }
    EXPECT_EQ(labels.size(), 15);
    EXPECT_THAT(labels.At("个人系统"), testing::StartsWith("内购项分层|本地数据版本号-10(需断网使用)|"));
    EXPECT_EQ(labels.At("广告"), "广告测试页面|播放广告|");
    EXPECT_FALSE(ThePanel()->Control("CurTaskId").set);
    Set("SetTicketsCount", 10);
    // The row shows what the option kept, not what was typed: 10 goes in and 5 comes out.
    EXPECT_EQ(Shown("SetTicketsCount"), "5");
}

TEST_F(Options, ScriptsSeeThreeSwitchesAndNoCheat) {
    Boot();
    std::vector<std::string> exposed;
    // Walks the reflected members in order of registration. ElementsAre compares names and order,
    // so exposing one more member to scripts, or moving one, fails the test.
    for (const Member& member : TypeOf<DebugOptions>().members) {
        if (member.isExposed) exposed.push_back(member.name);
    }
    EXPECT_THAT(exposed, ElementsAre("", "Current", "add_PropertyChanged", "remove_PropertyChanged", "SkipGuide",
                                     "ElementCollectCheatSwitch", "WindSurfingCheatSwitch"));
    Prefs::SetInt("tmp_skip_guide", 2);
    // Coin is a row of the panel but is not exposed, so a script reads undefined and gets no
    // error. The stored 2 reads as false for SkipGuide, while the assignment to the other switch
    // goes through to prefs as 1.
    EXPECT_EQ(Eval("var o = native.DebugOptions.Current; o.WindSurfingCheatSwitch = true; `${o.SkipGuide} ${o.Coin}`"),
              "false undefined");
    EXPECT_EQ(Prefs::GetInt("WindSurfingCheatSwitch"), 1);
}

TEST_F(Options, AddGoodsParsesEverythingBeforeItChangesAnything) {
    BootAsDebugDevice();
    const auto counts = [] {
        return std::array{Player().GetGoodsCount(4), Player().GetGoodsCount(5), Player().GetGoodsCount(6)};
    };
    // Ids are a list or a range with both ends included: "4-6" reaches 4, 5 and 6, while "4,6"
    // leaves 5 alone. A negative count takes goods away. The rows that gain nothing are a backward
    // range, an id or count that is no number, and a range up to the largest int. In "4,x" the 4
    // is valid, yet it must not be added before the x is rejected.
    const struct {
        const char *ids, *count;
        std::array<int, 3> gained;
    } cases[] = {{"4-6", "3", {3, 3, 3}}, {"4,6", "1", {1, 0, 1}}, {"5", "-2", {0, -2, 0}},  {"6-4", "1", {}},
                 {"4,x", "1", {}},        {"4", "many", {}},       {"4-2147483647", "1", {}}};
    for (const auto& [ids, count, gained] : cases) {
        // The expectation starts from the counts just before the press, so the cases build on each
        // other. Good 5 gains 3 in the first case, nothing in the second and loses 2 in the third,
        // ending 1 above where it began.
        std::array expected = counts();
        std::ranges::transform(expected, gained, expected.begin(), std::plus());
        Set("GoodsIDContent", ids);
        Set("GoodsCountContent", count);
        Press("AddGoods");
        EXPECT_EQ(counts(), expected) << ids;
    }
    // Two presses in a row must leave 300 in all. The tolerance of 1 leaves room for time that
    // passes before the reading.
    Press("SetUnlimitPreline");
    Press("SetUnlimitPreline");
    EXPECT_NEAR(Player().GetLimitedTime(7), 300, 1);
}

TEST_F(Options, TestRowsRaiseTheirEvents) {
    BootAsDebugDevice();
    // These have to be references: the lists fill while the test runs, and copies taken here would
    // stay as they are now.
    const auto &values = Listen(64000), &town = Listen(60201), &bubbles = Listen(63006), &free = Listen(66666),
               &gifts = Listen(60061);
    Set("BattlePassExp", 7);
    Set("BattlePassActivate", true);
    Set("RomanticDatingSwitch", false);
    Set("MaxBalloonScore", 0);
    Set("TicketNewSwitch", false);
    Set("TestNotificationNew", 5);
    // Pressed before a cutscene is named, this raises nothing, which is why town holds a single
    // PlayTownTestCutscene entry although the button is pressed twice.
    Press("PlayTownTestCutscene");
    Set("InputTownCutscene", "Fair");
    Press("PlayTownTestCutscene");
    Set("SetTownHouseForceOpen", 3);
    Press("ClearTownDayDayPop");
    // The event carries the opposite of the switch: true is sent as "0" and false as "1".
    Set("isShowAllBubble", true);
    Set("isShowAllBubble", false);
    Set("CalcGiftID", 12);
    Press("CalcGiftProbablity");
    // StartTest is pressed once with the id found after boot and once with 59999. Only one of the
    // two presses may reach the listener on 66666.
    Press("StartTest");
    Set("CurTestId", 59999);
    Press("StartTest");
    Frames();

    // The texts are compared letter by letter because flags are not spelled alike: two of them go
    // out as 1 or 0, the ticket switch as False. Zero is a valid score and is sent too.
    EXPECT_THAT(values, ElementsAre("BattlePassExp_7", "BattlePassActivate_1", "RomanticDatingIsOn_0",
                                    "MaxBalloonScore_0", "GameTicketNewSwitch_False", "TestLocalNotification_5"));
    EXPECT_THAT(town, ElementsAre("PlayTownTestCutscene,Fair", "TownHouseTaskForceOpen,3", "TownHousePopUIClear"));
    EXPECT_THAT(bubbles, ElementsAre("0", "1"));
    EXPECT_THAT(gifts, ElementsAre("12"));
    EXPECT_THAT(free, ElementsAre(""));
}

TEST_F(Options, SettingsReachTheirOwnersAndBadTextsChangeNothing) {
    const Journal journal(m_data / "journal.jsonl");
    // The journal file has to be named in the options before Boot, since the haptic call at the
    // end is looked up in it.
    m_options.journal = journal.File();
    BootAsDebugDevice();
    // The text is a number of minutes: 1530 is 1440 + 90, so one day and 01:30:00. After 90 has
    // been set, a word and a negative number are refused, and the row still shows 01:30:00.
    Set("Time", "1530");
    EXPECT_EQ(Shown("Time"), "1.01:30:00      1.01:30:00");
    Set("Time", "90");
    Set("Time", "soon");
    Set("Time", "-1");
    EXPECT_EQ(Shown("Time"), "01:30:00      01:30:00");

    Player().UserData().BrannockAlreadyGuideList().Add(1);
    Set("NowChooseSkinIndex", 1);
    Set("IsStartTriggerTaskPlot", true);
    // SkipGuide is still on at this point, so the reset does not take hold and the row reads False
    // below. Once SkipGuide is off, the same call succeeds.
    Set("ResetGuide", true);
    EXPECT_EQ(AutoPlotTools::Instance()->nowChooseSkinIndex, 0);
    // Four rows joined into one text: 10000, 10000, True and False.
    EXPECT_EQ(Shown("Star") + Shown("Clover") + Shown("SkipGuide") + Shown("ResetGuide"), "1000010000TrueFalse");
    Set("SkipGuide", false);
    Set("ResetGuide", true);
    EXPECT_EQ(Shown("ResetGuide"), "True");

    // 0.5 has an exact binary form, so it passes from float to the journal's real number unchanged
    // and can be compared with plain equality.
    Set("intensity", 0.5f);
    Press("ContinuousHaptic");
    EXPECT_EQ(journal.ArgumentsOf("PlayContinuous").at(0).Items().at(0).AsReal(), 0.5);
}

TEST_F(Options, AServerSwitchLeavesOnlyTheChosenServer) {
    BootAsDebugDevice();
    // Without another server chosen, the button neither quits nor touches the stored mark.
    Press("OnSerChangeDone");
    EXPECT_FALSE(engine::Application::QuitStatus());
    EXPECT_TRUE(Prefs::HasKey("IsDebug"));

    // Gives the save a change of its own, so that a late write during quit or shutdown would bring
    // the removed keys back and be noticed.
    Set("Coin", 777);
    Set("serverType", ServerType::DevDomainA);
    Press("OnSerChangeDone");
    // The quit status is an optional. An exit with status 0 counts as true in a condition, so the
    // value itself is compared here, while the check above asks whether there is a status at all.
    EXPECT_EQ(engine::Application::QuitStatus(), 0);
    Frames();
    engine::Application::Shutdown();
    for (const char* key : {"0", "IsDebug", "StorageAccountInfo"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(GameConfig::Instance().serverType(), ServerType::DevDomainA);
}

TEST_F(Options, ANewAccountLeavesNothing) {
    BootAsDebugDevice();
    Set("Coin", 777);
    Press("ClearUserLevel");
    engine::Application::Shutdown();
    // Unlike a server switch, which keeps the chosen server, starting a new account removes the
    // stored server type as well.
    for (const char* key : {"0", "StorageAccountInfo", GameConfig::ServerTypeKey})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
}

TEST_F(Options, OneCrashTestIsLoggedAndTheOtherEndsTheProcess) {
    BootAsDebugDevice();
    Press("MakeVorsk");
    EXPECT_GE(m_log.Count(Error(ErrorKind::NullReference).what()), 1);
    // In this style the death test runs in a freshly started copy of the test program and not in a
    // bare fork, which would carry over only the calling thread of a running client.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Press("MakeUpdateVorsk"), testing::KilledBySignal(SIGABRT), "");
}

TEST_F(Options, PingSendsOneEchoAfterAnotherUntilItIsSwitchedOff) {
    struct SlowEcho : Echo {
        // Answers on the second poll only. At one poll a frame, five frames see answers at the
        // second and fourth and leave a third echo waiting, which gives two log lines. The five
        // frames after switching off must add none.
        std::optional<int> Poll() override { return ++polls == 2 ? std::optional(42) : std::nullopt; }
        int polls = 0;
    };
    BootAsDebugDevice();
    PingBehaviour::instance().sendEcho = [](const std::string&) { return MakeRef<SlowEcho>(); };
    Press("EnablePing");
    Frames(5);
    Press("EnablePing");
    Frames(5);
    EXPECT_EQ(m_log.Count("Ping hostName:127.0.0.1, hostIP:127.0.0.1, Delay:42"), 2);

    // A start that fails leaves the test off, so the next press tries again.
    GameConfig::Instance().SetServerType(ServerType::None);
    Press("EnablePing");
    Press("EnablePing");
    EXPECT_EQ(m_log.Count("无法解析域名IP:"), 2);
}

TEST_F(Options, PingReachesAnIpv6HostGivesUpOnALostEchoAndIsOffAfterAFailedSend) {
    struct LostEcho : Echo {
        std::optional<int> Poll() override { return std::nullopt; }
    };
    BootAsDebugDevice();
    // A host given with the user's part and as an IPv6 literal.
    for (auto& [type, urls] : core::Servers::Instance().servers) urls.ws = "wss://tester@[::1]:9000/socket?x=1";
    // The count runs as follows: the first press fails, the second sends an echo that gets lost,
    // the resend after the timeout is the third and fails, and the last press makes the fourth.
    int sends = 0;
    // Every odd send fails, as where this user may not ping.
    PingBehaviour::instance().sendEcho = [&](const std::string& address) -> Ref<Echo> {
        EXPECT_EQ(address, "::1");
        if (++sends % 2 == 1) throw Error(ErrorKind::Io, "no echo");
        return MakeRef<LostEcho>();
    };
    Press("EnablePing");
    Press("EnablePing");
    EXPECT_EQ(sends, 2) << "the failed start left the test on, so the press stopped it";

    // The two waits enclose the time limit: nothing is reported after 2.9 seconds, and the echo is
    // given up by 3.1 with a delay of -1.
    Seconds(2.9);
    EXPECT_EQ(m_log.Count("Delay:"), 0);
    Seconds(0.2);
    EXPECT_EQ(m_log.Count("Ping hostName:::1, hostIP:::1, Delay:-1"), 1);
    EXPECT_EQ(sends, 3);
    Press("EnablePing");
    EXPECT_EQ(sends, 4) << "the failed resend left the test on, so the press stopped it";
}

TEST(Ping, AnEchoToThisMachineComesBack) {
    Ref<Echo> echo;
    // Sending an ICMP echo can need rights that the user running the tests lacks. That shows as an
    // Io error and skips the test; an error of another kind does not skip it.
    if (ErrorOf([&] { echo = SendIcmpEcho("127.0.0.1"); }) == ErrorKind::Io) GTEST_SKIP() << "This user may not ping.";
    std::optional<int> time;
    while (!time) time = echo->Poll();
    EXPECT_GE(*time, 0);
}

TEST(Ping, AnEchoToThisMachineComesBackOverIpv6Too) {
    Ref<Echo> echo;
    if (ErrorOf([&] { echo = SendIcmpEcho("::1"); }) == ErrorKind::Io)
        GTEST_SKIP() << "This user may not ping over IPv6.";
    std::optional<int> time;
    while (!time) time = echo->Poll();
    EXPECT_GE(*time, 0);
}

// Adds a dev server to the panel tests. GoogleTest builds a new fixture for each test, so
// accounts, planned answers and recorded requests are not carried over.
class OptionsOnlineThread : public Options {
protected:
    void LogIn(bool isDebugDevice = true) {
        m_server.WithBackend([&](Backend& backend) { backend.isDebugDevice = isDebugDevice; });
        // The overlay goes into the resources before Boot, because that is when the client starts
        // to look for its server.
        m_server.WriteOverlay(m_resources.Root());
        m_options.network = engine::NetworkReachability::ViaLocalNetwork;
        // The choice looks reversed but is meant so. A debug device boots without a mark and has
        // to get it from the server, while an ordinary one boots with a mark from an earlier run
        // that the server's answer must override.
        isDebugDevice ? Boot() : BootAsDebugDevice();
        ASSERT_TRUE(RunUntil([&] {
            return Eval("client.User.LoginTimes > 0 && native.TSNetworkExtension.CheckClanServerStatus()") == "true";
        }));
    }
    // Gives one field of each request with this name, in the order the server lists them. The
    // field has to hold a JSON text, as it is read as a string.
    std::vector<std::string> Sent(const char* name, const char* field) const {
        std::vector<std::string> values;
        for (const auto& request : m_server.Requests(name)) values.push_back(FromJson<std::string>(request[field]));
        return values;
    }
    // The lambda returns by value, so the caller holds a copy that later uploads cannot change.
    std::string CloudSave() {
        return m_server.WithBackend([](Backend& backend) { return backend.accounts.at(0).playdata; });
    }
    // The argument is spliced in after the name, so it must be one or more JSON members without
    // outer braces or a leading comma. The answer is planned before the press that asks for it.
    void Copy(const std::string& replyMembers) {
        m_server.AnswerWith("CSGMGetPlayData", R"({"name": "SCGMGetPlayData", )" + replyMembers + "}");
        Set("UserId", "77");
        Press("LoginUserAccount");
    }

    dev_server::DevServer m_server;
};

TEST_F(OptionsOnlineThread, AnOrdinaryDeviceHasNoPanelEvenIfItOnceHad) {
    LogIn(false);
    EXPECT_THAT(Panel::Shown(), IsEmpty());
}

TEST_F(OptionsOnlineThread, CheatsAndCommandsReachTheSaveAndTheWire) {
    WriteSampleTables(m_resources.Root(), R"({"ConfTask": [{"id": 103, "RearTaskIDs": [10150]},
        {"id": 10150, "Type": 1, "Chapter": 0, "Active": [103], "Star": [0], "CurrencyType": 13}]})");
    LogIn();
    std::vector<std::string> changed;
    DebugOptions::Current().PropertyChanged.Add(
        [&](const Ref<Object>&, const std::string& name) { changed.push_back(name); });
    Set("Coin", 123456);
    // A task that is not in the tables is logged and changes nothing, so the two names in the list
    // below come from the valid task alone. Setting the coins raises no notice either.
    Set("SetTaskId", 55555);
    EXPECT_GE(m_log.Count("设置任务有误"), 1);
    Set("SetTaskId", 10150);
    EXPECT_THAT(changed, ElementsAre("CurTaskId", "CurAllTaskIds"));
    EXPECT_EQ(Shown("CurTaskId"), "10150  ");
    EXPECT_TRUE(map::MapManager::HaveMapObj("Fireplace"));
    EXPECT_FALSE(map::MapManager::HaveMapObj("Stove"));
    // The two spaces matter. The game server gets the text as typed, whereas the clan command is
    // split at each single space and so carries an empty parameter between "add" and "5".
    Set("GMContent", "add  5");
    Press("SendGMMessage");
    Press("SendGMMessageToClanServer");
    Press("FacebookUnBind");

    // The save, the game server's requests and the clan frames travel separately and may arrive in
    // any order, so the wait covers all three. The three CSWsGM requests are the typed command and
    // two from the unbind button.
    ASSERT_TRUE(RunUntil([&] {
        return Contains(CloudSave(), "10150") && m_server.Requests("CSWsGM").size() == 3 &&
               !m_server.ClanFrames(2001).empty();
    }));
    EXPECT_THAT(CloudSave(), HasSubstr(R"("1":123456)"));
    EXPECT_EQ(Prefs::GetString(ToText(Client::User->GetUID())), CloudSave());
    EXPECT_TRUE(m_server.Requests("CSWsTaskSync").back()["taskMap"].Has("10150"));
    EXPECT_THAT(Sent("CSWsGM", "gmContent"),
                ElementsAre("add  5", "unbindfb 100000000000001", "unbindfb 100000000000002"));
    CSGm command;
    ASSERT_TRUE(command.ParseFromString(m_server.ClanFrames(2001).front().payload));
    EXPECT_THAT(command.params(), ElementsAre("add", "", "5"));

    Set("SetTaskId", 29999);
    EXPECT_FALSE(map::MapManager::HaveMapObj("Fireplace"));
}

TEST_F(OptionsOnlineThread, TheKickTestLogsInAsTheOtherAccount) {
    LogIn();
    const auto other = m_server.WithBackend([](Backend& backend) { return backend.AddAccount(); });
    // No account has been entered yet, so this press must not log in. The check on the second
    // CSLogin request relies on that: the first came from LogIn.
    Press("LoginGuest");
    Set("GMKickAccount", other.identifier);
    Press("LoginGuest");
    ASSERT_TRUE(RunUntil([&] { return Client::User->GetUID() == other.pid; }));
    EXPECT_EQ(Sent("CSLogin", "id").at(1), other.identifier);
    // The identifier logs the player in alone: the log says that one was taken, not which.
    EXPECT_EQ(m_log.Count("作弊器打印:    ***"), 1);
    EXPECT_EQ(m_log.Count(other.identifier), 0);
}

TEST_F(OptionsOnlineThread, ACopyThatFailsLeavesTheSaveAndTheRunButNotTheServerType) {
    LogIn();
    // One answer for each way to fail: a bad code, a bad retCode beside a good code, no data, and
    // data whose second part is a list where an object is needed. In the last, the valid first
    // part would set level 9, but the level must stay 1, so nothing is applied until everything
    // has been read.
    const std::pair<const char*, const char*> cases[] = {
        {R"("code": -3, "playData": "StorageUserInfo:{}")", "refused with code -3"},
        {R"("code": 0, "retCode": 4, "playData": "StorageUserInfo:{}")", "refused with code 4"},
        {R"("code": 0)", "got no playData"},
        {R"("code": 0, "playData": "StorageUserInfo:{\"m_Level\":9};StorageAccountInfo:[]")", "object"}};
    for (const auto& [reply, error] : cases) {
        // The text may already be in the log, so the wait is for one more occurrence and not for
        // the first.
        const int before = m_log.Count(error);
        Copy(reply);
        ASSERT_TRUE(RunUntil([&, error = error] { return m_log.Count(error) > before; })) << error;
    }
    EXPECT_EQ(data::Saved<data::StorageUserInfo>().Level(), 1);
    EXPECT_EQ(GameConfig::Instance().serverType(), ServerType::GlobalDomain);
    EXPECT_FALSE(engine::Application::QuitStatus());
}

TEST_F(OptionsOnlineThread, ACopyBecomesTheDevicesSaveAndIsNeitherLoggedNorUploaded) {
    LogIn();
    // The parts are split at semicolons, each a storage name, a colon and its JSON. A part without
    // a colon and one with unreadable content do not stop the copy. The backslashes belong to the
    // JSON, since the C++ literals are raw.
    Copy(R"("code": 0, "playData": "junk;StorageMapInfo:bad;StorageVersion:{\"m_localStorageVersion\":50};)"
         R"(StorageUserInfo:{\"m_NickName\":\"Wren\"};)"
         R"(StorageAccountInfo:{\"m_Uid\":77,\"m_UserServerIdentifilerDict\":{\"105\":\"her-key\"}};")");
    ASSERT_TRUE(RunUntil([] { return engine::Application::QuitStatus().has_value(); }));
    engine::Application::Shutdown();

    // The copied uid, 77, becomes the key of the local save. The storage version is set to 0
    // instead of the copied 50, and the identifier stored under 105 moves to 0.
    EXPECT_THAT(Sent("CSGMGetPlayData", "uid"), ElementsAre("77"));
    EXPECT_THAT(Prefs::GetString("77"), testing::AllOf(HasSubstr("Wren"), HasSubstr(R"("m_localStorageVersion":0)")));
    EXPECT_THAT(Prefs::GetString("StorageAccountInfo"), HasSubstr(R"({"0":"her-key"})"));
    EXPECT_EQ(GameConfig::Instance().serverType(), ServerType::GlobalDomain);
    EXPECT_FALSE(Contains(CloudSave(), "Wren"));
    // Counts are never negative, so a sum of 0 means that neither text was logged.
    EXPECT_EQ(m_log.Count("Wren") + m_log.Count("her-key"), 0);
}

}  // namespace
}  // namespace brannock::devtools
