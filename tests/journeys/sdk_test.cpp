/*
 * Drives the shop, the ads and the notifications from a script and checks both sides: the events
 * and callbacks that reach the script, and the calls and reports that the client records in a
 * journal. The script's printed lines prove the order of events, the journal proves the arguments.
 * Runs within one test share their data, so an order left open in one can be picked up in the
 * next.
 */
#include "base/text.h"
#include "support/journal.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SdkJourney : public Journey {
protected:
    std::vector<std::string> Run(const std::string& script) {
        return Lines("const shop = native.VekPComponent;" + script, {"--journal", m_journal.File()});
    }

    // Lies in the data folder; Run passes its path to each client it starts, and the tests read it
    // after the run has ended.
    Journal m_journal{m_data / "journal.jsonl"};
};

TEST_F(SdkJourney, AScriptBuysWatchesAnAdAndSetsAReminder) {
    // Each wait lets the next step begin only when the last has finished: the product is consumed
    // after verification, and the ad is shown after event 60044 reports it loaded. The reward must
    // arrive between 60043 and 60040.
    EXPECT_THAT(Run(R"(
        shop.PaymentResultCallBack = result => print('paid', result.Price, result.Status);
        shop.Purchase('gold', '12,offer');
        const order = await new Promise(resolve => shop.OrderVerifyResultCallBack = resolve);
        print('verified', order.Status === native.PaymentResult.VERIFY_SUCCESS);
        shop.FinishProductItem(order.ProductID, true);
        shop.Clear();

        const ads = native.QuorraComponent;
        for (const id of [60040, 60043, 60044]) client.Event.Subscribe(id, (_, e) => print(e.Id, e.Data.PositionId));
        client.Event.Subscribe(native.QuorraRewardEventArgs.EventId, (_, e) => print('reward', e.Data.RewardAmount));
        ads.LoadAd('1219');
        await event(60044);
        ads.DisplayAd('1219');
        await event(60040);

        native.TSLocalNotificationExtension.SendNotification('Lives', 'Full again', 600);
        await frames(2);
        native.TSLocalNotificationExtension.CancelAllNewNotifications();)"),
                ElementsAre("paid 499 1", "verified true", "60044 1219", "60043 1219", "reward 1", "60040 1219"));

    std::vector<std::string> store = m_journal.Calls("com.vekpsdk.www.VekPSDK");
    // The list below is compared call by call and in order, so the calls that report the user id
    // are taken out first and may occur anywhere, in any number.
    std::erase_if(store, [](const std::string& call) { return call.starts_with("updateUserId"); });
    EXPECT_THAT(store,
                ElementsAre(R"(setEngineSDKVer["6.0.4"])", StartsWith("init["), R"(getSDKApi["google"])",
                            StartsWith(R"(getProductItemsInfo["<android.app.Activity>","{\"target\":[\"gold\"]}")"),
                            "setDebugMissOrder[false]",
                            StartsWith(R"(pay["<android.app.Activity>","gold","1",499,"12,offer",)"),
                            R"(finishProduct["gold",true])"));
    // Order and further calls do not matter here; it is enough that the reminder was scheduled and
    // that the cancellation was passed on.
    EXPECT_THAT(m_journal.Calls("notifications"),
                testing::IsSupersetOf(
                    {StartsWith(R"(Schedule[1,"game_channel0","Lives","Full again",)"), StartsWith("CancelAll[]")}));

    const std::vector<Json> reports = m_journal.Events("Purchase_Result_2");
    ASSERT_EQ(reports.size(), 2u);
    // The purchase was made with '12,offer'; the part before the comma is reported as the store
    // id.
    EXPECT_EQ(reports[0]["storeId"].AsText(), "12");
    EXPECT_EQ(reports[1]["type"].AsText(), "1");
    // The first of the 27 common parameters, "userID", is among the report's own twelve.
    std::vector<std::string> keys;
    for (const auto& [key, value] : reports[1].Members()) keys.emplace_back(key);
    ASSERT_EQ(keys.size(), 12u + 26);
    EXPECT_THAT(keys, testing::Contains("userID"));
    // The first twelve keys are the report's own. What follows is the common set in its fixed
    // order, 26 keys rather than 27 because a key appears only once in a report.
    EXPECT_EQ(Join(std::span(keys).subspan(12), " "),
              "UID playerid GameVersion CurAssetVersion NetworkReachability GameLevel CurTaskID Coin Life Ticket "
              "TicketNew CacheLife TimerTicket Clover Star AllianceID AdvancedLevel AdvancedCurrentLevel "
              "LimitLevelNumber 30 37 PayStage UserStage PlayingSecondTicks DebugUser DeviceId");
    EXPECT_EQ(reports[1]["Coin"].AsText(), "500");
}

TEST_F(SdkJourney, ALostOrderIsReissuedInTheNextRun) {
    // With SetDebugMissOrder(true) the verification callback must stay silent for ten frames, so
    // nothing is printed and the order remains unfinished.
    EXPECT_THAT(Run(R"(
        shop.OrderVerifyResultCallBack = () => print('verified');
        shop.SetDebugMissOrder(true);
        shop.Purchase('gold', '');
        await frames(10);)"),
                ElementsAre());
    EXPECT_EQ(m_journal.ArgumentsOf("OpenBatterySettings").size(), 1u);

    // The callback is set before ReissuePurchase is called, so an immediate answer is not missed.
    // The first round returns the lost order and finishes it; the second must then return an empty
    // list.
    EXPECT_THAT(Run(R"(
        const reissue = () => new Promise(resolve => (shop.ReissueVerifyResultCallBack = resolve, shop.ReissuePurchase()));
        for (const order of await reissue()) print(order.productID), shop.FinishProductItem(order.productID, true);
        print((await reissue()).length);)"),
                ElementsAre("gold", "0"));
    // The count drops from 1 to 0: the journal covers the latest run only, and the settings are
    // not opened again on the same data.
    EXPECT_EQ(m_journal.ArgumentsOf("OpenBatterySettings").size(), 0u);
}

}  // namespace
}  // namespace brannock
