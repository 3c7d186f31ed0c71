/*
 * Derives lives and time-span goods from stored moments and the current clock. Lives rest on one
 * saved moment, which each gain or loss shifts by whole recovery periods. Spans are kept parsed in
 * memory beside the text they came from; each access goes through `Record`, which parses again if
 * the save's text differs, and each change ends in `Save`.
 */
#include "progress/player/timed_goods.h"

#include <climits>

#include "base/log.h"
#include "core/game_client.h"
#include "net/clock/system_clock.h"
#include "progress/player/user_info.h"

namespace brannock::progress {
namespace {

int Now() { return core::BrannockGameClient::SystemClock->ServerOrLocalTicks(); }

// A huge gift must not wrap round into a loss.
int Saturated(int64_t value) { return static_cast<int>(Clamp(value, INT_MIN, INT_MAX)); }

int64_t RecoveryTime() {
    if (DataConst::RevocerTimeSec <= 0) throw Error(ErrorKind::InvalidOperation, "RevocerTimeSec must be positive.");
    return DataConst::RevocerTimeSec;
}

}  // namespace

int64_t LifeModule::SecondsUntilFull(int now) const {
    return std::max<int64_t>(int64_t{m_userInfo.UserData().FullLifeTicks()} - now, 0);
}

int LifeModule::GetCurLife() const {
    const int64_t period = RecoveryTime();
    // Rounds up, since a partly recovered life is not yet held. With 5 lives at most, a period of
    // 1800 and 2000 seconds to go, 2 are missing and 3 are held.
    return Saturated(DataConst::MaxLife - (SecondsUntilFull(Now()) + period - 1) / period);
}

int LifeModule::TimeCountDown() const { return static_cast<int>(SecondsUntilFull(Now()) % RecoveryTime()); }

void LifeModule::ChangeLife(int delta) {
    const int now = Now();
    // Starts from now when lives are already full, so idle time banks nothing. Spending one at
    // 1000 with a period of 1800 stores 2800.
    m_userInfo.UserData().FullLifeTicks.Set(Saturated(now + SecondsUntilFull(now) - delta * RecoveryTime()));
}

void LifeModule::RecoverFullLife() { ChangeLife(DataConst::MaxLife); }

void PropTimeSpanModule::Init() {
    m_text = m_userInfo.UserData().PropTimeSpanInfo();
    _timespanInfo = {};
    if (IsNullOrEmpty(m_text)) return;
    try {
        _timespanInfo = FromJson<ResTimespanInfo>(Json::Parse(*m_text));
    } catch (const Error& error) {
        Log::Error("The saved time spans cannot be read: {}", error.what());
    }
}

core::Int2& PropTimeSpanModule::ResTimespanInfo::GetInfo(int id, int defaultTime) {
    return info.Contains(id) ? info.At(id) : info.Add(id, {defaultTime, 0});
}

std::string PropTimeSpanModule::ResTimespanInfo::ToString() const { return ToJson(*this); }

PropTimeSpanModule::ResTimespanInfo& PropTimeSpanModule::Record() {
    if (m_text != m_userInfo.UserData().PropTimeSpanInfo()) Init();
    return _timespanInfo;
}

void PropTimeSpanModule::Save() {
    m_text = _timespanInfo.ToString();
    m_userInfo.UserData().PropTimeSpanInfo.Set(m_text);
}

core::Int2 PropTimeSpanModule::GetTimespan(int id) { return GetTimespan(id, Now()); }

core::Int2& PropTimeSpanModule::GetTimespan(int id, int now) {
    core::Int2& span = Record().GetInfo(id, now);
    if (span.field1 <= now && now <= span.field2) return span;

    // A span already collapsed is only moved in memory, so repeated looks do not write the save.
    const bool wasCollapsed = span.field1 == span.field2;
    span = {now, now};
    if (!wasCollapsed) Save();
    return span;
}

int PropTimeSpanModule::GetCountDown(int id) {
    const int now = Now();
    return Saturated(int64_t{GetTimespan(id, now).field2} - now);
}

void PropTimeSpanModule::ChangeTime(int id, int timeSpan) {
    if (timeSpan == 0) return RemoveTime(id);
    const int now = Now();
    core::Int2& span = GetTimespan(id, now);
    // An expired span was just collapsed, so time is added from now: at 1000, adding 60 ends at
    // 1060, while a span running until 1500 ends at 1560.
    span = {now, Saturated(int64_t{span.field2} + timeSpan)};
    Save();
    GoodsCountEventArgs::Announce(id, timeSpan);
}

void PropTimeSpanModule::RemoveTime(int id) {
    Record().info.Remove(id);
    Save();
    GoodsCountEventArgs::Announce(id, 0);
}

}  // namespace brannock::progress
