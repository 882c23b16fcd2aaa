#include "prize/slot_odds.h"

#include "core/progress.h"
#include "engine/runtime.h"

namespace zomilo {
namespace {

// From a uniform draw to the jackpot's size: each number takes the stretch from its key to the next.
const Curve<float> numberChances = {{0, 1},    {0.2f, 2},  {0.4f, 3},   {0.57f, 4},  {0.7f, 5},
                                    {0.8f, 6}, {0.87f, 7}, {0.925f, 8}, {0.965f, 9}, {1, 9.5f}};
// The rank at which every roll plays for the highest number.
constexpr float kTopRank = 120;

// A profile is a beginner's until it has won this many prizes.
constexpr int kBeginnerPrizes = 10;
constexpr float kGoldenLightBonus = 0.1f;
constexpr float kBestJackpotChance = 0.99f;
// Of a jackpot of 1, when neither the jackpot nor the reach came up.
constexpr float kConsolationChance = 0.6f;

// By the jackpot's size.
constexpr float kDisguiseChances[kHighestReelNumber + 1] = {0, 0, 0, 0, 0, 0.1f, 0.7f, 0.8f, 1, 1};
constexpr int kLowestFilmReach = 6;
constexpr float kFightChance = 0.8f;

float BeginnerLuck(int jackpots) {
    if (jackpots == 0) return 0.5f;
    if (jackpots < 5) return 0.2f;
    return jackpots < kBeginnerPrizes ? 0.1f : 0;
}

// Whole numbers on purpose: the chance jumps from even to certain at rank 200.
float ReachChance(int rank) { return 0.5f + float(rank / 200); }

int RandomReelNumberBut(int taken) {
    const int number = RandomReelNumber();
    if (number != taken) return number;
    return taken == 1 ? 2 : taken - 1;
}

SlotResult FreeSpin() {
    SlotResult result;
    result.resultLeft = RandomReelNumber();
    result.resultRight = RandomReelNumber();
    result.resultMiddle = RandomReelNumber();
    return result;
}

SlotResult WeightedSpin(const Luck& luck) {
    const int size = DrawJackpotSize(luck.rank);
    if (Chance(JackpotChance(luck, size))) return {size, size, size};
    if (Chance(ReachChance(luck.rank))) return {size, RandomReelNumberBut(size), size};
    if (Chance(kConsolationChance)) return {1, 1, 1};
    const int right = RandomReelNumberBut(size);
    return {size, RandomReelNumber(), right};
}

SlotResult LosingSpin() {
    SlotResult result = FreeSpin();
    if (result.resultRight == result.resultLeft) result.resultRight = result.resultRight % kHighestReelNumber + 1;
    return result;
}

ResultKind KindOf(const SlotResult& result) {
    if (result.resultLeft != result.resultRight) return ResultKind::nothing;
    return result.resultMiddle == result.resultLeft ? ResultKind::jackpot : ResultKind::reach;
}

float WinChance(ResultKind kind, int rank) {
    if (kind == ResultKind::fight) return float(rank) / 220 + 0.5f;
    return kind == ResultKind::cinematicJackpot ? 0.9f : 0.5f;
}

}  // namespace

float ProgressAfterCapture(float progress, bool golden, int jackpots) {
    float step = golden || jackpots < kBeginnerPrizes ? 0.4f : 0.3f;
    // The bar fills fast at first and slowly near the top.
    const float unshaped = progress + step;
    if (unshaped < 0.4f) step *= 1.1f;
    if (unshaped >= 0.6f) step *= 0.9f;
    return progress + step >= 0.9f ? 1 : progress + step;
}

int RandomReelNumber() { return RandomInt(1, kHighestReelNumber + 1); }

int DrawJackpotSize(int rank) {
    const int size = int(numberChances.Evaluate(Random(float(std::max(rank, 1)) / kTopRank, 1)));
    return std::max(size, rank >= 80 ? 3 : rank >= 40 ? 2 : 1);
}

float JackpotChance(const Luck& luck, int size) {
    // The golden light counts twice: as luck, and by itself.
    const float golden = luck.goldenLight ? kGoldenLightBonus : 0;
    const float beginnerLuck = BeginnerLuck(luck.jackpots) + golden;
    return std::min(kBestJackpotChance, beginnerLuck + 0.7f - float(size) / 15 + float(luck.rank) / 130 + golden);
}

SlotResult DrawResult(const Luck& luck) {
    SlotResult result = FreeSpin();
    if (KindOf(result) != ResultKind::jackpot) result = WeightedSpin(luck);
    if (luck.tutorial) result = LosingSpin();
    result.resultKind = KindOf(result);
    return result;
}

void Dramatize(SlotResult& result) {
    const int size = result.resultLeft;
    if (result.resultKind == ResultKind::jackpot) {
        if (!Chance(kDisguiseChances[size])) return;
        result.resultMiddle = std::max(1, size - RandomInt(1, 4));
        result.resultKind = ResultKind::cinematicJackpot;
    } else if (result.resultKind == ResultKind::reach) {
        if (size >= kLowestFilmReach) {
            result.resultKind = ResultKind::cinematic;
        } else if (Chance(kFightChance)) {
            result.resultKind = ResultKind::fight;
        }
    }
}

bool IsFilm(ResultKind kind) { return kind == ResultKind::cinematic || kind == ResultKind::cinematicJackpot; }

bool DrawFight(ResultKind kind, int rank) { return Chance(WinChance(kind, rank)); }

void ApplyFightOutcome(SlotResult& result, bool won) {
    if (won) result.resultMiddle = result.resultLeft;
    result.resultKind = won ? ResultKind::jackpot : ResultKind::nothing;
}

bool SettleFight(SlotResult& result, int rank) {
    const bool won = DrawFight(result.resultKind, rank);
    ApplyFightOutcome(result, won);
    return won;
}

int ChooseFilm(std::array<int, 2>& recent) {
    int film = RandomInt(1, kFightCinematicCount + 1);
    while (film == recent[0] || film == recent[1]) film = film % kFightCinematicCount + 1;
    recent = {film, recent[0]};
    return film;
}

}  // namespace zomilo
