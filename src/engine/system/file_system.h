#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zomilo {

// The files that the game writes. Nothing throws: each call tells whether it worked, and a write, a move, a delete or a
// folder's making that fails leaves errno saying why, as the system's own calls do, and so does a look-up or a read
// that the system fails, as on an I/O error. The virtual calls are the single operations on the disk, so that a test
// can make any one of them fail.
class FileSystem {
  public:
    using Path = std::filesystem::path;

    // Far more than any file of the game holds: a profile is about 8 KB.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 20;

    virtual ~FileSystem() = default;

    // Whether a file is there, through a link too: a link to nothing is not. Not when the look-up fails.
    virtual bool Exists(const Path& path);
    // Whether a folder is there, through a link too.
    virtual bool IsFolder(const Path& path);
    // Whether anything at all is there, a link to nothing too, so that a file set aside goes by another name.
    virtual bool Taken(const Path& path);
    virtual bool CreateFolder(const Path& folder);
    // Only a regular file of at most kLargestFile bytes reads, also through a link. Anything else in its place, such as
    // a folder, a device or a pipe, does not, and never makes the call wait.
    virtual std::optional<std::string> Read(const Path& file);
    // Makes a new file, flushed to the disk; fails when anything is at its path already, a link too. If it fails, the
    // file may hold a part of the bytes.
    virtual bool Write(const Path& file, std::string_view bytes);
    // Replaces what is at `to`, in one step; a link there is replaced, not followed.
    virtual bool Move(const Path& from, const Path& to);
    // Also true when there was no such file.
    virtual bool Delete(const Path& file);

    // Whatever happens, the file holds either all that it held or all of the new bytes. The bytes go to a new file of
    // a name of its own beside it, which then takes its place: if `wanted` still says so once they are written, else
    // the write fails with ECANCELED.
    bool WriteAtomically(
        const Path& file, std::string_view bytes, const std::function<bool()>& wanted = [] { return true; });
    bool Copy(const Path& from, const Path& to);
    // Removes what writes of the file, or of the copies of it set aside beside it under one of those words and a
    // number (`NAME.old1`), left half written when the game was killed: regular files of their names followed by
    // ".tmp" and sixteen lower-case hex digits, as WriteAtomically names them, and nothing else. Only for a folder that
    // no other process writes in.
    void RemoveHalfWritten(const Path& file, std::initializer_list<std::string_view> asides);

  protected:
    // Waits until an open file's bytes are on the disk.
    virtual bool Flush(int descriptor);
};

}  // namespace zomilo
