/*
 * Keeps one path for the whole process; its first use, even by the setter, resolves the executable
 * through /proc.
 */
#include "engine/art/asset_folder.h"

namespace zomilo {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

}  // namespace

const std::filesystem::path& AssetFolder() { return Folder(); }

void SetAssetFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

}  // namespace zomilo
