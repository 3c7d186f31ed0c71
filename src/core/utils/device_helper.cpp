/*
 * Collects the device facts the client reports, asking the engine each time except for the real
 * identifier, which is kept once found.
 */
#include "core/utils/device_helper.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"

namespace brannock::core::DeviceHelper {

std::string GetDeviceId() {
    const std::string testDevice = engine::Prefs::GetString("TestDevice");
    // Blanks around "null" still make it count as no test device, but any other stored value is
    // returned untrimmed.
    return testDevice.empty() || Trim(testDevice) == "null" ? GetRealDeviceId() : testDevice;
}

// A platform that has no identifier yet is asked again.
const std::string& GetRealDeviceId() {
    static std::string deviceId;
    if (deviceId.empty()) deviceId = engine::Application::DeviceIdentifier();
    return deviceId;
}

std::string GetAppVersion() { return engine::Application::Version(); }

std::string GetRegion() { return std::string(engine::Application::kSystemLanguage); }

std::string GetTimezone() { return engine::Application::TimeZoneStandardName().value_or("UNKNOWN"); }

// The engine's value is moved up by one, so its 0 becomes 1.
int GetNetworkStatus() { return static_cast<int>(engine::Application::Reachability()) + 1; }

std::string GetResolution() {
    return fmt::format("{} x {} @ {}Hz", engine::Screen::Width(), engine::Screen::Height(),
                       engine::Application::TargetFrameRate());
}

}  // namespace brannock::core::DeviceHelper
