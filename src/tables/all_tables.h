// Every table class, for what builds or checks a whole database. Readers include only their family.
#pragma once

#include "tables/activities.h"
#include "tables/activity_rewards.h"
#include "tables/characters.h"
#include "tables/conditions.h"
#include "tables/constants.h"
#include "tables/devices.h"
#include "tables/dialogue.h"
#include "tables/elements.h"
#include "tables/general.h"
#include "tables/house.h"
#include "tables/language.h"
#include "tables/levels.h"
#include "tables/rankings.h"
#include "tables/shop.h"
#include "tables/streaks.h"
#include "tables/tasks.h"
#include "tables/teams.h"
#include "tables/tickets.h"

namespace brannock::tables {

// Gathers the table classes in one type, so that code can run the same step for each of them
// without naming any. ForEach expands the pack with a comma fold, which calls the visitor from
// left to right: for TableList<ConfTask, ConfChapter> it calls operator()<ConfTask>(), then
// operator()<ConfChapter>(). The same visitor object serves all calls, so it can count or collect;
// results are dropped, and an exception ends the walk. An empty list does nothing. A class that is
// missing from AllTables is skipped without any error, so a new table must be added there as well
// as in its family's header.
template <class... Tables>
struct TableList {
    // Calls `visit.operator()<T>()` for each class.
    static void ForEach(auto&& visit) { (visit.template operator()<Tables>(), ...); }
};

using AllTables = TableList<
    // activities.h
    ConfAct, ConfActList, ConfActServerPush, ConfActivity, ConfActivityDrop, ConfActivityShow, ConfLocalActivityData,
    ConfLocalActivityTime, ConfLoopActivity, ConstActivityConfig,
    // activity_rewards.h
    ConfPigmentRushRewards, ConfWindSurfCoinPhase, ConfWindSurfFailedTimes, ConfWindSurfPeriod, ConfWindSurfPhase,
    ConfWindSurfReward, ConfWindSurfSpeedRange, ConfWinningStreakActivity,
    // characters.h
    ConfRole, ConfHero, ConfRandomCutScene, ConfActorBubble, ConfBubble, ConfPhoto, ConfHeadPortrait,
    ConfAvatarAnimationConfig, ConfAvatarMaskInfo, Const_FavorDegree,
    // conditions.h
    ConfCondition, ConfSubCondition, ConstUnlock,
    // constants.h
    ConstBrannockSystemConfig, ConstBrannockGoodsId,
    // devices.h
    ConfGPUPerformance, ConfProcessorPerformance, ConfAdvertise,
    // dialogue.h
    ConfDialogTemplate, ConfDialog0, ConfDialog11, ConfDialog12, ConfDialog13, ConfDialog21, ConfDialog22, ConfDialog23,
    ConfDialogLove1, ConfDialogLove2, ConfDialogLove3, ConfDialogLove4, ConfDialogLove5, ConfDialogChoose,
    // elements.h
    ConfElement, ConfElementCollect, ConfCollectData,
    // general.h
    ConfGuide, ConfSounds, ConfSoundFX, ConfStr, ConfParam,
    // house.h
    ConfArea, ConfMapRoom, ConfMapObj, ConfMapSkin, ConfMapSkinCostLayer, ConfMapJunk, ConfSceneObj,
    ConfSceneObjGroupAndScale, ConfTown,
    // language.h
    ConfLanguage, ConfLanguageTask, ConfLanguagegSkinName, ConfLanguageBubble, ConfLanguageZeraru, ConfLanguageDialog0,
    ConfLanguageDialog1, ConfLanguageDialogLove1, ConfLanguageDialogLove2, ConfLanguageDialogLove3,
    ConfLanguageDialogLove4, ConfLanguageDialogLove5, ConfLanguageRandomName, ConfLanguageDialogChoose,
    ConfLanguageDialogTemplate, ConfLanguagePush,
    // levels.h
    ConfLevelMap, ConfLevelMapHamster, ConfLevelMapCost, ConfLevelConst, ConfLevelDynDegree, ConfLevelAddMoves,
    ConfLevelAddMovesFirst, ConfLevelRemainMoves, ConfLevelProp, ConfGuideLevel,
    // rankings.h
    ConfPRExpectedScore, ConfPointsExpectedScore, ConfCorvinaExpectedScore, ConfPRExpectedScoreRandom,
    ConfPointsExpectedScoreRandom, ConfCorvinaExpectedScoreRandom, ConfPRRobotScoreRandom, ConfPointsRobotScoreRandom,
    ConfCorvinaRobotScoreRandom, ConfPointsRankingRewards, ConfCorvinaRankingRewards, ConfEliteRankRewards,
    ConfEliteRankLikeRewards,
    // shop.h
    ConfGoods, ConfGoodsValue, ConfStore, ConfStoreBestShow, ConfGift, ConfGiftRewards, ConfMonthlyCard,
    ConfMonthlyCardFreeReward, ConfPremiumFirstPurchase, ConfPremiumFirstPurchaseData, ConfProductPush,
    ConfProductPushIDLibrary, ConfFurnitureSuits, ConfFurnitureSuitMultiple, ConfFurnitureSuitStore,
    ConfActFurnitureSuit, ConfActFurnitureSuit3000001, ConfActFurnitureSuit3100001,
    // streaks.h
    ConfWinningStreak, ConfWinningStreak0, ConfWinningStreak1, ConfWinningStreak2, ConfWinningStreak3,
    ConfWinningStreak101, ConfTribleWinningStreak, ConfRomanticDating, ConfRomanticNight, ConfPoChan, ConfMaxBalloon,
    ConfBallonActivity,
    // tasks.h
    ConfTask, ConfChapter,
    // teams.h
    ConfHumanGroup, ConfTeamLogo, ConfNickNameLimit, ConfAlliancePassLevel, ConfAllianceRankRewards, ConfBattlePass,
    ConfBattlePassBonus, ConstAllianceConst, ConstChat,
    // tickets.h
    ConfTicketMultiple, ConfTicketsLimit>;

}  // namespace brannock::tables
