/*
 * Boots the game anew for each situation on a page, drives the prize machine to chosen moments,
 * and adds a captioned picture of the field for each of them. Visit does what the pages share: it
 * boots, lets the caller change the profile, and opens the machine. The page functions then wait,
 * either for a number of seconds or until an animator enters a named state, and reach the
 * machine's parts through the global PCK_ pointers. A step that does not come about fails the page
 * by way of Require.
 */
#include "playtest/gallery/prize.h"

#include "core/global_control.h"
#include "playtest/arguments.h"
#include "playtest/machine.h"
#include "prize/board_designs.h"
#include "prize/dispenser.h"
#include "prize/progress_bar.h"
#include "prize/slots.h"
#include "prize/visit.h"
#include "runs/minigames_controller.h"

namespace zomilo {
namespace {

constexpr int kMarbles = 128;
// Seconds from the open curtain to the end of the refill show.
constexpr float kOpening = 2;

// A visit whose moments go onto a sheet.
class Visit : public Session {
  public:
    // The order matters: `prepare` needs the globalControl that booting provides, and the machine
    // must open with the changed profile already in place.
    Visit(ContactSheet& sheet, const std::function<void(GlobalControl&)>& prepare)
        : Session({.screen = kGalleryScreen}), sheet_(sheet) {
        Require(BootAfterIntro(*this, kMarbles), "the game did not boot");
        prepare(*globalControl);
        Require(VisitMachine(*this), "the prize machine did not open");
    }

    // The seconds count from the previous wait or picture, not from the start of the visit, so
    // inserting a picture delays the ones after it.
    void Show(float seconds, const std::string& caption) {
        Wait(seconds);
        sheet_.Add(DrawField(), caption);
    }

    // Gives the following pictures a fixed point to count from, however long the machine took to
    // get there.
    void Reach(const Animator& animator, std::string_view state) {
        Require(WaitFor([&] { return animator.StateName() == state; }), fmt::format("\"{}\" did not come", state));
    }

  private:
    ContactSheet& sheet_;
};

void ShowBoards(ContactSheet& sheet) {
    {
        // The profile parameter goes unused here, because this count is kept by
        // minigamesController, which the boot has also provided by now.
        Visit visit(sheet, [](GlobalControl&) { minigamesController->survivedMinigames = 7; });
        visit.Show(0.9f, "the refill show");
        visit.Wait(kOpening);
        // Left is not let go before right goes down, so the picture shows left held for 0.8 s and
        // right for 0.4 s.
        visit.Hold(Button::left);
        visit.Wait(0.4f);
        visit.Hold(Button::right);
        visit.Show(0.4f, "charging");
    }
    // Designs count from 1. Design 2 gets a progress of 0.4 and no gold; design 3 gets 0.6, the
    // golden state and 64 golden marbles.
    for (int design = 1; design <= kBoardDesignCount; ++design) {
        Visit visit(sheet, [design](GlobalControl& state) {
            // The first hole of the last row. Each design must have at least one row, and its last
            // row at least one hole.
            const Vec2 hole = GetBoardDesign(design).holeRows.back().front();
            state.pachinkoDesign = design;
            state.pachinkoHole = {hole.x, hole.y};
            state.slotsProgress = 0.2f * float(design);
            state.golden = state.goldenIndicator = design > 2;
            state.goldenMarbles = state.golden ? kMarbles / 2 : 0;
        });
        visit.Wait(kOpening);
        visit.PlayRandomly(2.5f);
        visit.Show(0, fmt::format("design {}", design));
    }
}

// The cast limits the assignment to the SlotResult part of the controller, so the rest of its
// state stays. The result has to be written before ApplyCheat is called.
void SetResult(SlotResult result) {
    static_cast<SlotResult&>(*PCK_slotsController) = result;
    PCK_slotsController->ApplyCheat();
}

void ShowRolls(ContactSheet& sheet) {
    Visit visit(sheet, [](GlobalControl& state) { state.slotsProgress = 1; });
    const Animator& reels = PCK_slotsController->animator;
    visit.Wait(kOpening);
    // Three additions, 0.3 s apart, so the first picture comes 0.95 s after the first of them.
    for (int capture = 0; capture < 3; ++capture) {
        PCK_slotsProgressController->AddProgress(false);
        visit.Wait(0.3f);
    }
    visit.Show(0.05f, "a roll, and a rank star");
    // High enough to win every battle.
    globalControl->rank = 110;
    SetResult({5, 3, 5, ResultKind::fight});
    visit.Show(1.5f, "a reach");
    // The states must come in the order fight, win, jackpot. The rank set above sees to it that
    // "win" is not waited for in vain.
    visit.Reach(reels, "fight");
    visit.Show(0.7f, "a battle");
    visit.Show(1, "the brawl");
    visit.Reach(reels, "win");
    visit.Show(0.75f, "the knock-out");
    visit.Reach(reels, "jackpot");
    visit.Show(0.55f, "a jackpot");
}

void ShowWayIntoAFilm(ContactSheet& sheet) {
    Visit visit(sheet, [](GlobalControl&) {});
    const Animator& reels = PCK_slotsController->animator;
    visit.Wait(kOpening);
    SetResult({8, 6, 8, ResultKind::cinematicJackpot});
    visit.Reach(reels, "preCinematicFight");
    visit.Show(1.85f, "the camera closes in");
    visit.Show(0.35f, "into the white");
    visit.Show(1.2f, "the film, under the reels' numbers");
    // Waits for the state to be left, not for a particular one to follow. The animator keeps the
    // same state name through the three pictures above, which end 3.4 s into it.
    Require(visit.WaitFor([&] { return reels.StateName() != "preCinematicFight"; }), "the film did not end");
    visit.Show(0.25f, "back from the film");
    visit.Show(0.5f, "the knock-out");
    visit.Show(2.75f, "the outcome");
}

// Leaves one kind of prize to be won.
void KeepOnly(GlobalControl& state, PrizeKind kind) {
    // The skins are completed whatever the kind, so a caller that wants a skin must reopen an
    // entry after this call, as ShowPrizes does. Written before it, the entry would be filled
    // again.
    if (kind != PrizeKind::minigame) state.UnlockAllMinigames();
    if (kind != PrizeKind::track) state.UnlockAllTracks();
    for (SkinCopies& copies : state.skinsDictionary) copies.fill(kCopiesForMedal);
    state.remainingPrizes = 3;
}

void ShowPrizes(ContactSheet& sheet) {
    {
        Visit visit(sheet, [](GlobalControl& state) {
            KeepOnly(state, PrizeKind::minigame);
            state.minigamesPieces["BEE"] = 2;
        });
        const Animator& gacha = PCK_gachaController->animator;
        visit.Reach(gacha, "drop");
        visit.Show(0.8f, "a capsule");
        visit.Reach(gacha, "minigame");
        visit.Show(0.15f, "it opens");
        visit.Show(0.45f, "a minigame's piece");
        visit.Show(1.2f, "in its place");
    }
    {
        Visit visit(sheet, [](GlobalControl& state) { KeepOnly(state, PrizeKind::track); });
        const Animator& gacha = PCK_gachaController->animator;
        visit.Reach(gacha, "track");
        visit.Show(0.6f, "half a track");
        // Without this stop the next Reach could be met at once by the "track" state of the first
        // prize, and the same half would be shown twice.
        visit.Reach(gacha, "fastDrop");
        visit.Reach(gacha, "track");
        visit.Show(1.8f, "a whole track");
    }
    // The profile holds the copies from before the prize, and the caption counts the new one too:
    // 0 gives "copy 1" and 3 gives "copy 4". Only the first copy goes through the "skin" state;
    // the others come as "repeatedSkin".
    for (const int copies : {0, 3, kCopiesForMedal - 1}) {
        Visit visit(sheet, [copies](GlobalControl& state) {
            KeepOnly(state, PrizeKind::skin);
            // Every other skin is complete, or golden and so last in line.
            state.skinsDictionary[copies == 0 ? "SQD" : copies == 3 ? "FTL" : "MTO"] = {9, 9, 9, copies, 9, 9, 9, 9, 0};
        });
        visit.Reach(PCK_gachaController->animator, copies == 0 ? "skin" : "repeatedSkin");
        visit.Show(copies == 0 ? 1.5f : 1.4f, fmt::format("a skin, copy {}", copies + 1));
    }
}

}  // namespace

std::vector<GalleryPage> PrizePages() {
    return {{"PCK-boards", ShowBoards},
            {"PCK-rolls", ShowRolls},
            {"PCK-film", ShowWayIntoAFilm},
            {"PCK-prizes", ShowPrizes}};
}

}  // namespace zomilo
