// What the client reports about the device.
#pragma once

#include <string>

namespace brannock::core::DeviceHelper {

// The stored "TestDevice", when there is one, stands in for the real id.
std::string GetDeviceId();
const std::string& GetRealDeviceId();

std::string GetAppVersion();
std::string GetRegion();
inline std::string GetCountry() { return GetRegion(); }
std::string GetTimezone();
// 1 not reachable, 2 by carrier data, 3 by a local network.
int GetNetworkStatus();
std::string GetResolution();

// The same on every device.
inline int GetTotalMemory() { return 23; }
inline std::string GetDeviceModel() { return ""; }
inline std::string GetOSName() { return ""; }
inline std::string GetOSVersion() { return ""; }
inline std::string GetCPU() { return ""; }
inline std::string GetPlatformString() { return "Google"; }

}  // namespace brannock::core::DeviceHelper
