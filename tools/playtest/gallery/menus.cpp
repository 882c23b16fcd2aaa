/*
 * Builds the gallery pages of the menus by walking through them like a player and photographing
 * the stops. A page pairs two functions, one that shapes the profile and one that walks; Page ties
 * them to a Session of their own that starts when the page is filled. The walks are chains of
 * mostly relative moves, so a step depends on where the one before left the wheel, and a nested
 * walk has to return to the menu it came from.
 */
#include "playtest/gallery/menus.h"

#include "core/global_control.h"
#include "menus/collection/collection_hub.h"
#include "menus/settings/settings_hub.h"
#include "playtest/arguments.h"
#include "playtest/menu_player.h"
#include "shell/scene_change_controller.h"

namespace zomilo {
namespace {

using MainMenu = MMUWheelController;

// Just past the intro, before which the survival menu and the collection are closed.
void MakeFresh(Progress& profile) {
    profile.storyLevel = 1;
    profile.UnlockInitialMinigames();
}

void MakeHalfWay(Progress& profile) {
    MakeFresh(profile);
    profile.playtime = 27000;
    profile.marbles = 148;
    profile.MIXscores = {64, 31};
    for (int i = 0; i < 22; ++i) {
        const std::string_view code = kMinigameCodes[size_t(i)];
        profile.UnlockMinigame(code);
        // Spread by the index without chance, so the profile is the same each time: i = 10 scores
        // 40 + 370 % 90 = 50 and 22.
        profile.minigamesScores[code] = {40 + i * 37 % 90, 12 + i};
        profile.enabledMinigames[code] = i % 4 != 1;
        for (size_t skin = 0; skin < kSkinCount; ++skin) {
            // The remainder runs from 0 to 13: i = 0 with skin 0 gets the full medal count, i = 3
            // with skin 2 gets 13 fewer, and the result never falls below zero.
            profile.skinsDictionary[code][skin] = std::max(kCopiesForMedal - (i + int(skin) * 5) % 14, 0);
            profile.enabledSkins[code][skin] = skin % 5 != 1;
        }
    }
    for (int track = 0; track < 30; ++track) profile.UnlockTrack(track);
    profile.enabledTracks[1] = false;
}

void MakeComplete(Progress& profile) {
    profile.storyLevel = kLastStoryLevel;
    profile.playtime = 460000;
    profile.marbles = kMaxMarbles;
    profile.UnlockAllMinigames();
    profile.UnlockAllTracks();
    profile.MIXscores = profile.MAXscores = {212, 180};
    for (Scores& scores : profile.minigamesScores) scores = {135, 97};
    for (SkinCopies& copies : profile.skinsDictionary) copies.fill(kCopiesForMedal);
}

// A walk through the menus, taking pictures.
class Tour : public MenuPlayer {
  public:
    Tour(Session& game, ContactSheet& sheet) : MenuPlayer(game), session(game), sheet_(sheet) {}

    void Shoot(const std::string& caption) { sheet_.Add(session.DrawField(), caption); }

    Session& session;

  private:
    ContactSheet& sheet_;
};

void TourMainMenu(Tour& tour) {
    // The test follows the step, so a wheel that starts at kPlay is still turned all the way
    // round.
    do {
        tour.Shoot(fmt::format("entry {}", Tour::Wheel().selection));
        tour.Move(1);
    } while (Tour::Wheel().selection != MainMenu::kPlay);
}

// As the sequencer leaves things when a run has ended.
void ReturnFromRun(Tour& tour, int score) {
    // The result of the run travels in globalControl, so it has to be complete before SUR is
    // loaded again.
    globalControl->mode = Mode::survival;
    globalControl->survivalSelection = Tour::Wheel().selection;
    globalControl->alternateMarbles = score;
    globalControl->backFromMinigames = true;
    sceneChangeController->LoadAndChangeScene("SUR", CurtainType::title);
    Require(tour.session.Until("SUR"), "the survival menu did not open");
}

void TourSurvival(Tour& tour) {
    tour.Choose({MainMenu::kSurvival});
    tour.Shoot("opened");
    tour.Move(-1);
    tour.Shoot("back");
    tour.Move(-1);
    tour.Shoot("the last entry");
    // ReturnFromRun reports the run for the entry that the wheel stands at, so the wheel must have
    // settled on entry 2, which is paired here with index 1 of kMinigameCodes. In the half-way
    // profile that score is 40 + 37 = 77, so the run brings 114.
    tour.TurnTo(2);
    tour.Settle();
    ReturnFromRun(tour, globalControl->minigamesScores[kMinigameCodes[1]][0] + 37);
    tour.session.Wait(0.9f);
    tour.Shoot("a new record");
    tour.session.Wait(1.5f);
    tour.Shoot("a moment later");
    ReturnFromRun(tour, 9);
    tour.session.Wait(1.5f);
    tour.Shoot("a worse run");
}

void TourSkins(Tour& tour) {
    tour.Choose({COLController::kSkins});
    tour.Shoot("the first page");
    tour.Move(-1);
    tour.Shoot("the back page");
    tour.Move(-1);
    tour.Shoot("the last page");
    // One page back twice and three forward lands one past the first page.
    tour.Move(3);
    tour.Accept();
    tour.Shoot("a skin");
    tour.Move(1);
    tour.Shoot("the next skin");
    tour.TurnTo(COL_IndividualSkinsController::kCollection);
    tour.Shoot("the ways out");
    tour.Accept();
}

void TourCollection(Tour& tour) {
    tour.Choose({MainMenu::kCollection});
    tour.Shoot("the hub");
    TourSkins(tour);
    tour.Choose({COLController::kMinigames});
    tour.Shoot("minigames");
    tour.Move(1);
    tour.Shoot("the next minigame");
    tour.Cancel();
    tour.Choose({COLController::kTracks});
    tour.session.Wait(1.5f);
    tour.Shoot("tracks");
    tour.Move(1);
    tour.Shoot("the next track");
    tour.Move(-2);
    tour.Shoot("back");
}

void TourProfile(Tour& tour) {
    tour.Choose({SETController::kProfile});
    tour.Shoot("the profile");
    tour.Choose({SET_ProfileController::kChoose});
    tour.Move(1);
    tour.Shoot("another profile");
    tour.Cancel();
    tour.Choose({SET_ProfileController::kDelete});
    tour.Shoot("erase one");
    tour.Move(-10);
    tour.Settle();
    tour.Move(1);
    tour.Shoot("erase all");
    // One Cancel leaves the erasing and the other the profile, so TourSettings goes on from its
    // hub. The erase entries are only pictured, not accepted.
    tour.Cancel();
    tour.Cancel();
}

void TourSettings(Tour& tour) {
    tour.Choose({MainMenu::kSettings});
    tour.Shoot("the hub");
    TourProfile(tour);
    tour.Choose({SETController::kRotation});
    tour.Shoot("rotation");
    tour.Choose({SETController::kVolume});
    tour.Shoot("volume");
    for (const int channel : {SET_VolumeController::kMusic, SET_VolumeController::kSounds}) {
        tour.Choose({channel});
        // Scaled by the entry's own number, so the two channels move by different amounts.
        tour.Move(-7 * channel);
        tour.Shoot("a volume");
        tour.Cancel();
    }
    tour.Cancel();
    tour.Choose({SETController::kCredits});
    // Moves add up, so these pictures show the credits at 0, 1 and 8 steps.
    for (const int pages : {0, 1, 7}) {
        tour.Move(pages);
        tour.Shoot("credits");
    }
}

void TourScreen(Tour& tour) {
    tour.Choose({MainMenu::kSettings, SETController::kScreen});
    tour.Shoot("screen");
    tour.Accept();
    tour.Shoot("the size in use");
    tour.Move(2);
    tour.Shoot("a larger size");
    tour.Cancel();
    for (const int entry : {SET_ScreenController::kFullScreen, SET_ScreenController::kButtons}) {
        tour.TurnTo(entry);
        tour.Shoot("on");
        tour.Accept();
        tour.Shoot("off");
    }
}

GalleryPage Page(std::string name, void (*makeProfile)(Progress&), void (*walk)(Tour&), Build build = Build::phone) {
    return {std::move(name), [=](ContactSheet& sheet) {
                Session session({.game = {.build = build}, .screen = kGalleryScreen});
                Require(session.Boot(), "the main menu did not open");
                // Boot has to come first, as the profile is written straight into globalControl;
                // the main menu is then loaded anew so that it opens with these values.
                makeProfile(*globalControl);
                sceneChangeController->LoadAndChangeScene("MMU", CurtainType::title);
                Tour tour(session, sheet);
                tour.Settle();
                walk(tour);
            }};
}

}  // namespace

std::vector<GalleryPage> MenuPages() {
    std::vector<GalleryPage> pages{Page(
        "MMU-first-start", [](Progress&) {}, TourMainMenu)};
    // Twelve pages, named as in SUR-fresh, so that the name SUR alone selects all three profiles
    // in WriteGallery.
    for (const auto& [profile, make] :
         {std::pair{"fresh", &MakeFresh}, {"half-way", &MakeHalfWay}, {"complete", &MakeComplete}}) {
        for (const auto& [scene, walk] : {std::pair{"MMU", &TourMainMenu},
                                          {"SUR", &TourSurvival},
                                          {"COL", &TourCollection},
                                          {"SET", &TourSettings}}) {
            pages.push_back(Page(fmt::format("{}-{}", scene, profile), make, walk));
        }
    }
    pages.push_back(Page("SET-desktop", MakeFresh, TourScreen, Build::desktop));
    return pages;
}

}  // namespace zomilo
