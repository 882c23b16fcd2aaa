#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "persistence/bounded_child.h"
#include "persistence/device.h"
#include "persistence/save_load_manager.h"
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

    // The operations that a stall holds: all, or only the writes of new files or only the renames.
    enum Operation { any, write, move };

    void Slow(const Path& folder, float seconds) { Set(folder, seconds, false); }
    // Of what lies under `where`, as a folder or a file with the temporary files beside it.
    void Stall(const Path& where, Operation operation = any) { Set(where, 0, true, operation); }
    // Counts the operations under `where` from now on. The n-th of them, if one is given, and all after it stall, as in
    // a share whose server goes at that point.
    void Count(const Path& where, int stallAt = 0) {
        const std::lock_guard lock(mutex_);
        counted_ = where;
        calls_ = 0;
        stallAt_ = stallAt;
    }
    int Calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    // Every call answers at once again, and none is counted. Returns once those that were stuck have ended, with what
    // follows them.
    void Release() {
        Count({});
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
    bool IsFolder(const Path& path) override { return Enter(path), FileSystem::IsFolder(path); }
    bool Taken(const Path& path) override { return Enter(path), FileSystem::Taken(path); }
    bool CreateFolder(const Path& folder) override { return Enter(folder), FileSystem::CreateFolder(folder); }
    std::optional<std::string> Read(const Path& file) override { return Enter(file), FileSystem::Read(file); }
    bool Write(const Path& file, std::string_view bytes) override {
        return Enter(file, write), FileSystem::Write(file, bytes);
    }
    bool Move(const Path& from, const Path& to) override { return Enter(from, move), FileSystem::Move(from, to); }
    bool Delete(const Path& file) override { return Enter(file), FileSystem::Delete(file); }

  private:
    Share() = default;

    // Only a release forgets how long the game has waited.
    void Set(const Path& folder, float seconds, bool stalled, Operation operation = any) {
        const std::lock_guard lock(mutex_);
        if (folder.empty()) longestWait_ = {};
        folder_ = folder;
        delay_ = Seconds(seconds);
        stalled_ = stalled;
        operation_ = operation;
        changed_.notify_all();
    }

    void Enter(const Path& path, Operation operation = any) {
        std::unique_lock lock(mutex_);
        if (!counted_.empty() && path.native().starts_with(counted_.native()) && ++calls_ == stallAt_) {
            folder_ = counted_;
            stalled_ = true;
            operation_ = any;
        }
        const std::string& folder = folder_.native();
        if (folder.empty() || !path.native().starts_with(folder)) return;
        if (operation_ != any && operation != operation_) return;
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
    Path counted_;
    int calls_ = 0;
    int stallAt_ = 0;
    Seconds delay_{};
    bool stalled_ = false;
    Operation operation_ = any;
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

// Several times what a test of a stalled store takes, with its waits of 2 s, under the sanitizers too.
constexpr std::chrono::seconds kStalledPlay{20};

class SlowFolder : public testing::Test {
  protected:
    SlowFolder() {
        OnTheShare();
        other.clients = [this] { return FolderClients(cloud.Path(), store.Path()); };
    }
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
    // Another computer of the same player, on the same store folder, which starts in lockstep once the share is back.
    Device other;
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
// write that was given up does not land once the share is back. A game that waited without end would hang here, and so
// it plays in a process of its own.
TEST_F(SlowFolder, AStoreOnAStalledShareIsOutOfReachAndThePlayIsKept) {
    device.build = Build::store;
    const auto play = [&] {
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
    };
    EXPECT_EQ(RunBounded(play, kStalledPlay), "played");
}

// The close's save on a store share that stalls in it: in the profile's write, after the pointer file has landed; in
// the pointer file's own write; or in its rename, which lands once the share answers again, after the game has given it
// up. The save is made on the device, and the next start of this computer, and then another's, play it, not the older
// remote profile that a pointer file of the same counter stands beside.
TEST_F(SlowFolder, AStoreThatStallsInTheClosesSaveKeepsThatSave) {
    const struct {
        const char* trace;
        const char* file;
        Share::Operation operation;
    } stalls[] = {
        {"the profile's write", "save2.xml", Share::any},
        {"the pointer file's write", "defaultSave.xml", Share::write},
        {"the pointer file's rename", "defaultSave.xml", Share::move},
    };
    device.build = other.build = Build::store;
    int jackpots = 30;
    for (const auto& stall : stalls) {
        SCOPED_TRACE(stall.trace);
        ++jackpots;
        const auto play = [&] {
            OnTheShare();
            device.Start();
            device.Play(2, jackpots - 10);
            ASSERT_TRUE(device->Enter("MTO", 1));
            device->Wait(20);
            globalControl->jackpots = jackpots;
            const std::string pointer = ReadFile(store.Path() / "defaultSave.xml");
            share.Stall(store.Path() / stall.file, stall.operation);
            device->Close();
            const int playtime = globalControl->playtime;
            device.Stop();
            if (stall.operation == Share::write) {
                EXPECT_EQ(share.LongestWaitOfTheGame(), 0);
                share.Release();
                EXPECT_EQ(ReadFile(store.Path() / "defaultSave.xml"), pointer)
                    << "a write that the game has given up does not land";
            }
            StartAfterTheShareIsBack();
            for (Device* computer : {&device, &other}) {
                if (computer == &other) {
                    device.Stop();
                    other.Start();
                }
                EXPECT_EQ(globalControl->GetProfile(), 2);
                EXPECT_EQ(globalControl->jackpots, jackpots);
                EXPECT_EQ(globalControl->playtime, playtime);
            }
            other.Stop();
        };
        EXPECT_EQ(RunBounded(play, kStalledPlay), "played");
    }
}

// A store on a folder that adds up how long the game's thread has waited in its calls.
class TimedStore final : public FolderStore {
  public:
    TimedStore(std::filesystem::path folder, Seconds& waited)
        : FolderStore(std::move(folder), FolderPace::realTime), waited_(waited) {}

    bool Init() override {
        return Timed([&] { return FolderStore::Init(); });
    }
    bool FileExists(std::string_view name) override {
        return Timed([&] { return FolderStore::FileExists(name); });
    }
    std::size_t GetFileSize(std::string_view name) override {
        return Timed([&] { return FolderStore::GetFileSize(name); });
    }
    std::optional<std::string> FileRead(std::string_view name, std::size_t size) override {
        return Timed([&] { return FolderStore::FileRead(name, size); });
    }
    bool FileWrite(std::string_view name, std::string_view bytes) override {
        return Timed([&] { return FolderStore::FileWrite(name, bytes); });
    }
    bool FileDelete(std::string_view name) override {
        return Timed([&] { return FolderStore::FileDelete(name); });
    }
    bool StoreStats() override {
        return Timed([&] { return FolderStore::StoreStats(); });
    }
    std::optional<bool> GetAchievement(std::string_view name) override {
        return Timed([&] { return FolderStore::GetAchievement(name); });
    }
    void SetAchievement(std::string_view name) override {
        Timed([&] { return FolderStore::SetAchievement(name), true; });
    }

  private:
    template <class Call>
    std::invoke_result_t<Call> Timed(Call call) {
        const Clock::time_point start = Clock::now();
        auto result = call();
        waited_ += Clock::now() - start;
        return result;
    }

    Seconds& waited_;
};

// On a share that takes 0.3 s an operation, the start's take-in needs far more than 2 s of the folder, and a save more
// than 2 s too: the look at the pointer file, then the pointer file and the profile. The game waits 2 s at most for
// each in all, and then plays and saves on the device, from which the next start goes on.
TEST_F(SlowFolder, AStoreOnASlowShareHoldsTheGameTwoSecondsAtMost) {
    device.build = Build::store;
    // Far more than the calls take besides their waits, under the sanitizers too, and far less than they would wait
    // without a bound on the sum: 19 s and 3 s.
    constexpr Seconds kMostHeld = FolderStore::kLongestWait + std::chrono::milliseconds(250);
    Seconds waited{};
    const auto onTheTimedShare = [&] {
        OnTheShare();
        device.clients = [&] {
            return Clients{FolderClients(cloud.Path()).cloud,
                           std::make_shared<StoreConnection>(std::make_unique<TimedStore>(store.Path(), waited))};
        };
    };
    const auto play = [&] {
        onTheTimedShare();
        device.Start();
        device.Play(2, 20);
        device.Stop();

        share.Slow(store.Path(), 0.3f);
        waited = {};
        device.Launch();
        for (int frame = 0; frame < Session::FramesIn(10) && !StartedUp(); ++frame) device->Step();
        EXPECT_LT(waited, kMostHeld) << "the start";
        ASSERT_TRUE(StartedUp());
        EXPECT_EQ(globalControl->jackpots, 20);
        device.Stop();

        share.Release();
        onTheTimedShare();
        device.Start();
        share.Slow(store.Path(), 0.3f);
        globalControl->jackpots = 21;
        waited = {};
        globalControl->SaveData();
        EXPECT_LT(waited, kMostHeld) << "the save";
        device.Stop();
        StartAfterTheShareIsBack();
        EXPECT_EQ(globalControl->GetProfile(), 2);
        EXPECT_EQ(globalControl->jackpots, 21);
    };
    EXPECT_EQ(RunBounded(play, kStalledPlay), "played");
}

// Makes `to` a copy of `from`.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// The jackpots in a remote profile file, or -1 when it is not one.
int RemoteJackpots(const std::filesystem::path& file) {
    const std::optional<SaveDataV2> record = FromDocument<SaveDataV2>(FromBinary(ReadFile(file))).value;
    return record ? record->jackpots : -1;
}

// A store build whose device holds a set newer than remote storage's, as after play without the client: profiles 1 and
// 2 saved with the client, 10 and 20 jackpots, then 2 and 3 without it, 22 and 30. Or the other way round: the device
// holds the copies of the first two, and remote storage the newer set, as another computer left it. Each computer of a
// test starts on a copy of the two sets.
class StoreOnAShare : public SlowFolder {
  protected:
    // Several of the tests' computers play at once, each in a process of its own: they mostly wait for the share.
    static constexpr int kAtOnce = 8;

    StoreOnAShare() {
        device.files = nullptr;
        device.build = Build::store;
        device.clients = [this] { return FolderClients({}, store.Path()); };
        const auto clients = device.clients;
        device.Start();
        device.Play(1, 10);
        device.Play(2, 20);
        device.Stop();
        CopyFolder(device.Data(), saved.Path() / "behind");
        CopyFolder(store.Path(), saved.Path() / "remote");
        device.clients = [] { return FolderClients(); };
        device.Start();
        device.Play(2, 22);
        device.Play(3, 30);
        device.Stop();
        CopyFolder(device.Data(), saved.Path() / "device");
        device.clients = clients;
        device.Start();
        device.Stop();
        CopyFolder(store.Path(), saved.Path() / "ahead");
    }

    // The computer's data folder and its store's folder, on the share, are copies of the two sets; its store waits for
    // the share in real time, as the window game's does.
    void OnTheShare(Device& computer, const std::filesystem::path& folder, bool behind = false) {
        CopyFolder(saved.Path() / (behind ? "behind" : "device"), computer.Data());
        CopyFolder(saved.Path() / (behind ? "ahead" : "remote"), folder);
        computer.build = Build::store;
        computer.files = &share;
        computer.clients = [folder] { return FolderClients({}, folder, FolderPace::realTime); };
    }

    // The game plays on and saves profile 4, which `saved` then checks, and a termination in a minigame closes it with
    // another save. The next start, with the share back, goes on from what was played: profiles 1 to 3 as `played`, and
    // 4 with 41 jackpots, also in remote storage.
    void PlayOnAndClose(
        Device& computer, const std::filesystem::path& folder, std::vector<int> played,
        const std::function<void()>& saved = [] {}) {
        computer.Play(4, 40);
        saved();
        ASSERT_TRUE(computer->Enter("MTO", 1));
        computer->Wait(20);
        globalControl->jackpots = 41;
        computer->Close();
        computer.Stop();
        share.Release();
        computer.files = nullptr;
        computer.clients = [folder] { return FolderClients({}, folder); };
        computer.Start();
        played.push_back(41);
        played.resize(kLastProfile, 0);
        std::vector<int> jackpots;
        for (int profile = kFirstProfile; profile <= kLastProfile; ++profile) {
            computer.Switch(profile);
            jackpots.push_back(globalControl->jackpots);
        }
        EXPECT_EQ(jackpots, played);
        EXPECT_EQ(RemoteJackpots(folder / "save4.xml"), 41);
        computer.Stop();
    }

    // Plays `play` for each of 1 to `count` on a computer and a store folder of its own, several at once, each in a
    // process bounded in time and memory. Returns how each ended.
    static std::vector<std::string> EachInTurn(
        int count, const std::function<void(int n, Device& computer, const std::filesystem::path& folder)>& play) {
        std::vector<std::string> endings;
        for (int first = 1; first <= count; first += kAtOnce) {
            std::deque<Device> computers;
            std::deque<TemporaryFolder> folders;
            std::deque<BoundedChild> children;
            for (int n = first; n < first + kAtOnce && n <= count; ++n) {
                Device& computer = computers.emplace_back();
                const std::filesystem::path folder = folders.emplace_back().Path();
                children.emplace_back([&, n, folder] { play(n, computer, folder); }, kStalledPlay);
            }
            for (BoundedChild& child : children) endings.push_back(child.Wait());
        }
        return endings;
    }

    TemporaryFolder saved;
};

// A share slow at every call, look-ups too, with nothing cached, as a network folder over a VPN. At 0.03 and 0.04 s a
// call the start's take-in of the device's newer set fits in the store's 2 s, and so does each save: both reach remote
// storage. Slower, the start may give remote storage up part way, and every call after then fails at once: the searches
// for a free name end, the game plays on the device and closes, and its next start goes on from that play.
TEST_F(StoreOnAShare, SlowAtEveryCallStartsPlaysAndClosesWithItsPlay) {
    const float paces[] = {0.03f, 0.04f, 0.06f, 0.1f, 0.2f};
    const std::vector<std::string> endings =
        EachInTurn(std::size(paces), [&](int n, Device& computer, const std::filesystem::path& folder) {
            const float pace = paces[n - 1];
            OnTheShare(computer, folder);
            share.Slow(folder, pace);
            computer.Start();
            const bool reaches = pace < 0.05f;
            if (reaches) {
                EXPECT_EQ(RemoteJackpots(folder / "save2.xml"), 22) << "the start reaches remote storage";
                EXPECT_EQ(RemoteJackpots(folder / "save3.xml"), 30) << "the start reaches remote storage";
            }
            PlayOnAndClose(computer, folder, {10, 22, 30}, [&] {
                if (reaches) {
                    EXPECT_EQ(RemoteJackpots(folder / "save4.xml"), 40) << "the save reaches remote storage";
                }
            });
        });
    for (std::size_t pace = 0; pace < endings.size(); ++pace) {
        EXPECT_EQ(endings[pace], "played") << fmt::format("{:.2f} s a call", paces[pace]);
    }
}

// The store's folder stops answering at the n-th of its calls, for each n in turn, as a share whose server goes: in a
// start that takes in the device's newer set or remote storage's, in a save, in a profile switch or in a delete-all.
// The call waits the store's 2 s at most, remote storage is out of reach from then on, and every call after fails at
// once. The game plays on, a termination closes it with its save, and the next start with the share back has every
// profile as it was last played, and nothing that the delete-all erased.
TEST_F(StoreOnAShare, ThatStopsAnsweringAtAnyCallPlaysOnAndLosesNothing) {
    enum Step { start, startBehind, save, switchProfile, deleteAll };
    const struct {
        const char* trace;
        Step step;
        std::vector<int> played;
    } steps[] = {
        {"the start", start, {10, 22, 30}},
        {"a start behind remote storage", startBehind, {10, 22, 30}},
        {"a save", save, {10, 22, 31}},
        {"a profile switch", switchProfile, {10, 22, 30}},
        {"a delete-all and its restart", deleteAll, {0, 0, 0}},
    };
    // Returns how many calls of the store's folder the step made, from its beginning on: a start's, or one in play.
    const auto run = [&](Step step, Device& computer, const std::filesystem::path& folder, int stallAt) {
        OnTheShare(computer, folder, step == startBehind);
        if (step == start || step == startBehind) share.Count(folder, stallAt);
        computer.Start();
        if (step != start && step != startBehind) share.Count(folder, stallAt);
        if (step == save) {
            EXPECT_EQ(globalControl->GetProfile(), 3);
            globalControl->jackpots = 31;
            globalControl->SaveData();
        } else if (step == switchProfile) {
            computer.Switch(1);
            EXPECT_EQ(globalControl->jackpots, 10);
        } else if (step == deleteAll) {
            const Ref<GlobalControl> old = globalControl;
            Preferences::Get().DeleteAll();
            saveLoadManager->DeleteAll();
            EXPECT_TRUE(computer->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
        }
        return share.Calls();
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.trace);
        const int calls = run(step.step, device, store.Path(), 0);
        PlayOnAndClose(device, store.Path(), step.played);
        ASSERT_GT(calls, 0);
        const std::vector<std::string> endings =
            EachInTurn(calls, [&](int n, Device& computer, const std::filesystem::path& folder) {
                run(step.step, computer, folder, n);
                PlayOnAndClose(computer, folder, step.played);
            });
        for (int n = 1; n <= calls; ++n) {
            EXPECT_EQ(endings[n - 1], "played") << "stalled at call " << n << " of " << calls;
        }
    }
}

}  // namespace
}  // namespace zomilo
