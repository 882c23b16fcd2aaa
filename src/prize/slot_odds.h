#pragma once

// What a roll of the reels comes to, apart from how it is shown.

#include <array>

namespace zomilo {

inline constexpr int kHighestReelNumber = 9;

enum class ResultKind {
    nothing,
    // The outer reels agree.
    reach,
    jackpot,
    // A reach that is fought over in the machine.
    fight,
    // A reach that is fought over in a film, and a jackpot that is disguised as one.
    cinematic,
    cinematicJackpot,
};

struct SlotResult {
    int resultLeft = 1;
    int resultMiddle = 1;
    int resultRight = 1;
    ResultKind resultKind = ResultKind::nothing;
};

// What bends the odds.
struct Luck {
    // The prizes that the profile has won so far.
    int jackpots = 0;
    int rank = 0;
    bool goldenLight = false;
    bool tutorial = false;
};

// The bar after one more marble, 0 to 1. It is full at exactly 1.
float ProgressAfterCapture(float progress, bool golden, int jackpots);

// 1 to 9.
int RandomReelNumber();
// The number that a roll plays for. Its chances follow `numberChances`, whose low end the rank cuts off.
int DrawJackpotSize(int rank);
float JackpotChance(const Luck& luck, int size);
// Nothing, a reach or a jackpot.
SlotResult DrawResult(const Luck& luck);

// May turn a reach or a jackpot into a fight or a film.
void Dramatize(SlotResult& result);
bool IsFilm(ResultKind kind);
// Whether a fight or a film of that kind is won.
bool DrawFight(ResultKind kind, int rank);
// Makes a fight or a film a jackpot or nothing.
void ApplyFightOutcome(SlotResult& result, bool won);
// Both at once. True if it is won.
bool SettleFight(SlotResult& result, int rank);
// A film, 1 to 4, that is neither of the two most recent. It becomes the most recent.
int ChooseFilm(std::array<int, 2>& recent);

}  // namespace zomilo
