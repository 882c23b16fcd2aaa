/*
 * Takes a roll of the three reels from a queued capture to its prizes. AddToQueue holds a roll in
 * waiting, Update starts it through ManageQueue and times the spin, and FinishRotation draws the
 * result and triggers the closing clip. RollFinished then pays out, moves the hole or starts a
 * fight, after which it is called once more. These steps share the result fields of SlotResult,
 * while `rolling` and `finishingRotation` tell how far the roll has come.
 */
#include "prize/slots.h"

#include <algorithm>
#include <utility>

#include "core/global_control.h"
#include "prize/dispenser.h"
#include "prize/hole.h"
#include "prize/progress_bar.h"
#include "prize/rank.h"
#include "prize/slot_battle.h"
#include "prize/visit.h"
#include "shell/global_audio.h"

namespace zomilo {
namespace {

using namespace prize;

const Sound rouletteSound = MachineSound("roulette");
const Sound slotStopSound = MachineSound("slot-stop");
const Sound reachSound = MachineSound("reach");
const Sound jackpotSound = MachineSound("jackpot");

constexpr float kReelSpacing = 1.4375f;
constexpr Vec2 kWindowSize{1.375f, 1.625f};

// Seconds.
constexpr float kSpinSeconds = 2;
constexpr float kLossCoolDown = 0.5f;
constexpr float kJackpotCoolDown = 2;
constexpr float kHoleHeadStart = 0.25f;

// Up to the first rank a capture keeps the reels spinning for another second; from the second it stops them.
constexpr int kLastRankToProlong = 74;
constexpr int kRankToStop = 99;
// Fights begin once the profile has won more prizes than this.
constexpr int kPrizesBeforeFights = 10;

// The list passed in goes in front. With an empty one, number n is at index n - 1, as in
// numberSprites; the blank that opens iconSprites puts it at n.
std::vector<Sprite> ReelSprites(std::string_view stem, std::vector<Sprite> sprites) {
    for (int number = 1; number <= kHighestReelNumber; ++number) {
        sprites.push_back(kReelArt[fmt::format("{}-{}", stem, number)]);
    }
    return sprites;
}

SpriteRenderer& MakePaper(Object& parent, float x) {
    SpriteRenderer& paper = SpawnSprite(parent, {.sprite = kReelArt["paper"], .order = kMarqueeBack}, {x, 0});
    paper.object().Add<SpriteMask>({.size = kWindowSize});
    return paper;
}

}  // namespace

Reel::Reel(Object& parent, float x, const Sprite& number)
    : paper(MakePaper(parent, x)),
      strip(paper.object().Spawn({.name = "Strip"})),
      inView(SpawnSprite(strip, {.sprite = number, .order = kMarqueeBack})),
      leaving(SpawnSprite(strip, {.order = kMarqueeBack}, {0, -kPitch})) {
    AddPart(paper.object(), kReelArt["drum-shade"], kMarqueeBack);
}

void Reel::Turn(const Sprite& number) { leaving.sprite = std::exchange(inView.sprite, number); }

PCK_SlotsController::PCK_SlotsController()
    : numberSprites(ReelSprites("number", {})),
      iconSprites(ReelSprites("icon", {Sprite{}})),
      animator(object().Add<Animator>()),
      left(object(), -kReelSpacing, numberSprites[0]),
      middle(object(), 0, numberSprites[1]),
      right(object(), kReelSpacing, numberSprites[2]),
      confetti(
          object().Spawn({.name = "Confetti"}).Add<Confetti>(Vec2{4, 1}, Range{170, 370}, Range{3, 12}, kEffects)) {}

void PCK_SlotsController::Awake() { PCK_slotsController = this; }

void PCK_SlotsController::OnDestroy() {
    // Marbles of a roll whose result is not drawn yet go back to the profile, up to kMaxMarbles.
    // SetNextResult clears the count, so from then on they are spent.
    if (marblesInRoll == 0 || !globalControl) return;
    globalControl->marbles = std::min(globalControl->marbles + std::exchange(marblesInRoll, 0), kMaxMarbles);
}

void PCK_SlotsController::Update() {
    if (rolling) {
        rollLoopRemainingTime -= Time::Delta();
        // `rolling` stays true while the reels come to a stop, so without `finishingRotation` a
        // new result would be drawn on the next frame.
        if (rollLoopRemainingTime <= 0 && !finishingRotation) FinishRotation();
    } else {
        if (rollCoolDown > 0) rollCoolDown -= Time::Delta();
        ManageQueue();
    }
    if (globalControl->testmode) Cheats();
}

// ---- A roll

void PCK_SlotsController::AddToQueue() {
    // One roll at most is put in waiting here. Other captures show a star and change the spin's
    // time by rank: at 50, a remaining 0.4 seconds becomes 1 while 1.6 stays; at 80 nothing
    // changes; at 99 the time drops to zero.
    if (!rolling && rollQueue <= 0 && !inJackpot) {
        ++rollQueue;
        return;
    }
    PCK_holeStarsController->ShowStar();
    if (globalControl->rank <= kLastRankToProlong) rollLoopRemainingTime = std::max(rollLoopRemainingTime, 1.0f);
    if (globalControl->rank >= kRankToStop) rollLoopRemainingTime = 0;
}

void PCK_SlotsController::ManageQueue() {
    if (rolling || rollQueue <= 0 || rollCoolDown > 0 || PCK_controller->PrizesPending()) return;
    --rollQueue;
    PCK_holeController->StartStarParticles();
    rollLoopRemainingTime = kSpinSeconds;
    StartRotation();
}

void PCK_SlotsController::StartRotation() {
    rolling = true;
    finishingRotation = false;
    animator.SetTrigger("rollLoop");
}

void PCK_SlotsController::FinishRotation() {
    SetNextResult();
    ShowResult();
}

// The reels stop on the result: whatever becomes of the visit from here, the roll has spent the bar, and a jackpot is
// won.
void PCK_SlotsController::ShowResult() {
    PCK_slotsProgressController->spent = true;
    if (resultKind == ResultKind::jackpot) WinJackpot();
    finishingRotation = true;
    rolling = true;
    animator.SetTrigger(resultKind != ResultKind::nothing ? "reachRoll" : rollQueue > 0 ? "fastRoll" : "normalRoll");
}

void PCK_SlotsController::SetNextResult() {
    GlobalControl& state = *globalControl;
    // For the achievements that it may award.
    state.CalculateProgress();
    marblesSkipped = marblesInRoll = 0;
    // Overwrites the four result fields together and leaves the rest of the controller alone.
    // Story level 0 counts as the tutorial, for which DrawResult gives a losing spin.
    static_cast<SlotResult&>(*this) = DrawResult({.jackpots = state.jackpots,
                                                  .rank = state.rank,
                                                  .goldenLight = state.goldenIndicator,
                                                  .tutorial = state.storyLevel == 0});
    if (state.jackpots > kPrizesBeforeFights) SetCinematics();
}

void PCK_SlotsController::SetCinematics() {
    if (std::exchange(forceCinematic, false)) {
        resultKind = ResultKind::cinematic;
    } else if (!cinematicShown) {
        // Once `cinematicShown` is set this is passed over, which rules out fights in the ring as
        // well as films. Only a forced film still gets through.
        Dramatize(*this);
    }
    if (IsFilm(resultKind)) cinematicShown = true;
}

void PCK_SlotsController::RollFinished() {
    // A fight comes through here twice: first to start, with `rolling` left true so that no queued
    // roll begins, and again from the knock-out's last event, when the kind is a jackpot or
    // nothing.
    if (resultKind == ResultKind::fight || IsFilm(resultKind)) return StartFight();
    inSuspense_ = false;
    rolling = false;
    if (resultKind == ResultKind::jackpot) {
        rollCoolDown = kJackpotCoolDown;
        ManageJackpot();
    } else {
        rollCoolDown = kLossCoolDown;
        ManageHole();
        PCK_slotsProgressController->ResetProgress();
    }
}

// The outcome is settled here, before anything of the fight is shown.
void PCK_SlotsController::StartFight() {
    const bool film = IsFilm(resultKind);
    // The middle number has to be saved and cast before ApplyFightOutcome, since a win overwrites
    // it: 7-6-7 sends 7 against 6 and then becomes 7-7-7.
    if (film) badFightNumber = resultMiddle;
    PCK_slotBattleController->Cast(numberSprites[resultLeft - 1], numberSprites[resultMiddle - 1]);
    // The reel is empty while its numbers are in the ring, or it would show three of a kind.
    middle.strip.SetActive(false);
    SetFinalNumberFight();
    SettleFightNow();
    const bool won = *std::exchange(fightWon_, std::nullopt);
    ApplyFightOutcome(*this, won);
    animator.SetBool("win", won);
    animator.SetTrigger(film ? "preCinematicFight" : "fight");
}

void PCK_SlotsController::SettleFightNow() {
    // An outcome that is already drawn stands, so calling this again before the fight changes
    // nothing. StartFight empties `fightWon_`, and the next fight draws afresh.
    if (fightWon_ || !(resultKind == ResultKind::fight || IsFilm(resultKind))) return;
    fightWon_ = DrawFight(resultKind, globalControl->rank);
    if (*fightWon_) WinJackpot();
}

// The prizes are the profile's and owed from here, though the player sees the jackpot only when the reels or the fight
// come to it. The first one's achievement is reported then.
void PCK_SlotsController::WinJackpot() {
    // Pays a jackpot once, although ShowResult or SettleFightNow calls this first and
    // ManageJackpot calls it again before releasing the flag. The number is also the count of
    // prizes: 7-7-7 adds seven.
    if (std::exchange(jackpotWon_, true)) return;
    GlobalControl& state = *globalControl;
    if (state.jackpots == 0) {
        PCK_unlocksController->firstJackpot = true;
        state._111 = true;
        firstJackpot_ = true;
    }
    state.jackpots += resultLeft;
    state.remainingPrizes = resultLeft;
}

void PCK_SlotsController::ManageJackpot() {
    WinJackpot();
    jackpotWon_ = false;
    if (std::exchange(firstJackpot_, false)) globalControl->UnlockAchievements();
    confetti.Throw();
    animator.SetTrigger("jackpot");
    PlayJackpotSound();
    PCK_controller->ManageJackpot(resultLeft);
    rolling = false;
    inJackpot = true;
}

void PCK_SlotsController::ManageHole() {
    if (rollQueue > 0) return;
    globalControl->rank = 0;
    PCK_rankController->UpdateRankCorner();
    // Busy, but with no result to draw: a visit that began with owed prizes gets here without ever having rolled.
    rolling = true;
    finishingRotation = true;
    PCK_holeController->StopStarParticles();
    PCK_holeController->ChangePosition();
    // Until this call, `rolling` holds back ManageQueue and `finishingRotation` holds back
    // FinishRotation.
    Invoke(kHoleHeadStart, &PCK_SlotsController::FalsifyRolling);
}

// ---- The reels

void PCK_SlotsController::ChangeBoxNumbersDuringRoll3() {
    // The digit in these names counts the reels that still change. Each step sets its own reel and
    // hands on the rest, so the left settles first, then the right, then the middle, with one
    // roulette sound a step.
    Turn(left, RandomReelNumber());
    ChangeBoxNumbersDuringRoll2();
}

void PCK_SlotsController::SetFinalNumber3() {
    Turn(left, resultLeft);
    ChangeBoxNumbersDuringRoll2();
}

void PCK_SlotsController::ChangeBoxNumbersDuringRoll2() {
    Turn(right, RandomReelNumber());
    ChangeBoxNumbersDuringRoll1();
}

void PCK_SlotsController::SetFinalNumber2() {
    Turn(right, resultRight);
    ChangeBoxNumbersDuringRoll1();
}

void PCK_SlotsController::ChangeBoxNumbersDuringRoll1() {
    Turn(middle, RandomReelNumber());
    PlayRoulette();
}

void PCK_SlotsController::SetFinalNumber1() {
    Turn(middle, resultMiddle);
    PlayRoulette();
}

void PCK_SlotsController::ChangeBoxNumbersEndFight() { Turn(middle, RandomReelNumber()); }

// Set without Turn, as the strip is hidden and no number is seen to leave. After a win the reel
// can be shown again just as it is.
void PCK_SlotsController::SetFinalNumberFight() { middle.inView.sprite = numberSprites[resultLeft - 1]; }

void PCK_SlotsController::PlayRoulette() { globalAudio->Play(rouletteSound, Random(0.75f, 1), 1, 0); }

void PCK_SlotsController::PlaySlotStop() {
    const float volume = Random(0.75f, 1);
    globalAudio->Play(slotStopSound, volume, Random(0.85f, 1.15f), 0);
}

void PCK_SlotsController::PlayReachSound() {
    inSuspense_ = true;
    globalAudio->Play(reachSound, 1, 1, 0);
}

void PCK_SlotsController::PlayJackpotSound() { globalAudio->Play(jackpotSound, 1, 1, 0); }

// ---- Test keys

void PCK_SlotsController::Cheats() {
    const auto pressed = [](char key) { return Input::Get().Pressed(KeyFor(key)); };
    if (pressed('0')) {
        Cheat({1, 3, 2, ResultKind::nothing});
    } else if (pressed('1')) {
        Cheat({1, 1, 1, ResultKind::jackpot});
    } else if (pressed('2')) {
        Log("{}", Time::Scale());
        Time::SetScale(Time::Scale() == 1 ? 4 : 1);
    } else if (pressed('3')) {
        // Has to be set before Cheat, which calls SetCinematics only if it is. That makes this
        // reach a film and clears the flag.
        forceCinematic = true;
        Cheat({9, 8, 9, ResultKind::reach});
    } else if (pressed('4')) {
        Cheat({9, 9, 9, ResultKind::jackpot});
    } else if (pressed('9')) {
        AddToQueue();
    }
}

void PCK_SlotsController::Cheat(SlotResult result) {
    // Replaces the draw. Without the forced film SetCinematics is skipped, so key 4 keeps its
    // plain 9-9-9 jackpot however many prizes the profile has.
    static_cast<SlotResult&>(*this) = result;
    if (forceCinematic) SetCinematics();
    ApplyCheat();
}

}  // namespace zomilo
