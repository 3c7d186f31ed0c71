// The constants singleton of an earlier design. The scripts read the server constants through
// `TSServerConstExtension`; this one answers every lookup with a neutral value, and nothing uses it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/utils/singleton.h"

namespace brannock::net {

enum class ServerConstName {
    AndroidLowRamSize,
    IosLowRamSize,
    WhiteList,
    BlackList,
    UseZendesk,
    OurEmail,
    PayRatio,
    LimitedChapterID,
    LimitedStoryDic,
    OpenedActvityStoryIDs,
    ChoiceSwitch,
    SP_PaidCount,
    SP_PaidSpan,
    SP_SeniorSpan,
    SP_JuniorSpan,
    SP_FreshmanSpan,
    SP_TourDelaySeasonSpan,
    LovePackageSwitch,
    LP_PayLayerLow,
    LP_PayLayerMid,
    LP_PayLayerHigh,
    AvatarLeaderboardDailyTimes,
    MysteriousPackageID,
};

class ServerConstManager : public core::D_MonoSingleton<ServerConstManager> {
public:
    // Does not call back.
    void init(const Action& callback);

    // The name and the flag are not looked at.
    std::string getConst(ServerConstName name, bool isLocalized = false) const;
    int getInt(ServerConstName name, bool isLocalized = false) const;
    float getFloat(ServerConstName name, bool isLocalized = false) const;
    std::vector<std::string> getList(ServerConstName name, bool isLocalized = false) const;
    float payRatio() const { return 1; }
    bool useZendesk() const { return false; }

    // Never filled.
    std::vector<std::string> constKeys;
    std::map<std::string, std::string> constDic;
};

}  // namespace brannock::net
