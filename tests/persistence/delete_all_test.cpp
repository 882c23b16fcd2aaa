#include <gmock/gmock.h>

#include "menus/settings/delete_question.h"
#include "menus/settings/profile_page.h"
#include "menus/settings/settings_hub.h"
#include "persistence/device.h"
#include "persistence/preference_keys.h"
#include "persistence/profile_record.h"
#include "persistence/save_load_manager.h"
#include "playtest/menu_player.h"
#include "shell/main_menu.h"

namespace zomilo {
namespace {

using std::filesystem::exists;

// Nine profiles, on the device and in the cloud, that the player erases. Profile n has 10 + n jackpots, and the cloud
// has been saved to 120 times, last as profile 4.
class DeleteAll : public testing::Test {
  protected:
    static constexpr int kErased = 10;

    // Each case has a cloud and a device of its own.
    void Renew() {
        device.emplace();
        cloud.emplace();
        Connect(*device);
        for (int profile = 1; profile <= 9; ++profile) {
            const std::string text = ProfileText(profile, kErased + profile);
            WriteFile(device->SaveFile(profile), text);
            WriteFile(Slot(profile), text);
        }
        WriteFile(Slot(0), "120-timesSaved-" + ProfileText(4, kErased + 4));
        WriteFile(device->SaveFile("defaultSave.xml"), ToXml(ToDocument(DefaultSave{4, 120})));
    }

    // A device, new or the one that erased, on the cloud or without it.
    void Connect(Device& which, bool online = true) {
        which.clients = [this, online] { return online ? FolderClients(cloud->Path()) : FolderClients(); };
    }

    std::filesystem::path Slot(int slot) const { return cloud->Path() / SlotName(slot); }
    std::vector<std::string> Slots() const {
        std::vector<std::string> texts;
        for (int slot = 0; slot <= 9; ++slot) texts.push_back(ReadFile(Slot(slot)));
        return texts;
    }

    // Whether the delete has reached the disk: the preferences have been emptied, or a file has gone.
    bool Begun() const {
        return ReadFile(device->Data() / "preferences.txt").find(pref::kInitialized) == std::string::npos ||
               !exists(device->SaveFile(9));
    }

    // From the main menu, ten moves to the left ask about all data, and the player erases it.
    void AcceptDeleteAll() {
        MenuPlayer player(device->Start());
        player.Settle();
        player.Choose({MMUWheelController::kSettings, SETController::kProfile, SET_ProfileController::kDelete});
        player.Move(-10);
        player.Settle();
        player.TurnTo(SET_DeleteSelectionController::kErase);
        player.PressAccept();
    }

    // The device has started after the delete, and plays a fresh profile.
    static void ExpectFreshProfile() {
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->jackpots, 0);
        EXPECT_EQ(globalControl->storyLevel, 0);
    }

    static void ExpectNothingErasedOn(const Device& which) {
        for (int profile = 1; profile <= 9; ++profile)
            EXPECT_LE(JackpotsIn(which.SaveFile(profile)), kErased) << profile;
    }

    // The jackpots of the profile in a slot, or -1 when it holds none. The default slot's text has the counter first.
    int JackpotsInSlot(int slot) const {
        std::string text = ReadFile(Slot(slot));
        if (const size_t counter = text.find("-timesSaved-"); counter != std::string::npos) text.erase(0, counter + 12);
        const std::optional<SaveDataV2> record = ProfileFromXml(text);
        return record ? record->jackpots : -1;
    }

    // What the player plays after the delete may go to the cloud.
    void ExpectNothingErasedInCloud() const {
        for (int slot = 0; slot <= 9; ++slot) EXPECT_LE(JackpotsInSlot(slot), kErased) << slot;
    }

    // The delete was cut short. The device starts again, without the cloud first if so asked, and then a new device
    // comes to that cloud.
    void ExpectItToGoOn(bool cloudAway) {
        if (!Begun()) {
            device->Start();
            EXPECT_EQ(JackpotsIn(device->SaveFile(9)), kErased + 9);
            EXPECT_EQ(JackpotsIn(Slot(9)), kErased + 9);
            return device->Stop();
        }
        int jackpots = 0;
        if (cloudAway) {
            // What the slots still hold is not vouched for by a new counter in the default slot.
            const std::vector<std::string> before = Slots();
            Connect(*device, false);
            device->Start();
            ExpectFreshProfile();
            device->Play(1, jackpots = 5);
            device->Stop();
            Connect(*device);
            EXPECT_EQ(Slots(), before);
        }
        device->Start();
        EXPECT_EQ(globalControl->jackpots, jackpots);
        ExpectNothingErasedOn(*device);
        ExpectNothingErasedInCloud();
        if (!cloudAway) {
            ExpectFreshProfile();
            EXPECT_EQ(Slots(), std::vector<std::string>(10));
        }
        device->Stop();

        Device newcomer;
        Connect(newcomer);
        newcomer.Start();
        ExpectNothingErasedOn(newcomer);
        EXPECT_LE(globalControl->jackpots, jackpots);

        // It has ended: what is played from now on stays.
        newcomer.Play(9, 7);
        newcomer.Stop();
        device->Start();
        EXPECT_EQ(JackpotsIn(Slot(9)), 7);
        device->Stop();
    }

    CapturedLog log;
    std::optional<TemporaryFolder> cloud;
    std::optional<Device> device;
};

// How the delete-all ends, and whether the cloud is away at the next start.
class EndedDeleteAll : public DeleteAll, public testing::WithParamInterface<std::tuple<bool, bool>> {};

// The delete-all is ended at every frame from the accept to the restart. Once it has begun, nothing that it erased
// comes back: not to the device, which goes on with it at its next start with the cloud and plays a fresh profile,
// nor to a new device on that cloud.
TEST_P(EndedDeleteAll, GoesOnAtTheNextStartWithTheCloud) {
    const auto [close, cloudAway] = GetParam();
    int frame = 0;
    for (bool restarted = false; !restarted && !HasFailure(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        Renew();
        AcceptDeleteAll();
        const Ref<GlobalControl> erasing = globalControl;
        (*device)->Step(frame);
        restarted = !erasing;
        if (close) (*device)->Close();
        device->Stop();
        ExpectItToGoOn(cloudAway);
    }
    EXPECT_GT(frame, 60);
}

INSTANTIATE_TEST_SUITE_P(Closed, EndedDeleteAll, testing::Combine(testing::Values(true), testing::Bool()));
INSTANTIATE_TEST_SUITE_P(Killed, EndedDeleteAll, testing::Combine(testing::Values(false), testing::Bool()));

// Killed at any moment of the frame in which it begins, as a power cut would: the preferences and the files go, or
// nothing does.
TEST_F(DeleteAll, KilledWithinItsFirstFrameItGoesOnAtTheNextStart) {
    KilledFiles files;
    int n = 0;
    for (bool killed = true; killed && !HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "operation " << n);
        Renew();
        device->files = &files;
        device->Start();
        files.KillAt(n);
        Preferences::Get().DeleteAll();
        saveLoadManager->DeleteAll();
        killed = files.Killed();
        device->Stop();
        files.Heal();
        ExpectItToGoOn(false);
    }
    EXPECT_GT(n, 20);
}

}  // namespace
}  // namespace zomilo
