// The process as the game sees it: the device it runs on, and pausing and quitting.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "base/file.h"

namespace brannock::engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

namespace Application {

inline constexpr std::string_view kIdentifier = "com.brannock.client";
inline constexpr std::string_view kSystemLanguage = "English";

std::string Version();
// The same for every installation on this machine.
std::string DeviceIdentifier();
// The local time zone's name, in English and without summer time: "Central European Standard Time". Absent when the
// zone cannot be read.
std::optional<std::string> TimeZoneStandardName();

// The persistent data folder. Setting it makes the folder, locks it for this process, removes the drafts that killed
// clients left there and opens the key-value store in it; a folder that another process has locked is an I/O error
// that names it, and nothing there is touched.
const Path& DataFolder();
void SetDataFolder(const Path& folder);

NetworkReachability Reachability();
void SetReachability(NetworkReachability reachability);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Every behaviour hears these. A pause then writes the key-value store.
void SetPaused(bool isPaused);
void SetFocused(bool hasFocus);
Event<void()>& LowMemory();

// Takes effect at the end of the frame. The first status given holds.
void Quit(int status = 0);
std::optional<int> QuitStatus();

// Tells every behaviour, destroys every object and writes the key-value store.
void Shutdown();
// Raised once the objects are gone, for systems that own threads or devices.
Event<void()>& ShuttingDown();

}  // namespace Application

// In pixels, with the origin at the bottom left.
namespace Screen {

int Width();
int Height();
void SetSize(int width, int height);

}  // namespace Screen

void DescribeApplication(TypeRegistry& types);

}  // namespace brannock::engine
