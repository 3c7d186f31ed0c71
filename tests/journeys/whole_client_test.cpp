// Roads that cross every subsystem.
#include <csignal>
#include <thread>

#include "base/codec.h"
#include "base/number.h"
#include "base/random.h"
#include "dev_server/dev_server.h"
#include "support/journey.h"

namespace brannock {
namespace {

using dev_server::Backend;
using testing::ElementsAre;
using testing::HasSubstr;

// player is a function, so scripts ask for the user data at each use and do not hold on to an
// object from before an adoption. finish() takes a task through its three operations in the order
// they require. report() prints what the tests compare: coins, counter 7, whether good 3 is
// running, the open main tasks and the gate's skin.
const std::string kPlayer = R"(
    const tasks = native.GameTaskManager.Instance, map = native.MapManager, counters = native.CounterManager.Instance;
    const player = () => client.User.UserInfo;
    const logins = n => until(() => client.User.LoginTimes >= n && native.TSNetworkExtension.CheckClanServerStatus());
    const finish = id => (tasks.UpdateTask(id), tasks.OnGetRewardOver(id), tasks.OnConfirmOver(id));
    const gate = () => map.viewRoot.GetMapViewRoomByRoomID('Garden').GetObj('Gate').SkinObject.Name;
    const report = () => print(player().Coins, counters.GetCounterIdValueAndRegister(7), player().GetLimitedTime(3) > 0,
                               tasks.GetProcessingTaskIDs_mainTask().map(task => task.GameTaskID).join(), gate());
)";

class WholeClientThread : public Journey {
protected:
    WholeClientThread() { m_server.WriteOverlay(m_overlay.Root()); }

    std::vector<std::string> Online(const std::string& script) {
        return Lines(kPlayer + script, {"--real-time", "--network", "lan"});
    }
    // The lambda returns by value, so the caller gets a copy that stays unchanged while the server
    // goes on.
    dev_server::Account Account() {
        return m_server.WithBackend([](Backend& backend) { return backend.accounts.at(0); });
    }
    // What the save on the server comes to, as a new installation that adopts it reports it.
    std::vector<std::string> AdoptedElsewhere(const std::string& afterwards = "") {
        // With the local save gone, whatever the report shows can only have come from the server.
        remove_all(m_data.Root());
        // Adopting the save leads to a second login, hence logins(2), and the report waits five
        // more frames after it. The script in afterwards runs behind the report, so its changes
        // show only in the next adoption.
        return Online(R"(
            await logins(1);
            native.PublicTools.Instance.isLocalDataDifferentCloud = false;
            native.PublicTools.Instance.UseCloudDataAndRelogin();
            await logins(2);
            await frames(5);
            report();)" +
                      afterwards);
    }

    dev_server::DevServer m_server;
};

TEST_F(WholeClientThread, ATaskGoesFromTheScriptThroughTheHouseToTheServer) {
    // Good 13 is granted before task 101 is updated, and the 25 coins before its reward is taken,
    // which gives 500 + 25 = 525. The two subscriptions answer for the dialogs at which the
    // cutscene would otherwise wait, and both event promises exist before Play is called.
    EXPECT_THAT(Online(R"(
        await logins(1);
        finish(29999);
        player().ChangeGoodsCount(13, 1, 0);
        tasks.UpdateTask(101);
        print(map.HaveMapObj('Gate'));
        player().ChangeGoodsCount(1, 25, 0);
        tasks.OnGetRewardOver(101);
        tasks.OnConfirmOver(101);
        map.RefreshAllMapObj();
        await until(() => gate() === 'Gate_0');

        const hooks = native.TSCutsceneeExtensions;
        client.Event.Subscribe(native.OpenSetSkinUIEventArgs.EventId, () => hooks.UISetSkin2CutsceneHideEnd());
        client.Event.Subscribe(60014, () => hooks.UIDialogHideEnd());
        client.Base.GameSpeed = 8;
        const started = event(60030), ended = event(60031);
        native.CutsceneManager.Play('T_task101', false, 0, null);
        print(await started, await ended);
        report();)"),
                ElementsAre("true", "T_task101 T_task101", "525 0 false 102 Gate_0"));

    // Finishing 101 opened the main task 102 and the side task 901, and the server must know of
    // both.
    EXPECT_EQ(Account().lastTaskSync["taskMap"].ToString(), R"({"102":2,"901":2})");
    const auto upload = m_server.Requests("CSSyncPlayData").back();
    // Comparing the last upload's signature with the MD5 of the stored data shows that the server
    // kept exactly what was sent last.
    EXPECT_EQ(upload["sign"].AsText(), Md5(Account().playdata));
    EXPECT_THAT(Account().playdata, HasSubstr(R"("m_goodsCount":{"1":525)"));
}

TEST_F(WholeClientThread, WhatWasPlayedOfflineOrAfterAnAdoptionReachesTheNextInstallation) {
    // Runs offline: 200 single coins turn 500 into 700, and the first task is finished without the
    // server hearing of it.
    Lines(kPlayer + "for (let i = 0; i < 200; ++i) player().ChangeGoodsCount(1, 1, 0); finish(29999);");
    EXPECT_THAT(Online("await logins(1); report();"), ElementsAre("700 0 false 101 Gate_-1"));

    // The report still shows the 700 coins of the offline run, since the script passed in makes
    // its changes afterwards. Good 13 is needed to finish task 101.
    EXPECT_THAT(AdoptedElsewhere(R"(
        counters.SetCounterValue(7, 4);
        player().ChangeGoodsCount(['1:-50', '3:5000', '13:1'], 0);
        finish(101);)"),
                ElementsAre("700 0 false 101 Gate_-1"));
    // 700 - 50 = 650 coins, counter 4, good 3 running and task 102 open: the changes made after
    // the first adoption have reached the server in turn.
    EXPECT_THAT(AdoptedElsewhere(), ElementsAre("650 4 true 102 Gate_0"));
}

using WholeClient = Journey;

// The opening line of a run prints the round it loaded, or 'torn' if the coins or the filler do
// not belong to that round. In round 12, for example, there must be 512 coins and "12" repeated
// 20,000 times. Round 0 has no filler yet and is exempt from that part.
TEST_F(WholeClient, AKillAtAnyMomentLeavesAWholeSaveNoOlderThanTheLastWrite) {
    // A round changes the save in three places at once, and is printed when it has been written.
    const std::string rounds = kPlayer + R"(
        const storage = client.LocalStorage, filler = round => String(round).repeat(20000);
        let round = counters.GetCounterIdValueAndRegister(7);
        print(player().Coins === 500 + round && (round === 0 || player().TownInfo === filler(round)) ? round : 'torn');
        for (;;) {
            counters.SetCounterValue(7, ++round);
            player().ChangeGoodsCount(1, 1, 0);
            player().TownInfo = filler(round);
            await until(() => storage.LocalLastSavedVersion === storage.LocalVersion);
            print(round);
            print('saving');
        })";
    Script(rounds);
    int lastWritten = 0;
    for (int kill = 0; kill < 6; ++kill) {
        // The frame limit is set so high that the kill ends the run and not the limit.
        const auto client = Start({"--frames", "2000000000"});
        // "saving" follows the number of a finished round, so at least one written round has been
        // printed before the kill.
        ASSERT_TRUE(client->WaitForLine("saving"));
        // A random delay of up to 30 ms lets the six kills fall at different points of the
        // following saves.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 30'000)));
        client->Signal(SIGKILL);

        std::vector<std::string> lines = client->Wait().lines;
        // Leaves only numbers: first the round that was loaded, last the round known to be
        // written.
        std::erase(lines, "saving");
        // At least, not equal: a save may have been completed just before the kill without its
        // number being printed. 'torn' does not parse, becomes -1 and fails.
        ASSERT_GE(TryParse<int>(lines.front()).value_or(-1), lastWritten) << lines.front();
        lastWritten = Parse<int>(lines.back());
    }
}

}  // namespace
}  // namespace brannock
