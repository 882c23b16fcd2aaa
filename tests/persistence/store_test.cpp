#include <gmock/gmock.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "core/xml_text.h"
#include "persistence/bounded_child.h"
#include "persistence/device.h"
#include "persistence/save_load_manager.h"
#include "platform/folder_store.h"
#include "shell/pause_controller.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using std::filesystem::exists;

// Refuses each of the two requests a few times, and counts what it is asked.
class ReluctantStore final : public FolderStore {
  public:
    using FolderStore::FolderStore;

    // A remote file that cannot be written.
    std::string refused;
    int starts = 0;
    int requests = 0;
    int stores = 0;
    int achievementsSet = 0;

    bool Init() override { return ++starts, FolderStore::Init(); }
    bool RequestCurrentStats() override { return ++requests > 2 && FolderStore::RequestCurrentStats(); }
    bool StoreStats() override { return ++stores > 2 && FolderStore::StoreStats(); }
    void SetAchievement(std::string_view name) override { ++achievementsSet, FolderStore::SetAchievement(name); }
    bool FileWrite(std::string_view name, std::string_view bytes) override {
        return name != refused && FolderStore::FileWrite(name, bytes);
    }
};

// Refuses to put any file in one place.
class RefusingFiles final : public FileSystem {
  public:
    std::filesystem::path refused;

    bool Move(const Path& from, const Path& to) override { return to != refused && FileSystem::Move(from, to); }
};

// Counts the reads of one file.
class CountedReads final : public FileSystem {
  public:
    std::filesystem::path counted;
    int reads = 0;

    std::optional<std::string> Read(const Path& file) override {
        if (file == counted) ++reads;
        return FileSystem::Read(file);
    }
};

// The calls of a file, and of its temporary files.
struct Calls {
    int lookUps = 0;
    int reads = 0;
    // Those of its temporary files, written and then moved in its place.
    int writes = 0;

    bool operator==(const Calls&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Calls& calls) {
        return out << calls.lookUps << " look-ups, " << calls.reads << " reads, " << calls.writes << " writes";
    }
};

// Counts the calls of the files in one folder, by file.
class CountedCalls final : public FileSystem {
  public:
    std::filesystem::path counted;
    std::map<std::string, Calls> calls;

    Calls On(const std::string& name) const { return calls.contains(name) ? calls.at(name) : Calls{}; }

    bool Exists(const Path& path) override { return ++Of(path).lookUps, FileSystem::Exists(path); }
    bool Taken(const Path& path) override { return ++Of(path).lookUps, FileSystem::Taken(path); }
    std::optional<std::string> Read(const Path& file) override { return ++Of(file).reads, FileSystem::Read(file); }
    bool Write(const Path& file, std::string_view bytes) override {
        return ++Of(file).writes, FileSystem::Write(file, bytes);
    }
    bool Move(const Path& from, const Path& to) override { return ++Of(from).writes, FileSystem::Move(from, to); }
    bool Delete(const Path& file) override { return ++Of(file).writes, FileSystem::Delete(file); }

  private:
    Calls& Of(const Path& path) {
        static Calls elsewhere;
        if (path.parent_path() != counted) return elsewhere;
        const std::string name = path.filename().string();
        return calls[name.substr(0, name.find(".tmp"))];
    }
};

// The jackpots in a remote profile file, or -1 when it is not one.
int RemoteJackpots(const std::filesystem::path& file) {
    const std::optional<SaveDataV2> record = FromDocument<SaveDataV2>(FromBinary(ReadFile(file))).value;
    return record ? record->jackpots : -1;
}

// Plays a fresh profile through the tutorial visit and the intro into the first minigame, whose run starts with a save.
void PlayThroughTheIntro(Session& session) {
    ASSERT_TRUE(session.Boot());
    session.Press(Button::accept);
    const auto inTheRun = [] {
        const std::string& scene = sceneChangeController->currentScene;
        return globalControl->storyLevel == 1 && scene != "PCK" && scene != "Intro";
    };
    for (int second = 0; second < 300 && !inTheRun(); ++second) session.PlayRandomly(1);
    ASSERT_TRUE(inTheRun());
}

// Makes `to` a copy of `from`.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// A computer that stays open in a process of its own while the test plays another one. The process runs `start` at
// once, and `goOn` when GoOn lets it; it is killed when either takes far longer than it should, and its memory is
// bounded.
class OpenElsewhere {
  public:
    OpenElsewhere(const std::function<void()>& start, const std::function<void()>& goOn) {
        int ready[2];
        int go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        std::fflush(stdout);
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(go[1]);
#ifndef __SANITIZE_ADDRESS__
            const rlimit memory{kMemoryLimit, kMemoryLimit};
            setrlimit(RLIMIT_AS, &memory);
#endif
            // Only what fails here counts, not what failed before the fork.
            const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
            const int before = result.total_part_count();
            const auto failed = [&] {
                for (int part = before; part < result.total_part_count(); ++part) {
                    if (result.GetTestPartResult(part).failed()) return true;
                }
                return false;
            };
            start();
            char byte = failed() ? 0 : 1;
            if (byte && write(ready[1], &byte, 1) == 1 && read(go[0], &byte, 1) == 1) goOn();
            std::fflush(stdout);
            _exit(byte && !failed() ? 0 : 1);
        }
        close(ready[1]);
        close(go[0]);
        go_ = go[1];
        pollfd answer{.fd = ready[0], .events = POLLIN};
        char byte = 0;
        started_ = poll(&answer, 1, kLimit.count()) == 1 && read(ready[0], &byte, 1) == 1 && byte == 1;
        close(ready[0]);
    }
    ~OpenElsewhere() {
        if (go_ >= 0) close(go_);
        End(std::chrono::milliseconds(0));
    }

    bool Started() const { return started_; }
    // Lets it go on, and returns whether it ended well.
    bool GoOn() {
        const char byte = 1;
        return write(go_, &byte, 1) == 1 && End(kLimit);
    }

  private:
    // A start and some seconds of play take well under a second, and some tens of MB.
    static constexpr std::chrono::milliseconds kLimit{10000};
    static constexpr rlim_t kMemoryLimit = rlim_t(256) << 20;

    bool End(std::chrono::milliseconds limit) {
        if (child_ <= 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(child_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(child_, SIGKILL);
                waitpid(child_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        child_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t child_ = -1;
    int go_ = -1;
    bool started_ = false;
};

class Store : public testing::Test {
  protected:
    Store() {
        for (Device* computer : {&device, &other, &third}) {
            computer->build = Build::store;
            computer->clients = [this] {
                auto client = std::make_unique<ReluctantStore>(folder.Path());
                client->refused = refusedWrite;
                store = client.get();
                return Clients{FolderClients().cloud, std::make_shared<StoreConnection>(std::move(client))};
            };
        }
    }

    // Without the client the game saves on the device.
    Session& StartWithoutClient(Device& computer) {
        const std::function<Clients()> withClient = std::exchange(computer.clients, [] { return FolderClients(); });
        Session& session = computer.Start();
        computer.clients = withClient;
        return session;
    }
    Session& StartWithoutClient() { return StartWithoutClient(device); }
    Session& Start(Device& computer, bool withClient) {
        device.Stop();
        other.Stop();
        third.Stop();
        return withClient ? computer.Start() : StartWithoutClient(computer);
    }

    // Loads the nine profiles one by one, as the profile picker does, and returns their jackpots. The picker makes a
    // blank profile for each that there is none of.
    std::vector<int> ScrollThroughTheProfiles() {
        std::vector<int> jackpots;
        for (int profile = kFirstProfile; profile <= kLastProfile; ++profile) {
            device.Switch(profile);
            jackpots.push_back(globalControl->jackpots);
        }
        return jackpots;
    }

    // Profile 1 saved with the client, profile 3 saved more often without it, then a start with the client at which the
    // remote write of profile 3 is refused.
    void StartWithARemoteWriteRefused() {
        device.Start();
        device.Play(1, 5);
        StartWithoutClient();
        device.Play(3, 33);
        device.Play(3, 34);
        refusedWrite = "save3.xml";
        device.Start();
    }

    // Starts the device on the data folder and remote files kept in `saved`, as "device" and "remote", runs
    // `meanwhile`, and saves with that many jackpots while `files` cut the disk off from the cut-th operation of the
    // save on. Returns how many operations the save made.
    int SaveKilledAt(
        const std::filesystem::path& saved, KilledFiles& files, int cut, int jackpots,
        const std::function<void()>& meanwhile = [] {}) {
        device.files = &files;
        CopyFolder(saved / "device", device.Data());
        CopyFolder(saved / "remote", folder.Path());
        device.Start();
        meanwhile();
        files.KillAt(cut);
        globalControl->jackpots = jackpots;
        globalControl->SaveData();
        const int operations = files.Operations();
        device.Stop();
        files.Heal();
        return operations;
    }

    // Erases every save on the computer, which runs, as the settings do, and lets the game restart.
    static void DeleteAllAndRestart(Device& computer) {
        const Ref<GlobalControl> old = globalControl;
        Preferences::Get().DeleteAll();
        saveLoadManager->DeleteAll();
        ASSERT_TRUE(computer->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    }

    // Starts the computer with its disk cut off at each file operation of the start in turn, each time on its data
    // folder and remote storage as they are now, and then runs `check`.
    void StartKilledAtEachOperation(Device& computer, const std::function<void()>& check) {
        computer.Stop();
        const TemporaryFolder saved;
        CopyFolder(computer.Data(), saved.Path() / "device");
        CopyFolder(folder.Path(), saved.Path() / "remote");
        KilledFiles files;
        computer.files = &files;
        computer.Launch();
        const int operations = files.Operations();
        for (int cut = 0; cut < operations; ++cut) {
            SCOPED_TRACE(cut);
            computer.Stop();
            CopyFolder(saved.Path() / "device", computer.Data());
            CopyFolder(saved.Path() / "remote", folder.Path());
            files.KillAt(cut);
            computer.Launch();
            computer.Stop();
            files.Heal();
            check();
            if (testing::Test::HasFatalFailure()) break;
        }
        computer.Stop();
        computer.files = nullptr;
    }

    // The counter of the remote pointer file, or -1 when it does not read.
    int RemoteTimesSaved() const {
        const std::optional<DefaultSave> pointer =
            FromDocument<DefaultSave>(FromBinary(ReadFile(folder.Path() / "defaultSave.xml"))).value;
        return pointer ? pointer->timesSaved : -1;
    }

    CapturedLog log;
    std::string refusedWrite;
    TemporaryFolder folder;
    ReluctantStore* store = nullptr;
    Device device;
    // Another computer of the same player, on the same remote storage. One of them runs at a time.
    Device other;
    // A third one, new where a test starts it only at the end.
    Device third;
};

TEST_F(Store, KeepsTheSavesUntilAllAreDeleted) {
    device.Start();
    device.Play(3, 33);
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 33);
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 33);

    const Ref<GlobalControl> old = globalControl;
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    EXPECT_FALSE(exists(folder.Path() / "save3.xml"));
    EXPECT_FALSE(exists(device.SaveFile(3)));
    EXPECT_EQ(globalControl->GetProfile(), 1);

    // The client has stayed up across the restart.
    device.Play(2, 22);
    EXPECT_TRUE(exists(folder.Path() / "save2.xml"));
    EXPECT_EQ(store->starts, 1);
    EXPECT_EQ(device->Errors(), 0);
}

TEST_F(Store, WithoutItsClientTheSavesStayOnTheDevice) {
    device.clients = [] { return FolderClients(); };
    device.Start();
    device.Play(3, 33);
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 33);
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 33);
}

TEST_F(Store, PlayWithoutTheClientIsThePlayersOnceItIsBack) {
    device.Start();
    device.Play(1, 5);
    PlayThroughTheIntro(StartWithoutClient());
    const int timesSaved = device.TimesSavedOnDisk();
    ASSERT_GT(timesSaved, 2);

    for (int start = 0; start < 2; ++start) {
        device.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->jackpots, 5);
        EXPECT_EQ(globalControl->storyLevel, 1);
        EXPECT_EQ(globalControl->unlockedMinigames.size(), 12u);
        EXPECT_EQ(globalControl->timesSaved, timesSaved);
    }
    // The remote profiles that it replaced are kept, once, but not the pointer file, which holds no play; the device
    // keeps its own.
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 5);
    EXPECT_FALSE(exists(folder.Path() / "defaultSave.xml.old1"));
    EXPECT_FALSE(exists(folder.Path() / "save1.xml.old2"));
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 5);
    EXPECT_FALSE(exists(device.SaveFile("save1.xml.old1")));
    EXPECT_EQ(device->Errors(), 0);
}

// The device's files are copies of the remote ones and owe what these owe; what is paid without the client is not
// owed again once it is back.
TEST_F(Store, PrizesStillOwedGoWithTheSetThatIsPlayed) {
    device.Start();
    device.Switch(1);
    globalControl->jackpots = 5;
    globalControl->remainingPrizes = 3;
    globalControl->SaveData();

    StartWithoutClient();
    EXPECT_EQ(globalControl->jackpots, 5);
    EXPECT_EQ(globalControl->remainingPrizes, 3);
    globalControl->jackpots = 7;
    globalControl->remainingPrizes = 1;
    globalControl->SaveData();

    for (bool withClient : {true, false, true}) {
        withClient ? device.Start() : StartWithoutClient();
        EXPECT_EQ(globalControl->jackpots, 7);
        EXPECT_EQ(globalControl->remainingPrizes, 1);
    }
}

TEST_F(Store, ARefusedRemoteWriteLosesNeitherSet) {
    StartWithARemoteWriteRefused();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 34);
    EXPECT_EQ(device->Errors(), 1);
    device.Play(3, 35);
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 35);
    EXPECT_FALSE(exists(folder.Path() / "save3.xml"));

    refusedWrite.clear();
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 35);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save3.xml"), 35);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), 5);
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 35);
    EXPECT_EQ(device->Errors(), 0);
}

// A player goes on with one profile, starting with the store's client and without it by turns.
TEST_F(Store, EachStartWithOrWithoutTheClientGoesOnFromTheLast) {
    int jackpots = 0;
    int playtime = 0;
    for (const bool withClient : {true, false, true, false, true, false}) {
        SCOPED_TRACE(withClient ? "with the client" : "without it");
        Session& session = Start(device, withClient);
        EXPECT_EQ(globalControl->jackpots, jackpots);
        EXPECT_EQ(globalControl->playtime, playtime);
        if (jackpots == 0) {
            PlayThroughTheIntro(session);
        } else {
            EXPECT_EQ(globalControl->storyLevel, 1);
            ASSERT_TRUE(session.Boot());
            session.PlayRandomly(40);
        }
        ASSERT_GT(globalControl->playtime, playtime);
        globalControl->jackpots = jackpots += 3;
        globalControl->SaveData();
        playtime = globalControl->playtime;
        // Without the client, its absence is the one error.
        EXPECT_EQ(session.Errors(), withClient ? 0 : 1);
        session.Close();
    }
}

// Two computers take turns on one remote storage, each with the client and without it.
TEST_F(Store, NoProfileGoesOutOfPlayWhicheverSetWins) {
    using Profiles = std::vector<int>;
    Start(device, true);
    device.Play(1, 10);
    Start(other, true);
    EXPECT_EQ(JackpotsIn(other.SaveFile(1)), 10);
    other.Play(2, 20);

    // Played more often on this device: the device's set wins, and the remote profile 2 stays.
    Start(device, false);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{10, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int save = 0; save < 3; ++save) device.Play(3, 30 + save);
    Start(device, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{10, 20, 32, 0, 0, 0, 0, 0, 0}));
    Start(device, false);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{10, 20, 32, 0, 0, 0, 0, 0, 0}));

    // Played less often on the other: the remote set wins, and the profile 4 played there stays.
    Start(other, false);
    other.Play(4, 40);
    Start(other, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{10, 20, 32, 40, 0, 0, 0, 0, 0}));
    EXPECT_EQ(JackpotsIn(other.SaveFile(3)), 32);

    // As often on both: the remote profile stays, and the device's is kept beside its copy.
    Start(other, false);
    other.Play(1, 12);
    Start(device, false);
    device.Play(1, 11);
    Start(other, true);
    Start(device, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{12, 20, 32, 40, 0, 0, 0, 0, 0}));
    EXPECT_EQ(JackpotsIn(device.SaveFile("save1.xml.old1")), 11);
    EXPECT_EQ(device->Errors(), 0);
}

// A remote file is damaged between two sessions: the device's copy stands in for it.
class DamagedRemoteFile : public Store, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedRemoteFile, CostsNoPlay) {
    const std::filesystem::path damaged = folder.Path() / GetParam();
    const auto damage = [&] { WriteFile(damaged, "ZMO1 not a record"); };
    device.Start();
    device.Play(2, 23);
    const int timesSaved = globalControl->timesSaved;
    damage();
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 23);
    EXPECT_EQ(globalControl->timesSaved, timesSaved);
    EXPECT_EQ(ReadFile(damaged.string() + ".old1"), "ZMO1 not a record");

    // One offline minute.
    damage();
    Session& offline = StartWithoutClient();
    EXPECT_EQ(globalControl->jackpots, 23);
    ASSERT_TRUE(offline.Boot());
    offline.PlayRandomly(60);
    globalControl->jackpots = 24;
    globalControl->SaveData();
    offline.Close();
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 24);
    EXPECT_GT(globalControl->timesSaved, timesSaved);
    EXPECT_EQ(device->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(PointerOrProfile, DamagedRemoteFile, testing::Values("defaultSave.xml", "save2.xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// A byte of an element's name damaged in a remote file, which the binary form holds as it is: the device's copy of the
// profile still reads, and a start without the client goes on from it.
TEST_F(Store, ARemoteFileWithANameDamagedIsCopiedToTheDeviceAsItReads) {
    device.Start();
    device.Play(2, 23);
    device.Stop();
    const std::filesystem::path remote = folder.Path() / "save2.xml";
    for (const char* damage : {"golden%arbles",
                               "golden\xCD"
                               "arbles",
                               "golden arbles", "1oldenMarbles"}) {
        SCOPED_TRACE(testing::PrintToString(damage));
        std::string bytes = ReadFile(remote);
        bytes.replace(bytes.find("goldenMarbles"), 13, damage);
        WriteFile(remote, bytes);
        device.Start();
        EXPECT_EQ(globalControl->jackpots, 23);
        EXPECT_EQ(device->Errors(), 0);
        const std::string copy = ReadFile(device.SaveFile(2));
        EXPECT_EQ(XmlCharacters(copy), copy);
        StartWithoutClient();
        EXPECT_EQ(globalControl->jackpots, 23);
        EXPECT_FALSE(exists(device.SaveFile("save2.xml.unreadable1")));
        device.Stop();
        std::filesystem::remove(device.SaveFile("save2.xml.unreadable1"));
        bytes.replace(bytes.find(damage), 13, "goldenMarbles");
        WriteFile(remote, bytes);
    }
}

// What is no file, or too big for one, in the place of a device file is kept aside as a file that does not read, and
// the device holds a copy again, from which a start without the client goes on.
TEST_F(Store, NoFileInTheDevicesPlaceIsKeptAsideAndCopiedOver) {
    device.Start();
    device.Play(2, 23);
    device.Stop();
    const std::function<void(const std::filesystem::path&)> hostiles[] = {
        [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
        [](const std::filesystem::path& file) { WriteFile(file, std::string(FileSystem::kLargestFile + 1, ' ')); },
    };
    int jackpots = 23;
    for (const char* name : {"save2.xml", "defaultSave.xml"}) {
        for (const auto& make : hostiles) {
            SCOPED_TRACE(name);
            std::filesystem::remove(device.SaveFile(name));
            make(device.SaveFile(name));
            EXPECT_EQ(RunBounded([&] {
                          device.Start();
                          EXPECT_EQ(globalControl->GetProfile(), 2);
                          EXPECT_EQ(globalControl->jackpots, jackpots);
                          device.Play(2, jackpots + 1);
                          StartWithoutClient();
                          EXPECT_EQ(globalControl->GetProfile(), 2);
                          EXPECT_EQ(globalControl->jackpots, jackpots + 1);
                          device.Stop();
                      }),
                      "played");
            ++jackpots;
        }
        EXPECT_TRUE(exists(device.SaveFile(std::string(name) + ".unreadable2")));
    }
}

// A save whose copy on the device fails is copied at the next start with the client. One whose profile remote storage
// refuses after its pointer file has gone there is made on the device, and the next starts, without the client and with
// it, go on from it, though the two pointer files hold the same counter.
TEST_F(Store, WritesThatFailLeaveTheTwoSetsAlike) {
    RefusingFiles files;
    device.files = &files;
    device.Start();
    device.Play(1, 10);
    files.refused = device.SaveFile(1);
    device.Play(1, 11);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), 11);
    EXPECT_EQ(device->Errors(), 1);
    files.refused.clear();
    device.Start();
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 11);

    store->refused = "save1.xml";
    device.Play(1, 12);
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 12);
    for (const bool withClient : {false, true, true}) {
        Start(device, withClient);
        EXPECT_EQ(globalControl->jackpots, 12);
    }
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), 12);
    EXPECT_EQ(device->Errors(), 0);
}

// The start that makes the two sets one is killed at each of its file operations in turn; the next start, with the
// client or without it, still has every profile as it was last played.
TEST_F(Store, AStartKilledWhileTheSetsAreMadeOneLosesNothing) {
    using Profiles = std::vector<int>;
    const Profiles played{11, 20, 30, 0, 0, 0, 0, 0, 0};
    Start(device, true);
    device.Play(1, 10);
    Start(other, true);
    other.Play(2, 20);
    Start(device, false);
    device.Play(1, 11);
    device.Play(3, 30);
    StartKilledAtEachOperation(device, [&] {
        for (const bool withClient : {false, true}) {
            Start(device, withClient);
            // Without the client, profile 2 is there once a start with the client has copied it.
            Profiles expected = played;
            if (!withClient && !exists(device.SaveFile(2))) expected[1] = 0;
            ASSERT_EQ(ScrollThroughTheProfiles(), expected) << (withClient ? "with the client" : "without it");
        }
    });
}

// The remote set wins, but the device's differing profile cannot be kept beside itself: it is left as it is, and is
// not written over before a later start has kept it.
TEST_F(Store, ADeviceFileThatCannotBeKeptIsNotWrittenOver) {
    Start(device, true);
    device.Play(1, 10);
    Start(device, false);
    device.Play(1, 11);
    Start(other, true);
    for (int save = 12; save <= 14; ++save) other.Play(1, save);

    RefusingFiles files;
    files.refused = device.SaveFile("save1.xml.old1");
    device.files = &files;
    Start(device, true);
    EXPECT_EQ(globalControl->jackpots, 14);
    device.Play(1, 15);
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 11);
    files.refused.clear();
    Start(device, true);
    EXPECT_EQ(JackpotsIn(device.SaveFile("save1.xml.old1")), 11);
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 15);
}

TEST_F(Store, DeletingAllWhileTheDevicesSavesArePlayedInsteadDeletesTheRemoteOnesToo) {
    StartWithARemoteWriteRefused();
    saveLoadManager->DeleteAll();
    EXPECT_FALSE(exists(folder.Path() / "save1.xml"));
    EXPECT_FALSE(exists(folder.Path() / "defaultSave.xml"));
    EXPECT_FALSE(exists(device.SaveFile(3)));
}

// The player erases every save on one computer. The other's copies of the remote files bring back none of them.
TEST_F(Store, ADeleteAllOnOneComputerIsNotUndoneByTheOther) {
    using Profiles = std::vector<int>;
    Start(other, true);
    other.Play(1, 10);
    other.Play(2, 20);
    Start(device, true);
    const Ref<GlobalControl> old = globalControl;
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    device.Play(3, 30);

    for (const bool withClient : {true, false}) {
        Start(other, withClient);
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{0, 0, 30, 0, 0, 0, 0, 0, 0}));
    }
    Start(device, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{0, 0, 30, 0, 0, 0, 0, 0, 0}));
    // The other's copies are kept beside its files.
    EXPECT_EQ(JackpotsIn(other.SaveFile("save1.xml.old1")), 10);
    EXPECT_EQ(JackpotsIn(other.SaveFile("save2.xml.old1")), 20);
    EXPECT_EQ(device->Errors(), 0);
}

// The delete-all is killed at each of its file operations in turn, and the game's restart after it. Either nothing is
// erased, or the next start ends the delete-all, and no start brings back what it erased: this computer's, the other's
// that was closed meanwhile, or a new one's.
TEST_F(Store, ADeleteAllKilledAnywhereIsNotUndoneByAnyComputer) {
    using Profiles = std::vector<int>;
    Start(other, true);
    other.Play(1, 10);
    other.Play(2, 20);
    Start(device, true);
    device.Stop();
    const TemporaryFolder saved;
    CopyFolder(device.Data(), saved.Path() / "device");
    CopyFolder(folder.Path(), saved.Path() / "remote");
    CopyFolder(other.Data(), saved.Path() / "other");

    KilledFiles files;
    device.files = &files;
    const auto deleteAllKilledAt = [&](int cut) {
        CopyFolder(saved.Path() / "device", device.Data());
        CopyFolder(saved.Path() / "remote", folder.Path());
        CopyFolder(saved.Path() / "other", other.Data());
        device.Start();
        files.KillAt(cut);
        const Ref<GlobalControl> old = globalControl;
        Preferences::Get().DeleteAll();
        saveLoadManager->DeleteAll();
        (void)device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }, 5);
        const int operations = files.Operations();
        device.Stop();
        files.Heal();
        return operations;
    };
    const int operations = deleteAllKilledAt(1 << 30);
    for (int cut = 0; cut <= operations; ++cut) {
        SCOPED_TRACE(cut);
        deleteAllKilledAt(cut);
        Start(device, true);
        const bool erased = globalControl->jackpots == 0;
        device.Play(3, 30);
        const Profiles expected =
            erased ? Profiles{0, 0, 30, 0, 0, 0, 0, 0, 0} : Profiles{10, 20, 30, 0, 0, 0, 0, 0, 0};
        for (Device* computer : {&other, &third, &device}) {
            Start(*computer, true);
            ASSERT_EQ(ScrollThroughTheProfiles(), expected);
        }
        third.Stop();
        std::filesystem::remove_all(third.Data());
    }
}

// Remote storage refuses the delete-all's mark: the remote files stay, and the device's are played, until a start can
// write it and erase them. The other computer then hears of it.
TEST_F(Store, ADeleteAllWhoseMarkIsRefusedErasesTheRemoteSavesOnceItIsWritten) {
    using Profiles = std::vector<int>;
    const Profiles played{0, 0, 30, 0, 0, 0, 0, 0, 0};
    Start(other, true);
    other.Play(1, 10);
    other.Play(2, 20);
    refusedWrite = "deleteAll";
    Start(device, true);
    DeleteAllAndRestart(device);
    device.Play(3, 30);
    EXPECT_EQ(ScrollThroughTheProfiles(), played);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save2.xml"), 20);

    refusedWrite.clear();
    for (Device* computer : {&device, &other, &third}) {
        Start(*computer, true);
        EXPECT_EQ(ScrollThroughTheProfiles(), played);
    }
    EXPECT_EQ(third->Errors(), 0);
}

// Remote storage refuses the delete-all's mark, and the other computer goes on saving there more often than this one
// had when it deleted all: the remote saves stay, as after any delete-all without the client, and this one's mark,
// which no other computer has heard of, does not make them look put back from before it.
TEST_F(Store, ADeleteAllWhoseMarkIsRefusedLeavesWhatTheOtherComputerPlaysSince) {
    using Profiles = std::vector<int>;
    Start(other, true);
    other.Play(1, 10);
    refusedWrite = "deleteAll";
    Start(device, true);
    DeleteAllAndRestart(device);
    device.Play(3, 30);
    Start(other, true);
    for (int save = 11; save <= 14; ++save) other.Play(1, save);

    refusedWrite.clear();
    for (Device* computer : {&device, &other, &device}) {
        Start(*computer, true);
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{14, 0, 30, 0, 0, 0, 0, 0, 0}));
    }
}

// The start that hears of another computer's delete-all is killed at each of its file operations in turn: the next
// start, with the client and then without it, plays only what was played after the delete-all.
TEST_F(Store, AStartKilledWhileItHearsOfADeleteAllBringsNothingBack) {
    using Profiles = std::vector<int>;
    const Profiles played{0, 0, 30, 0, 0, 0, 0, 0, 0};
    Start(other, true);
    other.Play(1, 10);
    other.Play(2, 20);
    Start(device, true);
    DeleteAllAndRestart(device);
    device.Play(3, 30);
    device.Stop();
    StartKilledAtEachOperation(other, [&] {
        for (const bool withClient : {true, false}) {
            Start(other, withClient);
            ASSERT_EQ(ScrollThroughTheProfiles(), played) << (withClient ? "with the client" : "without it");
        }
    });
    EXPECT_EQ(JackpotsIn(other.SaveFile("save1.xml.old1")), 10);
}

// Erased while the client is not there, the remote files go at the next start with it, and what was played since stays.
TEST_F(Store, ADeleteAllWithoutTheClientErasesTheRemoteSavesAtItsReturn) {
    using Profiles = std::vector<int>;
    Start(device, true);
    device.Play(1, 10);
    device.Play(2, 20);
    StartWithoutClient();
    Ref<GlobalControl> old = globalControl;
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    device.Play(3, 30);

    for (Device* computer : {&device, &other, &device}) {
        Start(*computer, true);
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{0, 0, 30, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(device->Errors(), 0);

    // Saved remotely more often since, on the other computer, the remote saves are the newer set and stay.
    StartWithoutClient();
    old = globalControl;
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    Start(other, true);
    for (int save = 0; save < 9; ++save) other.Play(1, 10 + save);
    Start(device, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{18, 0, 30, 0, 0, 0, 0, 0, 0}));
}

// With every computer closed, remote storage is put back from an older copy. The computers' copies of a higher counter
// show that it went back, and whichever starts first goes on from its own play, as after play without the client:
// the computer that played last first, or the other one.
class PutBack : public Store, public testing::WithParamInterface<bool> {
  protected:
    // Device, then other, or the other way round, then a new computer and the first again.
    std::vector<Device*> Starts() {
        return GetParam() ? std::vector{&device, &other, &third, &device}
                          : std::vector{&other, &device, &third, &other};
    }
    const char* Name(const Device* computer) const {
        return computer == &device ? "device" : computer == &other ? "other" : "third";
    }
};

TEST_P(PutBack, FromAnOlderCopyTheComputersGoOnFromTheirPlay) {
    const TemporaryFolder copy;
    Start(device, true);
    for (int jackpots = 1; jackpots <= 3; ++jackpots) device.Play(1, jackpots);
    CopyFolder(folder.Path(), copy.Path());
    for (int jackpots = 4; jackpots <= 6; ++jackpots) device.Play(1, jackpots);
    Start(other, true);
    for (int jackpots = 7; jackpots <= 9; ++jackpots) other.Play(1, jackpots);
    const int timesSaved = RemoteTimesSaved();
    other.Stop();
    CopyFolder(copy.Path(), folder.Path());

    bool first = true;
    for (Device* computer : Starts()) {
        SCOPED_TRACE(Name(computer));
        Start(*computer, true);
        // The device played 4 to 6 from the copy's 3, and the other 7 to 9 from there.
        EXPECT_EQ(globalControl->jackpots, std::exchange(first, false) && computer == &device ? 6 : 9);
    }
    EXPECT_EQ(RemoteTimesSaved(), timesSaved);
    Device& last = *Starts().back();
    last.Play(1, 10);
    EXPECT_GT(RemoteTimesSaved(), timesSaved);
    // What the copy held is kept beside what replaced it.
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 3);
    EXPECT_EQ(last->Errors(), 0);
}

// Put back from a copy made before a delete-all, which holds an older mark or none, remote storage holds what the
// delete-all erased, at a counter higher than the play since: it is kept aside, and the computers go on from their play
// after the delete-all, also one that was closed since before it.
TEST_P(PutBack, FromACopyMadeBeforeADeleteAllNothingErasedComesBack) {
    using Profiles = std::vector<int>;
    const TemporaryFolder copy;
    Start(third, true);
    third.Play(1, 10);
    third.Play(2, 20);
    for (int save = 0; save < 5; ++save) third.Play(1, 11 + save);
    Start(device, true);
    Start(other, true);
    other.Stop();
    CopyFolder(folder.Path(), copy.Path());
    Start(device, true);
    DeleteAllAndRestart(device);
    device.Play(3, 30);
    Start(other, true);
    other.Play(3, 31);
    other.Stop();
    CopyFolder(copy.Path(), folder.Path());

    bool first = true;
    for (Device* computer : Starts()) {
        SCOPED_TRACE(Name(computer));
        Start(*computer, true);
        const int last = std::exchange(first, false) && computer == &device ? 30 : 31;
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{0, 0, last, 0, 0, 0, 0, 0, 0}));
    }
    // The third computer was closed since before the delete-all, and is told of it.
    Start(third, true);
    EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{0, 0, 31, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 15);
    EXPECT_EQ(third->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherFirst, PutBack, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "TheEarlierPlayFirst" : "TheLaterPlayFirst";
});

// A profile that the player resets on one computer stays reset on the other, and what the other plays without the
// client afterwards still wins at its return.
TEST_F(Store, AResetOnOneComputerIsNotUndoneByTheOther) {
    Start(other, true);
    other.Play(1, 10);
    Start(device, true);
    device.Switch(1);
    globalControl->ResetData();
    Start(other, true);
    EXPECT_EQ(globalControl->jackpots, 0);

    Start(other, false);
    other.Play(1, 11);
    Start(other, true);
    EXPECT_EQ(globalControl->jackpots, 11);
    Start(device, true);
    EXPECT_EQ(globalControl->jackpots, 11);
}

// The look before a save, at the remote pointer file, costs one read of it: a slow share answers each.
TEST_F(Store, ASaveReadsTheRemotePointerFileOnce) {
    CountedReads files;
    files.counted = folder.Path() / "defaultSave.xml";
    device.files = &files;
    device.Start();
    files.reads = 0;
    globalControl->SaveData();
    EXPECT_EQ(files.reads, 1);
    EXPECT_EQ(RemoteTimesSaved(), device.TimesSavedOnDisk());
}

// One computer is left open on the player's profile while the other plays it five minutes and closes. The first then
// plays on and saves: it finds itself behind and keeps that play on the device, and each computer's next start goes on
// from the five minutes, the first one's own play kept beside them.
TEST_F(Store, AComputerLeftOpenWhileTheOtherPlaysPutsNothingBack) {
    PlayThroughTheIntro(Start(device, true));
    device->Close();
    device.Stop();
    constexpr int kLeftOpen = 7;
    OpenElsewhere open(
        [&] {
            other.Start();
            ASSERT_TRUE(other->Boot());
            other->Press(Button::accept);
        },
        [&] {
            const std::string pointer = ReadFile(folder.Path() / "defaultSave.xml");
            const std::string profile = ReadFile(folder.Path() / "save1.xml");
            other->PlayRandomly(20);
            globalControl->jackpots = kLeftOpen;
            globalControl->SaveData();
            other->PlayRandomly(20);
            globalControl->SaveData();
            other->Close();
            EXPECT_EQ(ReadFile(folder.Path() / "defaultSave.xml"), pointer);
            EXPECT_EQ(ReadFile(folder.Path() / "save1.xml"), profile);
            EXPECT_EQ(JackpotsIn(other.SaveFile(1)), kLeftOpen);
        });
    ASSERT_TRUE(open.Started());

    Session& session = Start(device, true);
    ASSERT_TRUE(session.Boot());
    session.Press(Button::accept);
    session.PlayRandomly(300);
    globalControl->jackpots = 30;
    globalControl->SaveData();
    session.Close();
    const int playtime = globalControl->playtime;
    const int timesSaved = RemoteTimesSaved();
    ASSERT_GE(playtime, 300);
    EXPECT_TRUE(open.GoOn());
    EXPECT_EQ(RemoteTimesSaved(), timesSaved);

    // The first computer's own play is on its device, and a start without the client goes on from it.
    Start(other, false);
    EXPECT_EQ(globalControl->jackpots, kLeftOpen);
    for (Device* computer : {&other, &device}) {
        Start(*computer, true);
        EXPECT_EQ(globalControl->jackpots, 30);
        EXPECT_EQ(globalControl->playtime, playtime);
        EXPECT_EQ(RemoteTimesSaved(), timesSaved);
    }
    EXPECT_EQ(JackpotsIn(other.SaveFile("save1.xml.old1")), kLeftOpen);
    EXPECT_EQ(device->Errors(), 0);
}

// The same overlap, with the computer left open killed at each file operation of its save in turn: remote storage keeps
// the other's play and counter, and the next starts go on from them, also when the client is away at the first.
TEST_F(Store, AComputerLeftOpenAndKilledAtItsSavePutsNothingBack) {
    Start(other, true);
    other.Play(1, 10);
    Start(device, true);
    device.Stop();
    const TemporaryFolder saved;
    CopyFolder(device.Data(), saved.Path() / "device");
    CopyFolder(folder.Path(), saved.Path() / "remote");
    Start(other, true);
    other.Play(1, 11);
    other.Play(1, 12);
    other.Stop();
    const int timesSaved = RemoteTimesSaved();
    CopyFolder(folder.Path(), saved.Path() / "played");

    KilledFiles files;
    // The other computer's play reaches remote storage while this one is open.
    const auto saveLeftOpen = [&](int cut) {
        return SaveKilledAt(saved.Path(), files, cut, 20, [&] { CopyFolder(saved.Path() / "played", folder.Path()); });
    };
    const int operations = saveLeftOpen(1 << 30);
    for (int cut = 0; cut <= operations; ++cut) {
        SCOPED_TRACE(cut);
        saveLeftOpen(cut);
        ASSERT_EQ(RemoteTimesSaved(), timesSaved);
        ASSERT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), 12);
        const int onDevice = JackpotsIn(device.SaveFile(1));
        EXPECT_THAT(onDevice, testing::AnyOf(10, 20));
        StartWithoutClient();
        EXPECT_EQ(globalControl->jackpots, onDevice);
        Start(device, true);
        EXPECT_EQ(globalControl->jackpots, 12);
        EXPECT_EQ(RemoteTimesSaved(), timesSaved);
    }
}

// One computer is left open while the player erases every save on the other and plays on there. The first then plays
// on and saves: it finds itself behind and keeps that play on the device, and no start, of either computer or a new
// one, brings back what was erased; the first one's play is kept beside the files.
TEST_F(Store, ADeleteAllWithAnotherComputerOpenIsNotUndoneByIt) {
    using Profiles = std::vector<int>;
    Start(device, true);
    device.Play(1, 10);
    device.Play(2, 20);
    device.Stop();
    constexpr int kLeftOpen = 11;
    OpenElsewhere open([&] { ASSERT_TRUE(other.Start().Boot()); },
                       [&] {
                           const std::string pointer = ReadFile(folder.Path() / "defaultSave.xml");
                           other->PlayRandomly(20);
                           other.Play(1, kLeftOpen);
                           other->Close();
                           EXPECT_EQ(ReadFile(folder.Path() / "defaultSave.xml"), pointer);
                           EXPECT_FALSE(exists(folder.Path() / "save2.xml"));
                           EXPECT_EQ(JackpotsIn(other.SaveFile(1)), kLeftOpen);
                       });
    ASSERT_TRUE(open.Started());

    Session& session = Start(device, true);
    DeleteAllAndRestart(device);
    ASSERT_TRUE(session.Boot());
    session.PlayRandomly(20);
    globalControl->jackpots = 30;
    globalControl->SaveData();
    session.Close();
    const int playtime = globalControl->playtime;
    ASSERT_GE(playtime, 20);
    EXPECT_TRUE(open.GoOn());

    for (Device* computer : {&other, &third, &device, &other}) {
        Start(*computer, true);
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{30, 0, 0, 0, 0, 0, 0, 0, 0}));
        device.Switch(1);
        EXPECT_EQ(globalControl->playtime, playtime);
    }
    EXPECT_EQ(JackpotsIn(other.SaveFile("save1.xml.old1")), kLeftOpen);
    EXPECT_EQ(JackpotsIn(other.SaveFile("save2.xml.old1")), 20);
    EXPECT_EQ(other->Errors(), 0);
}

// The same, with the player saving on the first computer after the delete-all as often as the one left open had seen
// saved before it: the counters are equal again, and the mark beside them tells that the open one is behind.
TEST_F(Store, ADeleteAllWithAnotherComputerOpenIsNotUndoneWhenTheCountersMeetAgain) {
    using Profiles = std::vector<int>;
    Start(device, true);
    device.Play(1, 10);
    device.Play(2, 20);
    device.Stop();
    const int timesSaved = RemoteTimesSaved();
    OpenElsewhere open([&] { other.Start(); },
                       [&] {
                           other.Play(1, 11);
                           other->Close();
                       });
    ASSERT_TRUE(open.Started());

    Start(device, true);
    DeleteAllAndRestart(device);
    device.Switch(1);
    for (int jackpots = 30; RemoteTimesSaved() < timesSaved; ++jackpots) {
        globalControl->jackpots = jackpots;
        globalControl->SaveData();
    }
    ASSERT_EQ(RemoteTimesSaved(), timesSaved);
    const int played = globalControl->jackpots;
    device->Close();
    EXPECT_TRUE(open.GoOn());

    for (Device* computer : {&other, &third, &device}) {
        Start(*computer, true);
        EXPECT_EQ(ScrollThroughTheProfiles(), (Profiles{played, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(JackpotsIn(other.SaveFile("save1.xml.old1")), 11);
}

// The desktop and phone builds share the store build's data folder, without the store's client: what they play there
// is play without the client, from which the store build's next start with it goes on.
class AnotherBuild : public Store, public testing::WithParamInterface<Build> {};

TEST_P(AnotherBuild, PlaysWithoutTheClient) {
    PlayThroughTheIntro(Start(device, true));
    device->Close();
    device.build = GetParam();
    int jackpots = 0;
    int playtime = 0;
    for (int start = 0; start < 3; ++start) {
        Session& session = device.Start();
        EXPECT_EQ(globalControl->jackpots, jackpots);
        ASSERT_TRUE(session.Boot());
        session.PlayRandomly(40);
        globalControl->jackpots = jackpots += 3;
        globalControl->SaveData();
        session.Close();
        playtime = globalControl->playtime;
    }
    device.build = Build::store;
    device.Start();
    EXPECT_EQ(globalControl->jackpots, jackpots);
    EXPECT_EQ(globalControl->playtime, playtime);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), jackpots);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 0);
    // And the store build saves it in remote storage from there.
    device.Play(1, ++jackpots);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml"), jackpots);
    EXPECT_EQ(device->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(DesktopOrPhone, AnotherBuild, testing::Values(Build::desktop, Build::phone),
                         [](const testing::TestParamInfo<Build>& info) {
                             return info.param == Build::desktop ? "desktop" : "phone";
                         });

// A save of the desktop build killed at each of its file operations in turn: the store build's next start goes on from
// what the kill left on the device.
TEST_F(Store, AnotherBuildsSaveKilledAnywhereIsTakenInAsItWasLeft) {
    Start(device, true);
    device.Play(1, 10);
    device.Stop();
    const TemporaryFolder saved;
    CopyFolder(device.Data(), saved.Path() / "device");
    CopyFolder(folder.Path(), saved.Path() / "remote");

    KilledFiles files;
    const auto saveOnDesktop = [&](int cut) {
        device.build = Build::desktop;
        const int operations = SaveKilledAt(saved.Path(), files, cut, 11);
        device.build = Build::store;
        return operations;
    };
    const int operations = saveOnDesktop(1 << 30);
    for (int cut = 0; cut <= operations; ++cut) {
        SCOPED_TRACE(cut);
        saveOnDesktop(cut);
        const int onDevice = JackpotsIn(device.SaveFile(1));
        ASSERT_THAT(onDevice, testing::AnyOf(10, 11));
        device.Start();
        EXPECT_EQ(globalControl->jackpots, onDevice);
    }
}

// A store folder that is not there, as a share that is not mounted, or that is a file, as a path mistyped or a mount
// point without its disk, is remote storage out of reach: the game goes on from the device's copy and makes no folder.
// One that goes away in play, as a share unmounted, refuses the session's save, which is made on the device. At the
// folder's return the game keeps what was played meanwhile.
TEST_F(Store, AFolderThatIsNotThereIsOutOfReachUntilItIsBack) {
    enum Away { beforeTheStart, aFileInItsPlace, inPlay };
    const std::filesystem::path away = folder.Path().string() + ".away";
    int jackpots = 20;
    device.Start();
    device.Play(2, jackpots);
    for (const Away when : {beforeTheStart, aFileInItsPlace, inPlay}) {
        SCOPED_TRACE(when);
        device.Stop();
        const auto goAway = [&] {
            std::filesystem::rename(folder.Path(), away);
            if (when == aFileInItsPlace) WriteFile(folder.Path(), "not a folder");
        };
        if (when != inPlay) goAway();
        const int told = log.Count("The store's folder");
        Session& session = device.Start();
        EXPECT_EQ(log.Count("The store's folder"), told + (when == inPlay ? 0 : 1));
        EXPECT_EQ(globalControl->GetProfile(), 2);
        EXPECT_EQ(globalControl->jackpots, jackpots);
        ASSERT_TRUE(session.Boot());
        session.PlayRandomly(60);
        if (when == inPlay) goAway();
        globalControl->jackpots = ++jackpots;
        globalControl->SaveData();
        const int playtime = globalControl->playtime;
        session.Close();
        EXPECT_EQ(exists(folder.Path()), when == aFileInItsPlace);

        // The next start goes on from the device while the folder is away, and at its return.
        for (const bool back : {false, true}) {
            if (back) {
                // A share that is mounted again covers whatever was made in its place.
                std::filesystem::remove_all(folder.Path());
                std::filesystem::rename(away, folder.Path());
            }
            device.Start();
            EXPECT_EQ(globalControl->jackpots, jackpots);
            EXPECT_EQ(globalControl->playtime, playtime);
        }
        EXPECT_EQ(RemoteJackpots(folder.Path() / "save2.xml"), jackpots);
        EXPECT_FALSE(exists(device.SaveFile("save2.xml.old1")));
        EXPECT_EQ(device->Errors(), 0);
    }
}

// A store folder that refuses the game's writes: one without write permission, on a disk mounted read only, or on a
// full disk. The start goes on from remote storage, and the session's save, refused there, is made on the device: the
// next start goes on from it, with the folder as it was and once it takes writes again.
class ARefusingFolder : public Store, public testing::WithParamInterface<int> {};

// Fails each new file in the folder with the system's reason.
class RefusingFolder final : public FileSystem {
  public:
    std::filesystem::path folder;
    int error = 0;

    bool Write(const Path& file, std::string_view bytes) override {
        if (file.parent_path() != folder) return FileSystem::Write(file, bytes);
        errno = error;
        return false;
    }
};

TEST_P(ARefusingFolder, KeepsThePlayOnTheDevice) {
    device.Start();
    device.Play(2, 20);
    RefusingFolder files;
    files.folder = folder.Path();
    files.error = GetParam();
    device.files = &files;
    Session& session = device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 20);
    ASSERT_TRUE(session.Boot());
    session.PlayRandomly(40);
    globalControl->jackpots = 21;
    globalControl->SaveData();
    const int playtime = globalControl->playtime;
    ASSERT_GE(playtime, 40);
    session.Close();
    // The log says why, as the system does.
    EXPECT_GE(
        log.Count(fmt::format("Warning: The remote storage refused defaultSave.xml: {}.", std::strerror(GetParam()))),
        1);

    for (const bool refusing : {true, false}) {
        device.files = refusing ? &files : nullptr;
        device.Start();
        EXPECT_EQ(globalControl->jackpots, 21);
        EXPECT_EQ(globalControl->playtime, playtime);
    }
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save2.xml"), 21);
    EXPECT_EQ(device->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(ReadOnlyOrFull, ARefusingFolder, testing::Values(EACCES, EROFS, ENOSPC),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == EACCES  ? "withoutPermission"
                                    : info.param == EROFS ? "readOnly"
                                                          : "full";
                         });

// A store folder whose reads of one profile fail with an I/O error, as a share with a bad block or a dropped
// connection; the folder looks a file up by reading it. The unreadable file is no damaged one, nor one that is gone:
// remote storage is out of reach for that start, and the log says why. The device's own set is played, its counter
// going on from its own, so that the other computer's long session, which reached remote storage, is played at the next
// starts of both computers and of a new one, and what this one played meanwhile is kept beside it.
using ARemoteFileThatFailsToRead = Store;

// Fails the reads of one file with an I/O error.
class FailingFile final : public FileSystem {
  public:
    std::filesystem::path failing;

    std::optional<std::string> Read(const Path& file) override {
        if (file == failing) return errno = EIO, std::nullopt;
        return FileSystem::Read(file);
    }
};

TEST_F(ARemoteFileThatFailsToRead, PutsRemoteStorageOutOfReachAndLosesNoSession) {
    PlayThroughTheIntro(Start(device, true));
    device->Close();
    const int before = globalControl->jackpots;
    Session& elsewhere = Start(other, true);
    ASSERT_TRUE(elsewhere.Boot());
    elsewhere.Press(Button::accept);
    elsewhere.PlayRandomly(200);
    globalControl->jackpots = 30;
    globalControl->SaveData();
    elsewhere.Close();
    const int playtime = globalControl->playtime;
    ASSERT_GE(playtime, 200);

    FailingFile files;
    files.failing = folder.Path() / "save1.xml";
    device.files = &files;
    Session& session = Start(device, true);
    EXPECT_EQ(log.Count(fmt::format("The store's folder {} could not read save1.xml: {}", folder.Path().string(),
                                    std::strerror(EIO))),
              1);
    EXPECT_EQ(globalControl->GetProfile(), 1);
    EXPECT_EQ(globalControl->jackpots, before);
    ASSERT_TRUE(session.Boot());
    session.PlayRandomly(20);
    globalControl->jackpots = 11;
    globalControl->SaveData();
    session.Close();
    device.files = nullptr;

    for (Device* computer : {&device, &other, &third}) {
        Start(*computer, true);
        EXPECT_EQ(globalControl->jackpots, 30);
        EXPECT_EQ(globalControl->playtime, playtime);
    }
    EXPECT_EQ(JackpotsIn(device.SaveFile("save1.xml.old1")), 11);
}

// A start and a save make only the calls of the store's folder that their rules need, each of which a slow share
// answers: the folder looks a remote file up by reading it, once a look, and keeps what it read for the game's read
// that follows; and the delete-all mark, which is not there, is looked for once by the take-in and once by the look
// before each save.
TEST_F(Store, TheStartAndASaveCallTheStoresFolderOnlyAsTheirRulesNeed) {
    CountedCalls files;
    device.files = &files;
    device.Start();
    device.Play(2, 20);
    device.Stop();
    files.counted = folder.Path();
    device.Start();
    // Besides the take-in, the start loads the pointer file and the profile, and then saves the pointer file.
    EXPECT_EQ(files.On("save2.xml"), (Calls{.reads = 2}));
    EXPECT_EQ(files.On("save5.xml"), (Calls{.reads = 1}));
    EXPECT_EQ(files.On("deleteAll"), (Calls{.reads = 2}));
    EXPECT_EQ(files.On("defaultSave.xml"), (Calls{.reads = 3, .writes = 2}));

    files.calls.clear();
    globalControl->jackpots = 21;
    globalControl->SaveData();
    // The look at the pointer file and the mark, the two writes, and the read that the cloud's upload makes.
    EXPECT_EQ(files.On("defaultSave.xml"), (Calls{.reads = 1, .writes = 2}));
    EXPECT_EQ(files.On("deleteAll"), (Calls{.reads = 1}));
    EXPECT_EQ(files.On("save2.xml"), (Calls{.reads = 1, .writes = 2}));
    EXPECT_EQ(files.calls.size(), 3u);
}

TEST_F(Store, IsToldOfAnAchievementOnceAndAskedUntilItHasIt) {
    device.Start();
    globalControl->_333 = true;
    for (int i = 0; i < 2; ++i) {
        globalControl->UnlockAchievements();
        device->Step(5);
    }
    EXPECT_TRUE(exists(folder.Path() / "achievements/_333"));
    EXPECT_EQ(store->achievementsSet, 1);
    EXPECT_EQ(store->requests, 3);
    EXPECT_EQ(store->stores, 3);
    EXPECT_EQ(log.Count("Achievement '_333' unlocked!"), 1);
}

TEST_F(Store, ItsOverlayPausesOnlyWhatCanBePausedAndNeverResumes) {
    ASSERT_TRUE(device.Start().WaitFor([] { return !sceneChangeController->transitioning; }));
    const auto showOverlay = [this] {
        store->ShowOverlay(true);
        device->Wait(0.5f);
        return pauseController->paused;
    };
    EXPECT_FALSE(showOverlay());
    sceneChangeController->pausableScene = true;
    EXPECT_TRUE(showOverlay());
    EXPECT_TRUE(showOverlay());
}

// Remote storage refuses a save's pointer file, which the device then holds, and the other computer, which has not seen
// that save, saves once on remote storage. The two counters are equal, as for any two computers that played once each
// without seeing the other's save: the remote set stays, the later save, and this one's is kept beside it.
TEST_F(Store, ASaveWhosePointerFileIsRefusedDoesNotWinATieWithAnotherComputersSave) {
    Start(device, true);
    device.Play(1, 10);
    Start(other, true);
    Start(device, true);
    device.Switch(1);
    store->refused = "defaultSave.xml";
    globalControl->jackpots = 11;
    globalControl->SaveData();
    Start(other, true);
    other.Play(1, 12);
    ASSERT_EQ(RemoteTimesSaved(), device.TimesSavedOnDisk());
    for (Device* computer : {&device, &other}) {
        Start(*computer, true);
        EXPECT_EQ(globalControl->jackpots, 12);
    }
    EXPECT_EQ(JackpotsIn(device.SaveFile("save1.xml.old1")), 11);
}

// A number for a test from the environment, as a longer run by hand sets it.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// Three computers of one player on one store folder, in random turns: each plays profile 1 to saves told apart by their
// jackpots, one more each time, starts with the client or without it, on a folder that refuses writes, is gone or has a
// file in its place, is killed in a save, deletes all, is left open while another plays or deletes all; and the folder
// is put back from an earlier copy, made since the last delete-all. After each start with the client on the folder, the
// profile played is the newest save kept, or a later one, and nothing from before a delete-all; what the game set aside
// is never deleted; and the remote counter never goes down outside a delete-all or a put-back. Two computers that
// played from the same save without seeing each other's are weighed by the counters: until each has started again with
// the client, the newest does not bind.
class Soak : public Store, public testing::WithParamInterface<int> {
  protected:
    enum Folder { healthy, refusing, gone, aFile };

    struct Computer {
        Device* device;
        KilledFiles files;
    };

    // Starts the computer with or without the client on the folder as given, and returns profile 1's jackpots as it
    // plays it.
    int StartAs(Computer& computer, bool withClient, Folder state) {
        Start(*computer.device, false);
        computer.device->Stop();
        computer.files.refusing = state == refusing;
        if (state == gone || state == aFile) {
            std::filesystem::rename(folder.Path(), away_);
            if (state == aFile) WriteFile(folder.Path(), "not a folder");
        }
        withClient ? computer.device->Start() : StartWithoutClient(*computer.device);
        computer.device->Switch(1);
        return globalControl->jackpots;
    }

    void PutTheFolderBack() {
        if (!exists(away_)) return;
        std::filesystem::remove_all(folder.Path());
        std::filesystem::rename(away_, folder.Path());
    }

    // Everything set aside in the data folders and in remote storage, with its bytes.
    std::map<std::filesystem::path, std::string> SetAside() const {
        std::map<std::filesystem::path, std::string> found;
        std::vector<std::filesystem::path> places{folder.Path()};
        for (const Computer& computer : computers_) places.push_back(computer.device->Data() / "Saves");
        for (const std::filesystem::path& place : places) {
            if (!std::filesystem::is_directory(place)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(place)) {
                const std::string name = entry.path().filename().string();
                if (name.find(".old") != std::string::npos || name.find(".unreadable") != std::string::npos ||
                    name.find(".damaged") != std::string::npos) {
                    found[entry.path()] = ReadFile(entry.path());
                }
            }
        }
        return found;
    }

    std::filesystem::path away_ = folder.Path().string() + ".away";
    std::vector<Computer> computers_{3};
};

TEST_P(Soak, NoPlayIsLostOrHidden) {
    std::mt19937 random(GetParam());
    const auto roll = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    Device* const devices[] = {&device, &other, &third};
    for (int c = 0; c < 3; ++c) {
        computers_[c].device = devices[c];
        computers_[c].files.refused = folder.Path();
        devices[c]->files = &computers_[c].files;
    }
    int tag = 0;
    // The newest save kept, and the last tag before the last delete-all.
    int newest = 0;
    int erasedUpTo = -1;
    std::set<int> alsoErased;
    // The computers that must start with the client before the newest binds again.
    std::set<int> unsettled;
    int counter = -1;
    std::map<std::filesystem::path, std::string> setAside;
    std::vector<std::unique_ptr<TemporaryFolder>> copies;
    std::string trail;
    const int turns = Setting("SOAK_TURNS", 60);

    const auto unsettle = [&] {
        for (int c = 0; c < 3; ++c) unsettled.insert(c);
    };
    // After a start: checks what it plays. `binding` when it started with the client on the folder.
    const auto check = [&](int c, int played, bool binding) {
        trail += fmt::format("   computer {} plays {}, remote counter {}\n", c, played, RemoteTimesSaved());
        if (!binding) return;
        if (erasedUpTo >= 0) {
            ASSERT_TRUE(played == 0 || (played > erasedUpTo && !alsoErased.contains(played)))
                << trail << "played " << played << " erased up to " << erasedUpTo;
        }
        if (unsettled.empty()) {
            ASSERT_GE(played, newest) << trail << "played " << played << ", newest " << newest;
        }
        // Until then the start goes on by the counters, from which the next ones go on.
        newest = unsettled.empty() ? std::max(played, newest) : played;
        unsettled.erase(c);
    };
    // Saves in a session that played `seen`, and returns the save's jackpots. A save from an older one than the newest,
    // or one that did not go to remote storage, is weighed by the counters.
    const auto save = [&](int seen, bool remotely) {
        if (seen < newest || !remotely) unsettle();
        globalControl->jackpots = ++tag;
        globalControl->SaveData();
        newest = tag;
        return tag;
    };

    for (int turn = 0; turn < turns; ++turn) {
        const int c = roll(3);
        Computer& computer = computers_[c];
        const int what = roll(20);
        bool countersMayGoDown = false;
        if (what < 9) {
            // Plays a session to one to three saves and closes, or is killed in the last.
            const bool withClient = roll(4) != 0;
            const Folder state = roll(3) != 0 ? healthy : Folder(roll(4));
            const bool killed = roll(4) == 0;
            const bool awayInPlay = state == healthy && roll(8) == 0;
            trail += fmt::format("{}: computer {} plays, client {}, folder {}, killed {}, away {}\n", turn, c,
                                 withClient, int(state), killed, awayInPlay);
            int seen = StartAs(computer, withClient, state);
            check(c, seen, withClient && (state == healthy || state == refusing));
            if (HasFatalFailure()) break;
            if (awayInPlay) std::filesystem::rename(folder.Path(), away_);
            const int saves = 1 + roll(3);
            for (int s = 0; s < saves; ++s) {
                if (killed && s == saves - 1) {
                    computer.files.KillAt(roll(40));
                    if (seen < newest || !(withClient && state == healthy && !awayInPlay)) unsettle();
                    globalControl->jackpots = ++tag;
                    globalControl->SaveData();
                    computer.device->Stop();
                    computer.files.Heal();
                    break;
                }
                seen = save(seen, withClient && state == healthy && !awayInPlay);
                trail += fmt::format("   saves {}, remote counter {}\n", seen, RemoteTimesSaved());
            }
            if (!killed) {
                (*computer.device)->Close();
                computer.device->Stop();
            }
            computer.files.refusing = false;
            PutTheFolderBack();
        } else if (what < 11) {
            // Deletes all, with the client or without it, or is killed in it; then the same computer starts again.
            const bool withClient = roll(3) != 0;
            const bool killed = roll(3) == 0;
            trail += fmt::format("{}: computer {} deletes all, client {}, killed {}\n", turn, c, withClient, killed);
            const int seen = StartAs(computer, withClient, healthy);
            check(c, seen, withClient);
            if (HasFatalFailure()) break;
            if (killed) computer.files.KillAt(roll(200));
            const Ref<GlobalControl> old = globalControl;
            Preferences::Get().DeleteAll();
            saveLoadManager->DeleteAll();
            (void)(*computer.device)
                ->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }, 5);
            computer.device->Stop();
            computer.files.Heal();
            const int played = StartAs(computer, true, healthy);
            trail += fmt::format("   then plays {}\n", played);
            // Put back from before it, remote storage holds what it erased, which the computer that heard of it sets
            // aside with what was played on it since.
            copies.clear();
            if (played == 0 && withClient) {
                erasedUpTo = tag;
                newest = 0;
                unsettled.clear();
            } else {
                // Without the client, the remote saves stay where another computer has saved more often since.
                unsettle();
                check(c, played, killed);
            }
            if (HasFatalFailure()) break;
            countersMayGoDown = true;
            computer.device->Stop();
        } else if (what < 14) {
            // A start with the client on the folder, which only looks.
            trail += fmt::format("{}: computer {} starts\n", turn, c);
            check(c, StartAs(computer, true, healthy), true);
            if (HasFatalFailure()) break;
            computer.device->Stop();
        } else if (what < 16) {
            // Remote storage copied, or put back from an earlier copy.
            Start(device, false);
            device.Stop();
            if (copies.empty() || roll(2) == 0) {
                trail += fmt::format("{}: remote storage copied\n", turn);
                copies.push_back(std::make_unique<TemporaryFolder>());
                CopyFolder(folder.Path(), copies.back()->Path());
            } else {
                const int from = roll(int(copies.size()));
                trail += fmt::format("{}: remote storage put back from copy {}\n", turn, from);
                CopyFolder(copies[from]->Path(), folder.Path());
                unsettle();
                countersMayGoDown = true;
                for (auto it = setAside.begin(); it != setAside.end();) {
                    it = it->first.parent_path() == folder.Path() ? setAside.erase(it) : std::next(it);
                }
            }
        } else {
            // Left open with the client while another plays with it to a save or more, or deletes all first, then
            // saves itself.
            const int p = (c + 1 + roll(2)) % 3;
            const int saves = roll(3);
            const bool erase = roll(3) == 0;
            const int leftOpen = tag + saves + 1;
            trail += fmt::format("{}: computer {} left open while {} deletes all {} and saves {} times\n", turn, c, p,
                                 erase, saves);
            Start(device, false);
            device.Stop();
            Device& open = *computer.device;
            OpenElsewhere elsewhere([&] { open.Start(); },
                                    [&] {
                                        open.Switch(1);
                                        globalControl->jackpots = leftOpen;
                                        globalControl->SaveData();
                                        open->Close();
                                    });
            ASSERT_TRUE(elsewhere.Started()) << trail;
            const std::string pointer = ReadFile(folder.Path() / "defaultSave.xml");
            int seen = StartAs(computers_[p], true, healthy);
            check(p, seen, true);
            if (HasFatalFailure()) break;
            if (erase) {
                DeleteAllAndRestart(*computers_[p].device);
                copies.clear();
                erasedUpTo = tag;
                newest = seen = 0;
                unsettled.clear();
            }
            for (int s = 0; s < saves; ++s) seen = save(seen, true);
            (*computers_[p].device)->Close();
            computers_[p].device->Stop();
            ASSERT_TRUE(elsewhere.GoOn()) << trail;
            tag = leftOpen;
            // Where the other has written remote storage since, this one is behind.
            if (ReadFile(folder.Path() / "defaultSave.xml") != pointer) unsettle();
            // Played on from before the delete-all, that save must not come back either.
            if (erase) alsoErased.insert(leftOpen);
            newest = erase ? newest : tag;
            countersMayGoDown = erase;
        }
        // What the game set aside stays, and the remote counter goes down only where it may.
        const std::map<std::filesystem::path, std::string> now = SetAside();
        for (const auto& [path, bytes] : setAside) {
            const auto found = now.find(path);
            ASSERT_TRUE(found != now.end() && found->second == bytes) << trail << path << " is gone or changed";
        }
        setAside = now;
        const int remote = exists(folder.Path() / "defaultSave.xml") ? RemoteTimesSaved() : -1;
        if (!countersMayGoDown && remote >= 0 && counter >= 0) {
            ASSERT_GE(remote, counter) << trail << "remote counter went down";
        }
        if (remote >= 0 || countersMayGoDown) counter = remote;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         testing::Range(Setting("SOAK_FIRST", 1), Setting("SOAK_FIRST", 1) + Setting("SOAK_SEEDS", 3)));

}  // namespace
}  // namespace zomilo
