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

    int starts = 0;
    int requests = 0;
    int stores = 0;
    int achievementsSet = 0;

    bool Init() override { return ++starts, FolderStore::Init(); }
    bool RequestCurrentStats() override { return ++requests > 2 && FolderStore::RequestCurrentStats(); }
    bool StoreStats() override { return ++stores > 2 && FolderStore::StoreStats(); }
    void SetAchievement(std::string_view name) override { ++achievementsSet, FolderStore::SetAchievement(name); }
};

class Store : public testing::Test {
  protected:
    Store() {
        device.build = Build::store;
        device.clients = [this] {
            auto client = std::make_unique<ReluctantStore>(folder.Path());
            store = client.get();
            return Clients{FolderClients().cloud, std::make_shared<StoreConnection>(std::move(client))};
        };
    }

    CapturedLog log;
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
