#include <gmock/gmock.h>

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

class Store : public testing::Test {
  protected:
    Store() {
        device.build = Build::store;
        device.clients = [this] {
            auto client = std::make_unique<ReluctantStore>(folder.Path());
            client->refused = refusedWrite;
            store = client.get();
            return Clients{FolderClients().cloud, std::make_shared<StoreConnection>(std::move(client))};
        };
    }

    // Without the client the game saves on the device.
    Session& StartWithoutClient() {
        const std::function<Clients()> withClient = std::exchange(device.clients, [] { return FolderClients(); });
        Session& session = device.Start();
        device.clients = withClient;
        return session;
    }

    // Profile 1 in remote storage, profile 3 saved more often on the device, then a start with the client in which the
    // remote profile 1 is kept and replaced before the write of profile 3 is refused.
    void StartWithARemoteWriteRefused() {
        device.Start();
        device.Play(1, 5);
        StartWithoutClient();
        device.Play(3, 33);
        device.Play(3, 34);
        refusedWrite = "save3.xml";
        device.Start();
    }

    CapturedLog log;
    std::string refusedWrite;
    TemporaryFolder folder;
    ReluctantStore* store = nullptr;
    Device device;
};

TEST_F(Store, KeepsTheSavesUntilAllAreDeleted) {
    device.Start();
    device.Play(3, 33);
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 33);
    EXPECT_TRUE(std::filesystem::is_empty(device.Data() / "Saves"));

    const Ref<GlobalControl> old = globalControl;
    saveLoadManager->DeleteAll();
    ASSERT_TRUE(device->WaitFor([&] { return !old && globalControl && globalControl->initialDataLoaded; }));
    EXPECT_FALSE(exists(folder.Path() / "save3.xml"));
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

TEST_F(Store, PlayWithoutTheClientIsThePlayersOnceItIsBackWhenItIsNewer) {
    device.Start();
    device.Play(1, 5);
    PlayThroughTheIntro(StartWithoutClient());
    const int timesSaved = device.TimesSavedOnDisk();
    ASSERT_GT(timesSaved, 1);

    for (int start = 0; start < 2; ++start) {
        device.Start();
        EXPECT_EQ(globalControl->GetProfile(), 1);
        EXPECT_EQ(globalControl->storyLevel, 1);
        EXPECT_EQ(globalControl->unlockedMinigames.size(), 12u);
        EXPECT_EQ(globalControl->timesSaved, timesSaved);
    }
    // The remote set that lost is kept beside the device's, which was compared once and is kept on the device.
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 5);
    EXPECT_TRUE(exists(folder.Path() / "defaultSave.xml.old1"));
    EXPECT_FALSE(exists(folder.Path() / "save1.xml.old2"));
    EXPECT_FALSE(exists(device.SaveFile(1)));
    EXPECT_TRUE(exists(device.SaveFile("save1.xml.old1")));
    EXPECT_TRUE(exists(device.SaveFile("defaultSave.xml.old1")));
    EXPECT_EQ(device->Errors(), 0);
}

TEST_F(Store, OnATieTheRemoteSavesStayAndTheDevicesAreKeptAside) {
    device.Start();
    device.Play(2, 22);
    StartWithoutClient();
    device.Play(4, 44);
    ASSERT_EQ(device.TimesSavedOnDisk(), 1);

    for (int start = 0; start < 2; ++start) {
        device.Start();
        EXPECT_EQ(globalControl->GetProfile(), 2);
        EXPECT_EQ(globalControl->jackpots, 22);
    }
    EXPECT_EQ(JackpotsIn(device.SaveFile("save4.xml.old1")), 44);
    EXPECT_TRUE(exists(device.SaveFile("defaultSave.xml.old1")));
    EXPECT_FALSE(exists(device.SaveFile("defaultSave.xml.old2")));
    EXPECT_FALSE(exists(folder.Path() / "save4.xml"));
    EXPECT_FALSE(exists(folder.Path() / "defaultSave.xml.old1"));
}

// The device's files and the remote ones are two versions of a profile: each keeps the prizes that it still owes.
TEST_F(Store, PrizesStillOwedStayWithTheSetThatIsPlayed) {
    device.Start();
    device.Switch(1);
    globalControl->jackpots = 5;
    globalControl->remainingPrizes = 3;
    globalControl->SaveData();
    StartWithoutClient();
    device.Play(1, 1);
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 5);
    EXPECT_EQ(globalControl->remainingPrizes, 3);

    StartWithoutClient();
    device.Switch(1);
    globalControl->jackpots = 7;
    globalControl->remainingPrizes = 2;
    for (int save = 0; save < 3; ++save) globalControl->SaveData();
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 7);
    EXPECT_EQ(globalControl->remainingPrizes, 2);
}

TEST_F(Store, ARefusedRemoteWriteLosesNeitherSet) {
    StartWithARemoteWriteRefused();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 34);
    EXPECT_EQ(device->Errors(), 1);
    device.Play(3, 35);
    EXPECT_EQ(JackpotsIn(device.SaveFile(3)), 35);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 5);

    refusedWrite.clear();
    device.Start();
    EXPECT_EQ(globalControl->GetProfile(), 3);
    EXPECT_EQ(globalControl->jackpots, 35);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save3.xml"), 35);
    EXPECT_EQ(RemoteJackpots(folder.Path() / "save1.xml.old1"), 5);
    EXPECT_EQ(JackpotsIn(device.SaveFile("save3.xml.old1")), 35);
}

TEST_F(Store, DeletingAllWhileTheDevicesSavesArePlayedInsteadDeletesTheRemoteOnesToo) {
    StartWithARemoteWriteRefused();
    saveLoadManager->DeleteAll();
    EXPECT_FALSE(exists(folder.Path() / "save1.xml"));
    EXPECT_FALSE(exists(folder.Path() / "defaultSave.xml"));
    EXPECT_FALSE(exists(device.SaveFile(3)));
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

}  // namespace
}  // namespace zomilo
