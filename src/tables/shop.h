// Goods, the shop, gifts, offers and furniture suits.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes what can be owned and how it is sold: goods, shop entries, gifts, cards, offers and
// furniture suits. Goods say how they are counted, and the other rows mostly carry ids, prices and
// reward lists. Links between rows are plain numbers that the compiler can't tell apart, so the
// name of the member is the only sign of which table an id belongs to.
struct GoodsColumns : Columns {
    int id = Column("id");
    std::string Name = Column("Name");
    std::string Description = Column("Description");
    std::string Icon = Column("Icon");
    std::string TranslucentIcon = Column("TranslucentIcon");
    int GiftQuality = Column("GiftQuality");
    // Check this before showing or adding an amount, because the same number means a count for one
    // good and units of time for another.
    int ConsumeType = Column("ConsumeType");  // 2: a time span; 4: expiring units; else a count.
    // With type 2 and 1800 here, three units last 3 * 1800 = 5400 seconds. The product can outgrow
    // an int when the number of units is large, so use a wider type for big amounts.
    int ConsumeNum = Column("ConsumeNum");    // The seconds of one unit.
    int GoodsType = Column("GoodsType");
    int SettleAmount = Column("SettleAmount");
};
using ConfGoods = Table<"ConfGoods", GoodsColumns>;

struct GoodsValueColumns : Columns {
    int id = Column("id");
    int CoinNum = Column("CoinNum");
};
using ConfGoodsValue = Table<"ConfGoodsValue", GoodsValueColumns>;

struct StoreColumns : Columns {
    int id = Column("id");
    int State = Column("State");
    // Whole numbers only, while OriginalPrice and DisCount are float. Comparing an int price with
    // a float one converts the int, and a decimal such as 4.99 has no exact float value, so don't
    // test the two for equality.
    int Price = Column("Price");
    // The two platforms have separate product ids for one entry, so code that talks to a store
    // must pick the member that fits the platform it runs on.
    std::string ProductIdIOS = Column("ProductIdIOS");
    std::string ProductIdGoogle = Column("ProductIdGoogle");
    std::string Name = Column("Name");
    std::string Icon = Column("Icon");
    TextList Content = Column("Content");
    int NoAd = Column("NoAd");
    float OriginalPrice = Column("OriginalPrice");
    float DisCount = Column("DisCount");
    int Type = Column("Type");
    int SaleType = Column("SaleType");
    std::string More = Column("More");
    std::string Bonus = Column("Bonus");
    int Rank = Column("Rank");
    std::string CornerIcon = Column("CornerIcon");
    int IsCoinSale = Column("IsCoinSale");
    int IconScale = Column("IconScale");
    int condition = Column("condition");
};
// Switched to "ConfStore_<pay stage>" once there is a player.
using ConfStore = Table<"ConfStore", StoreColumns>;

struct StoreBestShowColumns : Columns {
    int id = Column("id");
    // Two lists and a single id make up this row; the lists may differ in length, so don't walk
    // them with one index.
    IntList activityStoreID = Column("activityStoreID");
    IntList packageIDs = Column("packageIDs");
    int FiveStepID = Column("FiveStepID");
};
using ConfStoreBestShow = Table<"ConfStoreBestShow", StoreBestShowColumns>;

struct GiftColumns : Columns {
    int id = Column("id");
    // Entries are text here but int in RandomGiftGoods, so the two lists can't go through the same
    // reading code.
    TextList GiftGoods = Column("GiftGoods");
    IntList RandomGiftGoods = Column("RandomGiftGoods");
    IntList RandomConditon = Column("RandomConditon");
};
using ConfGift = Table<"ConfGift", GiftColumns>;

struct GiftRewardsColumns : Columns {
    int id = Column("id");
    int GiftType = Column("GiftType");
    std::string GiftContent = Column("GiftContent");
    std::string GiftIcon = Column("GiftIcon");
};
using ConfGiftRewards = Table<"ConfGiftRewards", GiftRewardsColumns>;

struct MonthlyCardColumns : Columns {
    int id = Column("id");
    std::string Name = Column("Name");
    int Type = Column("Type");
    // A list of text entries, whereas the Reward of the free reward row below is a single string.
    TextList Day_reward = Column("Day_reward");
    int Times = Column("Times");
    std::string Discount = Column("Discount");
};
using ConfMonthlyCard = Table<"ConfMonthlyCard", MonthlyCardColumns>;

struct MonthlyCardFreeRewardColumns : Columns {
    int id = Column("id");
    std::string Reward = Column("Reward");
    int CD = Column("CD");
};
using ConfMonthlyCardFreeReward = Table<"ConfMonthlyCardFreeReward", MonthlyCardFreeRewardColumns>;

struct PremiumFirstPurchaseColumns : Columns {
    int id = Column("id");
    int day = Column("day");
    int StoreID = Column("StoreID");
    TextList Content = Column("Content");
    std::string Icon = Column("Icon");
};
using ConfPremiumFirstPurchase = Table<"ConfPremiumFirstPurchase", PremiumFirstPurchaseColumns>;

struct PremiumFirstPurchaseDataColumns : Columns {
    int id = Column("id");
    // Three members here hold store ids and have the same type, so passing one in place of another
    // compiles without a word.
    int StoreID = Column("StoreID");
    int BuyStoreID = Column("BuyStoreID");
    int BeforeStoreID = Column("BeforeStoreID");
    int Count = Column("Count");
    int MaxPrice = Column("MaxPrice");
};
using ConfPremiumFirstPurchaseData = Table<"ConfPremiumFirstPurchaseData", PremiumFirstPurchaseDataColumns>;

struct ProductPushColumns : Columns {
    int id = Column("id");
    int Condition = Column("Condition");
    int LibraryID = Column("LibraryID");
    int UIType = Column("UIType");
};
using ConfProductPush = Table<"ConfProductPush", ProductPushColumns>;

struct ProductPushIDLibraryColumns : Columns {
    int id = Column("id");
    // Two fixed members, so a row can name at most two products; a third needs a new column and a
    // change in the code that reads them.
    int ProductID1 = Column("ProductID1");
    int ProductID2 = Column("ProductID2");
};
using ConfProductPushIDLibrary = Table<"ConfProductPushIDLibrary", ProductPushIDLibraryColumns>;

struct FurnitureSuitsColumns : Columns {
    int id = Column("id");
    // A string, like the id of a room in the house tables, and not the int num that areas use.
    std::string RoomId = Column("RoomId");
    std::string EntryIcon = Column("EntryIcon");
    std::string SuitIcon = Column("SuitIcon");
    std::string SuitName = Column("SuitName");
    std::string SuitDetail = Column("SuitDetail");
    IntList Furniture = Column("Furniture");
    int SuitOrder = Column("SuitOrder");
    bool isOpen = Column("isOpen");
};
using ConfFurnitureSuits = Table<"ConfFurnitureSuits", FurnitureSuitsColumns>;

struct FurnitureSuitMultipleColumns : Columns {
    int id = Column("id");
    // A list whose length the type doesn't fix, so check that both ends of an interval are there
    // before reading them.
    IntList levelInterval = Column("levelInterval");
    int FurnitureSuitsLimit = Column("FurnitureSuitsLimit");
    int FirstLevel = Column("FirstLevel");
};
using ConfFurnitureSuitMultiple = Table<"ConfFurnitureSuitMultiple", FurnitureSuitMultipleColumns>;

struct FurnitureSuitStoreColumns : Columns {
    int id = Column("id");
    int SkinId = Column("SkinId");
    // The price belongs to one skin within a suit, as the row names both SkinId and
    // FurnitureSuitsId.
    int Price = Column("Price");
    int FurnitureSuitsId = Column("FurnitureSuitsId");
};
using ConfFurnitureSuitStore = Table<"ConfFurnitureSuitStore", FurnitureSuitStoreColumns>;

// Three tables share this layout. Two of them have a number in their name, and since that name is
// a template argument, a table for another number needs its own alias or has to be chosen at run
// time.
struct ActFurnitureSuitColumns : Columns {
    int id = Column("id");
    int SuitID = Column("SuitID");
};
using ConfActFurnitureSuit = Table<"ConfActFurnitureSuit", ActFurnitureSuitColumns>;
using ConfActFurnitureSuit3000001 = Table<"ConfActFurnitureSuit3000001", ActFurnitureSuitColumns>;
using ConfActFurnitureSuit3100001 = Table<"ConfActFurnitureSuit3100001", ActFurnitureSuitColumns>;

}  // namespace brannock::tables
