#pragma once

#include <string>

#include "engine/system/application.h"

namespace zomilo {

// This computer: the user's standard data folder for that application, and the local clock.
Host DesktopHost(FileSystem& files, const std::string& application);

}  // namespace zomilo
