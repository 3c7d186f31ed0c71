// Game-wide constants: the economy, limits, and the ids of the main goods.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

struct SystemConfigColumns : Columns {
    int Resolution_Low = Column("Resolution_Low");  // Per cent.
    int FailedNumLimit = Column("FailedNumLimit");
    int ad_taskGoldMax = Column("ad_taskGoldMax");
    int ad_taskGoldMin = Column("ad_taskGoldMin");
    int FRIENDS_NUM_LIMIT = Column("FRIENDS_NUM_LIMIT");
    int FRIENDS_BLOCK_LIST_LIMIT = Column("FRIENDS_BLOCK_LIST_LIMIT");
    int FRIENDS_DAILY_GET_LIMIT = Column("FRIENDS_DAILY_GET_LIMIT");
    std::string FRIENDS_PRESENT_REWARD = Column("FRIENDS_PRESENT_REWARD");
    int Level_Victory_Reward_Goods = Column("Level_Victory_Reward_Goods");
    int Level_Consume_Reward_Goods = Column("Level_Consume_Reward_Goods");
    int Box_Everyday_Number = Column("Box_Everyday_Number");
    int Box_Everyday_Reset_Time = Column("Box_Everyday_Reset_Time");
    IntList Box_First_Default = Column("Box_First_Default");
    int GameTimes = Column("GameTimes");
    int MaxMailCount = Column("MaxMailCount");
    int BoyFriendInitialCollectLimit = Column("BoyFriendInitialCollectLimit");
    int TicketsPrice = Column("TicketsPrice");
    TextList GetSingGiftBagReward = Column("GetSingGiftBagReward");
    int User_EveryDayBox_Max = Column("User_EveryDayBox_Max");
    int ElementCollectAutoOpenRank = Column("ElementCollectAutoOpenRank");
    int LevelSettleAccountOpenRank = Column("LevelSettleAccountOpenRank");
    int AddMovesLimitCount = Column("AddMovesLimitCount");
    int AddMovesStartCount = Column("AddMovesStartCount");
    int TicketOnceBuyNum = Column("TicketOnceBuyNum");
    int TicketOriginalNum = Column("TicketOriginalNum");
    int AllianceRankContinueScoreMax = Column("AllianceRankContinueScoreMax");
    int AlliancePassLevelAddScroe = Column("AlliancePassLevelAddScroe");
    int CacheLifeSaveLimit = Column("CacheLifeSaveLimit");
    int GoldLevelMul = Column("GoldLevelMul");
    int RocketToGold = Column("RocketToGold");
    int BoomToGold = Column("BoomToGold");
    int RainbowToGold = Column("RainbowToGold");
    int HandbookOutputMaxCapacity = Column("HandbookOutputMaxCapacity");
    IntList SlotRollTime = Column("SlotRollTime");
    int SlotRollTweenTime = Column("SlotRollTweenTime");
    int SlotRollSpeed = Column("SlotRollSpeed");
    int CoinOriginalNum = Column("CoinOriginalNum");
    int LifeMaxNum = Column("LifeMaxNum");
    int OneMulMaxNTicket = Column("OneMulMaxNTicket");
    int OneTicketRecoverSeconds = Column("OneTicketRecoverSeconds");
    int EnterLevelBaseCostCoinNum = Column("EnterLevelBaseCostCoinNum");
    int LevelFinishCoin = Column("LevelFinishCoin");
    int TicketOutPutCoin = Column("TicketOutPutCoin");
    int TimingOutPutCoin = Column("TimingOutPutCoin");
};
using ConstBrannockSystemConfig = ConstantTable<"ConstBrannockSystemConfig", SystemConfigColumns>;

struct GoodsIdColumns : Columns {
    int Coin = Column("Coin");
    int Life = Column("Life");
    int Ullife = Column("Ullife");
    int Preline = Column("Preline");
    int Prebomb = Column("Prebomb");
    int Prerainbow = Column("Prerainbow");
    int Ulpreline = Column("Ulpreline");
    int Ulprebomb = Column("Ulprebomb");
    int Ulprerainbow = Column("Ulprerainbow");
    int FiveStepTicket = Column("FiveStepTicket");
    int SlotCoin = Column("SlotCoin");
};
using ConstBrannockGoodsId = ConstantTable<"ConstBrannockGoodsId", GoodsIdColumns>;

}  // namespace brannock::tables
