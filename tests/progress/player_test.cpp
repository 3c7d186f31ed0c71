/*
 * Checks the player's goods, lives, timed goods, counters and profile against a real save, with
 * the device clock moved by hand. A change made through UserInfo is followed into up to three
 * places: the value read back, the goods event that script hears, and the journal or the save
 * text. The fixture writes its tables and sets the journal before booting, then lets script
 * subscribe to goods events. Within a test the state carries over from step to step, so the order
 * of the statements is part of the expected numbers.
 */
#include "base/date_time.h"
#include "data/storage/storage_component.h"
#include "progress/counters/counter_manager.h"
#include "progress/player/triangle.h"
#include "progress/player/user_info.h"
#include "support/client_test.h"
#include "support/journal.h"
#include "support/tables.h"

namespace brannock::progress {
namespace {

using Client = core::BrannockGameClient;
using testing::ElementsAre;
using testing::HasSubstr;

// The ConfStore row with id 905 and price 499 is the one store entry that the tests look up. Both
// the tables and the journal option have to be in place before Boot; `heard` then gathers events
// as "id:count" text.
class PlayerState : public ClientTest {
protected:
    void SetUp() override {
        WriteSampleTables(m_resources.Root(),
                          R"({"ConfStore_0": {"layout": "ConfStore", "rows": [{"id": 905, "Price": 499}]}})");
        m_options.journal = m_journal.File();
        Boot();
        Frames(2);
        Eval(R"(var user = native.TSDataExtensions.UserInfo(), heard = [];
                client.Event.Subscribe(native.GoodsCountEventArgs.EventId, (_, e) => heard.push(e.GoodsID + ':' + e.Count)))");
    }

    // The version of the local save tells whether something was saved, so tests compare it before
    // and after a call.
    static uint64_t Version() { return Client::LocalStorage->LocalVersion(); }
    // Moves the device clock without running a frame, so anything that changes after it comes from
    // reading the time and not from an update.
    static void Wait(int seconds) { DeviceClock::Step(seconds); }
    // The goods events since the last call.
    std::string Heard() {
        // A frame of zero length delivers waiting events without letting time pass. `splice(0)`
        // then returns the list and empties it in one step.
        Frames(1, 0);
        return Eval("heard.splice(0).join(' ')");
    }
    // Reads the newest Goods event and joins the requested values with spaces. A key that the
    // event lacks gives an empty string, which shows as a trailing space when it is the last one.
    std::string LastReport(std::initializer_list<const char*> keys) const {
        std::vector<std::string> values;
        for (const char* key : keys) values.push_back(FromJson<std::string>(m_journal.Events("Goods").back()[key]));
        return Join(values, " ");
    }

    Journal m_journal{m_data / "journal"};
};

TEST_F(PlayerState, ANewPlayerGetsTheDefaults) {
    EXPECT_EQ(Eval("[user.Coins, user.Life, user.TicketNew, user.Level, user.UserData.ReNameChanceLeft].join()"),
              "500,5,10,1,1");
    EXPECT_EQ(m_journal.Events("Goods").size(), 3u);
    EXPECT_EQ(m_log.Count(R"("headicon":"1/)" + *Player().UserData().GetHeadID()), 1);
    // Starting on level 1 is not a change of level, so nothing may be sent for it.
    EXPECT_EQ(m_log.Count("CSWsChangeLevel"), 0);
    EXPECT_EQ(m_log.Count("重置每日破产补助次数"), 1);
}

TEST_F(PlayerState, ChangesOfGoodsAreStoredAnnouncedAndReported) {
    // The rows run in order on one player. Coins may fall below zero: 500 - 600 = -100. Setting
    // the same value twice announces it twice. Adding lives at the full 5 announces nothing, so
    // only the step to 4 is heard. The 2 of "3:2" comes to 7200 seconds, and while it runs Life
    // reads 5 despite the 4. In the last row '4:2' is applied before the malformed '5' throws, and
    // '6:1' is never reached.
    const struct {
        const char *script, *result, *events;
    } cases[] = {
        {"user.ChangeGoodsCount(1, 0, 7); user.ChangeGoodsCount(999, 1, 7); user.Coins", "500", ""},
        {"var ok; user.ChangeGoodsCount(1, -600, 7, null, x => ok = x); ok + ' ' + user.Coins", "true -100", "1:-100"},
        {"user.SetGoodsCount(1, 50); user.SetGoodsCount(1, 50); user.IsEnough(1, 51)", "false", "1:50 1:50"},
        {"user.ChangeGoodsCount(2, 2, 7); user.ChangeGoodsCount(2, -1, 7); user.Life", "4", "2:4"},
        {"user.ChangeGoodsCount('3:2', 7); user.Ullife + ' ' + user.Life", "7200 5", "3:7200"},
        {"user.ChangeGoodsCount(3, -9, 7); user.Ullife", "7200", "3:-9"},
        {"user.ClearPropTimeSpan(3); user.HasTimeLimitedGoods(3)", "false", "3:0"},
        {"try { user.ChangeGoodsCount(['4:2', '999:1', '5', '6:1'], 7) } catch { user.Preline }", "2", "4:2"}};
    for (const auto& [script, result, events] : cases) {
        EXPECT_EQ(Eval(script), result) << script;
        EXPECT_EQ(Heard(), events) << script;
    }
    Eval("user.ChangeGoodsCount(1, 100, 7, ['GoodsID', 'x', 'from', 'shop', 'odd'])");
    EXPECT_EQ(LastReport({"GoodsID", "ChangeCount", "CurrentCount", "GoodsChangeType", "from", "odd"}),
              "1 100 150 7 shop ");
}

TEST_F(PlayerState, LivesComeBackOneAfterTheOther) {
    Player().ChangeGoodsCount(DataConst::Life, -7, 0);
    // Lives are not cut off at zero: 5 - 7 = -2, and the refill of five below then leads to 3.
    EXPECT_EQ(Player().Life(), -2);
    Player().RecoverFullLife();
    Wait(1);
    EXPECT_EQ(Player().Life(), 3);
    // One second of the 1800 that a life takes has passed.
    EXPECT_EQ(Player().LifeRecoverCD(), 1799);
    Wait(1799);
    EXPECT_EQ(Player().Life(), 4);
    // What is kept is the moment at which all lives are back, not their number. One missing life
    // has 1800 s to go; at 600 s a life the same span means three missing, so Life reads 5 - 3 =
    // 2.
    DataConst::RevocerTimeSec = 600;
    EXPECT_EQ(Player().Life(), 2);
    Player().ChangeGoodsCount(DataConst::Life, INT_MAX, 0);
    // The huge addition stops at the maximum of 5 and does not overflow.
    EXPECT_EQ(Player().Life(), 5);
    // Infinite lives for as long as an end time can say, not an end before the start.
    Player().ChangeGoodsCount(DataConst::Ullife, INT_MAX, 0);
    EXPECT_EQ(Player().GetLimitedTime(DataConst::Ullife), INT_MAX - DeviceClock::UnixSeconds());
    // No number of lives can be worked out from a recovery time of zero, so reading Life has to
    // raise an error.
    DataConst::RevocerTimeSec = 0;
    EXPECT_EQ(ErrorOf([] { Player().Life(); }), ErrorKind::InvalidOperation);
}

TEST_F(PlayerState, ReadingACountdownChangesNothing) {
    Player().ChangeGoodsCount(DataConst::Ulpreline, 100, 0);
    Player().GetLimitedTime(DataConst::Ullife);
    const uint64_t before = Version();
    Wait(40);
    // 100 s less the 40 s waited leaves 60. The other two were never started and stay at 0 rather
    // than turning negative.
    EXPECT_EQ(Eval("[user.Ulpreline, user.Ullife, user.LifeRecoverCD].join()"), "60,0,0");
    EXPECT_EQ(Version(), before);
    Player().ChangeGoodsCount(DataConst::Ulpreline, 600, 0);
    // New time is added to what is left: 60 + 600 = 660 s from now, with the start moved to the
    // present.
    EXPECT_THAT(*Player().UserData().PropTimeSpanInfo(),
                HasSubstr(fmt::format(R"("7":{{"field1":{},"field2":{}}})", DeviceClock::UnixSeconds(),
                                      DeviceClock::UnixSeconds() + 660)));
}

TEST_F(PlayerState, TimeAndCountersFollowASwitchOfSaves) {
    CounterManager::Instance().RegisterCounterId(7, 1);
    Player().ChangeGoodsCount(DataConst::Ulpreline, 100, 0);
    const auto cloud = MakeRef<data::StorageUserInfo>();
    cloud->PropTimeSpanInfo.Set(
        fmt::format(R"({{"info":{{"8":{{"field1":1,"field2":{}}}}}}})", DeviceClock::UnixSeconds() + 50));
    cloud->GlobalCounter().Set(7, 30);
    Client::LocalStorage->CoverData(*cloud);
    // Without this call the player could go on with the time spans of the former save; afterwards
    // good 7 has no time left and good 8 has the 50 s of the cloud save.
    Player().ReloadData();

    Player().ChangeGoodsCount(DataConst::Ulprerainbow, 5, 0);
    EXPECT_EQ(Eval("[user.Ulpreline, user.Ulprebomb, user.Ulprerainbow].join()"), "0,50,5");
    // The cloud value 30 wins over the 1 with which the counter was registered before the switch.
    EXPECT_EQ(CounterManager::Instance().GetCounterIdValue(7), 30);
    // Text that is not valid JSON counts as no time at all. It is logged and not thrown, so both
    // reads give 0.
    EXPECT_EQ(Eval("user.PropTimespanInfo = '{oops'; user.Ulprebomb + user.Ulprebomb"), "0");
    EXPECT_GE(m_log.Count("time spans cannot be read"), 1);
}

TEST_F(PlayerState, ExpiringGoodsGoSoonestFirstAndEveryRemovalIsSaved) {
    const int now = static_cast<int>(DeviceClock::UnixSeconds());
    Eval("user.ChangeGoodsCount(36, 600, 0); user.ChangeGoodsCount(33, 2, 0)");
    auto& tickets = Player().GetLimitOnceGoods(DataConst::TimerTicket);
    // A ticket lasts a day, 86400 s, and the 600 bought with good 36 are added on top, giving
    // 87000. Each unit has an entry of its own.
    EXPECT_THAT(tickets.Items(), ElementsAre(now + 87000, now + 87000));

    // The end times are deliberately out of order, so a removal cannot simply take the first
    // entry.
    tickets.Assign({now + 7200, now + 5, now + 1800, now + 9});
    const uint64_t before = Version();
    Player().RemoveLimitOnceGoodsByCount(DataConst::TimerTicket, -1);
    EXPECT_EQ(Version(), before + 1);
    Wait(9);
    // Only the entries at 1800 and 7200 are left. The one at now + 9 is gone too, since a ticket
    // is over in the very second in which its time is reached.
    EXPECT_EQ(Player().TimerTicketCount(), 2);
    EXPECT_EQ(LastReport({"ChangeCount", "CurrentCount", "GoodsChangeType"}), "1 2 53");
    // Taking 3600 s off leaves 1800 - 3600 below zero and 7200 - 3600 = 3600, so one ticket
    // survives. The 60 is the change type that the report below repeats.
    EXPECT_EQ(Eval("user.ChangeLimitOnceGoodsRemainTime(33, -3600, 60) + ' ' + user.GetGoodsCount(33)"), "1 1");
    EXPECT_EQ(LastReport({"GoodsChangeType"}), "60");
    EXPECT_THAT(Player().UserData().SerializeStorageData(), HasSubstr(fmt::format(R"("33":[{}])", now + 3600)));
    // One entry in the save for each unit, however many additions bring them.
    EXPECT_EQ(ErrorOf([] { Player().ChangeGoodsCount(DataConst::TimerTicket, 100'000, 0); }), ErrorKind::Argument);
    // One ticket is still there, so 99,999 more fill the limit of 100,000 exactly, and a single
    // further one is refused without altering the list.
    Player().ChangeGoodsCount(DataConst::TimerTicket, 99'999, 0);
    EXPECT_EQ(ErrorOf([] { Player().ChangeGoodsCount(DataConst::TimerTicket, 1, 0); }), ErrorKind::Argument);
    EXPECT_EQ(Player().GetLimitOnceGoods(DataConst::TimerTicket).Count(), 100'000);
}

TEST_F(PlayerState, AnExpiryListThatAScriptHoldsIsTheOneSaved) {
    const int now = static_cast<int>(DeviceClock::UnixSeconds());
    // `kept` is fetched before the tickets are added and is still the live list afterwards, so its
    // RemoveAt must show in the player's count and in the saved text.
    Eval(
        "var kept = user.TimerTicketList; user.ChangeGoodsCount(33, 2, 0); user.ChangeLimitOnceGoodsRemainTime(33, 60, "
        "0);"
        "kept.RemoveAt(0)");
    EXPECT_EQ(Player().TimerTicketCount(), 1);
    EXPECT_THAT(Player().UserData().SerializeStorageData(), HasSubstr(fmt::format(R"("33":[{}])", now + 86460)));
    const uint64_t before = Version();
    Player().RemoveLimitOnceGoods(DataConst::TimerTicket, now);
    // The remaining ticket ends at now + 86460 and not at now, yet the call still saves, and does
    // so once.
    EXPECT_EQ(Version(), before + 1);
}

TEST_F(PlayerState, TheProfileAndTheCountersKeepTheirRules) {
    // Rows share one script, so `counters` lives on from the row that creates it. The 512 is 2 to
    // the 9th, which fits 31 levels to an entry: 40 = 31 + 9. Setting an unregistered counter has
    // no effect, and reading it gives the lowest int. A second registration keeps the first value,
    // 5. Counter 8 wraps around: 2 + 2147483647 becomes -2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {"user.NewUserLayer = 3; user.NewUserLayer = 1; user.MaxNewUserLayer", "3"},
        {"user.SaveHellUseLevelList(40); user.AdvancedUseLevelList.get(1)", "512"},
        {"user.SaveHellUseLevelList(40); user.IsInHellUseLevelList(40)", "false"},
        {"[4, 7, 7, 10, 23].forEach(id => user.AddEquipedGoodsId(id)); user.ClearEquipedGoodsIdList();"
         "[...user.EquipedGoodsIdList].join()",
         "7,23"},
        {"[905, 905, 906].forEach(id => user.AddLimitBuyTimes(id)); user.GetLimitBuyTimes(905) + ' ' + "
         "user.MaxStorePrice()",
         "2 499"},
        {"JSON.stringify([user.GetBubbbleCountBaseID('a'), user.GetActivityDataBaseActivityType('a'), "
         "user.GetChatData('a')])",
         R"([-1,null,""])"},
        {"user.RefreshContactList(['a', 'a']); user.AddToContactList('b'); user.GetChatContactList().join()", "a,a,b"},
        {"var old = native.DataManager.Instance.userInfo; old.AddSkin(1, 2, 'x'); old.HasSkin(5) + ' ' + old.Level",
         "false 1"},
        {"var counters = new native.CounterManager(); counters.SetCounterValue(7, 1); counters.GetCounterIdValue(7)",
         "-2147483648"},
        {"counters.RegisterCounterId(7, 5); counters.RegisterCounterId(7, 9); counters.GetCounterIdValue(7)", "5"},
        {"counters.ChangeCounterValueAndRegister(8, 2, 2147483647); var out = {}; counters.TryGetCounterIdValue(8, "
         "out); out.value",
         "-2147483647"},
        {"[counters.ResetCounterValue(7), counters.UnRegisterCounterId(7), counters.ResetCounterValue(7)].join()",
         "true,true,false"}};
    for (const auto& [script, result] : cases) EXPECT_EQ(Eval(script), result) << script;

    // Boot may already have sent this message, so the count is taken first and only the difference
    // is checked.
    const int switches = m_log.Count("CSWsFirebaseSwitch");
    Eval("user.Level = 4; user.Level = 4; user.NoticeState = false; user.NoticeState = true");
    // Assigning the same level again is still sent, whereas the two assignments to NoticeState add
    // just one switch message.
    EXPECT_EQ(m_log.Count(R"("level":4)"), 2);
    EXPECT_EQ(m_log.Count("CSWsFirebaseSwitch"), switches + 1);
}

TEST(Triangle, ReadsWhatItCan) {
    // A part that is not a number leaves its field at the default, so "5:x" becomes 5, 0, 0. With
    // four parts the whole entry falls back to defaults and still keeps its place in the list.
    EXPECT_THAT(Triangle<>::ParseList("1:2:3,5:x,1:2:3:4"),
                ElementsAre(Triangle<>{1, 2, 3}, Triangle<>{5}, Triangle<>{}));
    EXPECT_EQ((Triangle{5, 3}).ToString(), "5:3:0");

    // A type with its own ToString shows that references are printed through it; a null one, as in
    // the first triangle below, prints as nothing after the last colon.
    struct Named : Object {
        std::string ToString() const { return "n"; }
    };
    EXPECT_EQ((Triangle<std::string, double, Ref<Named>>{"a", 1.5}).ToString(), "a:1.5:");
    EXPECT_EQ((Triangle<Ref<Named>, bool, int64_t>{MakeRef<Named>(), true, -1}).ToString(), "n:true:-1");
}

}  // namespace
}  // namespace brannock::progress
