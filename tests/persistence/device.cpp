/*
 * Runs the game on a temporary data folder and reads or writes its save files directly. Launch
 * replaces the session, Start waits on from its first frame, and Play combines Switch and Settle.
 * They share the game's globals, so a session must be running before Switch, Play or Settle.
 */
#include "persistence/device.h"

#include <fstream>

#include "persistence/profile_record.h"

namespace zomilo {

// The sink keeps this object's address; lines_ is declared before previous_, so it exists once the
// sink is installed.
CapturedLog::CapturedLog()
    : previous_(SetLogSink([this](Severity, std::string_view line) { lines_.emplace_back(line); })) {}

int CapturedLog::Count(std::string_view start) const {
    return int(std::ranges::count_if(lines_, [&](const std::string& line) { return line.starts_with(start); }));
}

Session& Device::Launch() {
    // Without this, the new session would be built while the old one still held the folder.
    Stop();
    session_ = std::make_unique<Session>(
        Session::Options{.game = {.build = build, .clients = clients()}, .data = Data(), .files = files});
    session_->Step();
    return *session_;
}

Session& Device::Start() {
    EXPECT_TRUE(
        Launch().WaitFor([] { return globalControl->initialDataLoaded && playCloudDataManager->initialDataLoaded; }));
    return *session_;
}

void Device::Settle() {
    // The queue starts its next operation in the frame after the last one has ended.
    int idleFrames = 0;
    // Three idle frames in a row end the wait: 1, 2, 3; a busy one resets the count to 0.
    EXPECT_TRUE(
        session_->WaitFor([&] { return (idleFrames = playCloudDataManager->isProcessing ? 0 : idleFrames + 1) > 2; }));
}

void Device::Switch(int profile) {
    globalControl->SetProfile(profile);
    globalControl->LoadData();
}

void Device::Play(int profile, int jackpots) {
    Switch(profile);
    globalControl->jackpots = jackpots;
    globalControl->SaveData();
    Settle();
}

int Device::TimesSavedOnDisk() const {
    return FromDocument<DefaultSave>(FromXml(ReadFile(SaveFile("defaultSave.xml")))).value.value().timesSaved;
}

// Uses a plain FileSystem, so a device's `files` does not affect it.
std::string ReadFile(const std::filesystem::path& file) { return FileSystem().Read(file).value_or(""); }

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ProfileText(int profile, int jackpots) {
    Progress progress{.storyLevel = 1, .jackpots = jackpots};
    progress.UnlockInitialMinigames();
    return ToXml(ToDocument(MakeRecord(progress, profile, 1)));
}

int JackpotsIn(const std::filesystem::path& file) {
    const std::optional<SaveDataV2> record = ProfileFromXml(ReadFile(file));
    return record ? record->jackpots : -1;
}

}  // namespace zomilo
