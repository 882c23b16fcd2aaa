/*
 * Plays through the collection menus as a user would and checks what they show, what they save and
 * what a later run makes of it. The cases begin with Start, which saves a prepared profile and
 * restarts the game on it. The player then turns wheels and accepts entries, and the results are
 * read from the open controllers, from globalControl or from the playing voices. Restarting in the
 * middle of a case shows whether a change had reached the save.
 */
#include "engine/art/picture.h"
#include "menu_test.h"
#include "minigames/common/pattern.h"
#include "runs/minigames_controller.h"

namespace zomilo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Collection = MenuTest;

// The minigames "MTO" and "SQD", and the tracks 0 and 2.
void OwnLittle(Progress& profile) {
    // Replaces the whole profile, so nothing from an earlier Start in the same test remains.
    profile = {.storyLevel = 1};
    for (const char* code : {"SQD", "MTO"}) profile.UnlockMinigame(code);
    for (const int track : {0, 2}) profile.UnlockTrack(track);
    // One piece does not make track 1 an owned track; the lists must pass over it.
    profile.trackPieces[1] = 1;
}

TEST_F(Collection, WhatIsSwitchedOffStaysOutOfRunsAfterARestart) {
    Start([](Progress& profile) {
        OwnLittle(profile);
        profile.skinsDictionary["SQD"][3] = 1;
    });
    player->Choose({MainMenu::kCollection, COLController::kSkins});
    player->Move(1);
    player->Accept();
    // Skin 0 is switched off, which leaves skin 3 as the one SQD can wear. In the lists below, the
    // index equal to the count is the way back to the hub.
    player->Choose({0, COL_IndividualSkinsController::kCollection});
    player->Choose({COLController::kMinigames, MinigameIndex("MTO"), kMinigameCount});
    player->Choose({COLController::kTracks, 0, kTrackCount});

    // This restart makes no last save, so the switches must have been saved on the way.
    Restart();
    player->Choose({MainMenu::kSurvival});
    // Repeated because one run could get the right game, track and skin by luck. If a switched-off
    // entry still had an even chance, eight runs would miss it once in 256.
    for (int run = 0; run < 8; ++run) {
        player->PressAccept();
        ASSERT_TRUE(session->Until("SQD", 5));
        EXPECT_EQ(minigamesController->currentAudioSource->Clip(), globalControl->tracks[2]);
        const SpriteRenderer& worn = Scenes::Get().ActiveRoot().FindInChildren<SkinLayer>()->sr;
        EXPECT_EQ(worn.sprite.picture()->skin, "3");
        minigamesController->Hit();
        player->Settle();
    }
}

// Closed right after the switch, or at any moment of the way back to the hub.
TEST_F(Collection, ASwitchSurvivesACloseAtAnyMoment) {
    // For each screen: how to reach it, the entry to switch off, the entry that leads back, and a
    // check on the data loaded after the restart.
    const struct {
        const char* screen;
        std::function<void()> open;
        int switched;
        int back;
        std::function<bool()> kept;
    } screens[] = {
        {"skins",
         [this] {
             player->Choose({MainMenu::kCollection, COLController::kSkins});
             player->Move(1);
             player->Accept();
         },
         0, COL_IndividualSkinsController::kCollection, [] { return !globalControl->enabledSkins["SQD"][0]; }},
        {"minigames",
         [this] {
             player->Choose({MainMenu::kCollection, COLController::kMinigames});
         },
         MinigameIndex("MTO"), kMinigameCount, [] { return !globalControl->enabledMinigames["MTO"]; }},
        {"tracks",
         [this] {
             player->Choose({MainMenu::kCollection, COLController::kTracks});
         },
         2, kTrackCount, [] { return !globalControl->enabledTracks[2]; }},
    };
    for (const auto& screen : screens) {
        // Frame -1 closes without leaving the screen; 0 closes right after the way back is
        // accepted, and later values let that many frames pass first.
        for (int frame = -1; frame <= Session::FramesIn(1); ++frame) {
            SCOPED_TRACE(testing::Message() << screen.screen << ", frame " << frame);
            // Each round needs a fresh profile, since choosing the entry a second time would
            // switch it on again.
            Start(OwnLittle);
            screen.open();
            player->Choose({screen.switched});
            if (frame >= 0) {
                player->TurnTo(screen.back);
                player->PressAccept();
                session->Step(frame);
            }
            CloseAndRestart();
            ASSERT_TRUE(screen.kept());
        }
    }
}

TEST_F(Collection, SkinPagesShowCopiesMedalsAndMarksInARing) {
    Start([](Progress& profile) {
        OwnLittle(profile);
        profile.skinsDictionary["SQD"] = {1, 0, 0, 0, 4, 0, 0, 8, 9};
    });
    player->Choose({MainMenu::kCollection, COLController::kSkins});
    const auto& pages = Find<COL_SkinsController>();
    // The pages form a ring of MTO, SQD and the way back, so two steps to the left from page 0 end
    // on page 1.
    player->Move(-2);
    ASSERT_EQ(pages.currentMinigame, 1);
    std::string shown;
    for (const SkinSlot& slot : pages.slots) {
        shown += (slot.medalGO.Active() ? "M" : "") + slot.number.Text() + (slot.skinSR.sprite ? " " : "? ");
    }
    // The last value, 9, belongs to the golden skin, which takes the fifth slot as a medal without
    // a number. The values 4, 0, 0 and 8 move one slot on, and skins with no copies have no
    // picture.
    EXPECT_EQ(shown, "1 0? 0? 0? M 4 0? 0? 8 ");

    player->Accept();
    player->Choose({kGoldenSkin});
    player->Cancel();
    EXPECT_EQ(pages.currentMinigame, 1);
    EXPECT_NE(pages.slots[4].enabledIconSR.color, pages.slots[0].enabledIconSR.color);

    // One step on is the way back. Entering again starts at page 0, not at the page that was left.
    player->Move(1);
    player->Accept();
    EXPECT_TRUE(Find<COLController>().IsOpen());
    player->Accept();
    EXPECT_EQ(pages.currentMinigame, 0);
}

TEST_F(Collection, ListsPassOverWhatIsLockedAndReopenOnTheirFirstEntry) {
    Start(OwnLittle);
    player->Choose({MainMenu::kCollection});
    const std::pair<int, std::vector<int>> lists[] = {{COLController::kMinigames, {0, 1, kMinigameCount}},
                                                      {COLController::kTracks, {0, 2, kTrackCount}}};
    for (const auto& [list, stops] : lists) {
        player->Choose({list});
        EXPECT_EQ(Round(), stops);
        // The round has ended where it began, and its last stop leads back to the hub, which still
        // has this list selected.
        player->Choose({stops.back()});
        EXPECT_EQ(Selection(), list);

        player->Accept();
        const WheelController& wheel = MenuPlayer::Wheel();
        EXPECT_EQ(wheel.selection, 0);
        EXPECT_EQ(wheel.object().Children().back()->FindInChildren<SpriteRenderer>()->sprite, wheel.entries[0].bigIcon);
        player->Cancel();
    }
}

TEST_F(Collection, WithoutATrackTheHubHasNoTracks) {
    Start([](Progress& profile) {
        profile.unlockedTracks = {};
        profile.trackPieces = {};
    });
    player->Choose({MainMenu::kCollection});
    // The round starts at the current entry, so this also shows that the hub opens on the skins.
    EXPECT_THAT(Round(), ElementsAre(COLController::kSkins, COLController::kMinigames, COLController::kBack));
}

TEST_F(Collection, ATrackIsHeardOverAndOverInPlaceOfTheMenuMusic) {
    Start(OwnLittle);
    player->Choose({MainMenu::kCollection, COLController::kTracks});
    EXPECT_THAT(Playing("shell/music"), IsEmpty());
    EXPECT_THAT(Playing("runs/tracks/00"), SizeIs(1));

    // Track 1 is locked, so one step reaches track 2. After the long wait there is still exactly
    // one voice: the track has come round again without overlapping itself or track 0.
    player->Move(1);
    session->Wait(25);
    EXPECT_THAT(Playing("runs/tracks"), SizeIs(1));
    EXPECT_THAT(Playing("runs/tracks/02"), SizeIs(1));

    // This step reaches the way back, where no track plays. The next one returns to track 0, so
    // Cancel has a playing track to replace with the menu music.
    player->Move(1);
    session->Wait(11);
    EXPECT_THAT(Playing("runs/tracks"), IsEmpty());

    player->Move(1);
    player->Cancel();
    session->Wait(11);
    EXPECT_THAT(Playing("runs/tracks"), IsEmpty());
    EXPECT_THAT(Playing("shell/music"), SizeIs(1));
}

}  // namespace

}  // namespace zomilo
