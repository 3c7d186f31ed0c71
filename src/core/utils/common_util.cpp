/*
 * Formats durations as clock texts, starts delayed callbacks and answers small questions about
 * time and the player's goods. Apart from the stored leave time, the state lives elsewhere: clock
 * readings come from the game client, goods counts from the player, and delayed calls run in the
 * routine manager.
 */
#include "core/utils/common_util.h"

#include "base/codec.h"
#include "base/number.h"
#include "core/game_client.h"
#include "core/language/language_tool.h"
#include "core/utils/singleton.h"
#include "engine/scene/scene_object.h"
#include "net/clock/system_clock.h"
#include "progress/player/user_info.h"

namespace brannock::core::CommonUtil {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

int g_lastLeaveGameServerTime = 0;

}  // namespace

int LastLeaveGameServerTime() { return g_lastLeaveGameServerTime; }

void SetLastLeaveGameServerTime(int unixSeconds) { g_lastLeaveGameServerTime = unixSeconds; }

std::string SecondToTimeFormat(int seconds) {
    // Exactly one day is not beyond it: 86400 goes on to read "24:00", while 86401 is rounded up
    // to 2 days.
    if (seconds > kDay) {
        const int days = CeilToInt(static_cast<float>(seconds) / static_cast<float>(kDay));
        return fmt::format("{} {}", days, C_LanguageTool::Get("Time_Day"));
    }
    if (seconds < 1) return "00:00";
    // Splitting by 60 serves both layouts: 3599 stays in seconds and gives "59:59", 3600 becomes
    // 60 minutes and gives "01:00".
    const int inSmallerUnit = seconds < kHour ? seconds : seconds / kMinute;
    return fillFormat(inSmallerUnit / 60) + ":" + fillFormat(inSmallerUnit % 60);
}

std::string SecondToTimeFormatActivity(int seconds) {
    // Smaller units are cut off, not rounded: 90059 gives "1d 1h".
    if (seconds >= kDay) return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return fmt::format("{}h {}m", seconds / kHour, seconds % kHour / kMinute);
    if (seconds >= kMinute) return fmt::format("{}m {}s", seconds / kMinute, seconds % kMinute);
    return fmt::format("{}s", seconds);
}

std::string fillFormat(int number) { return (number <= 9 ? "0" : "") + ToText(number); }

std::string EncryptWithMD5(std::string_view text) { return Md5(text); }

void DelayCall(float seconds, Action callback) {
    RoutineManager::Instance().StartRoutine(DelayCallRoutine(seconds, std::move(callback)));
}

// The callback is taken by value, so it lives in the coroutine's frame through the wait. An empty
// one is passed over.
engine::Routine DelayCallRoutine(float seconds, Action callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

void showSceneObject(const Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(true);
}

int GetTimeStamp(bool isServerTime) {
    const net::SystemClock& clock = *BrannockGameClient::SystemClock;
    return isServerTime ? clock.ServerTime() : clock.Now();
}

DateTime GetPekingTime() { return BrannockGameClient::SystemClock->PekingTime(); }

bool IsExistGoods(int /*goodsType*/, int goodsId) { return progress::Player().GetGoodsCount(goodsId) > 0; }

// Stops at the first goods the player has; an empty list gives false.
bool IsExistGoods(int goodsType, const std::vector<int>& goodsIds) {
    return std::ranges::any_of(goodsIds, [&](int id) { return IsExistGoods(goodsType, id); });
}

}  // namespace brannock::core::CommonUtil
