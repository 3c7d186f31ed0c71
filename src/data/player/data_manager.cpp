/*
 * Creates the player records on demand and publishes them, together with the settings wrapper, to
 * the script type registry. Native code and scripts go through the same accessors, so whichever
 * asks first creates the record and the other gets the same one. The separate static CUserInfo is
 * only read here and may be null.
 */
#include "data/player/data_manager.h"

#include "base/reflection/type_registry.h"
#include "data/player/player_prefs_component.h"
#include "progress/player/legacy_records.h"
#include "progress/player/user_info.h"

namespace brannock::data {
namespace {

// Stored before it is initialised, so that a use during `Initilize` finds the same record.
template <class T>
T& MadeOnce(Ref<T>& record) {
    if (!record) {
        record = MakeRef<T>();
        record->Initilize();
    }
    // The manager's Ref keeps the record alive, so the reference is good only while that Ref still
    // holds it.
    return *record;
}

}  // namespace

progress::UserInfo& DataManager::userInfo() { return MadeOnce(m_userInfo); }

progress::RoomAwardInfo& DataManager::roomAwardInfo() { return MadeOnce(m_roomAwardInfo); }

progress::ChapterAwardInfo& DataManager::chapterAwardInfo() { return MadeOnce(m_chapterAwardInfo); }

// The strings are the names that scripts see, so changing one, odd spelling included, breaks the
// scripts that use it.
void DescribeDataManager(TypeRegistry& types) {
    types.Class<DataManager, engine::Behaviour>("DataManager")
        .StaticProperty("Instance", &DataManager::Instance)
        .Property("CUserInfo", [](DataManager&) { return DataManager::CUserInfo; })
        .Property("userInfo", &DataManager::userInfo)
        .Property("roomAwardInfo", &DataManager::roomAwardInfo)
        .Property("chapterAwardInfo", &DataManager::chapterAwardInfo)
        .Property("lastDialogId", &DataManager::lastDialogId)
        .Property("testList", &DataManager::testList)
        .Property("isClick", &DataManager::isClick)
        .Property("SimulateChinScreen", &DataManager::SimulateChinScreen)
        .Property("isShowSkinShopMoneyRed", &DataManager::isShowSkinShopMoneyRed);
    // UserInfo here gives the static CUserInfo, not the record behind the userInfo property. The
    // lambda reads it on each call, so a player set later is seen.
    types.Facade("TSDataExtensions").Static("GetDataManger", &DataManager::Instance).Static("UserInfo", [] {
        return DataManager::CUserInfo;
    });

    using Prefs = PlayerPrefsComponent;
    // A function pointer carries no default arguments, so the fallbacks are given again in the
    // last braces and must be kept equal to those in the class.
    types.Facade("PlayerPrefsComponent")
        .Static("HasSetting", &Prefs::HasSetting, {"name"})
        .Static("RemoveSetting", &Prefs::RemoveSetting, {"name"})
        .Static("GetBool", &Prefs::GetBool, {"name", "fallback"}, {false})
        .Static("SetBool", &Prefs::SetBool, {"name", "value"})
        .Static("GetInt", &Prefs::GetInt, {"name", "fallback"}, {0})
        .Static("SetInt", &Prefs::SetInt, {"name", "value"})
        .Static("GetFloat", &Prefs::GetFloat, {"name", "fallback"}, {0.f})
        .Static("SetFloat", &Prefs::SetFloat, {"name", "value"})
        .Static("GetString", &Prefs::GetString, {"name", "fallback"}, {""})
        .Static("SetString", &Prefs::SetString, {"name", "value"});
}

}  // namespace brannock::data
