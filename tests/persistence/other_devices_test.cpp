#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <limits>

#include "persistence/device.h"
#include "persistence/preference_keys.h"
#include "persistence/profile_record.h"
#include "persistence/save_load_manager.h"
#include "playtest/trial.h"

namespace zomilo {
namespace {

using std::filesystem::exists;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// What another device does while this one is left open, in a copy of this process, which a fault ends in seconds.
template <class Work>
auto Meanwhile(const Work& work) {
    return Trial<decltype(work())>([&] {
               if (!kSanitized) {
                   const rlimit memory{.rlim_cur = 1u << 30, .rlim_max = 1u << 30};
                   setrlimit(RLIMIT_AS, &memory);
               }
               alarm(60);
               return work();
           })
        .Take();
}

// The play time in a profile's text, or -1 when it holds none.
int PlaytimeOf(std::string_view text) {
    const std::optional<SaveDataV2> record = ProfileFromXml(text);
    return record ? record->playtime : -1;
}

// Two devices and a new one on one cloud, as one player has them.
class OtherDevices : public testing::Test {
  protected:
    OtherDevices() {
        for (Device* const which : {&phone, &tablet, &newcomer}) Connect(*which);
    }

    void Connect(Device& which, bool online = true) {
        which.clients = [this, online] { return online ? FolderClients(cloud.Path()) : FolderClients(); };
    }

    std::filesystem::path Slot(int slot) const { return cloud.Path() / SlotName(slot); }
    int CounterInCloud() const { return CounterOf(ReadFile(Slot(kDefaultSlot))); }
    // The default slot's profile follows its counter.
    int PlaytimeInSlot(int slot) const {
        const std::string text = ReadFile(Slot(slot));
        return PlaytimeOf(std::string_view(text).substr(std::min(text.find('<'), text.size())));
    }
    static int PlaytimeIn(const Device& which, std::string_view file) {
        return PlaytimeOf(ReadFile(which.SaveFile(file)));
    }
    static int PlaytimeIn(const Device& which, int profile) { return PlaytimeOf(ReadFile(which.SaveFile(profile))); }

    // Plays the profile in the main menu for that long, and saves that many times on the way.
    static void PlayFor(Device& which, int profile, float seconds, int saves) {
        which.Switch(profile);
        for (int save = 0; save < saves; ++save) {
            which->Wait(seconds / float(saves));
            globalControl->SaveData();
            which.Settle();
        }
    }

    // Each device played on each profile in turns, and the cloud holds it all.
    void PlayInTurns(const std::vector<int>& profiles) {
        for (Device* const which : {&phone, &tablet}) {
            which->Start();
            for (const int profile : profiles) PlayFor(*which, profile, 10, 1);
            (*which)->Close();
            which->Stop();
        }
    }

    // The tablet's start before the one that a test looks at, as the n-th case of a loop: none for -2, one without the
    // cloud for -1, in which it plays the profile that it played last for that long, and from 0 on one killed at its
    // n-th file operation. Whether the loop has more cases.
    bool StartTabletBefore(int n, int playtime) {
        if (n == -1) {
            Connect(tablet, false);
            tablet.Start();
            EXPECT_EQ(globalControl->playtime, playtime);
            tablet.Stop();
            Connect(tablet);
        }
        if (n < 0) return true;
        tablet.files = &files;
        files.KillAt(n);
        tablet.Launch().Wait(5);
        const bool killed = files.Killed();
        tablet.Stop();
        files.Heal();
        return killed;
    }

    CapturedLog log;
    TemporaryFolder cloud;
    KilledFiles files;
    Device phone, tablet, newcomer;
};

// How the device is left open, and ended after it has come back.
enum class End {
    // After as many saves as the other device made, two at most.
    closed,
    killedAsItLooksAtTheCloud,
    closedAndTheCloudAwayAtItsNextStart,
    // In the foreground, without losing the focus, for over a minute.
    leftInTheForeground,
};

// And how many times the other device saves meanwhile: once, as the tablet then does, or more often than the tablet.
class LeftOpen : public OtherDevices, public testing::WithParamInterface<std::tuple<End, int>> {};

// The tablet is left open, in the background, while the phone plays 300 s and is closed. The tablet's saves upload
// nothing over the phone's, and however it is ended, its next start takes the phone's play and keeps its own beside it.
TEST_P(LeftOpen, ADeviceLeftOpenUploadsNothingOverTheOthersPlay) {
    const auto [end, othersSaves] = GetParam();
    PlayInTurns({3});
    tablet.Start();
    const int before = PlaytimeIn(tablet, 3);
    const bool background = end != End::leftInTheForeground;
    if (background) tablet->SetFocus(false);

    const int played = Meanwhile([&] {
        tablet.Stop();
        phone.Start();
        PlayFor(phone, 3, 300, othersSaves);
        phone->Close();
        return PlaytimeIn(phone, 3);
    });
    ASSERT_GT(played, before + 290);
    const int counter = CounterInCloud();

    if (background) {
        tablet->SetFocus(true);
    } else {
        tablet->Wait(61);
    }
    if (end == End::killedAsItLooksAtTheCloud) {
        tablet.Switch(3);
        globalControl->SaveData();
        tablet->Step();
        ASSERT_TRUE(playCloudDataManager->isProcessing);
    } else {
        PlayFor(tablet, 3, 20, std::min(othersSaves, 2));
        tablet->Close();
    }
    const int own = PlaytimeIn(tablet, 3);
    tablet.Stop();
    EXPECT_EQ(CounterInCloud(), counter);
    EXPECT_EQ(PlaytimeInSlot(kDefaultSlot), played);
    EXPECT_EQ(PlaytimeInSlot(3), played);

    if (end == End::closedAndTheCloudAwayAtItsNextStart) {
        Connect(tablet, false);
        tablet.Start();
        EXPECT_EQ(globalControl->playtime, own);
        tablet.Stop();
        Connect(tablet);
    }
    tablet.Start();
    EXPECT_EQ(globalControl->playtime, played);
    EXPECT_EQ(PlaytimeIn(tablet, "save3.xml.old1"), own);
    EXPECT_EQ(CounterInCloud(), counter);
    tablet.Stop();
    phone.Start();
    EXPECT_EQ(PlaytimeIn(phone, 3), played);
}

// How the tablet last read the default slot before the phone plays: at its start, or at the look before a save's
// uploads; and the game time that passes on the tablet while the phone plays.
struct LastRead {
    const char* name;
    bool savedBefore;
    float seconds;
};

class InTheForeground : public OtherDevices, public testing::WithParamInterface<LastRead> {};

// The tablet is left in the foreground, or its process stopped (a laptop closed), a few seconds after it last read the
// default slot, while the phone is played and closed. The tablet's next save uploads nothing over the phone's, and its
// next start and a new device go on from the phone's play.
TEST_P(InTheForeground, ADeviceUploadsNothingOverWhatWasPlayedAMomentAgo) {
    PlayInTurns({3});
    tablet.Start();
    if (GetParam().savedBefore) PlayFor(tablet, 3, 3, 1);
    const int played = Meanwhile([&] {
        tablet.Stop();
        phone.Start();
        PlayFor(phone, 3, 120, 4);
        phone->Close();
        return PlaytimeIn(phone, 3);
    });
    const int counter = CounterInCloud();

    tablet->Wait(GetParam().seconds);
    PlayFor(tablet, 3, 2, 1);
    const int own = PlaytimeIn(tablet, 3);
    tablet.Stop();
    EXPECT_EQ(CounterInCloud(), counter);
    EXPECT_EQ(PlaytimeInSlot(3), played);
    newcomer.Start();
    EXPECT_EQ(globalControl->playtime, played);
    newcomer.Stop();
    tablet.Start();
    EXPECT_EQ(globalControl->playtime, played);
    EXPECT_EQ(PlaytimeIn(tablet, "save3.xml.old1"), own);
}

INSTANTIATE_TEST_SUITE_P(Left, InTheForeground,
                         testing::Values(LastRead{"ForTwentySeconds", false, 20},
                                         LastRead{"StoppedAfterItsStart", false, 0},
                                         LastRead{"StoppedAfterASave", true, 0}),
                         [](const testing::TestParamInfo<LastRead>& info) { return info.param.name; });

// Each folder as new.
void Renew(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

// How many times the phone saves after its delete-all: fewer than the tablet had saved before, or more.
class DeleteAllElsewhere : public OtherDevices, public testing::WithParamInterface<int> {};

// The phone deletes all while the tablet is closed, and plays 182 s on a new profile. The tablet's next start sets
// aside what it held of before, and goes on from that play; so does a new device. Killed at any moment of that start,
// the tablet does the same at the next; the cloud away at its first start, it plays its old files until the next.
TEST_P(DeleteAllElsewhere, IsHeardByADeviceThatWasClosed) {
    const int saves = GetParam();
    int n = -2;
    for (bool killed = true; killed && !HasFailure() && (saves < 10 || n < 0); ++n) {
        SCOPED_TRACE(testing::Message() << "operation " << n);
        for (const auto& folder : {cloud.Path(), phone.Data(), tablet.Data(), newcomer.Data()}) Renew(folder);
        PlayInTurns({1, 2});
        const int erased[] = {0, PlaytimeIn(tablet, 1), PlaytimeIn(tablet, 2)};

        phone.Start();
        const Ref<GlobalControl> erasing = globalControl;
        Preferences::Get().DeleteAll();
        saveLoadManager->DeleteAll();
        ASSERT_TRUE(phone->WaitFor([&] { return !erasing && globalControl && globalControl->initialDataLoaded; }));
        PlayFor(phone, 1, 184, saves);
        phone->Close();
        phone.Stop();
        const int played = PlaytimeIn(phone, 1);
        ASSERT_GE(played, 182);

        killed = StartTabletBefore(n, erased[2]);
        tablet.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->playtime, played);
        EXPECT_FALSE(exists(tablet.SaveFile(2)));
        for (const int profile : {1, 2}) {
            EXPECT_EQ(PlaytimeIn(tablet, fmt::format("save{}.xml.old1", profile)), erased[profile]) << profile;
        }
        PlayFor(tablet, 1, 5, 1);
        const int continued = globalControl->playtime;
        EXPECT_GT(continued, played);
        tablet->Close();
        tablet.Stop();
        EXPECT_EQ(PlaytimeInSlot(2), -1);

        phone.Start();
        EXPECT_EQ(globalControl->playtime, continued);
        phone.Stop();
        newcomer.Start();
        EXPECT_EQ(globalControl->playtime, continued);
        EXPECT_LT(PlaytimeIn(newcomer, 2), 1);
        newcomer.Stop();
    }
    EXPECT_GT(n, saves < 10 ? 20 : -1);
}

INSTANTIATE_TEST_SUITE_P(TheClosedDeviceIsNotBehind, DeleteAllElsewhere, testing::Values(2));
INSTANTIATE_TEST_SUITE_P(TheClosedDeviceIsBehind, DeleteAllElsewhere, testing::Values(12));

// The cloud's mark holds the largest number, as a hand may write it, and both devices hear it. The phone then deletes
// all and plays on: the tablet hears of that too, and a new device goes on from the phone's play, with nothing of
// before.
TEST_F(OtherDevices, ADeleteAllAfterAMarkOfTheLargestNumberIsHeard) {
    PlayInTurns({1, 2});
    WriteFile(Slot(kDeleteAllSlot), fmt::format("{}", std::numeric_limits<int>::max()));
    tablet.Start();
    tablet.Stop();

    phone.Start();
    const Ref<GlobalControl> erasing = globalControl;
    Preferences::Get().DeleteAll();
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(phone->WaitFor([&] { return !erasing && globalControl && globalControl->initialDataLoaded; }));
    PlayFor(phone, 1, 30, 1);
    phone->Close();
    phone.Stop();
    const int played = PlaytimeIn(phone, 1);
    EXPECT_GT(DeleteAllMarkOf(ReadFile(Slot(kDeleteAllSlot))), 0);

    for (Device* const which : {&tablet, &newcomer}) {
        which->Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->playtime, played);
        EXPECT_FALSE(exists(which->SaveFile(2)));
        which->Stop();
    }
    EXPECT_EQ(PlaytimeInSlot(2), -1);
}

// The last slot that the phone's delete-all empties before it is killed.
class DeleteAllCutShort : public OtherDevices, public testing::WithParamInterface<int> {};

// The phone's delete-all is killed once it has emptied the slots up to that one, and the tablet starts before the phone
// does again: it hears of it, sets aside what it held of before, and plays a fresh profile, whichever operation of that
// start is killed; the cloud away at that start, it plays its old files until the next. What it plays then is its own,
// and the phone, whose next start ends the delete-all, goes on from it, as does a new device; nothing that was erased
// comes back.
TEST_P(DeleteAllCutShort, IsHeardByADeviceThatStartsBeforeItEnds) {
    const int last = GetParam();
    int n = -2;
    for (bool killed = true; killed && !HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "operation " << n);
        for (const auto& folder : {cloud.Path(), phone.Data(), tablet.Data(), newcomer.Data()}) Renew(folder);
        // Each slot that the delete-all may be killed after holds a profile until it is emptied.
        PlayInTurns({1, 2, 9});
        const int erased[] = {PlaytimeIn(tablet, 1), PlaytimeIn(tablet, 2), PlaytimeIn(tablet, 9)};

        phone.Start();
        Preferences::Get().DeleteAll();
        saveLoadManager->DeleteAll();
        ASSERT_TRUE(phone->WaitFor([&] { return exists(Slot(last)) && ReadFile(Slot(last)).empty(); }));
        phone.Stop();

        killed = StartTabletBefore(n, erased[2]);
        tablet.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->playtime, 0);
        for (int i = 0; const int profile : {1, 2, 9}) {
            EXPECT_EQ(PlaytimeIn(tablet, fmt::format("save{}.xml.old1", profile)), erased[i++]) << profile;
        }
        PlayFor(tablet, 2, 5, 1);
        const int own = globalControl->playtime;
        tablet->Close();
        tablet.Stop();

        phone.Start();
        EXPECT_EQ(globalControl->GetProfile(), 2);
        EXPECT_EQ(globalControl->playtime, own);
        EXPECT_LT(PlaytimeIn(phone, 1), 1);
        phone->Close();
        phone.Stop();
        EXPECT_EQ(PlaytimeInSlot(1), -1);
        EXPECT_EQ(PlaytimeInSlot(2), own);
        EXPECT_EQ(PlaytimeInSlot(9), -1);

        for (Device* const which : {&tablet, &newcomer}) {
            which->Start();
            EXPECT_EQ(PlaytimeIn(*which, 2), own);
            EXPECT_LT(PlaytimeIn(*which, 1), 1);
            EXPECT_LT(PlaytimeIn(*which, 9), 1);
            which->Stop();
        }
    }
    EXPECT_GT(n, 10);
}

INSTANTIATE_TEST_SUITE_P(AfterTheSlot, DeleteAllCutShort, testing::Values(0, 2, 9));

// A player puts back an old copy of the cloud's folder. The next start of each device makes the slots agree with its
// counter, so that both go on from the newer play of every profile, whichever start is cut short or has no cloud.
TEST_F(OtherDevices, ACloudPutBackFromAnOldCopyTakesTheDevicesNewerPlay) {
    PlayInTurns({1, 2});
    const TemporaryFolder copy;
    std::filesystem::copy(cloud.Path(), copy.Path(), std::filesystem::copy_options::overwrite_existing);
    tablet.Start();
    PlayFor(tablet, 2, 60, 3);
    tablet->Close();
    tablet.Stop();
    phone.Start();
    PlayFor(phone, 2, 30, 3);
    PlayFor(phone, 1, 10, 1);
    phone->Close();
    phone.Stop();
    const int newest[] = {0, PlaytimeIn(phone, 1), PlaytimeIn(phone, 2)};
    ASSERT_GT(newest[2], PlaytimeInSlot(2) - 1);

    std::filesystem::remove_all(cloud.Path());
    std::filesystem::copy(copy.Path(), cloud.Path());
    ASSERT_LT(PlaytimeInSlot(2), newest[2] - 80);

    // The tablet is killed as it compares; the phone starts once without its cloud.
    tablet.Start();
    tablet.Stop();
    tablet.Start();
    tablet.Settle();
    tablet.Stop();
    Connect(phone, false);
    phone.Start();
    phone.Stop();
    Connect(phone);
    phone.Start();
    phone.Settle();
    phone.Stop();
    for (Device* const which : {&tablet, &phone, &newcomer}) {
        which->Start();
        for (const int profile : {1, 2}) EXPECT_EQ(PlaytimeIn(*which, profile), newest[profile]) << profile;
        which->Stop();
    }
}

// The phone plays profile 1 once more than the tablet has seen, without the cloud or killed before its default slot's
// upload, and then chooses an empty profile. Its next start raises the default slot's counter, 6 to 7, with the
// profile played: the tablet, which would tie with the cloud at 6 and keep its older play, takes it in and goes on
// from it.
TEST_F(OtherDevices, AStartOnAnEmptyProfileRaisesTheCounterWithThePlayedProfile) {
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "played without the cloud" : "killed before the default slot's upload");
        for (const auto& folder : {cloud.Path(), phone.Data(), tablet.Data()}) Renew(folder);
        phone.Start();
        for (int jackpots = 1; jackpots <= 6; ++jackpots) phone.Play(1, jackpots);
        phone.Stop();
        tablet.Start();
        tablet.Stop();

        Connect(phone, !offline);
        phone.Start();
        phone.Switch(1);
        globalControl->jackpots = 7;
        globalControl->SaveData();
        phone.Switch(2);
        if (!offline) {
            ASSERT_TRUE(
                phone->WaitFor([] { return playCloudDataManager->log.find("saveToCloud: 0-") != std::string::npos; }));
        }
        phone.Stop();
        ASSERT_EQ(CounterInCloud(), 6);
        Connect(phone);
        phone.Start();
        phone.Settle();
        EXPECT_EQ(CounterInCloud(), 7);
        EXPECT_TRUE(ReadFile(Slot(kDefaultSlot)) == DefaultSlotText(7, ReadFile(phone.SaveFile(1))))
            << "the default slot holds the profile played";
        phone.Stop();

        tablet.Start();
        tablet.Switch(1);
        EXPECT_EQ(globalControl->jackpots, 7);
        globalControl->jackpots += 10;
        globalControl->SaveData();
        tablet.Settle();
        tablet.Stop();
        EXPECT_EQ(CounterInCloud(), 8);
        EXPECT_EQ(JackpotsIn(Slot(1)), 17);
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<End, int>>& info) {
    const auto [end, othersSaves] = info.param;
    const char* const ends[] = {"Closed", "KilledAsItLooksAtTheCloud", "ClosedAndTheCloudAwayAtItsNextStart",
                                "LeftInTheForeground"};
    return fmt::format("{}_TheOtherSaved{}", ends[int(end)], othersSaves == 1 ? "Once" : "SixTimes");
}

INSTANTIATE_TEST_SUITE_P(Ended, LeftOpen,
                         testing::Combine(testing::Values(End::closed, End::killedAsItLooksAtTheCloud,
                                                          End::closedAndTheCloudAwayAtItsNextStart,
                                                          End::leftInTheForeground),
                                          testing::Values(1, 6)),
                         NameOf);

}  // namespace
}  // namespace zomilo
