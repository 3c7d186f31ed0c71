/*
 * Rates the device, turns the rating into a percentage of the screen's first size and stores that
 * percentage, so that the next run can apply it before the rating is made again. Both ways in,
 * `InitByLocalData` and `Init`, end in `ChangeResolution`.
 */
#include "platform/device/performance_adaptor.h"

#include "base/log.h"
#include "base/number.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "tables/constants.h"

namespace brannock::platform {

EmQualityLevel PerformanceQualityAdaptor::GetDevicePerformanceLevel() {
    const engine::Hardware& device = engine::Device().hardware;
    // One shortfall is enough: 3 cores make a device Low whatever its memory. With 4 cores, 2048
    // of graphics memory and 6000 of system memory it is Middle.
    if (device.cores < 4 || device.graphicsMemory <= 1024 || device.systemMemory <= 3000) return EmQualityLevel::Low;
    return device.graphicsMemory >= 2048 && device.systemMemory > 7000 ? EmQualityLevel::High : EmQualityLevel::Middle;
}

void PerformanceQualityAdaptor::InitByLocalData() {
    // Does nothing once a size has been taken, or when no earlier run stored a percentage.
    if (m_initialSize || !engine::Prefs::HasKey(LOCAL_KEY)) return;
    TakeInitialSize();
    ApplyPercent(engine::Prefs::GetInt(LOCAL_KEY));
}

void PerformanceQualityAdaptor::Init() {
    TakeInitialSize();
    mQualityLevel = GetDevicePerformanceLevel();
    RefreshPerformanceQuality();
}

void PerformanceQualityAdaptor::SetQualityLevel(EmQualityLevel level) {
    if (std::exchange(mQualityLevel, level) != level) RefreshPerformanceQuality();
}

void PerformanceQualityAdaptor::ChangeResolution(float factor) {
    const engine::Hardware& device = engine::Device().hardware;
    Log::Info("ChangeResolution   GPU: {}     Resolution:{}  Core:{}  SystemMemory:{}  GraphicsMemory{}",
              device.graphicsName, ToText(factor), device.cores, device.systemMemory, device.graphicsMemory);
    // Written this way round, the test turns away NaN as well.
    if (!(factor > 0)) return;
    TakeInitialSize();
    mFactor = factor;
    // In single precision: in double, 80% of 1080 would round up to 865.
    const auto [width, height] = *m_initialSize;
    engine::Screen::SetSize(CeilToInt(width * factor), CeilToInt(height * factor));
}

void PerformanceQualityAdaptor::TakeInitialSize() {
    if (!m_initialSize) m_initialSize.emplace(engine::Screen::Width(), engine::Screen::Height());
}

void PerformanceQualityAdaptor::RefreshPerformanceQuality() {
    const bool isCapable = mQualityLevel == EmQualityLevel::Middle || mQualityLevel == EmQualityLevel::High;
    // Only a level below Middle reads the table, which must be open by then.
    const int percent = isCapable ? 100 : tables::ConstBrannockSystemConfig::Resolution_Low();
    engine::Prefs::SetInt(LOCAL_KEY, percent);
    ApplyPercent(percent);
}

}  // namespace brannock::platform
