// Where the scripts and native code find the current player, with a few records and flags kept for the scripts.
#pragma once

#include "base/collections.h"
#include "core/utils/singleton.h"

namespace brannock::progress {
class C_UserInfo;
class ChapterAwardInfo;
class RoomAwardInfo;
class UserInfo;
}  // namespace brannock::progress

namespace brannock::data {

class DataManager : public core::D_MonoSingleton<DataManager> {
public:
    // Set by whoever loads the player; null before that.
    static inline Ref<progress::C_UserInfo> CUserInfo;

    // Each is made on first use.
    progress::UserInfo& userInfo();
    progress::RoomAwardInfo& roomAwardInfo();
    progress::ChapterAwardInfo& chapterAwardInfo();

    int lastDialogId = 0;
    Ref<List<int>> testList = MakeRef<List<int>>();
    bool isClick = false;
    bool SimulateChinScreen = false;
    bool isShowSkinShopMoneyRed = true;

private:
    // `_userInfo`, `_roomAwardInfo` and `_chapterAwardInfo`.
    Ref<progress::UserInfo> m_userInfo;
    Ref<progress::RoomAwardInfo> m_roomAwardInfo;
    Ref<progress::ChapterAwardInfo> m_chapterAwardInfo;
};

// With `PlayerPrefsComponent`.
void DescribeDataManager(TypeRegistry& types);

}  // namespace brannock::data
