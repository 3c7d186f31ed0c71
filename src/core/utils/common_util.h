// Helpers that many subsystems share: clock texts and delayed calls.
#pragma once

#include "base/date_time.h"
#include "base/object.h"
#include "engine/scene/routine.h"

namespace brannock::engine {
class SceneObject;
class Sprite;
}  // namespace brannock::engine

namespace brannock::progress {
template <class T1, class T2, class T3>
struct Triangle;
}

namespace brannock::core::CommonUtil {

// Server time in Unix seconds; 0 until it is set.
int LastLeaveGameServerTime();
void SetLastLeaveGameServerTime(int unixSeconds);

// "mm:ss" below an hour, "hh:mm" up to a day, and beyond that the days, rounded up.
std::string SecondToTimeFormat(int seconds);
// The two largest units: "1d 1h", "1m 0s", "59s".
std::string SecondToTimeFormatActivity(int seconds);
std::string fillFormat(int number);

std::string EncryptWithMD5(std::string_view text);

// After that many seconds of game time.
void DelayCall(float seconds, Action callback);
engine::Routine DelayCallRoutine(float seconds, Action callback);

// Passes over an object that is absent or destroyed.
void showSceneObject(const Ref<engine::SceneObject>& object);

// Unix seconds, by the server's clock or the device's.
int GetTimeStamp(bool isServerTime);
DateTime GetPekingTime();

// Whether the player has any of these goods. The type takes no part.
bool IsExistGoods(int goodsType, int goodsId);
bool IsExistGoods(int goodsType, const std::vector<int>& goodsIds);

// Payments are not summed on the device.
inline int GetPaySum() { return 0; }

// These three answer nothing: no native code draws goods icons, switches multi-touch or stages dialogue skeletons.
inline Ref<engine::Sprite> GetItemSprite(const progress::Triangle<int, int, int>&) { return nullptr; }
inline void EnableMutiTouch(bool) {}
// The animation path and the skin name.
inline std::pair<std::string, std::string> GetDialogRoleSkeletonPathAndSkinName(const std::string&, bool) { return {}; }

}  // namespace brannock::core::CommonUtil
