#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/system/application.h"

namespace zomilo {

// The value of a variable of the environment, or null when it is not set.
using Environment = std::function<const char*(const char*)>;
inline const char* ThisProcess(const char* variable) { return std::getenv(variable); }

// CLOCK_BOOTTIME: it goes on while the process is stopped and while the computer sleeps.
std::chrono::nanoseconds BootTime();

// This computer: the user's standard data folder for that application, made if need be, the local clock and the boot
// clock. Where no such folder can be used, the game saves in the working folder, and says so in the log.
Host DesktopHost(FileSystem& files, const std::string& application, const Environment& environment = ThisProcess);

}  // namespace zomilo
