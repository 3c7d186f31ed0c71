// The cheats for the player's goods and levels.
#include "base/log.h"
#include "base/number.h"
#include "core/game_client.h"
#include "devtools/levels/online_levels.h"
#include "devtools/options/option_list.h"
#include "net/account/user_component.h"
#include "platform/analytics/bi_component.h"
#include "platform/analytics/user_campaign.h"
#include "progress/player/goods.h"
#include "progress/player/user_info.h"

namespace brannock::devtools {
namespace {

namespace DataConst = progress::DataConst;
using Client = core::BrannockGameClient;
using progress::Player;

constexpr char kOneTimeLevelKey[] = "LevelGradeOneTimeCount";
constexpr int kFiveMinutes = 300, kQuarterHour = 900;
constexpr int kMostMoney = 99999999, kMostBoosters = 999;
// A slip of the finger must not stall the game for hours.
constexpr int64_t kLongestRange = 100000;

// "3-5", or "3,4,5".
std::vector<int> ParseGoodsIds(const std::string& text) {
    std::vector<int> ids;
    if (const std::vector<std::string> ends = Split(text, '-'); ends.size() == 2) {
        const int64_t first = Parse<int>(ends[0]), last = Parse<int>(ends[1]);
        if (last - first >= kLongestRange) throw Error(ErrorKind::Argument, "The range of goods ids is too long.");
        for (int64_t id = first; id <= last; ++id) ids.push_back(static_cast<int>(id));
    }
    if (ids.empty()) std::ranges::transform(Split(text, ','), std::back_inserter(ids), &Parse<int>);
    return ids;
}

void AddGoods(DebugOptions& options) {
    if (!options.GoodsIDContent || !options.GoodsCountContent) return;
    const std::vector<int> ids = ParseGoodsIds(*options.GoodsIDContent);
    const int count = Parse<int>(*options.GoodsCountContent);
    for (const int id : ids) DebugOptions::SetGoodsCount(id, WrappingAdd(Player().GetGoodsCount(id), count));
}

template <int kGoods>
void ToggleTimeSpan() {
    DebugOptions::SetGoodsCount(kGoods, Player().HasTimeLimitedGoods(kGoods) ? 0 : kFiveMinutes);
}

template <int kGoods>
void AddGoodsRow(OptionList& list, const char* name, const char* label, int sort, int most, int step) {
    list.Row(
        name, {label, sort, {{0, most}}, step}, [] { return Player().GetGoodsCount(kGoods); },
        [](int count) { DebugOptions::SetGoodsCount(kGoods, count); });
}

void SetIAPLayer(int layer) {
    Client::User->OnReceivedUserCampaignHandler(platform::BIComponent::Instance(),
                                                *platform::UserCampaignReceivedEventArgs::Create(layer));
}

void ClearCatDoubleChallengeData() {
    engine::Prefs::SetString("CatDoubleBonusLevels", "");
    Log::Info(" 游戏关卡 --------- Clear cat challenge double bonus !!! ");
}

void DescribeGoodsOptions(TypeRegistry& types) {
    OptionList list(types, "个人系统");
    list.Row(
            "IAPLayer", {"内购项分层", 0, {{0, 4}}, 1}, [] { return Client::User->UserCampaign(); }, &SetIAPLayer)
        .Button("AddGoods", {"增加道具", 1}, &AddGoods)
        .Row("GoodsIDContent", {"Goods ID", 2}, &DebugOptions::GoodsIDContent)
        .Row("GoodsCountContent", {"Goods Count", 3}, &DebugOptions::GoodsCountContent)
        .Button("SetUnlimitTimerTicket", {"添加15min无限门票", 5},
                [] { DebugOptions::SetGoodsCount(DataConst::Ticket, kQuarterHour); })
        .Button("ClearUnlimitTimerTicket", {"清零无限门票", 5}, [] { Player().ClearPropTimeSpan(DataConst::Ticket); })
        .Button("SetUnlimitPreline", {"添加5min无限火箭", 5}, &ToggleTimeSpan<DataConst::Ulpreline>)
        .Button("SetUnlimitPreBomb", {"添加5min无限炸弹", 6}, &ToggleTimeSpan<DataConst::Ulprebomb>)
        .Button("SetUnlimitPreRainbow", {"添加5min无限彩虹", 7}, &ToggleTimeSpan<DataConst::Ulprerainbow>)
        .Button("SetUnlimitMul", {"添加5min无限双倍", 8}, &ToggleTimeSpan<DataConst::UlMultiply>)
        .Button("SetUnlimitMulCollect", {"添加5min元素收集红色棋子无限双倍", 9},
                &ToggleTimeSpan<DataConst::CollectMultiply>)
        .Button("SetMulItem", {"添加5min双倍道具", 10}, &ToggleTimeSpan<DataConst::UlMultiply>);
    AddGoodsRow<DataConst::Coin>(list, "Coin", "金币", 10, kMostMoney, 50000);
    AddGoodsRow<DataConst::TicketNew>(list, "SetTicketsCount", "新门票", 11, 5, 10);
    AddGoodsRow<DataConst::Preline>(list, "RocketLine", "火箭", 14, kMostBoosters, 1);
    AddGoodsRow<DataConst::Clover>(list, "Clover", "四叶草", 15, kMostMoney, 100);
    AddGoodsRow<DataConst::Star>(list, "Star", "星星", 15, kMostMoney, 200);
    AddGoodsRow<DataConst::SlotCoin>(list, "SlotCoin", "老虎机币", 15, kMostMoney, 100);
    AddGoodsRow<DataConst::FurnitureCoin>(list, "FurnitureCoin", "装修币", 15, kMostMoney, 200);
    list.Button("SetUnlimitMulCollectRocket", {"添加5min元素收集火箭无限双倍", 15},
                &ToggleTimeSpan<DataConst::CollectRocketMultiply>);
    AddGoodsRow<DataConst::Prebomb>(list, "BombTwo", "炸弹2号", 16, kMostBoosters, 1);
    AddGoodsRow<DataConst::Prerainbow>(list, "RainBow", "彩虹", 17, kMostBoosters, 1);
    AddGoodsRow<DataConst::Hammer>(list, "Hammer", "锤子", 18, kMostBoosters, 1);
    AddGoodsRow<DataConst::RocketCross>(list, "RocketCross", "十字火箭", 19, kMostBoosters, 1);
    AddGoodsRow<DataConst::BombSeven>(list, "BombSeven", "炸弹7号", 20, kMostBoosters, 1);
}

void DescribeLevelOptions(TypeRegistry& types) {
    OptionList(types, "游戏关卡")
        .Row(
            "UserLevelID", {"玩家LevelID", 1}, [] { return Player().Level(); },
            [](int level) { Player().SetLevel(level); })
        .Row(
            "AdvancedLevelID", {"精英关LevelID", 1}, [] { return Player().UserData().AdvancedLevel(); },
            [](int level) { Player().UserData().AdvancedLevel.Set(level); })
        .Row(
            "AdvancedCurrentLevelID", {"精英关真实ID", 1}, [] { return Player().UserData().AdvancedCurrentLevel(); },
            [](int level) { Player().UserData().AdvancedCurrentLevel.Set(level); })
        .Button("ClearCatDoubleChallengeData", {"清除小猫关数据", 1}, &ClearCatDoubleChallengeData)
        .Row(
            "IsOnlineLevel", {"在线关卡模式"}, [] { return OnlineLevelConfig::Instance().IsOnlineLevelMode(); },
            [](bool isOn) { OnlineLevelConfig::Instance().SetIsOnlineLevelMode(isOn); })
        .Row(
            "OnlineServer", {"在线关卡服务器"}, [] { return OnlineLevelConfig::Instance().EServer(); },
            [](E_OnlineServer server) { OnlineLevelConfig::Instance().SetEServer(server); })
        .StoredInt<kOnlyPlayLevelKey>("OnlyPlayLevel", {"是否开启核心玩法"})
        .StoredInt<kOneTimeLevelKey>("OneTimeLevel", {"一次通关次数"});
}

}  // namespace

void DebugOptions::SetGoodsCount(int goodsId, int count) {
    const int difference = WrappingSubtract(count, Player().GetGoodsCount(goodsId));
    if (difference != 0) Player().ChangeGoodsCount(goodsId, difference, 0);
}

void DescribePlayerOptions(TypeRegistry& types) {
    DescribeGoodsOptions(types);
    DescribeLevelOptions(types);
    OptionList(types, "广告时间").Row("AdTime", {"ADTime", 2}, [] {
        return engine::Prefs::GetInt(Client::User->UserID() + "_AdLastWatchTime_3");
    });
}

}  // namespace brannock::devtools
