/*
 * Runs the client against a development server held by the test and checks logins, cloud saves,
 * account binding and the masking of secrets. A test calls Serve first, which writes into the
 * client's overlay; scripts then play online or offline. The outcome is read from printed lines,
 * the backend's accounts, the recorded requests and the device journal. Runs within one test share
 * the client's data folder, so a second run is a restart, and emptying that folder makes it a new
 * installation.
 */
#include "base/codec.h"
#include "dev_server/dev_server.h"
#include "support/journal.h"
#include "support/journey.h"

namespace brannock {
namespace {

using dev_server::Backend;
using dev_server::DevServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// logins(n) waits for the clan server as well as the login count, so a script goes on with both
// up. bind resolves with the value the client hands its callback: the tests expect 1 for a binding
// made and 2 for a login that belongs to another player.
constexpr auto kHelpers = R"(
    const user = client.User, tools = native.PublicTools.Instance, net = native.TSNetworkExtension;
    const logins = n => until(() => user.LoginTimes >= n && net.CheckClanServerStatus());
    const coins = () => user.UserInfo.GetGoodsCount(1);
    const earn = n => { for (let i = 0; i < n; ++i) user.UserInfo.ChangeGoodsCount(1, 1, 0); };
    const tasks = native.GameTaskManager.Instance;
    const finish = id => (tasks.UpdateTask(id), tasks.OnGetRewardOver(id), tasks.OnConfirmOver(id));
    const isOpen = id => tasks.GetGameTaskType(id) == 2;
    const bind = type => new Promise(done => user.BindThridAccountSys(type, done));
)";

class LoginThread : public Journey {
protected:
    // Must come before Online, since LinesOf dereferences m_server.
    void Serve(dev_server::Options options = {}) { m_server.emplace(options).WriteOverlay(m_overlay.Root()); }
    Options OnlineOptions() const { return {"--real-time", "--network", "lan", "--journal", m_journal.File()}; }

    std::vector<std::string> Online(const std::string& script) {
        Script(kHelpers + script);
        return LinesOf(Play(OnlineOptions()));
    }
    std::vector<std::string> Offline(const std::string& script) { return Lines(kHelpers + script); }
    // Besides the exit status, this searches the log for the session keys and the signing key,
    // fetched from the backend after the run, and for pieces of the sandbox sign-in. An online run
    // therefore fails on a logged secret even where the test drops the returned lines.
    std::vector<std::string> LinesOf(const ClientProcess::Result& result) {
        EXPECT_EQ(result.status, 0) << result.log;
        std::vector<std::string> secrets = m_server->WithBackend([](Backend& b) { return b.sessions.Keys(); });
        secrets.insert(secrets.end(), {m_server->WithBackend([](Backend& b) { return b.signingKey; }),
                                       "sandbox-apple-token", "sandbox-apple-code", "_tuck_"});
        for (const std::string& secret : secrets) EXPECT_FALSE(Contains(result.log, secret)) << secret;
        return result.lines;
    }

    // Empties the folder but keeps it. The server's accounts and the journal, which lies in
    // m_output, outlive this. The unqualified remove_all is found in std::filesystem through its
    // argument's type.
    void Reinstall() const {
        for (const auto& entry : std::filesystem::directory_iterator(m_data.Root())) remove_all(entry);
    }
    // A cloud save of 700 coins and one finished task, far ahead of a new player's.
    void PlayAndReinstall(const std::string& more = "") {
        // A new player has 500 coins, so earning 200 gives 700. What `more` adds runs in the same
        // session, before the data is removed.
        Online("await logins(1); earn(200); user.UserInfo.ChangeGoodsCount(3, 5000, 0); finish(29999);" + more);
        Reinstall();
    }
    std::string CloudSave() {
        return m_server->WithBackend([](Backend& backend) { return backend.accounts.at(0).playdata; });
    }

    TempFolder m_output;
    // Built from m_output, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Journal m_journal{m_output / "journal.jsonl"};
    std::optional<DevServer> m_server;
};

TEST_F(LoginThread, AFirstStartLogsInOverTlsUploadsAndSurvivesADrop) {
    Serve({.certifiedAddress = "127.0.0.1"});
    Script(kHelpers + std::string(R"(
        await logins(1);
        await until(() => native.TSServerConstExtension.HasConst('InMaintenance'));
        print(user.GetUID(), user.Channel, user.ArchiveId, tools.isShowCG);
        await until(() => client.LocalStorage.RemoteVersion > 0);
        print('uploaded');
        await logins(2);
        print(tools.isShowCG, tools.isLocalDataDifferentCloud);
        earn(1);)"));
    const auto client = Start(OnlineOptions());
    // Dropping the connections earlier could cut off the first upload, which has to be made before
    // the second login.
    ASSERT_TRUE(client->WaitForLine("uploaded"));
    m_server->DropConnections();

    EXPECT_THAT(LinesOf(client->Wait()), ElementsAre("10001 guest human-10001 true", "uploaded", "false false"));
    const auto upload = m_server->Requests("CSSyncPlayData").back();
    EXPECT_EQ(upload["sign"].AsText(), Md5(upload["playdata"].AsText()));
    // 501 is the starting 500 and the coin earned after the second login. The script ends right
    // after earning it, so the client must still upload the change on its way out.
    EXPECT_THAT(CloudSave(), HasSubstr(R"("m_goodsCount":{"1":501)"));
    // LoginTimes reached 2, yet one CSLogin was sent: coming back after the drop takes no second
    // request of that name.
    EXPECT_EQ(m_server->Requests("CSLogin").size(), 1u);
    EXPECT_EQ(m_journal.Events("RegisterTime").size(), 1u);
    EXPECT_EQ(m_journal.Events("Login").at(1)["UID"].AsText(), "10001");
}

TEST_F(LoginThread, AReinstallMeetsTheConflictAdoptsTheCloudSaveAndKeepsIt) {
    Serve();
    PlayAndReinstall();
    const std::string cloudSave = CloudSave();
    EXPECT_THAT(Online("await logins(1); earn(1); print(tools.isLocalDataDifferentCloud, coins());"),
                ElementsAre("true 501"));
    // The coin earned while the conflict was open took the device from 500 to 501 and must not
    // reach the cloud.
    EXPECT_EQ(CloudSave(), cloudSave);

    // Adopting the cloud save gives 700 coins, and the one earned after the second login makes
    // 701. Task 101 is finished here so that the offline run can find 102 open.
    EXPECT_THAT(Online(R"(
        await logins(1);
        const offer = tools.GetTargetAccountData;
        print(tools.isLocalDataDifferentCloud, offer.coinCount, ...offer.unLockList);
        tools.isLocalDataDifferentCloud = false;
        tools.UseCloudDataAndRelogin();
        await event(63001);
        await logins(2);
        earn(1);
        user.UserInfo.ChangeGoodsCount(7, 60, 0);
        finish(101);
        print(tools.isLocalDataDifferentCloud, coins());)"),
                ElementsAre("true 700 101", "false 701"));
    EXPECT_THAT(CloudSave(), HasSubstr(R"("m_goodsCount":{"1":701)"));
    // Offline, the values can come from the device alone, so this shows that the adopted save was
    // stored there.
    EXPECT_THAT(Offline("print(user.GetUID(), coins(), user.UserInfo.GetLimitedTime(3) > 4000, isOpen(102));"),
                ElementsAre("10001 701 true true"));
}

// The development server logs a player in by the guest identifier, or by the id at a sign-in provider, alone.
TEST_F(LoginThread, TheLogHoldsNoIdentifierThatLogsIn) {
    Serve();
    // RemoteVersion is read after both bindings, so the wait ends with an upload that is later
    // than either of them.
    Script(kHelpers + std::string(R"(
        await logins(1);
        if (await bind(1) != 1 || await bind(0) != 1) throw Error('not bound');
        const uploads = client.LocalStorage.RemoteVersion;
        earn(1);
        await until(() => client.LocalStorage.RemoteVersion > uploads);)"));
    const auto result = Play(OnlineOptions());
    LinesOf(result);
    const auto [identifier, appleId, facebookId] = m_server->WithBackend([](Backend& backend) {
        const auto& account = backend.accounts.at(0);
        return std::tuple(account.identifier, account.bindings.ValueOr("apple"), account.bindings.ValueOr("facebook"));
    });
    const std::string upload(m_server->Requests("CSSyncPlayData").back()["playdata"].AsText());
    // If the identifiers were missing from the upload, the checks that the log lacks them would
    // pass without proving anything.
    ASSERT_THAT(upload, HasSubstr(identifier));
    ASSERT_THAT(upload, HasSubstr(appleId));
    ASSERT_THAT(upload, HasSubstr(facebookId));

    size_t saveTexts = 0, loginTexts = 0;
    for (const std::string& line : Split(result.log, '\n')) {
        EXPECT_THAT(line, Not(HasSubstr(identifier)));
        EXPECT_THAT(line, Not(HasSubstr(appleId)));
        EXPECT_THAT(line, Not(HasSubstr(facebookId)));
        saveTexts += Contains(line, "m_UserServerIdentifilerDict");
        loginTexts += Contains(line, R"("id":"***")");
    }
    // The cloud save of the login, and the uploads; the login and the binding, sent and received.
    EXPECT_GE(saveTexts, 3u);
    EXPECT_GE(loginTexts, 4u);
    EXPECT_THAT(result.log, HasSubstr("Facebook login: True ***"));

    // Nor does the journal of the device services, though the analytics are sent the player's id.
    size_t playerTexts = 0;
    for (const std::string& line : Split(ReadFile(m_journal.File()), '\n')) {
        EXPECT_THAT(line, Not(HasSubstr(identifier)));
        EXPECT_THAT(line, Not(HasSubstr(appleId)));
        EXPECT_THAT(line, Not(HasSubstr(facebookId)));
        // The analytics event is JSON kept as a string inside the journal's own JSON, hence the
        // backslashes before the quotes.
        playerTexts += Contains(line, R"(userID\":\"***\")");
    }
    EXPECT_GE(playerTexts, 1u);
    EXPECT_EQ(m_journal.ArgumentsOf("logEventRegist").at(0).Items().at(1).AsText(), "***");

    // A start that has the identifier already names it at once, masked.
    Script(kHelpers + std::string("await logins(1);"));
    const auto again = Play(OnlineOptions());
    LinesOf(again);
    EXPECT_THAT(again.log, Not(HasSubstr(identifier)));
    EXPECT_THAT(again.log, HasSubstr(R"(The user identifier is "***" on )"));
    EXPECT_THAT(again.log, HasSubstr("VekP初始化完成-------------------UserID=:***"));
}

TEST_F(LoginThread, KeepingTheDevicesSaveOverwritesTheCloud) {
    Serve();
    PlayAndReinstall();
    // The new installation's 500 coins replace the 700 in the cloud, and the next start finds no
    // conflict left.
    Online("await logins(1); tools.SetLocalVersionHigherCloud(); tools.isLocalDataDifferentCloud = false;");
    EXPECT_THAT(CloudSave(), HasSubstr(R"("m_goodsCount":{"1":500)"));
    EXPECT_THAT(Online("await logins(1); print(tools.isLocalDataDifferentCloud);"), ElementsAre("false"));
}

TEST_F(LoginThread, BindingAnotherPlayersLoginSwitchesToThatAccount) {
    Serve();
    PlayAndReinstall("if (await bind(1) != 1 || await bind(1) != 1) throw Error('not bound');");
    const auto bindings = m_server->Requests("CSBindUser");
    EXPECT_EQ(bindings.at(0)["thirdtoken"].AsText(), "sandbox-apple-token");
    EXPECT_EQ(bindings.at(1)["thirdtoken"].AsText(), "pemrox_tuck_velzy_iq");
    // Account 0 no longer matches this device, so the reinstalled client gets a new account,
    // 10002, and its binding runs into the login of 10001.
    m_server->WithBackend([](Backend& backend) { backend.accounts[0].deviceId = "another device"; });

    // The listener for event 60014 is set up before bind is called, so the form cannot be missed
    // if it opens during the binding. Result 2 leaves the player at 10002 until
    // UseNewDataAndRelogin moves to 10001, whose 700 coins become 701 with the one earned.
    EXPECT_THAT(Online(R"(
        await logins(1);
        const form = event(60014);
        print(user.GetUID(), await bind(1), await form, tools.GetTargetAccountData.coinCount);
        tools.UseNewDataAndRelogin();
        await logins(2);
        earn(1);
        print(user.GetUID(), user.Channel, tools.isFacebookReLogin, tools.isLocalDataDifferentCloud, isOpen(101));
        print(await new Promise(done => user.UnBindThridAccountSys(1, done)));)"),
                ElementsAre("10002 2 UIConfirMation 700", "10001 apple true false true", "true"));
    // The server no longer knows the Apple id, so the login falls back to the guest's.
    EXPECT_THAT(Online("await logins(1); print(user.GetUID(), user.Channel, user.IsHasLoginAppleId(), coins());"),
                ElementsAre("10001 guest false 701"));
}

TEST_F(LoginThread, DeletingTheDataLeavesOnlyTheServerType) {
    Serve();
    Online(R"(
        await logins(1);
        earn(5);
        native.PlayerPrefsComponent.SetInt('ServerTypeKey', 107);
        user.DeleteDataAndQuit();)");
    // Played offline so that the server cannot hand the account back: the user id is 0, the coins
    // are a new player's 500, and the stored 107 is still there.
    EXPECT_THAT(Offline(R"(
        const prefs = native.PlayerPrefsComponent;
        print(user.GetUID(), coins(), prefs.GetInt('ServerTypeKey'), ['10001', 'LogoutTimeStamp'].some(k => prefs.HasSetting(k)));)"),
                ElementsAre("0 500 107 false"));
}

}  // namespace
}  // namespace brannock
