/*
 * Checks the profile page: its board, switching between profiles, and erasing one or all of them.
 * Each case compares up to three places that must agree: the profile in globalControl, its save
 * file on the device and its slot in the cloud folder. Restarts show what was really kept, because
 * they end the game without a last save.
 */
#include "menu_test.h"
#include "persistence/cloud_slots.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/preference_keys.h"

namespace zomilo {
namespace {

using Page = SET_ProfileController;
using Question = SET_DeleteSelectionController;

class Profiles : public MenuTest {
  protected:
    void OpenPage() {
        Start([](Progress& profile) { profile.marbles = 11; });
        player->Choose({MainMenu::kSettings, SETController::kProfile});
    }

    // Expects the profile page to be open and counts the steps from the current profile.
    void Switch(int steps) {
        player->Choose({Page::kChoose});
        player->Move(steps);
        player->Accept();
    }

    // Profile 1 has 11 marbles; profile 2 has 22, and is the current one.
    void OpenPageOfSecondProfile() {
        OpenPage();
        Switch(1);
        // A profile not yet played has level 0; 1 tells this one from an erased one later.
        globalControl->storyLevel = 1;
        globalControl->marbles = 22;
        globalControl->SaveData();
    }

    static std::string Contents(const std::filesystem::path& file) {
        // A missing file reads like an empty one, so tests that compare contents first make sure
        // there are some.
        return Application::Get().Files().Read(file).value_or("");
    }
};

TEST_F(Profiles, ThePageSavesFirstAndShowsThePlayTime) {
    // A started minute shows as 1 at the very beginning, but 359999, a second short of 100 hours,
    // is rounded down to 99:59. Times beyond the maximum stay at 999:59.
    const std::pair<int, const char*> times[] = {
        {59, "00:01"}, {3600, "01:00"}, {359999, "99:59"}, {360000, "100:00"}, {kMaxPlaytime + 600, "999:59"}};
    Start();
    player->Choose({MainMenu::kSettings});
    const ProfileBoard& board = Find<Page>().board;
    for (const auto& [seconds, shown] : times) {
        globalControl->playtime = seconds;
        player->Accept();
        EXPECT_EQ(board.hours.Text() + ':' + board.minutes.Text(), shown);
        player->Cancel();
    }
    EXPECT_EQ(board.progressNumbers.Text(), fmt::format("{:03}", globalControl->CompletionPercent()));
}

TEST_F(Profiles, LookingAtTheBlankOfADamagedFileLeavesItsCloudCopyAlone) {
    Start();
    globalControl->SaveData();
    // Gives the upload time to reach the cloud folder before its file is cut.
    session->Wait(1);
    // Neither the device's file nor the cloud's reads, so a blank is played in its place.
    for (const std::filesystem::path& file : {SaveFile(1), Cloud() / SlotName(1)})
        std::filesystem::resize_file(file, 100);
    const std::string copy = Contents(Cloud() / SlotName(1));
    ASSERT_NE(copy, "");
    Restart();
    ASSERT_EQ(globalControl->storyLevel, 0);
    player->Choose({MainMenu::kSettings, SETController::kProfile});
    // Opening the page must not put the blank in the place of the damaged copy, which is all that
    // is left of the profile.
    EXPECT_TRUE(Contents(Cloud() / SlotName(1)) == copy);
}

TEST_F(Profiles, ASwitchLastsAndACancelledOneDoesNot) {
    OpenPageOfSecondProfile();
    player->Choose({Page::kChoose});
    player->Move(-1);
    // The profile is already loaded while it is being looked at, before any Accept.
    EXPECT_EQ(globalControl->marbles, 11);
    player->Move(-1);
    const ProfileBoard& board = Find<SET_ProfileSelectionController>().board;
    // One step below profile 1 wraps round to 9, which is blank. Cancel then has to bring back
    // profile 2, not the one shown last.
    EXPECT_EQ(board.profileNumber.Text(), "9");
    EXPECT_EQ(board.minutes.Text(), "00");
    player->Cancel();
    EXPECT_EQ(globalControl->marbles, 22);

    Restart();
    EXPECT_EQ(globalControl->GetProfile(), 2);
    player->Choose({MainMenu::kSettings, SETController::kProfile});
    Switch(-1);
    std::string log;
    // The cloud's default slot records which profile is current, and an accepted switch updates
    // it.
    EXPECT_EQ(ParseDefaultSlot(Contents(Cloud() / SlotName(kDefaultSlot)), log).value().profile, 1);
    Restart();
    EXPECT_EQ(globalControl->GetProfile(), 1);
    EXPECT_EQ(globalControl->marbles, 11);
}

TEST_F(Profiles, PrizesStillOwedStayWithTheirProfileAndTheFileTheyWereSavedWith) {
    OpenPage();
    globalControl->remainingPrizes = 2;
    globalControl->SaveData();
    Switch(1);
    EXPECT_EQ(globalControl->remainingPrizes, 0);
    globalControl->storyLevel = 1;
    globalControl->SaveData();
    // The file of profile 2 before it is owed anything, kept to be put back later.
    const std::string earlier = Contents(SaveFile(2));
    globalControl->jackpots = globalControl->remainingPrizes = 3;
    globalControl->SaveData();

    Switch(-1);
    EXPECT_EQ(globalControl->remainingPrizes, 2);
    Switch(1);
    EXPECT_EQ(globalControl->remainingPrizes, 3);

    // Profile 1 is current while the file is replaced, so the next switch has to read the older
    // version. The 3 prizes belong to the newer one and must not come along; level 1 shows that
    // the file itself was read and not a blank.
    Switch(-1);
    // Another version of the file, such as the cloud's merge or the store can bring.
    ASSERT_TRUE(Application::Get().Files().WriteAtomically(SaveFile(2), earlier));
    Switch(1);
    EXPECT_EQ(globalControl->remainingPrizes, 0);
    EXPECT_EQ(globalControl->storyLevel, 1);
}

TEST_F(Profiles, ErasingTakesAYesAndTouchesNoOtherProfile) {
    OpenPageOfSecondProfile();
    const std::string first = Contents(SaveFile(1));
    // The question is declined once and opened again, then left with Cancel after a move. Neither
    // may erase anything.
    player->Choose({Page::kDelete, Question::kKeep, Page::kDelete});
    player->Move(1);
    player->Cancel();
    EXPECT_EQ(globalControl->marbles, 22);

    player->Choose({Page::kDelete, Question::kErase});
    EXPECT_EQ(globalControl->storyLevel, 0);
    EXPECT_EQ(Contents(SaveFile(1)), first);
    Restart();
    // The erased profile stays the current one; the game does not fall back to profile 1.
    EXPECT_EQ(globalControl->GetProfile(), 2);
    EXPECT_EQ(globalControl->storyLevel, 0);
}

TEST_F(Profiles, TheCountdownErasesOnItsFourthCall) {
    OpenPage();
    for (int call = 1; call <= 4; ++call) {
        // Calls the page directly instead of going through the question. The first three calls
        // leave level 1 in place, the fourth brings 0.
        Find<Page>().Delete();
        player->Settle();
        EXPECT_EQ(globalControl->storyLevel, call < 4 ? 1 : 0);
    }
}

TEST_F(Profiles, OnlyTenMovesToTheLeftAloneAskAboutEverything) {
    // Nine steps are too few. In the last case ten steps to the left do follow each other, but the
    // one to the right before them has already spoiled it. The case that succeeds comes first, so
    // the others also show that reopening the question forgets it.
    const std::pair<std::vector<int>, bool> cases[] = {{{-10}, true}, {{-9}, false}, {{-5, 1, -10}, false}};
    OpenPage();
    for (const auto& [moves, aboutAll] : cases) {
        player->Choose({Page::kDelete});
        for (const int steps : moves) player->Move(steps);
        player->Settle();
        EXPECT_EQ(Find<Question>().deleteAll, aboutAll);
        player->Choose({Question::kKeep});
        EXPECT_EQ(globalControl->marbles, 11);
    }
}

TEST_F(Profiles, ErasingEverythingEmptiesTheDeviceAndTheCloudAndRestarts) {
    OpenPageOfSecondProfile();
    // A value other than the default, so that the check for the full volume below can tell that
    // preferences were erased too.
    Preferences::Get().SetInt(pref::kMusicVolume, 35);
    player->Choose({Page::kDelete});
    // Without a copy in the cloud, finding the slot empty afterwards would prove nothing.
    ASSERT_NE(Contents(Cloud() / SlotName(2)), "");
    // Ten steps to the left turn the question from this profile to everything.
    player->Move(-10);
    player->Settle();
    player->Choose({Question::kErase});

    EXPECT_EQ(Scene(), "MMU");
    EXPECT_EQ(globalControl->GetProfile(), 1);
    EXPECT_EQ(globalControl->storyLevel, 0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile(2)));
    for (int slot = kDefaultSlot; slot <= kLastProfile; ++slot)
        EXPECT_EQ(Contents(Cloud() / SlotName(slot)), "") << slot;
    EXPECT_EQ(Preferences::Get().GetInt(pref::kMusicVolume), pref::kMaxVolume);
    // The page must still open on a device that has just been emptied.
    player->Choose({MainMenu::kSettings, SETController::kProfile});
}

TEST_F(Profiles, NothingIsChosenBehindACurtainThatWaitsForTheCloud) {
    OpenPage();
    for (const int entry : {Page::kChoose, Page::kDelete}) {
        player->TurnTo(entry);
        // Set after turning to the entry, so that the Accept brings down a curtain that stays
        // until the flag is true again.
        playCloudDataManager->initialDataLoaded = false;
        player->PressAccept();
        session->Wait(1);
        // If this input got through, it could switch to profile 2 or answer the question. The
        // missing second save file and the 11 marbles show that it did neither.
        player->Move(1);
        player->PressAccept();
        session->Wait(1);
        playCloudDataManager->initialDataLoaded = true;
        player->Settle();

        EXPECT_FALSE(Find<Page>().IsOpen());
        EXPECT_FALSE(std::filesystem::exists(SaveFile(2)));
        EXPECT_EQ(globalControl->marbles, 11);
        player->Cancel();
    }
}

}  // namespace

}  // namespace zomilo
