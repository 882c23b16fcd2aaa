#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/document.h"

namespace zomilo {

class FileSystem;
class SteamManager;

// A place for save files, and the form that records take there.
class SaveMedium {
  public:
    virtual ~SaveMedium() = default;

    // What a load finds of a file.
    struct Contents {
        // Also when the medium is out of reach: a file there is never taken for one that is gone.
        bool exists = false;
        // None when it does not read.
        std::optional<std::string> bytes;
    };

    // Whether the files can be reached. One that a medium out of reach says is not there may be.
    virtual bool Reachable() { return true; }
    virtual bool Exists(const std::string& name) = 0;
    // Whether the name is in use, even by what is no file.
    virtual bool Taken(const std::string& name) { return Exists(name); }
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // As many attempts as a load makes, for a scanner or a backup may hold a file for a moment; reading comes first,
    // for a look-up that fails also says that there is none.
    virtual Contents Fetch(const std::string& name);
    // Replaces the file whole or not at all.
    virtual bool Write(const std::string& name, std::string_view bytes) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& name) = 0;

    virtual std::string Encode(const Document& document) const = 0;
    virtual Parsed<Document> Decode(std::string_view bytes) const = 0;

    // The first of "save1.xml.old1", "save1.xml.old2" and so on that is not taken, for the reason "old".
    std::string FreeName(const std::string& name, std::string_view reason);
    // Keeps the bytes beside the file under the next free "old" name, unless one of its old copies holds them already:
    // what is cut short and done again keeps nothing twice. Returns whether they are kept.
    bool KeepOldOnce(const std::string& name, std::string_view bytes);
};

// XML files in a folder of the device.
class LocalSaves final : public SaveMedium {
  public:
    LocalSaves(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

    bool Exists(const std::string& name) override;
    bool Taken(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;
    std::string Encode(const Document& document) const override { return ToXml(document); }
    Parsed<Document> Decode(std::string_view bytes) const override { return FromXml(bytes); }

  private:
    FileSystem& files_;
    std::filesystem::path folder_;
};

// Binary files in the store's remote storage. Usable while the store's client is up.
class RemoteSaves final : public SaveMedium {
  public:
    bool Reachable() override;
    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    // One look-up, and one read of a file that is there: the client tells a file that is not there from one that does
    // not read, which puts remote storage out of reach.
    Contents Fetch(const std::string& name) override;
    bool Write(const std::string& name, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;
    std::string Encode(const Document& document) const override { return ToBinary(document); }
    Parsed<Document> Decode(std::string_view bytes) const override { return FromBinary(bytes); }
};

}  // namespace zomilo
