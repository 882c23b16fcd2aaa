// One copy of the game plays on a data folder at a time: a second start finds the folder held and ends without
// touching it, and the first keeps its play. Each copy is a process of its own, as a second launch is.

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/folder_lock.h"
#include "persistence/bounded_child.h"
#include "persistence/device.h"

namespace zomilo {
namespace {

namespace fs = std::filesystem;

// A word from one process to another.
class Signal {
  public:
    Signal() { EXPECT_EQ(pipe(ends_), 0); }
    ~Signal() { close(ends_[0]), close(ends_[1]); }

    void Give() { EXPECT_EQ(write(ends_[1], "!", 1), 1); }
    // False if it did not come in time.
    bool Await(int seconds = 10) {
        pollfd end{.fd = ends_[0], .events = POLLIN};
        char word = 0;
        return poll(&end, 1, seconds * 1000) == 1 && read(ends_[0], &word, 1) == 1;
    }

  private:
    int ends_[2]{-1, -1};
};

// Everything in a folder: each file and folder with its time of change, and each file's bytes.
using Snapshot = std::map<fs::path, std::pair<fs::file_time_type, std::string>>;

Snapshot Take(const fs::path& folder) {
    Snapshot snapshot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        snapshot[entry.path()] = {entry.last_write_time(), entry.is_regular_file() ? ReadFile(entry.path()) : ""};
    }
    snapshot[folder] = {fs::last_write_time(folder), ""};
    return snapshot;
}

class OneCopy : public testing::Test {
  protected:
    // Starts the game in a process of its own, plays profile 1 to that many jackpots, and says so.
    BoundedChild Play(int jackpots, const std::function<void()>& then) {
        return BoundedChild([=, this] {
            device.Start();
            device.Play(1, jackpots);
            playing.Give();
            then();
        });
    }

    Device device;
    Signal playing;
};

TEST_F(OneCopy, ASecondCopyIsTurnedAwayWithoutTouchingTheFolderAndTheFirstKeepsItsPlay) {
    Signal goOn;
    BoundedChild first = Play(20, [&] {
        ASSERT_TRUE(goOn.Await());
        ASSERT_TRUE(device->Enter("SQD", 1));
        device->PlayRandomly(10);
        globalControl->jackpots = 21;
        device->Close();
    });
    ASSERT_TRUE(playing.Await());

    const Snapshot before = Take(device.Data());
    const auto secondCopy = [&] {
        EXPECT_THROW(
            {
                device.Start();
                device.Play(1, 5);
            },
            FolderInUse);
    };
    EXPECT_EQ(RunBounded(secondCopy), "played");
    EXPECT_EQ(Take(device.Data()), before);

    goOn.Give();
    EXPECT_EQ(first.Wait(), "played");
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 21);
    EXPECT_GE(globalControl->playtime, 10);
    EXPECT_EQ(device->Errors(), 0);
}

// The system lets go of the folder with the process that held it, and a forked copy of a process never holds it.
TEST_F(OneCopy, AKilledCopyOrAForkedOneLeavesTheFolderFree) {
    BoundedChild killed = Play(20, [&] {
        for (;;) device->Step();
    });
    ASSERT_TRUE(playing.Await());
    killed.Kill();
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 20);

    BoundedChild forked([&] {
        playing.Give();
        for (;;) device->Step();
    });
    ASSERT_TRUE(playing.Await());
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 20);
    device.Play(1, 22);
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 22);
}

// Whatever is in the lock's place, the game neither waits for it nor follows it, and plays without the lock.
TEST_F(OneCopy, WhatIsNoFileInTheLocksPlaceIsLeftAsItIs) {
    const fs::path lock = device.Data() / "lock";
    const fs::path nowhere = device.Data() / "nowhere";
    const std::pair<const char*, std::function<void()>> hostiles[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a link to nothing", [&] { fs::create_symlink(nowhere, lock); }},
    };
    int jackpots = 20;
    for (const auto& [name, make] : hostiles) {
        SCOPED_TRACE(name);
        fs::remove_all(lock);
        make();
        const fs::file_type type = fs::symlink_status(lock).type();
        ++jackpots;
        EXPECT_EQ(RunBounded([&] {
                      device.Start();
                      device.Play(1, jackpots);
                  }),
                  "played");
        EXPECT_EQ(fs::symlink_status(lock).type(), type);
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        device.Start();
        EXPECT_EQ(globalControl->jackpots, jackpots);
        device.Stop();
    }
}

}  // namespace
}  // namespace zomilo
