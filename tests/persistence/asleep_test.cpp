#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "persistence/device.h"
#include "persistence/save_load_manager.h"
#include "platform/folder_cloud.h"
#include "playtest/trial.h"

namespace zomilo {
namespace {

using std::filesystem::exists;

// A cloud that takes a slot's bytes when it is asked to read them, as a service that fetches them at once does, and
// answers with them on the next frame: a device stopped in between is answered with what the slot held before.
class PromptCloud final : public FolderCloud {
  public:
    explicit PromptCloud(std::filesystem::path folder) : FolderCloud(folder), folder_(std::move(folder)) {}

    void Read(const Metadata& game, ReadAnswer answer) override {
        std::optional<std::string> bytes = Application::Get().Files().Read(folder_ / game.name);
        FolderCloud::Read(game, [answer = std::move(answer), bytes = std::move(bytes)](
                                    bool success, const std::optional<std::string>&) { answer(success, bytes); });
    }

  private:
    std::filesystem::path folder_;
};

// How many frames after a save the device is stopped, or its computer put to sleep. In lockstep each of them begins
// one operation of the save's look at the default slot and of its uploads, so the device stops in that one.
enum Step {
    beforeTheLook,
    inTheLooksOpen,
    inTheLooksRead,
    inTheProfilesOpen,
    inTheProfilesCommit,
    inTheDefaultSlotsOpen,
    inTheDefaultSlotsCommit,
};

// What another device does while this one is stopped.
enum class Meanwhile { nothing, plays, deletesAllAndPlays };

// Two devices and a new one on one cloud, as one player has them.
class Devices : public testing::Test {
  protected:
    Devices() {
        for (Device* const which : {&phone, &tablet, &newcomer}) {
            which->clients = [this] {
                Clients clients = FolderClients();
                clients.cloud = [this](Object& root) -> CloudClient& { return root.Add<PromptCloud>(cloud.Path()); };
                return clients;
            };
        }
    }

    std::filesystem::path Slot(int slot) const { return cloud.Path() / SlotName(slot); }
    int CounterInCloud() const { return CounterOf(ReadFile(Slot(kDefaultSlot))); }

    // Whether a file of the device named so and a number holds a profile with that many jackpots.
    static bool Holds(const Device& which, std::string_view name, int jackpots) {
        for (int n = 1; n <= 3; ++n) {
            if (JackpotsIn(which.SaveFile(fmt::format("{}{}", name, n))) == jackpots) return true;
        }
        return false;
    }

    CapturedLog log;
    TemporaryFolder cloud;
    Device phone, tablet, newcomer;
};

// A cloud that answers each call 5 s after it was made, as slow as the game waits for: the look at the default slot
// takes 10 s, its limit, and each open and commit 5 s. The look still counts for the save's uploads, which land,
// profile and default slot alike.
TEST_F(Devices, ALookAsSlowAsTheGameWaitsForCountsForTheUploadsAfterIt) {
    tablet.Start();
    tablet.Switch(3);
    globalControl->jackpots = 50;
    globalControl->SaveData();
    for (int frame = 0; frame < 10; ++frame) {
        tablet->Sleep(5);
        tablet->Step();
    }
    EXPECT_FALSE(playCloudDataManager->isProcessing);
    EXPECT_EQ(JackpotsIn(Slot(3)), 50);
    EXPECT_EQ(CounterInCloud(), tablet.TimesSavedOnDisk());
}

class Asleep : public Devices, public testing::WithParamInterface<std::tuple<Step, Meanwhile>> {};

// Both devices have played profile 3. The tablet saves it with 50 jackpots and is stopped, or put to sleep, at a step
// of that save's look and uploads, while the phone plays on, saving profile 3, or profile 1 after a delete-all, three
// times. When the tablet wakes an hour later, nothing of its save goes over the phone's play: the cloud's counter stays
// where the phone left it, the phone's play is in its slot, and after a delete-all the erased profile never comes back.
// A new device and the tablet's next start go on from the phone's play, and the tablet keeps its save beside it. With
// nothing played meanwhile, the tablet's save reaches the cloud all the same.
TEST_P(Asleep, ADeviceThatWakesUploadsNothingOverWhatWasPlayedMeanwhile) {
    const auto [step, meanwhile] = GetParam();
    phone.Start();
    phone.Play(3, 1);
    phone->Close();
    phone.Stop();
    tablet.Start();
    tablet.Play(3, 2);
    tablet.Switch(3);
    globalControl->jackpots = 50;
    globalControl->SaveData();
    tablet->Step(step);

    const int profile = meanwhile == Meanwhile::deletesAllAndPlays ? 1 : 3;
    const int counter = Trial<int>([&, meanwhile = meanwhile] {
                            tablet.Stop();
                            if (meanwhile == Meanwhile::nothing) return 0;
                            phone.Start();
                            if (meanwhile == Meanwhile::deletesAllAndPlays) {
                                const Ref<GlobalControl> erasing = globalControl;
                                Preferences::Get().DeleteAll();
                                saveLoadManager->DeleteAll();
                                EXPECT_TRUE(phone->WaitFor(
                                    [&] { return !erasing && globalControl && globalControl->initialDataLoaded; }));
                            }
                            for (int jackpots = 61; jackpots <= 63; ++jackpots) phone.Play(profile, jackpots);
                            phone->Close();
                            phone.Stop();
                            return CounterInCloud();
                        }).Take();

    tablet->Sleep(3600);
    tablet.Settle();
    tablet->Close();
    tablet.Stop();
    if (meanwhile == Meanwhile::nothing) {
        EXPECT_EQ(JackpotsIn(Slot(3)), 50);
        newcomer.Start();
        EXPECT_EQ(JackpotsIn(newcomer.SaveFile(3)), 50);
        return;
    }
    EXPECT_EQ(CounterInCloud(), counter);
    EXPECT_EQ(JackpotsIn(Slot(profile)), 63);
    if (profile != 3) {
        EXPECT_EQ(JackpotsIn(Slot(3)), -1) << "the erased profile";
    }

    for (Device* const which : {&newcomer, &tablet}) {
        which->Start();
        EXPECT_EQ(globalControl->GetProfile(), profile);
        EXPECT_EQ(JackpotsIn(which->SaveFile(profile)), 63);
        if (profile != 3) {
            EXPECT_FALSE(exists(which->SaveFile(3))) << "the erased profile";
        }
        which->Stop();
    }
    EXPECT_TRUE(Holds(tablet, "save3.xml.old", 50));
    EXPECT_EQ(CounterInCloud(), counter);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Step, Meanwhile>>& info) {
    const auto [step, meanwhile] = info.param;
    const char* const steps[] = {"BeforeTheLook",          "InTheLooksOpen",      "InTheLooksRead",
                                 "InTheProfilesOpen",      "InTheProfilesCommit", "InTheDefaultSlotsOpen",
                                 "InTheDefaultSlotsCommit"};
    const char* const meanwhiles[] = {"NothingPlayedMeanwhile", "TheOtherPlayed", "TheOtherDeletedAllAndPlayed"};
    return fmt::format("{}_{}", steps[step], meanwhiles[int(meanwhile)]);
}

INSTANTIATE_TEST_SUITE_P(
    Stopped, Asleep,
    testing::Combine(testing::Values(beforeTheLook, inTheLooksOpen, inTheLooksRead, inTheProfilesOpen,
                                     inTheProfilesCommit, inTheDefaultSlotsOpen, inTheDefaultSlotsCommit),
                     testing::Values(Meanwhile::nothing, Meanwhile::plays, Meanwhile::deletesAllAndPlays)),
    NameOf);

// The files of a computer whose first write in the folder chosen runs `meanwhile` first, on the folder's thread, while
// the game waits for it: the computer goes to sleep there, say, and another plays meanwhile.
class SleepInAWrite final : public FileSystem {
  public:
    std::filesystem::path folder;
    std::function<void()> meanwhile;
    std::atomic<bool> armed = false;
    std::atomic<bool> woken = false;

    bool Write(const Path& file, std::string_view bytes) override {
        if (file.parent_path() == folder && armed.exchange(false)) {
            meanwhile();
            woken = true;
        }
        return FileSystem::Write(file, bytes);
    }
};

// The laptop's save goes to sleep for an hour in its first write to the store's folder, a share that holds it a second
// more on waking, while the desktop plays the profile on from 10 to 40 jackpots. The laptop gives that write up, as any
// that its 2 s have run out for, and it does not land: a new computer plays the desktop's 40.
TEST(AsleepInTheStore, AWriteThatTheComputerSleptInIsGivenUp) {
    CapturedLog log;
    const TemporaryFolder store, later;
    SleepInAWrite files;
    Device laptop, desktop, newcomer;
    for (Device* const which : {&laptop, &desktop, &newcomer}) {
        which->build = Build::store;
        which->clients = [&] { return FolderClients({}, store.Path()); };
    }
    laptop.files = &files;
    laptop.clients = [&] { return FolderClients({}, store.Path(), FolderPace::realTime); };

    desktop.Start();
    desktop.Play(2, 10);
    desktop->Close();
    desktop.Stop();
    // What the desktop plays meanwhile, from the store as it is now.
    std::filesystem::copy(store.Path(), later.Path());
    desktop.clients = [&] { return FolderClients({}, later.Path()); };
    desktop.Start();
    desktop.Play(2, 40);
    desktop->Close();
    desktop.Stop();

    laptop.Start();
    ASSERT_EQ(globalControl->jackpots, 10);

    files.folder = store.Path();
    files.meanwhile = [&] {
        std::filesystem::copy(
            later.Path(), store.Path(),
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        laptop->Sleep(3600);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    files.armed = true;
    globalControl->jackpots = 30;
    globalControl->SaveData();
    laptop.Stop();
    // The share lets the write go on, which has been given up by then.
    for (int wait = 0; wait < 50 && !files.woken; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(files.woken);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    newcomer.Start();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 40);
}

}  // namespace
}  // namespace zomilo
