// Lives and time-span goods. Both are worked out from the clock when asked for; no timer runs.
#pragma once

#include "base/ordered_map.h"
#include "base/text.h"
#include "core/utils/int2.h"

namespace brannock::progress {

class C_UserInfo;

// The whole state is the moment at which all lives are back. A recovery time that is not positive is an error.
class LifeModule {
public:
    explicit LifeModule(C_UserInfo& userInfo) : m_userInfo(userInfo) {}

    // Every question reads the save afresh, so there is nothing to read beforehand.
    void Init() {}
    // A new player's lives are full without it; see `C_UserInfo::SetUserDefaultData`.
    void SetDefault() {}
    // Below 0 when more were spent than held.
    int GetCurLife() const;
    // The seconds until the next life.
    int TimeCountDown() const;
    void ChangeLife(int delta);
    void RecoverFullLife();

private:
    int64_t SecondsUntilFull(int now) const;

    C_UserInfo& m_userInfo;
};

// Goods that are on from a start, `field1`, until an end, `field2`. All are saved as one JSON text.
class PropTimeSpanModule {
public:
    // The spans of every goods ever touched, by goods id.
    struct ResTimespanInfo {
        static void Fields(auto& self, auto&& field) { field("info", self.info); }

        // A missing span is made as (defaultTime, 0).
        core::Int2& GetInfo(int id, int defaultTime);
        std::string ToString() const;

        OrderedMap<int, core::Int2> info;
    };

    explicit PropTimeSpanModule(C_UserInfo& userInfo) : m_userInfo(userInfo) {}

    // A stored text that cannot be read is logged, and taken as empty.
    void Init();
    // The span brought up to date: a new or expired one comes back collapsed to now, and is then saved once.
    core::Int2 GetTimespan(int id);
    // The seconds left. The first look at a new or expired span saves it, collapsed.
    int GetCountDown(int id);
    // Adds seconds; 0 removes the span.
    void ChangeTime(int id, int timeSpan);
    void RemoveTime(int id);

private:
    ResTimespanInfo& Record();
    core::Int2& GetTimespan(int id, int now);
    void Save();

    C_UserInfo& m_userInfo;
    ResTimespanInfo _timespanInfo;
    // The text that `_timespanInfo` was read from or written as. A script or a switch of saves may replace the stored
    // one.
    OptionalText m_text;
};

}  // namespace brannock::progress
