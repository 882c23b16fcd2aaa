#include <gmock/gmock.h>

#include <chrono>
#include <stdexcept>

#include "persistence/device.h"
#include "persistence/save_load_manager.h"
#include "persistence/saving_icons_controller.h"
#include "platform/folder_cloud.h"
#include "playtest/trial.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using std::filesystem::exists;
using testing::HasSubstr;
using testing::Not;

// What goes wrong with the calls numbered `first` to `last`, counted over every device and start.
struct Trouble {
    static constexpr float kNever = 1e6f;

    int first = -1;
    int last = -1;
    // Seconds that the call is held up. With 0 it fails instead.
    float delay = 0;
    bool installedCheckThrows = false;
    // A commit in trouble lands, but its answer never comes.
    bool answerLost = false;
    int calls = 0;
};

class TroubledCloud final : public FolderCloud {
  public:
    TroubledCloud(std::filesystem::path folder, Trouble& trouble) : FolderCloud(std::move(folder)), trouble_(trouble) {}

    bool IsInstalled() override { return trouble_.installedCheckThrows ? throw std::runtime_error("no app") : true; }
    void Authenticate(Answer answer) override {
        Call([=, this] { FolderCloud::Authenticate(answer); }, [=] { answer(false); });
    }
    void Open(std::string_view name, OpenAnswer answer) override {
        Call([=, this, slot = std::string(name)] { FolderCloud::Open(slot, answer); }, [=] { answer(false, {}); });
    }
    void Read(const Metadata& game, ReadAnswer answer) override {
        Call([=, this] { FolderCloud::Read(game, answer); }, [=] { answer(false, std::nullopt); });
    }
    void Commit(const Metadata& game, std::string bytes, std::function<bool()> wanted, Answer answer) override {
        const Answer answered = trouble_.answerLost ? [](bool) {} : answer;
        Call([=, this] { FolderCloud::Commit(game, bytes, wanted, answer); },
             [=, this] { trouble_.answerLost ? FolderCloud::Commit(game, bytes, wanted, answered) : answer(false); });
    }

    // A failure is answered as the folder answers, also at a close; a call that is held up answers only on a frame.
    void DeliverAnswers() override {
        for (const std::function<void()>& fail : std::exchange(failures_, {})) fail();
        FolderCloud::DeliverAnswers();
    }

  private:
    void Call(std::function<void()> carryOut, std::function<void()> fail) {
        const int n = trouble_.calls++;
        if (n < trouble_.first || n > trouble_.last) return carryOut();
        if (trouble_.delay > 0) {
            Invoke(trouble_.delay, carryOut);
        } else {
            failures_.push_back(std::move(fail));
        }
    }

    Trouble& trouble_;
    std::vector<std::function<void()>> failures_;
};

// The calls of a start: the sign-in, then an open and a read for slot 0 and, in a merge, for every other slot.
constexpr int kSignIn = 0;
constexpr int OpenOf(int slot) { return 1 + 2 * slot; }
constexpr int ReadOf(int slot) { return 2 + 2 * slot; }
// The uploads of a save begin after the open and the read of the look at slot 0.
constexpr int kAfterTheLook = 2;

class Cloud : public testing::Test {
  protected:
    Cloud() { Connect(device); }

    void Connect(Device& newcomer) {
        newcomer.clients = [this] {
            Clients clients = FolderClients();
            clients.cloud = [this](Object& root) -> CloudClient& {
                return root.Add<TroubledCloud>(folder.Path(), trouble);
            };
            return clients;
        };
    }

    // Trouble for the n-th call from now on, and those that follow it.
    void Arrange(int n, int howMany = 1, float delay = 0) { trouble = {n, n + howMany - 1, delay}; }

    std::filesystem::path Slot(int slot) const { return folder.Path() / SlotName(slot); }

    // The cloud has been saved to 120 times, last as profile 4. Its profile n has 100 + n jackpots.
    void FillCloud() {
        WriteFile(Slot(0), "120-timesSaved-" + ProfileText(4, 104));
        for (int profile = 1; profile <= 9; ++profile) WriteFile(Slot(profile), ProfileText(profile, 100 + profile));
    }

    void SetPointer(int profile, int timesSaved) {
        WriteFile(device.SaveFile("defaultSave.xml"), ToXml(ToDocument(DefaultSave{profile, timesSaved})));
    }

    // Runs `atRestart` as the game restarts.
    void DeleteAllAndRestart(const std::function<void()>& atRestart = {}) {
        const Ref<GlobalControl> old = globalControl;
        saveLoadManager->DeleteAll();
        ASSERT_TRUE(device->WaitFor([&] { return !old; }, 11));
        if (atRestart) atRestart();
        ASSERT_TRUE(device->WaitFor([] { return globalControl && globalControl->initialDataLoaded; }));
    }

    void ExpectFullCloud() {
        for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(JackpotsIn(Slot(slot)), 100 + slot) << slot;
    }

    void ExpectEmptyCloud() {
        for (int slot = 0; slot <= 9; ++slot) EXPECT_TRUE(ReadFile(Slot(slot)).empty()) << slot;
    }

    CapturedLog log;
    TemporaryFolder folder;
    Trouble trouble;
    Device device;
};

TEST_F(Cloud, ASaveGoesToItsSlotAndThenToTheDefaultSlot) {
    device.Start();
    device.Switch(2);
    globalControl->jackpots = 7;
    globalControl->SaveData();
    const std::string text = ReadFile(device.SaveFile(2));
    device.Settle();
    EXPECT_EQ(ReadFile(Slot(2)), text);
    EXPECT_EQ(ReadFile(Slot(0)), "1-timesSaved-" + text);

    globalControl->LoadData();
    EXPECT_TRUE(exists(folder.Path() / "achievements/_111"));
    EXPECT_FALSE(exists(folder.Path() / "achievements/_222"));
}

TEST_F(Cloud, WhatIsSavedDuringASlowUploadFollowsIt) {
    FillCloud();
    device.Start();
    Arrange(kAfterTheLook, 1, 5);
    globalControl->SaveData();
    device->Wait(2);

    globalControl->ResetData();
    device.Switch(2);
    for (const int jackpots : {7, 8}) {
        globalControl->jackpots = jackpots;
        globalControl->SaveData();
    }
    device.Switch(3);
    saveLoadManager->UpdateDefaultSaveAndroidCloud(3);
    device.Settle();

    EXPECT_EQ(JackpotsIn(Slot(4)), 0);
    EXPECT_EQ(JackpotsIn(Slot(2)), 8);
    EXPECT_EQ(ReadFile(Slot(0)), "123-timesSaved-" + ReadFile(device.SaveFile(3)));
    EXPECT_EQ(log.Count("zmo- GooglepLay saveToCloud"), 4) << "only the newest text of a slot is sent";
}

TEST_F(Cloud, ANewerCloudIsMergedAndItsGapsAreFilled) {
    FillCloud();
    std::filesystem::remove(Slot(2));
    WriteFile(Slot(5), "");
    WriteFile(Slot(6), "<html>Sign in to the hotel's network</html>");
    WriteFile(Slot(7), ProfileText(12, 1));
    std::filesystem::remove(Slot(8));
    for (const int profile : {1, 2, 3, 4, 5, 6, 7}) WriteFile(device.SaveFile(profile), ProfileText(profile, profile));
    WriteFile(device.SaveFile(9), "damaged");
    SetPointer(1, 118);

    ASSERT_TRUE(device.Launch().WaitFor([] { return playCloudDataManager->defaultSaveLoaded; }));
    EXPECT_EQ(device.TimesSavedOnDisk(), 110);
    ASSERT_TRUE(
        device->WaitFor([] { return globalControl->initialDataLoaded && playCloudDataManager->initialDataLoaded; }));
    EXPECT_EQ(device.TimesSavedOnDisk(), 120);
    EXPECT_EQ(globalControl->GetProfile(), 4);

    const int expected[] = {101, 2, 103, 104, 5, 6, 7, -1, 109};
    for (int profile = 1; profile <= 9; ++profile) {
        EXPECT_EQ(JackpotsIn(device.SaveFile(profile)), expected[profile - 1]) << profile;
        EXPECT_EQ(JackpotsIn(Slot(profile)), expected[profile - 1]) << profile;
    }
    EXPECT_EQ(log.Count("zmo- GooglepLay loadFromCloud"), 10);
    EXPECT_EQ(ReadFile(device.SaveFile("save9.xml.unreadable1")), "damaged");

    // Profile 4 is replaced by the default slot, and then by its own slot's same text.
    for (int profile = 1; profile <= 9; ++profile) {
        const bool replaced = profile == 1 || profile == 3 || profile == 4;
        EXPECT_EQ(JackpotsIn(device.SaveFile(fmt::format("save{}.xml.old1", profile))), replaced ? profile : -1)
            << profile;
    }
    EXPECT_FALSE(exists(device.SaveFile("save4.xml.old2")));
}

TEST_F(Cloud, ADefaultSlotThatIsNotNewerOrNotAProfileChangesNothing) {
    FillCloud();
    WriteFile(device.SaveFile(1), ProfileText(1, 1));
    SetPointer(1, 50);
    const std::string profile = ProfileText(1, 99);
    for (const std::string& text : {"50-timesSaved-" + profile, profile, "many-timesSaved-" + profile,
                                    "120-timesSaved-" + profile.substr(0, 900), "120-timesSaved-" + ProfileText(0, 99),
                                    "120-timesSaved-" + ProfileText(12, 99), std::string("120-timesSaved-")}) {
        WriteFile(Slot(0), text);
        device.Start();
        EXPECT_EQ(globalControl->jackpots, 1) << text;
        EXPECT_EQ(globalControl->timesSaved, 50);
    }
}

TEST_F(Cloud, ABlankIsNotUploadedButAResetIs) {
    FillCloud();
    const std::string defaultSlot = ReadFile(Slot(0));
    SetPointer(4, 120);
    // Neither the device's file nor the cloud's reads, so a blank is played in its place.
    WriteFile(device.SaveFile(4), "damaged");
    WriteFile(Slot(4), "damaged");
    device.Start();
    device.Switch(5);
    saveLoadManager->UpdateDefaultSaveAndroidCloud(5);
    device.Settle();
    EXPECT_EQ(ReadFile(Slot(4)), "damaged");
    EXPECT_EQ(JackpotsIn(Slot(5)), 105);
    EXPECT_EQ(ReadFile(Slot(0)), defaultSlot);

    globalControl->ResetData();
    device.Settle();
    EXPECT_EQ(JackpotsIn(Slot(5)), 0);

    // Nor does a merge copy a blank into an empty slot, from where it would replace another device's profile.
    WriteFile(Slot(0), "121-timesSaved-" + ProfileText(1, 101));
    WriteFile(Slot(4), "");
    device.Start();
    EXPECT_EQ(ReadFile(Slot(4)), "");
}

// What is played once a merge has begun is kept; before that, the cloud's higher counter wins.
TEST_F(Cloud, AfterAFailedReadNothingIsWrittenAndTheNextStartMerges) {
    const std::tuple<int, int, int> cases[] = {
        {ReadOf(0), 1, 106}, {OpenOf(0), 4, 106}, {ReadOf(6), 1, 7}, {OpenOf(6), 4, 7}};
    for (const auto& [n, howMany, kept] : cases) {
        SCOPED_TRACE(n);
        FillCloud();
        SetPointer(6, 3);
        WriteFile(device.SaveFile(6), ProfileText(6, 6));
        Arrange(n, howMany);
        device.Start();
        EXPECT_TRUE(playCloudDataManager->abortCloud);
        device.Play(6, 7);
        EXPECT_EQ(trouble.calls, n + howMany);

        device.Start();
        EXPECT_EQ(JackpotsIn(device.SaveFile(6)), kept);
        EXPECT_EQ(JackpotsIn(Slot(6)), kept);
    }
}

TEST_F(Cloud, AFailedOpenIsTriedThreeMoreTimes) {
    FillCloud();
    Arrange(OpenOf(0), 3);
    device.Start();
    EXPECT_EQ(globalControl->jackpots, 104);

    // The write is dropped after four opens, and the default slot waits for that profile's slot. The look before the
    // next save has been answered, so its write is tried four times again.
    for (const int jackpots : {1, 2}) {
        Arrange(kAfterTheLook, 1000);
        device.Play(4, jackpots);
        EXPECT_EQ(trouble.calls, kAfterTheLook + 4);
    }
    EXPECT_FALSE(playCloudDataManager->abortCloud);
    EXPECT_EQ(JackpotsIn(Slot(4)), 104);
    EXPECT_THAT(ReadFile(Slot(0)), testing::StartsWith("120-"));

    trouble = {};
    device.Play(4, 3);
    EXPECT_EQ(JackpotsIn(Slot(4)), 3);
    EXPECT_EQ(ReadFile(Slot(0)),
              fmt::format("{}-timesSaved-", globalControl->timesSaved) + ReadFile(device.SaveFile(4)));
}

TEST_F(Cloud, TheGameStartsOfflineWhenTheServiceFailsOrNeverAnswers) {
    FillCloud();
    // A sign-in that has answered stands when the read after it is given up.
    const std::tuple<Trouble, const char*, LoginStatus> cases[] = {
        {{.first = kSignIn, .last = kSignIn}, "autenthication failed-", LoginStatus::offline},
        {{.installedCheckThrows = true}, "launchIntentException2-", LoginStatus::offline},
        {{.first = kSignIn, .last = kSignIn, .delay = 12}, "abort cloud-abort authentication-", LoginStatus::offline},
        {{.first = ReadOf(0), .last = ReadOf(0), .delay = 12}, "abort cloud-", LoginStatus::signedIn},
    };
    for (const auto& [arranged, token, status] : cases) {
        trouble = arranged;
        device.Start().Wait(2);  // For the late answer.
        EXPECT_THAT(playCloudDataManager->log, HasSubstr(token));
        EXPECT_EQ(playCloudDataManager->loginStatus, status) << token;
        EXPECT_FALSE(exists(device.SaveFile(4)));
    }
}

TEST_F(Cloud, AMergeThatIsNeverAnsweredLetsTheCurtainOpen) {
    FillCloud();
    Arrange(ReadOf(7), 1, Trouble::kNever);
    ASSERT_TRUE(device.Launch().WaitFor(
        [] { return globalControl->initialDataLoaded && !sceneChangeController->transitioning; }));
    sceneChangeController->ManualTransitionInOutAndroidCloud2(CurtainType::title, 0);
    device->Wait(5);
    EXPECT_TRUE(sceneChangeController->transitioning);
    EXPECT_TRUE(device->WaitFor([] { return !sceneChangeController->transitioning; }, 5));
    EXPECT_EQ(device.TimesSavedOnDisk(), 110);
}

TEST_F(Cloud, WhatIsSavedDuringTheMergeOutlastsIt) {
    FillCloud();
    Arrange(ReadOf(2), 1, 5);
    ASSERT_TRUE(device.Launch().WaitFor([] { return globalControl->initialDataLoaded; }));
    ASSERT_FALSE(playCloudDataManager->initialDataLoaded);
    device.Play(4, 200);
    EXPECT_EQ(JackpotsIn(device.SaveFile(4)), 200);
    EXPECT_EQ(JackpotsIn(Slot(4)), 200);
    EXPECT_THAT(ReadFile(Slot(0)), testing::StartsWith("121-"));
    EXPECT_EQ(device.TimesSavedOnDisk(), 121);
}

TEST_F(Cloud, WhatIsPlayedAfterAMergeWasCutShortOutlastsTheNextStart) {
    FillCloud();
    for (const int profile : {1, 3, 4}) WriteFile(device.SaveFile(profile), ProfileText(profile, profile));
    SetPointer(4, 50);
    Arrange(ReadOf(2));  // The merge is given up after its first profile.
    device.Start();
    ASSERT_TRUE(playCloudDataManager->abortCloud);
    ASSERT_EQ(device.TimesSavedOnDisk(), 110);

    // A minute of play: on the default slot's profile, on the one merged, and on one that the merge did not reach.
    int jackpots = 200;
    for (const int profile : {4, 1, 3, 4, 1, 3}) {
        device.Play(profile, ++jackpots);
        device->Wait(10);
    }
    device.Start();
    ASSERT_FALSE(playCloudDataManager->abortCloud);
    for (const auto& [profile, played] : {std::pair{1, 205}, {3, 206}, {4, 204}}) {
        EXPECT_EQ(JackpotsIn(device.SaveFile(profile)), played) << profile;
        EXPECT_EQ(JackpotsIn(Slot(profile)), played) << profile;
    }
    EXPECT_EQ(JackpotsIn(device.SaveFile(2)), 102);
    EXPECT_EQ(device.TimesSavedOnDisk(), 121);
    // What the cloud held of those is kept beside them.
    for (const auto& [file, cloud] :
         {std::pair{"save1.xml.old2", 101}, {"save3.xml.old1", 103}, {"save4.xml.old2", 104}}) {
        EXPECT_EQ(JackpotsIn(device.SaveFile(file)), cloud) << file;
    }

    // That merge has ended: the cloud's next newer profile replaces the device's again.
    WriteFile(Slot(0), "130-timesSaved-" + ProfileText(4, 300));
    WriteFile(Slot(4), ProfileText(4, 300));
    device.Start();
    EXPECT_EQ(JackpotsIn(device.SaveFile(4)), 300);
    EXPECT_EQ(JackpotsIn(device.SaveFile("save4.xml.old3")), 204);
}

TEST_F(Cloud, AWriteThatIsNotAnsweredIsSentAgainAfterTenSecondsAndItsLateAnswerIsIgnored) {
    device.Start();
    // The commit, and then the open of the write sent again, after the look that it follows, answer too late.
    Arrange(kAfterTheLook + 1, 1, 10.5f);
    globalControl->SaveData();
    device->Wait(9.5f);
    EXPECT_TRUE(savingIconsController->CloudShown());
    EXPECT_EQ(trouble.calls, kAfterTheLook + 2);
    trouble.first = trouble.last = kAfterTheLook + 2 + kAfterTheLook;

    device->Wait(0.75f);
    EXPECT_EQ(trouble.calls, kAfterTheLook + 3 + kAfterTheLook);
    device->Wait(0.75f);
    EXPECT_TRUE(playCloudDataManager->isProcessing) << "the late commit has ended the write sent after it";

    device->Wait(10);
    // Each write given up is followed by a look.
    EXPECT_EQ(trouble.calls, kAfterTheLook + 7 + 2 * kAfterTheLook) << "the late open has been committed";
    EXPECT_EQ(ReadFile(Slot(0)), "1-timesSaved-" + ReadFile(device.SaveFile(1)));
    EXPECT_FALSE(savingIconsController->CloudShown());
    EXPECT_FALSE(playCloudDataManager->abortCloud);
}

TEST_F(Cloud, AnUploadThatIsNeverAnsweredHoldsTheQueueTenSecondsAndIsSentAgainAfterTheOthers) {
    device.Start();
    Arrange(trouble.calls, 1, Trouble::kNever);
    for (const int profile : {2, 3}) {
        device.Switch(profile);
        globalControl->jackpots = profile * 10;
        globalControl->SaveData();
        device->Wait(4.75f);
    }
    EXPECT_TRUE(savingIconsController->CloudShown());
    EXPECT_EQ(log.Count("zmo- GooglepLay saveToCloud: 3"), 0);
    device->Wait(1);
    EXPECT_EQ(log.Count("zmo- GooglepLay saveToCloud: 3"), 1);

    device.Settle();
    EXPECT_EQ(JackpotsIn(Slot(3)), 30);
    EXPECT_EQ(JackpotsIn(Slot(2)), 20);
    EXPECT_EQ(ReadFile(Slot(0)),
              fmt::format("{}-timesSaved-", globalControl->timesSaved) + ReadFile(device.SaveFile(3)));
    EXPECT_FALSE(savingIconsController->CloudShown());
    EXPECT_FALSE(playCloudDataManager->abortCloud);
}

TEST_F(Cloud, AWriteThatLandsLateOverANewerTextOfItsSlotIsFollowedByTheNewerAgain) {
    device.Start();
    device.Switch(2);
    Arrange(kAfterTheLook + 1, 1, 11.5f);  // The first commit.
    for (const int jackpots : {7, 8}) {
        globalControl->jackpots = jackpots;
        globalControl->SaveData();
        device->Wait(2);
    }
    device->Wait(10);
    device.Settle();
    EXPECT_EQ(JackpotsIn(Slot(2)), 8);
    EXPECT_EQ(ReadFile(Slot(0)),
              fmt::format("{}-timesSaved-", globalControl->timesSaved) + ReadFile(device.SaveFile(2)));
}

TEST_F(Cloud, ALateCommitOfTheDefaultSlotIsWrittenOverOnlyWhenItCoveredANewerText) {
    // The calls of a save: the look's, the profile's open and commit, then the default slot's.
    constexpr int kDefaultSlotCommit = kAfterTheLook + 3;
    device.Start();
    device.Switch(1);
    globalControl->jackpots = 7;
    Arrange(kDefaultSlotCommit, 1, 10.5f);
    globalControl->SaveData();
    device->Wait(12);
    device.Settle();
    EXPECT_EQ(log.Count("zmo- GooglepLay saveToCloud: 0"), 1);
    EXPECT_EQ(ReadFile(Slot(0)), "1-timesSaved-" + ReadFile(device.SaveFile(1)));

    // Here the late commit lands after delete-all has emptied the slot, which is emptied again before the restart.
    Arrange(kDefaultSlotCommit, 1, 10.5f);
    globalControl->SaveData();
    device->Wait(10.2f);
    DeleteAllAndRestart();
    ExpectEmptyCloud();
    EXPECT_EQ(globalControl->jackpots, 0);
}

// The device's own write of the default slot, answered late or never, is not taken for another device's save.
TEST_F(Cloud, AWriteOfTheDefaultSlotThatLandsLateOrUnheardIsTheDevicesOwn) {
    constexpr int kDefaultSlotCommit = kAfterTheLook + 3;
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "unheard" : "late");
        device.Start();
        device.Play(1, 1);
        Arrange(kDefaultSlotCommit, 1, lost ? 0 : 10.5f);
        trouble.answerLost = lost;
        device.Switch(1);
        globalControl->jackpots = 2;
        globalControl->SaveData();
        device->Wait(12);
        device.Settle();
        EXPECT_THAT(ReadFile(Slot(0)), testing::StartsWith(fmt::format("{}-", globalControl->timesSaved)));

        device.Play(1, 3);
        EXPECT_EQ(JackpotsIn(Slot(1)), 3);
        EXPECT_EQ(ReadFile(Slot(0)), DefaultSlotText(globalControl->timesSaved, ReadFile(device.SaveFile(1))));
    }
}

TEST_F(Cloud, AfterTheCloudIsGivenUpOnlyAchievementsAreReported) {
    FillCloud();
    Arrange(ReadOf(0));  // The sign-in answers; the default slot's read fails.
    device.Start();
    ASSERT_TRUE(playCloudDataManager->abortCloud);
    device.Play(2, 1);
    globalControl->LoadData();
    EXPECT_TRUE(exists(folder.Path() / "achievements/_111"));
    EXPECT_EQ(JackpotsIn(Slot(2)), 102);

    // Nor is a slot emptied by delete-all. The start after it goes on with it.
    DeleteAllAndRestart([&] { ExpectFullCloud(); });
    ExpectEmptyCloud();
}

TEST_F(Cloud, DeleteAllEmptiesEverySlotBeforeTheRestartAndTheNewGameWorks) {
    FillCloud();
    device.Start();
    constexpr int kLastCommit = 19;
    Arrange(kLastCommit, 1, 3);
    globalControl->SaveData();  // Queued, and must not refill its slot.
    DeleteAllAndRestart();
    for (int slot = 0; slot <= 9; ++slot) {
        EXPECT_EQ(ReadFile(Slot(slot)), "") << slot;
        EXPECT_EQ(JackpotsIn(device.SaveFile(slot)), slot == 1 ? 0 : -1) << slot;
    }
    EXPECT_EQ(&*GlobalControl::control, &globalControl->object());

    device.Play(2, 5);
    EXPECT_TRUE(savingIconsController->SavingShown());
    EXPECT_EQ(JackpotsIn(Slot(2)), 5);
    EXPECT_EQ(device->Errors(), 0);
}

TEST_F(Cloud, DeleteAllThatIsNeverAnsweredOnItsFirstSlotGivesTheCloudUpAndGoesOnAtTheNextStart) {
    FillCloud();
    device.Start();
    Arrange(0, 1, Trouble::kNever);
    DeleteAllAndRestart([&] { ExpectFullCloud(); });
    EXPECT_EQ(log.Count("zmo- Abort cloud."), 1);
    ExpectEmptyCloud();
}

TEST_F(Cloud, DeleteAllRestartsEvenIfItIsNeverAnswered) {
    FillCloud();
    device.Start();
    Arrange(5, 1, Trouble::kNever);
    DeleteAllAndRestart();
    EXPECT_EQ(globalControl->jackpots, 0);
}

// A start that goes on with a delete-all that was cut short can be cut short too. Until every slot has been emptied,
// nothing is read from the cloud or uploaded to it, and the start after goes on again.
TEST_F(Cloud, DeleteAllThatWasCutShortGoesOnAtEachStartUntilEverySlotIsEmpty) {
    FillCloud();
    device.Start();
    saveLoadManager->DeleteAll();
    device.Stop();

    // Its calls: the sign-in, then an open and a commit for the mark and for each slot. Slot 5's is never answered.
    Arrange(ReadOf(6), 1, Trouble::kNever);
    device.Start();
    EXPECT_TRUE(playCloudDataManager->abortCloud);
    EXPECT_EQ(globalControl->jackpots, 0);
    device.Play(1, 5);
    for (int slot = 0; slot <= 9; ++slot) EXPECT_EQ(JackpotsIn(Slot(slot)), slot < 5 ? -1 : 100 + slot) << slot;

    trouble = {};
    device.Start();
    EXPECT_FALSE(playCloudDataManager->abortCloud);
    EXPECT_EQ(globalControl->jackpots, 5);
    EXPECT_THAT(ReadFile(Slot(0)), Not(HasSubstr("120-timesSaved-")));
    for (int slot = 1; slot <= 9; ++slot) EXPECT_LT(JackpotsIn(Slot(slot)), 100) << slot;
}

// On a cloud so slow that the start gives it up before every slot has been emptied, each start goes on from the first
// slot that the last one left.
TEST_F(Cloud, DeleteAllThatWasCutShortGetsFurtherAtEachStartOnASlowCloud) {
    FillCloud();
    device.Start();
    saveLoadManager->DeleteAll();
    device.Stop();

    Arrange(0, 1'000'000, 0.6f);
    device.Start();
    EXPECT_TRUE(playCloudDataManager->abortCloud);
    EXPECT_EQ(ReadFile(Slot(0)), "");
    EXPECT_EQ(JackpotsIn(Slot(9)), 109);
    device.Start();
    device.Start();
    ExpectEmptyCloud();
}

class TwoDevices : public Cloud, public testing::WithParamInterface<float> {
  protected:
    // The player sees when the cloud has been given up, and starts again before playing on.
    static void StartOnline(Device& which) {
        which.Start();
        const PlayCloudDataManager& cloud = *playCloudDataManager;
        if (cloud.abortCloud || cloud.loginStatus != LoginStatus::signedIn) which.Start();
    }

    static void ExpectProfiles(const Device& which, int round) {
        for (int profile = 1; profile <= 9; ++profile) EXPECT_EQ(JackpotsIn(which.SaveFile(profile)), round + profile);
    }

    static void PlayProfiles(Device& which, int round) {
        for (int profile = 1; profile <= 9; ++profile) which.Play(profile, round + profile);
        which.Stop();
    }

    // Each save is followed at once by the next, and the last by the close.
    static void PlayProfilesAndClose(Device& which, int round) {
        for (int profile = 1; profile <= 9; ++profile) {
            which.Switch(profile);
            globalControl->jackpots = round + profile;
            globalControl->SaveData();
        }
        which->Close();
        which.Stop();
    }
};

TEST_F(TwoDevices, LoseNoProfileClosedRightAfterPlayWhicheverCallFails) {
    int n = 0;
    for (bool reached = true; reached && !HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "call " << n);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Device phone, tablet;
        Connect(phone);
        Connect(tablet);
        Arrange(n);

        StartOnline(phone);
        PlayProfilesAndClose(phone, 10);
        StartOnline(tablet);
        ExpectProfiles(tablet, 10);
        PlayProfilesAndClose(tablet, 20);
        StartOnline(phone);
        ExpectProfiles(phone, 20);
        reached = trouble.calls > n;
    }
    EXPECT_GT(n, 80);
}

TEST_P(TwoDevices, LoseNoProfileWhicheverCallGoesWrong) {
    int n = 0;
    for (bool reached = true; reached && !HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "call " << n);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Device phone, tablet;
        Connect(phone);
        Connect(tablet);
        Arrange(n, 1, GetParam());

        StartOnline(phone);
        PlayProfiles(phone, 10);
        StartOnline(tablet);
        ExpectProfiles(tablet, 10);
        PlayProfiles(tablet, 20);
        StartOnline(phone);
        ExpectProfiles(phone, 20);
        ExpectProfiles(tablet, 20);
        reached = trouble.calls > n;
    }
    EXPECT_GT(n, 100);
}

// Two devices that take turns on one cloud, as one player does.
class Turns : public Cloud {
  protected:
    Turns() { Connect(tablet); }

    // From the main menu to the middle of a minigame run.
    static void PlayARun(Device& which, int profile, int jackpots) {
        which.Switch(profile);
        ASSERT_TRUE(which->Enter("MTO", 1));
        globalControl->jackpots = jackpots;
    }

    static void WithoutTheService(Device& which) {
        which.clients = [] { return FolderClients(); };
    }

    void ExpectInTheCloud(const Device& which, int profile) {
        const std::string file = ReadFile(which.SaveFile(profile));
        EXPECT_EQ(ReadFile(Slot(profile)), file);
        EXPECT_EQ(ReadFile(Slot(0)), DefaultSlotText(which.TimesSavedOnDisk(), file));
    }

    // Whether a file of the device named so and a number holds a profile with that many jackpots.
    static bool Holds(const Device& which, std::string_view name, int jackpots) {
        for (int n = 1; n <= 3; ++n) {
            if (JackpotsIn(which.SaveFile(fmt::format("{}{}", name, n))) == jackpots) return true;
        }
        return false;
    }

    Device tablet;
};

TEST_F(Turns, EachGoesOnFromWhatTheOtherPlayedUpToItsClose) {
    int jackpots = 0;
    for (Device* const which : {&device, &tablet, &device, &tablet, &device}) {
        which->Start();
        which->Switch(3);
        EXPECT_EQ(globalControl->jackpots, jackpots);
        // Closed in the middle of a run, whose focus loss saves, or in a menu just after a save.
        if (jackpots % 2 == 0) {
            PlayARun(*which, 3, ++jackpots);
        } else {
            globalControl->jackpots = ++jackpots;
            globalControl->SaveData();
        }
        (*which)->Close();
        which->Stop();
    }
    for (Device* const which : {&device, &tablet}) {
        which->Start();
        EXPECT_EQ(JackpotsIn(which->SaveFile(3)), jackpots);
        which->Stop();
    }
}

// The service not installed, a cloud that never answers, and a cloud folder that is not there, as a share that is not
// mounted: the game plays offline, and makes no folder.
enum class Away { notInstalled, neverAnswering, folderMissing };

class TurnsWithTheCloudAway : public Turns, public testing::WithParamInterface<Away> {};

TEST_P(TurnsWithTheCloudAway, WhatIsPlayedMeanwhileReachesItAtTheNextStart) {
    device.Start();
    device.Play(3, 1);
    device.Stop();
    tablet.Start();
    ASSERT_EQ(JackpotsIn(tablet.SaveFile(3)), 1);
    tablet.Stop();

    const std::filesystem::path away = folder.Path().string() + ".away";
    switch (GetParam()) {
        case Away::notInstalled: WithoutTheService(device); break;
        case Away::neverAnswering: Arrange(trouble.calls, 1000, Trouble::kNever); break;
        case Away::folderMissing: std::filesystem::rename(folder.Path(), away); break;
    }
    device.Start();
    PlayARun(device, 3, 5);
    device->Close();
    device.Stop();
    if (GetParam() == Away::folderMissing) {
        EXPECT_EQ(log.Count("The cloud's folder"), 1);
        EXPECT_FALSE(exists(folder.Path()));
        // A share that is mounted again covers whatever was made in its place.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::rename(away, folder.Path());
    }

    trouble = {};
    Connect(device);
    device.Start();
    device.Settle();
    ExpectInTheCloud(device, 3);
    device.Stop();
    tablet.Start();
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(3)), 5);
}

std::string NameOf(const testing::TestParamInfo<Away>& info) {
    constexpr const char* kNames[] = {"NotInstalled", "NeverAnswering", "FolderMissing"};
    return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Away, TurnsWithTheCloudAway,
                         testing::Values(Away::notInstalled, Away::neverAnswering, Away::folderMissing), NameOf);

// A phone ends the game in the background without a word, and a crash does the same.
TEST_F(Turns, ASaveJustBeforeAKillReachesTheCloudAtTheNextStart) {
    for (const bool focusLost : {false, true}) {
        SCOPED_TRACE(focusLost ? "killed in the background" : "killed after a save");
        const int jackpots = focusLost ? 8 : 6;
        device.Start();
        if (focusLost) {
            PlayARun(device, 4, jackpots);
            const int started = log.Count("zmo- GooglepLay loadFromCloud");
            device->SetFocus(false);
            EXPECT_EQ(log.Count("zmo- GooglepLay loadFromCloud"), started + 1)
                << "the look before the upload starts at once";
        } else {
            device.Switch(4);
            globalControl->jackpots = jackpots;
            globalControl->SaveData();
        }
        device.Stop();

        device.Start();
        device.Settle();
        ExpectInTheCloud(device, 4);
        device.Stop();
        tablet.Start();
        EXPECT_EQ(JackpotsIn(tablet.SaveFile(4)), jackpots);
        tablet.Stop();
    }
}

// The phone's merge is cut short, and the phone left open while the tablet plays profile 2 and saves that many times;
// then the phone plays it on what it held, and saves that many times. What the phone saved after its merge was cut
// short outlasts the merge that its next start repeats only where it saved more often: otherwise that start takes the
// tablet's play and keeps its own beside it, and a new device goes on from the tablet's play.
TEST_F(Turns, WhatIsSavedAfterAMergeWasCutShortOutlastsItOnlyWhenSavedMoreOftenThanElsewhere) {
    for (const auto& [tabletSaves, phoneSaves] : {std::pair{1, 1}, {3, 1}, {1, 2}}) {
        SCOPED_TRACE(testing::Message() << tabletSaves << " and " << phoneSaves);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Device phone, tablet, newcomer;
        for (Device* const which : {&phone, &tablet, &newcomer}) Connect(*which);
        phone.Start();
        phone.Play(2, 1);
        phone.Stop();
        tablet.Start();
        tablet.Play(2, 2);
        tablet.Play(2, 3);
        tablet.Stop();

        Arrange(ReadOf(2));
        phone.Start();
        ASSERT_TRUE(playCloudDataManager->abortCloud);
        const int others = 10 + tabletSaves;
        Trial<int>([&] {
            phone.Stop();
            tablet.Start();
            for (int jackpots = 11; jackpots <= others; ++jackpots) tablet.Play(2, jackpots);
            tablet->Close();
            tablet.Stop();
            return 0;
        }).Take();
        for (int jackpots = 21; jackpots <= 20 + phoneSaves; ++jackpots) phone.Play(2, jackpots);
        const int own = globalControl->jackpots;
        phone->Close();
        phone.Stop();

        const int played = phoneSaves > tabletSaves ? own : others;
        phone.Start();
        phone.Settle();
        EXPECT_EQ(JackpotsIn(phone.SaveFile(2)), played);
        EXPECT_TRUE(played == own || Holds(phone, "save2.xml.old", own));
        EXPECT_EQ(JackpotsIn(Slot(2)), played);
        phone.Stop();
        for (Device* const which : {&tablet, &newcomer}) {
            which->Start();
            EXPECT_EQ(JackpotsIn(which->SaveFile(2)), played);
            which->Stop();
        }
        EXPECT_TRUE(played == others || Holds(tablet, "save2.xml.old", others));
    }
}

// The tablet is stopped while its profile's write waits for an answer, a laptop closed in the middle of an upload, and
// the phone plays 120 s and saves four times meanwhile. When the tablet wakes, the write that it gives up and sends
// again, and the default slot after it, go over nothing of the phone's play.
TEST_F(Turns, AWriteSentAgainAfterAStopGoesOverNothingPlayedMeanwhile) {
    device.Start();
    device.Play(3, 1);
    device->Close();
    device.Stop();
    tablet.Start();
    tablet.Switch(3);
    globalControl->jackpots = 2;
    Arrange(kAfterTheLook + 1, 1, Trouble::kNever);
    globalControl->SaveData();
    tablet->Step(3);
    ASSERT_TRUE(playCloudDataManager->isProcessing);
    const int counter = Trial<int>([&] {
                            tablet.Stop();
                            trouble = {};
                            device.Start();
                            for (int jackpots = 11; jackpots <= 14; ++jackpots) {
                                device->Wait(30);
                                device.Play(3, jackpots);
                            }
                            device->Close();
                            device.Stop();
                            return CounterOf(ReadFile(Slot(0)));
                        }).Take();
    tablet->Wait(12);
    tablet.Settle();
    tablet->Close();
    tablet.Stop();
    EXPECT_EQ(CounterOf(ReadFile(Slot(0))), counter);
    EXPECT_EQ(JackpotsIn(Slot(3)), 14);
    tablet.Start();
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(3)), 14);
}

TEST_F(Turns, AClosedGameThatTheCloudNeverAnswersEndsWithinTheLimit) {
    device.Start();
    Arrange(trouble.calls, 1000, Trouble::kNever);
    PlayARun(device, 2, 7);
    const auto start = std::chrono::steady_clock::now();
    device->Close();
    const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited.count(), PlayCloudDataManager::kCloseWait + 1);
    device.Stop();

    trouble = {};
    device.Start();
    device.Settle();
    ExpectInTheCloud(device, 2);
}

TEST_F(Turns, AProfileThatDoesNotReadIsTakenFromTheCloud) {
    device.Start();
    device.Play(1, 5);
    device.Play(2, 6);
    device.Stop();
    tablet.Start();
    tablet.Stop();
    // The tablet starts with profile 2, and has played profile 1 too.
    for (const int profile : {1, 2}) WriteFile(tablet.SaveFile(profile), "damaged");

    tablet.Start();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->jackpots, 6);
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(1)), 5);
    tablet.Play(1, 7);
    tablet.Stop();
    EXPECT_EQ(ReadFile(tablet.SaveFile("save1.xml.unreadable1")), "damaged");
    EXPECT_EQ(ReadFile(tablet.SaveFile("save2.xml.unreadable1")), "damaged");

    device.Start();
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 7);
    EXPECT_EQ(JackpotsIn(device.SaveFile(2)), 6);
}

TEST_F(Cloud, AProfileThatDoesNotReadStartsBlankWhenItsSlotIsNeverAnswered) {
    FillCloud();
    SetPointer(1, 120);
    WriteFile(device.SaveFile(1), "damaged");
    Arrange(ReadOf(1), 1, Trouble::kNever);
    device.Start();
    EXPECT_TRUE(playCloudDataManager->abortCloud);
    EXPECT_EQ(globalControl->GetProfile(), 1);
    EXPECT_EQ(globalControl->storyLevel, 0);
    EXPECT_EQ(ReadFile(device.SaveFile("save1.xml.unreadable1")), "damaged");
    EXPECT_EQ(JackpotsIn(Slot(1)), 101);
}

TEST_F(Turns, APointerFileThatDoesNotReadLetsTheCloudReplaceOnlyWhatTheCloudHasSeen) {
    device.Start();
    device.Play(1, 1);
    device.Play(2, 2);
    device.Stop();
    tablet.Start();
    tablet.Stop();

    // The tablet plays profile 2 away from the cloud, the phone profile 1 in it.
    WithoutTheService(tablet);
    tablet.Start();
    tablet.Play(2, 12);
    tablet.Stop();
    device.Start();
    device.Play(1, 11);
    device.Stop();
    WriteFile(tablet.SaveFile("defaultSave.xml"), "damaged");

    Connect(tablet);
    tablet.Start();
    tablet.Settle();
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(1)), 11);
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(2)), 12);
    EXPECT_EQ(JackpotsIn(tablet.SaveFile("save2.xml.old1")), 2) << "the cloud's copy is kept beside it";
    EXPECT_EQ(JackpotsIn(Slot(2)), 12);
    tablet.Stop();

    device.Start();
    EXPECT_EQ(JackpotsIn(device.SaveFile(1)), 11);
    EXPECT_EQ(JackpotsIn(device.SaveFile(2)), 12);
}

// A reset made away from the cloud reaches it at the next start, as a save does; a blank that a load made for a file
// that has gone does not.
TEST_F(Turns, AResetMadeOfflineReachesTheCloudAtTheNextStart) {
    device.Start();
    device.Play(2, 5);
    device.Play(3, 6);
    device.Stop();
    tablet.Start();
    tablet.Stop();

    // Offline, profile 2 is reset, and the file of profile 3, saved since, goes before the picker loads it again.
    WithoutTheService(device);
    device.Start();
    device.Switch(2);
    globalControl->ResetData();
    globalControl->LoadData();
    device.Play(3, 7);
    std::filesystem::remove(device.SaveFile(3));
    device.Switch(3);
    device->Close();
    device.Stop();

    Connect(device);
    device.Start();
    device.Settle();
    EXPECT_EQ(JackpotsIn(Slot(2)), 0);
    EXPECT_EQ(JackpotsIn(Slot(3)), 6);
    device.Play(1, 1);
    device.Stop();
    tablet.Start();
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(2)), 0);
    EXPECT_EQ(JackpotsIn(tablet.SaveFile(3)), 6);
}

INSTANTIATE_TEST_SUITE_P(Failing, TwoDevices, testing::Values(0.0f));
INSTANTIATE_TEST_SUITE_P(Late, TwoDevices, testing::Values(2.0f));
INSTANTIATE_TEST_SUITE_P(TooLate, TwoDevices, testing::Values(11.5f));

}  // namespace
}  // namespace zomilo
