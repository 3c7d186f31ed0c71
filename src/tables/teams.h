// Alliances, their chat and the passes.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// These values belong to a row that the caller picks by id, unlike those of `AllianceColumns`,
// which come from a single row. A caller must name the row and be ready for a null record.
struct HumanGroupColumns : Columns {
    int id = Column("id");
    int memberLimit = Column("memberLimit");
    int joinCD = Column("joinCD");
    int adminLimit = Column("adminLimit");
    int lifeCDTime = Column("lifeCDTime");
    IntList lifeMaxTimes = Column("lifeMaxTimes");
    int RedPacketMaxTimes = Column("RedPacketMaxTimes");
    int AgainJionTime = Column("AgainJionTime");
    int SaveChatNumLimit = Column("SaveChatNumLimit");
    int ChatExpireTime = Column("ChatExpireTime");
    int listLimit = Column("listLimit");
    int repeatJoinLimit = Column("repeatJoinLimit");
    int initActiveValue = Column("initActiveValue");
};
using ConfHumanGroup = Table<"ConfHumanGroup", HumanGroupColumns>;

struct TeamLogoColumns : Columns {
    int id = Column("id");
    std::string TeamIcon = Column("TeamIcon");
};
using ConfTeamLogo = Table<"ConfTeamLogo", TeamLogoColumns>;

struct NickNameLimitColumns : Columns {
    // A text id makes the key of `Table` a `string_view`, so `Get` takes text here. As this is the
    // only column, a record that is found says no more than that the entry exists. A miss writes
    // an error line and is not remembered, so asking again for the same text queries the database
    // again.
    std::string id = Column("id");
};
using ConfNickNameLimit = Table<"ConfNickNameLimit", NickNameLimitColumns>;

struct AlliancePassLevelColumns : Columns {
    int id = Column("id");
    // `Get(12)` finds the row whose id is 12, not the one whose `begin` and `end` enclose 12. A
    // search by range has to walk `GetAll`, or use `FindByCondition`, which queries on every call.
    int begin = Column("begin");
    int end = Column("end");
    IntList needScores = Column("needScores");
    TextList rankRewards = Column("rankRewards");
    // Three separate columns rather than one list of lists, so a number cannot index them and the
    // caller has to choose the member.
    TextList stageRewards1 = Column("stageRewards1");
    TextList stageRewards2 = Column("stageRewards2");
    TextList stageRewards3 = Column("stageRewards3");
};
using ConfAlliancePassLevel = Table<"ConfAlliancePassLevel", AlliancePassLevelColumns>;

struct AllianceRankRewardsColumns : Columns {
    int id = Column("id");
    std::string allianceRankReward = Column("allianceRankReward");
    std::string personRankReward = Column("personRankReward");
};
using ConfAllianceRankRewards = Table<"ConfAllianceRankRewards", AllianceRankRewardsColumns>;

struct BattlePassColumns : Columns {
    int id = Column("id");
    std::string FreeAward = Column("FreeAward");
    std::string FreeBoxIcon = Column("FreeBoxIcon");
    std::string PayAward = Column("PayAward");
    std::string PayBoxIcon = Column("PayBoxIcon");
    int keyNum = Column("keyNum");
    int priority = Column("priority");
};
using ConfBattlePass = Table<"ConfBattlePass", BattlePassColumns>;

struct BattlePassBonusColumns : Columns {
    int id = Column("id");
    int GoodID = Column("GoodID");
    int Capacity = Column("Capacity");
    int PerExpToSave = Column("PerExpToSave");
    int PerSaveGoodsNum = Column("PerSaveGoodsNum");
    int HeadFrameId = Column("HeadFrameId");
    int TicketReqLimit = Column("TicketReqLimit");
    int RedPacket = Column("RedPacket");
    std::string IntroKey = Column("IntroKey");
};
using ConfBattlePassBonus = Table<"ConfBattlePassBonus", BattlePassBonusColumns>;

// There is no `id`, because the row is found by its place: `ConstantTable` reads the first row of
// the table and ignores the others. An empty table raises an index error at the first property
// read, not at startup.
struct AllianceColumns : Columns {
    int SaveChatTime = Column("SaveChatTime");
    int ChatCharMax = Column("ChatCharMax");
    int SendLifeAddCoin = Column("SendLifeAddCoin");
    int BattlePassCoin = Column("BattlePassCoin");
    int RequestGoodsID = Column("RequestGoodsID");
    int RequestAddGoodsNum = Column("RequestAddGoodsNum");
    int RequestConditionID = Column("RequestConditionID");
    int CreateAllianceCost = Column("CreateAllianceCost");
    IntList AllianceRequiredLevel = Column("AllianceRequiredLevel");
    IntList AllianceActivity = Column("AllianceActivity");
};
// The first property called reads the whole row, and later calls only test a flag until `reload`.
// A read that fails leaves the flag unset, so the next property tries again. The table name is a
// constant, so this class cannot be pointed at a variant table as a `Table` can. A new column
// needs both a member in the layout and a property here.
struct ConstAllianceConst : ConstantTable<"ConstAllianceConst", AllianceColumns> {
    static int SaveChatTime() { return Value(&Layout::SaveChatTime); }
    static int ChatCharMax() { return Value(&Layout::ChatCharMax); }
    static int SendLifeAddCoin() { return Value(&Layout::SendLifeAddCoin); }
    static int BattlePassCoin() { return Value(&Layout::BattlePassCoin); }
    static int RequestGoodsID() { return Value(&Layout::RequestGoodsID); }
    static int RequestAddGoodsNum() { return Value(&Layout::RequestAddGoodsNum); }
    static int RequestConditionID() { return Value(&Layout::RequestConditionID); }
    static int CreateAllianceCost() { return Value(&Layout::CreateAllianceCost); }
    // Lent by reference from the kept row, where the numbers go out by value. The first read after
    // a `reload` assigns the new row over the old one, so a caller that needs the former list
    // beyond that must copy it.
    static const IntList& AllianceRequiredLevel() { return Value(&Layout::AllianceRequiredLevel); }
    static const IntList& AllianceActivity() { return Value(&Layout::AllianceActivity); }
};

struct ChatColumns : Columns {
    int WorldChatMax = Column("WorldChatMax");
    int PrivateChatMax = Column("PrivateChatMax");
    int MainUIChatMax = Column("MainUIChatMax");
    int ContactListMax = Column("ContactListMax");
    IntList ChatCDTime = Column("ChatCDTime");
    int InputMaxChars = Column("InputMaxChars");
};
// Keeps its own row and flag, so a `reload` here leaves `ConstAllianceConst` loaded.
struct ConstChat : ConstantTable<"ConstChat", ChatColumns> {
    static int WorldChatMax() { return Value(&Layout::WorldChatMax); }
    static int PrivateChatMax() { return Value(&Layout::PrivateChatMax); }
    static int MainUIChatMax() { return Value(&Layout::MainUIChatMax); }
    static int ContactListMax() { return Value(&Layout::ContactListMax); }
    static const IntList& ChatCDTime() { return Value(&Layout::ChatCDTime); }
    static int InputMaxChars() { return Value(&Layout::InputMaxChars); }
};

}  // namespace brannock::tables
