// The names of the router's events. Four differ from their constants.
#pragma once

#include <string>

namespace brannock::core::EventKey {

// The router finds an event by its text, so two constants with equal text would share one entry
// and its listeners. Compare a key as a `std::string`: `==` between two of these arrays compares
// addresses, not characters.
inline constexpr char ChoiceDialogEnd[] = "ChoiceDialogEnd";
inline constexpr char ChoiceSelectEnd[] = "ChoiceSelectEnd";
inline constexpr char DataRefresh[] = "DataRefresh";
// The suffix "EventKey" belongs to the text, so a sender that writes the name out must include it.
inline constexpr char DictionaryCellEventKey[] = "DictionaryCellEventKey";
inline constexpr char UIMainViewShowEnd[] = "UIMainViewShowEnd";
inline constexpr char SceneBeginLoading[] = "SceneBeginLoading";
inline constexpr char SceneFinishedLoading[] = "SceneFinishedLoading";
// `EventController::Cleanup` drops the listeners of this event, as of the others here, unless its
// text was passed to `MarkAsPermanent`.
inline constexpr char SceneUnload[] = "SceneUnload";
// The spelling "Begine" is part of the key, here and in `UIHideBegine`. Changing it in one place
// would separate senders from listeners that use the old text.
inline constexpr char UIShowBegine[] = "UIShowBegine";
inline constexpr char UIShowEnd[] = "UIShowEnd";
inline constexpr char UICustomShowEnd[] = "UICustomShowEnd";
inline constexpr char UICustomHideEnd[] = "UICustomHideEnd";
inline constexpr char UIHideBegine[] = "UIHideBegine";
inline constexpr char UIHideEnd[] = "UIHideEnd";
// The text is "UIDestroyAll". A listener added under the literal "DestroyAllUI" would get an entry
// of its own and miss what is sent through this constant.
inline constexpr char DestroyAllUI[] = "UIDestroyAll";
inline constexpr char HideAllUI[] = "HideAllUI";
inline constexpr char PassOneSecond[] = "PassOneSecond";
inline constexpr char HeartBeat[] = "HeartBeat";
inline constexpr char FinishGameInit[] = "FinishGameInit";
inline constexpr char StorageInit[] = "StorageInit";
inline constexpr char CutsceneStart[] = "CutsceneStart";
inline constexpr char CutsceneEnd[] = "CutsceneEnd";
inline constexpr char CutsceneSkip[] = "CutsceneSkip";
inline constexpr char TaskFinished[] = "TaskFinished";
inline constexpr char TaskBuilding[] = "TaskBuilding";
inline constexpr char LockGameScreen[] = "LockGameScreen";
inline constexpr char SessionExpiredOrEmpty[] = "SessionExpiredOrEmpty";
// `FB_Bind_Fail` and `FB_Bind_Error` are separate entries, so a listener that wants both outcomes
// has to be added to both.
inline constexpr char FB_Bind_Fail[] = "FB_Bind_Fail";
inline constexpr char FB_Bind_Sucess[] = "FB_Bind_Sucess";
inline constexpr char FB_Bind_Error[] = "FB_Bind_Error";
inline constexpr char AssetBundleGroupLoadSucess[] = "AssetBundleGroupLoadSucess";
// Keys are matched whole, not by prefix: listening to one of the "QuietLoad" events brings none of
// the others.
inline constexpr char QuietLoadMustSucess[] = "QuietLoadMustSucess";
inline constexpr char QuietLoadPreSucess[] = "QuietLoadPreSucess";
inline constexpr char QuietLoadAllSucess[] = "QuietLoadAllSucess";
inline constexpr char QuietLoadStatusChanged[] = "QuietLoadStatusChanged";
inline constexpr char AssetBundleBatchLoadStart[] = "AssetBundleBatchLoadStart";
inline constexpr char AssetBundleBatchLoadSucess[] = "AssetBundleBatchLoadSucess";
// A key says nothing about its arguments; the first listener added fixes them. `TriggerEvent`
// deduces its types from the values passed, so sending an `int` to listeners that take a `long`
// raises an `EventException`, with no conversion.
inline constexpr char OnUnReadMailNumChange[] = "OnUnReadMailNumChange";
inline constexpr char OnSkinShopDataChange[] = "OnSkinShopDataChange";
inline constexpr char OnSuitDetailDataChange[] = "OnSuitDetailDataChange";
inline constexpr char OnPurchaseResult[] = "OnPurchaseResult";
inline constexpr char OnLimitGiftPurchaseResult[] = "OnLimitGiftPurchaseResult";
inline constexpr char OnRechargeResult[] = "OnRechargeResult";
inline constexpr char OnActivityItemsBack[] = "OnActivityItemsBack";
inline constexpr char OnRankActivityDataBack[] = "OnRankActivityDataBack";
inline constexpr char OnLevelGiftDataChange[] = "OnLevelGiftDataChange";
inline constexpr char OnCoinInadequate[] = "OnCoinInadequate";
inline constexpr char OnBackGame[] = "OnBackGame";
inline constexpr char OnOutGame[] = "OnOutGame";
inline constexpr char OnHideTaskManual[] = "OnHideTaskManual";
inline constexpr char OnFollowFbFans[] = "OnFollowFbFans";
inline constexpr char OnHalloweenLevelEnd[] = "OnHalloweenLevelEnd";
inline constexpr char OnDailyChangeLevelFinish[] = "OnDailyChangeLevelFinish";
inline constexpr char MainLevelChange[] = "MainLevelChange";
inline constexpr char OnAddSignReward[] = "OnAddSignReward";
// When the last listener is removed the entry goes too, and with it the fixed argument types; the
// next listener added may then set different ones.
inline constexpr char ActivityDataInit[] = "ActivityDataInit";
// "Success" has a double c here, while keys such as `FB_Bind_Sucess` have one. Copy the constant
// rather than the spelling.
inline constexpr char Rank_SendFlower_Success[] = "Rank_SendFlower_Success";
inline constexpr char Rank_FlowerFlyFinish[] = "Rank_FlowerFlyFinish";
inline constexpr char ChapterChange[] = "ChapterChange";
// The text is "OnBallIdSelect", so that is the name under which `GetListenerInfo` lists its
// listeners.
inline constexpr char OnBallTextureSelect[] = "OnBallIdSelect";
inline constexpr char OnBallProcessChange[] = "OnBallProcessChange";
inline constexpr char BuyPaidSceneSuccess[] = "BuyPaidSceneSuccess";
inline constexpr char HelpMessageRefresh[] = "HelpMessageRefresh";
inline constexpr char OnAdView1[] = "OnAdView1";
inline constexpr char OnAdRewardClick[] = "OnAdRewardClick";
inline constexpr char OnAdRewardShow[] = "OnAdRewardShow";
inline constexpr char OnAdRewardFinish[] = "OnAdRewardFinish";
inline constexpr char OnAdIntersitialShow[] = "OnAdIntersitialShow";
// The text is "OnClickAvatar", although the matching `OnCancelAvatar` has the same text as its
// constant.
inline constexpr char OnSelectOneAvatar[] = "OnClickAvatar";
inline constexpr char OnCancelAvatar[] = "OnCancelAvatar";
inline constexpr char OnDressSelectTypeChange[] = "OnDressSelectTypeChange";
inline constexpr char OnSelectOneDressShop[] = "OnSelectOneDressShop";
inline constexpr char OnCancelOneDressShop[] = "OnCancelOneDressShop";
inline constexpr char OnRoleDressShopChange[] = "OnRoleDressShopChange";
inline constexpr char OnShoppingCartChanged[] = "OnShoppingCartChanged";
inline constexpr char OnRefreshDressList[] = "OnRefreshDressList";
inline constexpr char OnRoleAvatarChanged[] = "OnRoleAvatarChanged";
inline constexpr char OnBuyAvatarSuccessedEvent[] = "OnBuyAvatarSuccessedEvent";
// The text ends in "Change", without the constant's final d, whereas `OnRoleAvatarChanged` keeps
// the d in both.
inline constexpr char OnRoleDressDataChanged[] = "OnRoleDressDataChange";
inline constexpr char OnGetSkins[] = "OnGetSkins";
inline constexpr char OnRoomUnlock[] = "OnRoomUnlock";
inline constexpr char LocalActivityFinishOrEnd[] = "LocalActivityFinishOrEnd";
// Set when the program starts rather than fixed when it is built.
inline std::string ActyLevelChange = "ActyLevelChange";
inline constexpr char OnStoryEnd[] = "OnStoryEnd";
inline constexpr char OnUseProp[] = "OnUseProp";
inline constexpr char OnTransitionFinish[] = "OnTransitionFinish";
inline constexpr char OnLevelCollect[] = "OnLevelCollect";
// Sending an event that has no entry returns without an error, so a mistyped literal fails
// silently where a mistyped constant would not compile.
inline constexpr char OnShowMapRoot[] = "OnShowMapRoot";

}  // namespace brannock::core::EventKey
