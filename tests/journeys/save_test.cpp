/*
 * Checks that what a script changes in one run is found in the next, after a normal end as well as
 * after a SIGKILL. Lines and Start each launch a run over the same data folder, so a later report
 * can only come from the save. The scripts share a prelude whose report() prints the state as one
 * line to compare.
 */
#include <csignal>

#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;

const std::string kPrelude = R"(
    const user = native.TSDataExtensions.UserInfo(), counters = native.CounterManager.Instance;
    const report = () => print(user.UserData.NickName, user.Coins, user.Hammer, user.Life, user.Ulpreline > 0,
                               user.TimerTicketCount, counters.GetCounterIdValue(7), user.GetChatData('ann'));)";

// Coins go from 500 to 380, and lives from 5 to 5 - 3 + 1 = 3. The name and the chat text contain
// ';' and ':', which must come back unchanged.
const std::string kPlay = kPrelude + R"(
    user.UserData.NickName = 'Zoë;Wren:1';
    user.ChangeGoodsCount(1, -120, 0);
    user.ChangeGoodsCount(['10:3', '7:2', '33:2'], 0);
    user.ChangeGoodsCount(2, -3, 0);
    user.ChangeGoodsCount(2, 1, 0);
    counters.ChangeCounterValueAndRegister(7, 2, 5);
    user.SaveChatData('ann', 'hi;there');
    report();)";

const std::string kAfterPlay = "Zoë;Wren:1 380 3 3 true 2 7 hi;there";

class Save : public Journey {
protected:
    void ExpectEverythingToBeFound() {
        EXPECT_THAT(Lines(kPrelude + "report();", {"--clock", "1700000600"}), ElementsAre(kAfterPlay));
        // 87,000 seconds after the play is just over a day: the lives are back at 5 and the timed
        // goods have run out, whereas 600 seconds change nothing in the report.
        EXPECT_THAT(Lines(kPrelude + "report();", {"--clock", "1700087000"}),
                    ElementsAre("Zoë;Wren:1 380 3 5 false 0 7 hi;there"));
    }
};

TEST_F(Save, AQuitKeepsEverythingAndTimeGoesOn) {
    EXPECT_THAT(Lines(kPlay, {"--clock", "1700000000"}), ElementsAre(kAfterPlay));
    ExpectEverythingToBeFound();
}

TEST_F(Save, AKillInTheMidstOfSavingKeepsTheLastSave) {
    // The endless loop changes only TownInfo, which report() does not print, so the expected line
    // holds whichever round the kill interrupts.
    Script(kPlay + R"(
        await until(() => client.LocalStorage.LocalLastSavedVersion === client.LocalStorage.LocalVersion);
        print('saved');
        for (let i = 0; ; ++i) {
            user.TownInfo = String(i).repeat(1000);
            await frames(1);
        })");
    const auto client = Start({"--clock", "1700000000", "--real-time"});
    ASSERT_TRUE(client->WaitForLine("saved"));
    client->Signal(SIGKILL);
    EXPECT_EQ(client->Wait().status, 128 + SIGKILL);
    ExpectEverythingToBeFound();
}

// The one list is both a field and a map value. The element is added after the map was set and
// serialized, so both places must still notice the change.
TEST_F(Save, AModulesOwnListKeptInAMapOfListsSavesItsChangesInBoth) {
    const std::string prelude = R"(
        const user = client.LocalStorage.GetStorageByStorageKey('StorageUserInfo'), list = user.EquipedGoodsIdList;
        const report = () => print(user.EquipedGoodsIdList.Count, user.LimitOnceGoods.get(33).Count);)";
    EXPECT_THAT(Lines(prelude + R"(
        user.LimitOnceGoods.set(33, list);
        user.SerializeStorageData();
        list.Add(5);
        report();)"),
                ElementsAre("1 1"));
    EXPECT_THAT(Lines(prelude + "report();"), ElementsAre("1 1"));
}

}  // namespace
}  // namespace brannock
