/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>

#include "engine/log.h"

namespace zomilo {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zomilo-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) Panic("No temporary folder can be made.");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zomilo
