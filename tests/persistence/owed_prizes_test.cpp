#include "persistence/device.h"
#include "playtest/machine.h"
#include "prize/slots.h"
#include "prize/visit.h"

namespace zomilo {
namespace {

constexpr int kJackpot = 5;
// Paid when the game ends.
constexpr int kPaidBeforeTheEnd = 2;

struct Ending {
    const char* name;
    Build build;
    // Otherwise the game loses the focus, as a phone's does in the background, and is then killed.
    bool windowClosed;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class OwedPrizes : public testing::TestWithParam<Ending> {
  protected:
    OwedPrizes() {
        device.build = GetParam().build;
        device.clients = [this] { return FolderClients(folder.Path() / "cloud", folder.Path() / "store"); };
    }

    CapturedLog log;
    TemporaryFolder folder;
    Device device;
};

TEST_P(OwedPrizes, AreAllPaidAfterTheGameEndsInMidDispense) {
    Session& first = device.Start();
    ASSERT_TRUE(BootAfterIntro(first, 20));
    const int before = Winnings();
    ASSERT_TRUE(VisitMachine(first));
    first.Wait(2);
    static_cast<SlotResult&>(*PCK_slotsController) = {kJackpot, kJackpot, kJackpot, ResultKind::jackpot};
    PCK_slotsController->ApplyCheat();
    ASSERT_TRUE(first.WaitFor([] { return globalControl->remainingPrizes == kJackpot - kPaidBeforeTheEnd; }));
    ASSERT_EQ(Winnings() - before, kPaidBeforeTheEnd);
    if (GetParam().windowClosed) {
        first.Close();
    } else {
        first.SetFocus(false);
    }
    device.Stop();

    Session& second = device.Start();
    EXPECT_EQ(globalControl->remainingPrizes, kJackpot - kPaidBeforeTheEnd);
    ASSERT_TRUE(second.Boot());
    ASSERT_TRUE(VisitMachine(second));
    ASSERT_TRUE(second.WaitFor([] { return PCK_controller->managingJackpot; }));
    ASSERT_TRUE(second.WaitFor([] { return !PCK_controller->PrizesPending(); }));
    EXPECT_EQ(globalControl->jackpots, kJackpot);
    EXPECT_EQ(Winnings() - before, kJackpot);
    EXPECT_EQ(second.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, OwedPrizes,
                         testing::Values(Ending{"WindowClosed", Build::phone, true},
                                         Ending{"KilledInTheBackground", Build::phone, false},
                                         Ending{"StoreWindowClosed", Build::store, true}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zomilo
