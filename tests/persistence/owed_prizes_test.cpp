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

// From the main menu: wins a jackpot and waits until the first of its prizes are paid.
void WinAJackpot(Session& session) {
    ASSERT_TRUE(VisitMachine(session));
    session.Wait(2);
    static_cast<SlotResult&>(*PCK_slotsController) = {kJackpot, kJackpot, kJackpot, ResultKind::jackpot};
    PCK_slotsController->ApplyCheat();
    ASSERT_TRUE(session.WaitFor([] { return globalControl->remainingPrizes == kJackpot - kPaidBeforeTheEnd; }));
}

// From the main menu: a visit that pays what is owed.
void PayWhatIsOwed(Session& session) {
    ASSERT_TRUE(VisitMachine(session));
    ASSERT_TRUE(session.WaitFor([] { return PCK_controller->managingJackpot; }));
    ASSERT_TRUE(session.WaitFor([] { return !PCK_controller->PrizesPending(); }));
}

class OwedPrizes : public testing::TestWithParam<Ending> {
  protected:
    OwedPrizes() {
        device.build = GetParam().build;
        for (const char* service : {"cloud", "store"}) std::filesystem::create_directory(folder.Path() / service);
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
    WinAJackpot(first);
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
    PayWhatIsOwed(second);
    EXPECT_EQ(globalControl->jackpots, kJackpot);
    EXPECT_EQ(Winnings() - before, kJackpot);
    EXPECT_EQ(second.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, OwedPrizes,
                         testing::Values(Ending{"WindowClosed", Build::phone, true},
                                         Ending{"KilledInTheBackground", Build::phone, false},
                                         Ending{"StoreWindowClosed", Build::store, true}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// In a store build, jackpots closed in mid-dispense with the store's client and without it by turns: each start pays
// what the last one owes, once.
TEST(OwedPrizesOfAStoreBuild, ArePaidOnceWhetherTheClientIsThereOrNot) {
    CapturedLog log;
    TemporaryFolder store;
    Device device;
    device.build = Build::store;
    const auto start = [&](bool withClient) -> Session& {
        device.clients = [&store, withClient] {
            return withClient ? FolderClients({}, store.Path()) : FolderClients();
        };
        return device.Start();
    };

    Session& first = start(true);
    ASSERT_TRUE(BootAfterIntro(first, 20));
    const int before = Winnings();
    WinAJackpot(first);
    first.Close();
    int paid = kPaidBeforeTheEnd;
    for (const bool withClient : {false, true}) {
        SCOPED_TRACE(withClient ? "with the client" : "without it");
        Session& session = start(withClient);
        EXPECT_EQ(globalControl->remainingPrizes, kJackpot - kPaidBeforeTheEnd);
        EXPECT_EQ(Winnings() - before, paid);
        ASSERT_TRUE(session.Boot());
        PayWhatIsOwed(session);
        EXPECT_EQ(Winnings() - before, paid += kJackpot - kPaidBeforeTheEnd);
        WinAJackpot(session);
        paid += kPaidBeforeTheEnd;
        session.Close();
    }
    for (const bool withClient : {false, true, false}) {
        SCOPED_TRACE(withClient ? "with the client" : "without it");
        start(withClient);
        EXPECT_EQ(globalControl->remainingPrizes, kJackpot - kPaidBeforeTheEnd);
        EXPECT_EQ(Winnings() - before, paid);
        EXPECT_EQ(globalControl->jackpots, 3 * kJackpot);
    }
}

}  // namespace
}  // namespace zomilo
