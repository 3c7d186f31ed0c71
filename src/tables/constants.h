// Game-wide constants: the economy, limits, and the ids of the main goods.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Maps two tables of constants, the game's tuning values and the ids of its main goods, to typed
// static getters. A layout struct ties its members to columns by giving each one a Column call as
// its default initializer. The matching Const struct hands a pointer to such a member to Value,
// which picks that field out of the row that the base keeps, so callers need neither an object nor
// a row key. A new constant takes two edits that must agree in type: a member in the layout and a
// getter in the Const struct.
struct SystemConfigColumns : Columns {
    // The quoted text ties the member to the data, and the compiler can't check it: a wrong name
    // still builds. The member's own name matters to C++ code alone, while its type decides what
    // the result of Column is converted to.
    int Resolution_Low = Column("Resolution_Low");  // Per cent.
    int FailedNumLimit = Column("FailedNumLimit");
    int ad_taskGoldMax = Column("ad_taskGoldMax");
    int ad_taskGoldMin = Column("ad_taskGoldMin");
    int FRIENDS_NUM_LIMIT = Column("FRIENDS_NUM_LIMIT");
    int FRIENDS_BLOCK_LIST_LIMIT = Column("FRIENDS_BLOCK_LIST_LIMIT");
    int FRIENDS_DAILY_GET_LIMIT = Column("FRIENDS_DAILY_GET_LIMIT");
    // Held as one string, unlike GetSingGiftBagReward, which is a TextList, so code written to
    // walk the one doesn't fit the other.
    std::string FRIENDS_PRESENT_REWARD = Column("FRIENDS_PRESENT_REWARD");
    int Level_Victory_Reward_Goods = Column("Level_Victory_Reward_Goods");
    int Level_Consume_Reward_Goods = Column("Level_Consume_Reward_Goods");
    int Box_Everyday_Number = Column("Box_Everyday_Number");
    int Box_Everyday_Reset_Time = Column("Box_Everyday_Reset_Time");
    // A list in a single column. Its length comes from the data and not from this declaration, so
    // check the size before indexing.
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
    // A list, while the tween time and the speed below are single numbers that hold for the whole
    // row.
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
// Its `m_` values (`m_Resolution_Low` and the others) are the row that the base keeps.
struct ConstBrannockSystemConfig : ConstantTable<"ConstBrannockSystemConfig", SystemConfigColumns> {
    // The result is a whole per cent, so multiply before dividing: with 75, 1080 * 75 / 100 is
    // 810, but 75 / 100 * 1080 is 0 in int arithmetic.
    static int Resolution_Low() { return Value(&Layout::Resolution_Low); }
    // The argument is a pointer to a member, so a getter that names a field absent from the layout
    // doesn't compile. One that names the wrong int field does compile and quietly returns another
    // constant, so keep the getter's name and the field's name the same. Layout comes from the
    // base and can be written bare because this struct is not itself a template.
    static int FailedNumLimit() { return Value(&Layout::FailedNumLimit); }
    static int ad_taskGoldMax() { return Value(&Layout::ad_taskGoldMax); }
    static int ad_taskGoldMin() { return Value(&Layout::ad_taskGoldMin); }
    static int FRIENDS_NUM_LIMIT() { return Value(&Layout::FRIENDS_NUM_LIMIT); }
    static int FRIENDS_BLOCK_LIST_LIMIT() { return Value(&Layout::FRIENDS_BLOCK_LIST_LIMIT); }
    static int FRIENDS_DAILY_GET_LIMIT() { return Value(&Layout::FRIENDS_DAILY_GET_LIMIT); }
    // Returns a reference to avoid copying the string. Take a copy if the text has to outlive the
    // row that it belongs to.
    static const std::string& FRIENDS_PRESENT_REWARD() { return Value(&Layout::FRIENDS_PRESENT_REWARD); }
    static int Level_Victory_Reward_Goods() { return Value(&Layout::Level_Victory_Reward_Goods); }
    static int Level_Consume_Reward_Goods() { return Value(&Layout::Level_Consume_Reward_Goods); }
    static int Box_Everyday_Number() { return Value(&Layout::Box_Everyday_Number); }
    static int Box_Everyday_Reset_Time() { return Value(&Layout::Box_Everyday_Reset_Time); }
    // Bind the result to a const reference; a plain auto variable would copy the whole list.
    static const IntList& Box_First_Default() { return Value(&Layout::Box_First_Default); }
    static int GameTimes() { return Value(&Layout::GameTimes); }
    static int MaxMailCount() { return Value(&Layout::MaxMailCount); }
    static int BoyFriendInitialCollectLimit() { return Value(&Layout::BoyFriendInitialCollectLimit); }
    static int TicketsPrice() { return Value(&Layout::TicketsPrice); }
    static const TextList& GetSingGiftBagReward() { return Value(&Layout::GetSingGiftBagReward); }
    static int User_EveryDayBox_Max() { return Value(&Layout::User_EveryDayBox_Max); }
    static int ElementCollectAutoOpenRank() { return Value(&Layout::ElementCollectAutoOpenRank); }
    static int LevelSettleAccountOpenRank() { return Value(&Layout::LevelSettleAccountOpenRank); }
    static int AddMovesLimitCount() { return Value(&Layout::AddMovesLimitCount); }
    static int AddMovesStartCount() { return Value(&Layout::AddMovesStartCount); }
    static int TicketOnceBuyNum() { return Value(&Layout::TicketOnceBuyNum); }
    static int TicketOriginalNum() { return Value(&Layout::TicketOriginalNum); }
    static int AllianceRankContinueScoreMax() { return Value(&Layout::AllianceRankContinueScoreMax); }
    static int AlliancePassLevelAddScroe() { return Value(&Layout::AlliancePassLevelAddScroe); }
    static int CacheLifeSaveLimit() { return Value(&Layout::CacheLifeSaveLimit); }
    static int GoldLevelMul() { return Value(&Layout::GoldLevelMul); }
    static int RocketToGold() { return Value(&Layout::RocketToGold); }
    static int BoomToGold() { return Value(&Layout::BoomToGold); }
    static int RainbowToGold() { return Value(&Layout::RainbowToGold); }
    static int HandbookOutputMaxCapacity() { return Value(&Layout::HandbookOutputMaxCapacity); }
    static const IntList& SlotRollTime() { return Value(&Layout::SlotRollTime); }
    static int SlotRollTweenTime() { return Value(&Layout::SlotRollTweenTime); }
    static int SlotRollSpeed() { return Value(&Layout::SlotRollSpeed); }
    static int CoinOriginalNum() { return Value(&Layout::CoinOriginalNum); }
    static int LifeMaxNum() { return Value(&Layout::LifeMaxNum); }
    static int OneMulMaxNTicket() { return Value(&Layout::OneMulMaxNTicket); }
    static int OneTicketRecoverSeconds() { return Value(&Layout::OneTicketRecoverSeconds); }
    static int EnterLevelBaseCostCoinNum() { return Value(&Layout::EnterLevelBaseCostCoinNum); }
    static int LevelFinishCoin() { return Value(&Layout::LevelFinishCoin); }
    static int TicketOutPutCoin() { return Value(&Layout::TicketOutPutCoin); }
    static int TimingOutPutCoin() { return Value(&Layout::TimingOutPutCoin); }
};

// Ids and not amounts: a good's id stands here so that code can name the good instead of repeating
// its number.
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
// Its `m_` values (`m_Coin` and the others) are the row that the base keeps.
struct ConstBrannockGoodsId : ConstantTable<"ConstBrannockGoodsId", GoodsIdColumns> {
    // Gives the id of the good, not a number of coins. Both are plain int, so the compiler won't
    // notice when an id and an amount are swapped in a call.
    static int Coin() { return Value(&Layout::Coin); }
    static int Life() { return Value(&Layout::Life); }
    static int Ullife() { return Value(&Layout::Ullife); }
    static int Preline() { return Value(&Layout::Preline); }
    static int Prebomb() { return Value(&Layout::Prebomb); }
    static int Prerainbow() { return Value(&Layout::Prerainbow); }
    static int Ulpreline() { return Value(&Layout::Ulpreline); }
    static int Ulprebomb() { return Value(&Layout::Ulprebomb); }
    static int Ulprerainbow() { return Value(&Layout::Ulprerainbow); }
    static int FiveStepTicket() { return Value(&Layout::FiveStepTicket); }
    static int SlotCoin() { return Value(&Layout::SlotCoin); }
};

}  // namespace brannock::tables
