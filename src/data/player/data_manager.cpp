#include "data/player/data_manager.h"

#include "base/reflection/type_registry.h"
#include "engine/prefs/prefs.h"
#include "progress/player/legacy_records.h"
#include "progress/player/user_info.h"

namespace brannock::data {
namespace {

namespace Prefs = engine::Prefs;

template <class T>
T& MadeOnce(Ref<T>& record) {
    if (!record) record = MakeRef<T>();
    return *record;
}

bool RemoveSetting(const std::string& name) {
    const bool wasPresent = Prefs::HasKey(name);
    Prefs::DeleteKey(name);
    return wasPresent;
}

}  // namespace

progress::UserInfo& DataManager::userInfo() { return MadeOnce(m_userInfo); }

progress::RoomAwardInfo& DataManager::roomAwardInfo() { return MadeOnce(m_roomAwardInfo); }

progress::ChapterAwardInfo& DataManager::chapterAwardInfo() { return MadeOnce(m_chapterAwardInfo); }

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
    types.Facade("TSDataExtensions").Static("GetDataManger", &DataManager::Instance).Static("UserInfo", [] {
        return DataManager::CUserInfo;
    });

    types.Facade("PlayerPrefsComponent")
        .Static("HasSetting", &Prefs::HasKey)
        .Static("RemoveSetting", &RemoveSetting)
        .Static("GetBool", [](const std::string& name, bool fallback) { return Prefs::GetInt(name, fallback) != 0; },
                {false})
        .Static("SetBool", [](const std::string& name, bool value) { Prefs::SetInt(name, value); })
        .Static("GetInt", &Prefs::GetInt, {0})
        .Static("SetInt", &Prefs::SetInt)
        .Static("GetFloat", &Prefs::GetFloat, {0.f})
        .Static("SetFloat", &Prefs::SetFloat)
        .Static("GetString", &Prefs::GetString, {""})
        .Static("SetString", &Prefs::SetString);
}

}  // namespace brannock::data
