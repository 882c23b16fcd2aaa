#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "persistence/device.h"
#include "platform/folder_store.h"

namespace zomilo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A folder shared between computers: each operation in it takes a while, or, once the share has stalled, does not end
// until the test releases it. The game's own thread, which is the test's, is held a tenth of a second at most, so that
// a game that waits for its folder fails the test at once instead of hanging it.
//
// There is one, which lives to the program's end: a thread of a game that is stuck in it may outlive its test.
class Share final : public FileSystem {
  public:
    static Share& Get() {
        static Share share;
        return share;
    }

    void Slow(const Path& folder, float seconds) { Set(folder, seconds, false); }
    void Stall(const Path& folder) { Set(folder, 0, true); }
    // Every call answers at once again. Returns once those that were stuck have ended, with what follows them.
    void Release() {
        Set({}, 0, false);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return inside_ == 0; });
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    // The longest that one operation in the folder has kept the game's thread waiting.
    float LongestWaitOfTheGame() const {
        const std::lock_guard lock(mutex_);
        return longestWait_.count();
    }

    bool Exists(const Path& path) override { return Enter(path), FileSystem::Exists(path); }
    bool Taken(const Path& path) override { return Enter(path), FileSystem::Taken(path); }
    bool CreateFolder(const Path& folder) override { return Enter(folder), FileSystem::CreateFolder(folder); }
    std::optional<std::string> Read(const Path& file) override { return Enter(file), FileSystem::Read(file); }
    bool Write(const Path& file, std::string_view bytes) override {
        return Enter(file), FileSystem::Write(file, bytes);
    }
    bool Move(const Path& from, const Path& to) override { return Enter(from), FileSystem::Move(from, to); }
    bool Delete(const Path& file) override { return Enter(file), FileSystem::Delete(file); }

  private:
    Share() = default;

    // Only a release forgets how long the game has waited.
    void Set(const Path& folder, float seconds, bool stalled) {
        const std::lock_guard lock(mutex_);
        if (folder.empty()) longestWait_ = {};
        folder_ = folder;
        delay_ = Seconds(seconds);
        stalled_ = stalled;
        changed_.notify_all();
    }

    void Enter(const Path& path) {
        std::unique_lock lock(mutex_);
        const std::string& folder = folder_.native();
        if (folder.empty() || !path.native().starts_with(folder)) return;
        ++inside_;
        const bool game = std::this_thread::get_id() == game_;
        const Clock::time_point start = Clock::now();
        if (stalled_) {
            const auto released = [this] { return !stalled_; };
            game ? void(changed_.wait_for(lock, std::chrono::milliseconds(100), released))
                 : changed_.wait(lock, released);
        } else {
            changed_.wait_for(lock, delay_, [&, folder = folder_] { return folder_ != folder; });
        }
        if (game) longestWait_ = std::max<Seconds>(longestWait_, Clock::now() - start);
        --inside_;
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    const std::thread::id game_ = std::this_thread::get_id();
    Path folder_;
    Seconds delay_{};
    bool stalled_ = false;
    int inside_ = 0;
    Seconds longestWait_{};
};

// Runs the game as its window does, a frame every sixtieth of a second, until the condition holds. False if the time
// ran out first.
bool InRealTime(Device& device, float seconds, const std::function<bool()>& until) {
    const Clock::time_point start = Clock::now();
    for (int frame = 1; frame <= Session::FramesIn(seconds); ++frame) {
        if (until()) return true;
        device->Step();
        std::this_thread::sleep_until(start + frame * std::chrono::microseconds(1'000'000 / Time::kFramesPerSecond));
    }
    return until();
}

float SecondsToClose(Device& device) {
    const Clock::time_point start = Clock::now();
    device->Close();
    return Seconds(Clock::now() - start).count();
}

bool StartedUp() { return globalControl->initialDataLoaded && playCloudDataManager->initialDataLoaded; }

class SlowFolder : public testing::Test {
  protected:
    SlowFolder() { OnTheShare(); }
    ~SlowFolder() override { share.Release(); }

    // The device's last save of the profile is in its slot, and its counter in the default slot.
    bool InTheCloud(int profile) const {
        const std::string file = ReadFile(device.SaveFile(profile));
        return ReadFile(cloud.Path() / SlotName(profile)) == file &&
               ReadFile(cloud.Path() / SlotName(kDefaultSlot)) == DefaultSlotText(device.TimesSavedOnDisk(), file);
    }

    // As the window game runs.
    void OnTheShare() {
        device.files = &share;
        device.clients = [this] { return FolderClients(cloud.Path(), store.Path(), FolderPace::realTime); };
    }

    // The game has never waited for the share. It answers again, and the device starts on it in lockstep, as the
    // tests do.
    void StartAfterTheShareIsBack() {
        EXPECT_EQ(share.LongestWaitOfTheGame(), 0);
        share.Release();
        device.files = nullptr;
        device.clients = [this] { return FolderClients(cloud.Path(), store.Path()); };
        device.Start();
        device.Settle();
    }

    CapturedLog log;
    Share& share = Share::Get();
    TemporaryFolder cloud;
    TemporaryFolder store;
    Device device;
};

TEST_F(SlowFolder, ACloudOnASlowShareNeverHoldsAFrameAndGetsEverySave) {
    share.Slow(cloud.Path(), 0.3f);
    device.Launch();
    ASSERT_TRUE(InRealTime(device, 10, StartedUp));
    EXPECT_FALSE(playCloudDataManager->abortCloud);
    for (const int jackpots : {7, 8}) {
        device.Switch(2);
        globalControl->jackpots = jackpots;
        globalControl->SaveData();
        EXPECT_TRUE(InRealTime(device, 10, [this] { return InTheCloud(2); })) << jackpots;
    }

    // At 0.6 s an operation, the close has time for the profile's upload, but not for the default slot's after it.
    share.Slow(cloud.Path(), 0.6f);
    device.Switch(3);
    globalControl->jackpots = 9;
    globalControl->SaveData();
    EXPECT_LT(SecondsToClose(device), PlayCloudDataManager::kCloseWait + 1);
    const std::string defaultSlot = ReadFile(cloud.Path() / SlotName(kDefaultSlot));
    device.Stop();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(ReadFile(cloud.Path() / SlotName(kDefaultSlot)), defaultSlot) << "nothing lands after the game's end";

    StartAfterTheShareIsBack();
    EXPECT_TRUE(InTheCloud(3));
}

// A share whose server has gone, from the start on or from the middle of play.
TEST_F(SlowFolder, ACloudOnAStalledShareIsGivenUpAndGetsThePlayOnceItIsBack) {
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "stalled at the start" : "stalled in play");
        if (atStart) share.Stall(cloud.Path());
        ASSERT_TRUE(device.Launch().Boot());
        EXPECT_EQ(playCloudDataManager->abortCloud, atStart);
        share.Stall(cloud.Path());
        device.Switch(4);
        ASSERT_TRUE(device->Enter("MTO", 1));
        globalControl->jackpots = atStart ? 10 : 11;
        globalControl->SaveData();
        device->Wait(12);
        EXPECT_LT(SecondsToClose(device), PlayCloudDataManager::kCloseWait + 1);
        device.Stop();

        StartAfterTheShareIsBack();
        EXPECT_EQ(JackpotsIn(device.SaveFile(4)), atStart ? 10 : 11);
        EXPECT_TRUE(InTheCloud(4));
        device.Stop();
        OnTheShare();
    }
}

// The store's calls wait for their answers, but not for long: a store folder that stops answering is out of reach until
// the next start, and the device's files are played. The load or the save in flight is made on the device, and the
// write that was given up does not land once the share is back.
TEST_F(SlowFolder, AStoreOnAStalledShareIsOutOfReachAndThePlayIsKept) {
    device.build = Build::store;
    for (const int jackpots : {20, 21}) {
        SCOPED_TRACE(jackpots == 20 ? "stalled in a load" : "stalled in a save");
        OnTheShare();
        device.Start();
        device.Play(2, jackpots);
        share.Stall(store.Path());
        if (jackpots == 20) device.Switch(2);
        EXPECT_EQ(globalControl->jackpots, jackpots);
        globalControl->jackpots = jackpots + 1;
        globalControl->SaveData();
        EXPECT_EQ(JackpotsIn(device.SaveFile(2)), jackpots + 1);
        device.Stop();  // As a kill: no close saves it again.
        StartAfterTheShareIsBack();
        EXPECT_EQ(globalControl->jackpots, jackpots + 1);
    }

    // Stalled at the start, the store is as without its client.
    OnTheShare();
    share.Stall(store.Path());
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 22);
    device.Play(2, 23);
    EXPECT_LT(SecondsToClose(device), FolderStore::kLongestWait.count() + 1);
    device.Stop();
    StartAfterTheShareIsBack();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 23);
    EXPECT_FALSE(std::filesystem::exists(device.SaveFile("save2.xml.old1")));
}

}  // namespace
}  // namespace zomilo
