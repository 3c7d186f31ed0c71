// Rates the device, and lowers the resolution on a weak one.
#pragma once

#include "core/services/global_service.h"

namespace brannock::platform {

enum class EmQualityLevel { Low = 1, Middle, High };

class PerformanceQualityAdaptor final : public core::GlobalService<PerformanceQualityAdaptor> {
public:
    static constexpr const char* LOCAL_KEY = "USE_RESOLUTION_PERCENT";

    static EmQualityLevel GetDevicePerformanceLevel();

    // Applies the last run's resolution, before the tables are open.
    void InitByLocalData();
    void Init();

    EmQualityLevel QualityLevel() const { return mQualityLevel; }
    void SetQualityLevel(EmQualityLevel level);

    // The factor applies to the screen's first size, so changes do not compound. One of 0 or less is ignored.
    void ChangeResolution(float factor);
    float Factor() const { return mFactor; }

private:
    void TakeInitialSize();
    void RefreshPerformanceQuality();
    void ApplyPercent(int percent) { ChangeResolution(static_cast<float>(percent) / 100); }

    EmQualityLevel mQualityLevel = EmQualityLevel::High;
    // `mOrgScreenWidth` and `mOrgScreenHeight`, present once `isInited`.
    std::optional<std::pair<float, float>> m_initialSize;
    float mFactor = 1;
};

}  // namespace brannock::platform
