#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zomilo {

// The files that the game writes. Nothing throws: each call tells whether it worked. The virtual calls are the single
// operations on the disk, so that a test can make any one of them fail.
class FileSystem {
  public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path);
    virtual bool CreateFolder(const Path& folder);
    virtual std::optional<std::string> Read(const Path& file);
    // In place, and flushed to the disk. If it fails, the file may hold a part of the bytes.
    virtual bool Write(const Path& file, std::string_view bytes);
    // Replaces what is at `to`, in one step.
    virtual bool Move(const Path& from, const Path& to);
    // Also true when there was no such file.
    virtual bool Delete(const Path& file);

    // Whatever happens, the file holds either all that it held or all of the new bytes.
    bool WriteAtomically(const Path& file, std::string_view bytes);
    bool Copy(const Path& from, const Path& to);

  protected:
    // Waits until an open file's bytes are on the disk.
    virtual bool Flush(int descriptor);
};

}  // namespace zomilo
