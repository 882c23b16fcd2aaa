/*
 * Draws a visit's prizes in two stages: first the kind, then the piece, track or skin. The kind
 * depends on how much is still locked, on the rank and on the two kinds drawn before, which make
 * repeats less likely. That history lives in the object, so one PrizeChoice has to serve the whole
 * visit. Every draw counts the progress afresh, so the caller must have added a track piece before
 * asking for the next prize.
 */
#include "prize/prize_choice.h"

#include "engine/runtime.h"

namespace zomilo {
namespace {

// The odds of a kind of piece while at least `left` of that kind are locked: base + rank / rankDivisor.
struct PieceOdds {
    int left;
    float base;
    float rankDivisor;
    // Added until the visit has given a minigame piece.
    float firstPieceBonus = 0;
};

// The rows run from many left to few, because the first that fits is taken: 12 left use the row
// for 10. At rank 42 that gives 0.2 + 0.3, and 0.2 more until the visit has given a minigame
// piece.
constexpr PieceOdds kMinigameOdds[] = {
    {.left = 15, .base = 0.4f, .rankDivisor = 250, .firstPieceBonus = 0.5f},
    {.left = 10, .base = 0.3f, .rankDivisor = 210, .firstPieceBonus = 0.2f},
    {.left = 5, .base = 0.2f, .rankDivisor = 200, .firstPieceBonus = 0.2f},
    {.left = 2, .base = 0.1f, .rankDivisor = 170, .firstPieceBonus = 0.05f},
    {.left = 1, .base = 0.1f, .rankDivisor = 180},
};
// From 2 to 6 left, the last row applies, as it does for 1.
constexpr PieceOdds kTrackOdds[] = {
    {.left = 23, .base = 0.5f, .rankDivisor = 300}, {.left = 16, .base = 0.3f, .rankDivisor = 300},
    {.left = 11, .base = 0.2f, .rankDivisor = 300}, {.left = 7, .base = 0.1f, .rankDivisor = 250},
    {.left = 1, .base = 0.08f, .rankDivisor = 250},
};
constexpr float kSecondMinigamePieceChance = 0.04f;
// Added to the chance of a track once every minigame is unlocked.
constexpr float kLateTrackBonus = 0.5f;

// At least one must be left.
float ChanceFrom(std::span<const PieceOdds> table, int left, int rank, bool firstPiece) {
    // Both tables end with a row for 1, so every count from 1 up finds a row. Zero would find
    // none, which is why the callers test for it first.
    const PieceOdds& odds = *std::ranges::find_if(table, [left](const PieceOdds& row) { return left >= row.left; });
    // The sum is not held below 1: 15 minigames left at rank 50, with the bonus, give 1.1.
    return float(rank) / odds.rankDivisor + odds.base + (firstPiece ? odds.firstPieceBonus : 0);
}

// Counts whole minigames or tracks, not pieces: one that lacks a single piece weighs as much as
// one that lacks them all.
int CountBelow(const auto& counts, int limit) {
    return int(std::ranges::count_if(counts, [limit](int count) { return count < limit; }));
}

// Skins that a draw may take from.
struct SkinSet {
    int first;
    int last;
    // A skin with this many copies is out.
    int limit;
};

// Both ends of a range are included. A limit of 1 leaves only skins that the player has never won;
// the medal's limit leaves those still short of a medal, new ones among them.
constexpr SkinSet kNewSkins{0, kGoldenSkin - 1, 1};
constexpr SkinSet kRemainingSkins{0, kGoldenSkin - 1, kCopiesForMedal};
constexpr SkinSet kNewGoldenSkins{kGoldenSkin, kGoldenSkin, 1};
constexpr SkinSet kRemainingGoldenSkins{kGoldenSkin, kGoldenSkin, kCopiesForMedal};

// Every minigame that has such a skin is as likely as the others, however many it has.
std::optional<Prize> DrawSkin(const Progress& progress, const auto& codes, SkinSet set) {
    // One list for each minigame, so that the draw can be made in two steps. If one minigame has 1
    // skin to give and another has 9, the single skin comes up half the time and each of the nine
    // once in 18.
    std::vector<std::vector<Prize>> minigames;
    for (const auto& name : codes) {
        // Taken from the constant table, so that the view in the prize does not point into the
        // progress's own strings.
        const std::string_view code = kMinigameCodes[MinigameIndex(name)];
        std::vector<Prize> skins;
        for (int skin = set.first; skin <= set.last; ++skin) {
            const int copies = progress.skinsDictionary[code][skin];
            if (copies < set.limit) skins.push_back({PrizeKind::skin, code, skin, copies});
        }
        // Empty lists stay out, so the inner draw always has something to pick from.
        if (!skins.empty()) minigames.push_back(std::move(skins));
    }
    if (minigames.empty()) return std::nullopt;
    return RandomOf(RandomOf(minigames));
}

std::optional<Prize> DrawSkinOfUnlocked(const Progress& progress, int rank, bool goldenFirst) {
    const auto draw = [&](SkinSet set) { return DrawSkin(progress, progress.unlockedMinigames, set); };
    std::optional<Prize> prize;
    if (goldenFirst) prize = draw(kNewGoldenSkins);
    if (goldenFirst && !prize) prize = draw(kRemainingGoldenSkins);
    // At rank 30 the chance is 0.8, and from rank 90 the sum reaches 1. If the roll fails, or no
    // skin is new, the last line draws from all that lack a medal.
    if (!prize && Chance(float(rank) / 300 + 0.7f)) prize = draw(kNewSkins);
    return prize ? prize : draw(kRemainingSkins);
}

// For when the unlocked minigames have nothing more to give: this looks at all of them, locked
// ones too. A golden skin is taken if the indicator is on or if nothing ordinary is left.
std::optional<Prize> DrawSkinOfAny(const Progress& progress) {
    const std::optional<Prize> ordinary = DrawSkin(progress, kMinigameCodes, kRemainingSkins);
    const std::optional<Prize> golden = DrawSkin(progress, kMinigameCodes, kRemainingGoldenSkins);
    return golden && (progress.goldenIndicator || !ordinary) ? golden : ordinary;
}

// The last one that has been started; otherwise the first without a piece, from a random place in the list.
std::string_view NextMinigame(const PerMinigame<int>& pieces) {
    for (int i = kMinigameCount - 1; i >= 0; --i) {
        const int count = pieces[kMinigameCodes[i]];
        if (count > 0 && count < kPiecesPerMinigame) return kMinigameCodes[i];
    }
    // No minigame is partly done here, and ChooseKind has found at least one unfinished, so one
    // without pieces exists. The loop relies on that to end.
    int i = RandomInt(0, kMinigameCount);
    while (pieces[kMinigameCodes[i]] > 0) i = (i + 1) % kMinigameCount;
    return kMinigameCodes[i];
}

}  // namespace

Prize PrizeChoice::ChoosePrize(Progress& progress, int rank) {
    // An unlocked minigame counts as complete whatever its stored pieces say; otherwise it could
    // still win some.
    for (const std::string& code : progress.unlockedMinigames) progress.minigamesPieces[code] = kPiecesPerMinigame;
    // Has to be set before ChooseKind, which reads it.
    noSkinsLeft = progress.AreAllSkinsCollected();

    const PrizeKind kind = ChooseKind(progress, rank);
    if (kind == PrizeKind::none) return {};
    // After ChooseKind, which needs the old history. A draw that finds nothing has returned
    // already and leaves the history alone.
    rePreviousUnlock = std::exchange(previousUnlock, kind);
    if (kind == PrizeKind::minigame) return ChooseMinigame(progress);
    return kind == PrizeKind::track ? ChooseTrack(progress) : ChooseSkin(progress, rank);
}

PrizeKind PrizeChoice::ChooseKind(const Progress& progress, int rank) const {
    using enum PrizeKind;
    const int minigames = CountBelow(progress.minigamesPieces, kPiecesPerMinigame);
    const int tracks = CountBelow(progress.trackPieces, kPiecesPerTrack);
    const bool skins = !noSkinsLeft;

    if (minigames > 0) {
        if (!skins && tracks == 0) return minigame;
        const bool recentPiece = previousUnlock == minigame || rePreviousUnlock == minigame;
        // On the first jackpot a minigame piece is certain unless one of the last two prizes was
        // one; with an empty history the very first prize is therefore such a piece.
        if (firstJackpot && skins && tracks > 0 && !recentPiece) return minigame;
        if (Chance(ChanceOfMinigame(minigames, rank))) return minigame;
    }
    // With no tracks left, `none` can only mean that nothing at all is left: a remaining minigame
    // without skins was dealt with above.
    if (tracks == 0) return skins ? skin : none;
    if (!skins) return track;
    if (minigames > 0) return Chance(ChanceOfTrack(tracks, rank)) ? track : skin;
    // With every minigame unlocked, two tracks never follow each other while skins remain.
    return Chance(ChanceOfTrack(tracks, rank) + kLateTrackBonus) && previousUnlock != track ? track : skin;
}

float PrizeChoice::ChanceOfMinigame(int minigamesLeftToUnlock, int rank) const {
    // Straight after a minigame piece, neither the rank nor the number left matters.
    if (previousUnlock == PrizeKind::minigame) return kSecondMinigamePieceChance;
    const float chance = ChanceFrom(kMinigameOdds, minigamesLeftToUnlock, rank, !minigamePieceDispensed);
    return previousUnlock == PrizeKind::track || rePreviousUnlock == PrizeKind::minigame ? chance / 2 : chance;
}

float PrizeChoice::ChanceOfTrack(int tracksLeftToUnlock, int rank) const {
    const float chance = ChanceFrom(kTrackOdds, tracksLeftToUnlock, rank, false);
    // With 16 left at rank 30 the chance is 0.4: right after a track it falls to 0.04, and after a
    // minigame piece, or a track two prizes back, to 0.2.
    if (previousUnlock == PrizeKind::track) return chance / 10;
    return previousUnlock == PrizeKind::minigame || rePreviousUnlock == PrizeKind::track ? chance / 2 : chance;
}

Prize PrizeChoice::ChooseMinigame(Progress& progress) {
    minigamePieceDispensed = true;
    const std::string_view code = NextMinigame(progress.minigamesPieces);
    // The prize gets the count from before this piece, and the progress the one after.
    return {.kind = PrizeKind::minigame, .minigame = code, .owned = progress.minigamesPieces[code]++};
}

Prize PrizeChoice::ChooseTrack(const Progress& progress) {
    std::vector<int> lockedTracks;
    for (int track = 0; track < kTrackCount; ++track) {
        // A track with one half already won goes before any new one, so at most one is normally
        // half done.
        if (progress.trackPieces[track] == 1) return {.kind = PrizeKind::track, .index = track, .owned = 1};
        if (!progress.unlockedTracks[track]) lockedTracks.push_back(track);
    }
    if (lockedTracks.empty()) LogError("ERROR: Unable to select valid track to unlock");
    return {.kind = PrizeKind::track, .index = lockedTracks.empty() ? 0 : RandomOf(lockedTracks)};
}

Prize PrizeChoice::ChooseSkin(Progress& progress, int rank) {
    std::optional<Prize> prize =
        DrawSkinOfUnlocked(progress, rank, progress.goldenIndicator && !goldenSkinJustUnlocked);
    // Some skin still lacks its medal, or this kind would not have been chosen.
    if (!prize) prize = DrawSkinOfAny(progress).value();
    goldenSkinJustUnlocked = prize->index == kGoldenSkin;
    // Raised only after the draw, so the prize still holds the number of copies from before.
    ++progress.skinsDictionary[prize->minigame][prize->index];
    return *prize;
}

}  // namespace zomilo
