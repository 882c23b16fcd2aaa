#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "core/global_control.h"
#include "core/save_records.h"
#include "persistence/play_cloud_data_manager.h"
#include "playtest/session.h"

namespace zomilo {

// Keeps the log while it exists, instead of printing it.
class CapturedLog {
  public:
    CapturedLog();
    ~CapturedLog() { SetLogSink(std::move(previous_)); }

    int Count(std::string_view start) const;

  private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

// A data folder, and the real game running on it between Start and Stop. One device runs at a time.
class Device {
  public:
    // Set these before Start.
    Build build = Build::phone;
    std::function<Clients()> clients = [] { return FolderClients(); };
    FileSystem* files = nullptr;

    // Runs the first frame only.
    Session& Launch();
    // Runs until the start-up load and the cloud's start-up pass are over.
    Session& Start();
    void Stop() { session_.reset(); }
    Session* operator->() const { return session_.get(); }

    // Runs until the cloud has nothing left to do.
    void Settle();
    // Loads a profile, as the picker does.
    void Switch(int profile);
    // Saves a profile with that many jackpots, by which the tests tell its versions apart, and lets the upload end.
    void Play(int profile, int jackpots);

    std::filesystem::path Data() const { return folder_.Path(); }
    std::filesystem::path SaveFile(std::string_view name) const { return Data() / "Saves" / name; }
    std::filesystem::path SaveFile(int profile) const { return SaveFile(fmt::format("save{}.xml", profile)); }
    int TimesSavedOnDisk() const;

  private:
    TemporaryFolder folder_;
    std::unique_ptr<Session> session_;
};

// The disk as a kill leaves it: from the n-th operation after KillAt on, nothing reaches it. While `refusing` says so,
// it also refuses every new file in the folder `refused`, as one without write permission does.
class KilledFiles final : public FileSystem {
  public:
    std::filesystem::path refused;
    bool refusing = false;

    void KillAt(int n) { count_ = 0, killAt_ = n; }
    void Heal() { count_ = 0, killAt_ = -1; }
    bool Killed() const { return killAt_ >= 0 && count_ > killAt_; }
    // Since the last KillAt or Heal.
    int Operations() const { return count_; }

    bool Exists(const Path& path) override { return Alive() && FileSystem::Exists(path); }
    bool CreateFolder(const Path& folder) override { return Alive() && FileSystem::CreateFolder(folder); }
    std::optional<std::string> Read(const Path& file) override {
        return Alive() ? FileSystem::Read(file) : std::nullopt;
    }
    bool Write(const Path& file, std::string_view bytes) override {
        if (refusing && file.parent_path() == refused) return errno = EACCES, false;
        return Alive() && FileSystem::Write(file, bytes);
    }
    bool Move(const Path& from, const Path& to) override { return Alive() && FileSystem::Move(from, to); }
    bool Delete(const Path& file) override { return Alive() && FileSystem::Delete(file); }

  private:
    bool Flush(int) override { return Alive(); }
    bool Alive() {
        ++count_;
        return killAt_ < 0 || count_ <= killAt_;
    }

    int count_ = 0;
    int killAt_ = -1;
};

// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folder too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The file of a profile past the tutorial, with that many jackpots.
std::string ProfileText(int profile, int jackpots);
// The jackpots in a profile's file, or -1 when it is not one.
int JackpotsIn(const std::filesystem::path& file);

}  // namespace zomilo
