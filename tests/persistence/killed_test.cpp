#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "persistence/device.h"

namespace zomilo {
namespace {

constexpr int kKills = 300;

// The prizes still owed that go with a save's jackpots, which are kept beside the file.
int OwedWith(int jackpots) { return jackpots % 10; }

// Saves ever higher numbers of jackpots, and says which save it has completed.
[[noreturn]] void SaveUntilKilled(Device& device, std::atomic<int>& completed) {
    for (;;) {
        globalControl->remainingPrizes = OwedWith(++globalControl->jackpots);
        globalControl->SaveData();
        completed = globalControl->jackpots;
        device->Step();
    }
}

TEST(Killed, TheGameStartsAgainWithItsLastCompletedSave) {
    const CapturedLog log;
    const TemporaryFolder cloud;
    Device device;
    device.clients = [&] { return FolderClients(cloud.Path()); };
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& completed = *new (shared) std::atomic<int>(0);
    Generator random(1);

    for (int kills = 0; kills < kKills; ++kills) {
        device.Start();
        // The kill may have fallen between the end of a save and the word of it.
        const int loaded = globalControl->jackpots;
        ASSERT_TRUE(loaded == completed || loaded == completed + 1) << loaded << " after " << completed;
        ASSERT_EQ(globalControl->remainingPrizes, OwedWith(loaded)) << loaded;
        ASSERT_EQ(device->Errors(), 0);
        completed = loaded;

        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) SaveUntilKilled(device, completed);
        while (completed == loaded) ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 3000)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        device.Stop();
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace zomilo
