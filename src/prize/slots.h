#pragma once

#include <array>
#include <optional>
#include <vector>

#include "prize/look.h"
#include "prize/slot_odds.h"

namespace zomilo {

// One reel: a strip of two boxes that slides down behind its window.
struct Reel {
    // Units from box to box.
    static constexpr float kPitch = 1.45f;

    Reel(Object& parent, float x, const Sprite& number);
    // The number in view moves on into the leaving box.
    void Turn(const Sprite& number);

    SpriteRenderer& paper;
    Object& strip;
    SpriteRenderer& inView;
    SpriteRenderer& leaving;
};

// The three reels: it queues rolls, draws their results and acts on them. Its animator shows them and calls back.
class PCK_SlotsController final : public Component, public SlotResult {
  public:
    PCK_SlotsController();

    // The number n is entry n - 1 of the first and entry n of the second.
    const std::vector<Sprite> numberSprites;
    const std::vector<Sprite> iconSprites;
    // The middle reel as it stood before a film decided it.
    int badFightNumber = 1;

    Animator& animator;
    Reel left;
    Reel middle;
    Reel right;

    bool rolling = false;
    // The result has been drawn and the reels are stopping.
    bool finishingRotation = false;
    bool inJackpot = false;
    int rollQueue = 0;
    // Seconds until the next roll may start, and until this one's result is drawn.
    float rollCoolDown = 0;
    float rollLoopRemainingTime = 0;
    // A visit has one film at most.
    bool cinematicShown = false;
    bool forceCinematic = false;
    int marblesSkipped = 0;
    // The marbles of a skip that the roll to come is made of. They are spent where its result is drawn; a save holds
    // them in the stock until then, and a machine that goes before then gives them back.
    int marblesInRoll = 0;

    // A roll when the slots are idle, otherwise a rank star.
    void AddToQueue();
    void ManageQueue();
    void StartRotation();
    void FinishRotation();
    void SetNextResult();
    void SetCinematics();
    // At the end of a roll, and again at the end of the fight that it may have led to.
    void RollFinished();
    // Where a jackpot's outcome is settled: where the reels stop on it, or where a fight is won. Once a roll.
    void WinJackpot();
    // Draws now the outcome of a fight whose reels have stopped and that has not begun, as the fight does when it
    // begins: the visit may be closed or left before then. The fight then shows what was drawn.
    void SettleFightNow();
    void ManageJackpot();
    // Moves the hole on and starts the rank afresh, unless another roll is waiting.
    void ManageHole();
    void FalsifyRolling() { rolling = false; }
    bool AreSlotsWorking() const { return rolling || rollQueue > 0 || rollCoolDown > 0; }
    // The outer reels agree, and the player does not know the outcome yet.
    bool InSuspense() const { return inSuspense_; }

    static int GetRandomSlotNumber() { return RandomReelNumber(); }
    // The sprite index before n, wrapping round.
    static int GetInferiorOrAlternateNumber(int n) { return n > 0 ? n - 1 : kHighestReelNumber - 1; }

    // The reels' steps, by how many still turn. The left one stops first, the middle one last.
    void ChangeBoxNumbersDuringRoll3();
    void SetFinalNumber3();
    void ChangeBoxNumbersDuringRoll2();
    void SetFinalNumber2();
    void ChangeBoxNumbersDuringRoll1();
    void SetFinalNumber1();
    void ChangeBoxNumbersEndFight();
    void SetFinalNumberFight();

    void PlayRoulette();
    void PlaySlotStop();
    void PlayReachSound();
    void PlayJackpotSound();

    // The test keys.
    void Cheats();
    // Shows a result that was set by hand.
    void ApplyCheat() { ShowResult(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Turn(Reel& reel, int number) { reel.Turn(numberSprites[number - 1]); }
    void ShowResult();
    void StartFight();
    void Cheat(SlotResult result);

    prize::Confetti& confetti;
    bool inSuspense_ = false;
    // The jackpot of this roll has been won, and the profile's first with it.
    bool jackpotWon_ = false;
    bool firstJackpot_ = false;
    // The outcome of the fight to come, once drawn.
    std::optional<bool> fightWon_;
};

inline Ref<PCK_SlotsController> PCK_slotsController;

}  // namespace zomilo
