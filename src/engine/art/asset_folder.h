#pragma once

#include <filesystem>

namespace zomilo {

// Where the built sheets and sounds lie: "assets" beside the executable, unless set before the first one is read.
const std::filesystem::path& AssetFolder();
void SetAssetFolder(std::filesystem::path folder);

}  // namespace zomilo
